// The scene base's characters from a small dress configuration: the scene's mission, the main
// character dressed once per character object, its shadow, the god-mode game speed, the cleaning
// back to the origin with the animation set-up dropped, the leaving portrait, and the cupid.

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameGlobalData.h"
#include "game/shell/GameGenericSceneBase.h"
#include "studio/characters/WeppRoleShadow.h"
#include "studio/ui/QzCharacterAnimation.h"
#include "tests/game/shell/CurrentMission.h"
#include "tests/studio/characters/RoleTestSupport.h"

#include <gmock/gmock.h>

using namespace Game;

namespace {

// Anna's look, wearing "T".
GameRoleDB Anna()
{
    GameRoleDB look(GameRoleID::Wepp, "Anna");
    look.dressupData = {"T"};
    return look;
}

// Makes god mode a plain switch, so that a test can choose it for each scene before the first
// frame.
class CharacterScene : public GameGenericSceneBase {
public:
    bool godMode = false;

protected:
    bool IsGodModeEnabled() const override { return godMode; }
};

// Sets up a current mission with Anna's look and a factory for when there is none. The global data
// and the role control belong to the fixture rather than to a scene, so characters and their
// recorded instance ids last from one Visit to the next.
class GameSceneCharacterTest : public Testing::RoleTest {
protected:
    void SetUp() override
    {
        RoleTest::SetUp();
        m_missions.Put({}, Anna());
        // A scene that may not run empty gets Anna's mission made when there is none.
        MissionController::SetMissionFactory([](int slot, bool) {
            auto mission = std::make_shared<MissionData>();
            mission->m_id = slot;
            // The first player is the main character with Anna's look; the second gets an empty
            // look so that its record isn't null.
            mission->m_players.resize(2);
            mission->m_players[0].m_playerDB = std::make_shared<GameRoleDB>(Anna());
            mission->m_players[1].m_playerDB = std::make_shared<GameRoleDB>();
            return mission;
        });
        m_global->Init();
    }
    // Builds a scene as the game would enter it. All the fields are filled before the Step,
    // because the scene does its set-up in that first frame and reads them there.
    CharacterScene* Visit(bool canBeEmpty = false, bool godMode = false)
    {
        auto* scene = Engine::SceneObject::Create("Scene")->AddComponent<CharacterScene>();
        scene->gameGlobalData = m_global;
        scene->roleControl = control;
        scene->m_MissionCanEmpty = canBeEmpty;
        scene->godMode = godMode;
        Step();
        return scene;
    }
    // A role without a dress component gives an empty list, so a failed dressing shows up as a
    // missing id and not as a crash.
    static std::vector<std::string> Worn(Quorvane::WeppRoleEntity& role)
    {
        return role.Dress() ? role.Dress()->GetAllDressIds() : std::vector<std::string>();
    }
    Testing::CurrentMission m_missions;
    std::shared_ptr<GameGlobalData> m_global = std::make_shared<GameGlobalData>();
};

TEST_F(GameSceneCharacterTest, TheMainCharacterIsSetUpOncePerObjectAndCleanedBackToTheOrigin)
{
    CharacterScene* scene = Visit();
    Quorvane::WeppRoleEntity* anna = scene->CurRole();
    ASSERT_NE(anna, nullptr);
    EXPECT_EQ(control->CurRole.Get(), anna);
    EXPECT_EQ(anna->GetSceneObject()->Name(), "Anna");
    EXPECT_FALSE(anna->GetSceneObject()->ActiveSelf()) << "hidden until the scene shows it";
    // The character's object id is recorded in the shared global data, which outlasts this scene.
    EXPECT_TRUE(m_global->CheckRoleInstanceIDExist(static_cast<int>(anna->GetSceneObject()->InstanceId())));
    ASSERT_NE(anna->Shadow(), nullptr);
    EXPECT_FLOAT_EQ(anna->Shadow()->FollowFreezeY(), 0.0001f);

    // The scene shows and moves her; cleaning hides her and puts her back.
    anna->GetSceneObject()->SetActive(true);
    anna->GetTransform().SetLocalPosition({1, 2, 3});
    anna->GetTransform().SetLocalScale({2, 2, 2});
    scene->cleanCharacter();
    EXPECT_FALSE(anna->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(anna->GetTransform().LocalPosition(), Engine::Vector3::Zero());
    EXPECT_EQ(anna->GetTransform().LocalScale(), Engine::Vector3::One());
    // Destroying the scene object doesn't take the character along: she belongs to the role
    // control. The Step lets the destruction finish before the next visit starts.
    Engine::Object::Destroy(scene->GetSceneObject());
    Step();

    // The next visit takes the same character and leaves her as the scene left her.
    anna->GetSceneObject()->SetActive(true);
    CharacterScene* next = Visit();
    EXPECT_EQ(next->CurRole(), anna);
    // Set-up hides a new character, so finding her still active shows that the second visit
    // skipped it.
    EXPECT_TRUE(anna->GetSceneObject()->ActiveSelf());
}

TEST_F(GameSceneCharacterTest, TheFirstVisitDressesTheCharacterFromTheMissionsLookAndLaterVisitsDoNot)
{
    CharacterScene* scene = Visit();
    Quorvane::WeppRoleEntity* anna = scene->CurRole();
    ASSERT_NE(anna, nullptr);
    // The dress isn't checked until a few frames have passed, after the first visit has asked for
    // it.
    Step(5);
    EXPECT_THAT(Worn(*anna), ::testing::Contains("T"));

    // The mission's look now says T2 while the character still wears T. If a later visit dressed
    // her again, T2 would appear, so the two checks at the end tell reuse from a fresh dressing.
    MissionController::GetInstance().GetCurMissionData()->GetMainEntity()->dressupData = {"T2"};
    scene->cleanCharacter();
    Engine::Object::Destroy(scene->GetSceneObject());
    Step();
    ASSERT_EQ(Visit()->CurRole(), anna);
    Step(5);
    EXPECT_THAT(Worn(*anna), ::testing::Contains("T"));
    EXPECT_THAT(Worn(*anna), ::testing::Not(::testing::Contains("T2")));
}

TEST_F(GameSceneCharacterTest, AMissionIsMadeForASceneThatMayNotRunEmptyAndGodModeSetsTheGameSpeed)
{
    struct Case {
        bool mission;
        bool canBeEmpty;
        bool godMode;
        bool character;
        float timeScale;
    };
    // A character is expected when there is a mission or the scene may not be empty. Row two has
    // neither, so it gets no character and no mission; row three has no mission either but may not
    // be empty, so the factory makes one. The time scale depends on god mode alone: 2.5 with it, 1
    // without, even in row four where nobody is on stage.
    const Case cases[] = {
        {true, true, false, true, 1.0f},  {false, true, false, false, 1.0f}, {false, false, false, true, 1.0f},
        {false, true, true, false, 2.5f}, {true, false, true, true, 2.5f},
    };
    // The speed is static, so it is saved here and restored after the loop. 2.5 is chosen to
    // differ from the normal scale of 1.
    const float speed = CupidLevelControl::m_speed;
    CupidLevelControl::m_speed = 2.5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.mission << c.canBeEmpty << c.godMode);
        // The time scale is global and isn't reset by the scene's end, so each row starts from 1
        // and can't pass on the value of the row before.
        Engine::Time::SetTimeScale(1.0f);
        if (c.mission)
            m_missions.Put({}, Anna());
        else
            Testing::CurrentMission::Clear();
        CharacterScene* scene = Visit(c.canBeEmpty, c.godMode);
        EXPECT_EQ(scene->CurRole() != nullptr, c.character);
        // Asked after the visit, this also covers the mission made by the factory: in row three it
        // is true although the row began with none.
        EXPECT_EQ(MissionController::GetInstance().HasCurMission(), c.character);
        EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), c.timeScale);
        Engine::Object::Destroy(scene->GetSceneObject());
        Step();
    }
    CupidLevelControl::m_speed = speed;
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(GameSceneCharacterTest, LeavingDropsTheMainCharactersAnimationSetUpAndAsksForItsPortrait)
{
    CharacterScene* scene = Visit();
    scene->CreateCupidEntity();
    Quorvane::WeppRoleEntity* anna = scene->CurRole();
    Quorvane::WeppRoleEntity* cupid = scene->CupidRole();
    ASSERT_TRUE(anna && cupid);
    std::vector<Quorvane::QzCharacterAnimation*> animations;
    // Both roles get the same starting state, a controller, switching, cross-fade and animation
    // data, so that any difference after cleaning comes from how the scene treats each role.
    for (Quorvane::WeppRoleEntity* role : {anna, cupid}) {
        role->GetSceneObject()->AddComponent<Engine::Animator>()->SetRuntimeController(
            std::make_shared<Engine::AnimatorController>());
        Quorvane::QzCharacterAnimation* animation = role->Animation();
        ASSERT_NE(animation, nullptr);
        animation->SetAutoSwithEnable(true);
        animation->SetCrossEnable(true);
        // The data object serves here only as something that isn't null, to be dropped by the
        // cleaning.
        animation->SetAnimationData(std::make_shared<GameCupidAnimatorControl>());
        animations.push_back(animation);
    }

    scene->cleanCharacter();
    EXPECT_EQ(animations[0]->animator()->RuntimeController(), nullptr);
    EXPECT_FALSE(animations[0]->GetAutoSwithEnable());
    EXPECT_FALSE(animations[0]->GetCrossEnable());
    EXPECT_EQ(animations[0]->SceneAnimData(), nullptr);
    // The cupid keeps its controller and its switching; only the cross-fade goes.
    EXPECT_NE(animations[1]->animator()->RuntimeController(), nullptr);
    EXPECT_TRUE(animations[1]->GetAutoSwithEnable());
    EXPECT_FALSE(animations[1]->GetCrossEnable());

    // The mission wants her portrait taken again: leaving starts the capture.
    MissionData* mission = MissionController::GetInstance().GetCurMissionData();
    // The flag is raised after cleanCharacter and falls during cleanScene, so it is the leaving of
    // the scene that consumes the request.
    mission->shouldGrabAvatar = true;
    EXPECT_TRUE(mission->shouldGrabAvatar);
    scene->cleanScene();
    EXPECT_FALSE(mission->shouldGrabAvatar);
}

