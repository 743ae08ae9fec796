// The map cupid's pose chooser over fixed draws, and the background clouds' wrap at the screen's
// right edge.

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/map/GameMapBgCloudMove.h"
#include "game/scenes/map/GameMapCupidAnimControl.h"
#include "studio/ui/QzCharacterAnimation.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <deque>

using namespace Game;

namespace {

// The pose chooser is driven with queued numbers in place of its random source, and its telescope
// callback writes into a list. Each test sets the pose the cupid comes from, asks for the next
// animation and compares the clip, the pose kept in m_animType and the telescope calls. The cloud
// tests are separate: they place clouds by hand, call Move once and read the positions back.
class GameMapCupidAnimControlTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        m_control = std::make_unique<GameMapCupidAnimControl>([this](bool shown) { m_telescope.push_back(shown); });
        m_control->SetAnimator(Engine::SceneObject::Create("Cupid")->AddComponent<Quorvane::QzCharacterAnimation>());
        m_control->m_random = [this] {
            // A draw too many fails the test but still returns 0, since calling front on an empty
            // deque is undefined.
            EXPECT_FALSE(m_draws.empty()) << "an unexpected draw";
            const float draw = m_draws.empty() ? 0.0f : m_draws.front();
            if (!m_draws.empty())
                m_draws.pop_front();
            return draw;
        };
    }

    std::unique_ptr<GameMapCupidAnimControl> m_control;
    std::deque<float> m_draws;
    std::vector<bool> m_telescope;
};

TEST_F(GameMapCupidAnimControlTest, AfterAStandByTheCupidPosesSevenTimesInTenEachPoseAlike)
{
    // The first draw decides between standing by, below 0.3, and posing, from 0.3 up; only then is
    // a second draw taken, which splits the range in thirds. So 0.29 alone stays with the standby,
    // while 0.5 then 0.334 is just past one third and gives Pose02. The draws of exactly 1.0 check
    // that the top end still falls on the last pose.
    const struct {
        std::deque<float> draws;
        ECupidMapAnimType type;
        const char* clip;
        bool telescope;
    } cases[] = {
        {{0.29f}, ECupidMapAnimType::StandBy, "sit_standby", false},
        {{0.3f, 0.0f}, ECupidMapAnimType::Pose01, "pose01", true},
        {{0.5f, 0.333f}, ECupidMapAnimType::Pose01, "pose01", true},
        {{0.5f, 0.334f}, ECupidMapAnimType::Pose02, "pose02", false},
        {{0.9f, 0.666f}, ECupidMapAnimType::Pose02, "pose02", false},
        {{1.0f, 0.667f}, ECupidMapAnimType::Pose03, "pose03", false},
        {{1.0f, 1.0f}, ECupidMapAnimType::Pose03, "pose03", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip);
        // GetNextAnimData stores its choice in m_animType, and a pose is followed by a standby
        // without a draw, so each case has to start from the standby again.
        m_control->m_animType = ECupidMapAnimType::StandBy;
        m_draws = c.draws;
        m_telescope.clear();
        auto next = m_control->GetNextAnimData();
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->AnimName, c.clip);
        EXPECT_EQ(m_control->m_animType, c.type);
        // The callback is expected exactly once for each choice, also when the telescope is to be
        // hidden.
        EXPECT_THAT(m_telescope, ::testing::ElementsAre(c.telescope));
        // Together with the check inside m_random this pins the number of draws: none left over
        // and none too many.
        EXPECT_TRUE(m_draws.empty());
    }
}

TEST_F(GameMapCupidAnimControlTest, APoseIsFollowedByStandByWithoutADraw)
{
    // The queue is left empty, so a draw taken here would fail inside m_random.
    m_control->m_animType = ECupidMapAnimType::Pose01;
    auto next = m_control->GetNextAnimData();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->AnimName, "sit_standby");
    EXPECT_EQ(m_control->m_animType, ECupidMapAnimType::StandBy);
    EXPECT_THAT(m_telescope, ::testing::ElementsAre(false));
}

TEST_F(GameMapCupidAnimControlTest, WithTheDressPanelOpenTheCupidOnlyHoversAndTheTelescopeStaysHidden)
{
    m_control->m_isDUPanel = true;
    // Both starting points matter: without the panel, a standby would take a draw and a pose would
    // lead to sit_standby.
    for (ECupidMapAnimType before : {ECupidMapAnimType::StandBy, ECupidMapAnimType::Pose01}) {
        m_control->m_animType = before;
        auto next = m_control->GetNextAnimData();
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->AnimName, "fly_standby");
    }
    EXPECT_THAT(m_telescope, ::testing::ElementsAre(false, false));
}

TEST_F(GameMapCupidAnimControlTest, WithoutTheCupidsAnimationThereIsNothingToPlay)
{
    // The callback is empty and no animator was set, so both calls must return null without
    // relying on either.
    GameMapCupidAnimControl alone(nullptr);
    EXPECT_EQ(alone.PlayIdle(), nullptr);
    EXPECT_EQ(alone.PlayAnim(static_cast<ECupidMapAnimType>(9)), nullptr);
}

class GameMapBgCloudMoveTest : public Testing::EngineTest {};

TEST_F(GameMapBgCloudMoveTest, ACloudPastTheRightEdgeComesBackAtTheLeftAndALeftwardOneNeverWraps)
{
    Engine::Screen::SetResolution(1000, 2000);
    // Half the screen plus half the cloud's width: 500 + 100.
    const struct {
        // A cloud wraps only once it is beyond 600: 590 + 10 lands exactly on the limit and stays,
        // while 595 + 10 = 605 is put at -600, without carrying over the extra 5. Leftward clouds
        // just keep going, so -590 - 100 gives -690.
        float x, speed, expected;
    } cases[] = {{590, 10, 600}, {595, 10, -600}, {-590, 10, -580}, {-590, -100, -690}, {-5000, -100, -5100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " at " + std::to_string(c.speed));
        auto* cloud = Engine::SceneObject::Create("Cloud");
        cloud->AddComponent<Engine::RectTransform>()->SetSizeDelta({200, 80});
        cloud->GetTransform().SetLocalPosition({c.x, 40, 3});
        auto* clouds = Engine::SceneObject::Create("Clouds")->AddComponent<GameMapBgCloudMove>();
        clouds->m_clouds = {cloud};
        clouds->m_speeds = {c.speed};
        // With a time of one second the speed is also the distance moved.
        clouds->Move(1.0f);
        EXPECT_FLOAT_EQ(cloud->GetTransform().LocalPosition().x, c.expected);
        EXPECT_FLOAT_EQ(cloud->GetTransform().LocalPosition().y, 40);
        Engine::Object::Destroy(clouds->GetSceneObject());
        Engine::Object::Destroy(cloud);
        // The step lets the destruction take effect, so the next case starts without this one's
        // clouds.
        Step();
    }
}

TEST_F(GameMapBgCloudMoveTest, CloudsWithoutASpeedOrGoneAreLeftAlone)
{
    auto* kept = Engine::SceneObject::Create("Kept");
    auto* gone = Engine::SceneObject::Create("Gone");
    auto* clouds = Engine::SceneObject::Create("Clouds")->AddComponent<GameMapBgCloudMove>();
    clouds->m_clouds = {gone, kept};
    // One speed for two clouds covers both situations in a single Move: the speed belongs to the
    // destroyed cloud, and the kept one has none.
    clouds->m_speeds = {5};
    Engine::Object::Destroy(gone);
    Step();
    clouds->Move(1.0f);
    EXPECT_EQ(kept->GetTransform().LocalPosition(), Engine::Vector3::Zero());
}

} // namespace
