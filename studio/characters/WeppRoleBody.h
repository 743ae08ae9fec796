#pragma once

// The body of a character: its named bones and renderers, found through the body provider (the
// character's dress) by the names the role's body holder maps them to. A renderer entry follows
// the dress: it is the worn renderer of that name, or null while none is worn.

#include "platform/ioc/Signal.h"
#include "studio/characters/WeppRoleIds.h"
#include "studio/characters/WeppRoleUnitBase.h"

#include <map>
#include <string>

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Quorvane {

class WeppRoleBodyHolder;

// Supplies a body's bones and renderers by name, and tells when a renderer comes (true) or is
// about to go (false).
class IWeppRoleBodyProvider {
public:
    using RendererChangedSignal = Platform::Ioc::Signal<Engine::SkinnedMeshRenderer*, bool>;
    virtual ~IWeppRoleBodyProvider() = default;
    virtual Engine::Transform* GetBone(const std::string& boneName) const = 0;
    virtual Engine::SkinnedMeshRenderer* GetRenderer(const std::string& rendererName) const = 0;
    virtual RendererChangedSignal& OnRendererChanged() = 0;
};

class WeppRoleBody : public WeppRoleUnitBase, public IWeppRoleBody {
public:
    // Logs and leaves the body empty without a body holder or a provider; a bad entry of the
    // holder is logged and skipped.
    void Init(WeppRoleEntity* owner) override;

    Engine::Transform* GetBone(Game::WeppRoleBoneID id) const;
    Engine::SkinnedMeshRenderer* GetRenderer(Game::WeppRoleRendererID id) const override;

private:
    void InitBones();
    void InitRenderers();
    void OnRendererChanged(Engine::SkinnedMeshRenderer* renderer, bool added);

    WeppRoleBodyHolder* m_BodyHolder = nullptr;
    IWeppRoleBodyProvider* m_BodyProvider = nullptr;
    std::map<Game::WeppRoleBoneID, Engine::Ref<Engine::SceneObject>> m_BoneDic;
    std::map<Game::WeppRoleRendererID, Engine::Ref<Engine::SkinnedMeshRenderer>> m_RendererDic;
    std::map<std::string, Game::WeppRoleRendererID> m_RendererNameIdDic;
    Platform::Ioc::ScopedConnection m_providerConnection;
};

} // namespace Quorvane
