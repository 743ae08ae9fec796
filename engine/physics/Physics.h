#pragma once

// Queries against the 3D colliders of the loaded scenes, and the contact messages.
//
// Queries look at every listed collider (enabled, on an active object) whose object's layer is in
// the mask. Triggers are found unless the query, or the global setting, says to ignore them. Ray
// casts find a shape only from outside it; mesh colliders are hit on their front faces only (faces
// whose corners run clockwise as seen by the ray) unless back faces are switched on.
//
// Contact messages: once per fixed step, pairs of overlapping colliders where at least one side has
// a rigidbody are compared with the previous step. A pair with a trigger raises OnTriggerEnter,
// OnTriggerStay and OnTriggerExit on the components of both objects; a pair of solid colliders
// raises OnCollisionEnter and OnCollisionExit. Shapes overlap when one sphere or capsule reaches
// the other shape; other pairs are compared by their world bounds. A pair that ends because a
// collider was disabled or destroyed raises no exit message.

#include "engine/physics/Collider.h"

#include <cstdint>
#include <vector>

namespace Engine {

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

namespace Physics {

constexpr int IgnoreRaycastLayer = 2;
constexpr uint32_t AllLayers = 0xFFFFFFFFu;
// Every layer but "Ignore Raycast".
constexpr uint32_t DefaultRaycastLayers = ~(1u << IgnoreRaycastLayer);

// The nearest hit within maxDistance; false, with `hit` untouched, when nothing is hit.
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
             uint32_t layerMask = DefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity, uint32_t layerMask = DefaultRaycastLayers);
// Every collider hit (its nearest hit each), nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                   uint32_t layerMask = DefaultRaycastLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// Colliders touching or inside a sphere.
std::vector<Collider*> OverlapSphere(Vector3 center, float radius, uint32_t layerMask = AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool CheckSphere(Vector3 center, float radius, uint32_t layerMask = DefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// Colliders whose world bounds meet the oriented box.
std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation = Quaternion::Identity(),
                                  uint32_t layerMask = AllLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

// Whether a ray meets an axis-aligned box, and at what distance (0 when it starts inside).
bool IntersectRay(const Bounds& bounds, const Ray& ray, float& distance);

// Whether queries with UseGlobal find triggers; on by default.
bool QueriesHitTriggers();
void SetQueriesHitTriggers(bool hit);
// Whether mesh colliders are hit on their back faces; off by default.
bool QueriesHitBackfaces();
void SetQueriesHitBackfaces(bool hit);

// The contact pass; the runtime runs it every fixed step once a collider exists. Tests may call it.
void Simulate();
// Whether two colliders overlap, by the rule above.
bool Overlaps(const Collider& a, const Collider& b);

} // namespace Physics

} // namespace Engine
