#pragma once

// Reads UTF-8 text out of a byte array line by line, as a key/value dictionary ("key = value"
// lines, "//" comments) or as comma-separated rows (quoted cells may hold commas, doubled quotes
// and line breaks; "\n" written as backslash-n is a line break everywhere). Every row comes back
// in one list shared by all readers, valid until the next ReadCSV call on any reader: callers
// copy what they keep before reading on.

#include "studio/core/GameBetterList.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {
class TextAsset;
}

namespace Quorvane {

class GameByteReader {
public:
    explicit GameByteReader(std::vector<uint8_t> bytes);
    // The asset's raw bytes; a null asset reads nothing.
    explicit GameByteReader(const Engine::TextAsset* asset);

    bool canRead() const;

    // The next line, or nothing at the end. Skipping moves past every byte below 32 (CR, LF, tab
    // and the other control bytes; not spaces) first. A line ends at CR or LF, so a CR LF pair
    // leaves the LF as the start of the next read.
    std::optional<std::string> ReadLine() { return ReadLine(true); }
    std::optional<std::string> ReadLine(bool skipEmptyLines);
    static std::string ReadLine(const std::vector<uint8_t>& buffer, int32_t start, int32_t count);

    // Every remaining "key = value" line; a later key replaces an earlier one.
    std::unordered_map<std::string, std::string> ReadDictionary();

    // The next row in the shared list (its `size` is the number of cells), or null when no row is
    // left. A comma at the end of a line adds no empty last cell.
    GameBetterList<std::string>* ReadCSV();

private:
    std::vector<uint8_t> mBuffer;
    int32_t mOffset = 0;
    static GameBetterList<std::string> mTemp;
};

} // namespace Quorvane
