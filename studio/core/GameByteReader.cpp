/*
 * Walks a byte array with a single offset. ReadLine cuts out the next line, and both
 * ReadDictionary and ReadCSV loop over it, so calls on one reader share a position and use up what
 * they read. ReadCSV joins further lines while a quoted cell is open and collects the cells in a
 * static list. That list has no lock, so rows must not be read on two threads at once.
 */
#include "studio/core/GameByteReader.h"

#include "engine/resources/Resources.h"

#include <string_view>

namespace Quorvane {
namespace {

constexpr uint8_t CarriageReturn = 13;
constexpr uint8_t LineFeed = 10;

// Backslash-n sequences become line breaks.
std::string WithLineBreaks(std::string text)
{
    size_t at = text.find("\\n");
    if (at == std::string::npos)
        return text;
    std::string out;
    out.reserve(text.size());
    size_t from = 0;
    for (; at != std::string::npos; at = text.find("\\n", from)) {
        out.append(text, from, at - from);
        out += '\n';
        from = at + 2;
    }
    out.append(text, from, std::string::npos);
    return out;
}

// A quoted cell's text with every doubled quote made single.
std::string Unquoted(std::string_view text)
{
    std::string out(text);
    // The search resumes after the quote that was kept, so it is not paired a second time: four
    // quotes in a row become two, not one.
    for (size_t at = out.find("\"\""); at != std::string::npos; at = out.find("\"\"", at + 1))
        out.erase(at, 1);
    return out;
}

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view Space = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(Space);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Space) - first + 1);
}

} // namespace

GameBetterList<std::string> GameByteReader::mTemp;

GameByteReader::GameByteReader(std::vector<uint8_t> bytes) : mBuffer(std::move(bytes)) {}

GameByteReader::GameByteReader(const Engine::TextAsset* asset)
{
    if (asset)
        mBuffer = asset->Bytes();
}

bool GameByteReader::canRead() const { return mOffset >= 0 && static_cast<size_t>(mOffset) < mBuffer.size(); }

std::optional<std::string> GameByteReader::ReadLine(bool skipEmptyLines)
{
    const int32_t max = static_cast<int32_t>(mBuffer.size());
    if (skipEmptyLines) {
        while (mOffset < max && mBuffer[static_cast<size_t>(mOffset)] < 32)
            ++mOffset;
    }
    if (mOffset >= max) {
        mOffset = max;
        return std::nullopt;
    }
    int32_t end = mOffset;
    while (end < max && mBuffer[static_cast<size_t>(end)] != CarriageReturn &&
           mBuffer[static_cast<size_t>(end)] != LineFeed)
        ++end;
    std::string line = ReadLine(mBuffer, mOffset, end - mOffset);
    // Steps over one line-end byte. When the line ran to the end of the buffer this leaves the
    // offset one past it, which canRead and the check above both treat as the end.
    mOffset = end + 1;
    return line;
}

std::string GameByteReader::ReadLine(const std::vector<uint8_t>& buffer, int32_t start, int32_t count)
{
    if (start < 0 || count <= 0 || static_cast<size_t>(start) >= buffer.size())
        return {};
    // The count is cut to what the buffer holds: with 10 bytes, start 8 and count 5 give 2 bytes.
    const size_t length = std::min(static_cast<size_t>(count), buffer.size() - static_cast<size_t>(start));
    return std::string(reinterpret_cast<const char*>(buffer.data()) + start, length);
}

std::unordered_map<std::string, std::string> GameByteReader::ReadDictionary()
{
    std::unordered_map<std::string, std::string> dictionary;
    while (canRead()) {
        std::optional<std::string> line = ReadLine();
        // Happens although canRead was true, when only line ends or other control bytes were left.
        if (!line)
            break;
        if (line->starts_with("//"))
            continue;
        const size_t equals = line->find('=');
        // Lines with nothing before or after the sign are dropped. The first sign splits the line,
        // so "a=b=c" gives the key "a" and the value "b=c".
        if (equals == std::string::npos || equals == 0 || equals + 1 == line->size())
            continue;
        const std::string_view text(*line);
        std::string key(Trimmed(text.substr(0, equals)));
        // Trimming comes before the conversion, so a written line break at either end of the value
        // survives.
        dictionary[std::move(key)] = WithLineBreaks(std::string(Trimmed(text.substr(equals + 1))));
    }
    return dictionary;
}

GameBetterList<std::string>* GameByteReader::ReadCSV()
{
    mTemp.Clear();
    std::string line;
    bool insideQuotes = false;
    size_t wordStart = 0;
    while (canRead()) {
        if (insideQuotes) {
            // Empty lines are not skipped here, because inside quotes they are part of the cell.
            std::optional<std::string> next = ReadLine(false);
            if (!next)
                return nullptr;
            // ReadLine drops the line end, so it is put back as part of the cell.
            line += '\n';
            line += WithLineBreaks(std::move(*next));
        } else {
            std::optional<std::string> next = ReadLine(true);
            if (!next)
                return nullptr;
            line = WithLineBreaks(std::move(*next));
            wordStart = 0;
        }

        const size_t max = line.size();
        // After a continued line, wordStart still marks the start of the open cell, so the whole
        // cell is scanned again and its doubled quotes are paired afresh.
        for (size_t i = wordStart; i < max; ++i) {
            const char ch = line[i];
            if (ch == ',') {
                // Commas split cells only outside quotes. In a,"b,c",d the first comma adds a, the
                // second is kept as text, the closing quote adds b,c and the remainder d is added
                // after the loop.
                if (!insideQuotes) {
                    mTemp.Add(line.substr(wordStart, i - wordStart));
                    wordStart = i + 1;
                }
            } else if (ch == '"') {
                if (!insideQuotes) {
                    wordStart = i + 1;
                    insideQuotes = true;
                    continue;
                }
                // A closing quote at the very end of the line finishes the row, as no text is left
                // to add.
                if (i + 1 >= max) {
                    mTemp.Add(Unquoted(std::string_view(line).substr(wordStart, i - wordStart)));
                    return &mTemp;
                }
                if (line[i + 1] == '"') {
                    ++i; // an escaped quote
                    continue;
                }
                mTemp.Add(Unquoted(std::string_view(line).substr(wordStart, i - wordStart)));
                insideQuotes = false;
                if (line[i + 1] == ',') {
                    // Steps over the comma that belongs to the cell just added; otherwise the
                    // comma branch would add a further cell for it.
                    ++i;
                    wordStart = i + 1;
                }
            }
        }

        if (wordStart < max) {
            if (insideQuotes)
                continue; // the quoted cell goes on on the next line
            mTemp.Add(line.substr(wordStart));
        }
        return &mTemp;
    }
    // Also reached when the data ends inside an open quote; the cells gathered for that row are
    // then not returned.
    return nullptr;
}

} // namespace Quorvane
