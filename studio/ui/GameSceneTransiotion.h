#pragma once

// The loading screen that the scene switch runs around a scene change: covering fills the bar to
// 0.3 after a second, uncovering fills it to 1 and plays the closing clip "loadingAni"; meanwhile
// the dots beside the bar count up. It lives in the "UI Scene Transition" template, below the
// switch object, and runs on unscaled time.

#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "studio/core/WeppSceneSwitch.h"

namespace Quorvane {

class GameSceneTransiotion : public WeppSceneTransitionBase {
public:
    static constexpr float CoverFill = 0.3f;

    Engine::Routine TransitionInAsync() override;
    Engine::Routine TransitionOutAsync() override;

    // The dot text for a time within the cycle, or none when it stays as it is.
    static const char* DotsAt(float time, float step);

    Engine::Ref<Engine::Animation> loadingAni;
    Engine::Ref<Engine::Image> m_FillImage;
    Engine::Ref<Engine::Text> loadingSpot;
    float timer = 0.2f;
    float time = 0.01f;
    float m_LoadingFontValue = 0;

    void Update() override;

private:
    void SetFill(float value);
    static Engine::Routine CoverAsync(Engine::Ref<GameSceneTransiotion> self);
    static Engine::Routine UncoverAsync(Engine::Ref<GameSceneTransiotion> self);
};

} // namespace Quorvane
