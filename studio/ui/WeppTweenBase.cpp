/*
 * Plays a value range on an object's alpha, colour, position, rotation or scale. The base class
 * keeps the direction, wrap mode, loop count and id of the current run; each derived type supplies
 * TweenInit, which sets the starting value at once, and TweenRun, which starts a tween to the
 * other end. Tween() calls them in that order, skipping TweenInit when the start is already set,
 * and the end of a run arrives in OnRunComplete, which resets, repeats or finishes.
 */
#include "studio/ui/WeppTweenBase.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Quorvane {
namespace {

using Engine::WrapMode;
using Platform::Tween::TweenHandle;

const Engine::TypeRegistrar<WeppTweenAlpha, Engine::Component, WeppTweenBase>
    s_alpha("WeppTweenAlpha", [](Engine::TypeBuilder<WeppTweenAlpha>& t) {
        WeppTweenBase::DescribeBaseFields(t);
        t.Field("alphaRange", &WeppTweenAlpha::alphaRange);
    });
const Engine::TypeRegistrar<WeppTweenAnchoredPosition, Engine::Component, WeppTweenBase>
    s_anchored("WeppTweenAnchoredPosition", [](Engine::TypeBuilder<WeppTweenAnchoredPosition>& t) {
        WeppTweenBase::DescribeBaseFields(t);
        t.Field("positionRange", &WeppTweenAnchoredPosition::positionRange);
    });
const Engine::TypeRegistrar<WeppTweenColor, Engine::Component, WeppTweenBase>
    s_color("WeppTweenColor", [](Engine::TypeBuilder<WeppTweenColor>& t) {
        WeppTweenBase::DescribeBaseFields(t);
        t.Field("colorRange", &WeppTweenColor::colorRange);
    });
const Engine::TypeRegistrar<WeppTweenPosition, Engine::Component, WeppTweenBase>
    s_position("WeppTweenPosition", [](Engine::TypeBuilder<WeppTweenPosition>& t) {
        WeppTweenBase::DescribeBaseFields(t);
        t.Field("positionRange", &WeppTweenPosition::positionRange).Field("isLocal", &WeppTweenPosition::isLocal);
    });
const Engine::TypeRegistrar<WeppTweenRotate, Engine::Component, WeppTweenBase>
    s_rotate("WeppTweenRotate", [](Engine::TypeBuilder<WeppTweenRotate>& t) {
        WeppTweenBase::DescribeBaseFields(t);
        t.Field("angleRange", &WeppTweenRotate::angleRange).Field("isLocal", &WeppTweenRotate::isLocal);
    });
const Engine::TypeRegistrar<WeppTweenScale, Engine::Component, WeppTweenBase>
    s_scale("WeppTweenScale", [](Engine::TypeBuilder<WeppTweenScale>& t) {
        WeppTweenBase::DescribeBaseFields(t);
        t.Field("scaleRange", &WeppTweenScale::scaleRange);
    });

// The colour an alpha or colour tween works on: the object's image, else its text label, else
// its renderer's material; the component that owns it (for cancelling), or none. A graphic is
// tweened through the engine's typed colour target, with no setter called per frame; a material
// only through `get` and `set`.
struct ColorTarget {
    // In an empty target all members are unset; callers test `set` to detect it.
    Engine::Object* owner = nullptr;
    Engine::Graphic* graphic = nullptr;
    std::function<Engine::Color()> get;
    std::function<void(Engine::Color)> set;
};

// The accessors hold Refs and test them on each call, since the component can go away while a
// tween still runs; reading then gives a default colour and writing does nothing.
ColorTarget FindColorTarget(Engine::SceneObject& object)
{
    Engine::Graphic* graphic = object.GetComponent<Engine::Image>();
    if (!graphic)
        graphic = object.GetComponent<Engine::Text>();
    if (graphic) {
        Engine::Ref<Engine::Graphic> ref(graphic);
        return {graphic, graphic, [ref] { return ref ? ref->GetColor() : Engine::Color(); },
                [ref](Engine::Color c) {
                    if (ref)
                        ref->SetColor(c);
                }};
    }
    // A renderer without a material falls through to the empty target.
    if (auto* renderer = object.GetComponent<Engine::Renderer>(); renderer && renderer->GetMaterial()) {
        Engine::Ref<Engine::Renderer> ref(renderer);
        return {renderer, nullptr,
                [ref] {
                    // The material is fetched anew on each call, so one exchanged during the tween
                    // is picked up.
                    auto material = ref ? ref->GetMaterial() : nullptr;
                    return material ? material->GetColor() : Engine::Color();
                },
                [ref](Engine::Color c) {
                    if (auto material = ref ? ref->GetMaterial() : nullptr)
                        material->SetColor(c);
                }};
    }
    return {};
}

} // namespace

