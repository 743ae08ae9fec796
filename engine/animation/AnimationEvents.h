#pragma once

// Animation events call operations of components by name, as set in clip data. An operation is
// made callable once, by its component type and name:
//
//   AnimationEvents::Register<PopupView>("OpenComplete", &PopupView::OpenComplete);
//
// taking nothing, the event itself, or its string, float or int parameter. When an event fires,
// every active and enabled component on the animated object that has an operation of that name
// is called, in component order. An event that nothing receives logs a warning. A throwing
// operation is logged and the others still run.

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class SceneObject;

namespace AnimationEvents {

using Receiver = std::function<bool(Component&, const AnimationEvent&)>;

void Add(std::string functionName, Receiver receiver);

template <class T> void Register(std::string functionName, void (T::*method)())
{
    Add(std::move(functionName), [method](Component& c, const AnimationEvent&) {
        T* t = dynamic_cast<T*>(&c);
        if (t)
            (t->*method)();
        return t != nullptr;
    });
}
template <class T> void Register(std::string functionName, void (T::*method)(const AnimationEvent&))
{
    Add(std::move(functionName), [method](Component& c, const AnimationEvent& e) {
        T* t = dynamic_cast<T*>(&c);
        if (t)
            (t->*method)(e);
        return t != nullptr;
    });
}
template <class T> void Register(std::string functionName, void (T::*method)(const std::string&))
{
    Add(std::move(functionName), [method](Component& c, const AnimationEvent& e) {
        T* t = dynamic_cast<T*>(&c);
        if (t)
            (t->*method)(e.stringParameter);
        return t != nullptr;
    });
}
template <class T> void Register(std::string functionName, void (T::*method)(float))
{
    Add(std::move(functionName), [method](Component& c, const AnimationEvent& e) {
        T* t = dynamic_cast<T*>(&c);
        if (t)
            (t->*method)(e.floatParameter);
        return t != nullptr;
    });
}
template <class T> void Register(std::string functionName, void (T::*method)(int))
{
    Add(std::move(functionName), [method](Component& c, const AnimationEvent& e) {
        T* t = dynamic_cast<T*>(&c);
        if (t)
            (t->*method)(e.intParameter);
        return t != nullptr;
    });
}

// Calls the receivers of `event` on `target`; the number of calls made.
int Send(SceneObject& target, const AnimationEvent& event);

// Sends the events of `clip` that the play time passed going from `from` to `to` (seconds of play,
// not wrapped): an event at clip time e is due when from <= e + k * length < to, for k = 0 only
// unless the clip `loops`. All due events are found before the first is sent, so a receiver that
// changes the clip does not change this pass; sending stops once the target is destroyed.
void SendPassed(SceneObject& target, const AnimationClip& clip, double from, double to, bool loops);

} // namespace AnimationEvents

} // namespace Engine
