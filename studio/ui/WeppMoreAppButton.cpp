/*
 * Runs two independent animations: a routine that fades the icon image through the loaded
 * textures, and a slide of the target object between hidePosVec and showPosVec. Start prepares the
 * image, the textures and the hidden position before it begins the icon cycle; OnDisable stops
 * that cycle and OnEnable begins it again. Update polls the ads control and triggers the slide in
 * once.
 */
#include "studio/ui/WeppMoreAppButton.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppPublishing.h"

namespace Quorvane {
namespace {

using Button = WeppMoreAppButton;
const Engine::TypeRegistrar<Button, Engine::Component, IWeppUIButton>
    s_type("WeppMoreAppButton", [](Engine::TypeBuilder<Button>& t) {
        t.FieldsOf<WeppUINormalButton>()
            .Field("mIconRawTexture", &Button::mIconRawTexture)
            .Field("iconPathPrefix", &Button::iconPathPrefix)
            .Field("iconNumLimit", &Button::iconNumLimit)
            .Field("showPosVec", &Button::showPosVec)
            .Field("hidePosVec", &Button::hidePosVec)
            .Field("mTargetTransform", &Button::mTargetTransform)
            .Field("mIsNeedShow", &Button::mIsNeedShow);
    });

float RandomWait() { return Engine::Random::Range(1.0f, 3.0f); }

} // namespace

void WeppMoreAppButton::Start()
{
    WeppUINormalButton::Start();
    if (!mTargetTransform)
        mTargetTransform = GetSceneObject();
    if (!mIconRawTexture)
        mIconRawTexture = GetSceneObject()->GetComponent<Engine::RawImage>();
    // The object waits at the hidden position, from where Update later slides it in.
    mTargetTransform->GetTransform().SetLocalPosition(hidePosVec);
    // A list filled beforehand is kept. Skipped textures make the list shorter than iconNumLimit,
    // so the cycle goes by the list's size and not by the limit.
    if (iconTexturesList.empty())
        for (int32_t i = 0; i < iconNumLimit; ++i)
            if (auto texture = Engine::Resources::Load<Engine::Texture2D>(iconPathPrefix + std::to_string(i)))
                iconTexturesList.push_back(std::move(texture));
    // OnEnable starts no cycle until this is set, because the image and textures are prepared only
    // above.
    m_started = true;
    BeginCycle();
}

void WeppMoreAppButton::OnEnable()
{
    WeppUINormalButton::OnEnable();
    // The IsDone test keeps a second cycle from running beside one that is still going.
    if (m_started && displayImageRoutine.IsDone())
        BeginCycle();
}

void WeppMoreAppButton::OnDisable()
{
    StopRoutine(displayImageRoutine);
    displayImageRoutine = {};
    WeppUINormalButton::OnDisable();
}

void WeppMoreAppButton::OnDestroy()
{
    iconTexturesList.clear();
    mIconRawTexture.Reset();
    WeppUINormalButton::OnDestroy();
}

void WeppMoreAppButton::BeginCycle()
{
    displayImageRoutine = StartRoutine(DisplayImage(Engine::Ref<WeppMoreAppButton>(this)), "DisplayImage");
}

// Static and given a Ref instead of this, because the button can be destroyed during a wait. After
// each co_yield, self is tested before it is used again; a new wait needs the same test.
Engine::Routine WeppMoreAppButton::DisplayImage(Engine::Ref<WeppMoreAppButton> self)
{
    if (!self->mIconRawTexture) {
        Engine::Debug::LogError("WeppAppShelfFadeDisplay -> DisplayImage : mIconRawTexture is NULL");
        co_return;
    }
    if (self->iconTexturesList.empty()) {
        Engine::Debug::LogError("WeppAppShelfFadeDisplay -> DisplayImage : icon Textures num is 0");
        co_return;
    }
    const int count = static_cast<int>(self->iconTexturesList.size());
    self->mIconRawTexture->SetTexture(self->iconTexturesList[Engine::Random::Range(0, count)]);
    while (self && self->mIconRawTexture && !self->iconTexturesList.empty()) {
        const int size = static_cast<int>(self->iconTexturesList.size());
        // Brings an index outside the current list back to the first icon before it is used.
        if (self->curDiplayIconIndex < 0 || self->curDiplayIconIndex >= size)
            self->curDiplayIconIndex = 0;
        // This shared pointer keeps the texture alive through the waits below, even if the list is
        // cleared meanwhile.
        std::shared_ptr<Engine::Texture> next = self->iconTexturesList[self->curDiplayIconIndex];
        // Advanced before the waits, so a cycle begun again after OnDisable goes on with the
        // following icon. With ten icons, 9 wraps to 0.
        self->curDiplayIconIndex = (self->curDiplayIconIndex + 1) % size;
        co_yield Engine::WaitForSeconds{RandomWait()};
        // Out to clear white, the next icon, back in to opaque white; each fade blends from the
        // colour it starts at by the frame time over the fade time, and stops once the time is up.
        for (const Engine::Color target : {Engine::Color(1, 1, 1, 0), Engine::Color::White()}) {
            if (!self || !self->mIconRawTexture)
                co_return;
            const Engine::Color from = self->mIconRawTexture->GetColor();
            float blend = 0;
            for (float elapsed = 0; elapsed < FadeTime;) {
                co_yield Engine::WaitForNextFrame{};
                if (!self || !self->mIconRawTexture)
                    co_return;
                elapsed += Engine::Time::DeltaTime();
                // The cap matters on the last frame: with frames of 0.1 s and a FadeTime of 0.25
                // s, blend goes 0.4, 0.8 and then 1 instead of 1.2.
                blend = std::min(1.0f, blend + Engine::Time::DeltaTime() / FadeTime);
                self->mIconRawTexture->SetColor(Engine::Color::Lerp(from, target, blend));
            }
            // The texture is swapped only after the fade out, when the image is fully transparent
            // and the change cannot be seen.
            if (target.a == 0)
                self->mIconRawTexture->SetTexture(next);
        }
        co_yield Engine::WaitForSeconds{RandomWait()};
    }
}

void WeppMoreAppButton::Update()
{
    // hideIfNotReady doubles as the mark for still waiting: once it is cleared below, Update does
    // nothing more.
    if (!mIsNeedShow || !hideIfNotReady || Engine::Time::GameTime() < checkTime)
        return;
    // The next check is booked before asking, so a missing ads control or an unready shelf also
    // waits out the interval.
    checkTime = Engine::Time::GameTime() + ReadyCheckInterval;
    WeppAdsControl* ads = WeppMainController::AdsControl();
    if (!ads || !ads->IsMoreAppsReady())
        return;
    hideIfNotReady = false;
    Slide(showPosVec, Platform::Tween::Ease::OutElastic);
}

void WeppMoreAppButton::OnMoreAppsButtonShowOrHide(bool show)
{
    mIsNeedShow = show;
    if (!show)
        Slide(hidePosVec, Platform::Tween::Ease::InBack);
}

void WeppMoreAppButton::Slide(Engine::Vector3 to, Platform::Tween::Ease ease)
{
    if (mTargetTransform)
        Platform::Tween::MoveLocal(mTargetTransform.Get(), to, SlideTime).SetEase(ease);
}

void WeppMoreAppButton::OnClick()
{
    if (WeppAdsControl* ads = WeppMainController::AdsControl())
        ads->showMoreApps();
}

} // namespace Quorvane
