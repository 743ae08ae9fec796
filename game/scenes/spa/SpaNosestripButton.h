#pragma once

// The nose strip: dragged from the tool holder and let go, it flies onto the nose; a bar fills
// while it works (no drags meanwhile), then it blinks until it is dragged off, and let go again it
// flies into the tray's slot. The strip's control hears both landings.

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/model/spa/SpaCategory.h"
#include "game/scenes/spa/SpaDragButton.h"

#include <functional>
#include <memory>

namespace Engine {
class Image;
class Transform;
} // namespace Engine

namespace Game {

class SpaNextSignal;
class SpaPlantControl;

class SpaNosestripButton : public SpaDragButton {
public:
    static constexpr float BlinkInterval = 0.5f;
    static constexpr Engine::Vector3 WideEndPos{0, 375, 0};

    void Start() override;

    void OnQzDragStart(Engine::PointerEventData& e) override;
    void OnQzDragMove(Engine::PointerEventData& e) override;
    void OnQzDragEnd(Engine::PointerEventData& e) override;

    // The bar's fill while the bar is shown, else 0.
    float GetProcessBarValue() const;
    void SetProcessBarValue(float value);
    Engine::Routine PasteOn();
    Engine::Routine Remove();
    Engine::Routine WaitForRemve();
    // Flies in local space at 1000 units a second times `speed`, scaling on the way.
    Engine::Routine MoveTo(Engine::Vector3 localPosition, float scale);
    // The slot the strip leaves to; the bar starts filling.
    void PrepareRemove(Engine::Transform* slot);

    std::function<void()> OnDragEnd;
    std::function<void(SpaNosestripButton*, bool)> OnMoveEnd;
    Engine::Vector3 EndPos{0, 405, 0};
    bool InUsing = false;
    bool canDrag = true;
    Engine::RoutineHandle m_Wait;
    Engine::Ref<Engine::SceneObject> m_Shadow;
    float speed = 1.0f;
    Engine::Ref<Engine::Image> m_ProcessImage;
    SpaCategory m_category = SpaCategory::Nosestrip;
    float m_Amount = 0.0f;
    float processSpeed = 0.6f;

private:
    static Engine::Routine PasteOnRoutine(Engine::Ref<SpaNosestripButton> self);
    static Engine::Routine RemoveRoutine(Engine::Ref<SpaNosestripButton> self);
    static Engine::Routine WaitRoutine(Engine::Ref<SpaNosestripButton> self);
    Engine::SceneObject* ProcessBar() const;
    // The strip's picture: its icon's object, else its own.
    Engine::SceneObject* Picture() const;
};

} // namespace Game
