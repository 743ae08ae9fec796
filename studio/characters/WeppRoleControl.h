#pragma once

// Makes characters by role id and role name: main roles, cached by role key and kept under the
// control's own object until destroyed, and temporary roles hung wherever the caller wants. The
// role key "<role id>|<role name>" is also the key the character's dress is saved under.

#include "engine/scene/Object.h"
#include "framework/kernel/GameView.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Transform;
}

namespace Quorvane {

class WeppAssetControl;
class WeppDressStateModel;
class WeppRoleEntity;

class WeppRoleControl : public Vostrel::GameView {
public:
    Engine::Ref<WeppAssetControl> assetControl;
    std::shared_ptr<WeppDressStateModel> DressStateModel;
    // Kept for the scenes; the control never sets it.
    Engine::Ref<WeppRoleEntity> CurRole;

    void DeclareInjections(Platform::Ioc::Injections& in) override;

    static std::string GetRoleKey(const std::string& roleId, const std::string& roleName);

    // The cached entity of the key whatever the flag; else a new one, cached even when null.
    WeppRoleEntity* GetOrCreateMainRole(const std::string& roleId, const std::string& roleName, bool recordDressItems);
    // A new, uncached entity under the parent, or null (logged) without a role holder.
    WeppRoleEntity* CreateTempRole(const std::string& roleId, const std::string& roleName, Engine::Transform* parent,
                                   bool recordDressItems);
    bool DestoryMainRole(const std::string& roleId, const std::string& roleName);
    bool DestoryMainRole(const std::string& roleKey);

    // The saved ids of the role key when there are some, else the role's basic items; none
    // without a role holder.
    std::optional<std::vector<std::string>> GetRoleInitDressItemIds(const std::string& roleId,
                                                                    const std::string& roleName) const;

private:
    std::map<std::string, Engine::Ref<WeppRoleEntity>> m_Roles;
};

} // namespace Quorvane
