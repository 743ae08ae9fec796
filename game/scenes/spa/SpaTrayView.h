#pragma once

// A tray that slides in with the slots the mask and nose-strip steps put their pieces on. Its
// slides are quadratic ease-outs at 768 units per SlideSeconds.

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <functional>
#include <vector>

namespace Engine {
class Transform;
}

namespace Game {

class SpaTrayView : public Engine::Component {
public:
    static constexpr float SlideSeconds = 0.5f;
    static constexpr float SlideUnits = 768;

    // Placed at its start at once, it slides in; the action runs on arrival.
    void Show(std::function<void()> onShown = nullptr);
    // Slides away; the action runs on arrival.
    void Hide(std::function<void()> onHidden = nullptr);
    // The slot of that index; null when the index is negative or past the end.
    Engine::Transform* GetIconPosTrans(int index) const;
    Engine::Routine MoveTo(Engine::Vector3 localPosition, std::function<void()> onArrived = nullptr);

    // Configured with the template.
    Engine::Vector3 m_StartPos;
    Engine::Vector3 m_EndPos;
    Engine::Vector3 m_TartetPos;
    std::vector<Engine::Ref<Engine::Transform>> m_IconPosTranses;
};

} // namespace Game
