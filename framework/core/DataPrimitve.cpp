/*
 * Converts, classifies and writes single values held in a variant. ConvertValue is the centre: it
 * visits the stored type and picks a conversion to the requested type at compile time, throwing
 * InvalidCastError for pairs that have none. As unwraps an element and passes its value on, with
 * special cases for missing elements, strings, int32_t and addresses. For output, DataType picks
 * the JSON form; for text-kind values AppendJson relies on GetFormattedString, which refuses some
 * types, while Save uses ToString, which has a form for each.
 */
#include "framework/core/DataTree.h"

#include "framework/core/DataJsonText.h"

#include "framework/core/Exceptions.h"
#include "framework/core/NumberFormat.h"
#include "framework/core/NumberScanner.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>

namespace Vostrel::Data {
namespace {

// The standard trait also counts bool and char16_t as integral. They are left out because they
// convert and print by rules of their own.
template <class T>
constexpr bool IsIntegral = std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char16_t>;

// Encodes one 16-bit unit in one to three bytes, six payload bits per trailing byte. U+00E9 takes
// the middle branch: 0xE9 >> 6 is 3, giving 0xC3, and the low bits 0x29 give 0xA9.
std::string Utf8(char16_t c)
{
    std::string out;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return out;
}

// A text holding exactly one 16-bit character.
std::optional<char16_t> SingleCharacter(std::string_view text)
{
    // The first byte is read next, so empty text has to leave here.
    if (text.empty())
        return std::nullopt;
    auto b0 = static_cast<unsigned char>(text[0]);
    if (b0 < 0x80)
        return text.size() == 1 ? std::optional<char16_t>(b0) : std::nullopt;
    // The lead byte fixes the length the text must have, and the payload bits are joined again:
    // 0xC3 0xA9 gives 3 << 6 | 0x29, which is 0xE9.
    if ((b0 & 0xE0) == 0xC0 && text.size() == 2)
        return static_cast<char16_t>(((b0 & 0x1F) << 6) | (static_cast<unsigned char>(text[1]) & 0x3F));
    if ((b0 & 0xF0) == 0xE0 && text.size() == 3)
        return static_cast<char16_t>(((b0 & 0x0F) << 12) | ((static_cast<unsigned char>(text[1]) & 0x3F) << 6) |
                                     (static_cast<unsigned char>(text[2]) & 0x3F));
    // Reached when the length does not fit the lead byte, and for four-byte sequences, whose
    // characters need two 16-bit units.
    return std::nullopt;
}

// The scanner's result, or FormatError for a text that does not read and OverflowError for one
// out of range.
template <class T> T Checked(const Scanned<T>& scanned, const std::string& formatMessage = FormatError().what())
{
    if (scanned.error == ScanError::BadFormat)
        throw FormatError(formatMessage);
    if (scanned.error == ScanError::OutOfRange)
        throw OverflowError();
    return scanned.value;
}

template <class T> T CheckedIntegral(Int128 value)
{
    // Int128 holds the full range of both int64_t and uint64_t, so signed and unsigned limits
    // compare correctly: -1 is below the minimum of uint64_t instead of wrapping, and 300 is above
    // the maximum of uint8_t.
    if (value < static_cast<Int128>(std::numeric_limits<T>::min()) ||
        value > static_cast<Int128>(std::numeric_limits<T>::max()))
        throw OverflowError();
    return static_cast<T>(value);
}

template <class T> T IntegralFromFloating(double value)
{
    if (std::isnan(value))
        throw OverflowError();
    // Rounds before the range check, ties going to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4. For uint8_t, 255.4 becomes 255 and passes, while 255.5 becomes 256 and throws.
    double rounded = NumberFormat::RoundHalfToEven(value);
    constexpr double low = static_cast<double>(std::numeric_limits<T>::min());
    // The bound is one past the maximum and is compared with a strict less-than. The largest
    // int64_t has no exact double and rounds up to 2^63, where adding 1.0 changes nothing, so 2^63
    // itself is still refused before the cast.
    constexpr double high = static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
    if (!(rounded >= low && rounded < high))
        throw OverflowError();
    return static_cast<T>(rounded);
}

// Supplies the type name for the error GetFormattedString throws.
template <class T> const char* TypeName()
{
    if constexpr (std::is_same_v<T, char16_t>)
        return "char16_t";
    else if constexpr (std::is_same_v<T, DateTime>)
        return "Vostrel::DateTime";
    else if constexpr (std::is_same_v<T, DateTimeOffset>)
        return "Vostrel::DateTimeOffset";
    else if constexpr (std::is_same_v<T, Guid>)
        return "Vostrel::Guid";
    else if constexpr (std::is_same_v<T, TimeSpan>)
        return "Vostrel::TimeSpan";
    else if constexpr (std::is_same_v<T, Uri>)
        return "Vostrel::Uri";
    else
        return "value";
}

// These texts are not valid JSON numbers, so AppendJson puts quotes around them.
bool IsSpecialNumberText(const std::string& text) { return text == "NaN" || text == "Infinity" || text == "-Infinity"; }

void AppendQuoted(std::string& out, std::string_view text) { AppendJsonString(out, text); }

} // namespace

// T is the requested type and S the stored one. The order of the branches matters: no value comes
// first, then the same type, then the conversions by target, so those need not handle an empty
// value or an identity.
template <class T> T ConvertValue(const PrimitiveValue& value)
{
    return std::visit(
        [](const auto& v) -> T {
            using S = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<S, std::monostate>) {
                // A primitive without value converts to a default rather than failing: MinValue
                // for dates and spans, and a value-initialised T otherwise, so 0 for numbers and
                // false for bool.
                if constexpr (std::is_same_v<T, std::string>)
                    return {};
                else if constexpr (std::is_same_v<T, DateTime>)
                    return DateTime::MinValue();
                else if constexpr (std::is_same_v<T, DateTimeOffset>)
                    return DateTimeOffset::MinValue();
                else if constexpr (std::is_same_v<T, TimeSpan>)
                    return TimeSpan::MinValue();
                else
                    return T{};
            } else if constexpr (std::is_same_v<T, S>) {
                return v;
            } else if constexpr (std::is_same_v<T, std::string>) {
                // Goes through ToString, so a stored true becomes "True" with a capital, unlike
                // its JSON form.
                return DataPrimitve(v).ToString();
            } else if constexpr (IsIntegral<T>) {
                // Whole-number targets are range-checked rather than truncated: a stored 300 asked
                // for as uint8_t throws OverflowError. A character gives its code, so 'A' is 65.
                // Text is scanned and can throw FormatError; dates, identifiers, spans and
                // addresses have no number form.
                if constexpr (std::is_same_v<S, bool>)
                    return static_cast<T>(v ? 1 : 0);
                else if constexpr (IsIntegral<S> || std::is_same_v<S, char16_t>)
                    return CheckedIntegral<T>(static_cast<Int128>(v));
                else if constexpr (std::is_same_v<S, double> || std::is_same_v<S, float>)
                    return IntegralFromFloating<T>(v);
                else if constexpr (std::is_same_v<S, Decimal>)
                    return CheckedIntegral<T>(v.RoundToInteger());
                else if constexpr (std::is_same_v<S, std::string>)
                    return Checked(ScanInteger<T>(v));
                else
                    throw InvalidCastError();
            } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
                // A stored character is refused here although the whole-number targets accept it,
                // because IsIntegral leaves char16_t out.
                if constexpr (std::is_same_v<S, bool>)
                    return static_cast<T>(v ? 1 : 0);
                else if constexpr (IsIntegral<S> || std::is_same_v<S, double> || std::is_same_v<S, float>)
                    return static_cast<T>(v);
                else if constexpr (std::is_same_v<S, Decimal>)
                    return static_cast<T>(v.ToDouble());
                else if constexpr (std::is_same_v<S, std::string> && std::is_same_v<T, float>)
                    return Checked(ScanFloat(v, NamedReals::Accept));
                else if constexpr (std::is_same_v<S, std::string>)
                    return Checked(ScanDouble(v, NamedReals::Accept));
                else
                    throw InvalidCastError();
            } else if constexpr (std::is_same_v<T, Decimal>) {
                // Signed and unsigned sources take separate paths so that a uint64_t above the
                // int64_t maximum keeps its value.
                if constexpr (std::is_same_v<S, bool>)
                    return Decimal(v ? 1 : 0);
                else if constexpr (IsIntegral<S> && std::is_signed_v<S>)
                    return Decimal(static_cast<int64_t>(v));
                else if constexpr (IsIntegral<S>)
                    return Decimal(static_cast<uint64_t>(v));
                else if constexpr (std::is_same_v<S, double>)
                    return Decimal::FromDouble(v, 15);
                else if constexpr (std::is_same_v<S, float>)
                    return Decimal::FromDouble(v, 7);
                else if constexpr (std::is_same_v<S, std::string>) {
                    std::optional<Decimal> parsed = Decimal::Parse(v);
                    // An empty result means that the text does not read as a Decimal.
                    if (!parsed)
                        throw FormatError();
                    return *parsed;
                } else
                    throw InvalidCastError();
            } else if constexpr (std::is_same_v<T, bool>) {
                // Numbers are true when they differ from zero, so 0.1 and NaN both give true. A
                // Decimal is zero when its mantissa is, whatever its scale. Text must scan as a
                // Boolean.
                if constexpr (IsIntegral<S> || std::is_same_v<S, double> || std::is_same_v<S, float>)
                    return v != 0;
                else if constexpr (std::is_same_v<S, Decimal>)
                    return v.Mantissa() != 0;
                else if constexpr (std::is_same_v<S, std::string>)
                    return Checked(ScanBoolean(v), "String was not recognized as a valid Boolean.");
                else
                    throw InvalidCastError();
            } else if constexpr (std::is_same_v<T, char16_t>) {
                // Goes through uint16_t to get the range check: 65 gives 'A', while 70000 and -1
                // throw OverflowError. Floating values and Booleans are refused.
                if constexpr (IsIntegral<S>)
                    return static_cast<char16_t>(CheckedIntegral<uint16_t>(static_cast<Int128>(v)));
                else if constexpr (std::is_same_v<S, std::string>) {
                    std::optional<char16_t> c = SingleCharacter(v);
                    if (!c)
                        throw FormatError("String must be exactly one character long.");
                    return *c;
                } else
                    throw InvalidCastError();
            } else {
                // Dates, identifiers, spans and addresses come only from their own type or from no
                // value. Text is not parsed into them.
                throw InvalidCastError();
            }
        },
        value);
}

