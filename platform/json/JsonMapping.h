#pragma once

// Maps records to and from JSON by member name, over the JSON library's ordered value (members
// are written in declaration order). A record declares its members once:
//
//     struct BindingData {
//         std::string Bind, To;
//         std::vector<std::string> Options;
//         template <class V> void Fields(V& v) { v("Bind", Bind)("To", To)("Options", Options); }
//     };
//
// (a derived record calls Base::Fields(v) first; v.WriteOnly("ID", Id()) writes a computed
// member that reading skips). Value rules:
//  * integers and bools as JSON numbers and booleans; floats widened to double, so 0.4f is written
//    as the double nearest the float; enumerations as their numbers;
//  * std::string as a string (null reads as ""); std::optional, std::shared_ptr and
//    std::unique_ptr as null or their value; vectors as arrays; maps with text or integer keys
//    as objects; records as objects; a raw Json::Value as itself;
//  * other types through a Codec<T> specialisation (date-times: TicksDateTimeCodec, DateTimeText.h).
// Reading keeps a member's default when its key is missing, and also when the value does not
// fit the member, which is reported. Unknown keys are skipped. Text and values whose arrays and
// objects nest deeper than MaxDepth are refused whole, with an error in the log, before anything
// walks them recursively. Nothing here throws.

#include "engine/core/JsonRead.h"
#include "engine/core/JsonTextReader.h"
#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <bitset>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Platform::Json {

using Value = nlohmann::ordered_json;
using Engine::JsonText::MaxDepth;

namespace detail {
using Engine::JsonText::Number;
using Engine::JsonText::TextReader;
} // namespace detail

// Customisation point: static void Write(Value&, const T&) and static bool Read(const Value&, T&).
template <class T, class Enable = void> struct Codec;

class Reader;
class Writer;

template <class T>
concept Record = requires(T& t, Writer& w, Reader& r)
{
    t.Fields(w);
    t.Fields(r);
};

template <class T>
concept Mappable = requires(Value& out, const Value& in, const T& cv, T& v)
{
    Codec<T>::Write(out, cv);
    {
        Codec<T>::Read(in, v)
        } -> std::convertible_to<bool>;
};

// Fills a JSON object from a record's fields.
class Writer {
public:
    explicit Writer(Value& object) : m_object(object) {}
    template <class T> Writer& operator()(std::string_view name, const T& member)
    {
        Codec<T>::Write(m_object[std::string(name)], member);
        return *this;
    }
    template <class T> Writer& WriteOnly(std::string_view name, const T& value) { return (*this)(name, value); }

private:
    Value& m_object;
};

// Reads a record's fields from a JSON object; keeps defaults for missing or unfitting members.
class Reader {
public:
    Reader(const Value& object, std::vector<std::string>& problems) : m_object(object), m_problems(problems) {}
    template <class T> Reader& operator()(std::string_view name, T& member)
    {
        auto it = m_object.find(std::string(name));
        if (it == m_object.end())
            return *this;
        T read = StartFrom(member);
        if (Codec<T>::Read(*it, read))
            member = std::move(read);
        else
            m_problems.push_back(std::string(name) + ": " + Engine::JsonDescribe(*it) + " does not fit; default kept");
        return *this;
    }
    template <class T> Reader& WriteOnly(std::string_view, const T&) { return *this; }

    // Reading starts from the current value where it can be copied, so a nested record keeps
    // its defaults for members its JSON lacks.
    template <class T> static T StartFrom(const T& current)
    {
        if constexpr (std::is_copy_constructible_v<T>)
            return current;
        else
            return T{};
    }

private:
    const Value& m_object;
    std::vector<std::string>& m_problems;
};

// ---- whole values ----

template <Mappable T> Value ToValue(const T& value)
{
    Value out;
    Codec<T>::Write(out, value);
    return out;
}

