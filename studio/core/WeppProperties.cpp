/*
 * Holds the non-template parts of the properties: the type name shown in exception messages, and
 * two change tests that pass the stored error range to WeppMath::Approximately and negate its
 * answer.
 */
#include "studio/core/WeppProperties.h"

#include "platform/ioc/TypeName.h"
#include "studio/core/WeppMath.h"

namespace Quorvane {
namespace detail {

std::string FullTypeName(const std::type_info& type) { return "Quorvane." + Platform::Ioc::SimpleTypeName(type); }

} // namespace detail

bool WeppDetectableFloatValue::IsNonNullDifferent(const float& value1, const float& value2) const
{
    return !WeppMath::Approximately(value1, value2, m_ErrorRange);
}

bool WeppDetectableVector3Value::IsNonNullDifferent(const Engine::Vector3& value1, const Engine::Vector3& value2) const
{
    return !WeppMath::Approximately(value1, value2, m_ErrorRange);
}

} // namespace Quorvane