// The template body is in this source file, so callers elsewhere link against these
// instantiations; a new target type needs its own line here.
template bool ConvertValue<bool>(const PrimitiveValue&);
template uint8_t ConvertValue<uint8_t>(const PrimitiveValue&);
template char16_t ConvertValue<char16_t>(const PrimitiveValue&);
template Decimal ConvertValue<Decimal>(const PrimitiveValue&);
template double ConvertValue<double>(const PrimitiveValue&);
template float ConvertValue<float>(const PrimitiveValue&);
template int32_t ConvertValue<int32_t>(const PrimitiveValue&);
template int64_t ConvertValue<int64_t>(const PrimitiveValue&);
template int8_t ConvertValue<int8_t>(const PrimitiveValue&);
template int16_t ConvertValue<int16_t>(const PrimitiveValue&);
template std::string ConvertValue<std::string>(const PrimitiveValue&);
template DateTime ConvertValue<DateTime>(const PrimitiveValue&);
template uint32_t ConvertValue<uint32_t>(const PrimitiveValue&);
template uint64_t ConvertValue<uint64_t>(const PrimitiveValue&);
template uint16_t ConvertValue<uint16_t>(const PrimitiveValue&);
template DateTimeOffset ConvertValue<DateTimeOffset>(const PrimitiveValue&);
template Guid ConvertValue<Guid>(const PrimitiveValue&);
template TimeSpan ConvertValue<TimeSpan>(const PrimitiveValue&);
template Uri ConvertValue<Uri>(const PrimitiveValue&);

