/*
 * Carries the non-template half of the JSON mapping: depth checks, whitespace stripping before the
 * parse, and codecs for the engine's vector, quaternion and colour types. Text goes through
 * Compact, which strips and measures it in one pass, and then to the JSON library with exceptions
 * turned off, so bad text comes back as a discarded value. Each engine type can be read from a
 * value tree or straight from text. Both routes gather the components in a local array and assign
 * them at the end, so a failed read leaves the target as it was.
 */
#include "platform/json/JsonMapping.h"

#include "engine/core/Debug.h"
#include "engine/core/JsonTextItems.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform::Json {

namespace detail {

namespace {
// Returns true in every case, so that a depth check can log, record and answer "refused" in one
// return statement.
bool Refuse(const char* what, std::vector<std::string>* problems)
{
    const std::string problem =
        std::string(what) + " nests deeper than " + std::to_string(MaxDepth) + " levels and is not read";
    Engine::Debug::LogError("JSON: " + problem);
    if (problems)
        problems->push_back(problem);
    return true;
}
} // namespace

bool RefuseDeepText(std::string_view text, std::vector<std::string>* problems)
{
    // Counts the brackets open at this point. Text that reaches exactly MaxDepth passes; one more
    // opening bracket is refused. Whether closers match their openers is left to the parser.
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxDepth)
                return Refuse("the text", problems);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

namespace {
bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
// Characters that end a token on their own: a space next to one parts nothing.
bool IsDelimiter(char c) { return c == '{' || c == '}' || c == '[' || c == ']' || c == ',' || c == ':' || c == '"'; }

// The text with the whitespace between its tokens taken out; nothing when `limitDepth` is set and
// the text nests deeper than MaxDepth, counted as RefuseDeepText counts (strings are passed over
// whole, so their brackets do not count).
std::optional<std::string> Compact(std::string_view text, bool limitDepth)
{
    std::string compact;
    compact.reserve(text.size());
    size_t at = 0;
    int depth = 0;
    // Leading whitespace stays as it is, so that a byte-order mark after it is still refused.
    while (at < text.size() && IsSpace(text[at]))
        ++at;
    compact.append(text.substr(0, at));
    while (at < text.size()) {
        const char c = text[at];
        if (c == '"') {
            // A string, up to its closing quote (or the end), as it is.
            size_t end = at + 1;
            // A backslash takes the next character with it, so an escaped quote does not end the
            // string: in "a\"b" the scan goes 1, 2, 4, 5 and stops on the last quote. In an
            // unterminated string `end` can pass the end of the text, which the min below pulls
            // back.
            while (end < text.size() && text[end] != '"')
                end += text[end] == '\\' ? 2 : 1;
            end = std::min(end + 1, text.size());
            compact.append(text.substr(at, end - at));
            at = end;
        } else if (IsSpace(c)) {
            size_t end = at + 1;
            while (end < text.size() && IsSpace(text[end]))
                ++end;
            // Without this space "1 2" would shrink to "12" and turn invalid text into a valid
            // number. In "[1, 2]" the comma is a delimiter, so the space goes. Whitespace at the
            // end of the text is dropped.
            if (end < text.size() && !compact.empty() && !IsDelimiter(compact.back()) && !IsDelimiter(text[end]))
                compact.push_back(' ');
            at = end;
        } else {
            if (c == '[' || c == '{') {
                // The depth is counted in both modes, but stops the pass only when `limitDepth` is
                // set.
                if (++depth > MaxDepth && limitDepth)
                    return std::nullopt;
            } else if (c == ']' || c == '}') {
                --depth;
            }
            compact.push_back(c);
            ++at;
        }
    }
    return compact;
}

// The null is the parser callback, and false turns exceptions off: a syntax error gives a
// discarded value, which callers must test for.
Value ParseText(const std::string& compact) { return Value::parse(compact.begin(), compact.end(), nullptr, false); }
} // namespace

// Dereferencing is valid because Compact returns nothing only when `limitDepth` is true.
Value ParseCompacted(std::string_view text) { return ParseText(*Compact(text, false)); }

// Failure has two forms here: an empty optional for text that nests too deep, and a discarded
// value for text that is not JSON.
std::optional<Value> ParseCompactedWithinDepth(std::string_view text, std::vector<std::string>* problems)
{
    std::optional<std::string> compact = Compact(text, true);
    if (!compact) {
        Refuse("the text", problems);
        return std::nullopt;
    }
    return ParseText(*compact);
}

Number NumberOf(const Value& in)
{
    Number n;
    // Unsigned is tested first because the library's is_number_integer is also true for unsigned
    // values; one above the int64_t maximum would otherwise be read as signed. This branch leaves
    // `kind` at its initial value.
    if (in.is_number_unsigned()) {
        n.u = in.get<uint64_t>();
    } else if (in.is_number_integer()) {
        n.kind = Number::Kind::Signed;
        n.s = in.get<int64_t>();
    } else {
        n.kind = Number::Kind::Float;
        n.d = in.get<double>();
    }
    return n;
}

bool RefuseDeepValue(const Value& value, std::vector<std::string>* problems)
{
    // An explicit stack replaces recursion, so a deep value cannot exhaust the call stack. Each
    // entry holds a node and the number of containers around it: in [[1]] the outer array counts
    // as level 1, the inner as 2, and the number is skipped.
    std::vector<std::pair<const Value*, int>> pending{{&value, 0}};
    while (!pending.empty()) {
        // Copies the entry, since pop_back destroys the original.
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (!node->is_structured())
            continue;
        if (depth + 1 > MaxDepth)
            return Refuse("the value", problems);
        for (const Value& child : *node)
            pending.emplace_back(&child, depth + 1);
    }
    return false;
}

} // namespace detail

