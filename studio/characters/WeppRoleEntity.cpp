/*
 * Keeps a character's units in a map keyed by type name and brings the character up in two stages.
 * Init adds the dress and starts a waiting routine; when the wait ends, OnDressReady adds the
 * body, loads the optional shadow, matches the layers and sets the ready flag. The non-template
 * unit functions do the map work behind the header's templates, which derive the name from the
 * type.
 */
#include "studio/characters/WeppRoleEntity.h"

#include "engine/animation/Animator.h"
#include "engine/scene/TypeRegistry.h"
#include "platform/ioc/InjectionBinder.h"
#include "studio/characters/WeppRoleBody.h"
#include "studio/characters/WeppRoleControl.h"
#include "studio/characters/WeppRoleDress.h"
#include "studio/characters/WeppRoleShadow.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppWait.h"
#include "studio/resources/WeppRoleHolders.h"
#include "studio/ui/QzCharacterAnimation.h"

namespace Quorvane {

namespace {
const Engine::TypeRegistrar<WeppRoleEntity, Engine::Component> s_type("WeppRoleEntity");

void SetSelfAndChildLayer(Engine::Transform& transform, int layer)
{
    transform.GetSceneObject().SetLayer(layer);
    for (int i = 0; i < transform.ChildCount(); ++i)
        SetSelfAndChildLayer(*transform.GetChild(i), layer);
}
} // namespace

void WeppRoleEntity::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(roleControl);
}

WeppRoleDress* WeppRoleEntity::Dress() const { return m_Dress.Get(); }
WeppRoleBody* WeppRoleEntity::Body() const { return m_Body.Get(); }
WeppRoleShadow* WeppRoleEntity::Shadow() const { return m_Shadow.Get(); }

QzCharacterAnimation* WeppRoleEntity::Animation()
{
    // The result is cached, but a search that finds no animator caches nothing, so a call made
    // before the skeleton exists is simply tried again next time.
    if (!m_Animation)
        if (auto* animator = GetComponentInChildren<Engine::Animator>(true)) {
            Engine::SceneObject* holder = animator->GetSceneObject();
            auto* animation = holder->GetComponent<QzCharacterAnimation>();
            m_Animation = animation ? animation : holder->AddComponent<QzCharacterAnimation>();
        }
    return m_Animation.Get();
}

WeppRoleUnitBase* WeppRoleEntity::FindUnit(const std::string& typeName) const
{
    // Null covers both an unknown name and an entry whose reference is empty.
    auto found = m_UnitDic.find(typeName);
    return found == m_UnitDic.end() ? nullptr : found->second.Get();
}

WeppRoleUnitBase* WeppRoleEntity::AddUnit(const std::string& typeName, WeppRoleUnitBase* created)
{
    if (!created)
        return nullptr;
    // The unit is stored before its Init runs, so an Init that asks the character for its units
    // already finds this one.
    m_UnitDic[typeName] = created;
    created->Init(this);
    return created;
}

void WeppRoleEntity::RemoveUnit(const std::string& typeName)
{
    auto found = m_UnitDic.find(typeName);
    if (found == m_UnitDic.end())
        return;
    // The pointer is taken out first because erasing the entry also destroys the reference that
    // `found` leads to.
    WeppRoleUnitBase* unit = found->second.Get();
    m_UnitDic.erase(found);
    if (unit)
        Engine::Object::Destroy(unit);
}

void WeppRoleEntity::Init(WeppRoleHolder* roleHolder)
{
    m_RoleHolder = roleHolder;
    m_Dress = AddUnit<WeppRoleDress>();
    // Waits while the dress is not ready; a character whose dress is gone never becomes ready.
    Engine::Ref<WeppRoleDress> dress = m_Dress;
    StartRoutine(WeppWait::WaitForFunc([dress] { return !dress || !dress->IsReady(); }, [this] { OnDressReady(); }));
}

void WeppRoleEntity::OnDressReady()
{
    m_Body = AddUnit<WeppRoleBody>();
    if (m_RoleHolder && m_RoleHolder->enableShadow) {
        m_Shadow = WeppLoad::Instantiate<WeppRoleShadow>(ShadowPath, &GetTransform(), WeppLoad::TransStayOption::Local);
        // Without this call the shadow would follow its own parent, which its LateUpdate picks
        // when no target is set.
        if (auto* shadow = m_Shadow.Get(); shadow && m_Body)
            shadow->SetFollowTarget(m_Body->GetBone(Game::WeppRoleBoneID::Root));
    }
    // Done after the body and shadow are added, so that the objects they bring under the character
    // get the layer too. A character without a parent keeps its layers as they are.
    if (Engine::Transform* parent = GetTransform().Parent())
        SetSelfAndChildLayer(GetTransform(), parent->GetSceneObject().Layer());
    // The skeleton, and with it the animator, exists now.
    (void)Animation();
    // Set last, so that whoever sees the flag finds the steps above already carried out.
    m_IsReady = true;
}

} // namespace Quorvane
