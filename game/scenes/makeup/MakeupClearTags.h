#pragma once

// The face areas whose make-up can be cleaned, the tags that mark them in the scene (on the face's
// colliders, and on the particle systems that show an area's clean-up), the look-up of the tagged
// colliders under a finger, and the signal that names the area to clean.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "platform/ioc/Signal.h"
#include "studio/characters/WeppMakeupData.h"

#include <cstdint>
#include <string>

namespace Game {

enum class MakeupClearTag : int32_t { Mouth = 0, Cheek = 1, Eye = 2, face = 3 };

// The member's name ("Mouth"); the number as text for a value outside the enumeration.
std::string ToString(MakeupClearTag tag);
// The face area a category's make-up sits on: the eye categories Eye, the lip ones Mouth, Cheek
// itself, any other category the whole face.
MakeupClearTag GetClearTag(Quorvane::WeppMakeupCategory category);

class MakeupCleanItemSignal : public Platform::Ioc::Signal<MakeupClearTag> {};

// The area of the collider on the same object.
class MakeupClearColliderTag : public Engine::Component {
public:
    MakeupClearTag tag = MakeupClearTag::Mouth;
};

// The area whose clean-up the particle system on the same object shows.
class MakeUpParticleClearTag : public Engine::Component {
public:
    MakeupClearTag m_tag = MakeupClearTag::Mouth;
};

class MakeupClearTool : public Engine::Component {
public:
    // Whether any tagged collider of the area lies under the pointer, seen from the main camera.
    static bool IsTouchCollider(MakeupClearTag area);
    // The first tag of the area hit through the screen position, in hit order; null for none.
    static MakeupClearColliderTag* GetTouchClearTag(MakeupClearTag area, Engine::Vector3 screenPosition);
};

} // namespace Game
