/*
 * Keeps one static list of component pointers for each Kind and walks the lists from a single
 * frame hook, installed through the runtime module when a component is first added. The lists own
 * nothing, so a component has to be removed before it is destroyed.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/render/RuntimeModule.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <array>

namespace Engine::AnimationSystem {
namespace {

std::array<std::vector<Component*>, 3>& Lists()
{
    static std::array<std::vector<Component*>, 3> lists;
    return lists;
}

template <class T, class F> void StepAll(Kind kind, F&& step)
{
    // Steps run over a copy, since a step may enable, disable or destroy components and so change
    // the list. One added during the walk first steps in the next walk. The cast to T relies on
    // each Kind holding only its own component type.
    std::vector<Ref<Component>> snapshot(Lists()[size_t(kind)].begin(), Lists()[size_t(kind)].end());
    for (auto& ref : snapshot)
        if (auto* c = static_cast<T*>(ref.Get()); c && c->IsActiveAndEnabled())
            c->SafeCall("animation step", [&] { step(*c); });
}

void StepFrame()
{
    StepAll<Animator>(Kind::Animator, [](Animator& a) {
        a.Update(a.GetUpdateMode() == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    });
    StepAll<Animation>(Kind::Animation, [](Animation& a) { a.Step(Time::DeltaTime()); });
    StepAll<ParticleSystem>(Kind::Particles, [](ParticleSystem& p) { p.Step(Time::DeltaTime()); });
}

RuntimeModule& Module()
{
    static RuntimeModule module([](Runtime& runtime) { runtime.AddFrameHook(FramePhase::AfterRoutines, StepFrame); },
                                nullptr);
    return module;
}

} // namespace

void Add(Kind kind, Component* component)
{
    Module().Ensure();
    auto& list = Lists()[size_t(kind)];
    // A second Add is ignored, or the component would advance twice a frame.
    if (std::find(list.begin(), list.end(), component) == list.end())
        list.push_back(component);
}

void Remove(Kind kind, Component* component)
{
    auto& list = Lists()[size_t(kind)];
    list.erase(std::remove(list.begin(), list.end(), component), list.end());
}

const std::vector<Component*>& Listed(Kind kind) { return Lists()[size_t(kind)]; }

} // namespace Engine::AnimationSystem
