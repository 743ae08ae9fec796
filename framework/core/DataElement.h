#pragma once

// The JSON data tree. Elements are shared objects (DataElementPtr); containers hold shared
// references and an element may sit in several places. Three "nothing"s are distinct:
//   - no element (a null DataElementPtr): what a JSON null parses to inside an object, and what
//     ToDataElement(nullptr) gives;
//   - the Null element (DataElement::Null()): the one NullElement, answered by every read of a
//     missing key or position; reading it again answers itself, so walks never fail;
//   - a primitive without value: a DataPrimitve whose DataType() is Null.
// Objects and arrays cache their JSON text; a change made through an element's own operations
// clears only that element's cache, so a container written earlier keeps answering its old text
// until it is changed itself. Elements compare by identity. Main thread only.
// Containers nest at most MaxDepth deep: the reader refuses deeper text, and writing a deeper tree
// built in code (or one that contains itself) throws InvalidOperationError. Releasing a tree frees
// it level by level without recursion, however deep it was built.
// Include framework/core/DataTree.h, which brings the element kinds and the conversion templates.

#include "framework/core/DictionaryMappers.h"
#include "framework/core/Uri.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vostrel::Data {

enum class DataType : int32_t { String = 0, Number = 1, Object = 2, Array = 3, Boolean = 4, Null = 5 };

class DataElement;
class DataPrimitve;
using DataElementPtr = std::shared_ptr<DataElement>;
using DataPair = std::pair<std::string, DataElementPtr>;
using DataPairs = DefaultingDictionary<std::string, DataElementPtr>;

// Malformed JSON text, with the reader's message.
class JsonReaderError : public std::runtime_error {
public:
    explicit JsonReaderError(const std::string& what) : std::runtime_error(what) {}
};

class DataElement {
public:
    DataElement() = default;
    virtual ~DataElement() = default;
    DataElement(const DataElement&) = delete;
    DataElement& operator=(const DataElement&) = delete;

    virtual int32_t Count() const { return 0; }
    virtual ::Vostrel::Data::DataType DataType() const = 0;
    // The pairs of an object, in their order; empty for every other element.
    virtual const DataPairs& GetDataPairs() const;
    // The items of an array, in order (absent entries included); empty for every other element.
    virtual const std::vector<DataElementPtr>& Items() const;
    // Reads never fail: a missing position or key answers the Null element. (An array throws
    // IndexOutOfRangeError for a position outside it.)
    virtual DataElementPtr Get(int32_t index) const;
    virtual DataElementPtr Get(std::string_view key) const;
    // Writes into anything but an object or array are ignored.
    virtual void Set(int32_t index, DataElementPtr value);
    virtual void Set(std::string_view key, DataElementPtr value);
    virtual bool ContainsKey(std::string_view key) const;
    // Writes the JSON text as UTF-8 bytes to the stream. Unlike the text form, every primitive
    // can be written: dates, identifiers and the like as their quoted text.
    virtual void Save(std::ostream& stream) const;
    // Writes the JSON text to a text writer; see AppendJson for what fails.
    void SaveText(std::ostream& writer) const;
    // Objects take the other object's pairs whose keys they lack (top level only, shared, not
    // copied); everything else ignores it.
    virtual void Merge(const DataElementPtr& other);
    // An object or array: its JSON text (cached). A primitive: its value's text ("True" for a
    // boolean). The Null element: the empty text.
    virtual std::string ToString() const;
    // Appends this element's JSON text. Throws NotImplementedError for a text-kind primitive
    // whose value is not a text (a date, an identifier, a span, an address, a character).
    virtual void AppendJson(std::string& out) const = 0;

    static constexpr int32_t MaxDepth = 512;

    DataElementPtr operator[](std::string_view key) const { return Get(key); }
    DataElementPtr operator[](int32_t index) const { return Get(index); }

    // True exactly for the Null element (not for a primitive without value).
    bool IsNull() const;

    static const DataElementPtr& Null();
    // The placeholder address answered for a missing address.
    static const Uri& ErrorUri();
    // Parses JSON text. The root remembers the text, so its ToString answers it exactly until the
    // root itself changes. A top-level JSON null, and a text with no value at all, give the Null
    // element. Throws JsonReaderError for malformed text.
    static DataElementPtr Parse(std::string_view json);
    // Only the double quote and the backslash get a backslash before them; control characters
    // are written as JSON escapes (\n, \t, \u001f ...) so that strict readers accept the text.
    static std::string EscapeString(std::string_view text);

    // A primitive holding the value (see DataPrimitve for the value types), or the Null element
    // for nullptr and for values of any other type (enumerations included).
    template <class T> static DataElementPtr ToDataPrimitive(const T& value);
    // nullptr gives no element; an element is kept as it is; a range of text-keyed pairs gives an
    // object (a repeated key throws ArgumentError); any other range an array; an empty optional no
    // element; anything else ToDataPrimitive.
    template <class T> static DataElementPtr ToDataElement(const T& value);
    // Lazy views that convert each pair's value or each item with ToDataElement while walked.
    template <class Range> static auto ToDataPairEnumerable(const Range& pairs);
    template <class Range> static auto ToDataElementEnumerable(const Range& items);
    // A new primitive holding the value: the conversion from a value.
    template <class T> static DataElementPtr From(T value);

protected:
    friend class DataJsonParser;
    void MarkChanged() const { m_isSynced = false; }
    // The cached text of an object or array, filled by ToString.
    const std::string& CachedJson() const;
    // Containers move the children they hold into `out` and keep none.
    virtual void ReleaseChildren(std::vector<DataElementPtr>& /*out*/) {}
    // Drops the elements; a child that nothing else holds is emptied before it dies, so a deep
    // tree is freed from a worklist instead of by nested destructors.
    static void ReleaseAll(std::vector<DataElementPtr> elements);

    // Counts the containers being written, one per level; throws InvalidOperationError past MaxDepth.
    class WriteDepth {
    public:
        WriteDepth();
        ~WriteDepth();
        WriteDepth(const WriteDepth&) = delete;
        WriteDepth& operator=(const WriteDepth&) = delete;
    };

    mutable std::string m_json;
    mutable bool m_isSynced = false;
};

class NullElement final : public DataElement {
public:
    static const DataElementPtr& Instance();
    ::Vostrel::Data::DataType DataType() const override { return DataType::Null; }
    std::string ToString() const override { return {}; }
    void AppendJson(std::string& out) const override { out += "null"; }
};

} // namespace Vostrel::Data
