#pragma once

// The nail salon's hold on one character: it hides the outfit and gloves while the salon runs,
// gives the character a body collider for taps, and owns the character's nail control (the nail
// models, their colliders and paint). Clear gives every hidden item back and takes the salon's
// additions off again. The show animations play only once a nail item was changed.

#include "game/scenes/nails/QzNailControl.h"

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

#include <memory>
#include <vector>

namespace Engine {
class CapsuleCollider;
class Transform;
} // namespace Engine

namespace Quorvane {
class WeppDressItemModelSet;
class WeppRoleEntity;
} // namespace Quorvane

namespace Game {

class NailRoleEntity : public INailRole {
public:
    static constexpr const char* NailRootName = "nail_root";
    static constexpr Engine::Vector3 ColliderCenter{0, 0.82f, 0};
    static constexpr float ColliderRadius = 0.25f;
    static constexpr float ColliderHeight = 1.8f;

    // Hides the gloves at once and the rest of the outfit (items outside "basic") at the end;
    // adds the body collider and sets up the nail control below the character.
    void Init(Quorvane::WeppRoleEntity* role, Engine::Transform* braceletsColliderRoot);
    void SetDressActive(bool active);
    // Shows the outfit and the gloves again, drops the nail tags, paint and the body collider.
    void Clear();

    void RebindModelBone(Engine::SceneObject* model) override;

    void PlayShow();
    void EndShow();
    Engine::Routine ShowNail();

    QzNailControl* NailControl() const { return m_NailControl.Get(); }
    Quorvane::WeppRoleEntity* role() const { return m_Role.Get(); }
    bool Modified() const { return m_Modified; }
    void SetModified() { m_Modified = true; }
    Engine::CapsuleCollider* Collider() const { return collider.Get(); }
    const std::vector<std::shared_ptr<Quorvane::WeppDressItemModelSet>>& DressList() const { return m_DressList; }
    const std::vector<std::shared_ptr<Quorvane::WeppDressItemModelSet>>& GloveList() const { return m_GloveList; }

private:
    Engine::Ref<Quorvane::WeppRoleEntity> m_Role;
    Engine::Ref<QzNailControl> m_NailControl;
    std::vector<std::shared_ptr<Quorvane::WeppDressItemModelSet>> m_DressList;
    std::vector<std::shared_ptr<Quorvane::WeppDressItemModelSet>> m_GloveList;
    Engine::Ref<Engine::CapsuleCollider> collider;
};

} // namespace Game
