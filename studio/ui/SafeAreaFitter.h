#pragma once

// Fitting interface panels to the screen's safe area (the part free of notches and rounded
// corners). SafeAreaFitter moves its panel's anchors so that the panel covers only the safe area
// on the chosen edges, at the refresh points its mode names, once or every time the safe area
// changes. SafeAreaChildAntiFitter lets a child of such a panel reach the screen edges again.
// Offsets are never touched: the anchors alone carry the fit.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>

namespace Quorvane {

// The screen's safe area as the fitters read it.
class SafeAreaBinding {
public:
    static Engine::Rect SafeArea();
    // True when the safe area differs from the whole screen.
    static bool IsSafeAreaInserts();
};

class SafeAreaFitter : public Engine::Component {
public:
    // Edges, as bits of a fit mode.
    enum FitMode : int32_t { Left = 1, Right = 2, Top = 4, Bottom = 8 };
    static constexpr int32_t FIT_MODE_ALL = 15;

    // A refresh point, or Continuous: a mode is a point plus Continuous when it refits at every
    // such point instead of only until the first success.
    enum class RefreshFlag : int32_t {
        Once = 0,
        Continuous = 1,
        OnAwake = 256,
        OnStart = 512,
        AfterStart = 1024,
        OnUpdate = 2048,
    };
    enum class RefreshMode : int32_t {
        OnAwake = 256,
        OnStart = 512,
        AfterStart = 1024,
        OnUpdateOnce = 2048,
        OnUpdateContinuously = 2049,
    };

    void Awake() override;
    void Start() override;
    void Update() override;

    // Fits when `point` is one of the mode's refresh points and a fit is still due.
    void Refresh(RefreshFlag point);
    bool MatchRefreshFlag(RefreshFlag flag) const;
    bool ShouldRefresh(RefreshFlag point) const;
    bool MatchFitMode(int32_t mode) const;
    // Fits the panel to the current safe area; false without a panel.
    bool RefreshSafeArea();
    void FitSafeArea(Engine::Rect safeArea);
    bool NeedFitSafeArea(Engine::Rect safeArea) const;

    bool RefreshIsContinuous() const { return MatchRefreshFlag(RefreshFlag::Continuous); }
    bool AlreadyRefreshed() const { return _alreadyRefreshed; }
    Engine::RectTransform* Panel() const { return _panel.Get(); }
    void SetPanel(Engine::RectTransform* panel) { _panel = panel; }

    RefreshMode _refreshMode = RefreshMode::OnStart;
    bool _alreadyRefreshed = false;
    int32_t _fitMode = FIT_MODE_ALL;
    int32_t _lastFitMode = 0;
    Engine::Vector2 _originalAnchorMin;
    Engine::Vector2 _originalAnchorMax;
    Engine::Ref<Engine::RectTransform> _panel;
    Engine::Rect _lastSafeArea;

private:
    static Engine::Routine RefreshAfterStart(Engine::Ref<SafeAreaFitter> self);
};

class SafeAreaChildAntiFitter : public Engine::Component {
public:
    void Start() override;

    bool ShouldAntiFit(int32_t edge) const;
    bool MatchAntiFitMode(int32_t edge) const { return (_antiFitMode & edge) == edge; }
    // Stretches the child over the screen edges that the parent's fit pulled in.
    void AntiFit();

    int32_t _antiFitMode = SafeAreaFitter::FIT_MODE_ALL;
    Engine::Ref<Engine::RectTransform> _trans;
    Engine::Ref<SafeAreaFitter> _parentFitter;
    Engine::Vector2 _originalAnchorMin;
    Engine::Vector2 _originalAnchorMax;

private:
    static Engine::Routine FollowFitter(Engine::Ref<SafeAreaChildAntiFitter> self);
};

} // namespace Quorvane