// Sets the starting value once; later calls do nothing. The overload with a direction applies it
// each time.
void WeppTweenBase::Init()
{
    if (m_IsInited)
        return;
    Init(m_StartByReversed);
}

void WeppTweenBase::Init(bool reversed)
{
    m_StartByReversed = reversed;
    TweenInit(reversed);
    m_IsInited = true;
}

// Starts a run and returns true, or returns false when the object has nothing to tween; endAction
// has then already been called, before the return. With a range of 0 to 1, a normal run starts at
// 0 and goes to 1, a reversed one starts at 1 and goes to 0.
bool WeppTweenBase::Tween(Action endAction)
{
    // When the start was set earlier, the value is left as it is and the run goes on from there.
    if (!m_IsInited) {
        TweenInit(m_StartByReversed);
        m_IsInited = true;
    }
    // At most one run per component: the old one is cancelled before its id is overwritten.
    TweenStop();
    std::optional<TweenHandle> run = TweenRun(!m_StartByReversed, tweenTime);
    if (!run) {
        if (endAction)
            endAction();
        return false;
    }
    run->SetEase(tweenEaseType).SetIgnoreTimeScale(ignoreTimeScale);
    Engine::Ref<WeppTweenBase> self(this);
    // The Ref covers a component destroyed before the run ends; endAction is then not called from
    // here.
    run->OnComplete([self, endAction = std::move(endAction)]() {
        if (self)
            self->OnRunComplete(endAction);
    });
    m_LastTweenId = run->Id();
    return true;
}

// loopCount counts single passes, so a ping-pong there and back takes 2. With 3, the count drops
// to 2 and 1, each starting another pass, then to 0, which ends it. Zero also plays one pass, and
// a negative count repeats until stopped. Direction, mode and remaining count stay stored and
// apply to a later plain Tween().
bool WeppTweenBase::TweenLoop(bool reversed, int loopCount, bool pingPong, Action endAction)
{
    m_StartByReversed = reversed;
    tweenWrapMode = pingPong ? WrapMode::PingPong : WrapMode::Loop;
    m_TweenLoopCount = loopCount;
    return Tween(std::move(endAction));
}

// With `reset` the object jumps back to its starting value after the run; without it the end value
// stays.
bool WeppTweenBase::TweenOnce(bool reversed, bool reset, Action endAction)
{
    m_StartByReversed = reversed;
    tweenWrapMode = reset ? WrapMode::Once : WrapMode::ClampForever;
    return Tween(std::move(endAction));
}

void WeppTweenBase::TweenStop()
{
    // -1 stands for no run, which makes a repeated stop harmless.
    if (m_LastTweenId != -1)
        Platform::Tween::Cancel(m_LastTweenId);
    m_LastTweenId = -1;
}

void WeppTweenBase::OnRunComplete(Action endAction)
{
    // Cleared first, so that the TweenStop inside a repeating Tween() does not cancel an id that
    // has already finished.
    m_LastTweenId = -1;
    auto repeats = [this] {
        if (m_TweenLoopCount > 0)
            --m_TweenLoopCount;
        return m_TweenLoopCount != 0;
    };
    switch (tweenWrapMode) {
    case WrapMode::Once:
        // Puts the starting value back before endAction is called, so the callback sees the object
        // reset.
        m_IsInited = false;
        TweenInit(m_StartByReversed);
        m_IsInited = true;
        break;
    case WrapMode::PingPong:
        if (repeats()) {
            // The flag m_IsInited stays set, so the next pass starts from the end just reached,
            // without a jump.
            m_StartByReversed = !m_StartByReversed;
            Tween(std::move(endAction));
            return;
        }
        break;
    case WrapMode::Loop:
        if (repeats()) {
            // Makes Tween() call TweenInit again, which jumps to the starting value before the
            // next pass. The last pass skips this and leaves the end value.
            m_IsInited = false;
            Tween(std::move(endAction));
            return;
        }
        break;
    default:
        break;
    }
    // Reached only when no further pass follows; the repeating branches hand endAction on to the
    // next run instead.
    if (endAction)
        endAction();
}

// Does nothing if OnEnable has already started a tween, so it cannot throw a running value back to
// the start.
void WeppTweenBase::Start() { Init(); }

// m_IsInited survives OnDisable, so enabling again after an interrupted run does not restore the
// starting value first.
void WeppTweenBase::OnEnable()
{
    if (startAutomatically)
        Tween();
}

void WeppTweenBase::OnDisable() { TweenStop(); }

void WeppTweenBase::OnDestroy() { TweenStop(); }

