/*
 * Holds a process-wide table from operation name to receivers and delivers clip events through it.
 * SendPassed works out which events a stretch of play time covers and hands each to Send, which
 * offers it to the object's components.
 */
#include "engine/animation/AnimationEvents.h"

#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"

#include <cmath>
#include <map>
#include <vector>

namespace Engine::AnimationEvents {
namespace {

std::map<std::string, std::vector<Receiver>, std::less<>>& Receivers()
{
    static std::map<std::string, std::vector<Receiver>, std::less<>> receivers;
    return receivers;
}

} // namespace

void Add(std::string functionName, Receiver receiver)
{
    Receivers()[std::move(functionName)].push_back(std::move(receiver));
}

int Send(SceneObject& target, const AnimationEvent& event)
{
    auto found = Receivers().find(event.functionName);
    int calls = 0;
    if (found != Receivers().end()) {
        // Refs, not raw pointers, because a receiver may destroy components while this loop runs.
        std::vector<Ref<Component>> components;
        for (const auto& c : target.Components())
            components.emplace_back(c.get());
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c || !c->IsActiveAndEnabled())
                continue;
            for (const auto& receive : found->second) {
                bool called = false;
                // A receiver that throws leaves the flag false, so it doesn't count as a call.
                c->SafeCall(event.functionName, [&] { called = receive(*c, event); });
                calls += called ? 1 : 0;
            }
        }
    }
    if (calls == 0)
        Debug::LogWarning("AnimationEvent '" + event.functionName + "' on '" + target.Name() + "' has no receiver");
    return calls;
}

void SendPassed(SceneObject& target, const AnimationClip& clip, double from, double to, bool loops)
{
    if (clip.Events().empty() || to <= from || clip.Length() <= 0)
        return;
    const double length = clip.Length();
    long first = loops ? static_cast<long>(std::floor(from / length)) : 0;
    long last = loops ? static_cast<long>(std::floor(to / length)) : 0;
    std::vector<AnimationEvent> due;
    // k is the loop number. With length 2, going from 3.5 to 4.5 looks at loops 1 and 2; an event
    // at 0.25 falls at 2.25 and 4.25, and only the latter is due.
    for (long k = first; k <= last; ++k)
        for (const auto& e : clip.Events()) {
            double at = e.time + static_cast<double>(k) * length;
            if (at >= from && at < to)
                due.push_back(e);
        }
    Ref<SceneObject> owner(&target);
    for (const auto& e : due)
        if (owner)
            Send(*owner, e);
}

} // namespace Engine::AnimationEvents
