/*
 * Runs the loading bar with tweens while a routine waits alongside for as long as the tween lasts,
 * so the scene switch can tell when each phase is over. Covering leaves its end value in
 * m_LoadingFontValue, and uncovering starts the bar from there. The dots are independent of both
 * and advance in Update.
 */
#include "studio/ui/GameSceneTransiotion.h"

#include "engine/core/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "platform/tween/Tweens.h"

namespace Quorvane {
namespace {

const Engine::TypeRegistrar<GameSceneTransiotion, Engine::Component, WeppSceneTransitionBase>
    s_type("GameSceneTransiotion", [](Engine::TypeBuilder<GameSceneTransiotion>& t) {
        t.Field("loadingAni", &GameSceneTransiotion::loadingAni)
            .Field("m_FillImage", &GameSceneTransiotion::m_FillImage)
            .Field("loadingSpot", &GameSceneTransiotion::loadingSpot)
            .Field("timer", &GameSceneTransiotion::timer)
            .Field("time", &GameSceneTransiotion::time);
    });

constexpr const char* ClosingClip = "loadingAni";

} // namespace

Engine::Routine GameSceneTransiotion::TransitionInAsync()
{
    return CoverAsync(Engine::Ref<GameSceneTransiotion>(this));
}

Engine::Routine GameSceneTransiotion::TransitionOutAsync()
{
    return UncoverAsync(Engine::Ref<GameSceneTransiotion>(this));
}

void GameSceneTransiotion::SetFill(float value)
{
    if (m_FillImage)
        m_FillImage->SetFillAmount(value);
}

Engine::Routine GameSceneTransiotion::CoverAsync(Engine::Ref<GameSceneTransiotion> self)
{
    self->m_LoadingFontValue = CoverFill;
    self->SetFill(0);
    // The delay of 1 second and the 0.5 second fill add up to the 1.5 second wait below. Tween and
    // wait both ignore the time scale; if only one did, a paused game would pull them apart.
    Platform::Tween::Value(self.Get(), 0.0f, CoverFill, 0.5f,
                           [self](float value) {
                               if (self)
                                   self->SetFill(value);
                           })
        .SetDelay(1)
        .SetIgnoreTimeScale(true);
    co_yield Engine::WaitForSecondsRealtime{1.5f};
}

Engine::Routine GameSceneTransiotion::UncoverAsync(Engine::Ref<GameSceneTransiotion> self)
{
    Platform::Tween::Value(self.Get(), self->m_LoadingFontValue, 1.0f, 1.0f, [self](float value) {
        if (self)
            self->SetFill(value);
    }).SetIgnoreTimeScale(true);
    co_yield Engine::WaitForSecondsRealtime{1};
    // Tested again because the object may have gone during the wait. The second wait gives the
    // clip a second to play.
    if (self && self->loadingAni)
        self->loadingAni->Play(ClosingClip);
    co_yield Engine::WaitForSecondsRealtime{1};
}

// With a step of 0.2, a time of 0.1 gives no dots, 0.3 one, 0.5 two and 0.7 three. Exactly two or
// three steps match no range and give null, which Update takes as keeping the text.
const char* GameSceneTransiotion::DotsAt(float t, float s)
{
    if (t < s)
        return "";
    if (t < 2 * s)
        return ".";
    if (t > 2 * s && t < 3 * s)
        return "..";
    if (t > 3 * s && t < 4 * s)
        return "...";
    return nullptr;
}

void GameSceneTransiotion::Update()
{
    time += Engine::Time::UnscaledDeltaTime();
    const char* dots = DotsAt(time, timer);
    if (dots && loadingSpot)
        loadingSpot->SetText(dots);
    // The text is set before the clock restarts, so the three dots stay up until the next Update.
    if (time > 3 * timer && time < 4 * timer)
        time = 0;
}

} // namespace Quorvane
