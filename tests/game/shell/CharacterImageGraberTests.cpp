// Portraits: the queued grabber of looks (order, size, placement and pose, the alpha threshold,
// requests that find a leftover character or build none) and the live grabber's timing, from the
// shipped templates.

#include "game/shell/ChallengCharacterImageGraber.h"
#include "game/shell/CharacterImageGraber.h"
#include "game/shell/RankViews.h"

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "game/model/record/GameCreateRoleTool.h"
#include "tests/game/model/record/CharacterTestSupport.h"

#include <gmock/gmock.h>

using namespace Game;
using Engine::Vector3;

namespace {

// A pose of the skeleton's three bones, or of two.
std::shared_ptr<Engine::TemplateAsset> Pose(bool threeBones)
{
    // The posing test later looks for this height of 0.1 on the character's head, so the two
    // values have to change together.
    nlohmann::json head = {{"name", "Bip01_Head"}, {"position", {0, 0.1, 0}}};
    nlohmann::json spine = {{"name", "Bip01_Spine"}, {"position", {0, 0.2, 0}}};
    // Without the head the tree has only Bip01 and Bip01_Spine, so its bone count no longer
    // matches the three-bone skeleton.
    if (threeBones)
        spine["children"] = nlohmann::json::array({head});
    return std::make_shared<Engine::TemplateAsset>(
        "bone/girl_bone",
        nlohmann::json{{"name", "Bip01"}, {"position", {0, 0.5, 0}}, {"children", nlohmann::json::array({spine})}});
}

// Compares each axis with an absolute tolerance of 1e-4 and puts the label on each message, so a
// failure inside a loop still names its case.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// Fixture for the queued grabber. The grabber is a singleton reached through Instance(), so set-up
// hands it this test's control, and the answers gather in one list in the order the callbacks run.
class PortraitTest : public Testing::CharacterTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the lines below read control.
        CharacterTest::SetUp();
        GameCreateRoleTool::Instance()->_roleControl = control;
        grabber = ChallengCharacterImageGraber::Instance();
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // grabber without checking it again.
        ASSERT_NE(grabber, nullptr);
        grabber->roleCtrl = control;
    }

    static GameRoleDB Look(GameRoleID role, std::vector<std::string> dress)
    {
        GameRoleDB look(role, "Look");
        look.dressupData = std::move(dress);
        return look;
    }
    // Queues the look and steps until every request so far is answered.
    void Request(const GameRoleDB& look, RoleGender gender,
                 std::function<void(std::shared_ptr<Engine::Sprite>)> check = {})
    {
        // This only queues; frames are stepped in Serve. The answer is stored before check runs,
        // so a check already finds its own sprite, or the null of a failed request, at the back of
        // answers.
        grabber->StartGrab(look, gender, [this, check](std::shared_ptr<Engine::Sprite> sprite) {
            answers.push_back(sprite);
            if (check)
                check(sprite);
        });
    }
    // The count is the total of answers since the test began, not the number of new ones, which is
    // why loops pass answers.size() + 1. The limit of 30 frames turns a request that is never
    // answered into a failed check instead of an endless loop.
    void Serve(size_t count)
    {
        for (int frame = 0; frame < 30 && answers.size() < count; ++frame)
            Step();
        // One frame more lets end-of-frame destruction finish before a test looks for remains, and
        // gives a surplus answer the chance to show up in the size checks.
        Step();
    }

    ChallengCharacterImageGraber* grabber = nullptr;
    std::vector<std::shared_ptr<Engine::Sprite>> answers;
};

TEST_F(PortraitTest, TwoRequestsInOneFrameGiveTwoPortraitsInRequestOrder)
{
    EXPECT_EQ(ChallengCharacterImageGraber::Instance(), grabber);
    EXPECT_EQ(grabber->GetSceneObject()->Name(), "ChallengCharacterImageGraber");
    ExpectNear(grabber->GetTransform().Position(), {0, -100, 0}, "out of sight");
    ASSERT_NE(grabber->m_avatarCamera.Get(), nullptr) << "the template's camera";

    std::vector<std::string> order;
    Request(Look(GameRoleID::Wepp, {"girl_hair_001"}), RoleGender::Female, [&](auto) { order.push_back("girl"); });
    Request(Look(GameRoleID::Mark, {"boy_hair_001"}), RoleGender::Male, [&](auto) { order.push_back("boy"); });
    EXPECT_TRUE(answers.empty()) << "served from the end of the frame on";
    Serve(2);

    ASSERT_EQ(answers.size(), 2u);
    EXPECT_THAT(order, ::testing::ElementsAre("girl", "boy"));
    for (const auto& sprite : answers) {
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->GetRect().width, 200);
        EXPECT_EQ(sprite->GetRect().height, 200);
    }
    // With one shared texture the second capture would overwrite the first portrait.
    EXPECT_NE(answers[0]->GetTexture(), answers[1]->GetTexture());
    EXPECT_FALSE(grabber->IsGrabing());
    // This has to be empty again, since a request that finds a character here is answered with
    // null.
    EXPECT_EQ(grabber->_weppRoleEntity.Get(), nullptr);
    EXPECT_EQ(grabber->GetTransform().Find("ChallengRole"), nullptr) << "each portrait character is cleaned away";
    EXPECT_FALSE(grabber->m_avatarCamera->Enabled()) << "hidden between captures";
}