// JSON text of the value; pretty text is indented by two spaces.
template <Mappable T> std::string ToJson(const T& value, bool pretty = false)
{
    return ToValue(value).dump(pretty ? 2 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

namespace detail {
// True (logged, and added to `problems` when given) when the text or the value nests deeper
// than MaxDepth. Both count without recursion; brackets inside strings do not count.
bool RefuseDeepText(std::string_view text, std::vector<std::string>* problems);
bool RefuseDeepValue(const Value& value, std::vector<std::string>* problems);

// The value of JSON text, or a discarded value when the text is not JSON: the same as parsing the
// text as given, but the whitespace between tokens is taken out in one pass first (one space is
// kept where it parts two literals or numbers), as the parser's own reading of whitespace costs
// about as much as its reading of strings, and indented files are nearly half whitespace.
Value ParseCompacted(std::string_view text);

// RefuseDeepText and then ParseCompacted, in one pass over the text: nothing (logged, and added to
// `problems` when given) when the text nests deeper than MaxDepth, else ParseCompacted's value.
std::optional<Value> ParseCompactedWithinDepth(std::string_view text, std::vector<std::string>* problems);

// The problems list of the value being read, so that nested records and lists add to it.
inline thread_local std::vector<std::string>* t_problems = nullptr;

class ProblemScope {
public:
    explicit ProblemScope(std::vector<std::string>& problems) : m_previous(t_problems) { t_problems = &problems; }
    ~ProblemScope() { t_problems = m_previous; }
    ProblemScope(const ProblemScope&) = delete;
    ProblemScope& operator=(const ProblemScope&) = delete;
    void Add(std::string problem) { t_problems->push_back(std::move(problem)); }

private:
    std::vector<std::string>* m_previous;
};

// The number of a value that is a number.
Number NumberOf(const Value& in);

// Reads the next value of the text into `value` through its codec's text reader, or through a
// tree of that value alone where the codec has none.
template <class T> bool ReadText(TextReader& reader, T& value);

// A record's fields as Fields lists them, read for the member whose key the reader is at: the
// field with that name reads its value; a key no field has is passed over.
class FieldTextReader {
public:
    explicit FieldTextReader(TextReader& reader) : m_reader(reader) {}
    void Begin(std::string_view key)
    {
        m_key = key;
        m_index = 0;
        m_state = State::Looking;
    }
    template <class T> FieldTextReader& operator()(std::string_view name, T& member)
    {
        const unsigned index = m_index++;
        if (name != m_key || m_state == State::Fault)
            return *this;
        // A member read twice, or two fields of one name, are left to the tree.
        if (m_state == State::Read || index >= m_seen.size() || m_seen[index]) {
            m_state = State::Fault;
            return *this;
        }
        m_seen.set(index);
        T read = Reader::StartFrom(member);
        if (!ReadText(m_reader, read)) {
            m_state = State::Fault;
            return *this;
        }
        member = std::move(read);
        m_state = State::Read;
        return *this;
    }
    template <class T> FieldTextReader& WriteOnly(std::string_view, const T&) { return *this; }
    // After Fields: false when the member could not be read.
    bool Finish() { return m_state == State::Looking ? m_reader.SkipValue() : m_state == State::Read; }

private:
    enum class State { Looking, Read, Fault };
    TextReader& m_reader;
    std::string_view m_key;
    unsigned m_index = 0;
    std::bitset<256> m_seen; // the fields read so far; a record of more is left to the tree
    State m_state = State::Looking;
};

template <class T> bool ReadValueThroughTree(TextReader& reader, T& value)
{
    std::string_view span;
    if (!reader.SkipValue(span))
        return false;
    const Value json = Value::parse(span.begin(), span.end(), nullptr, false);
    if (json.is_discarded())
        return false;
    std::vector<std::string> problems;
    ProblemScope scope(problems);
    return Codec<T>::Read(json, value) && problems.empty();
}

template <class T> bool ReadText(TextReader& reader, T& value)
{
    if constexpr (requires { Codec<T>::ReadText(reader, value); })
        return Codec<T>::ReadText(reader, value);
    else
        return ReadValueThroughTree(reader, value);
}

template <class T> bool FitIntegral(const Number& n, T& v)
{
    if (n.kind == Number::Kind::Unsigned) {
        if (n.u > static_cast<uint64_t>(std::numeric_limits<T>::max()))
            return false;
        v = static_cast<T>(n.u);
        return true;
    }
    if (n.kind == Number::Kind::Signed) {
        if constexpr (std::is_unsigned_v<T>) {
            if (n.s < 0 || static_cast<uint64_t>(n.s) > static_cast<uint64_t>(std::numeric_limits<T>::max()))
                return false;
        } else {
            if (n.s < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                n.s > static_cast<int64_t>(std::numeric_limits<T>::max()))
                return false;
        }
        v = static_cast<T>(n.s);
        return true;
    }
    // A whole number written with a point, as some writers do: 5.0 reads as 5. Both bounds are
    // exact in a double (the upper one is 2^n or 2^(n-1), one past the largest value).
    const double d = n.d;
    if (!std::isfinite(d) || d != std::trunc(d) || d < static_cast<double>(std::numeric_limits<T>::min()) ||
        d >= static_cast<double>(std::numeric_limits<T>::max()) + 1.0)
        return false;
    v = static_cast<T>(d);
    return true;
}

// A number past the type's range does not fit.
template <class T> bool FitFloat(const Number& n, T& v)
{
    const double d = n.AsDouble();
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
        return false;
    v = static_cast<T>(d);
    return true;
}
} // namespace detail

namespace detail {
// FromValue on a value already known to nest no deeper than MaxDepth.
template <Mappable T> bool ReadValue(const Value& json, T& value, std::vector<std::string>* problems)
{
    std::vector<std::string> local;
    ProblemScope scope(problems ? *problems : local);
    T read = Reader::StartFrom(value);
    if (!Codec<T>::Read(json, read)) {
        scope.Add("the value " + Engine::JsonDescribe(json) + " does not fit");
        return false;
    }
    value = std::move(read);
    return true;
}
} // namespace detail

// Reads `value` from a JSON value. Returns false when the value does not fit at its top level
// (then `value` is unchanged); members that do not fit keep their defaults and are listed in
// `problems` when given.
template <Mappable T> bool FromValue(const Value& json, T& value, std::vector<std::string>* problems = nullptr)
{
    if (detail::RefuseDeepValue(json, problems))
        return false;
    return detail::ReadValue(json, value, problems);
}

// Parses JSON text first; text that is not JSON gives false and leaves `value` unchanged. Text
// that maps with nothing to report is read straight into the value; other text is parsed to a
// tree (which, parsed from text that passed the depth check, nests no deeper than the text and is
// not measured again) and mapped from it, with its problems reported.
namespace detail {
// FromJson through a value tree: the text is parsed whole, then mapped.
template <Mappable T> bool ReadTextThroughTree(std::string_view text, T& value, std::vector<std::string>* problems)
{
    std::optional<Value> json = ParseCompactedWithinDepth(text, problems);
    if (!json)
        return false;
    if (json->is_discarded()) {
        if (problems)
            problems->push_back("the text is not JSON");
        return false;
    }
    return ReadValue(*json, value, problems);
}

// FromJson without a tree, for text that reads with nothing to report: true with `value` as the
// tree path leaves it; false, with `value` unchanged, for any text that path would refuse or
// report on (see TextReader).
template <Mappable T> bool ReadCleanText(std::string_view text, T& value)
{
    TextReader reader(text);
    T read = Reader::StartFrom(value);
    if (!ReadText(reader, read) || !reader.AtEnd())
        return false;
    value = std::move(read);
    return true;
}
} // namespace detail

template <Mappable T> bool FromJson(std::string_view text, T& value, std::vector<std::string>* problems = nullptr)
{
    return detail::ReadCleanText(text, value) || detail::ReadTextThroughTree(text, value, problems);
}

// FromJson for text that maps with nothing to report, which reports nothing itself and so may run
// off the main thread: false, with `value` unchanged, for any other text (FromJson then reads it
// and reports its problems).
template <Mappable T> bool FromJsonQuietly(std::string_view text, T& value)
{
    return detail::ReadCleanText(text, value);
}

// Parses JSON text into a value tree; null when the text is not JSON or nests too deep (never
// throws).
std::optional<Value> Parse(std::string_view text);

// ---- codecs ----

template <> struct Codec<bool> {
    static void Write(Value& out, bool v) { out = v; }
    static bool Read(const Value& in, bool& v)
    {
        if (!in.is_boolean())
            return false;
        v = in.get<bool>();
        return true;
    }
    static bool ReadText(detail::TextReader& r, bool& v) { return r.ReadBool(v); }
};

template <class T> struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Write(Value& out, T v) { out = v; }
    static bool Read(const Value& in, T& v) { return in.is_number() && detail::FitIntegral(detail::NumberOf(in), v); }
    static bool ReadText(detail::TextReader& r, T& v)
    {
        detail::Number n;
        return r.ReadNumber(n) && detail::FitIntegral(n, v);
    }
};

template <class T> struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    // Widened to double: 0.4f is written as 0.4000000059604645. A number past the type's range
    // does not fit.
    static void Write(Value& out, T v) { out = static_cast<double>(v); }
    static bool Read(const Value& in, T& v) { return in.is_number() && detail::FitFloat(detail::NumberOf(in), v); }
    static bool ReadText(detail::TextReader& r, T& v)
    {
        detail::Number n;
        return r.ReadNumber(n) && detail::FitFloat(n, v);
    }
};

