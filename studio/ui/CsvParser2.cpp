/*
 * Cuts the text into lines and feeds each character to a small state machine, which tells a
 * context object when a value or a row is complete. The end of a line is an event of its own,
 * since inside quotes it belongs to the value and elsewhere it closes the row. Both Parse forms
 * share this path; the column limit acts while rows are built, trimming only once all are there.
 */
#include "studio/ui/CsvParser2.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace Quorvane {
namespace {

// The value being read, the row it goes into and the rows read so far.
class ParserContext {
public:
    explicit ParserContext(size_t maxColumns) : m_maxColumns(maxColumns) {}

    void Append(char c) { m_value.push_back(c); }
    void Append(std::string_view text) { m_value.append(text); }
    void EndValue()
    {
        // A value beyond the limit is dropped but still cleared, so the next one starts empty.
        if (m_row.size() < m_maxColumns)
            m_row.push_back(m_value);
        m_value.clear();
    }
    void EndRow()
    {
        m_rows.push_back(std::move(m_row));
        m_row.clear();
    }
    // What is left once the input has ended.
    CsvRows Finish()
    {
        // ParseText ends the last line too, so something is left here only when a quote was still
        // open: `a,"b` gives one row with "a" and "b\r\n".
        if (!m_value.empty())
            EndValue();
        if (!m_row.empty())
            EndRow();
        return std::move(m_rows);
    }

private:
    size_t m_maxColumns;
    std::string m_value;
    std::vector<std::string> m_row;
    CsvRows m_rows;
};

// LineStart and AfterComma both await a value, but at the line's end LineStart gives a row without
// values, while AfterComma adds an empty last one: "a," gives "a" and "".
enum class State { LineStart, AfterComma, Value, Quoted, QuoteSeen };

State OnCharacter(State state, char c, ParserContext& context)
{
    switch (state) {
    case State::LineStart:
    case State::AfterComma:
    case State::Value:
        if (c == CsvParser2::CommaCharacter) {
            context.EndValue();
            return State::AfterComma;
        }
        if (c == CsvParser2::QuoteCharacter) {
            if (state != State::Value)
                return State::Quoted;
            context.Append(c); // a quote in the middle of an unquoted value is text
            return State::Value;
        }
        context.Append(c);
        return State::Value;
    case State::Quoted:
        if (c == CsvParser2::QuoteCharacter)
            return State::QuoteSeen;
        context.Append(c);
        return State::Quoted;
    // The quote just read either closed the value or is the first of a pair; the next character
    // decides. `"a""b"` gives a"b, while in `"a"b,c` the b reopens the value and the comma becomes
    // text.
    case State::QuoteSeen:
        if (c == CsvParser2::CommaCharacter) {
            context.EndValue();
            return State::AfterComma;
        }
        // A doubled quote stands for one; other text after a closing quote reopens the value.
        context.Append(c);
        return State::Quoted;
    }
    return state;
}

State OnLineEnd(State state, ParserContext& context)
{
    switch (state) {
    case State::LineStart:
        context.EndRow();
        return State::LineStart;
    case State::Quoted:
        context.Append("\r\n"); // the value goes on in the next line
        return State::Quoted;
    case State::AfterComma:
    case State::Value:
    case State::QuoteSeen:
        context.EndValue();
        context.EndRow();
        return State::LineStart;
    }
    return state;
}

CsvRows ParseText(std::string_view text, size_t maxColumns)
{
    ParserContext context(maxColumns);
    State state = State::LineStart;
    size_t i = 0;
    while (i < text.size()) {
        const size_t end = text.find_first_of("\r\n", i);
        const std::string_view line = text.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i);
        for (char c : line)
            state = OnCharacter(state, c, context);
        // Runs for the last line even without a line break, so "a,b" and "a,b\n" both give one
        // row. Empty input never gets here and gives no rows.
        state = OnLineEnd(state, context);
        if (end == std::string_view::npos)
            break;
        i = end + 1;
        // Steps over the "\n" of a "\r\n" pair, which would otherwise count as a further, empty
        // line.
        if (text[end] == '\r' && i < text.size() && text[i] == '\n')
            ++i;
    }
    return context.Finish();
}

std::string ReadAll(std::istream& reader)
{
    // Stream buffer iterators skip no white space, so blanks and line breaks reach the parser.
    return std::string(std::istreambuf_iterator<char>(reader), std::istreambuf_iterator<char>());
}

} // namespace

CsvRows CsvParser2::Parse(std::string_view input) { return ParseText(input, std::numeric_limits<size_t>::max()); }

CsvRows CsvParser2::Parse(std::istream& reader) const
{
    const int limit = MaxColumnsToRead > 0 ? MaxColumnsToRead : DefaultMaxColumnsToRead;
    CsvRows rows = ParseText(ReadAll(reader), static_cast<size_t>(limit));
    if (TrimTrailingEmptyLines) {
        auto isEmpty = [](const std::vector<std::string>& row) {
            // True for a row without values as well, so blank lines at the end go too; the loop
            // stops at the last row with text, and blank rows above it stay.
            return std::all_of(row.begin(), row.end(), [](const std::string& value) { return value.empty(); });
        };
        while (!rows.empty() && isEmpty(rows.back()))
            rows.pop_back();
    }
    return rows;
}

CsvRows CsvParser::Parse(std::istream& reader) const { return CsvParser2::Parse(ReadAll(reader)); }

} // namespace Quorvane
