#pragma once

// A character on screen, built from a role holder: its units (the dress, then the body) on its
// own object, a blob shadow when the role enables one, and the clip player of its animator. It is ready only once its
// dress is; the body and shadow are set up then. Made by the role control, which also names its dress key.

#include "engine/scene/SceneObject.h"
#include "platform/ioc/TypeName.h"
#include "studio/characters/WeppRoleUnitBase.h"

#include <map>
#include <memory>
#include <string>

namespace Quorvane {

class QzCharacterAnimation;
class WeppRoleBody;
class WeppRoleControl;
class WeppRoleDress;
class WeppRoleHolder;
class WeppRoleShadow;

// Whatever a scene keeps on a character for its own use.
class IWeppRoleCustomData {
public:
    virtual ~IWeppRoleCustomData() = default;
};

class WeppRoleEntity : public Vostrel::GameView {
public:
    static constexpr const char* ShadowPath = "role/role_shadow";

    Engine::Ref<WeppRoleControl> roleControl;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Init(WeppRoleHolder* roleHolder);

    bool IsReady() const { return m_IsReady; }
    WeppRoleDress* Dress() const;
    WeppRoleBody* Body() const;
    WeppRoleShadow* Shadow() const;
    WeppRoleHolder* RoleHolder() const { return m_RoleHolder; }
    // The character's clip player, on the object of the first animator in its hierarchy (added
    // there on first use); null while the character has no animator.
    QzCharacterAnimation* Animation();

    const std::string& DressRecordKey() const { return m_DressRecordKey; }
    void SetDressRecordKey(std::string key) { m_DressRecordKey = std::move(key); }
    // Obsolete spelling, kept for older callers.
    const std::string& DressRecrodKey() const { return m_DressRecordKey; }
    void SetDressRecrodKey(std::string key) { SetDressRecordKey(std::move(key)); }
    bool IsDressRecordActive() const { return m_IsDressRecordActive; }
    void SetIsDressRecordActive(bool active) { m_IsDressRecordActive = active; }

    std::shared_ptr<IWeppRoleCustomData> CustomData;

    // The unit of that type: the stored one (null when it is of another type), or a new one
    // initialised with this character.
    template <class T> T* AddUnit();
    template <class T> T* GetUnit() const;
    template <class T> void RemoveUnit();

private:
    WeppRoleUnitBase* FindUnit(const std::string& typeName) const;
    WeppRoleUnitBase* AddUnit(const std::string& typeName, WeppRoleUnitBase* created);
    void RemoveUnit(const std::string& typeName);
    void OnDressReady();

    bool m_IsReady = false;
    std::map<std::string, Engine::Ref<WeppRoleUnitBase>> m_UnitDic;
    Engine::Ref<WeppRoleDress> m_Dress;
    Engine::Ref<WeppRoleBody> m_Body;
    std::string m_DressRecordKey;
    bool m_IsDressRecordActive = false;
    Engine::Ref<QzCharacterAnimation> m_Animation;
    Engine::Ref<WeppRoleShadow> m_Shadow;
    WeppRoleHolder* m_RoleHolder = nullptr;
};

template <class T> T* WeppRoleEntity::AddUnit()
{
    const std::string name = Platform::Ioc::SimpleTypeName(typeid(T));
    if (m_UnitDic.contains(name))
        return dynamic_cast<T*>(FindUnit(name));
    T* unit = GetSceneObject()->GetComponent<T>();
    if (!unit)
        unit = GetSceneObject()->AddComponent<T>();
    return static_cast<T*>(AddUnit(name, unit));
}

template <class T> T* WeppRoleEntity::GetUnit() const
{
    return dynamic_cast<T*>(FindUnit(Platform::Ioc::SimpleTypeName(typeid(T))));
}

template <class T> void WeppRoleEntity::RemoveUnit() { RemoveUnit(Platform::Ioc::SimpleTypeName(typeid(T))); }

} // namespace Quorvane
