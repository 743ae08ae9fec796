#pragma once

// The soft blob shadow under a character: a flat object with its own material that follows one
// transform (the character's root bone; by default its own parent), optionally pinned to a fixed
// height. Size, strength (the material colour's alpha) and draw order apply as soon as they
// change by more than their thresholds.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "studio/core/WeppProperties.h"

#include <memory>
#include <string>

namespace Engine {
class Material;
class SceneObject;
class Transform;
} // namespace Engine

namespace Quorvane {

class WeppRoleShadow : public Engine::Component {
public:
    Engine::Transform* FollowTarget() const;
    void SetFollowTarget(Engine::Transform* target);
    Engine::Vector3 FollowOffset() const { return m_FollowOffset; }
    void SetFollowOffset(Engine::Vector3 offset) { m_FollowOffset = offset; }
    bool FollowInLocalSpace() const { return m_FollowInLocalSpace; }
    void SetFollowInLocalSpace(bool local) { m_FollowInLocalSpace = local; }

    Engine::Vector3 ShadowSize() const { return m_ShadowSize.Value(); }
    void SetShadowSize(Engine::Vector3 size) { m_ShadowSize.SetValue(size); }
    float ShadowStrength() const { return m_ShadowStrength.Value(); }
    void SetShadowStrength(float strength) { m_ShadowStrength.SetValue(strength); }
    int32_t ShadowRenderQueue() const { return m_ShadowRenderQueue.Value(); }
    void SetShadowRenderQueue(int32_t queue) { m_ShadowRenderQueue.SetValue(queue); }
    Engine::Vector3 ShadowAngles() const { return m_ShadowAngles; }
    void SetShadowAngles(Engine::Vector3 angles) { m_ShadowAngles = angles; }
    bool ShadowAnglesInLocalSpace() const { return m_ShadowAnglesInLocalSpace; }
    void SetShadowAnglesInLocalSpace(bool local) { m_ShadowAnglesInLocalSpace = local; }

    void EnableFollowFreezeY(float height);
    void DisableFollowFreezeY() { m_FollowFreezePosY.SetUsed(false); }
    // The pinned height, or 0 when the shadow follows the target's height.
    float FollowFreezeY() const { return m_FollowFreezePosY.Value(); }

    void OnEnable() override;
    void LateUpdate() override;

private:
    Engine::Material* ShadowMaterial();
    void ApplySize(const Engine::Vector3& size);
    void ApplyStrength(float strength);
    void ApplyRenderQueue(int32_t queue);

    Engine::Ref<Engine::SceneObject> m_FollowTarget;
    Engine::Vector3 m_FollowOffset{0, 0, 0};
    WeppOptionalFloatProperty m_FollowFreezePosY{0.01f};
    bool m_FollowInLocalSpace = true;
    WeppDetectableVector3Value m_ShadowSize{Engine::Vector3{11, 1, 11}, 0.0001f};
    WeppDetectableFloatValue m_ShadowStrength{0.3f, 0.0001f};
    std::string m_ShadowStrengthProperty = "_Color";
    std::shared_ptr<Engine::Material> m_ShadowMaterial;
    WeppDetectableIntValue m_ShadowRenderQueue{3001};
    Engine::Vector3 m_ShadowAngles{0, 0, 0};
    bool m_ShadowAnglesInLocalSpace = true;
};

} // namespace Quorvane
