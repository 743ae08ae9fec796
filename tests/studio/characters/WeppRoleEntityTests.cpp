// Characters made by the role control: main and temporary roles, the body's named bones and
// renderers across dress changes, layers, and the shadow a role may have.

#include "studio/characters/WeppRoleEntity.h"

#include "studio/characters/WeppRoleBody.h"
#include "studio/characters/WeppRoleShadow.h"
#include "tests/studio/characters/RoleTestSupport.h"

#include <gmock/gmock.h>

using namespace Quorvane;
using Game::WeppRoleBoneID;
using Game::WeppRoleRendererID;
using ::testing::ElementsAre;

namespace {

// Tests get roles from the control, either cached main roles or temporary ones through Make, and
// then read the units attached to them: Dress, Body and Shadow. Dress changes flow on to Body,
// which looks up its renderers by name, while Shadow takes its follow target from a bone of Body.
// Removals and shadow movement take effect over a frame, so those tests call Step before they look
// at the scene.
class WeppRoleEntityTest : public Testing::RoleTest {};

TEST_F(WeppRoleEntityTest, MainRolesAreCachedByKeyWhateverTheRecordFlag)
{
    WeppRoleEntity* anna = control->GetOrCreateMainRole("Girl", "Anna", true);
    ASSERT_NE(anna, nullptr);
    // The cache is looked up by role and name alone. The second call's false therefore neither
    // makes another Anna nor turns recording off; the flag given at creation stays in force.
    EXPECT_EQ(control->GetOrCreateMainRole("Girl", "Anna", false), anna);
    EXPECT_TRUE(anna->IsDressRecordActive());
    EXPECT_EQ(anna->GetTransform().Parent(), &control->GetTransform());
    WeppRoleEntity* bea = control->GetOrCreateMainRole("Girl", "Bea", true);
    EXPECT_NE(bea, anna);
    EXPECT_NE(state->GetRoleDressItems("Girl|Anna"), nullptr);
    EXPECT_NE(state->GetRoleDressItems("Girl|Bea"), nullptr);

    // The joined key "Girl|Anna" and the two-part form address the same entry. The first call
    // takes it out at once, so the second finds nothing and returns false, as does a role that was
    // never made.
    EXPECT_TRUE(control->DestoryMainRole("Girl|Anna"));
    EXPECT_FALSE(control->DestoryMainRole("Girl", "Anna"));
    EXPECT_FALSE(control->DestoryMainRole("Mark", "Zed"));
    // The cache forgets Anna immediately, but her scene object is only expected to be gone once a
    // frame has passed.
    Step();
    EXPECT_EQ(control->GetTransform().Find("Anna"), nullptr);
    EXPECT_NE(control->GetOrCreateMainRole("Girl", "Anna", true), nullptr) << "made anew";
}

TEST_F(WeppRoleEntityTest, AnUnknownRoleBuildsTheCommonRoleUnderItsOwnKey)
{
    WeppRoleEntity* zed = Make("Nobody", "Zed");
    ASSERT_NE(zed, nullptr);
    // The build data falls back to the common holder while the dress record key keeps the id that
    // was asked for, so unknown roles do not share one record.
    EXPECT_EQ(zed->RoleHolder()->id, "common");
    EXPECT_EQ(zed->DressRecordKey(), "Nobody|Zed");
    EXPECT_TRUE(zed->IsReady());

    // Without the asset control not even the common holder can be found. Creation then returns
    // null and logs the requested id, and the query for initial dress items gives an empty
    // optional.
    control->assetControl = nullptr;
    EXPECT_EQ(Make("Girl", "Ann"), nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error,
                               "WeppRoleControl->CreateTempRole: can NOT found role holder for role id Girl"));
    EXPECT_FALSE(control->GetRoleInitDressItemIds("Girl", "Ann").has_value());
}

TEST_F(WeppRoleEntityTest, TheBodyFollowsTheWornRendererOfEachName)
{
    WeppRoleEntity* anna = Make("Wepp", "Anna");
    WeppRoleBody* body = anna->Body();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(anna->GetUnit<WeppRoleBody>(), body);
    EXPECT_EQ(body->GetBone(WeppRoleBoneID::Head), anna->Dress()->GetBone("Bip01_Head"));
    // An id with no bone behind it gives null, so callers of GetBone have to check the result.
    EXPECT_EQ(body->GetBone(WeppRoleBoneID::Body), nullptr);
    Engine::SkinnedMeshRenderer* head = body->GetRenderer(WeppRoleRendererID::Head);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head, anna->Dress()->GetRenderer("head"));

    // Wearing head2 replaces the renderer behind the Head id. A renderer pointer kept from before
    // a dress change must be fetched again from Body.
    anna->Dress()->AddDressItem("head2", nullptr);
    ASSERT_NE(body->GetRenderer(WeppRoleRendererID::Head), nullptr);
    EXPECT_NE(body->GetRenderer(WeppRoleRendererID::Head), head) << "the new head's renderer";
    // Taking head2 off does not put the earlier head back on. The Head slot becomes null, while
    // the Body renderer is left alone.
    anna->Dress()->RemoveDressItem("head2", nullptr);
    EXPECT_EQ(body->GetRenderer(WeppRoleRendererID::Head), nullptr) << "nothing else covers the head";
    EXPECT_NE(body->GetRenderer(WeppRoleRendererID::Body), nullptr);
}

