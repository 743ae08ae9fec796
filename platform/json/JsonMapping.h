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
#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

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

// How deep arrays and objects may nest in what the readers take.
inline constexpr int MaxDepth = 512;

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

// Parses JSON text first; text that is not JSON gives false and leaves `value` unchanged. A tree
// parsed from text that passed the depth check nests no deeper than the text, so it is not
// measured again.
template <Mappable T> bool FromJson(std::string_view text, T& value, std::vector<std::string>* problems = nullptr)
{
    std::optional<Value> json = detail::ParseCompactedWithinDepth(text, problems);
    if (!json)
        return false;
    if (json->is_discarded()) {
        if (problems)
            problems->push_back("the text is not JSON");
        return false;
    }
    return detail::ReadValue(*json, value, problems);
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
};

template <class T> struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Write(Value& out, T v) { out = v; }
    static bool Read(const Value& in, T& v)
    {
        if (in.is_number_integer()) {
            if (in.is_number_unsigned()) {
                auto u = in.get<uint64_t>();
                if (u > static_cast<uint64_t>(std::numeric_limits<T>::max()))
                    return false;
                v = static_cast<T>(u);
                return true;
            }
            auto s = in.get<int64_t>();
            if constexpr (std::is_unsigned_v<T>) {
                if (s < 0 || static_cast<uint64_t>(s) > static_cast<uint64_t>(std::numeric_limits<T>::max()))
                    return false;
            } else {
                if (s < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                    s > static_cast<int64_t>(std::numeric_limits<T>::max()))
                    return false;
            }
            v = static_cast<T>(s);
            return true;
        }
        if (in.is_number_float()) {
            // A whole number written with a point, as some writers do: 5.0 reads as 5. Both bounds
            // are exact in a double (the upper one is 2^n or 2^(n-1), one past the largest value).
            double d = in.get<double>();
            if (!std::isfinite(d) || d != std::trunc(d) || d < static_cast<double>(std::numeric_limits<T>::min()) ||
                d >= static_cast<double>(std::numeric_limits<T>::max()) + 1.0)
                return false;
            v = static_cast<T>(d);
            return true;
        }
        return false;
    }
};

template <class T> struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    // Widened to double: 0.4f is written as 0.4000000059604645. A number past the type's range
    // does not fit.
    static void Write(Value& out, T v) { out = static_cast<double>(v); }
    static bool Read(const Value& in, T& v)
    {
        if (!in.is_number())
            return false;
        const double d = in.get<double>();
        if (std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
            return false;
        v = static_cast<T>(d);
        return true;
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
        P read(new T());
        if (!Codec<T>::Read(in, *read))
            return false;
        v = std::move(read);
        return true;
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
};

// Engine vectors and colours as objects of their components: {"x":..,"y":..,"z":..}.
template <> struct Codec<Engine::Vector2> {
    static void Write(Value& out, const Engine::Vector2& v);
    static bool Read(const Value& in, Engine::Vector2& v);
};
template <> struct Codec<Engine::Vector3> {
    static void Write(Value& out, const Engine::Vector3& v);
    static bool Read(const Value& in, Engine::Vector3& v);
};
template <> struct Codec<Engine::Vector4> {
    static void Write(Value& out, const Engine::Vector4& v);
    static bool Read(const Value& in, Engine::Vector4& v);
};
template <> struct Codec<Engine::Quaternion> {
    static void Write(Value& out, const Engine::Quaternion& v);
    static bool Read(const Value& in, Engine::Quaternion& v);
};
template <> struct Codec<Engine::Color> {
    static void Write(Value& out, const Engine::Color& v);
    static bool Read(const Value& in, Engine::Color& v);
};

} // namespace Platform::Json
