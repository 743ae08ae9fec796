#pragma once

// What each character wears, kept across runs: per role key ("<role id>|<role name>") the worn item
// ids in wearing order, saved in the state row "weppDressState" after the lockable items' members.
// Also the fixed names of the dress asset layout.

#include "framework/data/WeppLockableStateModel.h"
#include "studio/ui/WeppLockableStateData.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quorvane {

class WeppDressStateData : public WeppLockableStateData {
public:
    std::map<std::string, std::vector<std::string>> roleDressItemIds;

    template <class V> void Fields(V& v)
    {
        WeppLockableStateData::Fields(v);
        v("roleDressItemIds", roleDressItemIds);
    }

    std::string GetStateName() const override { return "weppDressState"; }
    std::string ToLogString() const override;
    WeppDressStateData Create() const { return WeppDressStateData(); }
    WeppDressStateData Clone() const;

    // Replaces the key's list, or adds the key.
    void UpdateRoleDressItems(const std::string& roleKey, std::vector<std::string> itemIds);
    // The stored list, or null for a key never saved.
    const std::vector<std::string>* GetRoleDressItems(const std::string& roleKey) const;
};

class WeppDressStateModel : public WeppLockableStateModel<WeppDressStateData> {
public:
    // Updates the data and saves the row at once.
    void UpdateRoleDressItems(const std::string& roleKey, std::vector<std::string> itemIds);
    const std::vector<std::string>* GetRoleDressItems(const std::string& roleKey) const;
    const WeppDressStateData& Data() const { return _data; }

    // The one model bound in the studio root, for the holders that ask about owned items; null
    // while none is bound. The binding module installs the look-up.
    using InstanceLookup = std::function<std::shared_ptr<WeppDressStateModel>()>;
    static std::shared_ptr<WeppDressStateModel> Instance();
    static void SetInstanceLookup(InstanceLookup lookup);
};

namespace WeppDressSettings {
inline constexpr const char* DEFAULT_ORIGIN_ROOT_DIRECTORY = "_Game/Quorvane/Role";
inline constexpr const char* DEFAULT_ASSET_DIRECTORY = "role";
inline constexpr const char* DEFAULT_OUTPUT_DIRECTORY = "output";
inline constexpr const char* DEFAULT_CONFIG_DIRECTORY = "asset_config";
inline constexpr const char* DEFAULT_CONFIG_FILE_NAME = "config_asset_global.json";
inline constexpr const char* ASSET_BUNDLE_TAG_PREFIX = "dress_";
inline constexpr const char* ASSET_BUNDLE_TAG_SHARE = "dress__s_h_a_r_e_";
inline constexpr const char* ASSET_BUNDLE_TAG_CONFIG = "dress__c_o_n_f_i_g_";

std::string EditorConfigFilePath();
std::string GetResourceTopDirectory(bool useAssetBundle);
std::string GetDefaultOriginRootDirectory(bool useAssetBundle);
std::string GetAssetBundleOutputDirectory();
} // namespace WeppDressSettings

} // namespace Quorvane