TEST_F(PortraitTest, GirlsArePosedAtTheirPlaceAndOthersStandWhereBoysStand)
{
    struct Case {
        RoleGender gender;
        bool threeBonePose;
        Vector3 place;
        bool posed;
    };
    // Only Female gets the lower place, and only with a pose of matching size is she posed; the
    // two-bone pose keeps her place but leaves the bones alone. Unknown expects the same as Male.
    const Case cases[] = {
        {RoleGender::Female, true, {0, -1.04f, 0.8f}, true},
        {RoleGender::Female, false, {0, -1.04f, 0.8f}, false},
        {RoleGender::Male, true, {0, -0.51f, 0.8f}, false},
        {RoleGender::Unknown, true, {0, -0.51f, 0.8f}, false},
    };
    for (const Case& c : cases) {
        // Swapped before the request, so that each case meets its own pose. If the three-bone pose
        // of the first case were kept, the second would find a posed head and fail.
        templates["bone/girl_bone"] = Pose(c.threeBonePose);
        const std::string what = "gender " + std::to_string(static_cast<int>(c.gender)) +
                                 (c.threeBonePose ? ", matching pose" : ", pose of another size");
        // Guards against a silent pass: an ASSERT inside the callback leaves only the callback,
        // and a callback that never runs checks nothing.
        bool seen = false;
        Request(Look(GameRoleID::Wepp, {}), c.gender, [&](auto) {
            // The character is destroyed at the end of this frame: it can still be looked at.
            Engine::Transform* role = grabber->GetTransform().Find("ChallengRole");
            ASSERT_NE(role, nullptr) << what;
            seen = true;
            ExpectNear(role->LocalPosition(), c.place, what);
            ExpectNear(role->LocalEulerAngles(), {1, 180, 0}, what);
            EXPECT_EQ(role->GetSceneObject().Layer(), grabber->GetSceneObject()->Layer()) << what;
            Engine::Transform* head = role->FindDeep("Bip01_Head");
            ASSERT_NE(head, nullptr);
            // The check works both ways: a head at exactly 0.1 is required where posed is true and
            // is a failure where it is false.
            EXPECT_EQ(head->LocalPosition().y == 0.1f, c.posed) << what;
        });
        Serve(answers.size() + 1);
        EXPECT_TRUE(seen) << what;
    }
}

TEST_F(PortraitTest, AlphaBelowATenthBecomesTransparentAndTheRestOpaque)
{
    // The values close in on the limit from both sides: 0.0999 has to become 0, while 0.1 itself
    // already counts as opaque.
    std::vector<Engine::Color> pixels{{1, 0, 0, 0},    {1, 0, 0, 0.09f}, {0, 1, 0, 0.0999f},
                                      {0, 0, 1, 0.1f}, {1, 1, 0, 0.5f},  {1, 1, 1, 1}};
    ChallengCharacterImageGraber::ThresholdAlpha(pixels);
    std::vector<float> alphas;
    for (const auto& pixel : pixels)
        alphas.push_back(pixel.a);
    EXPECT_THAT(alphas, ::testing::ElementsAre(0, 0, 0, 1, 1, 1));
    EXPECT_EQ(pixels[3].b, 1) << "colours stay";

    // The same rule seen through a whole capture: a background alpha of 0.09 ends as 0 and one of
    // 0.5 as 1, while the blue of 0.6 stays in both.
    for (float background : {0.09f, 0.5f}) {
        grabber->m_avatarCamera->SetBackgroundColor({0.2f, 0.4f, 0.6f, background});
        Request(Look(GameRoleID::Mark, {}), RoleGender::Male);
        Serve(answers.size() + 1);
        ASSERT_NE(answers.back(), nullptr);
        const Engine::Color corner = answers.back()->GetTexture()->GetPixel(0, 0);
        EXPECT_EQ(corner.a, background < 0.1f ? 0 : 1) << background;
        // The tolerance is one step of an 8-bit channel, about 0.0039.
        EXPECT_NEAR(corner.b, 0.6f, 1.0f / 255) << background;
    }
}

