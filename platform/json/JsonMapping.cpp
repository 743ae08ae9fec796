#include "platform/json/JsonMapping.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Platform::Json {

namespace detail {

namespace {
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
            while (end < text.size() && text[end] != '"')
                end += text[end] == '\\' ? 2 : 1;
            end = std::min(end + 1, text.size());
            compact.append(text.substr(at, end - at));
            at = end;
        } else if (IsSpace(c)) {
            size_t end = at + 1;
            while (end < text.size() && IsSpace(text[end]))
                ++end;
            if (end < text.size() && !compact.empty() && !IsDelimiter(compact.back()) && !IsDelimiter(text[end]))
                compact.push_back(' ');
            at = end;
        } else {
            if (c == '[' || c == '{') {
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

Value ParseText(const std::string& compact) { return Value::parse(compact.begin(), compact.end(), nullptr, false); }
} // namespace

Value ParseCompacted(std::string_view text) { return ParseText(*Compact(text, false)); }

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

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the well-formed UTF-8 sequence at `at` that starts with a byte past ASCII, or 0
// when the bytes there are not one (as the parser checks them: no overlong forms, no surrogates,
// nothing past U+10FFFF).
size_t Utf8SequenceLength(std::string_view text, size_t at)
{
    auto byte = [&](size_t i) -> unsigned {
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
    };
    auto in = [](unsigned b, unsigned low, unsigned high) { return b >= low && b <= high; };
    const unsigned lead = byte(0);
    unsigned low = 0x80, high = 0xBF;
    size_t length = 0;
    if (in(lead, 0xC2, 0xDF)) {
        length = 2;
    } else if (in(lead, 0xE0, 0xEF)) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (in(lead, 0xF0, 0xF4)) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (!in(byte(1), low, high))
        return 0;
    for (size_t i = 2; i < length; ++i)
        if (!in(byte(i), 0x80, 0xBF))
            return 0;
    return length;
}
} // namespace

char TextReader::Peek()
{
    while (m_at < m_text.size() && IsSpace(m_text[m_at]))
        ++m_at;
    return m_at < m_text.size() ? m_text[m_at] : '\0';
}

bool TextReader::AtEnd()
{
    Peek();
    return m_at == m_text.size();
}

bool TextReader::Literal(std::string_view word)
{
    if (m_text.substr(m_at, word.size()) != word)
        return false;
    m_at += word.size();
    return true;
}

bool TextReader::TakeNull() { return Peek() == 'n' && Literal("null"); }

bool TextReader::ReadBool(bool& v)
{
    const char c = Peek();
    if (c == 't' && Literal("true")) {
        v = true;
        return true;
    }
    if (c == 'f' && Literal("false")) {
        v = false;
        return true;
    }
    return false;
}

bool TextReader::ReadNumber(Number& n)
{
    const char c = Peek();
    if (c != '-' && !IsDigit(c))
        return false;
    const char* const begin = m_text.data() + m_at;
    const char* const end = m_text.data() + m_text.size();
    const char* p = begin + (c == '-' ? 1 : 0);
    auto digits = [&]() {
        if (p == end || !IsDigit(*p))
            return false;
        while (p != end && IsDigit(*p))
            ++p;
        return true;
    };
    if (p != end && *p == '0')
        ++p;
    else if (!digits())
        return false;
    bool whole = true;
    if (p != end && *p == '.') {
        ++p;
        if (!digits())
            return false;
        whole = false;
    }
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p != end && (*p == '+' || *p == '-'))
            ++p;
        if (!digits())
            return false;
        whole = false;
    }
    m_at = static_cast<size_t>(p - m_text.data());
    // A whole number that overflows its integer is read as a double, as the parser reads it.
    if (whole && c == '-') {
        auto [last, ec] = std::from_chars(begin, p, n.s);
        if (ec == std::errc() && last == p) {
            n.kind = Number::Kind::Signed;
            return true;
        }
    } else if (whole) {
        auto [last, ec] = std::from_chars(begin, p, n.u);
        if (ec == std::errc() && last == p) {
            n.kind = Number::Kind::Unsigned;
            return true;
        }
    }
    // Out of a double's range either way (too large, or so small the parser's reading is left to
    // it) is left to the tree.
    auto [last, ec] = std::from_chars(begin, p, n.d);
    n.kind = Number::Kind::Float;
    return ec == std::errc() && last == p && std::isfinite(n.d);
}

bool TextReader::ReadString(std::string& v)
{
    v.clear();
    return ScanString(&v);
}

