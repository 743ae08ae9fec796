/*
 * Shows a star count as a fill amount with a count text, and keeps the bar placed over a followed
 * transform. updateStatus sets the bar at once, while the setProgressPrecent overloads and
 * UpdateProgeress go through StartFill, which replaces the running fill routine with a new one.
 * The shared state is mprecent: a fill starts from it, each tween step rewrites it, and
 * ShowFullAnim tests it. LateUpdate recomputes the position from the two cameras, with the depth
 * stored by SetFlowTransform as the reference.
 */
#include "game/shell/ProgressBarControl.h"

#include "engine/scene/TypeRegistry.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/shell/ProgressModule.h"
#include "platform/tween/Tweens.h"

#include <cmath>
#include <string>

namespace Game {
namespace {

const Engine::TypeRegistrar<ProgressBarControl, Engine::Component, Vostrel::GameView>
    s_type("ProgressBarControl", [](Engine::TypeBuilder<ProgressBarControl>& t) {
        t.Field("mUICamera", &ProgressBarControl::mUICamera);
        t.Field("mModelCamera", &ProgressBarControl::mModelCamera);
        t.Field("ProgressMainImage", &ProgressBarControl::ProgressMainImage);
        t.Field("progressNum", &ProgressBarControl::progressNum);
        t.Field("fullEffect", &ProgressBarControl::fullEffect);
        t.Field("offerset", &ProgressBarControl::offerset);
    });

// current / maximum as a whole percentage; 0 for a maximum of zero or less.
int PercentOf(int current, int maximum)
{
    if (maximum <= 0)
        return 0;
    // The division is done in float and the cast drops the rest: 1 of 3 gives 33, 2 of 3 gives 66.
    // Nothing caps it, so 3 of 2 gives 150.
    return static_cast<int>(static_cast<float>(current) / static_cast<float>(maximum) * 100.0f);
}

} // namespace

void ProgressBarControl::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(progressBarSignal)(recordStateModel);
}

void ProgressBarControl::Start()
{
    GameView::Start();
    ShowFullAnim(false);
}

void ProgressBarControl::LateUpdate()
{
    if (_flowTransform)
        UpdateProgerssBarPos();
}

void ProgressBarControl::SetFlowTransform(Engine::Transform* transform)
{
    _flowTransform = transform;
    // The depth at this moment becomes the reference at which the vertical offset applies in full.
    // Setting a transform again takes a new reference; null leaves the old one.
    if (transform)
        distance = CameraDepthTo(*transform);
}

float ProgressBarControl::CameraDepthTo(const Engine::Transform& followed) const
{
    // Depth is the difference along z alone, so sideways movement does not change the scale.
    // Without a model camera it is measured from z = 0.
    const float cameraZ = mModelCamera ? mModelCamera->GetTransform().Position().z : 0.0f;
    return std::fabs(cameraZ - followed.Position().z);
}

void ProgressBarControl::ShowCount(int current, int maximum)
{
    if (progressNum)
        progressNum->SetText(std::to_string(current) + "/" + std::to_string(maximum));
}

void ProgressBarControl::updateStatus(int current, int maximum)
{
    ShowCount(current, maximum);
    const float fraction = maximum > 0 ? static_cast<float>(current) / static_cast<float>(maximum) : 0.0f;
    if (ProgressMainImage)
        ProgressMainImage->SetFillAmount(fraction);
    mprecent = PercentOf(current, maximum);
}

void ProgressBarControl::setProgressPrecent(int current, int maximum)
{
    StartFill(PercentOf(current, maximum), current, maximum);
}

void ProgressBarControl::setProgressPrecent(int percent)
{
    const int current = recordStateModel ? recordStateModel->CurrentStar() : 0;
    const int maximum = recordStateModel ? recordStateModel->MaxStar() : 0;
    // The text shows the record's stars whatever percentage the caller asks for.
    StartFill(percent, current, maximum);
}

void ProgressBarControl::UpdateProgeress() { setProgressPrecent(GetProressPrecent()); }

int ProgressBarControl::GetProressPrecent() const
{
    return recordStateModel ? PercentOf(recordStateModel->CurrentStar(), recordStateModel->MaxStar()) : 0;
}

void ProgressBarControl::updateImage(float fraction)
{
    if (ProgressMainImage)
        ProgressMainImage->SetFillAmount(fraction);
    mprecent = static_cast<int>(fraction * 100.0f);
}

void ProgressBarControl::ShowFullAnim(bool show)
{
    if (!fullEffect)
        return;
    // Asking for the effect below 100 percent changes nothing; it does not hide an effect already
    // on.
    if (!show)
        fullEffect->SetActive(false);
    else if (mprecent >= 100)
        fullEffect->SetActive(true);
}

void ProgressBarControl::StartFill(int target, int current, int maximum)
{
    // The routine dispatches its signal after the wait, so a fill replaced before then does not
    // announce its target.
    StopRoutine(m_fill);
    m_fill = StartRoutine(progressBarAnim(Engine::Ref<ProgressBarControl>(this), target, current, maximum));
}

Engine::Routine ProgressBarControl::progressBarAnim(Engine::Ref<ProgressBarControl> self, int target, int current,
                                                    int maximum)
{
    if (!self)
        co_return;
    // The value tween lives on the scene object, apart from the routine, so it is cancelled here;
    // otherwise the old and the new tween would both write the fill.
    Platform::Tween::CancelAll(self->GetSceneObject());
    Platform::Tween::Value(self->GetSceneObject(), static_cast<float>(self->mprecent) / 100.0f,
                           static_cast<float>(target) / 100.0f, AnimTime, [self](float fraction) {
                               if (self)
                                   self.Get()->updateImage(fraction);
                           });
    self->ShowCount(current, maximum);
    co_yield Engine::WaitForSeconds{AnimTime};
    if (!self)
        co_return;
    if (self->progressBarSignal)
        self->progressBarSignal->Dispatch(target);
    // updateImage truncates a float, so the exact target is stored once the tween's time is over.
    self->mprecent = target;
}

void ProgressBarControl::UpdateProgerssBarPos()
{
    if (!mModelCamera || !mUICamera)
        return;
    const Engine::Transform& followed = *_flowTransform;
    const Engine::Vector3 screen = mModelCamera->WorldToScreenPoint(followed.Position());
    const Engine::Vector3 w = mUICamera->ScreenToWorldPoint(screen);
    const float depth = CameraDepthTo(followed);
    // With a reference depth of 10 and a present depth of 20 the scale is 0.5, so an offerset.y of
    // 2 lifts the bar by 1. A depth of zero keeps the offset unscaled and avoids the division.
    const float scale = depth > 0.0f ? distance / depth : 1.0f;
    GetTransform().SetPosition({w.x + offerset.x, w.y + offerset.y * scale, w.z + offerset.z});
}

} // namespace Game
