/*
 * Turns JSON text into a tree by letting nlohmann's sax_parse call TreeBuilder once per event.
 * Scalars and finished containers pass through Value, which puts them into the innermost open
 * container or makes them the root. A handler that returns false stops the reading, and Parse then
 * throws with the message left in m_error. Each parse uses its own builder, so no state carries
 * over.
 */
#include "framework/core/DataJsonParser.h"

#include "framework/core/DataTree.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Vostrel::Data {
namespace {

// Builds the tree from the JSON library's events. Containers are kept on a stack with the key
// their next value goes under.
class TreeBuilder {
public:
    using json = nlohmann::json;

    bool null() { return Value(nullptr); }
    bool boolean(bool value) { return Value(std::make_shared<DataPrimitve>(value)); }
    bool number_integer(json::number_integer_t value)
    {
        return Value(std::make_shared<DataPrimitve>(static_cast<int64_t>(value)));
    }
    bool number_unsigned(json::number_unsigned_t value)
    {
        // The library reports non-negative integers as unsigned, so 5 comes here and is stored as
        // int64_t; 9223372036854775808 is one past the signed range and stays unsigned.
        if (value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return Value(std::make_shared<DataPrimitve>(static_cast<int64_t>(value)));
        return Value(std::make_shared<DataPrimitve>(static_cast<uint64_t>(value)));
    }
    bool number_float(json::number_float_t value, const json::string_t& text)
    {
        // An integer too big for 64 bits arrives here as a float; it is a Decimal when it fits.
        if (text.find_first_of(".eE") == std::string::npos) {
            // 18446744073709551616, one past the unsigned range, is tried as a Decimal; on
            // overflow the text falls through to the double below.
            try {
                if (std::optional<Decimal> big = Decimal::Parse(text))
                    return Value(std::make_shared<DataPrimitve>(*big));
            } catch (const OverflowError&) {
            }
        }
        return Value(std::make_shared<DataPrimitve>(static_cast<double>(value)));
    }
    bool string(json::string_t& value) { return Value(std::make_shared<DataPrimitve>(std::move(value))); }
    bool binary(json::binary_t&) { return Value(nullptr); }
    bool start_object(std::size_t)
    {
        if (TooDeep())
            return false;
        m_stack.push_back({std::make_shared<DataObject>(), {}});
        return true;
    }
    bool key(json::string_t& name)
    {
        // Kept in the object's own stack entry, so keys read inside a nested value don't overwrite
        // it before that value closes.
        m_stack.back().key = std::move(name);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t)
    {
        if (TooDeep())
            return false;
        m_stack.push_back({std::make_shared<DataArray>(), {}});
        return true;
    }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error)
    {
        m_error = error.what();
        return false;
    }

    DataElementPtr Root() const { return m_root; }
    const std::string& Error() const { return m_error; }

private:
    struct Open {
        DataElementPtr container;
        std::string key;
    };

    bool TooDeep()
    {
        // Checked before the push: with 512 containers open the next one is refused, the same
        // limit the writers apply.
        if (m_stack.size() < static_cast<size_t>(DataElement::MaxDepth))
            return false;
        m_error = "JSON text nests deeper than " + std::to_string(DataElement::MaxDepth) + " levels";
        return true;
    }
    bool Value(DataElementPtr value)
    {
        if (m_stack.empty()) {
            m_root = std::move(value);
            return true;
        }
        Open& top = m_stack.back();
        // Set lets a repeated key overwrite, and Add drops an empty pointer, which is how nulls
        // vanish from arrays.
        if (top.container->DataType() == DataType::Object)
            top.container->Set(top.key, std::move(value));
        else
            static_cast<DataArray&>(*top.container).Add(std::move(value));
        return true;
    }
    bool Close()
    {
        // Moved out before the pop destroys its entry; after the pop, Value sees the parent, or an
        // empty stack for the root.
        DataElementPtr done = std::move(m_stack.back().container);
        m_stack.pop_back();
        return Value(std::move(done));
    }

    std::vector<Open> m_stack;
    DataElementPtr m_root;
    std::string m_error;
};

bool IsBlankText(std::string_view text)
{
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            return false;
    return true;
}

} // namespace

DataElementPtr DataJsonParser::Parse(std::string_view json)
{
    // The library treats text without a value as an error, so blank input is answered before it is
    // called.
    if (IsBlankText(json))
        return nullptr;
    TreeBuilder builder;
    bool ok = nlohmann::json::sax_parse(json.begin(), json.end(), &builder, nlohmann::json::input_format_t::json, true);
    if (!ok)
        throw JsonReaderError(builder.Error().empty() ? "malformed JSON text" : builder.Error());
    return builder.Root();
}

} // namespace Vostrel::Data
