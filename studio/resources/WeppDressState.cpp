/*
 * Keeps the worn item ids per role key and gives access to the one bound state model.
 * WeppDressStateModel passes reads to its data object and follows each write with a save, while
 * Instance asks an installed look-up for the model. The settings functions only build directory
 * and file paths from fixed names.
 */
#include "studio/resources/WeppDressState.h"

#include "studio/resources/ResourceConfig.h"

namespace Quorvane {

namespace RM = ResourceManagement;

std::string WeppDressStateData::ToLogString() const
{
    // The number logged is the count of role keys, not of worn items.
    return WeppLockableStateData::ToLogString() + ", roleDressItemIds [" + std::to_string(roleDressItemIds.size()) +
           "]";
}

WeppDressStateData WeppDressStateData::Clone() const
{
    WeppDressStateData copy = Create();
    CloneContent(copy);
    // The map is copied by hand here, so a member added to this class needs its own line too.
    copy.roleDressItemIds = roleDressItemIds;
    return copy;
}

void WeppDressStateData::UpdateRoleDressItems(const std::string& roleKey, std::vector<std::string> itemIds)
{
    roleDressItemIds[roleKey] = std::move(itemIds);
}

const std::vector<std::string>* WeppDressStateData::GetRoleDressItems(const std::string& roleKey) const
{
    auto it = roleDressItemIds.find(roleKey);
    // The pointer leads into the map: a later update of the same key changes the list behind it. A
    // role saved with no items gives an empty list, not null.
    return it == roleDressItemIds.end() ? nullptr : &it->second;
}

void WeppDressStateModel::UpdateRoleDressItems(const std::string& roleKey, std::vector<std::string> itemIds)
{
    _data.UpdateRoleDressItems(roleKey, std::move(itemIds));
    Save();
}

const std::vector<std::string>* WeppDressStateModel::GetRoleDressItems(const std::string& roleKey) const
{
    return _data.GetRoleDressItems(roleKey);
}

namespace {
WeppDressStateModel::InstanceLookup& Lookup()
{
    // Built on first use, so the look-up can be installed at any point of start-up.
    static WeppDressStateModel::InstanceLookup lookup;
    return lookup;
}
} // namespace

// Tested first because calling an empty std::function throws.
std::shared_ptr<WeppDressStateModel> WeppDressStateModel::Instance() { return Lookup() ? Lookup()() : nullptr; }

void WeppDressStateModel::SetInstanceLookup(InstanceLookup lookup) { Lookup() = std::move(lookup); }

std::string WeppDressSettings::EditorConfigFilePath()
{
    return RM::ResourceSettings::CombinePath(DEFAULT_ORIGIN_ROOT_DIRECTORY, {"Editor", "config_dress_editor.json"});
}

std::string WeppDressSettings::GetResourceTopDirectory(bool useAssetBundle)
{
    return useAssetBundle ? RM::ResourceSettings::RUNTIME_RESOURCES_DIRECTORY
                          : RM::ResourceSettings::DEFAULT_RESOURCES_DIRECTORY;
}

std::string WeppDressSettings::GetDefaultOriginRootDirectory(bool useAssetBundle)
{
    return RM::ResourceSettings::Join(DEFAULT_ORIGIN_ROOT_DIRECTORY, GetResourceTopDirectory(useAssetBundle));
}

std::string WeppDressSettings::GetAssetBundleOutputDirectory()
{
    return RM::ResourceSettings::Join(RM::ResourceSettings::EDITOR_ROOT_DIRECTORY,
                                      RM::ResourceSettings::EDITOR_OUTPUT_DIRECTORY);
}

} // namespace Quorvane
