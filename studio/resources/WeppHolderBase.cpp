/*
 * Stores the parent link of a holder and renders holders and their string lists as indented text
 * for logs.
 */
#include "studio/resources/WeppHolderBase.h"

namespace Quorvane {

bool WeppHolderBase::LinkParent(WeppHolderBase* parentHolder)
{
    // The base step cannot fail; overrides call it first so that sub-holders can reach upwards
    // through this holder.
    m_ParentHolder = parentHolder;
    return true;
}

std::string WeppHolderBase::PrintContent(const std::string& /*indentations*/) const
{
    return "id=" + id + " order=" + std::to_string(order) + " ";
}

std::string WeppHolderBase::Print(const std::string& indentations) const
{
    // Derived classes extend PrintContent only; the class name, brackets and line end are added
    // here.
    return indentations + "[" + ClassName() + ": " + PrintContent(indentations) + "]\n";
}

std::string WeppHolderBase::PrintSubValues(const std::string& name, const std::vector<std::string>& values,
                                           const std::string& indentations)
{
    // An empty list prints nothing, not even its header.
    if (values.empty())
        return {};
    std::string text = Header(name, "List(String)", values.size(), indentations);
    for (const auto& value : values)
        text += indentations + "\t" + value + "\n";
    return text + indentations + "}\n";
}

std::string WeppHolderBase::Header(const std::string& name, const std::string& kind, size_t count,
                                   const std::string& indentations)
{
    return indentations + "[" + name + "<" + kind + ">], count=[" + std::to_string(count) + "]: {\n";
}

} // namespace Quorvane
