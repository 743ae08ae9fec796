/*
 * Plays clips on an Animation component and checks the pose, events, weights and end notices that
 * result. SetUp builds a Prop object with an Arm child, a one-second GoldMove clip that raises the
 * arm from 0 to 2, and a looping half-second GoldPunch. The tests start clips by name, advance
 * frames with Step and read the arm's height back through ArmY. Sixty steps make one second, so
 * Step(30) takes GoldMove to its middle.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using ::testing::ElementsAre;

namespace {

class Door : public Component {
public:
    int opened = 0;
    void Opened() { ++opened; }
};

class AnimationTest : public Testing::EngineTest {
protected:
    Animation* m_animation = nullptr;
    SceneObject* m_object = nullptr;
    void SetUp() override
    {
        EngineTest::SetUp();
        m_object = SceneObject::Create("Prop");
        SceneObject* arm = SceneObject::Create("Arm");
        arm->GetTransform().SetParent(&m_object->GetTransform());
        auto move = AnimationClip::FromJson(nlohmann::json::parse(R"({"length": 1, "curves": [
            {"path": "Arm", "property": "localPosition.y", "keys": [[0, 0], [1, 2]]}],
            "events": [{"time": 0.75, "functionName": "Opened"}]})"),
                                            "GoldMove", "test");
        auto punch = AnimationClip::Create("GoldPunch", 0.5f, WrapMode::Loop);
        m_animation = m_object->AddComponent<Animation>();
        // With automatic play off, a clip runs only after a test starts it.
        m_animation->SetPlayAutomatically(false);
        m_animation->AddClip(move, "GoldMove");
        m_animation->AddClip(punch, "GoldPunch");
        // Ties the functionName "Opened" in GoldMove's JSON to the member function of Door.
        AnimationEvents::Register<Door>("Opened", &Door::Opened);
    }
    float ArmY() { return m_object->GetTransform().Find("Arm")->LocalPosition().y; }
};

TEST_F(AnimationTest, APlayedClipMovesItsCurvesFiresItsEventsAndEndsOnce)
{
    auto* door = m_object->AddComponent<Door>();
    std::vector<std::string> ended;
    m_animation->AddEndedListener([&](const std::string& name) { ended.push_back(name); });
    ASSERT_TRUE(m_animation->Play("GoldMove"));
    // At 0.5 s the curve gives 1, and the event at 0.75 s is not yet due.
    Step(30);
    EXPECT_NEAR(ArmY(), 1.0f, 1e-3f);
    EXPECT_NEAR(m_animation->GetState("GoldMove")->NormalizedTime(), 0.5f, 1e-3f);
    EXPECT_EQ(door->opened, 0);
    Step(30);
    EXPECT_EQ(door->opened, 1);
    EXPECT_FALSE(m_animation->IsPlaying("GoldMove"));
    EXPECT_FLOAT_EQ(ArmY(), 2.0f) << "the last frame is applied";
    EXPECT_EQ(m_animation->GetState("GoldMove")->Time(), 0.0f) << "and the state rewinds";
    // Half a second more shows that the listener is not called again for the same end.
    Step(30);
    EXPECT_THAT(ended, ElementsAre("GoldMove"));
}

TEST_F(AnimationTest, PlayStopsTheOthersAndQueuedClipsFollow)
{
    m_animation->Play("GoldPunch");
    Step(10);
    m_animation->Play("GoldMove");
    EXPECT_FALSE(m_animation->IsPlaying("GoldPunch"));
    // The queued clip waits for GoldMove, which needs the 60 steps below to finish.
    m_animation->PlayQueued("GoldPunch");
    EXPECT_FALSE(m_animation->IsPlaying("GoldPunch"));
    Step(60);
    EXPECT_TRUE(m_animation->IsPlaying("GoldPunch")) << "after GoldMove ended";
    // Two seconds are four rounds of the 0.5 s loop.
    Step(120);
    EXPECT_TRUE(m_animation->IsPlaying("GoldPunch")) << "a looping clip goes on";
    m_animation->Stop();
    EXPECT_FALSE(m_animation->IsPlaying());
    EXPECT_FALSE(m_animation->Play("Nope"));
    EXPECT_TRUE(Log().Contains(LogType::Warning, "no clip named 'Nope'"));
}

TEST_F(AnimationTest, SampleAppliesTheCurvesAtTheStateTime)
{
    m_animation->Play("GoldMove");
    m_animation->GetState("GoldMove")->SetNormalizedTime(0.25f);
    // Applies the pose without advancing a frame: 0.25 s on the curve gives a height of 0.5.
    m_animation->Sample();
    EXPECT_NEAR(ArmY(), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(m_animation->GetState("GoldMove")->Length(), 1.0f);
}

TEST_F(AnimationTest, CrossFadeBlendsWeightsAndStopsTheFadedOut)
{
    m_animation->Play("GoldPunch");
    m_animation->CrossFade("GoldMove", 0.5f);
    // 15 steps are 0.25 s, half of the fade, so both weights meet near 0.5.
    Step(15);
    EXPECT_NEAR(m_animation->GetState("GoldMove")->Weight(), 0.5f, 0.02f);
    EXPECT_NEAR(m_animation->GetState("GoldPunch")->Weight(), 0.5f, 0.02f);
    // 31 steps in all pass the 0.5 s fade, which stops GoldPunch although it loops.
    Step(16);
    EXPECT_FALSE(m_animation->IsPlaying("GoldPunch"));
    EXPECT_TRUE(m_animation->IsPlaying("GoldMove"));
}

TEST_F(AnimationTest, AClipPlayedBackwardsEndsAtItsStartAndTellsItsListeners)
{
    std::vector<std::string> ended;
    m_animation->AddEndedListener([&](const std::string& name) { ended.push_back(name); });
    AnimationState* state = m_animation->GetState("GoldMove");
    // Play keeps the time and speed set here, so the clip runs from 1 s down to 0.
    state->SetTime(1.0f);
    state->SetSpeed(-1.0f);
    m_animation->Play("GoldMove");
    Step(30);
    EXPECT_NEAR(ArmY(), 1.0f, 1e-3f);
    Step(30);
    EXPECT_FALSE(m_animation->IsPlaying("GoldMove"));
    EXPECT_FLOAT_EQ(ArmY(), 0.0f);
    EXPECT_EQ(ended, std::vector<std::string>{"GoldMove"});
}

TEST_F(AnimationTest, AClipFileMayNameItsClip)
{
    // A name inside the JSON wins over the one passed in, which serves as the fallback.
    const nlohmann::json named = {{"name", "du_wave"}, {"length", 2}};
    EXPECT_EQ(AnimationClip::FromJson(named, "player@du_wave", "test")->Name(), "du_wave");
    EXPECT_EQ(AnimationClip::FromJson({{"length", 2}}, "player@du_wave", "test")->Name(), "player@du_wave");
}

} // namespace
