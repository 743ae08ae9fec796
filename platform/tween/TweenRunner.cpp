#include "platform/tween/TweenRunner.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"

#include <algorithm>

namespace Platform::Tween {
namespace {

bool BelongsTo(const Tweener& tween, const Engine::Object* object)
{
    const Engine::Object* target = tween.Target();
    if (!target || !object)
        return false;
    if (target == object)
        return true;
    auto* component = dynamic_cast<const Engine::Component*>(target);
    return component && component->GetSceneObject() == object;
}

} // namespace

TweenRunner& TweenRunner::Instance()
{
    static TweenRunner runner;
    runner.AttachToCurrentRuntime();
    return runner;
}

void TweenRunner::AttachToCurrentRuntime()
{
    if (!m_attachment.expired() || !Engine::Runtime::Exists())
        return;
    // A new runtime: whatever ran under the previous one belongs to objects that are gone.
    m_tweens.clear();
    m_added.clear();
    auto token = std::make_shared<int>(0);
    m_attachment = token;
    Engine::Runtime::Current().AddFrameHook(Engine::FramePhase::AfterRoutines, [this, token] { StepAll(); });
}

TweenHandle TweenRunner::Add(std::shared_ptr<Tweener> tween)
{
    TweenHandle handle(tween);
    (m_stepping ? m_added : m_tweens).push_back(std::move(tween));
    return handle;
}

void TweenRunner::StepAll()
{
    m_stepping = true;
    // The frame's clock is read once: tween callbacks cannot change it within the frame.
    const int64_t frame = Engine::Time::FrameCount();
    const float scaled = Engine::Time::DeltaTime();
    const float unscaled = Engine::Time::UnscaledDeltaTime();
    // The list holds its tweens until the step is over (new ones wait in m_added, ended ones are
    // only marked), so a plain pointer is safe here.
    for (size_t i = 0; i < m_tweens.size(); ++i) {
        Tweener* tween = m_tweens[i].get();
        if (tween->IsFinished() || tween->CreatedFrame() == frame)
            continue;
        const float dt = tween->IgnoresTimeScale() ? unscaled : scaled;
        try {
            tween->Step(dt);
        } catch (...) {
            Engine::Debug::LogError("Tween " + std::to_string(tween->Id()) +
                                    " failed and was stopped: " + Engine::Debug::DescribeCurrentException());
            tween->Finish(false);
        }
    }
    m_stepping = false;
    std::erase_if(m_tweens, [](const auto& t) { return t->IsFinished(); });
    for (auto& t : m_added)
        if (!t->IsFinished())
            m_tweens.push_back(std::move(t));
    m_added.clear();
}

Tweener* TweenRunner::FindRunning(int64_t id) const
{
    for (const auto* list : {&m_tweens, &m_added})
        for (const auto& t : *list)
            if (t->Id() == id && !t->IsFinished())
                return t.get();
    return nullptr;
}

template <class F> int TweenRunner::ForEachRunningOf(const Engine::Object* object, F&& f) const
{
    // A snapshot, as completion callbacks may start or cancel tweens.
    std::vector<std::shared_ptr<Tweener>> found;
    for (const auto* list : {&m_tweens, &m_added})
        for (const auto& t : *list)
            if (!t->IsFinished() && BelongsTo(*t, object))
                found.push_back(t);
    for (auto& t : found)
        f(*t);
    return static_cast<int>(found.size());
}

bool TweenRunner::Cancel(int64_t id, bool callComplete)
{
    Tweener* tween = FindRunning(id);
    if (!tween)
        return false;
    tween->Finish(callComplete);
    return true;
}

int TweenRunner::CancelAll(const Engine::Object* object, bool callComplete)
{
    return ForEachRunningOf(object, [callComplete](Tweener& t) { t.Finish(callComplete); });
}

void TweenRunner::CancelEverything(bool callComplete)
{
    std::vector<std::shared_ptr<Tweener>> all = m_tweens;
    all.insert(all.end(), m_added.begin(), m_added.end());
    for (auto& t : all)
        t->Finish(callComplete);
}

bool TweenRunner::SetPaused(int64_t id, bool paused)
{
    Tweener* tween = FindRunning(id);
    if (tween)
        tween->SetPaused(paused);
    return tween != nullptr;
}

int TweenRunner::SetPausedAll(const Engine::Object* object, bool paused)
{
    return ForEachRunningOf(object, [paused](Tweener& t) { t.SetPaused(paused); });
}

bool TweenRunner::IsTweening(int64_t id) const { return FindRunning(id) != nullptr; }

bool TweenRunner::IsTweening(const Engine::Object* object) const
{
    for (const auto* list : {&m_tweens, &m_added})
        for (const auto& t : *list)
            if (!t->IsFinished() && BelongsTo(*t, object))
                return true;
    return false;
}

size_t TweenRunner::Count() const
{
    size_t n = 0;
    for (const auto* list : {&m_tweens, &m_added})
        n += std::count_if(list->begin(), list->end(), [](const auto& t) { return !t->IsFinished(); });
    return n;
}

} // namespace Platform::Tween
