/*
 * Reads a bundle manifest's JSON text into a ManifestText by one of two routes. ReadManifestText
 * first tries a direct pass with TextReader, which gives up on a known member of an unexpected
 * kind; it then clears the output and lets the JSON parser send events to ManifestReader, which
 * tolerates such members. In the event route a stack of contexts says where each value stands,
 * while m_key and m_list say what it belongs to. Both routes drop what an earlier copy of a
 * repeated key left, which keeps their results alike.
 */
#include "engine/resources/ManifestText.h"

#include "engine/core/JsonRead.h"
#include "engine/core/JsonTextItems.h"
#include "engine/core/JsonTextReader.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Engine {
namespace {

using JsonText::Number;
using JsonText::ReadElements;
using JsonText::ReadMembers;
using JsonText::TextReader;

// Reads a manifest's text into ManifestText as the parser lexes it, without building a JSON tree
// of it.
class ManifestReader final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit ManifestReader(ManifestText& out) : m_out(out) {}

    bool null() override
    {
        // key() has already marked the list as NotAList, and a null corrects that to Null. Other
        // scalars leave the mark as it is.
        if (Current() == Context::Top && ListOfKey())
            ListOfKey()->state = ManifestText::List::State::Null;
        return Scalar(nlohmann::json());
    }
    bool boolean(bool value) override { return Scalar(value); }
    bool number_integer(number_integer_t value) override { return Scalar(value); }
    bool number_unsigned(number_unsigned_t value) override
    {
        // Only unsigned numbers are kept. A size of -1 arrives at number_integer and one of 1.5 at
        // number_float, so the member stays empty.
        if (Current() == Context::Entry && (m_key == "offset" || m_key == "size"))
            (m_key == "offset" ? LastEntry().offset : LastEntry().size) = value;
        return Scalar(value);
    }
    bool number_float(number_float_t value, const string_t&) override { return Scalar(value); }
    bool string(string_t& value) override
    {
        if (Current() == Context::Top) {
            if (m_key == "name")
                m_out.name = value;
            else if (m_key == "hash")
                m_out.hash = value;
            else if (m_key == "checksum")
                m_out.checksum = value;
        } else if (Current() == Context::Entry) {
            if (m_key == "path")
                LastEntry().path = value;
            else if (m_key == "kind")
                LastEntry().kind = value;
            else if (m_key == "name")
                LastEntry().name = value;
        } else if (Current() == Context::Dependencies) {
            // Only texts directly in the list are kept: a number there is passed over, and a
            // nested list or object is entered as Skip.
            m_out.dependencies.push_back(value);
        }
        return Scalar(value);
    }
    // JSON text has no binary values; the interface requires the method.
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override
    {
        // An empty stack means the root value. If the root is anything but an object, `object`
        // stays false, though the parse itself can still succeed.
        if (m_stack.empty()) {
            m_out.object = true;
            m_stack.push_back(Context::Top);
        } else if (Current() == Context::List) {
            // The entry is added before its context is pushed, so LastEntry() has an entry to
            // return whenever the context is Entry.
            m_list->entries.push_back({true, {}, {}, {}, {}, {}});
            m_stack.push_back(Context::Entry);
        } else {
            // Covers unknown members, objects nested inside an entry, and an object where a list
            // belongs; in that last case the list keeps the NotAList set by key().
            m_stack.push_back(Context::Skip);
        }
        return true;
    }
    bool key(string_t& value) override
    {
        // Keys inside skipped values are ignored, so m_key still names the member of the enclosing
        // object.
        if (Current() != Context::Top && Current() != Context::Entry)
            return true;
        m_key = value;
        if (Current() == Context::Entry) {
            // Members are reset at the key, before the value is known, so that a later value of
            // the wrong kind also wipes an earlier good one: {"path": "a", "path": 5} ends with no
            // path.
            auto& e = LastEntry();
            if (m_key == "path")
                e.path.reset();
            else if (m_key == "kind")
                e.kind.reset();
            else if (m_key == "name")
                e.name.reset();
            else if (m_key == "offset")
                e.offset.reset();
            else if (m_key == "size")
                e.size.reset();
        } else if (m_key == "name") {
            m_out.name.reset();
        } else if (m_key == "hash") {
            m_out.hash.reset();
        } else if (m_key == "checksum") {
            m_out.checksum.reset();
        } else if (m_key == "version") {
            m_out.version = 0;
        } else if (m_key == "dependencies") {
            m_out.dependencies.clear();
        } else if (auto* list = ListOfKey()) {
            *list = {ManifestText::List::State::NotAList, {}};
        }
        return true;
    }
    bool end_object() override
    {
        // Each start event pushes exactly one context, whichever branch it takes, so one pop
        // restores the enclosing one.
        m_stack.pop_back();
        return true;
    }
    bool start_array(std::size_t) override
    {
        if (!m_stack.empty() && Current() == Context::Top && ListOfKey()) {
            // Points into m_out and stays in use for the whole list; entries and scalars met in
            // the List context are appended through it.
            m_list = ListOfKey();
            m_list->state = ManifestText::List::State::List;
            m_stack.push_back(Context::List);
        } else if (!m_stack.empty() && Current() == Context::Top && m_key == "dependencies") {
            m_stack.push_back(Context::Dependencies);
        } else {
            // A list inside a list counts as one entry that is no object; its contents are
            // skipped.
            if (!m_stack.empty() && Current() == Context::List)
                m_list->entries.emplace_back();
            m_stack.push_back(Context::Skip);
        }
        return true;
    }
    bool end_array() override
    {
        m_stack.pop_back();
        return true;
    }
    // Returning false ends the parse, and sax_parse then reports failure.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    enum class Context { Top, List, Entry, Dependencies, Skip };

