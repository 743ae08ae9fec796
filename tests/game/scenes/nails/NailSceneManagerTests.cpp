// The nail salon scene over a small dress configuration: the multi-touch switch, the character's
// outfit hidden and given back, the bare hand in the character's skin colour, the photo button,
// and the worn nails as the mission check sees them.

#include "game/scenes/nails/NailSceneManager.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameGlobalData.h"
#include "game/scenes/nails/NailGuideControl.h"
#include "game/scenes/nails/NailRoleEntity.h"
#include "game/scenes/nails/NailUIControl.h"
#include "game/scenes/nails/TakePhotoPopup.h"
#include "studio/characters/WeppMakeupSceneModule.h"
#include "studio/core/WeppMainController.h"
#include "studio/resources/WeppDressItemLoader.h"
#include "tests/game/shell/CurrentMission.h"
#include "tests/studio/characters/RoleTestSupport.h"

#include <gmock/gmock.h>

using namespace Game;
using ::testing::ElementsAre;

namespace {

// The current mission: Anna's, whose nail task (already done) has a child task accepting
// "nailcolor_005".
void PutNailMission(Testing::CurrentMission& missions, GameRoleDB look = GameRoleDB(GameRoleID::Wepp, "Anna"))
{
    TaskData task = Testing::OpenTask(WeppSceneID::NailSalon, {"nailcolor_005"});
    task.m_completeState = ETaskCompleteState::Completed;
    missions.Put({task}, look);
}
// Reads the child task's mark from the controller singleton. The mission test sets the mark by
// hand and takes its clearing as proof that a check ran, since a failed check and no check at all
// look alike on an unmarked task.
bool ChildComplete() { return MissionController::GetInstance().IsChildComplete(WeppSceneID::NailSalon); }

// Counts the base's hiding of the scene's mission popup, which every button but "SceneMission" asks.
class PhotoScene : public NailSceneManager {
public:
    // Replaces the base version without calling it, so a click moves the counter and no mission
    // popup has to exist in the test scene.
    void HideMissionPopup() override { ++hides; }
    int hides = 0;
};

// The nail salon, as its scene file names it, showing the ids the mission check is given.
class CheckedScene : public NailSceneManager {
public:
    // No scene file is loaded here, so the id is set by hand. It has to match the one in
    // PutNailMission and ChildComplete, or the check would work on another task than the one the
    // test reads.
    CheckedScene() { m_SceneID = WeppSceneID::NailSalon; }
    using NailSceneManager::EquippedTaskItemIds;
};

// Builds one world per test: SetUp puts the mission, the global data, the main controller and the
// camera in place, Enter adds a salon scene on top, and Leave takes that scene down again. A test
// may enter and leave several times; the signals and the global data carry over from one visit to
// the next.
class NailSceneTest : public Testing::RoleTest {
protected:
    void SetUp() override
    {
        RoleTest::SetUp();
        PutNailMission(m_missions);
        m_global->Init();
        m_controller = Engine::SceneObject::Create("WeppMainController")->AddComponent<Quorvane::WeppMainController>();
        auto* camera = Engine::SceneObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Engine::Camera>();
    }
    void TearDown() override
    {
        // The switch is static state of Engine::Input and would outlive the test, so it is put
        // back to off whatever the test left there.
        Engine::Input::SetMultiTouchEnabled(false);
        RoleTest::TearDown();
    }

