#pragma once

// Sending a message to the components of one object, as contact, pointer, particle and gesture
// messages do.

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

#include <string_view>
#include <vector>

namespace Engine {

// Calls `send` with each active and enabled component of `target`, in attachment order, each
// guarded by SafeCall under the name `hook`. Components are held by handle while the message goes
// round, so one destroyed by an earlier call is skipped. A null target gets nothing.
template <class F> void SendToComponents(SceneObject* target, std::string_view hook, F&& send)
{
    if (!target)
        return;
    std::vector<Ref<Component>> components;
    for (const auto& c : target->Components())
        components.emplace_back(c.get());
    for (auto& ref : components)
        if (Component* c = ref.Get(); c && c->IsActiveAndEnabled())
            c->SafeCall(hook, [&] { send(*c); });
}

} // namespace Engine