// Tells apart no element, an element that is not a primitive, and a primitive. The cast gives a
// null pointer for the first two, so the branches test element itself to separate them.
template <class T> T As(const DataElementPtr& element)
{
    const auto* primitive = dynamic_cast<const DataPrimitve*>(element.get());
    if constexpr (std::is_same_v<T, std::optional<Uri>>) {
        // No element gives the placeholder address, while a primitive without value gives an empty
        // optional. The Null element is not a primitive and therefore throws.
        if (!element)
            return DataElement::ErrorUri();
        if (!primitive)
            throw InvalidCastError();
        if (!primitive->HasValue())
            return std::nullopt;
        if (const Uri* uri = std::get_if<Uri>(&primitive->Value()))
            return *uri;
        // A text primitive ends up here too: its content is not turned into an address.
        throw InvalidCastError();
    } else {
        // Treated like a primitive without value, so number targets get 0 and dates MinValue.
        if (!element)
            return ConvertValue<T>(PrimitiveValue());
        if constexpr (std::is_same_v<T, std::string>) {
            // Works for any kind of element: an object or array answers its JSON text, and the
            // Null element an empty string.
            return element->ToString();
        } else if constexpr (std::is_same_v<T, int32_t>) {
            // More lenient than the other number types: reading a missing key gives the Null
            // element, which is 0 as int32_t but throws InvalidCastError as int64_t.
            return primitive ? primitive->ToInt() : 0;
        } else {
            if (!primitive)
                throw InvalidCastError();
            return ConvertValue<T>(primitive->Value());
        }
    }
}

