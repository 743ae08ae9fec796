#pragma once

// The holder that brings each spa step's tools on screen: it slides out, swaps its tool set for
// the step's and slides back in. Slides are quadratic ease-outs; one over the whole show offset
// takes FullSlideSeconds, shorter ones their share. One slide runs at a time (the next waits); a
// new step stops a running switch where it is, while a slide already started runs to its end.
// A cover shows while the holder slides out and while it is away.

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "framework/kernel/GameView.h"
#include "game/model/spa/SpaCategory.h"

#include <memory>
#include <string>

namespace Engine {
class SceneObject;
}

namespace Game {

class GameSpaNozzleItemView;
class SpaCategorySignal;

class SpaPlantControl : public Vostrel::GameView {
public:
    static constexpr float FullSlideSeconds = 0.3f;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    // Remembers the resting place; a zero show offset is logged (the slides then take no time).
    void Awake() override;
    void AddListeners() override;
    void RemoveListeners() override;

    // Switches to the step's tools; the step already shown changes nothing.
    void OnCategoryClick(SpaCategory category);
    // Shows the cover and slides to the resting place; the tools call it when their work is done.
    void Hide();
    Engine::Routine SwitchPlant(std::string templateName);
    Engine::Routine MoveTo(Engine::Vector3 localPosition);

    SpaCategory CurCategory() const { return m_CurCategory; }
    Engine::SceneObject* Plant() const { return m_Plant.Get(); }
    bool IsMoving() const { return m_IsMoving; }
    Engine::Vector3 HidePos() const { return m_HidePos; }
    Engine::Vector3 ShowPos() const { return m_ShowPos; }

    std::shared_ptr<SpaCategorySignal> m_CategorySignal;
    SpaCategory m_CurCategory = SpaCategory::None;
    Engine::Ref<Engine::SceneObject> m_Plant;
    // Configured with the scene.
    Engine::Vector3 m_ShowOffset;
    Engine::Vector3 m_HidePos;
    Engine::Vector3 m_ShowPos;
    float m_ShowDistance = 0;
    bool m_IsMoving = false;
    // Configured with the scene; the tools reach it here.
    Engine::Ref<GameSpaNozzleItemView> nozzle;
    Engine::Ref<Engine::SceneObject> m_mask;

private:
    void SetCover(bool shown);
    Engine::RoutineHandle StartSlide(Engine::Vector3 localPosition);

    Engine::RoutineHandle m_switch;
    Platform::Ioc::Connection m_categoryConnection;
};

} // namespace Game
