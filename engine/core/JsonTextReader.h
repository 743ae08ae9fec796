#pragma once

// JSON text read token by token, for readers that map it straight into their own values without a
// value tree (the record mapping of platform/json, the bundle manifests).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine::JsonText {

// How deep arrays and objects may nest in what the readers take.
inline constexpr int MaxDepth = 512;

// A JSON number as the parser tells them apart: without a fraction or an exponent it is an
// unsigned integer, or with a minus a signed one, unless it overflows 64 bits; else a double.
struct Number {
    enum class Kind { Unsigned, Signed, Float };
    Kind kind = Kind::Unsigned;
    uint64_t u = 0;
    int64_t s = 0;
    double d = 0;
    // As the value tree gives a number as a double.
    double AsDouble() const { return kind == Kind::Unsigned ? double(u) : kind == Kind::Signed ? double(s) : d; }
};

// Reads JSON text straight into values, without a tree. It takes only what the tree path would
// read to the same value with nothing to report: every read is false where the text is not JSON,
// nests deeper than MaxDepth, repeats a member, holds a value that does not fit, a \u escape, a
// key that is not plain ASCII, or a number out of a double's range; the reader is then left, and
// the whole text is read again through the tree.
class TextReader {
public:
    enum class Step { Item, End, Fault };

    explicit TextReader(std::string_view text) : m_text(text) {}
    // The next character after whitespace, or '\0' at the end.
    char Peek();
    // Whether only whitespace is left.
    bool AtEnd();
    // Takes a null when one comes next.
    bool TakeNull();
    bool ReadBool(bool& v);
    bool ReadNumber(Number& n);
    bool ReadString(std::string& v);
    // An object: BeginObject takes the '{', then each NextMember its member's key (Item, the value
    // is read next) or the closing '}' (End). `first` is true before the first member.
    bool BeginObject();
    Step NextMember(bool& first, std::string_view& key);
    // An array, the same way: each NextElement is Item before an element, End after the ']'.
    bool BeginArray();
    Step NextElement(bool& first);
    // Passes over the next value, checked as it is read; `span` is its text.
    bool SkipValue();
    bool SkipValue(std::string_view& span);

private:
    bool Literal(std::string_view word);
    bool ScanString(std::string* out);
    // Takes the opening bracket; then each Next the closing one (End) or, after the first item,
    // the comma before the next (Item).
    bool Open(char bracket);
    Step Next(char close, bool& first);

    std::string_view m_text;
    size_t m_at = 0;
    int m_depth = 0;
};

} // namespace Engine::JsonText
