/*
 * Applies guarded arithmetic to single typed amounts and merges amounts into lists. Add and
 * Subtract pass both operands through one shared check that logs and refuses before anything is
 * written, so a refused call leaves the target untouched. The list operations bypass that check
 * and scan from the front, changing the first match in place or appending at the end, so existing
 * entries keep their order.
 */
#include "framework/data/GameElementData.h"

#include "engine/core/Debug.h"

namespace Vostrel {

std::string EnumName(GameElementType type)
{
    switch (type) {
    case GameElementType::Currency:
        return "Currency";
    case GameElementType::Item:
        return "Item";
    case GameElementType::State:
        return "State";
    }
    // Reached only by a value outside the named members: 7 cast to the type yields "7".
    return std::to_string(static_cast<int32_t>(type));
}

namespace {

bool Refused(const GameElementData& data1, const GameElementData& data2)
{
    // The type is tested first, so an operand that is both mismatched and negative logs only the
    // type error.
    if (data1.type != data2.type) {
        Engine::Debug::LogError("Tried to modify GameElementData of different types.");
        return true;
    }
    if (data2.value < 0) {
        Engine::Debug::LogError("Value cannot be negative");
        return true;
    }
    return false;
}

} // namespace

bool GameElementData::Add(const GameElementData& other)
{
    if (Refused(*this, other))
        return false;
    value += other.value;
    return true;
}

bool GameElementData::Subtract(const GameElementData& other)
{
    if (Refused(*this, other))
        return false;
    // Refused has already ruled out a negative operand, so passing this test keeps the result
    // between 0 and the old value: 5 minus 5 leaves 0, while 5 minus 6 is refused.
    if (value < other.value) {
        Engine::Debug::LogError("Not enough " + key + " of type " + EnumName(type));
        return false;
    }
    value -= other.value;
    return true;
}

std::string GameElementData::ToString() const
{
    return "[GameElementData: Type=" + EnumName(type) + ", Key=" + key + ", Value = " + std::to_string(value) + "]";
}

void GameElementListExtensions::Increase(std::vector<GameElementData>& list, const GameElementData& amount)
{
    for (GameElementData& element : list) {
        if (element.key == amount.key && element.type == amount.type) {
            element.value += amount.value;
            Engine::Debug::Log("<color=yellow>GameElementListExtensions</color> " + std::to_string(amount.value));
            // Stops at the first match; a later duplicate of the same key and type keeps its
            // value.
            return;
        }
    }
    list.push_back(amount);
    Engine::Debug::Log("<color=yellow>GameElementListExtensions - first</color> " + std::to_string(amount.value));
}

void GameElementListExtensions::Set(std::vector<GameElementData>& list, const GameElementData& amount)
{
    for (GameElementData& element : list) {
        if (element.key == amount.key && element.type == amount.type) {
            element.value = amount.value;
            return;
        }
    }
    list.push_back(amount);
}

int GameElementListExtensions::GetIndex(const std::vector<GameElementData>& list, const GameElementData& element)
{
    return GetIndex(list, element.key);
}

int GameElementListExtensions::GetIndex(const std::vector<GameElementData>& list, std::string_view key)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].key == key)
            return static_cast<int>(i);
    return -1;
}

} // namespace Vostrel