    // The shared configuration with a jacket, an accessory, a body item, gloves and the own "hand"
    // item; the girl Wepp and the boy Mark wear all of them over the basic head and body.
    std::map<std::string, std::string> Files() const override
    {
        using Testing::Category;
        using Testing::Item;
        using Testing::Model;
        auto files = Testing::RoleFiles();
        // Starts from the shared files and assigns global.json anew, so the lists below replace
        // the shared ones entirely. The five category files written further down are each listed
        // here as well.
        files["cfg/global.json"] =
            R"({"categoryConfigHolders": [{"assetPath": "cfg/basic.json"}, {"assetPath": "cfg/top.json"},
                {"assetPath": "cfg/jacket.json"}, {"assetPath": "cfg/accessories.json"},
                {"assetPath": "cfg/girl_body.json"}, {"assetPath": "cfg/gloves.json"}, {"assetPath": "cfg/skin.json"}],
              "roleDressConfigHolders": [{"assetPath": "cfg/dress_common.json"}],
              "roleBodyConfigHolders": [{"assetPath": "cfg/body_common.json"}],
              "roleConfigHolders": [{"assetPath": "cfg/role_common.json"}, {"assetPath": "cfg/role_wepp.json"},
                {"assetPath": "cfg/role_mark.json"}]})";
        files["cfg/jacket.json"] = Category("jacket", false, "Top_Coat", Item("J", "J"));
        files["cfg/accessories.json"] = Category("accessories", false, "Top_Necklace", Item("A", "A"));
        files["cfg/girl_body.json"] = Category("girl_body", false, "Cupid_Extend", Item("GB", "GB"));
        files["cfg/gloves.json"] = Category("gloves", false, "Top_Gloves", Item("G", "G"));
        files["cfg/skin.json"] = Category("skin", false, "Wings", Item("hand", "hand"));
        // Both roles wear the same eight ids. Adding one here changes the hidden list and the
        // DressList size that the outfit test expects.
        const std::string worn = R"(["head", "body", "T", "J", "A", "GB", "G", "hand"])";
        files["cfg/role_wepp.json"] = R"({"id": "Wepp", "basicItemIds": )" + worn + "}";
        files["cfg/role_mark.json"] = R"({"id": "Mark", "basicItemIds": )" + worn + "}";
        for (const char* id : {"J", "A", "GB", "G", "hand"})
            files["role/" + std::string(id) + ".prefab"] = Model(id, id, {"Bip01/Bip01_Spine"});
        return files;
    }

    // Builds the scene by hand: it creates the objects, fills the scene's fields, then calls
    // OnRegister and runs one frame. The fields are set before OnRegister so that registering
    // finds them in place. Scene can be a subclass that exposes or counts something.
    template <class Scene = NailSceneManager> Scene* Enter()
    {
        auto* object = Engine::SceneObject::Create("Nail");
        auto* scene = object->AddComponent<Scene>();
        object->AddComponent<NailUIControl>();
        auto* guide = Engine::SceneObject::Create("Guide");
        guide->GetTransform().SetParent(&object->GetTransform(), false);
        m_guide = guide->AddComponent<NailGuideControl>();
        // Left inactive, so the scene has to find the guide with a search that includes inactive
        // children. The outfit test confirms this through m_ColliderControl.
        guide->SetActive(false);
        auto* flash = Engine::SceneObject::Create("takeEffect");
        m_flash = flash->AddComponent<Engine::ParticleSystem>();
        m_popup = Engine::SceneObject::Create("TakePhotoPopup")->AddComponent<TakePhotoPopup>();
        m_popup->GetTransform().SetLocalScale(Engine::Vector3::Zero());
        scene->takeEffect = m_flash;
        scene->takePhotoPopup = m_popup;
        scene->gameGlobalData = m_global;
        scene->roleControl = control;
        scene->SetSignal = m_set;
        scene->cleanSignal = m_clean;
        scene->OnRegister();
        Step();
        return scene;
    }
    // Takes the steps out of a scene in order: Clear, then unregistering, then destroying the
    // object. Tests that look at what leaving gave back step one frame first, so that the
    // destruction has been carried out.
    static void Leave(NailSceneManager* scene)
    {
        scene->Clear();
        scene->OnUnRegister();
        Engine::Object::Destroy(scene->GetSceneObject());
    }
    static std::vector<std::string> Hidden(Quorvane::WeppRoleEntity* role)
    {
        std::vector<std::string> ids;
        for (const auto& id : role->Dress()->GetAllDressIds())
            if (!role->Dress()->GetDressItem(id)->IsActive())
                ids.push_back(id);
        // Sorted so that expectations don't depend on the order in which the dress lists its ids.
        // Capitals sort before small letters, which is why "T" stands before "body".
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    Testing::CurrentMission m_missions;
    std::shared_ptr<GameGlobalData> m_global = std::make_shared<GameGlobalData>();
    std::shared_ptr<Quorvane::NailShapeMoveSetSignal> m_set = std::make_shared<Quorvane::NailShapeMoveSetSignal>();
    std::shared_ptr<Quorvane::NailCleanSignal> m_clean = std::make_shared<Quorvane::NailCleanSignal>();
    Quorvane::WeppMainController* m_controller = nullptr;
    NailGuideControl* m_guide = nullptr;
    Engine::ParticleSystem* m_flash = nullptr;
    TakePhotoPopup* m_popup = nullptr;
};