// Must cover the types callers ask As for, and ConvertValue needs a matching line for each. The
// optional address is the exception, since its branch never calls ConvertValue.
template bool As<bool>(const DataElementPtr&);
template uint8_t As<uint8_t>(const DataElementPtr&);
template char16_t As<char16_t>(const DataElementPtr&);
template Decimal As<Decimal>(const DataElementPtr&);
template double As<double>(const DataElementPtr&);
template float As<float>(const DataElementPtr&);
template int32_t As<int32_t>(const DataElementPtr&);
template int64_t As<int64_t>(const DataElementPtr&);
template int8_t As<int8_t>(const DataElementPtr&);
template int16_t As<int16_t>(const DataElementPtr&);
template std::string As<std::string>(const DataElementPtr&);
template DateTime As<DateTime>(const DataElementPtr&);
template uint32_t As<uint32_t>(const DataElementPtr&);
template uint64_t As<uint64_t>(const DataElementPtr&);
template uint16_t As<uint16_t>(const DataElementPtr&);
template DateTimeOffset As<DateTimeOffset>(const DataElementPtr&);
template Guid As<Guid>(const DataElementPtr&);
template TimeSpan As<TimeSpan>(const DataElementPtr&);
template std::optional<Uri> As<std::optional<Uri>>(const DataElementPtr&);

// Derives the kind from the type held, so it cannot drift from the value. Characters, dates,
// identifiers, spans and addresses count as String, which sends them to the quoted branch of the
// writers.
DataType DataPrimitve::DataType() const
{
    return std::visit(
        [](const auto& v) {
            using S = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<S, std::monostate>)
                return DataType::Null;
            else if constexpr (std::is_same_v<S, bool>)
                return DataType::Boolean;
            else if constexpr (IsIntegral<S> || std::is_same_v<S, double> || std::is_same_v<S, float> ||
                               std::is_same_v<S, Decimal>)
                return DataType::Number;
            else
                return DataType::String;
        },
        m_value);
}