void WeppTweenAlpha::TweenInit(bool reversed)
{
    ColorTarget target = FindColorTarget(*GetSceneObject());
    if (!target.set)
        return;
    // The current colour is read first so that only alpha changes. A range value outside 0 to 1 is
    // clamped, 1.5 becoming 1.
    Engine::Color c = target.get();
    c.a = Engine::Mathf::Clamp01(reversed ? alphaRange.To() : alphaRange.From());
    target.set(c);
}

std::optional<TweenHandle> WeppTweenAlpha::TweenRun(bool toEnd, float seconds)
{
    ColorTarget target = FindColorTarget(*GetSceneObject());
    if (!target.set)
        return std::nullopt;
    const float to = Engine::Mathf::Clamp01(toEnd ? alphaRange.To() : alphaRange.From());
    // Images and texts take the typed path; a material has no graphic and goes through the
    // accessors.
    if (target.graphic)
        return Platform::Tween::AlphaTo(target.graphic, to, seconds);
    return Platform::Tween::AlphaTo(target.owner, target.get, target.set, to, seconds);
}

void WeppTweenAnchoredPosition::TweenInit(bool reversed)
{
    if (auto* rect = GetSceneObject()->GetComponent<Engine::RectTransform>())
        rect->SetAnchoredPosition3D(reversed ? positionRange.To() : positionRange.From());
}

std::optional<TweenHandle> WeppTweenAnchoredPosition::TweenRun(bool toEnd, float seconds)
{
    auto* rect = GetSceneObject()->GetComponent<Engine::RectTransform>();
    // No rectangle means no run, which Tween() answers by calling endAction at once.
    if (!rect)
        return std::nullopt;
    Engine::Ref<Engine::RectTransform> ref(rect);
    return Platform::Tween::Vector3To(
        rect, [ref] { return ref ? ref->AnchoredPosition3D() : Engine::Vector3(); },
        [ref](Engine::Vector3 v) {
            if (ref)
                ref->SetAnchoredPosition3D(v);
        },
        toEnd ? positionRange.To() : positionRange.From(), seconds);
}

// Replaces the whole colour, alpha included, and unlike the alpha tween does not clamp it.
void WeppTweenColor::TweenInit(bool reversed)
{
    ColorTarget target = FindColorTarget(*GetSceneObject());
    if (target.set)
        target.set(reversed ? colorRange.To() : colorRange.From());
}

std::optional<TweenHandle> WeppTweenColor::TweenRun(bool toEnd, float seconds)
{
    ColorTarget target = FindColorTarget(*GetSceneObject());
    if (!target.set)
        return std::nullopt;
    const Engine::Color to = toEnd ? colorRange.To() : colorRange.From();
    if (target.graphic)
        return Platform::Tween::ColorTo(target.graphic, to, seconds);
    return Platform::Tween::ColorTo(target.owner, target.get, target.set, to, seconds);
}

// isLocal selects the space of positionRange here and in TweenRun; both must agree, or the run
// would start from a point measured in another space.
void WeppTweenPosition::TweenInit(bool reversed)
{
    const Engine::Vector3 value = reversed ? positionRange.To() : positionRange.From();
    if (isLocal)
        GetTransform().SetLocalPosition(value);
    else
        GetTransform().SetPosition(value);
}

std::optional<TweenHandle> WeppTweenPosition::TweenRun(bool toEnd, float seconds)
{
    const Engine::Vector3 to = toEnd ? positionRange.To() : positionRange.From();
    return isLocal ? Platform::Tween::MoveLocal(GetSceneObject(), to, seconds)
                   : Platform::Tween::Move(GetSceneObject(), to, seconds);
}

void WeppTweenRotate::TweenInit(bool reversed)
{
    GetTransform().SetLocalEulerAngles(reversed ? angleRange.To() : angleRange.From());
}

std::optional<TweenHandle> WeppTweenRotate::TweenRun(bool toEnd, float seconds)
{
    const Engine::Vector3 to = toEnd ? angleRange.To() : angleRange.From();
    return isLocal ? Platform::Tween::RotateLocal(GetSceneObject(), to, seconds)
                   : Platform::Tween::Rotate(GetSceneObject(), to, seconds);
}

void WeppTweenScale::TweenInit(bool reversed)
{
    GetTransform().SetLocalScale(reversed ? scaleRange.To() : scaleRange.From());
}

// Needs no component lookup and so always yields a run.
std::optional<TweenHandle> WeppTweenScale::TweenRun(bool toEnd, float seconds)
{
    return Platform::Tween::Scale(GetSceneObject(), toEnd ? scaleRange.To() : scaleRange.From(), seconds);
}

} // namespace Quorvane
