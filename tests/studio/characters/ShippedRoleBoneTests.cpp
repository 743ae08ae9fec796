// The shipped characters carry the bones the cover shoot's camera looks at, found from the
// character's own object as the camera finds them.

#include "engine/scene/Transform.h"
#include "tests/studio/characters/ShippedRoleSupport.h"

#include <gtest/gtest.h>

using Testing::ShippedRoleTest;

namespace {

TEST_F(ShippedRoleTest, ACharacterHasTheSpineAndNeckBonesTheCoverShootAimsAt)
{
    auto* stage = Engine::SceneObject::Create("Stage");
    Quorvane::WeppRoleEntity* role = control->CreateTempRole("Wepp", "Anna", &stage->GetTransform(), true);
    ASSERT_NE(role, nullptr);
    float height = 0;
    for (const char* name : {"Bip001 Spine", "Bip001 Spine1", "Bip001 Neck"}) {
        const Engine::Transform* bone = role->GetTransform().FindDeep(name);
        ASSERT_NE(bone, nullptr) << name;
        // Up the body, one above the other.
        EXPECT_GT(bone->Position().y, height) << name;
        height = bone->Position().y;
    }
}

} // namespace
