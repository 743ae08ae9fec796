// The speakers of story bubbles over the content the game ships: a head sprite at its own size
// with the name plate, and a 3D speaker placed once beside the bubble's camera as the bubble comes.

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/model/record/GameGlobalData.h"
#include "game/shell/StoryAnimationData.h"
#include "game/shell/WeppStoryDialogItemControl.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppLoad.h"
#include "studio/ui/QzCharacterAnimation.h"
#include "tests/studio/characters/ShippedRoleSupport.h"

#include <gmock/gmock.h>

using namespace Game;
using Testing::ShippedRoleTest;

namespace {

// Makes a bubble without a manager or a parent, so the tests supply what it needs and start Init
// themselves.
WeppStoryDialogItemControl* MakeBubble(const char* path)
{
    return Quorvane::WeppLoad::Instantiate<WeppStoryDialogItemControl>(path, nullptr,
                                                                       Quorvane::WeppLoad::TransStayOption::Non);
}

// No frame is stepped after Init starts, so the head, its size and the name have to be set before
// the routine first waits.
TEST_F(ShippedRoleTest, AHeadSpriteShowsAtItsOwnSizeBesideTheNamePlate)
{
    WeppStoryDialogItemControl* bubble = MakeBubble("StoryDialogLeft");
    ASSERT_NE(bubble, nullptr);
    bubble->StartRoutine(bubble->Init(WeppStoryDialogDB::CaptainData(StoryPerfabType::Left, {"hello"})));
    Engine::Image* head = bubble->m_HeadIcon.Get();
    ASSERT_TRUE(head->GetSceneObject()->ActiveSelf());
    ASSERT_NE(head->GetSprite(), nullptr);
    // The sprite's own width, which the image takes on instead of keeping the template's.
    EXPECT_EQ(head->GetComponent<Engine::RectTransform>()->SizeDelta().x, 120.0f);
    EXPECT_EQ(bubble->m_NameText->GetText(), "Kim");

    WeppStoryDialogItemControl* presenter = MakeBubble("StoryDialogMissionLeft");
    presenter->StartRoutine(presenter->Init(WeppStoryDialogDB::CharacterData(StoryPerfabType::Right, {"hi"})));
    EXPECT_FALSE(presenter->m_NameText->GetTransform().Parent()->GetSceneObject().ActiveSelf()) << "no name, no plate";
}

// Runs the left and the right template, whose speakers stand on opposite sides and turn towards
// the middle by opposite angles, then a speaker that has no 3D role.
TEST_F(ShippedRoleTest, ASpeakerWithoutAHeadStandsOnceBesideTheBubbleCameraAndTalks)
{
    auto global = std::make_shared<GameGlobalData>();
    global->Init();
    struct Case {
        const char* perfab;
        StoryDialogData data;
        Engine::Vector3 position;
        float yaw;
    };
    const Case cases[] = {
        {"StoryDialogLeft", WeppStoryDialogDB::GeneralLeft(GameRoleID::Cupid, {"a"}), {-15, -40, 50}, 145},
        {"StoryDialogRight", WeppStoryDialogDB::GeneralRight(GameRoleID::Cupid, {"a"}), {16, -40, 50}, -145},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perfab);
        WeppStoryDialogItemControl* bubble = MakeBubble(c.perfab);
        ASSERT_NE(bubble, nullptr);
        // Both are handed over before Init, because Init already creates the speaker, as the count
        // right after it checks.
        bubble->roleControl = control;
        bubble->gameGlobalData = global;
        bubble->StartRoutine(bubble->Init(c.data));
        EXPECT_EQ(bubble->GetSceneObject()->GetComponentsInChildren<Quorvane::WeppRoleEntity>(true).size(), 1u)
            << "the record's speaker comes with the bubble";
        // Asking for the same speaker again must not add a second one; the count stays at 1.
        bubble->CreateRole(c.data);
        auto roles = bubble->GetSceneObject()->GetComponentsInChildren<Quorvane::WeppRoleEntity>(true);
        ASSERT_EQ(roles.size(), 1u);
        const Engine::Transform& placed = roles[0]->GetTransform();
        EXPECT_EQ(placed.GetSceneObject().Name(), "Cupid");
        EXPECT_NEAR(placed.LocalPosition().x, c.position.x, 1e-4f);
        EXPECT_NEAR(placed.LocalPosition().z, c.position.z, 1e-4f);
        EXPECT_NEAR(placed.LocalScale().x, 30, 1e-4f);
        const float yaw = placed.LocalEulerAngles().y;
        // The angle is read as 0 to 360, so values above 180 are brought back to a signed one: 215
        // becomes -145.
        EXPECT_NEAR(yaw > 180 ? yaw - 360 : yaw, c.yaw, 0.01f);
        ASSERT_NE(roles[0]->Animation(), nullptr);
        // A speaker in a bubble has to carry the story animation data, so the cast checks the type
        // and not just that some data is set.
        EXPECT_NE(std::dynamic_pointer_cast<StoryAnimationData>(roles[0]->Animation()->SceneAnimData()), nullptr);
    }

    // This speaker is given by name instead of role id. Even a direct CreateRole call must then
    // leave the bubble without a 3D role.
    WeppStoryDialogItemControl* flat = MakeBubble("StoryDialogLeft");
    flat->roleControl = control;
    flat->gameGlobalData = global;
    flat->StartRoutine(flat->Init(WeppStoryDialogDB::GeneralLeft("StoryCaptain", {"a"})));
    flat->CreateRole(WeppStoryDialogDB::GeneralLeft("StoryCaptain", {"a"}));
    EXPECT_TRUE(flat->GetSceneObject()->GetComponentsInChildren<Quorvane::WeppRoleEntity>(true).empty());
}

} // namespace