TEST_F(WeppRoleEntityTest, BodyConfigurationErrorsAreLoggedPerEntry)
{
    WeppRoleEntity* odd = Make("Odd", "Olga");
    ASSERT_TRUE(odd->IsReady());
    // Two ids are unknown, one bone name is missing from the skeleton and one renderer name is
    // used twice. Each bad entry is logged and passed over, and the role still becomes ready with
    // its good entries.
    for (const char* line : {"[Olga<WeppRoleBody>]->InitBones: bone id [Spine] NOT exists!",
                             "[Olga<WeppRoleBody>]->InitBones: bone name [Bip01_Nope] NOT exists!",
                             "[Olga<WeppRoleBody>]->InitRenderers: renderer id [Hand] NOT exists!",
                             "[Olga<WeppRoleBody>]->InitRenderers: renderer name [head] ALREADY exists!"})
        EXPECT_TRUE(Log().Contains(Engine::LogType::Error, line)) << line;
    EXPECT_NE(odd->Body()->GetBone(WeppRoleBoneID::Root), nullptr);
    EXPECT_NE(odd->Body()->GetRenderer(WeppRoleRendererID::EyeBall), nullptr) << "the first id of a name holds";
    // EyeBall claimed the name "head" first, so the later entry for Head was refused and has no
    // renderer.
    EXPECT_EQ(odd->Body()->GetRenderer(WeppRoleRendererID::Head), nullptr);
}

TEST_F(WeppRoleEntityTest, ACharacterTakesItsParentsLayerShadowIncluded)
{
    // The parent's layer is set before the role is made, because the role takes it over while
    // being built.
    parent->SetLayer(5);
    WeppRoleEntity* anna = Make("Wepp", "Anna");
    ASSERT_NE(anna->Shadow(), nullptr);
    // Walks the whole transform tree with an explicit stack, so that parts nested at any depth,
    // the shadow among them, are checked.
    std::vector<Engine::Transform*> open = {&anna->GetTransform()};
    int objects = 0;
    while (!open.empty()) {
        Engine::Transform* t = open.back();
        open.pop_back();
        ++objects;
        EXPECT_EQ(t->GetSceneObject().Layer(), 5) << t->GetSceneObject().Name();
        for (int i = 0; i < t->ChildCount(); ++i)
            open.push_back(t->GetChild(i));
    }
    // Keeps the walk from passing on a nearly empty tree, where the layer check would prove
    // little.
    EXPECT_GT(objects, 5);
    EXPECT_EQ(Make("Girl", "Bea")->Shadow(), nullptr) << "a role without a shadow";
}

TEST_F(WeppRoleEntityTest, UnitsAreAddedOnceAndRemovedWithoutClearingTheProperties)
{
    WeppRoleEntity* anna = Make("Girl", "Anna");
    // Adding a unit type that is already present returns the existing unit instead of a second
    // one.
    EXPECT_EQ(anna->AddUnit<WeppRoleDress>(), anna->Dress());
    // Removal hides the unit from GetUnit at once, but Body() still returns the old pointer within
    // this frame. Code that must know whether the unit is still attached should ask GetUnit.
    anna->RemoveUnit<WeppRoleBody>();
    EXPECT_EQ(anna->GetUnit<WeppRoleBody>(), nullptr);
    EXPECT_NE(anna->Body(), nullptr) << "until the frame ends";
}

} // namespace

namespace {

TEST_F(WeppRoleEntityTest, TheShadowFollowsTheRootBoneAtItsPinnedHeight)
{
    WeppRoleEntity* anna = Make("Wepp", "Anna");
    WeppRoleShadow* shadow = anna->Shadow();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->GetTransform().Parent(), &anna->GetTransform());
    EXPECT_EQ(shadow->FollowTarget(), anna->Body()->GetBone(WeppRoleBoneID::Root));
    // Moves the bone sideways and up. The shadow takes x = 0.5 from it but stays at y = 0.01
    // instead of rising to 0.9.
    anna->Body()->GetBone(WeppRoleBoneID::Root)->SetLocalPosition({0.5f, 0.9f, 0});
    Step();
    EXPECT_FLOAT_EQ(shadow->GetTransform().LocalPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(shadow->GetTransform().LocalPosition().y, 0.01f);
}

} // namespace
