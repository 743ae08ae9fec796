#include "studio/ui/CsvParser2.h"

namespace Quorvane {

std::vector<std::vector<std::string>> CsvParser2::Parse(std::string_view input)
{
    enum class State { LineStart, ValueStart, Value, QuotedValue, Quote };

    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    State state = State::LineStart;

    auto endCell = [&] {
        row.push_back(std::move(cell));
        cell.clear();
    };
    auto endLine = [&] {
        endCell();
        rows.push_back(std::move(row));
        row.clear();
    };

    for (size_t i = 0; i < input.size(); ++i) {
        const char c = input[i];
        const bool lineBreak = c == '\n' || (c == '\r' && i + 1 < input.size() && input[i + 1] == '\n');
        if (c == '\r' && lineBreak && state != State::QuotedValue) {
            continue; // the '\n' that follows ends the line
        }
        switch (state) {
        case State::LineStart:
            if (c == '\n')
                break; // an empty line
            [[fallthrough]];
        case State::ValueStart:
            if (c == '"') {
                state = State::QuotedValue;
            } else if (c == ',') {
                endCell();
                state = State::ValueStart;
            } else if (c == '\n') {
                endLine();
                state = State::LineStart;
            } else {
                cell.push_back(c);
                state = State::Value;
            }
            break;
        case State::Value:
            if (c == ',') {
                endCell();
                state = State::ValueStart;
            } else if (c == '\n') {
                endLine();
                state = State::LineStart;
            } else {
                cell.push_back(c);
            }
            break;
        case State::QuotedValue:
            if (c == '"')
                state = State::Quote;
            else
                cell.push_back(c);
            break;
        case State::Quote:
            if (c == '"') {
                cell.push_back('"');
                state = State::QuotedValue;
            } else if (c == ',') {
                endCell();
                state = State::ValueStart;
            } else if (c == '\n') {
                endLine();
                state = State::LineStart;
            } else {
                // Text after a closing quote belongs to the same cell.
                cell.push_back(c);
                state = State::Value;
            }
            break;
        }
    }
    if (state != State::LineStart)
        endLine();
    return rows;
}

} // namespace Quorvane
