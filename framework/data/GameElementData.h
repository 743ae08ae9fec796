#pragma once

// The framework's unit of value: a typed amount of a currency, an item or a progress counter,
// with guarded addition and subtraction, and the in-place list operations that wallets,
// inventories, progress counters and rewards use.
//
// Enumerations whose member names serve as keys provide `std::string EnumName(E)` beside their
// definition; CreateCurrency and the category look-ups find it by argument-dependent lookup.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Vostrel {

enum class GameElementType : int32_t { Currency = 0, Item = 1, State = 2 };
std::string EnumName(GameElementType type);

// An enumeration with a member-name function.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e)
{
    {
        EnumName(e)
        } -> std::convertible_to<std::string>;
};

struct GameElementData {
    GameElementType type = GameElementType::Currency;
    std::string key;
    int32_t value = 0;

    GameElementData() = default;
    GameElementData(GameElementType elementType, std::string elementKey, int32_t elementValue)
        : type(elementType), key(std::move(elementKey)), value(elementValue)
    {
    }

    // A currency element keyed by the enumeration member's name.
    template <NamedEnum E> static GameElementData CreateCurrency(E currency, int32_t amount)
    {
        return GameElementData(GameElementType::Currency, EnumName(currency), amount);
    }
    static GameElementData CreateCurrency(std::string currency, int32_t amount)
    {
        return GameElementData(GameElementType::Currency, std::move(currency), amount);
    }
    static GameElementData CreateItem(std::string itemKey, int32_t amount)
    {
        return GameElementData(GameElementType::Item, std::move(itemKey), amount);
    }
    static GameElementData CreateState(std::string stateKey, int32_t amount)
    {
        return GameElementData(GameElementType::State, std::move(stateKey), amount);
    }

    // Adds other's value in place. Refused, with an error line and no change, when the types
    // differ or other's value is negative; keys are not compared. Returns whether it changed.
    bool Add(const GameElementData& other);
    // Subtracts in place, with the checks of Add and then a refusal when this holds less than
    // other's value; reaching exactly 0 is allowed. Returns whether it changed.
    bool Subtract(const GameElementData& other);
    GameElementData& operator+=(const GameElementData& other)
    {
        Add(other);
        return *this;
    }
    GameElementData& operator-=(const GameElementData& other)
    {
        Subtract(other);
        return *this;
    }

    // Elements are the same when type and key are (ordinal); the value is not compared.
    friend bool operator==(const GameElementData& a, const GameElementData& b)
    {
        return a.type == b.type && a.key == b.key;
    }

    GameElementData Clone() const { return *this; }
    // "[GameElementData: Type=Currency, Key=soft, Value = 5]", for logs.
    std::string ToString() const;

    template <class V> void Fields(V& v) { v("type", type)("key", key)("value", value); }
};

class GameElementListExtensions {
public:
    // Adds the amount to the first element of the same key and type (no sign check), or appends
    // a copy of it when there is none. Writes an info line with the amount.
    static void Increase(std::vector<GameElementData>& list, const GameElementData& amount);
    // Sets the value of the first element of the same key and type, or appends the amount.
    static void Set(std::vector<GameElementData>& list, const GameElementData& amount);
    // The position of the first element with that key (the type is not compared); -1 when none.
    static int GetIndex(const std::vector<GameElementData>& list, const GameElementData& element);
    static int GetIndex(const std::vector<GameElementData>& list, std::string_view key);
};

} // namespace Vostrel