// Gives the display text, which differs from GetFormattedString for Booleans ("True" against
// "true") and uses another number format for floating values. It also has a form for each type
// that GetFormattedString refuses.
std::string DataPrimitve::ToString() const
{
    return std::visit(
        [](const auto& v) -> std::string {
            using S = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<S, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<S, bool>)
                return v ? "True" : "False";
            else if constexpr (std::is_same_v<S, char16_t>)
                return Utf8(v);
            else if constexpr (IsIntegral<S>)
                return std::to_string(v);
            else if constexpr (std::is_same_v<S, double> || std::is_same_v<S, float>)
                return NumberFormat::ToText(v);
            else if constexpr (std::is_same_v<S, std::string>)
                return v;
            else
                return v.ToString();
        },
        m_value);
}

// Throws when the value has no int32_t form or is out of range; a primitive without value gives 0.
int32_t DataPrimitve::ToInt() const { return ConvertValue<int32_t>(m_value); }

// Gives the text AppendJson builds on, with lower-case Booleans and the RoundTrip form for
// floating values. Characters, dates, identifiers, spans and addresses end in NotImplementedError.
std::string DataPrimitve::GetFormattedString() const
{
    return std::visit(
        [](const auto& v) -> std::string {
            using S = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<S, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<S, bool>)
                return v ? "true" : "false";
            else if constexpr (IsIntegral<S>)
                return std::to_string(v);
            else if constexpr (std::is_same_v<S, double> || std::is_same_v<S, float>)
                return NumberFormat::RoundTrip(v);
            else if constexpr (std::is_same_v<S, Decimal>)
                return v.ToString();
            else if constexpr (std::is_same_v<S, std::string>)
                return v;
            else
                throw NotImplementedError(std::string("GetFormattedString from value type ") + TypeName<S>());
        },
        m_value);
}

// Appends to the caller's string and leaves the cache alone; a primitive's ToString builds its
// text directly from the value.
void DataPrimitve::AppendJson(std::string& out) const
{
    switch (DataType()) {
    case DataType::String:
        // A plain text is written from where it is, without a copy.
        if (const auto* text = std::get_if<std::string>(&m_value))
            AppendQuoted(out, *text);
        else
            AppendQuoted(out, GetFormattedString());
        break;
    case DataType::Number: {
        // Whole numbers in the same digits std::to_string gives, without a string of their own.
        const bool whole = std::visit(
            [&out](const auto& v) {
                using S = std::decay_t<decltype(v)>;
                if constexpr (IsIntegral<S>) {
                    // The longest 64-bit integers, the smallest int64_t with its sign and the
                    // largest uint64_t, take 20 characters, so the conversion always fits and its
                    // error code needs no check.
                    char digits[24];
                    auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
                    out.append(digits, end);
                    return true;
                } else {
                    return false;
                }
            },
            m_value);
        // The digits are already in the output. Going on would append the number a second time.
        if (whole)
            break;
        // NaN and the infinities have no JSON number form, so they are written as texts.
        std::string text = GetFormattedString();
        if (IsSpecialNumberText(text))
            AppendQuoted(out, text);
        else
            out += text;
        break;
    }
    case DataType::Boolean:
        out += std::get<bool>(m_value) ? "true" : "false";
        break;
    // Reached by a primitive without value, whose kind is Null.
    default:
        out += "null";
        break;
    }
}

// Text-kind values take ToString, so a date that makes AppendJson throw is written here. Numbers
// and missing values are left to AppendJson, so both writers give the same text for them.
void DataPrimitve::Save(std::ostream& stream) const
{
    static const std::string trueBytes = "true";
    static const std::string falseBytes = "false";
    std::string text;
    switch (DataType()) {
    case DataType::String:
        // Every text-kind value has a text form here, so dates and identifiers are written.
        AppendQuoted(text, ToString());
        break;
    case DataType::Boolean:
        stream << (std::get<bool>(m_value) ? trueBytes : falseBytes);
        // Returns at once because the word went straight to the stream and text is still empty.
        return;
    default:
        AppendJson(text);
        break;
    }
    stream << text;
}

} // namespace Vostrel::Data
