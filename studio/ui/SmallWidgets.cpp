/*
 * Holds small independent interface components: a self-destroying popup, a spinning progress ring,
 * a button press effect, a notice panel laid out by orientation and a visibility toggle. The
 * registrars at the top expose their fields and, for some, the methods that interface events call
 * by name. The ring and the press effect run as routines that hold a Ref to their component and
 * test it after each wait, so they end once it is gone.
 */
#include "studio/ui/SmallWidgets.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/UIEvent.h"

namespace Quorvane {
namespace {

using Engine::Ref;

const Engine::TypeRegistrar<DestroySelf, Engine::Component> s_destroySelf("DestroySelf", [](auto&) {
    Engine::UIEventMethods::Register("KillPopup", &DestroySelf::KillPopup);
});
const Engine::TypeRegistrar<CircularProgressBar, Engine::Component>
    s_progress("CircularProgressBar", [](Engine::TypeBuilder<CircularProgressBar>& t) {
        t.Field("progressBarFront", &CircularProgressBar::progressBarFront)
            .Field("fillDirection", &CircularProgressBar::fillDirection)
            .Field("resolution", &CircularProgressBar::resolution)
            .Field("speed", &CircularProgressBar::speed);
    });
const Engine::TypeRegistrar<ButtonScaleEffect, Engine::Component>
    s_scaleEffect("ButtonScaleEffect", [](Engine::TypeBuilder<ButtonScaleEffect>& t) {
        t.Field("_downScale", &ButtonScaleEffect::_downScale)
            .Field("_downDuration", &ButtonScaleEffect::_downDuration)
            .Field("_upDuration", &ButtonScaleEffect::_upDuration);
    });
const Engine::TypeRegistrar<SocialNotConnectedCanvas, Engine::Component>
    s_notConnected("SocialNotConnectedCanvas", [](Engine::TypeBuilder<SocialNotConnectedCanvas>& t) {
        t.Field("mainPanelRectTransform", &SocialNotConnectedCanvas::mainPanelRectTransform);
        Engine::UIEventMethods::Register("OnClickClose", &SocialNotConnectedCanvas::OnClickClose);
    });
const Engine::TypeRegistrar<FrameTest, Engine::Component>
    s_frameTest("FrameTest", [](Engine::TypeBuilder<FrameTest>& t) {
        t.Field("_targetObj", &FrameTest::_targetObj)
            .Field("_ObjState", &FrameTest::_ObjState)
            .Field("_isShow", &FrameTest::_isShow);
        Engine::UIEventMethods::Register("HideOrShow", &FrameTest::HideOrShow);
    });

std::string OrientationName(Engine::ScreenOrientation orientation)
{
    switch (orientation) {
    case Engine::ScreenOrientation::Unknown:
        return "Unknown";
    case Engine::ScreenOrientation::Portrait:
        return "Portrait";
    case Engine::ScreenOrientation::PortraitUpsideDown:
        return "PortraitUpsideDown";
    case Engine::ScreenOrientation::LandscapeLeft:
        return "LandscapeLeft";
    case Engine::ScreenOrientation::LandscapeRight:
        return "LandscapeRight";
    case Engine::ScreenOrientation::AutoRotation:
        return "AutoRotation";
    }
    // Reached only by a value outside the named cases, which is then logged as its number.
    return std::to_string(static_cast<int>(orientation));
}

} // namespace

void DestroySelf::KillPopup() { Engine::Object::Destroy(GetSceneObject()); }

void CircularProgressBar::Start() { StartRoutine(Spin(Ref<CircularProgressBar>(this)), "Spin"); }

Engine::Routine CircularProgressBar::Spin(Ref<CircularProgressBar> self)
{
    while (self) {
        if (Engine::Image* image = self->progressBarFront.Get()) {
            const float fill = image->FillAmount();
            // A positive direction empties the ring and a negative one fills it. At either end
            // this step only flips the direction and the clockwise flag, leaving the fill as it
            // is. The tests use <= and >= because a step need not land exactly on 0 or 1.
            if ((fill <= 0 && self->fillDirection > 0) || (fill >= 1 && self->fillDirection < 0)) {
                image->SetFillClockwise(!image->FillClockwise());
                self->fillDirection = -self->fillDirection;
            } else {
                // The step is scaled by the wait between steps, so speed is roughly the fill
                // change per second: resolution 0.02 and speed 1 change it by 0.02 every 0.02
                // seconds.
                image->SetFillAmount(fill - self->resolution * self->speed * static_cast<float>(self->fillDirection));
            }
        }
        co_yield Engine::WaitForSeconds{self->resolution};
    }
}

void ButtonScaleEffect::Awake() { _rectTransform = GetComponent<Engine::RectTransform>(); }

// Restores full size, so a button disabled in the middle of a press does not stay shrunk.
void ButtonScaleEffect::OnDisable() { GetTransform().SetLocalScale({1, 1, 1}); }

void ButtonScaleEffect::OnPointerDown(Engine::PointerEventData& /*eventData*/)
{
    // Ends a running scale routine first; otherwise the press and release routines would both
    // write the scale.
    StopAllRoutines();
    StartRoutine(ScaleTo(Ref<ButtonScaleEffect>(this), 1, _downScale, _downDuration));
}

void ButtonScaleEffect::OnPointerUp(Engine::PointerEventData& /*eventData*/)
{
    StopAllRoutines();
    // Starts from the current scale, so releasing before the press effect has finished causes no
    // jump. A press, by contrast, starts from 1.
    StartRoutine(ScaleTo(Ref<ButtonScaleEffect>(this), GetTransform().LocalScale().x, 1, _upDuration));
}

Engine::Routine ButtonScaleEffect::ScaleTo(Ref<ButtonScaleEffect> self, float begin, float end, float duration)
{
    float timer = 0;
    // The timer grows by the fixed time step on each pass, not by measured time. With a step of
    // 0.25 and a duration of 1, the passes use 0, 0.25, 0.5 and 0.75 of the way. A duration of 0
    // skips the loop, and with it the division.
    while (self && timer < duration) {
        const float scale = begin + (end - begin) * Engine::Mathf::Clamp01(timer / duration);
        self->GetTransform().SetLocalScale({scale, scale, scale});
        timer += Engine::Time::FixedDeltaTime();
        co_yield nullptr;
    }
    // The loop stops short of the full fraction, so the exact end scale is written here.
    if (self)
        self->GetTransform().SetLocalScale({end, end, end});
}

void SocialNotConnectedCanvas::Start()
{
    const Engine::ScreenOrientation orientation = Engine::Screen::Orientation();
    Engine::Debug::Log("SocialNotConnectedCanvas::Start: screen orientation is " + OrientationName(orientation));
    Engine::RectTransform* panel = mainPanelRectTransform.Get();
    if (!panel)
        return;
    // Any other orientation, including Unknown and AutoRotation, gets the landscape layout.
    const bool portrait = orientation == Engine::ScreenOrientation::Portrait ||
                          orientation == Engine::ScreenOrientation::PortraitUpsideDown;
    // Portrait gives a panel 80% of its parent's width and 40% of its height; landscape gives 60%
    // of both.
    panel->SetAnchorMin(portrait ? Engine::Vector2(0.1f, 0.3f) : Engine::Vector2(0.2f, 0.2f));
    panel->SetAnchorMax(portrait ? Engine::Vector2(0.9f, 0.7f) : Engine::Vector2(0.8f, 0.8f));
    // Zero offsets make the panel match its anchors exactly, dropping any margins it had.
    panel->SetOffsetMin({0, 0});
    panel->SetOffsetMax({0, 0});
}

void SocialNotConnectedCanvas::OnClickClose()
{
    // Destroys the panel's object, which need not be the one holding this component.
    if (mainPanelRectTransform)
        Engine::Object::Destroy(mainPanelRectTransform->GetSceneObject());
}

void FrameTest::HideOrShow()
{
    for (const auto& target : _targetObj)
        if (target)
            target->SetActive(_isShow);
    if (_ObjState)
        _ObjState->SetText(_isShow ? "true" : "false");
    // Flipped last, so the targets and the text both show the value just applied, and the first
    // call applies _isShow as it was set.
    _isShow = !_isShow;
}

} // namespace Quorvane