TEST_F(PortraitTest, EveryRequestIsAnsweredOnceEvenWithoutAPortrait)
{
    Quorvane::WeppRoleEntity* leftover = Make("Wepp", "Left", false);
    // Set by hand, this puts the grabber in the state of a capture that never cleaned up. Both
    // requests are queued before a frame runs, so the first meets the leftover and the second
    // shows that the queue goes on.
    grabber->_weppRoleEntity = leftover;
    Request(Look(GameRoleID::Wepp, {}), RoleGender::Female);
    Request(Look(GameRoleID::Wepp, {}), RoleGender::Female);
    Serve(2);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], nullptr) << "the request that found a leftover character";
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "StartGrab is Using"));
    EXPECT_EQ(parent->GetTransform().Find("Left"), nullptr) << "the leftover is cleared";
    EXPECT_NE(answers[1], nullptr) << "and the next request is served as usual";

    // The grabber and the role tool hold this same control, so taking its assetControl away makes
    // the build fail for the request below.
    control->assetControl = nullptr;
    Request(Look(GameRoleID::Wepp, {}), RoleGender::Female);
    Serve(3);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[2], nullptr) << "no character could be built";
    EXPECT_FALSE(grabber->IsGrabing());
}

TEST_F(PortraitTest, TheWarmUpDestroysTheTwoBaseCharactersItMade)
{
    grabber->CreateTempRole();
    EXPECT_NE(grabber->GetTransform().Find("ChallengRole"), nullptr) << "the girl, made at once";
    Step(4);
    EXPECT_EQ(grabber->GetTransform().Find("ChallengRole"), nullptr);
    // The warm-up must not trip the leftover check, which logs an error.
    EXPECT_FALSE(Log().Contains(Engine::LogType::Error, "ChallengCharacterImageGraber"));
}

// Uses the plain character set-up, because the live grabber is a singleton of its own and needs
// none of the queue's helpers.
class LivePortraitTest : public Testing::CharacterTest {};

TEST_F(LivePortraitTest, ACaptureWaitsItsTimeAndThenRunsTheEndActionOnce)
{
    CharacterImageGraber* live = CharacterImageGraber::Instance();
    ASSERT_NE(live, nullptr);
    ASSERT_NE(live->m_avatarCamera.Get(), nullptr);
    EXPECT_FALSE(live->m_avatarCamera->Enabled()) << "hidden once made";
    EXPECT_EQ(live->GetSceneObject()->GetScene(), Runtime().PersistentScene());

    int ends = 0;
    live->m_endAction = [&] { ++ends; };
    live->SetCameraLocalPosition({0, 2, 1});
    // No animation time has been set yet, so the wait is 0; even so the image appears only after a
    // frame, not inside this call.
    live->GrabCharacterTextureWithAnimPlay();
    EXPECT_EQ(live->GrabImage(), nullptr);
    Step();
    ASSERT_NE(live->GrabImage(), nullptr) << "time 0: at the end of the frame";
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(CharacterImageGraber::m_isEnd);
    EXPECT_FALSE(live->m_avatarCamera->Enabled());
    ExpectNear(live->m_avatarCamera->GetTransform().LocalPosition(), {0, 2, 1}, "placed as set");
    ASSERT_NE(live->GrabSprite(), nullptr);
    EXPECT_EQ(live->GrabSprite()->GetRect().width, 193);
    EXPECT_EQ(live->GrabSprite()->GetRect().height, 157);
    ASSERT_NE(RankItemButton::PlayerHead(), nullptr) << "the own rank row shows the capture";
    EXPECT_EQ(RankItemButton::PlayerHead()->GetRect().width, 193);

    // Clearing also empties the image, so the null check below speaks about the second capture and
    // not about what the first one left.
    live->ClearTexture();
    EXPECT_EQ(RankItemButton::PlayerHead(), nullptr);
    live->SetRoleAnimInfo("dressup_animator", "com_standby", 0.5f);
    live->GrabCharacterTextureWithAnimPlay();
    // Half a second has to fall between 25 and 35 frames, which holds for a frame time between
    // about 14 and 20 ms. A change to the test's frame time means new counts here.
    Step(25);
    EXPECT_EQ(live->GrabImage(), nullptr) << "before half a second";
    Step(10);
    EXPECT_NE(live->GrabImage(), nullptr);
    // No action was set for the second capture and the count stays at 1, so the first run also
    // dropped the action.
    EXPECT_EQ(ends, 1) << "the end action runs once";
    EXPECT_EQ(CharacterImageGraber::CaptureScreenBySize(nullptr, {0, 0, 4, 4}), nullptr);
}

} // namespace
