// The scene base's characters from a small dress configuration: the mission's main character set
// up once per character object, its shadow, the cleaning back to the origin, and the cupid.

#include "game/map/missions/GameMissionControl.h"
#include "game/shell/GameGenericSceneBase.h"
#include "game/shell/data/GameGlobalData.h"
#include "studio/characters/WeppRoleShadow.h"
#include "tests/studio/characters/RoleTestSupport.h"

#include <gmock/gmock.h>

using namespace Game;

namespace {

class AnnasMission : public BasicMissionControl {
public:
    bool HasCurMission() const override { return true; }
    std::optional<GameRoleDB> GetMainEntity() const override { return GameRoleDB(GameRoleID::Wepp, "Anna"); }
};

class CharacterScene : public GameGenericSceneBase {};

class GameSceneCharacterTest : public Testing::RoleTest {
protected:
    void SetUp() override
    {
        RoleTest::SetUp();
        IGameMissionControl::Install(std::make_shared<AnnasMission>());
        m_global->Init();
    }
    void TearDown() override
    {
        IGameMissionControl::Install(nullptr);
        RoleTest::TearDown();
    }
    CharacterScene* Visit()
    {
        auto* scene = Engine::SceneObject::Create("Scene")->AddComponent<CharacterScene>();
        scene->gameGlobalData = m_global;
        scene->roleControl = control;
        Step();
        return scene;
    }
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
    Engine::Object::Destroy(scene->GetSceneObject());
    Step();

    // The next visit takes the same character and leaves her as the scene left her.
    anna->GetSceneObject()->SetActive(true);
    CharacterScene* next = Visit();
    EXPECT_EQ(next->CurRole(), anna);
    EXPECT_TRUE(anna->GetSceneObject()->ActiveSelf());
}

TEST_F(GameSceneCharacterTest, TheCupidComesFromTheMainRoleTableAndIsRecordedOnce)
{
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
    scene->CreateCupidEntity();
    EXPECT_EQ(scene->CupidRole(), cupid);
    cupid->GetTransform().SetLocalPosition({4, 0, 0});
    scene->cleanCharacter();
    EXPECT_FALSE(cupid->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(cupid->GetTransform().LocalPosition(), Engine::Vector3::Zero());
}

} // namespace
