#pragma once

// Reads JSON text into a data tree, on the JSON library's event reader. Numbers written with a
// point or an exponent become doubles; other numbers 64-bit integers, unsigned when too big for
// signed, and Decimal when too big for both. Within an object a later repeat of a key replaces
// the earlier value and a JSON null is kept as no element; within an array a JSON null leaves no
// entry. Malformed text, and text nesting deeper than DataElement::MaxDepth, throws JsonReaderError.

#include "framework/core/DataElement.h"

namespace Vostrel::Data {

class IJsonParser {
public:
    virtual ~IJsonParser() = default;
    virtual DataElementPtr Parse(std::string_view json) = 0;
};

class DataJsonParser : public IJsonParser {
public:
    // The tree's root; no element for a top-level JSON null or a text without a value.
    DataElementPtr Parse(std::string_view json) override;
};

} // namespace Vostrel::Data
