/*
 * Maps operation names to thunks in a function-local static, which exists from the first Add or
 * Call, even during static initialisation.
 */
#include "engine/ui/UIEvent.h"

namespace Engine {

namespace {
std::map<std::string, std::vector<UIEventMethods::Thunk>>& Methods()
{
    static std::map<std::string, std::vector<UIEventMethods::Thunk>> methods;
    return methods;
}
} // namespace

void UIEventMethods::Add(const std::string& name, Thunk thunk) { Methods()[name].push_back(std::move(thunk)); }

bool UIEventMethods::Call(Component* target, const std::string& name, const nlohmann::json& argument)
{
    auto it = Methods().find(name);
    if (it == Methods().end())
        return false;
    // Thunks refuse a target of the wrong type, so several types can share a name.
    for (auto& thunk : it->second)
        if (thunk(target, argument))
            return true;
    return false;
}

} // namespace Engine
