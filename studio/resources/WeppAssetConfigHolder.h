#pragma once

// The root of the character and dress configuration: five lists of sub-document entries
// (categories, dress scenes, role dresses, role bodies, roles; always walked in this kind order)
// and, once linked, six look-up maps. Linking needs every entry's document and unique ids per kind
// (and per category for items): a missing document or a repeated id stops it with one error. An
// item id already seen in an earlier category is logged and left out of the global item map.
// Role dresses, bodies and roles fall back to the id "common".

#include "studio/resources/WeppAssetJsonHolder.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorvane {

class WeppAssetConfigHolder final : public WeppAssetHolderBase {
public:
    std::vector<std::shared_ptr<WeppDressCategoryConfigHolder>> categoryConfigHolders;
    std::vector<std::shared_ptr<WeppDressSceneConfigHolder>> sceneConfigHolders;
    std::vector<std::shared_ptr<WeppRoleDressConfigHolder>> roleDressConfigHolders;
    std::vector<std::shared_ptr<WeppRoleBodyConfigHolder>> roleBodyConfigHolders;
    std::vector<std::shared_ptr<WeppRoleConfigHolder>> roleConfigHolders;

    template <class V> void Fields(V& v)
    {
        WeppAssetHolderBase::Fields(v);
        v("categoryConfigHolders", categoryConfigHolders)("sceneConfigHolders", sceneConfigHolders)(
            "roleDressConfigHolders", roleDressConfigHolders)("roleBodyConfigHolders", roleBodyConfigHolders)(
            "roleConfigHolders", roleConfigHolders);
    }

    [[nodiscard]] bool LinkParent(WeppHolderBase* parentHolder) override;
    std::string PrintContent(const std::string& indentations) const override;

    const WeppHolderMap<WeppDressCategoryHolder>& CategoryHolderDic() const { return m_CategoryHolderDic; }
    const WeppHolderMap<WeppDressItemHolder>& ItemHolderDic() const { return m_ItemHolderDic; }
    const WeppHolderMap<WeppDressSceneHolder>& SceneHolderDic() const { return m_SceneHolderDic; }
    const WeppHolderMap<WeppRoleDressHolder>& RoleDressHolderDic() const { return m_RoleDressHolderDic; }
    const WeppHolderMap<WeppRoleBodyHolder>& RoleBodyHolderDic() const { return m_RoleBodyHolderDic; }
    const WeppHolderMap<WeppRoleHolder>& RoleHolderDic() const { return m_RoleHolderDic; }

    WeppDressCategoryHolder* GetCategoryHolder(const std::string& categoryId) const;
    WeppDressItemHolder* GetItemHolder(const std::string& categoryId, const std::string& itemId) const;
    WeppDressItemHolder* GetItemHolder(const std::string& itemId) const;
    // In input order with repeats; an unknown id is logged and skipped.
    std::vector<WeppDressItemHolder*> GetItemHolders(const std::vector<std::string>& itemIds) const;
    WeppRoleDressHolder* GetRoleDressHolder(const std::string& dressId) const;
    WeppRoleBodyHolder* GetRoleBodyHolder(const std::string& bodyId) const;
    WeppRoleHolder* GetRoleHolder(const std::string& roleId) const;

    WeppDressItemHolder* GetRandomItemHolder() const;
    WeppDressItemHolder* GetRandomItemHolder(const std::string& categoryId) const;
    WeppRoleDressItemHolder* GetRoleRandomItemHolder(const std::string& dressId, bool onlyOwned) const;
    WeppRoleDressItemHolder* GetRoleRandomItemHolder(const std::string& dressId, const std::string& categoryId,
                                                     bool onlyOwned) const;
    WeppRoleDressItemHolder* GetRoleRandomItemHolder(const std::string& dressId, const std::string& sceneId,
                                                     const std::string& categoryId, bool onlyOwned) const;
    // Main categories always, each other one with probability one half; input order kept.
    std::vector<std::string> GetRandomSuitCategoryIds(const std::vector<std::string>& categoryIds) const;

    void LoadSubConfigs(const std::string& rootDirectory);
    void SaveSubConfigs(const std::string& rootDirectory, bool prettyPrint) const;

protected:
    void LoadProcess() override;
    Engine::Routine LoadAsyncProcess() override;
    void UnloadProcess() override;

private:
    static Engine::Routine LoadKindsAsync(WeppAssetConfigHolder* self);
    template <class F> void ForEachEntry(F&& action) const;

    WeppHolderMap<WeppDressCategoryHolder> m_CategoryHolderDic;
    WeppHolderMap<WeppDressItemHolder> m_ItemHolderDic;
    WeppHolderMap<WeppDressSceneHolder> m_SceneHolderDic;
    WeppHolderMap<WeppRoleDressHolder> m_RoleDressHolderDic;
    WeppHolderMap<WeppRoleBodyHolder> m_RoleBodyHolderDic;
    WeppHolderMap<WeppRoleHolder> m_RoleHolderDic;
};

} // namespace Quorvane