TEST_F(NailSceneTest, EnteringAndLeavingRestoresTheMultiTouchSwitch)
{
    // Both starting values are needed: with off alone, a scene that switched multi-touch off and
    // forgot the old value would pass.
    for (const bool before : {true, false}) {
        SCOPED_TRACE(before ? "multi-touch on" : "multi-touch off");
        Engine::Input::SetMultiTouchEnabled(before);
        NailSceneManager* scene = Enter();
        EXPECT_FALSE(Engine::Input::MultiTouchEnabled());
        EXPECT_EQ(scene->RecordedMultiTouch(), before);
        Leave(scene);
        Step();
        EXPECT_EQ(Engine::Input::MultiTouchEnabled(), before);
    }
}

TEST_F(NailSceneTest, TheSalonHidesTheOutfitForTheBareHandAndLeavingGivesItAllBack)
{
    m_global->nailReleaseCategory = 2;
    NailSceneManager* scene = Enter();
    EXPECT_EQ(m_global->nailReleaseCategory, 0) << "no category is unlocked by a video in a new visit";
    Quorvane::WeppRoleEntity* anna = scene->CurRole();
    ASSERT_NE(anna, nullptr);
    EXPECT_TRUE(anna->GetSceneObject()->ActiveSelf());
    EXPECT_THAT(Hidden(anna), ElementsAre("A", "G", "GB", "J", "T", "body", "hand", "head"));
    NailRoleEntity* entity = scene->RoleEntity();
    ASSERT_NE(entity, nullptr);
    ASSERT_EQ(entity->GloveList().size(), 1u);
    EXPECT_EQ(entity->GloveList()[0]->ItemHolder()->id, "G");
    // Eight worn ids less head and body leave six, and less the glove G leave five: T, J, A, GB
    // and the own "hand" item.
    EXPECT_EQ(entity->DressList().size(), 5u) << "the outfit outside the basic items, gloves apart";
    EXPECT_FALSE(entity->Modified());

    Engine::SceneObject* hand = scene->NailHand();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->Name(), "hand_001(Clone)");
    // The reference turns empty once the object is destroyed, so it can be asked after Leave, when
    // the raw pointer would dangle.
    const Engine::Ref<Engine::SceneObject> handRef(hand);
    EXPECT_EQ(hand->GetTransform().Parent(), &anna->GetTransform());
    Engine::CapsuleCollider* capsule = anna->GetSceneObject()->GetComponent<Engine::CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_EQ(capsule->Center(), NailRoleEntity::ColliderCenter);
    EXPECT_FLOAT_EQ(capsule->Radius(), 0.25f);
    EXPECT_FLOAT_EQ(capsule->Height(), 1.8f);
    QzNailControl* nails = entity->NailControl();
    ASSERT_NE(nails, nullptr);
    EXPECT_EQ(nails->GetSceneObject()->Name(), NailRoleEntity::NailRootName);
    EXPECT_EQ(m_guide->m_ColliderControl, nails->ColliderControl()) << "the inactive guide is found and set up";
    EXPECT_EQ(Engine::Camera::Main()->GetTransform().LocalPosition(), NailSceneManager::CameraLocalPosition);

    Leave(scene);
    Step();
    // The character outlives the scene, so she can still be asked here. An empty list means that
    // each of the eight items is active again.
    EXPECT_THAT(Hidden(anna), ElementsAre());
    EXPECT_FALSE(handRef);
    EXPECT_EQ(anna->GetSceneObject()->GetComponent<Engine::CapsuleCollider>(), nullptr);
}

