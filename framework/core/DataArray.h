#pragma once

// A JSON array of elements. It may hold absent entries (no element), which are written as null;
// Add skips them, AddRange and the constructor keep them. Positions outside the array throw
// IndexOutOfRangeError; reads by key answer the Null element.

#include "framework/core/DataElement.h"

namespace Vostrel::Data {

class DataArray : public DataElement {
public:
    DataArray() = default;
    explicit DataArray(std::vector<DataElementPtr> items);
    ~DataArray() override { ReleaseAll(std::move(m_list)); }

    int32_t Count() const override { return static_cast<int32_t>(m_list.size()); }
    ::Vostrel::Data::DataType DataType() const override { return DataType::Array; }
    const std::vector<DataElementPtr>& Items() const override { return m_list; }
    using DataElement::Get;
    using DataElement::Set;
    DataElementPtr Get(int32_t index) const override;
    void Set(int32_t index, DataElementPtr value) override;
    void Save(std::ostream& stream) const override;
    void AppendJson(std::string& out) const override;

    // Positions and membership go by identity.
    int32_t IndexOf(const DataElementPtr& item) const;
    bool Contains(const DataElementPtr& item) const { return IndexOf(item) >= 0; }
    void Insert(int32_t index, DataElementPtr item);
    void RemoveAt(int32_t index);
    bool Remove(const DataElementPtr& item);
    void Add(DataElementPtr item);
    void AddRange(const std::vector<DataElementPtr>& items);
    void CopyTo(std::vector<DataElementPtr>& array, size_t index) const;
    void Clear();
    bool IsReadOnly() const { return false; }

    std::vector<DataElementPtr>::const_iterator begin() const { return m_list.begin(); }
    std::vector<DataElementPtr>::const_iterator end() const { return m_list.end(); }

protected:
    void ReleaseChildren(std::vector<DataElementPtr>& out) override;

private:
    std::vector<DataElementPtr> m_list;
};

} // namespace Vostrel::Data
