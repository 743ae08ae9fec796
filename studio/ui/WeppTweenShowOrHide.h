#pragma once

// Drives the tween components of one object (or a given list) together as a two-state show and
// hide: shown means every driven tween at its To value, hidden at its From value. Once set up the
// driven tweens never start by themselves. A show or hide asked for while the other runs turns
// back from where the values are; the interrupted one's end action is never called.

#include "studio/ui/WeppTweenBase.h"

#include <cstdint>
#include <vector>

namespace Quorvane {

class WeppTweenShowOrHide : public Engine::Component {
public:
    enum class Status : int { Hided = 0, Appear = 1, Showed = 2, Disappear = 3 };
    using Action = WeppTweenBase::Action;

    void Show(Action endAction = {}) { ShowOrHide(true, std::move(endAction)); }
    void Hide(Action endAction = {}) { ShowOrHide(false, std::move(endAction)); }
    // At most the first 32 driven tweens take part; disabled ones are skipped.
    void ShowOrHide(bool show, Action endAction = {});

    bool IsShowed() const { return m_Status == Status::Showed; }
    bool IsHided() const { return m_Status == Status::Hided; }
    Status GetStatus() const { return m_Status; }
    // The driven tweens; the object's own tween components when none were given.
    const std::vector<Engine::Ref<WeppTweenBase>>& Tweens();
    // The set-up, once: each enabled driven tween is set to clamp at the end, run `showTime`, and
    // sits at its start value (To when shown on start).
    void Init();

    Status m_Status = Status::Hided;
    bool showedOnStart = false;
    bool showAutomatically = false;
    bool m_IsInited = false;
    float showTime = 0.3f;
    std::vector<Engine::Ref<WeppTweenBase>> m_Tweens;

protected:
    void Awake() override { Init(); }
    void Start() override;

private:
    static constexpr size_t MaxTweens = 32;

    uint32_t m_pending = 0;
    // Tells the completions of an interrupted show or hide from the current one's.
    uint64_t m_generation = 0;
};

} // namespace Quorvane