TEST_F(NailSceneTest, TheHandTakesTheSkinColourOfTheCharactersGender)
{
    struct Case {
        GameRoleID role;
        std::vector<GameCharacterHomeData> home;
        std::optional<HomeCategory> colour;
        int index;
    };
    // The first two cases hold an entry for both genders with different indices, and the other
    // gender's comes first, so taking the first entry or the wrong gender gives a wrong colour.
    // Mark with just a girl's entry has no match and keeps the template's colour; the index 0 is
    // not used there.
    const Case cases[] = {
        {GameRoleID::Wepp,
         {{HomeCategory::Boy_SkinColor, 1}, {HomeCategory::Girl_SkinColor, 2}},
         HomeCategory::Girl_SkinColor,
         2},
        {GameRoleID::Mark,
         {{HomeCategory::Girl_SkinColor, 1}, {HomeCategory::Boy_SkinColor, 3}},
         HomeCategory::Boy_SkinColor,
         3},
        {GameRoleID::Mark, {{HomeCategory::Girl_SkinColor, 1}}, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.role) + " with " + std::to_string(c.home.size()) + " entries");
        GameRoleDB look(c.role, "Kim");
        look.homeData = c.home;
        PutNailMission(m_missions, look);
        NailSceneManager* scene = Enter();
        ASSERT_NE(scene->NailHand(), nullptr);
        auto* renderer = scene->NailHand()->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true);
        ASSERT_NE(renderer, nullptr);
        ASSERT_NE(renderer->GetMaterials().at(0), nullptr);
        const Engine::Color colour = renderer->GetMaterials().at(0)->GetColor();
        if (c.colour) {
            EXPECT_EQ(colour, Engine::Color(HomeCategoryExtend::GetColor(*c.colour, c.index)));
        } else {
            EXPECT_NEAR(colour.r, 0.96f, 1e-4) << "the template's own colour";
            EXPECT_NEAR(colour.b, 0.69f, 1e-4);
        }
        Leave(scene);
        Step();
    }
}

TEST_F(NailSceneTest, TakePhotoFlashesThenShowsThePopupAFifthOfASecondLaterAndTheBaseStillHandlesIt)
{
    PhotoScene* scene = Enter<PhotoScene>();
    scene->OnButtonClickWithButtonName(nullptr, "TakePhoto");
    EXPECT_EQ(scene->hides, 1) << "the base handler runs for the photo button too";
    EXPECT_FALSE(m_controller->TouchEnable());
    int flashFrame = -1;
    int popupFrame = -1;
    // Both checks look at the state before the frame is stepped, so the two frame numbers can be
    // subtracted. The limit of 600 frames, ten seconds, ends the loop when the popup does not
    // come, and the assertions after it then fail on -1.
    for (int frame = 0; frame < 600 && popupFrame < 0; ++frame) {
        if (flashFrame < 0 && m_flash->IsPlaying())
            flashFrame = frame;
        if (m_popup->GetTransform().LocalScale() == Engine::Vector3::One())
            popupFrame = frame;
        else
            EXPECT_FALSE(m_controller->TouchEnable()) << "no touch until the popup shows";
        Step();
    }
    ASSERT_GE(flashFrame, 0);
    ASSERT_GE(popupFrame, 0);
    // A fifth of a second is 12 frames at 60 a second, and the tolerance of one and a half frames
    // accepts 11, 12 or 13.
    EXPECT_NEAR((popupFrame - flashFrame) * (1.0f / 60.0f), NailSceneManager::PhotoPopupDelay, 1.5f / 60.0f);
    EXPECT_TRUE(m_controller->TouchEnable());

    scene->OnButtonClickWithButtonName(nullptr, "SceneMission");
    EXPECT_EQ(scene->hides, 1);
    Leave(scene);
}

TEST_F(NailSceneTest, TheMissionCheckSeesTheWornNailsThroughTheirTaskIds)
{
    CheckedScene* scene = Enter<CheckedScene>();
    QzNailControl* nails = scene->RoleEntity()->NailControl();
    scene->MissionComplete(); // the gold bar was filled: later picks re-check the task
    // Marked complete, so that a check shows by clearing the mark.
    MissionController::GetInstance().SetChildComplete(WeppSceneID::NailSalon, true);
    for (int finger = 1; finger <= 5; ++finger)
        nails->Setpolish(finger, 4);
    EXPECT_TRUE(scene->RoleEntity()->Modified()) << "a changed nail marks the character";

    // An item the task does not name starts no check; clearing sends the empty id, which does.
    m_set->Dispatch("Shape_002");
    EXPECT_TRUE(ChildComplete());
    m_clean->Dispatch();
    // The nails still wear colour 4, which the task does not accept, so the check started by the
    // clean signal fails and clears the mark.
    EXPECT_THAT(scene->EquippedTaskItemIds(), ElementsAre("nailcolor_004"));
    EXPECT_FALSE(ChildComplete());

    for (int finger = 1; finger <= 5; ++finger)
        nails->Setpolish(finger, 5);
    EXPECT_THAT(scene->EquippedTaskItemIds(), ElementsAre("nailcolor_005")) << "five polished nails give one id";
    EXPECT_TRUE(scene->CheckMissionItemEquped());
    EXPECT_TRUE(ChildComplete());
    Leave(scene);
}

} // namespace
