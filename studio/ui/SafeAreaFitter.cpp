/*
 * Converts the screen's safe area from pixels to panel anchors, and undoes that for chosen
 * children. Awake, Start, Update and a routine after Start all lead to Refresh, which checks the
 * mode before RefreshSafeArea looks for a panel and a change, and FitSafeArea writes the anchors.
 * The _alreadyRefreshed flag ends one-time modes, guards the saved original anchors and tells the
 * child component that the panel's anchors can be read. The child then follows its parent fitter
 * from its own routine.
 */
#include "studio/ui/SafeAreaFitter.h"

#include "engine/core/Debug.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "studio/core/WeppDebugSettingsData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Quorvane {
namespace {

const Engine::TypeRegistrar<SafeAreaFitter, Engine::Component>
    s_fitter("SafeAreaFitter", [](Engine::TypeBuilder<SafeAreaFitter>& t) {
        t.Field("_refreshMode", &SafeAreaFitter::_refreshMode)
            .Field("_fitMode", &SafeAreaFitter::_fitMode)
            .Field("_panel", &SafeAreaFitter::_panel);
    });
const Engine::TypeRegistrar<SafeAreaChildAntiFitter, Engine::Component>
    s_antiFitter("SafeAreaChildAntiFitter", [](Engine::TypeBuilder<SafeAreaChildAntiFitter>& t) {
        t.Field("_antiFitMode", &SafeAreaChildAntiFitter::_antiFitMode);
    });

bool NearlyEqual(float a, float b)
{
    // The tolerance grows with the larger value, about 0.001 at 1080. The tiny floor is needed
    // because the comparison is strict: without it, 0 and 0 would count as different.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::min() * 8.0f);
    return std::fabs(a - b) < tolerance;
}

std::string RectText(Engine::Rect r)
{
    return "(x:" + std::to_string(r.x) + ", y:" + std::to_string(r.y) + ", width:" + std::to_string(r.width) +
           ", height:" + std::to_string(r.height) + ")";
}

} // namespace

Engine::Rect SafeAreaBinding::SafeArea() { return Engine::Screen::SafeArea(); }

bool SafeAreaBinding::IsSafeAreaInserts()
{
    const Engine::Rect area = SafeArea();
    const auto width = static_cast<float>(Engine::Screen::Width());
    const auto height = static_cast<float>(Engine::Screen::Height());
    return !NearlyEqual(area.x, 0) || !NearlyEqual(area.y, 0) || !NearlyEqual(area.width, width) ||
           !NearlyEqual(area.height, height);
}

void SafeAreaFitter::Awake() { Refresh(RefreshFlag::OnAwake); }

void SafeAreaFitter::Start()
{
    Refresh(RefreshFlag::OnStart);
    if (_refreshMode == RefreshMode::AfterStart)
        StartRoutine(RefreshAfterStart(Engine::Ref<SafeAreaFitter>(this)));
}

void SafeAreaFitter::Update() { Refresh(RefreshFlag::OnUpdate); }

Engine::Routine SafeAreaFitter::RefreshAfterStart(Engine::Ref<SafeAreaFitter> self)
{
    co_yield Engine::WaitForEndOfFrame{};
    // The component can be destroyed during the wait, so the reference is tested again before use.
    if (self)
        self->Refresh(RefreshFlag::AfterStart);
}

void SafeAreaFitter::Refresh(RefreshFlag point)
{
    if (!ShouldRefresh(point))
        return;
    // The flag is set only after the fit, since FitSafeArea reads it to decide whether to save the
    // original anchors. Without a panel it stays false, and a later matching refresh point tries
    // again.
    if (RefreshSafeArea())
        _alreadyRefreshed = true;
}

bool SafeAreaFitter::MatchRefreshFlag(RefreshFlag flag) const
{
    const auto bits = static_cast<int32_t>(flag);
    // All bits of the flag must be present: 2049 contains both OnUpdate (2048) and Continuous (1),
    // while 2048 matches OnUpdate alone.
    return (static_cast<int32_t>(_refreshMode) & bits) == bits;
}

bool SafeAreaFitter::ShouldRefresh(RefreshFlag point) const
{
    return MatchRefreshFlag(point) && (!_alreadyRefreshed || RefreshIsContinuous());
}

bool SafeAreaFitter::MatchFitMode(int32_t mode) const { return (_fitMode & mode) == mode; }

bool SafeAreaFitter::RefreshSafeArea()
{
    if (!_panel)
        _panel = GetComponent<Engine::RectTransform>();
    if (!_panel)
        return false;
    const Engine::Rect safeArea = SafeAreaBinding::SafeArea();
    // An unchanged area still counts as success. _lastFitMode starts at 0, so a fitter with at
    // least one edge selected does not stop here on its first run.
    if (!NeedFitSafeArea(safeArea))
        return true;
    if (WeppDebugSettingsData::Instance().IsDebugLogEnabled())
        Engine::Debug::LogError("ScreenSafeAreaFitter->RefreshSafeArea: obj: [" + GetSceneObject()->Name() + "] " +
                                RectText(_lastSafeArea) + " -> " + RectText(safeArea));
    FitSafeArea(safeArea);
    _lastSafeArea = safeArea;
    _lastFitMode = _fitMode;
    return true;
}

