/*
 * Moves the shadow object after its target on each LateUpdate and passes its size, strength and
 * render queue on to the transform and material. Those three values announce their changes:
 * OnEnable applies them once and then installs the handlers that apply later ones. Offset, angles
 * and the pinned height have no handlers; LateUpdate reads them afresh each time.
 */
#include "studio/characters/WeppRoleShadow.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"

#include <algorithm>

namespace Quorvane {

namespace {
const Engine::TypeRegistrar<WeppRoleShadow, Engine::Component> s_type("WeppRoleShadow");
} // namespace

Engine::Transform* WeppRoleShadow::FollowTarget() const
{
    Engine::SceneObject* target = m_FollowTarget.Get();
    return target ? &target->GetTransform() : nullptr;
}

void WeppRoleShadow::SetFollowTarget(Engine::Transform* target)
{
    // Null clears the target, and the next LateUpdate then falls back to the parent.
    m_FollowTarget = target ? &target->GetSceneObject() : nullptr;
}

void WeppRoleShadow::EnableFollowFreezeY(float height)
{
    // The height replaces the y that LateUpdate has computed, so it is a local y when following in
    // local space and a world y otherwise.
    m_FollowFreezePosY.SetUsed(true);
    m_FollowFreezePosY.SetValue(height);
}

Engine::Material* WeppRoleShadow::ShadowMaterial()
{
    // Fetched on first need and kept. With no renderer on the object the result is null, and the
    // next call looks again.
    if (!m_ShadowMaterial)
        if (auto* renderer = GetSceneObject()->GetComponent<Engine::Renderer>())
            m_ShadowMaterial = renderer->GetMaterial();
    return m_ShadowMaterial.get();
}

void WeppRoleShadow::OnEnable()
{
    // Values set before the handlers exist, including the defaults, reach the transform and
    // material only through these three calls.
    ApplySize(m_ShadowSize.Value());
    ApplyStrength(m_ShadowStrength.Value());
    ApplyRenderQueue(m_ShadowRenderQueue.Value());
    m_ShadowSize.onValueChanged = [this](const Engine::Vector3& size) { ApplySize(size); };
    m_ShadowStrength.onValueChanged = [this](const float& strength) { ApplyStrength(strength); };
    m_ShadowRenderQueue.onValueChanged = [this](const int32_t& queue) { ApplyRenderQueue(queue); };
}

void WeppRoleShadow::ApplySize(const Engine::Vector3& size) { GetTransform().SetLocalScale(size); }

void WeppRoleShadow::ApplyStrength(float strength)
{
    Engine::Material* material = ShadowMaterial();
    if (!material || !material->HasProperty(m_ShadowStrengthProperty))
        return;
    Engine::Color color = material->GetColor(m_ShadowStrengthProperty);
    // Only the alpha changes; red, green and blue stay as the material has them. A strength of 1.5
    // is written as 1, and -0.2 as 0.
    color.a = std::clamp(strength, 0.0f, 1.0f);
    material->SetColor(m_ShadowStrengthProperty, color);
}

void WeppRoleShadow::ApplyRenderQueue(int32_t queue)
{
    if (Engine::Material* material = ShadowMaterial())
        material->SetRenderQueue(queue);
}

void WeppRoleShadow::LateUpdate()
{
    Engine::Transform& self = GetTransform();
    Engine::Transform* parent = self.Parent();
    // The parent is stored as the target, not just used for this frame, so a shadow that is later
    // moved under another parent goes on following the first one.
    if (!m_FollowTarget && parent)
        m_FollowTarget = &parent->GetSceneObject();
    Engine::Transform* target = FollowTarget();
    if (!target)
        return;
    // A shadow without a parent takes the world branch even when local following is on.
    if (m_FollowInLocalSpace && parent) {
        Engine::Vector3 position = m_FollowOffset;
        // The parent sits at the origin of its own space, so following it needs the offset alone.
        // Another target is first converted into the parent's space, which means the offset counts
        // in the parent's units here and in world units below.
        if (target != parent)
            position = position + parent->InverseTransformPoint(target->Position());
        if (m_FollowFreezePosY.Used())
            position.y = m_FollowFreezePosY.Value();
        self.SetLocalPosition(position);
    } else {
        Engine::Vector3 position = target->Position() + m_FollowOffset;
        if (m_FollowFreezePosY.Used())
            position.y = m_FollowFreezePosY.Value();
        self.SetPosition(position);
    }
    if (m_ShadowAnglesInLocalSpace)
        self.SetLocalEulerAngles(m_ShadowAngles);
    else
        self.SetEulerAngles(m_ShadowAngles);
}

} // namespace Quorvane