template <class T> struct Codec<T, std::enable_if_t<std::is_enum_v<T>>> {
    using U = std::underlying_type_t<T>;
    static void Write(Value& out, T v) { Codec<U>::Write(out, static_cast<U>(v)); }
    static bool Read(const Value& in, T& v)
    {
        U u{};
        if (!Codec<U>::Read(in, u))
            return false;
        v = static_cast<T>(u);
        return true;
    }
    static bool ReadText(detail::TextReader& r, T& v)
    {
        U u{};
        if (!Codec<U>::ReadText(r, u))
            return false;
        v = static_cast<T>(u);
        return true;
    }
};

template <> struct Codec<std::string> {
    static void Write(Value& out, const std::string& v) { out = v; }
    static bool Read(const Value& in, std::string& v)
    {
        if (in.is_null()) {
            v.clear();
            return true;
        }
        if (!in.is_string())
            return false;
        v = in.get<std::string>();
        return true;
    }
    static bool ReadText(detail::TextReader& r, std::string& v)
    {
        if (r.TakeNull()) {
            v.clear();
            return true;
        }
        return r.ReadString(v);
    }
};

template <> struct Codec<Value> {
    static void Write(Value& out, const Value& v) { out = v; }
    static bool Read(const Value& in, Value& v)
    {
        v = in;
        return true;
    }
};

