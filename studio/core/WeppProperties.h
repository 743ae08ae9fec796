/*
 * Wraps values in small templates that gate access by a switch or watch for changes. In the
 * optional and the two-form property, equality compares the switches first, then settles nulls,
 * and only then calls a virtual hook, so a subclass overrides just the comparison of two real
 * values. The detectable value is split the same way: SetValue stores, DetectChange compares with
 * the recorded value, and a virtual hook decides what counts as different. No member takes a lock,
 * so sharing an instance between threads needs outside synchronisation.
 */
#pragma once

// Small configurable values of the studio's components: an optional value with a used switch
// (not used reads as the default and ignores writes), one value in one of two forms, a value that
// notices when it moved away from the last notified value, and a from/to range.

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "studio/core/WeppIds.h"

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Quorvane {

// Raised only by the explicit checks of the properties.
class WeppFieldAccessException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {

// Raw pointers and shared_ptr count as pointers. Other types, unique_ptr included, are treated as
// values that are never null.
template <class T> struct IsPointerLike : std::is_pointer<T> {
};
template <class T> struct IsPointerLike<std::shared_ptr<T>> : std::true_type {
};

// The constexpr branch keeps the nullptr comparison away from value types, for which it need not
// compile. An empty string or a 0 is therefore not null.
template <class T> bool IsNull(const T& value)
{
    if constexpr (IsPointerLike<T>::value)
        return value == nullptr;
    else
        return false;
}

// Branch order matters: bool is also arithmetic and would print as 1, and a three-component vector
// also has x and y, so it is tested before the two-component form. Floats use the stream's default
// six significant digits, so 0.1234567 prints as 0.123457. Pointers are never dereferenced.
template <class T> std::string Text(const T& value)
{
    std::ostringstream out;
    if constexpr (std::is_same_v<T, bool>)
        out << (value ? "True" : "False");
    else if constexpr (std::is_same_v<T, std::string>)
        out << value;
    else if constexpr (std::is_arithmetic_v<T>)
        out << value;
    else if constexpr (std::is_enum_v<T> && requires { ToString(value); })
        out << ToString(value);
    else if constexpr (std::is_enum_v<T>)
        out << static_cast<int64_t>(value);
    else if constexpr (IsPointerLike<T>::value)
        out << (value ? "object" : "null");
    else if constexpr (requires {
                           value.x;
                           value.y;
                           value.z;
                       })
        out << "(" << value.x << ", " << value.y << ", " << value.z << ")";
    else if constexpr (requires {
                           value.x;
                           value.y;
                       })
        out << "(" << value.x << ", " << value.y << ")";
    else
        out << "value";
    return out.str();
}

// The full name of a studio class, for the checks' messages.
std::string FullTypeName(const std::type_info& type);

} // namespace detail

// The switch gates reads and writes while the stored value stays. An int property made from 5
// reads 5; after SetUsed(false) it reads 0 and drops SetValue(7); after SetUsed(true) it reads 5
// again.
template <class T> class WeppOptionalProperty {
public:
    WeppOptionalProperty() = default;
    explicit WeppOptionalProperty(T value) : m_Used(true), m_Value(std::move(value)) {}
    virtual ~WeppOptionalProperty() = default;

    bool Used() const { return m_Used; }
    // Never touches the stored value.
    void SetUsed(bool used) { m_Used = used; }
    // Returns by value because the unused case has to make a fresh default, so reading a string
    // copies it.
    T Value() const { return m_Used ? m_Value : T{}; }
    // The value kept whether used or not; what Value answers once used.
    const T& StoredValue() const { return m_Value; }
    // Stored only while used.
    void SetValue(T value)
    {
        if (m_Used)
            m_Value = std::move(value);
    }

    // The class has virtual methods, so typeid(*this) yields the dynamic type and the message
    // names the concrete subclass.
    void ThrowExceptionIfDisabled() const
    {
        if (!m_Used)
            throw WeppFieldAccessException(detail::FullTypeName(typeid(*this)) + ": is NOT enabled!");
    }

    // Unused properties are equal whatever they store; a used and an unused one never are.
    bool ValueIsEquals(const WeppOptionalProperty* other) const
    {
        if (!other || m_Used != other->m_Used)
            return false;
        if (!m_Used)
            return true;
        // Both sides are used here, so these are the stored values. Two nulls are equal, a single
        // null is not, and the hook below never receives one from here.
        const T mine = Value();
        const T theirs = other->Value();
        if (detail::IsNull(mine) || detail::IsNull(theirs))
            return detail::IsNull(mine) && detail::IsNull(theirs);
        return ValueNonNullIsEquals(theirs);
    }
    // Two null pointers are equal. A null p1 is settled here because the member call needs an
    // object; a null p2 is settled by the member.
    static bool ValueIsEquals(const WeppOptionalProperty* p1, const WeppOptionalProperty* p2)
    {
        if (!p1)
            return !p2;
        return p1->ValueIsEquals(p2);
    }
    // Compares the stored value without looking at the switch, so a direct call on an unused
    // property still sees what it keeps. For shared_ptr, == means the same object.
    virtual bool ValueNonNullIsEquals(const T& otherValue) const { return m_Value == otherValue; }

    virtual std::string ToString() const
    {
        // Prints what a reader would get: an unused int that stores 5 shows Used=False, Value=0.
        return "[WeppOptionalProperty: Used=" + detail::Text(m_Used) + ", Value=" + detail::Text(Value()) + "]";
    }

protected:
    bool m_Used = false;
    T m_Value{};
};

// Keeps both forms but exposes the one m_FirstUsed selects; the other reads as its default and
// ignores writes. The two types must differ, or the one-argument constructors would be the same
// declaration.
template <class TFirst, class TSecond> class WeppAlternativeProperty {
public:
    WeppAlternativeProperty() = default;
    explicit WeppAlternativeProperty(TFirst value) : m_First(std::move(value)) {}
    explicit WeppAlternativeProperty(TSecond value) : m_FirstUsed(false), m_Second(std::move(value)) {}
    virtual ~WeppAlternativeProperty() = default;

    bool FirstUsed() const { return m_FirstUsed; }
    // Both stored values survive a switch.
    void SetFirstUsed(bool firstUsed) { m_FirstUsed = firstUsed; }
    TFirst First() const { return m_FirstUsed ? m_First : TFirst{}; }
    void SetFirst(TFirst value)
    {
        if (m_FirstUsed)
            m_First = std::move(value);
    }
    TSecond Second() const { return m_FirstUsed ? TSecond{} : m_Second; }
    void SetSecond(TSecond value)
    {
        if (!m_FirstUsed)
            m_Second = std::move(value);
    }

    // The argument names the form the caller expects: with the second form active, true throws and
    // false returns quietly.
    void ThrowExceptionIfUnused(bool first) const
    {
        if (first != m_FirstUsed)
            throw WeppFieldAccessException(detail::FullTypeName(typeid(*this)) + ": " + (first ? "first" : "second") +
                                           " is NOT used!");
    }

    bool ValueIsEquals(const WeppAlternativeProperty* other) const
    {
        if (!other || m_FirstUsed != other->m_FirstUsed)
            return false;
        // Only the active form is compared, so objects that differ just in the idle form's stored
        // value are equal.
        if (m_FirstUsed)
            return Same(First(), other->First(), [this](const TFirst& v) { return FirstNonNullIsEquals(v); });
        return Same(Second(), other->Second(), [this](const TSecond& v) { return SecondNonNullIsEquals(v); });
    }
    static bool ValueIsEquals(const WeppAlternativeProperty* p1, const WeppAlternativeProperty* p2)
    {
        if (!p1)
            return !p2;
        return p1->ValueIsEquals(p2);
    }
    virtual bool FirstNonNullIsEquals(const TFirst& first) const { return m_First == first; }
    virtual bool SecondNonNullIsEquals(const TSecond& second) const { return m_Second == second; }

    virtual std::string ToString() const
    {
        return "[WeppAlternativeProperty: FirstUsed=" + detail::Text(m_FirstUsed) + ", " +
               (m_FirstUsed ? "First=" + detail::Text(First()) : "Second=" + detail::Text(Second())) + "]";
    }

protected:
    // The null rule for both forms. The callback compares theirs with the stored member, which
    // equals mine because the callers pass the active form.
    template <class V, class F> static bool Same(const V& mine, const V& theirs, F&& equals)
    {
        if (detail::IsNull(mine) || detail::IsNull(theirs))
            return detail::IsNull(mine) && detail::IsNull(theirs);
        return equals(theirs);
    }

    bool m_FirstUsed = true;
    TFirst m_First{};
    TSecond m_Second{};
};

// Compares each write with the value at the last notification; when it differs, records the new
// value first and then calls the listener.
template <class T> class WeppDetectableValue {
public:
    // The starting value counts as already notified, so writing an equal value first stays silent.
    // The record is assigned in the body, so T needs a default constructor.
    explicit WeppDetectableValue(T value) : m_Value(std::move(value)) { m_RecordedValue = m_Value; }
    virtual ~WeppDetectableValue() = default;

    std::function<void(const T&)> onValueChanged;

    const T& Value() const { return m_Value; }
    void SetValue(T value)
    {
        m_Value = std::move(value);
        DetectChange();
    }
    // What DetectChange records. For pointer types the default copies only the pointer, so edits
    // inside the object go unnoticed unless this and the comparison are overridden.
    virtual T ValueRecord() const { return m_Value; }

    bool DetectChange()
    {
        if (!IsDifferent(m_Value, m_RecordedValue))
            return false;
        // Recording before the call lets a listener write the value again: the nested SetValue
        // compares with the new record, and the recursion stops once the value settles.
        m_RecordedValue = ValueRecord();
        if (onValueChanged)
            onValueChanged(m_Value);
        return true;
    }
    bool IsDifferent(const T& value1, const T& value2) const
    {
        // Going from null to an object, or back, is a change; null to null is not.
        if (detail::IsNull(value1) || detail::IsNull(value2))
            return detail::IsNull(value1) != detail::IsNull(value2);
        return IsNonNullDifferent(value1, value2);
    }
    virtual bool IsNonNullDifferent(const T& value1, const T& value2) const { return !(value1 == value2); }

protected:
    T m_Value;
    T m_RecordedValue;
};

// The ends are independent: nothing orders them or requires From to be at most To.
template <class T> class WeppRange {
public:
    WeppRange(T from, T to) : m_From(std::move(from)), m_To(std::move(to)) {}
    virtual ~WeppRange() = default;

    const T& From() const { return m_From; }
    void SetFrom(T from) { m_From = std::move(from); }
    const T& To() const { return m_To; }
    void SetTo(T to) { m_To = std::move(to); }

    virtual std::string ToString() const
    {
        return "[WeppRange: From=" + detail::Text(m_From) + ", To=" + detail::Text(m_To) + "]";
    }

protected:
    T m_From;
    T m_To;
};

class WeppIntRange : public WeppRange<int32_t> {
public:
    using WeppRange::WeppRange;
};
class WeppFloatRange : public WeppRange<float> {
public:
    using WeppRange::WeppRange;
};
class WeppVector3Range : public WeppRange<Engine::Vector3> {
public:
    using WeppRange::WeppRange;
};
class WeppColorRange : public WeppRange<Engine::Color> {
public:
    using WeppRange::WeppRange;
};

// The concrete optionals: a new one is not used, one made from a value is.
template <class T> class WeppOptionalValue : public WeppOptionalProperty<T> {
public:
    using WeppOptionalProperty<T>::WeppOptionalProperty;
};
class WeppOptionalIntProperty : public WeppOptionalValue<int32_t> {
public:
    using WeppOptionalValue::WeppOptionalValue;
};
class WeppOptionalFloatProperty : public WeppOptionalValue<float> {
public:
    using WeppOptionalValue::WeppOptionalValue;
    // NaN equals NaN.
    bool ValueNonNullIsEquals(const float& otherValue) const override
    {
        // == is false for two NaNs, so without the second test a used NaN property would not even
        // equal itself.
        return m_Value == otherValue || (std::isnan(m_Value) && std::isnan(otherValue));
    }
};
class WeppOptionalStringProperty : public WeppOptionalValue<std::string> {
public:
    using WeppOptionalValue::WeppOptionalValue;
};
class WeppOptionalVector3Property : public WeppOptionalValue<Engine::Vector3> {
public:
    using WeppOptionalValue::WeppOptionalValue;
    // Exact per component, with no tolerance. Unlike the float property, a NaN component makes a
    // vector unequal to itself.
    bool ValueNonNullIsEquals(const Engine::Vector3& o) const override
    {
        return m_Value.x == o.x && m_Value.y == o.y && m_Value.z == o.z;
    }
};
class WeppOptionalVector2Property : public WeppOptionalValue<Engine::Vector2> {
public:
    using WeppOptionalValue::WeppOptionalValue;
    bool ValueNonNullIsEquals(const Engine::Vector2& o) const override { return m_Value.x == o.x && m_Value.y == o.y; }
};
class WeppOptionalRectProperty : public WeppOptionalValue<Engine::Rect> {
public:
    using WeppOptionalValue::WeppOptionalValue;
    bool ValueNonNullIsEquals(const Engine::Rect& o) const override
    {
        return m_Value.x == o.x && m_Value.y == o.y && m_Value.width == o.width && m_Value.height == o.height;
    }
};
// The same sprite object.
class WeppOptionalSpriteProperty : public WeppOptionalValue<std::shared_ptr<Engine::Sprite>> {
public:
    using WeppOptionalValue::WeppOptionalValue;
};
// A 32-bit set of layers.
class WeppOptionalLayerMaskProperty : public WeppOptionalValue<int32_t> {
public:
    using WeppOptionalValue::WeppOptionalValue;
};
// Ranges compare as objects: equal ends in two range objects are not equal.
template <class R, class... Ends> class WeppOptionalRangeProperty : public WeppOptionalValue<std::shared_ptr<R>> {
public:
    using WeppOptionalValue<std::shared_ptr<R>>::WeppOptionalValue;
    // Builds a new range object and marks the property used. Value() hands out that same object,
    // so a SetFrom through it changes this property too, even after it is switched off.
    WeppOptionalRangeProperty(Ends... ends) : WeppOptionalValue<std::shared_ptr<R>>(std::make_shared<R>(ends...)) {}
};
using WeppOptionalIntRangeProperty = WeppOptionalRangeProperty<WeppIntRange, int32_t, int32_t>;
using WeppOptionalFloatRangeProperty = WeppOptionalRangeProperty<WeppFloatRange, float, float>;
using WeppOptionalVector3RangeProperty = WeppOptionalRangeProperty<WeppVector3Range, Engine::Vector3, Engine::Vector3>;
using WeppOptionalColorRangeProperty = WeppOptionalRangeProperty<WeppColorRange, Engine::Color, Engine::Color>;
class WeppOptionalLanguage : public WeppOptionalValue<Game::WeppLanguage> {
public:
    using WeppOptionalValue::WeppOptionalValue;
};

class WeppDetectableIntValue : public WeppDetectableValue<int32_t> {
public:
    using WeppDetectableValue::WeppDetectableValue;
};
class WeppDetectableBoolValue : public WeppDetectableValue<bool> {
public:
    using WeppDetectableValue::WeppDetectableValue;
};
// A text style, for the font manager's change detection.
class WeppDetectableEnumValue : public WeppDetectableValue<Game::GameFontStyle> {
public:
    using WeppDetectableValue::WeppDetectableValue;
};
// Different unless within the error range of the last notified value (bound included); NaN is
// always a change.
class WeppDetectableFloatValue : public WeppDetectableValue<float> {
public:
    // The sign of the range is dropped, so -0.1 acts as 0.1. The record moves only on a
    // notification, so small steps add up: from 1.0 with range 0.1, writing 1.06 is silent and
    // then 1.12 notifies, though each step is 0.06.
    WeppDetectableFloatValue(float value, float errorRange)
        : WeppDetectableValue(value), m_ErrorRange(std::fabs(errorRange))
    {
    }
    float ErrorRange() const { return m_ErrorRange; }
    bool IsNonNullDifferent(const float& value1, const float& value2) const override;

private:
    float m_ErrorRange;
};
class WeppDetectableVector3Value : public WeppDetectableValue<Engine::Vector3> {
public:
    // The base constructor runs first but makes no comparison, so the hook does not read
    // m_ErrorRange before it is set.
    WeppDetectableVector3Value(Engine::Vector3 value, float errorRange)
        : WeppDetectableValue(value), m_ErrorRange(std::fabs(errorRange))
    {
    }
    bool IsNonNullDifferent(const Engine::Vector3& value1, const Engine::Vector3& value2) const override;

private:
    float m_ErrorRange;
};

} // namespace Quorvane
