#pragma once

// A bundle manifest's members as its text holds them, before AssetBundle checks them. The text is
// read straight into them when it is written the way the bundle builder writes a manifest, and
// through the JSON parser otherwise; both readings give the same members for the same text.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A list member is absent, null, not a list, or a list of entries; an entry keeps the members of
// the right kind, and an element that is no object is an entry with `object` false.
struct ManifestText {
    struct Entry {
        bool object = false;
        std::optional<std::string> path, kind, name;
        std::optional<uint64_t> offset, size;
        bool operator==(const Entry&) const = default;
    };
    struct List {
        enum class State { Absent, Null, NotAList, List } state = State::Absent;
        std::deque<Entry> entries; // grown without moving the entries read so far
        bool operator==(const List&) const = default;
    };
    bool object = false;
    std::optional<std::string> name, hash, checksum;
    int version = 0;
    std::vector<std::string> dependencies;
    List assets, scenes;
    bool operator==(const ManifestText&) const = default;
};

// Reads a manifest's text into `out`: members it does not know are skipped at any depth, and the
// last of a repeated member counts, as in a JSON object. False when the text is not JSON.
bool ReadManifestText(std::string_view text, ManifestText& out);

namespace detail {

// Reads the text without a JSON tree or parser when every member it knows has the kind the
// builder writes (texts without \u escapes, offsets and sizes as unsigned numbers, a whole-number
// version, a list of texts for the dependencies); false, with `out` to be thrown away, for any
// other text, which ReadManifestParsed then reads.
bool ReadManifestStraight(std::string_view text, ManifestText& out);

// Reads any JSON text through the parser's event interface, members of any kind included.
bool ReadManifestParsed(std::string_view text, ManifestText& out);

} // namespace detail

} // namespace Engine