template <class T> struct Codec<std::optional<T>> {
    static void Write(Value& out, const std::optional<T>& v)
    {
        if (v)
            Codec<T>::Write(out, *v);
        else
            out = nullptr;
    }
    static bool Read(const Value& in, std::optional<T>& v)
    {
        if (in.is_null()) {
            v.reset();
            return true;
        }
        T read{};
        if (!Codec<T>::Read(in, read))
            return false;
        v = std::move(read);
        return true;
    }
    static bool ReadText(detail::TextReader& r, std::optional<T>& v)
    {
        if (r.TakeNull()) {
            v.reset();
            return true;
        }
        T read{};
        if (!detail::ReadText(r, read))
            return false;
        v = std::move(read);
        return true;
    }
};

template <class P, class T> struct PointerCodec {
    static void Write(Value& out, const P& v)
    {
        if (v)
            Codec<T>::Write(out, *v);
        else
            out = nullptr;
    }
    static bool Read(const Value& in, P& v)
    {
        if (in.is_null()) {
            v.reset();
            return true;
        }
        P read = Make();
        if (!Codec<T>::Read(in, *read))
            return false;
        v = std::move(read);
        return true;
    }
    static bool ReadText(detail::TextReader& r, P& v)
    {
        if (r.TakeNull()) {
            v.reset();
            return true;
        }
        P read = Make();
        if (!detail::ReadText(r, *read))
            return false;
        v = std::move(read);
        return true;
    }

private:
    static P Make()
    {
        if constexpr (std::is_same_v<P, std::shared_ptr<T>>)
            return std::make_shared<T>();
        else
            return std::make_unique<T>();
    }
};
template <class T> struct Codec<std::shared_ptr<T>> : PointerCodec<std::shared_ptr<T>, T> {
};
template <class T> struct Codec<std::unique_ptr<T>> : PointerCodec<std::unique_ptr<T>, T> {
};

