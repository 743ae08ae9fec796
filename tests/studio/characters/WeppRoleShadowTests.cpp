// The blob shadow: strength, size and draw order applied on change, and following its target in
// local or world space with or without a pinned height.

#include "studio/characters/WeppRoleShadow.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

using namespace Quorvane;

namespace {

// Each test hangs a shadow under the stage, changes its settings and reads back either the
// material or the transform. Strength, render queue and size show at once, whereas following needs
// a Step to move the shadow. The stage and the target stand apart so that local and world
// positions can be told from each other.
class WeppRoleShadowTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        stage = Engine::SceneObject::Create("Stage");
        target = Engine::SceneObject::Create("Target");
        target->GetTransform().SetPosition({2, 3, 4});
    }
    // The parent, renderer and material are in place before the shadow component is added, because
    // the default strength is written to the material on enabling. Without a renderer the member
    // stays null, so ShadowColor may only be called after MakeShadow(true).
    WeppRoleShadow* MakeShadow(bool withRenderer)
    {
        auto* object = Engine::SceneObject::Create("Shadow");
        object->GetTransform().SetParent(&stage->GetTransform(), false);
        if (withRenderer) {
            renderer = object->AddComponent<Engine::MeshRenderer>();
            auto material = std::make_shared<Engine::Material>("Standard");
            material->SetColor("_Color", Engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
            renderer->SetSharedMaterial(material);
        }
        return object->AddComponent<WeppRoleShadow>();
    }
    Engine::Color ShadowColor() const { return renderer->SharedMaterial()->GetColor("_Color"); }

    Engine::SceneObject* stage = nullptr;
    Engine::SceneObject* target = nullptr;
    Engine::MeshRenderer* renderer = nullptr;
};

TEST_F(WeppRoleShadowTest, StrengthIsTheClampedAlphaAndSmallChangesAreIgnored)
{
    WeppRoleShadow* shadow = MakeShadow(true);
    EXPECT_FLOAT_EQ(ShadowColor().a, 0.3f) << "applied when enabled";
    EXPECT_FLOAT_EQ(ShadowColor().g, 0.4f);
    // The cases run in order on one shadow, so each starts from the strength before it. The last
    // differs from 0.5 by only 0.00005, which is too little to be applied, and the alpha stays at
    // 0.5.
    struct Case {
        float strength, alpha;
    } cases[] = {{1.5f, 1.0f}, {-1.0f, 0.0f}, {0.5f, 0.5f}, {0.50005f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strength);
        shadow->SetShadowStrength(c.strength);
        EXPECT_FLOAT_EQ(ShadowColor().a, c.alpha);
    }
    shadow->SetShadowRenderQueue(3100);
    EXPECT_EQ(renderer->SharedMaterial()->RenderQueue(), 3100);
    shadow->SetShadowSize({2, 1, 2});
    EXPECT_FLOAT_EQ(shadow->GetTransform().LocalScale().x, 2.0f);
}

TEST_F(WeppRoleShadowTest, FollowsItsTargetAtThePinnedHeightOrAtTheTargetsHeight)
{
    // Moving the stage to x = 1 separates the two spaces: the target's world x of 2 becomes a
    // local x of 1.
    stage->GetTransform().SetPosition({1, 0, 0});
    WeppRoleShadow* shadow = MakeShadow(false);
    EXPECT_FLOAT_EQ(shadow->GetTransform().LocalScale().x, 11.0f) << "sized without a renderer too";
    // There is no material to colour here; the call must still be accepted and must not disturb
    // following.
    shadow->SetShadowStrength(0.9f);
    shadow->SetFollowTarget(&target->GetTransform());
    Step();
    Engine::Vector3 local = shadow->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(local.x, 1.0f);
    EXPECT_FLOAT_EQ(local.y, 0.01f);
    EXPECT_FLOAT_EQ(local.z, 4.0f);

    // With the pin off, height comes from the target plus the offset: 3 + 1 = 4. The pinned height
    // itself reads as 0 from then on.
    shadow->DisableFollowFreezeY();
    EXPECT_FLOAT_EQ(shadow->FollowFreezeY(), 0.0f);
    shadow->SetFollowOffset({0, 1, 0});
    Step();
    EXPECT_FLOAT_EQ(shadow->GetTransform().LocalPosition().y, 4.0f);

    // In world space x is the target's own 2, not 1. The pin sets y to 0.5 and overrides both the
    // target's height of 3 and the offset of 1.
    shadow->SetFollowInLocalSpace(false);
    shadow->EnableFollowFreezeY(0.5f);
    Step();
    Engine::Vector3 world = shadow->GetTransform().Position();
    EXPECT_FLOAT_EQ(world.x, 2.0f);
    EXPECT_FLOAT_EQ(world.y, 0.5f);
    EXPECT_FLOAT_EQ(world.z, 4.0f);
}

TEST_F(WeppRoleShadowTest, WithoutATargetItFollowsItsParent)
{
    WeppRoleShadow* shadow = MakeShadow(false);
    Step();
    // No target was set; after a frame the parent has been taken as the target, still with the
    // default pinned height.
    EXPECT_EQ(shadow->FollowTarget(), &stage->GetTransform());
    EXPECT_FLOAT_EQ(shadow->GetTransform().LocalPosition().y, 0.01f);
}

} // namespace
