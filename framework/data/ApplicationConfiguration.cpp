#include "framework/data/ApplicationConfiguration.h"

namespace Vostrel::Data {

DataElementPtr ApplicationConfiguration(std::string_view /*id*/)
{
    // The application object's configuration cascade is not part of the kernel yet.
    return DataElement::Null();
}

} // namespace Vostrel::Data
