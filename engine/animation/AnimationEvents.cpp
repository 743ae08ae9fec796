#include "engine/animation/AnimationEvents.h"

#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"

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
        std::vector<Ref<Component>> components;
        for (const auto& c : target.Components())
            components.emplace_back(c.get());
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c || !c->IsActiveAndEnabled())
                continue;
            for (const auto& receive : found->second) {
                bool called = false;
                c->SafeCall(event.functionName, [&] { called = receive(*c, event); });
                calls += called ? 1 : 0;
            }
        }
    }
    if (calls == 0)
        Debug::LogWarning("AnimationEvent '" + event.functionName + "' on '" + target.Name() + "' has no receiver");
    return calls;
}

} // namespace Engine::AnimationEvents
