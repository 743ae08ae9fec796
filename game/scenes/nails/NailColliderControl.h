#pragma once

// The touch colliders of the left hand: small spheres on the five nail bones (one each for the
// shape, pattern and rhinestone tags), on the ring bones of the five fingers and on the bracelet
// bone, each carrying a NailItemTag. The UI asks it which nail the player tapped; the guide places
// its circles on them. Missing bones are logged ("lost : " and the name) and skipped.

#include "game/model/salons/NailCategory.h"
#include "game/scenes/nails/NailItemTag.h"

#include "engine/core/Math.h"
#include "framework/kernel/GameView.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace Engine {
class Transform;
}

namespace Game {

class QzNailControl;

class NailColliderControl : public Vostrel::GameView {
public:
    static const std::array<std::string, 5> NailPaths;
    static const std::array<std::string, 10> RingPaths;
    static constexpr const char* AccessoryPath = "bracelets_01";

    void SetNailControl(QzNailControl* nailControl, Engine::Transform* boneRoot);
    // Finds the bones below the bone root and puts the collider tags on them.
    void InitColliderDict(Engine::Transform* braceletsColliderRoot);

    // The first tag of the category under the screen position, or null.
    NailItemTag* GetTouchCollider(NailCategory category, Engine::Vector3 screenPosition);
    NailItemTag* GetColliderTag(NailCategory category, int index) const;
    std::vector<NailItemTag*> GetColliderList(NailCategory category) const;
    Engine::Transform* GetRingRoot(int index) const;
    Engine::Transform* AccessoryTransform() const;
    void ClearNailTextureIndex(NailCategory category, int index);
    // Destroys every collider tag's object.
    void Clear();

private:
    void AddTag(NailCategory category, int index, float radius, Engine::Transform* bone);

    std::map<NailCategory, NailTagRefs> m_ColliderDict;
    std::map<int, Engine::Ref<Engine::SceneObject>> m_RingDict;
    Engine::Ref<Engine::SceneObject> m_AccessoryTransform;
    Engine::Ref<Engine::SceneObject> m_BoneRoot;
    QzNailControl* m_NailControl = nullptr;
};

} // namespace Game