    // Before the root opens, and for a root that is a plain scalar, there is no context; answering
    // Skip makes such values be ignored and avoids back() on an empty stack.
    Context Current() const { return m_stack.empty() ? Context::Skip : m_stack.back(); }
    ManifestText::Entry& LastEntry() { return m_list->entries.back(); }
    ManifestText::List* ListOfKey()
    {
        return m_key == "assets" ? &m_out.assets : m_key == "scenes" ? &m_out.scenes : nullptr;
    }
    // A scalar in a list is an entry that is no object; the version is read as JsonValue reads it.
    bool Scalar(const nlohmann::json& value)
    {
        if (Current() == Context::List)
            m_list->entries.emplace_back();
        else if (Current() == Context::Top && m_key == "version")
            m_out.version = JsonAs<int>(value).value_or(0);
        return true;
    }

    ManifestText& m_out;
    std::vector<Context> m_stack;
    std::string m_key;
    ManifestText::List* m_list = nullptr;
};

// emplace() replaces a value left by an earlier copy of the key. If the read fails the member
// stays set, which is harmless only because the caller clears the output.
bool ReadTextInto(TextReader& reader, std::optional<std::string>& out) { return reader.ReadString(out.emplace()); }

bool ReadUnsignedInto(TextReader& reader, std::optional<uint64_t>& out)
{
    Number n;
    // A number of another kind fails the whole direct pass rather than just this member; the event
    // route then leaves the member empty.
    if (!reader.ReadNumber(n) || n.kind != Number::Kind::Unsigned)
        return false;
    out = n.u;
    return true;
}

// A whole number that fits an int, as the parser's reading gives it; other versions are left to it.
bool ReadVersion(TextReader& reader, int& out)
{
    Number n;
    if (!reader.ReadNumber(n))
        return false;
    // The bounds are tested before the casts. An unsigned 2147483648 is one past the largest int,
    // so it matches neither case and goes to the parser.
    if (n.kind == Number::Kind::Unsigned && n.u <= uint64_t(std::numeric_limits<int>::max()))
        out = static_cast<int>(n.u);
    else if (n.kind == Number::Kind::Signed && n.s >= std::numeric_limits<int>::min())
        out = static_cast<int>(n.s);
    else
        return false;
    return true;
}

bool ReadEntry(TextReader& reader, ManifestText::Entry& entry)
{
    entry.object = true;
    return ReadMembers(reader, [&](std::string_view key) {
        if (key == "path")
            return ReadTextInto(reader, entry.path);
        if (key == "kind")
            return ReadTextInto(reader, entry.kind);
        if (key == "name")
            return ReadTextInto(reader, entry.name);
        if (key == "offset")
            return ReadUnsignedInto(reader, entry.offset);
        if (key == "size")
            return ReadUnsignedInto(reader, entry.size);
        // An unknown key's value must still be consumed, or the reader would not stand at the next
        // member.
        return reader.SkipValue();
    });
}

// A list of entry objects, or null.
bool ReadList(TextReader& reader, ManifestText::List& list)
{
    // Starts afresh, so a repeated list replaces the earlier one instead of adding to it.
    list = {};
    if (reader.TakeNull()) {
        list.state = ManifestText::List::State::Null;
        return true;
    }
    if (reader.Peek() != '[')
        return false;
    list.state = ManifestText::List::State::List;
    // The element is checked for '{' before an entry is added. Any other element fails this route,
    // and the event route records it as an entry with `object` false.
    return ReadElements(reader, [&] { return reader.Peek() == '{' && ReadEntry(reader, list.entries.emplace_back()); });
}

bool ReadTexts(TextReader& reader, std::vector<std::string>& out)
{
    out.clear();
    return ReadElements(reader, [&] { return reader.ReadString(out.emplace_back()); });
}

} // namespace

// Writes only the members it meets; the others keep what `out` held on entry.
bool detail::ReadManifestStraight(std::string_view text, ManifestText& out)
{
    TextReader reader(text);
    out.object = reader.Peek() == '{';
    // The end of the text is checked only after the members were read, so anything left after the
    // closing brace fails this route.
    return ReadMembers(reader,
                       [&](std::string_view key) {
                           if (key == "name")
                               return ReadTextInto(reader, out.name);
                           if (key == "hash")
                               return ReadTextInto(reader, out.hash);
                           if (key == "checksum")
                               return ReadTextInto(reader, out.checksum);
                           if (key == "version")
                               return ReadVersion(reader, out.version);
                           if (key == "dependencies")
                               return ReadTexts(reader, out.dependencies);
                           if (key == "assets")
                               return ReadList(reader, out.assets);
                           if (key == "scenes")
                               return ReadList(reader, out.scenes);
                           return reader.SkipValue();
                       }) &&
           reader.AtEnd();
}

bool detail::ReadManifestParsed(std::string_view text, ManifestText& out)
{
    ManifestReader reader(out);
    // An exception thrown during the parse also counts as a failed read; `out` may then be partly
    // filled.
    try {
        return nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &reader);
    } catch (...) {
        return false;
    }
}

bool ReadManifestText(std::string_view text, ManifestText& out)
{
    if (detail::ReadManifestStraight(text, out))
        return true;
    // The first attempt may have stored members before failing: with a name followed by a version
    // of 1.5, the name is already set. Clearing lets the second route start from defaults.
    out = {};
    return detail::ReadManifestParsed(text, out);
}

} // namespace Engine
