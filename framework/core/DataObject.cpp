/*
 * Holds a JSON object's pairs in a dictionary whose default is the Null element, which is what Get
 * answers for missing keys. Edits clear the cached text, and AppendJson and Save walk the pairs in
 * dictionary order, recursing into the values. Destruction hands the values to ReleaseAll so that
 * deep trees unwind in a loop.
 */
#include "framework/core/DataTree.h"

#include "framework/core/DataJsonText.h"

#include <ostream>

namespace Vostrel::Data {

DataObject::DataObject() : m_values(DataElement::Null()) {}

// The delegated constructor has finished by the time AddRange runs, so if a repeated key throws,
// the destructor still releases the pairs added so far.
DataObject::DataObject(const std::vector<DataPair>& pairs) : DataObject() { AddRange(pairs); }

DataObject::~DataObject()
{
    std::vector<DataElementPtr> values;
    ReleaseChildren(values);
    ReleaseAll(std::move(values));
}

void DataObject::ReleaseChildren(std::vector<DataElementPtr>& out)
{
    for (auto& value : m_values.Values())
        out.push_back(std::move(value));
    // Drops the dictionary's own references, so that ReleaseAll can see a count of one for
    // children nothing else holds.
    m_values.Clear();
}

DataElementPtr DataObject::Get(std::string_view key) const { return m_values.Get(std::string(key)); }

void DataObject::Set(std::string_view key, DataElementPtr value)
{
    m_values.Set(std::string(key), std::move(value));
    MarkChanged();
}

bool DataObject::ContainsKey(std::string_view key) const { return m_values.ContainsKey(std::string(key)); }

void DataObject::Add(std::string key, DataElementPtr value)
{
    MarkChanged();
    m_values.Add(key, std::move(value));
}

void DataObject::AddRange(const std::vector<DataPair>& pairs)
{
    // Cleared before the loop because Add can throw on a repeated key after earlier pairs have
    // gone in.
    MarkChanged();
    for (const auto& pair : pairs)
        m_values.Add(pair.first, pair.second);
}

bool DataObject::Remove(std::string_view key)
{
    MarkChanged();
    return m_values.Remove(std::string(key));
}

bool DataObject::Remove(const DataPair& pair)
{
    MarkChanged();
    if (!Contains(pair))
        return false;
    return m_values.Remove(pair.first);
}

bool DataObject::TryGetValue(std::string_view key, DataElementPtr& value) const
{
    return m_values.TryGetValue(std::string(key), value);
}

bool DataObject::Contains(const DataPair& pair) const
{
    const DataElementPtr* stored = m_values.Find(pair.first);
    // Find tells a missing key (null pointer) from a key holding no element, so a pair with an
    // empty element matches only a stored empty one.
    return stored && *stored == pair.second;
}

void DataObject::CopyTo(std::vector<DataPair>& array, size_t index) const
{
    if (index + m_values.Pairs().size() > array.size())
        array.resize(index + m_values.Pairs().size());
    for (const auto& pair : m_values)
        array[index++] = pair;
}

void DataObject::Clear()
{
    MarkChanged();
    m_values.Clear();
}

void DataObject::Merge(const DataElementPtr& other)
{
    // A null pointer or an element that is not an object fails the cast, and the cache is left
    // alone.
    const auto* object = dynamic_cast<const DataObject*>(other.get());
    if (!object)
        return;
    for (const auto& pair : object->m_values)
        m_values.AddIfMissing(pair.first, pair.second);
    MarkChanged();
}

void DataObject::AppendJson(std::string& out) const
{
    const WriteDepth depth;
    out.push_back('{');
    bool first = true;
    for (const auto& [key, value] : m_values) {
        if (!first)
            out += ", ";
        first = false;
        AppendJsonString(out, key);
        out += ": ";
        if (value)
            value->AppendJson(out);
        else
            out += "null";
    }
    out.push_back('}');
}

void DataObject::Save(std::ostream& stream) const
{
    const WriteDepth depth;
    stream << '{';
    bool first = true;
    for (const auto& [key, value] : m_values) {
        if (!first)
            stream << ", ";
        first = false;
        stream << '"' << EscapeString(key) << "\": ";
        if (value)
            value->Save(stream);
        else
            stream << "null";
    }
    stream << '}';
}

} // namespace Vostrel::Data
