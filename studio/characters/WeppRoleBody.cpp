/*
 * Turns the string tables of a body holder into enum-keyed lookups for bones and renderers. Init
 * resolves both tables through the provider and then subscribes to its renderer signal, so the
 * maps and the name-to-id index are filled before the first change can arrive. After that the bone
 * map stays as Init left it, while OnRendererChanged keeps the renderer map in step with what is
 * worn. The two getters read only these maps and never go back to the provider.
 */
#include "studio/characters/WeppRoleBody.h"

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "studio/characters/WeppRoleDress.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppData.h"
#include "studio/resources/WeppRoleHolders.h"

namespace Quorvane {

using Game::WeppRoleBoneID;
using Game::WeppRoleRendererID;

namespace {
const Engine::TypeRegistrar<WeppRoleBody, Engine::Component> s_type("WeppRoleBody");

const std::vector<std::pair<WeppRoleBoneID, std::string>> BoneNames = {{WeppRoleBoneID::None, "None"},
                                                                       {WeppRoleBoneID::Root, "Root"},
                                                                       {WeppRoleBoneID::Head, "Head"},
                                                                       {WeppRoleBoneID::Body, "Body"}};
const std::vector<std::pair<WeppRoleRendererID, std::string>> RendererNames = {
    {WeppRoleRendererID::None, "None"},       {WeppRoleRendererID::Head, "Head"},
    {WeppRoleRendererID::Body, "Body"},       {WeppRoleRendererID::Eyelash, "Eyelash"},
    {WeppRoleRendererID::EyeBall, "EyeBall"}, {WeppRoleRendererID::EyeBrow, "EyeBrow"},
    {WeppRoleRendererID::EyeLine, "EyeLine"}};
} // namespace

void WeppRoleBody::Init(WeppRoleEntity* owner)
{
    WeppRoleUnitBase::Init(owner);
    WeppRoleHolder* roleHolder = owner ? owner->RoleHolder() : nullptr;
    m_BodyHolder = roleHolder ? roleHolder->BodyHolder() : nullptr;
    m_BodyProvider = owner ? owner->Dress() : nullptr;
    // Init may run again: a name left in m_RendererNameIdDic would make InitRenderers reject the
    // same entry as a duplicate.
    m_BoneDic.clear();
    m_RendererDic.clear();
    m_RendererNameIdDic.clear();
    if (!m_BodyHolder || !m_BodyProvider) {
        Engine::Debug::LogError(LogPrefix() + "Init: body holder or provider NOT exists!");
        return;
    }
    InitBones();
    InitRenderers();
    // The handler captures this, so the connection is kept in a member of the body rather than
    // dropped.
    m_providerConnection = m_BodyProvider->OnRendererChanged().AddListener(
        [this](Engine::SkinnedMeshRenderer* renderer, bool added) { OnRendererChanged(renderer, added); });
}

// Bones are looked up once, and no signal refreshes them later. The provider must therefore have
// its skeleton before Init runs; WeppRoleDress fills its bone table only in the callback of its
// skeleton load.
void WeppRoleBody::InitBones()
{
    for (const auto& [key, boneName] : m_BodyHolder->bodyBones) {
        WeppRoleBoneID id{};
        if (!WeppDataExtensions::ToEnum(key, id, BoneNames)) {
            Engine::Debug::LogError(LogPrefix() + "InitBones: bone id [" + key + "] NOT exists!");
            continue;
        }
        Engine::Transform* bone = m_BodyProvider->GetBone(boneName);
        if (!bone) {
            Engine::Debug::LogError(LogPrefix() + "InitBones: bone name [" + boneName + "] NOT exists!");
            continue;
        }
        m_BoneDic[id] = &bone->GetSceneObject();
    }
}

void WeppRoleBody::InitRenderers()
{
    for (const auto& [key, rendererName] : m_BodyHolder->bodyRenderers) {
        WeppRoleRendererID id{};
        if (!WeppDataExtensions::ToEnum(key, id, RendererNames)) {
            Engine::Debug::LogError(LogPrefix() + "InitRenderers: renderer id [" + key + "] NOT exists!");
            continue;
        }
        if (m_RendererNameIdDic.contains(rendererName)) {
            Engine::Debug::LogError(LogPrefix() + "InitRenderers: renderer name [" + rendererName +
                                    "] ALREADY exists!");
            continue;
        }
        m_RendererNameIdDic[rendererName] = id;
        // A null result is stored without an error, since the item carrying that renderer may not
        // be worn yet. The index entry made just before lets OnRendererChanged fill the slot
        // later.
        m_RendererDic[id] = m_BodyProvider->GetRenderer(rendererName);
    }
}

// Matches by the name of the renderer's object, so renderers the holder doesn't list are ignored.
// A removal clears the slot without comparing pointers, so when one renderer replaces another of
// the same name, the removal has to be signalled before the addition.
void WeppRoleBody::OnRendererChanged(Engine::SkinnedMeshRenderer* renderer, bool added)
{
    if (!renderer)
        return;
    auto found = m_RendererNameIdDic.find(renderer->GetSceneObject()->Name());
    if (found == m_RendererNameIdDic.end())
        return;
    m_RendererDic[found->second] = added ? renderer : nullptr;
}

Engine::Transform* WeppRoleBody::GetBone(WeppRoleBoneID id) const
{
    auto found = m_BoneDic.find(id);
    Engine::SceneObject* bone = found == m_BoneDic.end() ? nullptr : found->second.Get();
    return bone ? &bone->GetTransform() : nullptr;
}

Engine::SkinnedMeshRenderer* WeppRoleBody::GetRenderer(WeppRoleRendererID id) const
{
    auto found = m_RendererDic.find(id);
    return found == m_RendererDic.end() ? nullptr : found->second.Get();
}

} // namespace Quorvane
