/*
 * Keeps a JSON array's entries in one vector of shared pointers and writes them out as text. Edits
 * clear the cached text through MarkChanged, so the next ToString builds it again by way of
 * AppendJson. AppendJson and Save walk the entries and call the same operation on each child,
 * holding a WriteDepth for their level.
 */
#include "framework/core/DataTree.h"

#include "framework/core/Exceptions.h"

#include <ostream>

namespace Vostrel::Data {
namespace {

void CheckIndex(int32_t index, size_t size)
{
    // An index equal to the size is refused too: with 3 entries, 0 to 2 pass and 3 throws.
    if (index < 0 || static_cast<size_t>(index) >= size)
        throw IndexOutOfRangeError(
            "Index was out of range. Must be non-negative and less than the size of the collection.");
}

} // namespace

DataArray::DataArray(std::vector<DataElementPtr> items) : m_list(std::move(items)) {}

DataElementPtr DataArray::Get(int32_t index) const
{
    CheckIndex(index, m_list.size());
    return m_list[static_cast<size_t>(index)];
}

void DataArray::Set(int32_t index, DataElementPtr value)
{
    CheckIndex(index, m_list.size());
    m_list[static_cast<size_t>(index)] = std::move(value);
    MarkChanged();
}

int32_t DataArray::IndexOf(const DataElementPtr& item) const
{
    // Compares pointers, so an equal value in another element is no match, and an empty pointer
    // finds the first absent entry.
    for (size_t i = 0; i < m_list.size(); ++i)
        if (m_list[i] == item)
            return static_cast<int32_t>(i);
    return -1;
}

void DataArray::Insert(int32_t index, DataElementPtr item)
{
    // CheckIndex would refuse the size itself, which is valid here: inserting at 3 into 3 entries
    // appends.
    if (index < 0 || static_cast<size_t>(index) > m_list.size())
        throw IndexOutOfRangeError("Index must be within the bounds of the List.");
    m_list.insert(m_list.begin() + index, std::move(item));
    MarkChanged();
}

void DataArray::RemoveAt(int32_t index)
{
    CheckIndex(index, m_list.size());
    m_list.erase(m_list.begin() + index);
    MarkChanged();
}

bool DataArray::Remove(const DataElementPtr& item)
{
    MarkChanged();
    int32_t index = IndexOf(item);
    if (index < 0)
        return false;
    m_list.erase(m_list.begin() + index);
    return true;
}

void DataArray::Add(DataElementPtr item)
{
    if (!item)
        return;
    m_list.push_back(std::move(item));
    MarkChanged();
}

void DataArray::AddRange(const std::vector<DataElementPtr>& items)
{
    m_list.insert(m_list.end(), items.begin(), items.end());
    MarkChanged();
}

void DataArray::CopyTo(std::vector<DataElementPtr>& array, size_t index) const
{
    // Grows the target but never shrinks it: 3 entries copied at 1 into a target of 2 resize it to
    // 4 and fill slots 1 to 3.
    if (index + m_list.size() > array.size())
        array.resize(index + m_list.size());
    for (const auto& item : m_list)
        array[index++] = item;
}

void DataArray::Clear()
{
    m_list.clear();
    MarkChanged();
}

void DataArray::ReleaseChildren(std::vector<DataElementPtr>& out)
{
    for (auto& item : m_list)
        out.push_back(std::move(item));
    m_list.clear();
}

void DataArray::AppendJson(std::string& out) const
{
    const WriteDepth depth;
    out.push_back('[');
    for (size_t i = 0; i < m_list.size(); ++i) {
        if (i > 0)
            out += ", ";
        if (m_list[i])
            m_list[i]->AppendJson(out);
        else
            out += "null";
    }
    out.push_back(']');
}

// Calls Save on the children rather than AppendJson, so a nested date is written as text where
// AppendJson would throw.
void DataArray::Save(std::ostream& stream) const
{
    const WriteDepth depth;
    stream << '[';
    for (size_t i = 0; i < m_list.size(); ++i) {
        if (i > 0)
            stream << ", ";
        if (m_list[i])
            m_list[i]->Save(stream);
        else
            stream << "null";
    }
    stream << ']';
}

} // namespace Vostrel::Data
