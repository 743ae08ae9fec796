/*
 * Builds character entities from role holders and keeps the main ones in a map by role key. Both
 * creation paths end in CreateTempRole, which finds the holder through the asset control, makes
 * the scene object, and sets up the entity before starting it. GetOrCreateMainRole adds only the
 * caching and the choice of this control's transform as parent. The saved dress is read under the
 * same key that is handed to the entity for recording.
 */
#include "studio/characters/WeppRoleControl.h"

#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "platform/ioc/InjectionBinder.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppLoad.h"
#include "studio/resources/WeppAssetControl.h"
#include "studio/resources/WeppDressState.h"
#include "studio/resources/WeppRoleHolders.h"

namespace Quorvane {

namespace {
const Engine::TypeRegistrar<WeppRoleControl, Engine::Component> s_type("WeppRoleControl");
} // namespace

void WeppRoleControl::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(assetControl)(DressStateModel);
}

// Role id "7" and name "Ann" give "7|Ann". Changing this format would cut characters off from
// dress saved under the old keys.
std::string WeppRoleControl::GetRoleKey(const std::string& roleId, const std::string& roleName)
{
    return roleId + "|" + roleName;
}

WeppRoleEntity* WeppRoleControl::GetOrCreateMainRole(const std::string& roleId, const std::string& roleName,
                                                     bool recordDressItems)
{
    const std::string key = GetRoleKey(roleId, roleName);
    // A key whose creation failed, or whose entity is gone, keeps answering null here.
    // DestoryMainRole erases the entry, and the next call then creates afresh.
    if (auto found = m_Roles.find(key); found != m_Roles.end())
        return found->second.Get();
    WeppRoleEntity* entity = CreateTempRole(roleId, roleName, &GetTransform(), recordDressItems);
    m_Roles[key] = entity;
    return entity;
}

WeppRoleEntity* WeppRoleControl::CreateTempRole(const std::string& roleId, const std::string& roleName,
                                                Engine::Transform* parent, bool recordDressItems)
{
    WeppAssetControl* assets = assetControl.Get();
    WeppAssetConfigHolder* config = assets ? assets->ConfigHolder().get() : nullptr;
    WeppRoleHolder* roleHolder = config ? config->GetRoleHolder(roleId) : nullptr;
    // Checked before the scene object is made, so a failure leaves nothing behind to destroy.
    if (!roleHolder) {
        Engine::Debug::LogError("WeppRoleControl->CreateTempRole: can NOT found role holder for role id " + roleId);
        return nullptr;
    }
    auto* object = Engine::SceneObject::Create(roleName);
    WeppLoad::SetParent(object, parent, WeppLoad::TransStayOption::Non);
    auto* entity = object->AddComponent<WeppRoleEntity>();
    // WeppRoleDress reads roleControl while setting up its loader, and the record key and flag
    // when it picks its first items, so all three are set before Init. A control that is already
    // set is kept.
    if (!entity->roleControl)
        entity->roleControl = this;
    entity->SetDressRecordKey(GetRoleKey(roleId, roleName));
    entity->SetIsDressRecordActive(recordDressItems);
    entity->Init(roleHolder);
    return entity;
}

bool WeppRoleControl::DestoryMainRole(const std::string& roleId, const std::string& roleName)
{
    return DestoryMainRole(GetRoleKey(roleId, roleName));
}

// True means the key was cached, even if its entity was null or already gone.
bool WeppRoleControl::DestoryMainRole(const std::string& roleKey)
{
    auto found = m_Roles.find(roleKey);
    if (found == m_Roles.end())
        return false;
    if (WeppRoleEntity* entity = found->second.Get())
        Engine::Object::Destroy(entity->GetSceneObject());
    m_Roles.erase(found);
    return true;
}

std::optional<std::vector<std::string>> WeppRoleControl::GetRoleInitDressItemIds(const std::string& roleId,
                                                                                 const std::string& roleName) const
{
    // An empty saved list counts as no save, the same choice WeppRoleDress::LoadSkeleton makes.
    // The entity's record flag isn't consulted here.
    if (DressStateModel)
        if (const auto* saved = DressStateModel->GetRoleDressItems(GetRoleKey(roleId, roleName));
            saved && !saved->empty())
            return *saved;
    WeppAssetControl* assets = assetControl.Get();
    WeppAssetConfigHolder* config = assets ? assets->ConfigHolder().get() : nullptr;
    WeppRoleHolder* roleHolder = config ? config->GetRoleHolder(roleId) : nullptr;
    if (!roleHolder)
        return std::nullopt;
    return roleHolder->basicItemIds;
}

} // namespace Quorvane