// Folds both failures, too deep and not JSON, into null. The depth error is still logged.
std::optional<Value> Parse(std::string_view text)
{
    std::optional<Value> json = detail::ParseCompactedWithinDepth(text, nullptr);
    if (!json || json->is_discarded())
        return std::nullopt;
    return json;
}

namespace {
// Reads the named float members of an object; all must be numbers in a float's range.
template <size_t N> bool ReadFloats(const Value& in, const char* const (&names)[N], float* (&&targets)[N])
{
    if (!in.is_object())
        return false;
    float read[N];
    for (size_t i = 0; i < N; ++i) {
        auto it = in.find(names[i]);
        if (it == in.end()) {
            read[i] = *targets[i]; // a missing component keeps its value
            continue;
        }
        if (!it->is_number())
            return false;
        const double value = it->template get<double>();
        // Checked before the cast, as converting a double beyond float's range is undefined: 1e39
        // is refused.
        if (std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
            return false;
        read[i] = static_cast<float>(value);
    }
    for (size_t i = 0; i < N; ++i)
        *targets[i] = read[i];
    return true;
}

// ReadFloats straight from text: a member named twice is left to the tree.
template <size_t N> bool ReadFloatsText(detail::TextReader& r, const char* const (&names)[N], float* (&&targets)[N])
{
    // Starts from the current components, so those the text does not name are written back
    // unchanged.
    float read[N];
    bool seen[N] = {};
    for (size_t i = 0; i < N; ++i)
        read[i] = *targets[i];
    const bool whole = Engine::JsonText::ReadMembers(r, [&](std::string_view key) {
        size_t i = 0;
        while (i < N && key != names[i])
            ++i;
        if (i == N)
            return r.SkipValue();
        detail::Number n;
        // Returning false for a repeated name makes FromJson start again through the tree, where
        // the library settles duplicates.
        if (seen[i] || !r.ReadNumber(n) || !detail::FitFloat(n, read[i]))
            return false;
        seen[i] = true;
        return true;
    });
    if (!whole)
        return false;
    for (size_t i = 0; i < N; ++i)
        *targets[i] = read[i];
    return true;
}
} // namespace

void Codec<Engine::Vector2>::Write(Value& out, const Engine::Vector2& v)
{
    // A braced list of pairs that each start with a string becomes a JSON object, not an array.
    out = Value{{"x", double(v.x)}, {"y", double(v.y)}};
}
bool Codec<Engine::Vector2>::Read(const Value& in, Engine::Vector2& v)
{
    // Names and targets are paired by position, so both lists must keep the same order.
    return ReadFloats(in, {"x", "y"}, {&v.x, &v.y});
}
bool Codec<Engine::Vector2>::ReadText(detail::TextReader& r, Engine::Vector2& v)
{
    return ReadFloatsText(r, {"x", "y"}, {&v.x, &v.y});
}

void Codec<Engine::Vector3>::Write(Value& out, const Engine::Vector3& v)
{
    out = Value{{"x", double(v.x)}, {"y", double(v.y)}, {"z", double(v.z)}};
}
bool Codec<Engine::Vector3>::Read(const Value& in, Engine::Vector3& v)
{
    return ReadFloats(in, {"x", "y", "z"}, {&v.x, &v.y, &v.z});
}
bool Codec<Engine::Vector3>::ReadText(detail::TextReader& r, Engine::Vector3& v)
{
    return ReadFloatsText(r, {"x", "y", "z"}, {&v.x, &v.y, &v.z});
}

void Codec<Engine::Vector4>::Write(Value& out, const Engine::Vector4& v)
{
    out = Value{{"x", double(v.x)}, {"y", double(v.y)}, {"z", double(v.z)}, {"w", double(v.w)}};
}
bool Codec<Engine::Vector4>::Read(const Value& in, Engine::Vector4& v)
{
    return ReadFloats(in, {"x", "y", "z", "w"}, {&v.x, &v.y, &v.z, &v.w});
}
bool Codec<Engine::Vector4>::ReadText(detail::TextReader& r, Engine::Vector4& v)
{
    return ReadFloatsText(r, {"x", "y", "z", "w"}, {&v.x, &v.y, &v.z, &v.w});
}

void Codec<Engine::Quaternion>::Write(Value& out, const Engine::Quaternion& v)
{
    out = Value{{"x", double(v.x)}, {"y", double(v.y)}, {"z", double(v.z)}, {"w", double(v.w)}};
}
bool Codec<Engine::Quaternion>::Read(const Value& in, Engine::Quaternion& v)
{
    return ReadFloats(in, {"x", "y", "z", "w"}, {&v.x, &v.y, &v.z, &v.w});
}
bool Codec<Engine::Quaternion>::ReadText(detail::TextReader& r, Engine::Quaternion& v)
{
    return ReadFloatsText(r, {"x", "y", "z", "w"}, {&v.x, &v.y, &v.z, &v.w});
}

void Codec<Engine::Color>::Write(Value& out, const Engine::Color& v)
{
    out = Value{{"r", double(v.r)}, {"g", double(v.g)}, {"b", double(v.b)}, {"a", double(v.a)}};
}
// Channels are checked against float's range only, not clamped to 0..1. Colour text without "a"
// keeps the alpha already in `v`.
bool Codec<Engine::Color>::Read(const Value& in, Engine::Color& v)
{
    return ReadFloats(in, {"r", "g", "b", "a"}, {&v.r, &v.g, &v.b, &v.a});
}
bool Codec<Engine::Color>::ReadText(detail::TextReader& r, Engine::Color& v)
{
    return ReadFloatsText(r, {"r", "g", "b", "a"}, {&v.r, &v.g, &v.b, &v.a});
}

} // namespace Platform::Json