template <class T> struct Codec<std::vector<T>> {
    static void Write(Value& out, const std::vector<T>& v)
    {
        out = Value::array();
        for (const T& item : v) {
            Value element;
            Codec<T>::Write(element, item);
            out.push_back(std::move(element));
        }
    }
    // An element that does not fit reads as a default element, so positions stay.
    static bool Read(const Value& in, std::vector<T>& v)
    {
        if (in.is_null()) {
            v.clear();
            return true;
        }
        if (!in.is_array())
            return false;
        std::vector<T> read;
        read.reserve(in.size());
        for (const Value& element : in) {
            T item{};
            if (!Codec<T>::Read(element, item) && detail::t_problems)
                detail::t_problems->push_back("an element " + Engine::JsonDescribe(element) +
                                              " does not fit; default kept");
            read.push_back(std::move(item));
        }
        v = std::move(read);
        return true;
    }
    static bool ReadText(detail::TextReader& r, std::vector<T>& v)
    {
        if (r.TakeNull()) {
            v.clear();
            return true;
        }
        if (!r.BeginArray())
            return false;
        std::vector<T> read;
        for (bool first = true;;) {
            const auto step = r.NextElement(first);
            if (step == detail::TextReader::Step::End)
                break;
            T item{};
            if (step == detail::TextReader::Step::Fault || !detail::ReadText(r, item))
                return false;
            read.push_back(std::move(item));
        }
        v = std::move(read);
        return true;
    }
};

