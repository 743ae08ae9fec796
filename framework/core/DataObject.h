#pragma once

// A JSON object: text keys (compared exactly) to elements, in the order keys were first added
// (a removal keeps the order of the rest). A key may hold no element, which is how a JSON null is
// kept; a read of a key that is not there answers the Null element.

#include "framework/core/DataElement.h"

namespace Vostrel::Data {

class DataObject : public DataElement {
public:
    DataObject();
    explicit DataObject(const std::vector<DataPair>& pairs);
    ~DataObject() override;

    int32_t Count() const override { return m_values.Count(); }
    ::Vostrel::Data::DataType DataType() const override { return DataType::Object; }
    const DataPairs& GetDataPairs() const override { return m_values; }
    using DataElement::Get;
    using DataElement::Set;
    DataElementPtr Get(std::string_view key) const override;
    void Set(std::string_view key, DataElementPtr value) override;
    bool ContainsKey(std::string_view key) const override;
    void Save(std::ostream& stream) const override;
    void Merge(const DataElementPtr& other) override;
    void AppendJson(std::string& out) const override;

    std::vector<std::string> Keys() const { return m_values.Keys(); }
    std::vector<DataElementPtr> Values() const { return m_values.Values(); }
    // Throws ArgumentError when the key is already present.
    void Add(std::string key, DataElementPtr value);
    void Add(const DataPair& pair) { Add(pair.first, pair.second); }
    void AddRange(const std::vector<DataPair>& pairs);
    bool Remove(std::string_view key);
    // Removes only when the key holds that same element.
    bool Remove(const DataPair& pair);
    bool TryGetValue(std::string_view key, DataElementPtr& value) const;
    bool Contains(const DataPair& pair) const;
    void CopyTo(std::vector<DataPair>& array, size_t index) const;
    void Clear();
    bool IsReadOnly() const { return false; }

    DataPairs::const_iterator begin() const { return m_values.begin(); }
    DataPairs::const_iterator end() const { return m_values.end(); }

protected:
    void ReleaseChildren(std::vector<DataElementPtr>& out) override;

private:
    DataPairs m_values;
};

} // namespace Vostrel::Data