bool TextReader::ScanString(std::string* out)
{
    if (Peek() != '"')
        return false;
    const size_t size = m_text.size();
    size_t at = m_at + 1;
    for (;;) {
        size_t run = at;
        while (run < size) {
            const auto c = static_cast<unsigned char>(m_text[run]);
            if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80)
                break;
            ++run;
        }
        if (out)
            out->append(m_text.data() + at, run - at);
        at = run;
        if (at == size)
            return false;
        const auto c = static_cast<unsigned char>(m_text[at]);
        if (c == '"') {
            m_at = at + 1;
            return true;
        }
        if (c < 0x20)
            return false;
        if (c == '\\') {
            if (at + 1 == size)
                return false;
            char decoded = 0;
            switch (m_text[at + 1]) {
            case '"':
                decoded = '"';
                break;
            case '\\':
                decoded = '\\';
                break;
            case '/':
                decoded = '/';
                break;
            case 'b':
                decoded = '\b';
                break;
            case 'f':
                decoded = '\f';
                break;
            case 'n':
                decoded = '\n';
                break;
            case 'r':
                decoded = '\r';
                break;
            case 't':
                decoded = '\t';
                break;
            default:
                return false; // \u escapes are left to the tree
            }
            if (out)
                out->push_back(decoded);
            at += 2;
            continue;
        }
        const size_t length = Utf8SequenceLength(m_text, at);
        if (length == 0)
            return false;
        if (out)
            out->append(m_text.data() + at, length);
        at += length;
    }
}

bool TextReader::Open(char bracket)
{
    if (Peek() != bracket || ++m_depth > MaxDepth)
        return false;
    ++m_at;
    return true;
}

TextReader::Step TextReader::Next(char close, bool& first)
{
    const char c = Peek();
    if (c == close) {
        ++m_at;
        --m_depth;
        return Step::End;
    }
    if (!first) {
        if (c != ',')
            return Step::Fault;
        ++m_at;
    }
    first = false;
    return Step::Item;
}

bool TextReader::BeginObject() { return Open('{'); }

TextReader::Step TextReader::NextMember(bool& first, std::string_view& key)
{
    const Step step = Next('}', first);
    if (step != Step::Item)
        return step;
    if (Peek() != '"')
        return Step::Fault;
    // Keys of plain printable ASCII, which read the same as they are written.
    size_t end = m_at + 1;
    while (end < m_text.size() && m_text[end] != '"') {
        const auto k = static_cast<unsigned char>(m_text[end]);
        if (k < 0x20 || k >= 0x80 || k == '\\')
            return Step::Fault;
        ++end;
    }
    if (end == m_text.size())
        return Step::Fault;
    key = m_text.substr(m_at + 1, end - m_at - 1);
    m_at = end + 1;
    if (Peek() != ':')
        return Step::Fault;
    ++m_at;
    return Step::Item;
}

bool TextReader::BeginArray() { return Open('['); }

TextReader::Step TextReader::NextElement(bool& first) { return Next(']', first); }

bool TextReader::SkipValue()
{
    switch (Peek()) {
    case '{': {
        if (!BeginObject())
            return false;
        std::string_view key;
        for (bool first = true;;) {
            const Step step = NextMember(first, key);
            if (step == Step::End)
                return true;
            if (step == Step::Fault || !SkipValue())
                return false;
        }
    }
    case '[': {
        if (!BeginArray())
            return false;
        for (bool first = true;;) {
            const Step step = NextElement(first);
            if (step == Step::End)
                return true;
            if (step == Step::Fault || !SkipValue())
                return false;
        }
    }
    case '"':
        return ScanString(nullptr);
    case 't':
        return Literal("true");
    case 'f':
        return Literal("false");
    case 'n':
        return Literal("null");
    default: {
        Number n;
        return ReadNumber(n);
    }
    }
}

bool TextReader::SkipValue(std::string_view& span)
{
    Peek();
    const size_t start = m_at;
    if (!SkipValue())
        return false;
    span = m_text.substr(start, m_at - start);
    return true;
}

bool RefuseDeepValue(const Value& value, std::vector<std::string>* problems)
{
    std::vector<std::pair<const Value*, int>> pending{{&value, 0}};
    while (!pending.empty()) {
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
    if (!r.BeginObject())
        return false;
    float read[N];
    bool seen[N] = {};
    for (size_t i = 0; i < N; ++i)
        read[i] = *targets[i];
    std::string_view key;
    for (bool first = true;;) {
        const auto step = r.NextMember(first, key);
        if (step == detail::TextReader::Step::End)
            break;
        if (step == detail::TextReader::Step::Fault)
            return false;
        size_t i = 0;
        while (i < N && key != names[i])
            ++i;
        if (i == N) {
            if (!r.SkipValue())
                return false;
            continue;
        }
        detail::Number n;
        if (seen[i] || !r.ReadNumber(n) || !detail::FitFloat(n, read[i]))
            return false;
        seen[i] = true;
    }
    for (size_t i = 0; i < N; ++i)
        *targets[i] = read[i];
    return true;
}
} // namespace

void Codec<Engine::Vector2>::Write(Value& out, const Engine::Vector2& v)
{
    out = Value{{"x", double(v.x)}, {"y", double(v.y)}};
}
bool Codec<Engine::Vector2>::Read(const Value& in, Engine::Vector2& v)
{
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
bool Codec<Engine::Color>::Read(const Value& in, Engine::Color& v)
{
    return ReadFloats(in, {"r", "g", "b", "a"}, {&v.r, &v.g, &v.b, &v.a});
}
bool Codec<Engine::Color>::ReadText(detail::TextReader& r, Engine::Color& v)
{
    return ReadFloatsText(r, {"r", "g", "b", "a"}, {&v.r, &v.g, &v.b, &v.a});
}

} // namespace Platform::Json
