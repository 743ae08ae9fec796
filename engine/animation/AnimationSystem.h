#pragma once

// The animation layer's frame step: every enabled animator, clip animation and particle system
// advances once a frame after the routines (the runtime's AfterRoutines phase), before LateUpdate,
// in that order and each in the order it was enabled. Components list themselves while enabled.

#include <vector>

namespace Engine {

class Component;

namespace AnimationSystem {

enum class Kind { Animator, Animation, Particles };

void Add(Kind kind, Component* component);
void Remove(Kind kind, Component* component);
const std::vector<Component*>& Listed(Kind kind);

} // namespace AnimationSystem

} // namespace Engine
