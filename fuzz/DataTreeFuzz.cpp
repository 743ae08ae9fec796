// The JSON data tree: any text either reads or is refused with JsonReaderError, and what reads
// prints, reads back and prints the same again.

#include "framework/core/DataTree.h"

#include "fuzz/FuzzSupport.h"

#include <cstdlib>
#include <sstream>

using namespace Vostrel::Data;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DataElementPtr root;
    try {
        root = DataElement::Parse(Fuzz::Text(data, size));
    } catch (const JsonReaderError&) {
        return 0;
    }
    (void)root->ToString();
    std::ostringstream bytes;
    root->Save(bytes);
    if (root->IsNull())
        return 0;
    std::string printed;
    root->AppendJson(printed);
    std::string again;
    DataElement::Parse(printed)->AppendJson(again);
    if (again != printed)
        std::abort(); // the printed form does not read back as itself
    return 0;
}
