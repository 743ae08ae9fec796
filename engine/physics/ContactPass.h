#pragma once

// The contact pass shared by 3D and 2D physics: once per fixed step, every pair of listed
// colliders on different objects, at least one with a rigidbody, is tested for overlap; pairs
// that began touching get Enter, pairs still touching Stay, pairs that parted Exit. Colliders are
// held by handle, so a collider destroyed by a message is skipped.

#include "engine/scene/ComponentMessages.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace Engine::detail {

enum class ContactPhase { Enter, Stay, Exit };

template <class C> struct ContactState {
    struct Pair {
        Ref<C> a, b;
        bool trigger = false;
    };
    std::vector<Pair> pairs;
    std::weak_ptr<int> attachment;
};

// The contact state of one collider type, shared by every translation unit.
template <class C> ContactState<C>& Contacts()
{
    static ContactState<C> state;
    return state;
}

// Calls `send` on the components of the receiver's object (see SendToComponents).
template <class F> void SendToObject(Component& receiver, const char* hook, F&& send)
{
    SendToComponents(receiver.GetSceneObject(), hook, std::forward<F>(send));
}

// One step of the pass over `all`, notifying each pair's phase.
template <class C, class Overlaps, class Notify>
void SimulateContacts(const std::vector<C*>& all, Overlaps overlaps, Notify notify)
{
    using Pair = typename ContactState<C>::Pair;
    ContactState<C>& state = Contacts<C>();
    std::vector<Ref<C>> listed(all.begin(), all.end());
    std::vector<Pair> current;
    for (size_t i = 0; i < listed.size(); ++i)
        for (size_t j = i + 1; j < listed.size(); ++j) {
            C* a = listed[i].Get();
            C* b = listed[j].Get();
            if (!a || !b || a->GetSceneObject() == b->GetSceneObject())
                continue;
            if (!a->AttachedRigidbody() && !b->AttachedRigidbody())
                continue;
            if (overlaps(*a, *b))
                current.push_back({listed[i], listed[j], a->IsTrigger() || b->IsTrigger()});
        }
    auto same = [](const Pair& x, const Pair& y) { return (x.a == y.a && x.b == y.b) || (x.a == y.b && x.b == y.a); };
    std::vector<Pair> previous = std::move(state.pairs);
    state.pairs = current;
    for (auto& pair : previous) {
        bool still = std::any_of(current.begin(), current.end(), [&](const Pair& c) { return same(c, pair); });
        if (!still && pair.a && pair.b && pair.a->IsListed() && pair.b->IsListed())
            notify(*pair.a, *pair.b, pair.trigger, ContactPhase::Exit);
    }
    for (auto& pair : current) {
        if (!pair.a || !pair.b)
            continue;
        bool before = std::any_of(previous.begin(), previous.end(), [&](const Pair& p) { return same(p, pair); });
        notify(*pair.a, *pair.b, pair.trigger, before ? ContactPhase::Stay : ContactPhase::Enter);
    }
}

// Hooks `simulate` into the current runtime's fixed step, once per runtime.
template <class C, class Simulate> void AttachContactPass(Simulate simulate)
{
    ContactState<C>& state = Contacts<C>();
    if (!state.attachment.expired() || !Runtime::Exists())
        return;
    state.pairs.clear();
    auto token = std::make_shared<int>(0);
    state.attachment = token;
    Runtime::Current().AddFrameHook(FramePhase::FixedStep, [token, simulate] { simulate(); });
}

} // namespace Engine::detail