void SafeAreaFitter::FitSafeArea(Engine::Rect safeArea)
{
    Engine::RectTransform* panel = _panel.Get();
    if (!panel)
        return;
    // The anchors are saved only before the first successful refresh. Later fits start again from
    // these values, so an edge no longer selected returns to its original anchor and fits do not
    // build on each other.
    if (!_alreadyRefreshed) {
        _originalAnchorMin = panel->AnchorMin();
        _originalAnchorMax = panel->AnchorMax();
    }
    const auto width = static_cast<float>(Engine::Screen::Width());
    const auto height = static_cast<float>(Engine::Screen::Height());
    Engine::Vector2 anchorMin = _originalAnchorMin;
    Engine::Vector2 anchorMax = _originalAnchorMax;
    // Pixels become fractions of the screen: on a width of 2000, an area at x 100 that is 1800
    // wide gives anchors 0.05 and 0.95.
    if (MatchFitMode(Left))
        anchorMin.x = safeArea.x / width;
    if (MatchFitMode(Right))
        anchorMax.x = (safeArea.x + safeArea.width) / width;
    if (MatchFitMode(Bottom))
        anchorMin.y = safeArea.y / height;
    if (MatchFitMode(Top))
        anchorMax.y = (safeArea.y + safeArea.height) / height;
    panel->SetAnchorMin(anchorMin);
    panel->SetAnchorMax(anchorMax);
}

bool SafeAreaFitter::NeedFitSafeArea(Engine::Rect safeArea) const
{
    return safeArea.x != _lastSafeArea.x || safeArea.y != _lastSafeArea.y || safeArea.width != _lastSafeArea.width ||
           safeArea.height != _lastSafeArea.height || _fitMode != _lastFitMode;
}

void SafeAreaChildAntiFitter::Start()
{
    _trans = GetComponent<Engine::RectTransform>();
    _parentFitter = GetComponentInParent<SafeAreaFitter>();
    // Without its own rectangle or a fitter above it, the child keeps its anchors and no routine
    // starts.
    if (!_trans || !_parentFitter)
        return;
    _originalAnchorMin = _trans->AnchorMin();
    _originalAnchorMax = _trans->AnchorMax();
    StartRoutine(FollowFitter(Engine::Ref<SafeAreaChildAntiFitter>(this)));
}

Engine::Routine SafeAreaChildAntiFitter::FollowFitter(Engine::Ref<SafeAreaChildAntiFitter> self)
{
    // The body runs at least once, even for a one-time fitter. Such a fitter may fit later in the
    // same frame, so the check after the loop catches a fit made during the wait. With a
    // continuous fitter the child is adjusted again after each wait.
    do {
        if (!self || !self->_parentFitter)
            co_return;
        if (self->_parentFitter->AlreadyRefreshed())
            self->AntiFit();
        co_yield Engine::WaitForEndOfFrame{};
    } while (self && self->_parentFitter && self->_parentFitter->RefreshIsContinuous());
    if (self && self->_parentFitter && self->_parentFitter->AlreadyRefreshed())
        self->AntiFit();
}

bool SafeAreaChildAntiFitter::ShouldAntiFit(int32_t edge) const
{
    // An edge is undone only if the child asks for it and the parent fits it; other edges keep the
    // child's original anchors.
    return MatchAntiFitMode(edge) && _parentFitter && _parentFitter->MatchFitMode(edge);
}

void SafeAreaChildAntiFitter::AntiFit()
{
    Engine::RectTransform* panel = _parentFitter ? _parentFitter->Panel() : nullptr;
    if (!panel || !_trans)
        return;
    const Engine::Vector2 pMin = panel->AnchorMin();
    const Engine::Vector2 pMax = panel->AnchorMax();
    // A child anchor a lies at pMin + a * span in the panel's own anchor space, so reaching 0 and
    // 1 there means solving for a. For a panel at 0.05..0.95 the span is 0.9, and the child gets
    // about -0.056 and 1.056.
    const Engine::Vector2 span{pMax.x - pMin.x, pMax.y - pMin.y};
    Engine::Vector2 anchorMin = _originalAnchorMin;
    Engine::Vector2 anchorMax = _originalAnchorMax;
    if (ShouldAntiFit(SafeAreaFitter::Left))
        anchorMin.x = -pMin.x / span.x;
    if (ShouldAntiFit(SafeAreaFitter::Right))
        anchorMax.x = (1 - pMax.x) / span.x + 1;
    if (ShouldAntiFit(SafeAreaFitter::Bottom))
        anchorMin.y = -pMin.y / span.y;
    if (ShouldAntiFit(SafeAreaFitter::Top))
        anchorMax.y = (1 - pMax.y) / span.y + 1;
    _trans->SetAnchorMin(anchorMin);
    _trans->SetAnchorMax(anchorMax);
}

} // namespace Quorvane
