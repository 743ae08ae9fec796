// The story dialog presets (layouts by speaker and type, the presenter's templates), a fresh
// record, the 3D speaker's idle and talk clips, and the shipped bubble templates they name.

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/StoryAnimationData.h"
#include "game/shell/WeppStoryDialogDB.h"
#include "game/shell/WeppStoryDialogItemControl.h"
#include "studio/core/WeppLoad.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace Game;
using Engine::Vector3;
using ::testing::ElementsAre;

namespace {

// Compares each axis by itself, so a failure names the axis. EXPECT_FLOAT_EQ allows for a few
// units of float rounding.
void ExpectPosition(Vector3 actual, Vector3 expected)
{
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
}

// No template is an empty optional, which differs from an empty path. The text list starts with
// one empty page and not with no pages, so a reader of the first page finds one.
TEST(WeppStoryDialogDB, AFreshRecordHasOneEmptyPageAndNoTemplate)
{
    const WeppStoryDialogDataModel fresh;
    EXPECT_FALSE(fresh.ItemPerfabPath.has_value());
    EXPECT_THAT(fresh.contentTexts, ElementsAre(""));
    EXPECT_TRUE(fresh.hasMask);
    EXPECT_TRUE(fresh.canClickMaskClose);
    EXPECT_EQ(fresh.gameRoleID, GameRoleID::Cupid);
    EXPECT_EQ(fresh.ItemPerfabType, StoryPerfabType::Left);
}

// The layout is a two-way choice: Left keeps the left template and stays open, and the other types
// tried here share the right one, which closes itself after 5 seconds.
TEST(WeppStoryDialogDB, RoleDataTakesTheLeftLayoutOnlyForLeft)
{
    const StoryDialogData left = WeppStoryDialogDB::RoleData("StoryCaptain", StoryPerfabType::Left, {"a"});
    EXPECT_EQ(left->ItemPerfabPath, "StoryDialogLeft");
    ExpectPosition(left->itemRootPosition, {-410, 140, 0});
    EXPECT_FALSE(left->autoClose);

    for (StoryPerfabType type : {StoryPerfabType::Right01, StoryPerfabType::Down, StoryPerfabType::Lefe_Small}) {
        SCOPED_TRACE(static_cast<int>(type));
        const StoryDialogData right = WeppStoryDialogDB::RoleData("StoryCaptain", type, {"a"});
        EXPECT_EQ(right->ItemPerfabPath, "StoryDialogRight");
        // The type asked for is not kept: Right01, Down and Lefe_Small are all stored as Right, so
        // later code cannot tell them apart by this field.
        EXPECT_EQ(right->ItemPerfabType, StoryPerfabType::Right);
        ExpectPosition(right->itemRootPosition, {356, 208, 0});
        ExpectPosition(right->TextRootPosition, {-21, -35, 0});
        EXPECT_EQ(right->headIconPath, "StoryCaptain");
        EXPECT_TRUE(right->autoClose);
        EXPECT_FLOAT_EQ(right->autoCloseTime, 5);
        EXPECT_FLOAT_EQ(right->tipDelayTime, 2);
    }
}

TEST(WeppStoryDialogDB, MeanDataMovesTheTextForLeftAndRightOnly)
{
    // Down stands for the types without a text offset of their own. It ends up at the same (-21,
    // -35) that the right layout of RoleData uses.
    const std::pair<StoryPerfabType, Vector3> cases[] = {{StoryPerfabType::Right, {-75, 35, 0}},
                                                         {StoryPerfabType::Left, {-65, 10, 0}},
                                                         {StoryPerfabType::Down, {-21, -35, 0}}};
    for (const auto& [type, text] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        const StoryDialogData data = WeppStoryDialogDB::MeanData(type, {"a"});
        ExpectPosition(data->TextRootPosition, text);
        EXPECT_EQ(data->name, "Harper");
        EXPECT_EQ(data->headIconPath, "StoryMean");
    }
}

// Both presenter functions share their timing, mask and name, so one loop checks those for every
// case. A case lists just what the type changes: the template and the place of the root.
TEST(WeppStoryDialogDB, PresenterPresetsFollowTheTypeForTemplateAndPlaceOnly)
{
    struct Case {
        const char* label;
        StoryDialogData data;
        std::optional<std::string> path;
        Vector3 root;
    };
    const Vector3 top{-28, 553, 0};
    // A value beyond the named types checks that the choice falls through to no template and the
    // top position.
    const auto bad = static_cast<StoryPerfabType>(9);
    // Only Left moves the root to (89, 573). The two functions also differ in the types they know:
    // Lefe_Small has a template for the intro but none for the mission. The overloads that take a
    // path keep it as given and use the top position.
    const Case cases[] = {
        {"mission left",
         WeppStoryDialogDB::MissionLeft(StoryPerfabType::Left, {"a", "b"}),
         "StoryDialogMissionLeft",
         {89, 573, 0}},
        {"intro left",
         WeppStoryDialogDB::IntroDJData(StoryPerfabType::Left, {"a", "b"}),
         "StoryDialogDJLeft",
         {89, 573, 0}},
        {"mission right", WeppStoryDialogDB::MissionLeft(StoryPerfabType::Right, {"a", "b"}), "StoryDialogDJRight",
         top},
        {"intro small", WeppStoryDialogDB::IntroDJData(StoryPerfabType::Lefe_Small, {"a", "b"}),
         "StoryDialogDJLeftSmall", top},
        {"mission left01", WeppStoryDialogDB::MissionLeft(StoryPerfabType::Left01, {"a", "b"}), std::nullopt, top},
        {"mission right small", WeppStoryDialogDB::MissionLeft(StoryPerfabType::Right_Small, {"a", "b"}), std::nullopt,
         top},
        {"mission left small", WeppStoryDialogDB::MissionLeft(StoryPerfabType::Lefe_Small, {"a", "b"}), std::nullopt,
         top},
        {"mission past the types", WeppStoryDialogDB::MissionLeft(bad, {"a", "b"}), std::nullopt, top},
        {"intro past the types", WeppStoryDialogDB::IntroDJData(bad, {"a", "b"}), std::nullopt, top},
        {"intro by path", WeppStoryDialogDB::IntroDJData("StoryDialogDJDown", {"a", "b"}), "StoryDialogDJDown", top},
        {"mission by path", WeppStoryDialogDB::MissionLeft("StoryDialogMissionLeft", {"a", "b"}),
         "StoryDialogMissionLeft", top},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const WeppStoryDialogDataModel& data = *c.data;
        // Both sides are optionals, so a case with nullopt passes only if no path was set; an
        // empty string would fail.
        EXPECT_EQ(data.ItemPerfabPath, c.path);
        ExpectPosition(data.itemRootPosition, c.root);
        ExpectPosition(data.TextRootPosition, {});
        // The stored type stays Left even when Right or a small type was asked for. The template
        // path, not this field, tells the presenter layouts apart.
        EXPECT_EQ(data.ItemPerfabType, StoryPerfabType::Left);
        EXPECT_TRUE(data.tipEnable);
        EXPECT_FLOAT_EQ(data.tipDelayTime, 2);
        EXPECT_TRUE(data.hasMask);
        EXPECT_TRUE(data.backEvent);
        EXPECT_TRUE(data.autoClose);
        EXPECT_FLOAT_EQ(data.autoCloseTime, 5);
        EXPECT_EQ(data.name, "Presenter");
        EXPECT_THAT(data.contentTexts, ElementsAre("a", "b"));
    }
}

TEST(StoryAnimationData, PosesPlayTwoIdleClipsThenOneTalkingClip)
{
    StoryAnimationData speaker;
    // The speaker is captured by reference, so the place in the clip sequence carries over from
    // one call to the next.
    auto names = [&speaker](int count) {
        std::vector<std::string> played;
        for (int i = 0; i < count; ++i)
            played.push_back(speaker.GetNextAnimData()->AnimName);
        return played;
    };
    // With poses off, the idle clip repeats for as long as clips are asked for.
    EXPECT_THAT(names(3), ElementsAre("intro_talk_standby", "intro_talk_standby", "intro_talk_standby"));
    speaker.SetPoseEnable(true);
    // Six clips cover two full rounds, which shows that the sequence wraps after the talking clip.
    // The round starts at its first idle clip, even though three clips were already taken with
    // poses off.
    EXPECT_THAT(names(6), ElementsAre("intro_talk_standby", "intro_talk_standby", "intro_talk_speak",
                                      "intro_talk_standby", "intro_talk_standby", "intro_talk_speak"));
    EXPECT_EQ(speaker.m_PoseData.front()->mWrapMode, Engine::WrapMode::Once);
}

// Instantiating a template needs a running engine, so this test uses the engine fixture, unlike
// the plain data tests above.
class StoryBubbleTemplateTest : public Testing::EngineTest {};

TEST_F(StoryBubbleTemplateTest, EveryTemplateThePresetsNameIsABubbleWithItsPartsWired)
{
    // These names must match the shipped templates exactly. A preset that gets a new template
    // needs its name added here to be covered.
    const char* names[] = {"StoryDialogLeft",        "StoryDialogRight",        "StoryDialogTop",
                           "StoryDialogBottom",      "StoryDialogDJLeft",       "StoryDialogDJLeft_Button",
                           "StoryDialogDJRight",     "StoryDialogIntroRight01", "StoryDialogIntroRight02",
                           "StoryDialogDJDown",      "StoryDialogDJRight_task", "StoryDialogIntroRightSmall",
                           "StoryDialogDJLeftSmall", "StoryDialogMissionLeft"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        auto* bubble = Quorvane::WeppLoad::Instantiate<WeppStoryDialogItemControl>(
            name, nullptr, Quorvane::WeppLoad::TransStayOption::Non);
        // Stops the test here if a template does not load, since the checks below read through the
        // pointer.
        ASSERT_NE(bubble, nullptr);
        EXPECT_NE(bubble->m_HeadIcon.Get(), nullptr);
        EXPECT_NE(bubble->m_TextTransform.Get(), nullptr);
        EXPECT_NE(bubble->m_Tip.Get(), nullptr);
        EXPECT_NE(bubble->button(), nullptr);
        EXPECT_NE(bubble->m_text.Get(), nullptr);
        EXPECT_NE(bubble->m_NameText.Get(), nullptr);
        EXPECT_NE(bubble->m_Close.Get(), nullptr);
        EXPECT_NE(bubble->m_ImageTxtBg.Get(), nullptr);

        // Once shown, the head, the name plate, the button and the close mark sit where the
        // template puts them, around the text rather than on it.
        StoryDialogData data = WeppStoryDialogDB::CaptainData(StoryPerfabType::Right, {"a"});
        // The button is one of the parts measured below, so it is enabled before Init reads the
        // data.
        data->buttonEnable = true;
        // Init yields a routine, so it has to be started on the bubble and given a frame before
        // the positions are read.
        bubble->StartRoutine(bubble->Init(data));
        Step();
        // For the name, the parent of the text is measured, because the plate carries the offset
        // within the bubble and the text merely sits on it.
        for (Engine::SceneObject* part :
             {bubble->m_HeadIcon->GetSceneObject(), &bubble->m_NameText->GetTransform().Parent()->GetSceneObject(),
              bubble->button()->GetSceneObject(), bubble->m_Close.Get()}) {
            SCOPED_TRACE(part->Name());
            const Vector3 at = part->GetTransform().LocalPosition();
            // The horizontal and vertical offsets are added up: a part left at the origin gives 0
            // and fails, while one at (-30, 25) gives 55 and passes.
            EXPECT_GT(std::abs(at.x) + std::abs(at.y), 50.0f);
        }
        // Each bubble goes before the next one is made, so the templates are checked one at a
        // time.
        Engine::Object::Destroy(bubble->GetSceneObject());
    }
    Step();
}

} // namespace
