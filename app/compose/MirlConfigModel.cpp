/*
 * Writes bindings out as log text and finds, by its id, the one configuration row whose bindings
 * are handed on.
 */
#include "app/compose/MirlConfigModel.h"

#include "framework/core/CollectionExtensions.h"

namespace Vostrel {

std::string BindingData::ToString() const
{
    return "{ Bind:" + Bind + ", To:" + To + ", Options:" + ICollectionExtensions::ArrayString(Options) + " }";
}

std::string MirlConfigData::ToLogString() const
{
    return "MirlConfigData: Bindings:" + ICollectionExtensions::ArrayString(bindings);
}

std::vector<BindingData> MirlConfigModel::GetBindings() const
{
    // The result is a copy, so callers cannot alter the loaded row.
    for (const MirlConfigData& config : _configs)
        if (config.id == BindingsRowId)
            return config.bindings;
    return {};
}

} // namespace Vostrel
