#pragma once

// The items worn on the character's left hand: one tag object per category and finger (a shape
// model per finger, polish, pattern and rhinestone markers, two ring models per ringed finger,
// one bracelet), and the materials of the shape models. A shape's skinned mesh has three
// material slots: 0 the polish (or the bare nail), 1 the pattern, 2 the rhinestones; a finger
// carries a pattern or rhinestones, never both. Each shape also has a paint kit for the brush.
// Fingers run from 1 (the thumb) to 5; finger f wears its ring on ring bones f and f + 5.

#include "game/model/salons/NailCategory.h"
#include "game/scenes/nails/NailItemTag.h"

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "studio/characters/WeppMakeupBrush.h"
#include "studio/characters/WeppPaintKit.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Material;
class SceneObject;
class Texture;
class Transform;
} // namespace Engine

namespace Game {

class NailColliderControl;

// What the nail control needs of the character it dresses: the flag every change of the worn
// items sets, and the binding of a new model's meshes to the character's skeleton.
class INailRole {
public:
    virtual ~INailRole() = default;
    virtual void RebindModelBone(Engine::SceneObject* model) = 0;
    bool m_Modified = false;
};

class QzNailControl : public Engine::Component {
public:
    using TagList = std::vector<NailItemTag*>;

    // Five plain shapes and nothing else; the role's modified flag ends false.
    void InitCharacter(INailRole* role);
    // The collider control on this object (added when missing), over the skeleton below the root.
    void InitCollider(Engine::Transform* boneRoot);
    // A paint kit per shape, over the shape's first material.
    void InitPaintDict();
    void ClearPaintData() { m_PaintDict.clear(); }
    Quorvane::WeppPaintKit* GetPaintKit(int finger) const;
    void SetHandState(NailHandState state);
    NailHandState HandState() const { return m_HandState; }

    // Replaces the worn tag of the same category and index.
    void AddItem(NailItemTag* tag);
    void RemoveItem(NailCategory category, int index);
    NailItemTag* GetItem(NailCategory category, int index) const;
    // A copy of the category's worn tags; none when the category never had any.
    std::optional<TagList> GetItems(NailCategory category) const;
    NailColliderControl* ColliderControl() const { return m_ColliderControl.Get(); }

    // With `copyMaterials` the new model keeps the old one's materials and painted flag.
    void SetShape(int finger, int textureIndex, bool copyMaterials);
    void Setpolish(int finger, int textureIndex);
    void RemovePolish(int finger);
    void SetPattern(int finger, int textureIndex);
    void RemovePattern(int finger);
    void SetRhinestone(int finger, int textureIndex);
    void RemoveRhinestone(int finger);
    void SetRing(int finger, int textureIndex);
    void RemoveRing(int finger);
    void SetAccessory(int index, int textureIndex);
    // Re-bakes every shape's mesh collider (after a hand animation).
    void UpdateCollider();

    void SetPaintPattern(NailCategory category, int textureIndex);
    // Paints every shape under the screen position with the current pattern.
    void Paint(Engine::Vector3 screenPosition, const std::function<void()>& onPaint);
    // Clears the paint of every painted shape under the screen position; the callback gets its finger.
    void RemovePolish(Engine::Vector3 screenPosition, const std::function<void(int)>& onRemove);
    void RemoveItemPolish(NailItemTag* tag);
    void RemoveAllPolish();

    std::shared_ptr<Engine::Material> defaultMat;
    std::vector<std::string> nailHistory;

protected:
    void Awake() override;

private:
    void SetModified();
    TagList ShapeTags() const;
    Engine::SkinnedMeshRenderer* ShapeRenderer(int finger) const;
    // A copy of the finger's slot-0 material showing the texture, or null without a shape.
    std::shared_ptr<Engine::Material> CopyWithTexture(Engine::SkinnedMeshRenderer* renderer,
                                                      const std::string& path) const;
    void SetBrush(Engine::Vector2 size, Engine::Vector2 spacing);

    std::map<NailCategory, NailTagRefs> m_NailTagDict;
    Engine::Ref<NailColliderControl> m_ColliderControl;
    INailRole* m_RoleControl = nullptr;
    NailHandState m_HandState = NailHandState::Close;
    std::map<int, std::unique_ptr<Quorvane::WeppPaintKit>> m_PaintDict;
    std::shared_ptr<Quorvane::WeppMakeupPattern> m_Parttern;
};

} // namespace Game
