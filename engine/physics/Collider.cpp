/*
 * Keeps the list of enabled 3D colliders and wraps the checks common to all shapes around each
 * shape's own ray test. Enabling adds a collider to one static list, disabling or destroying takes
 * it out, and m_listed mirrors membership, so repeated calls neither add a duplicate nor search in
 * vain.
 */
#include "engine/physics/Collider.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"

#include <algorithm>

namespace Engine {
namespace Physics::detail {
void EnsureContactPass();
}
namespace {

std::vector<Collider*>& Listed()
{
    static std::vector<Collider*> colliders;
    return colliders;
}

const TypeRegistrar<Rigidbody, Component> s_rigidbody("Rigidbody", [](auto& t) { Rigidbody::Describe(t); });

} // namespace

Transform* RaycastHit::GetTransform() const { return collider ? &collider->GetTransform() : nullptr; }
SceneObject* RaycastHit::GetSceneObject() const { return collider ? collider->GetSceneObject() : nullptr; }
Rigidbody* RaycastHit::GetRigidbody() const { return collider ? collider->AttachedRigidbody() : nullptr; }

SceneObject* Collision::GetSceneObject() const { return collider ? collider->GetSceneObject() : nullptr; }

Collider::~Collider() { Unlist(); }

const std::vector<Collider*>& Collider::All() { return Listed(); }

void Collider::OnEnable()
{
    Physics::detail::EnsureContactPass();
    if (!m_listed) {
        Listed().push_back(this);
        m_listed = true;
    }
}

void Collider::OnDisable() { Unlist(); }

void Collider::Unlist()
{
    if (!m_listed)
        return;
    auto& all = Listed();
    // remove shifts the later entries down without reordering them, which keeps the listing order
    // that All() promises.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    m_listed = false;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const
{
    // The distance test is negated so that NaN is refused along with negative lengths.
    if (!m_listed || IsDestroying() || !(maxDistance >= 0))
        return false;
    // The shape writes into a local, so the caller's hit stays as it was when this returns false.
    RaycastHit found;
    if (!IntersectRay(ray, maxDistance, found) || found.distance > maxDistance)
        return false;
    found.collider = const_cast<Collider*>(this);
    hit = found;
    return true;
}

Rigidbody* Collider::AttachedRigidbody() const
{
    return m_body.Get([this] {
        SceneObject* owner = GetSceneObject();
        return owner ? owner->GetComponentInParent<Rigidbody>() : nullptr;
    });
}

} // namespace Engine
