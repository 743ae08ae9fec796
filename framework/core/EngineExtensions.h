#pragma once

// Helpers over the engine's interface event triggers and animation override sets.

#include "engine/animation/AnimatorController.h"
#include "engine/ui/EventTrigger.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vostrel {

class EventTriggerExtensions {
public:
    // Appends a new entry for the event kind whose event calls `callback`; entries already there
    // for that kind stay, so every call adds one more listener.
    static void AddTriggertListener(Engine::EventTrigger& eventTrigger, Engine::EventTriggerType type,
                                    std::function<void(Engine::BaseEventData&)> callback)
    {
        eventTrigger.Add(type, std::move(callback));
    }
};

class AnimatorOverrideControllerExtensions {
public:
    using ClipPair = std::pair<std::shared_ptr<Engine::AnimationClip>, std::shared_ptr<Engine::AnimationClip>>;

    // One line per pair: the base clip's name or "null", " => ", the override's name or "null".
    static std::string GetDump(const Engine::AnimatorOverrideController& _this)
    {
        std::string dump;
        for (const ClipPair& pair : _this.GetOverrides()) {
            dump += pair.first ? pair.first->Name() : std::string("null");
            dump += " => ";
            dump += pair.second ? pair.second->Name() : std::string("null");
            dump.push_back('\n');
        }
        return dump;
    }
    // The pairs whose override is present and is not the base clip itself, read once now.
    static std::vector<ClipPair> GetActivePairs(const Engine::AnimatorOverrideController& _this)
    {
        std::vector<ClipPair> active;
        for (const ClipPair& pair : _this.GetOverrides())
            if (pair.second && pair.second != pair.first)
                active.push_back(pair);
        return active;
    }
};

} // namespace Vostrel
