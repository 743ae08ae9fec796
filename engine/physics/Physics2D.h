#pragma once

// Queries against the 2D colliders, in the world's XY plane, with the same layer and trigger rules
// as the 3D queries (see Physics.h). 2D contact messages (OnTriggerEnter2D and the rest) are
// raised once per fixed step for overlapping pairs where one side has a rigidbody.

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"

namespace Engine::Physics2D {

constexpr uint32_t DefaultRaycastLayers = Physics::DefaultRaycastLayers;
constexpr uint32_t AllLayers = Physics::AllLayers;

// The nearest hit; an empty hit (false) when nothing is hit.
RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                     uint32_t layerMask = DefaultRaycastLayers);
// Every collider hit, nearest first.
std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                     uint32_t layerMask = DefaultRaycastLayers);
Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = DefaultRaycastLayers);
std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask = DefaultRaycastLayers);
Collider2D* OverlapCircle(Vector2 center, float radius, uint32_t layerMask = DefaultRaycastLayers);
std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask = DefaultRaycastLayers);

bool Overlaps(const Collider2D& a, const Collider2D& b);
// The 2D contact pass; run every fixed step once a 2D collider exists.
void Simulate();

} // namespace Engine::Physics2D
