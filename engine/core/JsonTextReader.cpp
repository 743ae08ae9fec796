/*
 * Walks a JSON text with one cursor, m_at, and hands out tokens on request, building no tree.
 * Reads start by skipping whitespace through Peek, check the token at the cursor and step past it
 * when it is taken. Objects and arrays share Open and Next, which also keep m_depth, so a caller
 * must read or skip one value after each Item before asking for the next. A false or a Fault ends
 * the use of the reader: the cursor is not put back to where the read began.
 */
#include "engine/core/JsonTextReader.h"

#include <charconv>
#include <cmath>

namespace Engine::JsonText {

namespace {
// The four whitespace characters of JSON; std::isspace would also take vertical tabs and form
// feeds, and depends on the locale.
bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
} // namespace

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the well-formed UTF-8 sequence at `at` that starts with a byte past ASCII, or 0
// when the bytes there are not one (as the parser checks them: no overlong forms, no surrogates,
// nothing past U+10FFFF).
size_t Utf8SequenceLength(std::string_view text, size_t at)
{
    // A byte past the end reads as 0, which lies in none of the ranges below, so a sequence cut
    // off by the end of the text is refused without a separate length check.
    auto byte = [&](size_t i) -> unsigned {
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
    };
    auto in = [](unsigned b, unsigned low, unsigned high) { return b >= low && b <= high; };
    // The lead byte gives the length and narrows the range of the second byte. For E2 82 AC the
    // lead gives 3, 82 and AC both lie in 80..BF, and 3 is returned.
    const unsigned lead = byte(0);
    unsigned low = 0x80, high = 0xBF;
    size_t length = 0;
    if (in(lead, 0xC2, 0xDF)) {
        length = 2;
    } else if (in(lead, 0xE0, 0xEF)) {
        length = 3;
        // E0 80..9F would spell a character that fits two bytes, and ED A0..BF a surrogate, so the
        // second byte is limited for these two leads.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (in(lead, 0xF0, 0xF4)) {
        length = 4;
        // F0 80..8F would be overlong, and F4 90 and above would pass U+10FFFF.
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

// Moves the cursor over whitespace but not over the character returned. A NUL byte in the text
// also gives '\0', so the end is told by AtEnd, which compares positions.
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

// Needs the cursor on the word's first letter and leaves it there on a mismatch. What follows the
// word is not checked here: in "nullx" the null is taken, and the 'x' then fails the next Next or
// AtEnd.
bool TextReader::Literal(std::string_view word)
{
    if (m_text.substr(m_at, word.size()) != word)
        return false;
    m_at += word.size();
    return true;
}

// When no null comes next, at most whitespace has been passed, so the caller can go on to read the
// value as another kind.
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

// Checks the JSON grammar by hand first, since from_chars is looser (it would take "01"), then
// converts exactly the characters that were checked.
bool TextReader::ReadNumber(Number& n)
{
    const char c = Peek();
    if (c != '-' && !IsDigit(c))
        return false;
    const char* const begin = m_text.data() + m_at;
    const char* const end = m_text.data() + m_text.size();
    const char* p = begin + (c == '-' ? 1 : 0);
    // Passes one or more digits; false when there is none, which refuses "-", "1." and "1e".
    auto digits = [&]() {
        if (p == end || !IsDigit(*p))
            return false;
        while (p != end && IsDigit(*p))
            ++p;
        return true;
    };
    // A leading zero stands alone. Of "012" just the 0 is taken, and the 1 left behind is no comma
    // or bracket, so the next step faults.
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
    // The cursor moves before the conversion, so it is past the number even when the value is then
    // refused.
    m_at = static_cast<size_t>(p - m_text.data());
    // A whole number that overflows its integer is read as a double, as the parser reads it.
    if (whole && c == '-') {
        auto [last, ec] = std::from_chars(begin, p, n.s);
        if (ec == std::errc() && last == p) {
            n.kind = Number::Kind::Signed;
            return true;
        }
    } else if (whole) {
        // 18446744073709551615 still fits here; one more overflows, and the number falls through
        // to the double below.
        auto [last, ec] = std::from_chars(begin, p, n.u);
        if (ec == std::errc() && last == p) {
            n.kind = Number::Kind::Unsigned;
            return true;
        }
    }
    // Out of a double's range either way (too large, or so small the parser's reading is left to
    // it) is left to the tree.
    auto [last, ec] = std::from_chars(begin, p, n.d);
    // For 1e400 from_chars reports out of range, so the result is false.
    n.kind = Number::Kind::Float;
    return ec == std::errc() && last == p && std::isfinite(n.d);
}

// Empties `v` first because ScanString appends. After a failure `v` may hold the part decoded so
// far.
bool TextReader::ReadString(std::string& v)
{
    v.clear();
    return ScanString(&v);
}

// Decodes into `out`, or just checks the string when `out` is null. The local `at` runs ahead and
// m_at is set at the closing quote, so a failed scan leaves the cursor on the opening one.
bool TextReader::ScanString(std::string* out)
{
    if (Peek() != '"')
        return false;
    const size_t size = m_text.size();
    size_t at = m_at + 1;
    for (;;) {
        // Plain ASCII is copied in one run up to the next quote, backslash, control character or
        // byte past ASCII; those four are handled one at a time below.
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
        // JSON allows control characters in a string only as escapes, so a raw line break ends the
        // read.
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
            // Past the backslash and its letter, both of which are one byte.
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

// The depth is counted only once the bracket matches, so asking for '{' before a '[' changes
// nothing. The 512th level is taken, the 513th refused.
bool TextReader::Open(char bracket)
{
    if (Peek() != bracket || ++m_depth > MaxDepth)
        return false;
    ++m_at;
    return true;
}

// The closing bracket is tested before the comma, so an empty "[]" ends at once. In "[1,]" the
// comma is taken and Item returned, and the read of the element then fails on the ']'.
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

// `key` is a view into the text, not a copy: it lives as long as the caller's buffer. On Item the
// colon has been taken and the cursor stands before the value.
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

// Goes through the same reads as a caller would, so a skipped value is held to the same rules. It
// recurses once per level, which Open bounds at MaxDepth.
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
    // Anything else must be a number; the '\0' of the end of the text also comes here and is
    // refused.
    default: {
        Number n;
        return ReadNumber(n);
    }
    }
}

bool TextReader::SkipValue(std::string_view& span)
{
    // Passes the whitespace before `start` is taken, so the span begins at the value's first
    // character. It is a view into the text, and is left as it was on failure.
    Peek();
    const size_t start = m_at;
    if (!SkipValue())
        return false;
    span = m_text.substr(start, m_at - start);
    return true;
}

} // namespace Engine::JsonText
