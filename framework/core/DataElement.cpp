/*
 * Gives elements their shared base behaviour: defaults for reads and writes, a cached JSON text,
 * release without recursion, and escaping. ToString on a container goes through CachedJson, which
 * runs the virtual AppendJson when m_isSynced is false; Parse fills the same cache with its input.
 * Containers override the defaults they support, and their nested writes share one depth counter
 * per thread.
 */
#include "framework/core/DataTree.h"

#include "framework/core/Exceptions.h"

#include <ostream>

namespace Vostrel::Data {
namespace {

const DataPairs& NoPairs()
{
    // Returned by reference for elements without pairs, so it has to outlive the call.
    static const DataPairs pairs(nullptr);
    return pairs;
}

const std::vector<DataElementPtr>& NoItems()
{
    static const std::vector<DataElementPtr> items;
    return items;
}

thread_local int32_t t_writeDepth = 0;

bool NeedsEscape(unsigned char c) { return c == '"' || c == '\\' || c < 0x20; }

void AppendEscaped(std::string& out, unsigned char c)
{
    static const char hex[] = "0123456789abcdef";
    switch (c) {
    case '"':
        out += "\\\"";
        return;
    case '\\':
        out += "\\\\";
        return;
    case '\b':
        out += "\\b";
        return;
    case '\f':
        out += "\\f";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\t':
        out += "\\t";
        return;
    default:
        if (c < 0x20) {
            out += "\\u00";
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 0xF]);
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
}

} // namespace

const DataPairs& DataElement::GetDataPairs() const { return NoPairs(); }
const std::vector<DataElementPtr>& DataElement::Items() const { return NoItems(); }
DataElementPtr DataElement::Get(int32_t) const { return Null(); }
DataElementPtr DataElement::Get(std::string_view) const { return Null(); }
void DataElement::Set(int32_t, DataElementPtr) {}
void DataElement::Set(std::string_view, DataElementPtr) {}
bool DataElement::ContainsKey(std::string_view) const { return false; }
void DataElement::Merge(const DataElementPtr&) {}

void DataElement::Save(std::ostream& stream) const
{
    std::string text;
    AppendJson(text);
    stream << text;
}

void DataElement::SaveText(std::ostream& writer) const
{
    std::string text;
    AppendJson(text);
    writer << text;
}

std::string DataElement::ToString() const { return CachedJson(); }

const std::string& DataElement::CachedJson() const
{
    if (!m_isSynced) {
        // Written aside first, so a failing write leaves the cache as it was.
        std::string text;
        AppendJson(text);
        m_json = std::move(text);
        m_isSynced = true;
    }
    return m_json;
}

void DataElement::ReleaseAll(std::vector<DataElementPtr> elements)
{
    while (!elements.empty()) {
        // Taken out of the vector before ReleaseChildren appends to it, since growth could move
        // the storage.
        DataElementPtr element = std::move(elements.back());
        elements.pop_back();
        // A count of one means this local is the last owner. Shared elements keep their children,
        // and an emptied one dies at the end of the pass with nothing left to recurse into.
        if (element && element.use_count() == 1)
            element->ReleaseChildren(elements);
    }
}

DataElement::WriteDepth::WriteDepth()
{
    // Thrown before the increment: a guard whose constructor throws never runs its destructor, so
    // the count stays balanced. With 512 containers open, the next one fails.
    if (t_writeDepth >= MaxDepth)
        throw InvalidOperationError("The data tree nests deeper than " + std::to_string(MaxDepth) +
                                    " levels (or contains itself) and cannot be written as JSON.");
    ++t_writeDepth;
}

DataElement::WriteDepth::~WriteDepth() { --t_writeDepth; }

bool DataElement::IsNull() const { return this == Null().get(); }

const DataElementPtr& DataElement::Null() { return NullElement::Instance(); }

const DataElementPtr& NullElement::Instance()
{
    static const DataElementPtr instance = std::make_shared<NullElement>();
    return instance;
}

const Uri& DataElement::ErrorUri()
{
    static const Uri uri("http://0.0.0.0/");
    return uri;
}

DataElementPtr DataElement::Parse(std::string_view json)
{
    static DataJsonParser parser;
    DataElementPtr root = parser.Parse(json);
    if (!root)
        return Null();
    // The Null element is one shared instance, so it must not take on the text of a single parse.
    if (!root->IsNull()) {
        root->m_json = std::string(json);
        root->m_isSynced = true;
    }
    return root;
}

std::string DataElement::EscapeString(std::string_view text)
{
    size_t first = 0;
    while (first < text.size() && !NeedsEscape(static_cast<unsigned char>(text[first])))
        ++first;
    if (first == text.size())
        return std::string(text);
    // The part that needs no escapes is copied in one piece: for a"b the prefix is a, and the loop
    // then appends \"b.
    std::string out(text.substr(0, first));
    out.reserve(text.size() + 8);
    for (size_t i = first; i < text.size(); ++i)
        AppendEscaped(out, static_cast<unsigned char>(text[i]));
    return out;
}

void AppendJsonString(std::string& out, std::string_view text)
{
    out.push_back('"');
    size_t first = 0;
    while (first < text.size() && !NeedsEscape(static_cast<unsigned char>(text[first])))
        ++first;
    out.append(text.substr(0, first));
    for (size_t i = first; i < text.size(); ++i)
        AppendEscaped(out, static_cast<unsigned char>(text[i]));
    out.push_back('"');
}

} // namespace Vostrel::Data
