#pragma once

// Marks an object of the nail salon with what it is: a worn item (a shape model, a polish,
// pattern or rhinestone marker, a ring or bracelet model) or a touch collider on a nail bone.
// It carries the item's category, its finger (the ring bone for rings, 0 or 1 for the bracelet)
// and its texture index (0 on a collider tag: nothing chosen there).

#include "game/model/salons/NailCategory.h"

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Engine {
class Collider;
class MeshCollider;
class SkinnedMeshRenderer;
class Transform;
} // namespace Engine

namespace Game {

class NailItemTag : public Engine::Component {
public:
    // The item's model under the parent (an empty object named after the item where the category
    // has no model, or the model cannot be loaded), placed at the parent's origin, with a tag.
    static NailItemTag* CreateItemTag(NailCategory category, int fingerIndex, int textureIndex,
                                      Engine::Transform* parent);
    static NailItemTag* CreatePattern(int fingerIndex, int textureIndex, Engine::Transform* parent);

    // Shape models only: bakes the posed mesh into the mesh collider on the renderer's object,
    // adding the collider the first time.
    void InitMeshCollider();
    // Whether the tag's collider lies under the screen position; false without a collider.
    bool GetTouchEnable(Engine::Vector3 screenPosition);
    std::string GetIconPath() const;
    std::string GetToolPath() const;
    // The model's skinned mesh, or null.
    Engine::SkinnedMeshRenderer* Renderer() const;

    NailCategory category = NailCategory::Shape;
    int index = 0;
    int texture_index = 0;
    Engine::Ref<Engine::Collider> m_collider;
    Engine::Ref<Engine::MeshCollider> m_MeshCollider_01;
    bool IsPatterned = false;

protected:
    void Awake() override;
    void Start() override;
};

// Tags kept by handle: a tag whose object is gone (destroyed with the hand's bones, say) drops out.
using NailTagRefs = std::vector<Engine::Ref<NailItemTag>>;
std::vector<NailItemTag*> LiveTags(const NailTagRefs& refs);

} // namespace Game
