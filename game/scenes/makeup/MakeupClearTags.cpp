/*
 * Maps make-up categories to face areas and finds the tagged collider of an area under a screen
 * point. Both touch queries go through TagsUnder, which looks from the main camera, so without a
 * main camera they report no hit. The tags are looked up afresh on each call and nothing is kept
 * between calls.
 */
#include "game/scenes/makeup/MakeupClearTags.h"

#include "engine/render/Camera.h"
#include "engine/scene/TypeRegistry.h"
#include "studio/ui/QzCollider.h"

#include <vector>

namespace Game {
namespace {

const Engine::TypeRegistrar<MakeupClearColliderTag, Engine::Component>
    s_colliderTag("MakeupClearColliderTag",
                  [](Engine::TypeBuilder<MakeupClearColliderTag>& t) { t.Field("tag", &MakeupClearColliderTag::tag); });
const Engine::TypeRegistrar<MakeUpParticleClearTag, Engine::Component>
    s_particleTag("MakeUpParticleClearTag", [](Engine::TypeBuilder<MakeUpParticleClearTag>& t) {
        t.Field("m_tag", &MakeUpParticleClearTag::m_tag);
    });
const Engine::TypeRegistrar<MakeupClearTool, Engine::Component> s_tool("MakeupClearTool");

// The tags on the colliders hit through the screen position, in hit order.
std::vector<MakeupClearColliderTag*> TagsUnder(Engine::Vector3 screenPosition)
{
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera)
        return {};
    return Quorvane::QzCollider::GetComponents<MakeupClearColliderTag>(*camera, screenPosition);
}

} // namespace

std::string ToString(MakeupClearTag tag)
{
    switch (tag) {
    case MakeupClearTag::Mouth:
        return "Mouth";
    case MakeupClearTag::Cheek:
        return "Cheek";
    case MakeupClearTag::Eye:
        return "Eye";
    case MakeupClearTag::face:
        return "face";
    }
    // Reached only by a value outside the four cases: 7, for example, gives the text 7.
    return std::to_string(static_cast<int32_t>(tag));
}

MakeupClearTag GetClearTag(Quorvane::WeppMakeupCategory category)
{
    using C = Quorvane::WeppMakeupCategory;
    switch (category) {
    case C::Eyebrow:
    case C::Eyecolor:
    case C::Eyelash:
    case C::Eyeline:
    case C::Eyeshadow:
        return MakeupClearTag::Eye;
    case C::Lipgloss:
    case C::Lipstick:
        return MakeupClearTag::Mouth;
    case C::Cheek:
        return MakeupClearTag::Cheek;
    // Painting ends here, and so do the worn categories, for which the clear button sends no area.
    default:
        return MakeupClearTag::face;
    }
}

bool MakeupClearTool::IsTouchCollider(MakeupClearTag area)
{
    return GetTouchClearTag(area, Quorvane::QzCollider::PointerPosition()) != nullptr;
}

MakeupClearColliderTag* MakeupClearTool::GetTouchClearTag(MakeupClearTag area, Engine::Vector3 screenPosition)
{
    // A tag of another area in front does not block the search: with the hits face, Cheek, asking
    // for Cheek passes over the first and returns the second.
    for (MakeupClearColliderTag* tag : TagsUnder(screenPosition))
        if (tag->tag == area)
            return tag;
    return nullptr;
}

} // namespace Game
