#pragma once

// The callback lists of interface components (a button's click, a toggle's value change, an
// input field's end of editing). Listeners added in code run in the order added, each guarded:
// one that throws is logged and the others still run; listeners may add or remove listeners
// while the event runs (changes apply from the next Invoke). Calls set in scene data ("persistent
// calls") name a component of the same file and one of its operations registered with
// UIEventMethods, with an optional fixed argument; they run before the code listeners, as in the
// editor-made lists they stand for.
//
// In data: {"calls": [{"target": {"ref": "Panel/Play", "component": "PlayButton"},
//                      "method": "OnPlay", "argument": 3}]}

#include "engine/core/Debug.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// Operations that scene data may call, by name, on registered component types.
class UIEventMethods {
public:
    using Thunk = std::function<bool(Component* target, const nlohmann::json& argument)>;

    template <class T> static void Register(const std::string& name, void (T::*method)())
    {
        Add(name, [method](Component* c, const nlohmann::json&) {
            auto* t = dynamic_cast<T*>(c);
            if (!t)
                return false;
            (t->*method)();
            return true;
        });
    }
    // A one-argument operation: int, float, bool or std::string, read from the call's argument.
    template <class T, class A> static void Register(const std::string& name, void (T::*method)(A))
    {
        using Arg = std::decay_t<A>;
        Add(name, [method](Component* c, const nlohmann::json& argument) {
            auto* t = dynamic_cast<T*>(c);
            if (!t)
                return false;
            Arg value{};
            FieldContext ctx;
            if (!argument.is_null())
                FieldCodec<Arg>::Read(argument, value, ctx);
            (t->*method)(value);
            return true;
        });
    }
    // Calls the operation `name` on `target`; false when none fits (logged by the caller).
    static bool Call(Component* target, const std::string& name, const nlohmann::json& argument);

private:
    static void Add(const std::string& name, Thunk thunk);
};

struct PersistentCall {
    Ref<Component> target;
    std::string method;
    nlohmann::json argument;
};

template <class... Args> class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener)
    {
        int id = m_nextId++;
        m_listeners.emplace_back(id, std::move(listener));
        return id;
    }
    void RemoveListener(int id)
    {
        std::erase_if(m_listeners, [id](const auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { m_listeners.clear(); }
    int ListenerCount() const { return static_cast<int>(m_listeners.size()); }
    int PersistentEventCount() const { return static_cast<int>(m_persistent.size()); }
    const std::vector<PersistentCall>& PersistentCalls() const { return m_persistent; }
    void AddPersistentCall(PersistentCall call) { m_persistent.push_back(std::move(call)); }
    void SetPersistentTarget(size_t index, Ref<Component> target)
    {
        if (index < m_persistent.size())
            m_persistent[index].target = std::move(target);
    }

    void Invoke(Args... args)
    {
        for (const auto& call : m_persistent) {
            Component* target = call.target.Get();
            if (!target)
                continue;
            try {
                if (!UIEventMethods::Call(target, call.method, call.argument))
                    Debug::LogError("UIEvent: '" + target->TypeName() + "' has no operation '" + call.method + "'");
            } catch (...) {
                Debug::LogError("UIEvent: " + call.method + " failed: " + Debug::DescribeCurrentException());
            }
        }
        auto snapshot = m_listeners;
        for (auto& [id, listener] : snapshot) {
            try {
                listener(args...);
            } catch (...) {
                Debug::LogError("UIEvent listener failed: " + Debug::DescribeCurrentException());
            }
        }
    }

private:
    std::vector<std::pair<int, Listener>> m_listeners;
    std::vector<PersistentCall> m_persistent;
    int m_nextId = 1;
};

template <class... Args> struct FieldCodec<UIEvent<Args...>> {
    static bool Read(const nlohmann::json& value, UIEvent<Args...>& out, FieldContext& ctx)
    {
        const nlohmann::json* calls = &value;
        if (value.is_object() && value.contains("calls"))
            calls = &value["calls"];
        if (!calls->is_array())
            return false;
        for (const auto& c : *calls) {
            if (!c.is_object())
                return false;
            PersistentCall call;
            call.method = c.value("method", std::string());
            call.argument = c.contains("argument") ? c["argument"] : nlohmann::json();
            out.AddPersistentCall(std::move(call));
            // The target resolves once the whole tree exists; the call is found again by index.
            size_t index = static_cast<size_t>(out.PersistentEventCount() - 1);
            if (c.contains("target")) {
                auto* event = &out;
                nlohmann::json target = c["target"];
                FieldContext* context = &ctx;
                ctx.Defer([event, index, target, context]() {
                    std::string path = target.value("ref", std::string());
                    std::string component = target.value("component", std::string());
                    event->SetPersistentTarget(index, dynamic_cast<Component*>(context->Resolve(path, component)));
                });
            }
        }
        return true;
    }
    static nlohmann::json Write(const UIEvent<Args...>& in, FieldContext& ctx)
    {
        nlohmann::json calls = nlohmann::json::array();
        for (const auto& call : in.PersistentCalls()) {
            nlohmann::json c = {{"method", call.method}};
            if (!call.argument.is_null())
                c["argument"] = call.argument;
            if (call.target)
                c["target"] = ctx.Name(call.target.Get());
            calls.push_back(std::move(c));
        }
        return {{"calls", calls}};
    }
};

} // namespace Engine