template <class M> struct MapCodec {
    using K = typename M::key_type;
    using T = typename M::mapped_type;
    static_assert(std::is_same_v<K, std::string> || std::is_integral_v<K>, "map keys are texts or integers");

    static void Write(Value& out, const M& v)
    {
        out = Value::object();
        for (const auto& [key, item] : v) {
            std::string name;
            if constexpr (std::is_same_v<K, std::string>)
                name = key;
            else
                name = std::to_string(key);
            Codec<T>::Write(out[name], item);
        }
    }
    static bool Read(const Value& in, M& v)
    {
        if (in.is_null()) {
            v.clear();
            return true;
        }
        if (!in.is_object())
            return false;
        M read;
        for (auto it = in.begin(); it != in.end(); ++it) {
            K key{};
            if constexpr (std::is_same_v<K, std::string>) {
                key = it.key();
            } else {
                const std::string& text = it.key();
                auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), key);
                if (ec != std::errc() || end != text.data() + text.size())
                    return false;
            }
            T item{};
            if (!Codec<T>::Read(it.value(), item) && detail::t_problems)
                detail::t_problems->push_back(it.key() + ": " + Engine::JsonDescribe(it.value()) +
                                              " does not fit; default kept");
            read.emplace(std::move(key), std::move(item));
        }
        v = std::move(read);
        return true;
    }
    // A key met twice (or two integer keys of one number) is left to the tree, which keeps one.
    static bool ReadText(detail::TextReader& r, M& v)
    {
        if (r.TakeNull()) {
            v.clear();
            return true;
        }
        if (!r.BeginObject())
            return false;
        M read;
        std::string_view name;
        for (bool first = true;;) {
            const auto step = r.NextMember(first, name);
            if (step == detail::TextReader::Step::End)
                break;
            if (step == detail::TextReader::Step::Fault)
                return false;
            K key{};
            if constexpr (std::is_same_v<K, std::string>) {
                key = std::string(name);
            } else {
                auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), key);
                if (ec != std::errc() || end != name.data() + name.size())
                    return false;
            }
            T item{};
            if (!detail::ReadText(r, item) || !read.emplace(std::move(key), std::move(item)).second)
                return false;
        }
        v = std::move(read);
        return true;
    }
};
template <class K, class T, class C, class A> struct Codec<std::map<K, T, C, A>> : MapCodec<std::map<K, T, C, A>> {
};
template <class K, class T, class H, class E, class A>
struct Codec<std::unordered_map<K, T, H, E, A>> : MapCodec<std::unordered_map<K, T, H, E, A>> {
};

template <Record T> struct Codec<T> {
    static void Write(Value& out, const T& v)
    {
        out = Value::object();
        Writer writer(out);
        const_cast<T&>(v).Fields(writer); // Fields is shared with the reader; the writer only reads
    }
    static bool Read(const Value& in, T& v)
    {
        if (!in.is_object())
            return false;
        std::vector<std::string> local;
        Reader reader(in, detail::t_problems ? *detail::t_problems : local);
        v.Fields(reader);
        return true;
    }
    static bool ReadText(detail::TextReader& r, T& v) requires requires(T& t, detail::FieldTextReader& f)
    {
        t.Fields(f);
    }
    {
        if (!r.BeginObject())
            return false;
        detail::FieldTextReader fields(r);
        std::string_view key;
        for (bool first = true;;) {
            const auto step = r.NextMember(first, key);
            if (step == detail::TextReader::Step::End)
                return true;
            if (step == detail::TextReader::Step::Fault)
                return false;
            fields.Begin(key);
            v.Fields(fields);
            if (!fields.Finish())
                return false;
        }
    }
};

// Engine vectors and colours as objects of their components: {"x":..,"y":..,"z":..}.
template <> struct Codec<Engine::Vector2> {
    static void Write(Value& out, const Engine::Vector2& v);
    static bool Read(const Value& in, Engine::Vector2& v);
    static bool ReadText(detail::TextReader& r, Engine::Vector2& v);
};
template <> struct Codec<Engine::Vector3> {
    static void Write(Value& out, const Engine::Vector3& v);
    static bool Read(const Value& in, Engine::Vector3& v);
    static bool ReadText(detail::TextReader& r, Engine::Vector3& v);
};
template <> struct Codec<Engine::Vector4> {
    static void Write(Value& out, const Engine::Vector4& v);
    static bool Read(const Value& in, Engine::Vector4& v);
    static bool ReadText(detail::TextReader& r, Engine::Vector4& v);
};
template <> struct Codec<Engine::Quaternion> {
    static void Write(Value& out, const Engine::Quaternion& v);
    static bool Read(const Value& in, Engine::Quaternion& v);
    static bool ReadText(detail::TextReader& r, Engine::Quaternion& v);
};
template <> struct Codec<Engine::Color> {
    static void Write(Value& out, const Engine::Color& v);
    static bool Read(const Value& in, Engine::Color& v);
    static bool ReadText(detail::TextReader& r, Engine::Color& v);
};

} // namespace Platform::Json