TEST_F(GameSceneCharacterTest, TheCupidComesFromTheMainRoleTableAndIsRecordedOnce)
{
    // An ordinary visit doesn't make the cupid. Both the role and its animation control stay null
    // until CreateCupidEntity is called.
    CharacterScene* scene = Visit();
    EXPECT_EQ(scene->CupidRole(), nullptr) << "only scenes that show the cupid make it";
    EXPECT_EQ(scene->CupidAnimCtrl, nullptr);
    scene->CreateCupidEntity();
    ASSERT_NE(scene->CupidAnimCtrl, nullptr);
    EXPECT_EQ(scene->CupidAnimCtrl->GetNextAnimData(), nullptr);
    scene->CupidAnimCtrl->GameEnd(true); // a cupid model without an animator stays quiet
    Quorvane::WeppRoleEntity* cupid = scene->CupidRole();
    ASSERT_NE(cupid, nullptr);
    EXPECT_EQ(cupid->GetSceneObject()->Name(), "Cupid");
    const int id = static_cast<int>(cupid->GetSceneObject()->InstanceId());
    EXPECT_TRUE(m_global->CheckRoleInstanceIDExist(id));
    // A second call must return to the same cupid and not build another one beside it.
    scene->CreateCupidEntity();
    EXPECT_EQ(scene->CupidRole(), cupid);
    // The cupid is moved off the origin first, so that the zero position after cleaning proves a
    // reset. Cleaning covers the cupid as well as the main character.
    cupid->GetTransform().SetLocalPosition({4, 0, 0});
    scene->cleanCharacter();
    EXPECT_FALSE(cupid->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(cupid->GetTransform().LocalPosition(), Engine::Vector3::Zero());
}

} // namespace
