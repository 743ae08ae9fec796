// The salons' paint controls on a character of a small dress configuration, a face of the test's
// own and a current mission: clicks that paint, wear, recolour and take off, the marks they leave,
// the stars of new items, the records they write, the clear effects, and the hair salon's twin.

#include "game/scenes/makeup/HairSalonNewControl.h"
#include "game/scenes/makeup/MakeupNewControl.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "game/model/cupid/CupidLevelConfigs.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/model/record/GameRoleDB.h"
#include "game/model/salons/GameMakeupData.h"
#include "game/model/salons/MakeupRoleData.h"
#include "game/scenes/makeup/GameMakeupSceneManage.h"
#include "game/scenes/makeup/GameMakeupUIControl.h"
#include "game/scenes/makeup/MakeupItemButton.h"
#include "game/shell/ProgressModule.h"
#include "studio/core/WeppLoad.h"
#include "tests/studio/characters/RoleTestSupport.h"

#include <gmock/gmock.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace Game;
using Engine::Color32;
using Quorvane::WeppMakeupCategory;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

namespace {

using C = WeppMakeupCategory;

// The scene's character and camera; nothing of the scene's own flow runs.
class StageScene : public GameMakeupSceneManage {
public:
    // Overridden empty, as are the screen's below, so a test decides alone what is set and in
    // which order.
    void Awake() override {}
    void Start() override {}
    // Notes the request in place of moving a camera, so tests can compare the zoom flag and the
    // category of each call.
    void CameraCharacter(bool zoomIn, C category) override { moves.emplace_back(zoomIn, category); }
    const std::vector<C>& FarCameraCategory() override { return far; }
    // Writes the base class's current role directly, which stands in for the scene's own choice of
    // character.
    void SetRole(Quorvane::WeppRoleEntity* role) { m_CurRole = role; }

    std::vector<C> far{C::Hair, C::Accessories, C::GirlHairColor};
    std::vector<std::pair<bool, C>> moves;
};

// The item grid: the test's buttons, whatever the current category.
class StageScreen : public GameMakeupUIControl {
public:
    void Awake() override {}
    void Start() override {}
    // Both category and index must match, since buttons of several categories share one list here.
    // The control reaches an item's button this way without a click, for instance to mark item 0
    // after a reset, and gets null if the test made no such button.
    MakeupItemButton* GetItemButton(C category, int index) const override
    {
        for (MakeupItemButton* button : buttons)
            if (button->m_ItemData->Category == category && button->m_ItemData->m_Index == index)
                return button;
        return nullptr;
    }
    void SetAccessaryEnable(C category) override { accessoryMarks.push_back(category); }

    std::vector<MakeupItemButton*> buttons;
    std::vector<C> accessoryMarks;
};

// Offers a head renderer and null for any other id, so what the control paints can be read from
// one material.
class Face : public Quorvane::IWeppRoleBody {
public:
    Engine::SkinnedMeshRenderer* GetRenderer(WeppRoleRendererID id) const override
    {
        return id == WeppRoleRendererID::Head ? head : nullptr;
    }
    Engine::SkinnedMeshRenderer* head = nullptr;
};

std::shared_ptr<Engine::Texture2D> Solid(int side, Color32 color)
{
    auto texture = std::make_shared<Engine::Texture2D>(side, side);
    // The side is widened before the multiplication, so the pixel count is computed as size_t and
    // not as int.
    texture->SetPixels32(std::vector<Color32>(static_cast<size_t>(side) * side, color));
    return texture;
}

class MakeupNewControlTest : public Testing::RoleTest {
protected:
    // Extends the shared role files with four dress categories of three items each. The numbers
    // 001, 002 and 005 let a test reach item indices 0, 1 and 4, because an index is one less than
    // the number in the id: Beards with index 1 wears boy_beards_002.
    std::map<std::string, std::string> Files() const override
    {
        std::map<std::string, std::string> files = Testing::RoleFiles();
        // This reference is still used after the loop has added files, which is fine because a
        // std::map keeps references valid when entries are inserted.
        std::string& global = files["cfg/global.json"];
        // Marks the place where the new entries go, so it has to match the text of the base
        // configuration exactly, spaces included.
        const std::string last = R"({"assetPath": "cfg/prop.json"})";
        std::string extra;
        for (const char* kind : {"boy_beards", "girl_glasses", "girl_earring", "girl_necklace"}) {
            const std::string name = kind;
            extra += R"(, {"assetPath": "cfg/)" + name + R"(.json"})";
            std::string items;
            for (const char* number : {"001", "002", "005"}) {
                const std::string id = name + "_" + number;
                items += (items.empty() ? "" : ", ") + Testing::Item(id, id);
                files["role/" + id + ".prefab"] = Testing::Model(id, id, {"Bip01/Bip01_Spine"});
            }
            files["cfg/" + name + ".json"] = Testing::Category(name, false, "", items);
        }
        // The extra text begins with a comma, so it fits straight behind the prop entry without
        // breaking the list.
        global.insert(global.find(last) + last.size(), extra);
        return files;
    }

    void SetUp() override
    {
        RoleTest::SetUp();
        // A singleton binding, so the record the test reads is the same object that anything else
        // resolving it gets.
        m_binder->Bind<GameRecordStateModel>().ToSingleton();
        record = Get<GameRecordStateModel>();
        record->SetCupidLevel(2);
        // The controller is shared by the whole process and the lambda captures the fixture, so
        // TearDown has to take it out again. The same holds for the role source and the asset
        // loader below.
        MissionController::GetInstance().SetRecordProvider([this] { return record; });
        // Reads main at the time of the call, so it may be installed before StartMission fills the
        // pointer in.
        GameGlobalData::CurMainRoleSource = [this] { return main; };
        // Serves textures alone and notes every path asked for. The colour is opaque, so a painted
        // layer can be told from an empty one by its alpha.
        Quorvane::WeppLoad::SetAssetLoader(
            [this](std::type_index kind, std::string_view path) -> std::shared_ptr<void> {
                if (kind != typeid(Engine::Texture2D))
                    return nullptr;
                loaded.emplace_back(path);
                return Solid(8, {255, 40, 40, 255});
            });
        role = Make("Wepp", "Anna");
        ASSERT_NE(role, nullptr);
        StartMission();
    }
    void TearDown() override
    {
        // Also ends the life of the role record behind main, so nothing may read main after this.
        MissionController::GetInstance().PutMissionData(0, nullptr);
        MissionController::GetInstance().SetRecordProvider(nullptr);
        GameGlobalData::CurMainRoleSource = nullptr;
        Quorvane::WeppLoad::SetAssetLoader(nullptr);
        RoleTest::TearDown();
    }

    // Puts a mission with two players in slot 0 and takes the first as the main role. The order
    // matters: the mission is stored, then selected, and the role data is initialised last, when
    // there is a current mission.
    void StartMission()
    {
        auto mission = std::make_shared<MissionData>();
        for (GameRoleID id : {GameRoleID::Wepp, GameRoleID::Mark}) {
            MissionPlayerData player;
            player.m_playerDB = std::make_shared<GameRoleDB>(id, "Anna");
            mission->m_players.push_back(player);
        }
        // A raw pointer into the mission, usable as long as the controller holds the mission in
        // slot 0.
        main = mission->m_players.front().m_playerDB.get();
        MissionController::GetInstance().PutMissionData(0, mission);
        MissionController::GetInstance().OnSelectMissionIndex(0);
        // The role data is one shared instance, so it is set up anew for each test; otherwise the
        // indices of an earlier test would show through.
        MakeupRoleData::Instance().InitMakeupRoleData();
    }

    // The control on the scene's object, started, on a face whose head takes the painted layers.
    template <class Control = MakeupNewControl> Control* Build()
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Makeup");
        // Placed on the object that will carry the control, because the control looks for its
        // scene there.
        scene = object->AddComponent<StageScene>();
        scene->SetRole(role);
        screen = Engine::SceneObject::Create("UI")->AddComponent<StageScreen>();
        Control* control = object->AddComponent<Control>();
        // The fields are filled between AddComponent and the first step, so they are in place when
        // the control starts.
        control->MakeupData = makeup;
        control->gameGlobalData = std::make_shared<GameGlobalData>();
        control->recordStateModel = record;
        control->generateStarSingal = stars;
        control->playSound = [this](WeppAudioID id) { sounds.push_back(id); };
        control->m_UIControl = screen;
        // Every Build adds another listener to the same signal, so a test that counts stars must
        // build one control only; after a second Build each dispatch would be noted twice.
        stars->AddListener([this](int count, int value, Engine::Vector3 from) {
            given.emplace_back(count, value);
            EXPECT_EQ(from, Engine::Vector3());
        });
        Step();
        EXPECT_EQ(control->SceneManage.Get(), scene) << "found on its own object";

        // The textures start fully transparent, so LayerIsEmpty holds until something is painted.
        auto material = std::make_shared<Engine::Material>("Standard");
        for (const char* property : {"_MainTex", "_LayerTex1", "_LayerTex2"})
            material->SetTexture(property, Solid(16, {0, 0, 0, 0}));
        face.head = Engine::SceneObject::Create("Head")->AddComponent<Engine::SkinnedMeshRenderer>();
        face.head->SetSharedMesh(Engine::Mesh::CreateQuad(8, 8));
        face.head->SetSharedMaterial(material);
        // Comes last, since the face must already have its mesh, material and layer textures when
        // the control takes it over.
        control->Init(face);
        return control;
    }
    // Needs a Build first, as the button is added to the current screen's list. The mark starts
    // inactive, so the button counts as not selected until the control marks it.
    MakeupItemButton* Button(C category, int index)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(Quorvane::ToString(category));
        auto* button = object->AddComponent<MakeupItemButton>();
        auto item = std::make_shared<Quorvane::WeppMakeupItemData>();
        item->Category = category;
        item->m_Index = index;
        // The path depends on the category and not on the index, so two items of one category
        // paint the same texture and are told apart by their records.
        item->m_TexturePath = "makeup/" + Quorvane::ToString(category);
        button->m_ItemData = item;
        Engine::SceneObject* mark = Engine::SceneObject::Create("Selected");
        mark->GetTransform().SetParent(&object->GetTransform(), false);
        mark->SetActive(false);
        button->m_Selected = mark;
        screen->buttons.push_back(button);
        return button;
    }
    // Reduces the saved make-up to category and index pairs, which a test can compare in order.
    std::vector<std::pair<C, int>> Entries() const
    {
        std::vector<std::pair<C, int>> entries;
        for (const auto& entry : main->makeupData)
            entries.emplace_back(entry.m_CurMakeupCategory, entry.m_Index);
        return entries;
    }
    // One pixel with any alpha makes the layer count as painted, whatever its colour. The layer
    // must be known to the control, as at() throws for a missing key.
    static bool LayerIsEmpty(MakeupNewControl& control, Quorvane::WeppMakeupPaintLayer layer, int id)
    {
        Quorvane::WeppMakeupPaintKit* kit = control.ControlExecutorDic().at(layer)->PaintKit();
        for (const Color32& pixel : kit->CanvasLayer(id)->LayerPixels)
            if (pixel.a != 0)
                return false;
        return true;
    }
    // Searches the whole serialised text, which shows that an id was saved somewhere but not for
    // which player.
    bool SavedMissionsMention(const std::string& id) const
    {
        return record->MissionDatas().dump().find(id) != std::string::npos;
    }

    std::shared_ptr<GameMakeupData> makeup = std::make_shared<GameMakeupData>();
    std::shared_ptr<GenerateStarSingal> stars = std::make_shared<GenerateStarSingal>();
    std::shared_ptr<GameRecordStateModel> record;
    Quorvane::WeppRoleEntity* role = nullptr;
    // Owned by the mission, not by the fixture; set in StartMission.
    GameRoleDB* main = nullptr;
    StageScene* scene = nullptr;
    StageScreen* screen = nullptr;
    Face face;
    std::vector<std::string> loaded;
    // One pair of count and value per dispatch of the star signal.
    std::vector<std::pair<int, int>> given;
    std::vector<WeppAudioID> sounds;
};

TEST_F(MakeupNewControlTest, ALipstickPaintsThenComesOffThenPaintsAgainWithStarsOnlyTheFirstTime)
{
    MakeupNewControl* control = Build();
    control->SetCategoryData(makeup->GetCategoryData(C::Lipstick));
    MakeupItemButton* lipstick = Button(C::Lipstick, 2);
    const auto lip = Quorvane::WeppMakeupPaintLayer::Head_Layer1;
    // Level 2 asks for three items: 100 / 3 + 1 points a star, cut to 34.
    ASSERT_EQ(CupidLevelConfig::GetItemTaskCount(record->CupidLevel()), 3);
    // In whole numbers 100 / 3 is 33, and the added 1 makes 34.
    const std::pair expected{3, 34};

    control->OnMakeupItemClick(lipstick, true);
    EXPECT_TRUE(lipstick->Seleted());
    EXPECT_FALSE(LayerIsEmpty(*control, lip, 0)) << "painted over the whole layer";
    EXPECT_THAT(Entries(), ElementsAre(std::pair{C::Lipstick, 2}));
    EXPECT_EQ(MakeupRoleData::Instance().GetTextureIndex(C::Lipstick), 2);
    EXPECT_THAT(given, ElementsAre(expected));
    EXPECT_TRUE(control->IsRoleMakeuped());
    // Lipstick is not in the scene's far list, so the click asks for the close view.
    EXPECT_THAT(scene->moves, ElementsAre(std::pair{true, C::Lipstick}));

    // The same button again is a toggle: a click on a selected item takes it off.
    control->OnMakeupItemClick(lipstick, true);
    EXPECT_FALSE(lipstick->Seleted());
    EXPECT_TRUE(LayerIsEmpty(*control, lip, 0));
    EXPECT_THAT(Entries(), ElementsAre());
    EXPECT_EQ(MakeupRoleData::Instance().GetTextureIndex(C::Lipstick), -1) << "taken off, not reset to item 0";
    EXPECT_EQ(given.size(), 1u);

    // Painted again in full, but the history already holds this item, so the star count stays at
    // one dispatch.
    control->OnMakeupItemClick(lipstick, true);
    EXPECT_TRUE(lipstick->Seleted());
    EXPECT_FALSE(LayerIsEmpty(*control, lip, 0));
    EXPECT_THAT(Entries(), ElementsAre(std::pair{C::Lipstick, 2}));
    EXPECT_EQ(given.size(), 1u) << "no stars twice in a visit";
    // The key joins category and index, so another lipstick would be a new item. Three clicks
    // leave one entry, which shows that repeats are not added.
    EXPECT_THAT(control->MakeupHistory, ElementsAre("Lipstick_2"));

    // A null button must be ignored and neither crash nor give stars.
    control->OnMakeupItemClick(nullptr, true);
    EXPECT_EQ(given.size(), 1u);
}

TEST_F(MakeupNewControlTest, MarksAccessoriesSideBySideOtherCategoriesOneAtATime)
{
    MakeupNewControl* control = Build();
    control->SetCategoryData(makeup->GetCategoryData(C::Lipstick));
    MakeupItemButton* red = Button(C::Lipstick, 1);
    MakeupItemButton* pink = Button(C::Lipstick, 2);
    // Two items of one category: the second takes over both the mark and the single saved entry of
    // the first.
    control->OnMakeupItemClick(red, true);
    control->OnMakeupItemClick(pink, true);
    EXPECT_FALSE(red->Seleted());
    EXPECT_TRUE(pink->Seleted());
    EXPECT_THAT(Entries(), ElementsAre(std::pair{C::Lipstick, 2}));

    control->SetCategoryData(makeup->GetCategoryData(C::Accessories));
    MakeupItemButton* glasses = Button(C::Accessories, 0);
    MakeupItemButton* farGlasses = Button(C::Accessories, 4);
    // Drops the two lipstick moves, so the list compared below holds just the accessory clicks.
    scene->moves.clear();
    control->OnMakeupItemClick(glasses, true);
    control->OnMakeupItemClick(farGlasses, true);
    EXPECT_TRUE(glasses->Seleted());
    EXPECT_TRUE(farGlasses->Seleted());
    EXPECT_TRUE(pink->Seleted()) << "an accessory leaves the earlier marks";
    EXPECT_TRUE(role->Dress()->ItemIsDressed("girl_glasses_001"));
    EXPECT_THAT(screen->accessoryMarks, ElementsAre(C::Accessories, C::Accessories)) << "once per worn accessory";
    // Accessories is in the far list, yet item 0 asks for the close view and item 4 does not, so
    // the index counts as well as the category.
    EXPECT_THAT(scene->moves, ElementsAre(std::pair{true, C::Accessories}, std::pair{false, C::Accessories}))
        << "item 4 is seen from the far view although the category is far";

    // Takes off one of two worn accessories. The other keeps its mark, and the id also has to
    // leave the role's saved dress list.
    control->OnMakeupItemClick(glasses, true);
    EXPECT_FALSE(glasses->Seleted());
    EXPECT_TRUE(farGlasses->Seleted());
    EXPECT_FALSE(role->Dress()->ItemIsDressed("girl_glasses_001"));
    EXPECT_THAT(main->dressupData, Not(Contains("girl_glasses_001"))) << "what is taken off stays off";
}

TEST_F(MakeupNewControlTest, RemovingADefaultLookCategoryGoesBackToItsFirstItem)
{
    MakeupNewControl* control = Build();
    // Must exist although it is not clicked: the control finds it through the screen and gives it
    // the mark when the other brow is removed.
    MakeupItemButton* plain = Button(C::Eyebrow, 0);
    MakeupItemButton* arched = Button(C::Eyebrow, 2);
    control->OnMakeupItemClick(arched, true);
    ASSERT_TRUE(arched->Seleted());
    control->OnMakeupItemClick(arched, true);
    EXPECT_FALSE(arched->Seleted());
    EXPECT_TRUE(plain->Seleted());
    // Unlike a lipstick, which goes to -1 with no entry left, a removed eyebrow is recorded as
    // item 0, so the face is not left without one.
    EXPECT_EQ(MakeupRoleData::Instance().GetTextureIndex(C::Eyebrow), 0);
    EXPECT_THAT(Entries(), ElementsAre(std::pair{C::Eyebrow, 0}));
}

TEST_F(MakeupNewControlTest, ABoysHairColourRecordsHairBeardAndMoustacheAlike)
{
    MakeupNewControl* control = Build();
    MakeupItemButton* first = Button(C::BoyHairColor, 1);
    MakeupItemButton* colour = Button(C::BoyHairColor, 4);
    control->OnMakeupItemClick(first, true);
    // The second colour replaces the first in all three records, which start the check from
    // differing values of 1 and 4.
    control->OnMakeupItemClick(colour, true);
    for (C category : {C::BoyHairColor, C::BoyMoustacheColor, C::BoyBeardColor})
        EXPECT_EQ(MakeupRoleData::Instance().GetTextureIndex(category), 4) << Quorvane::ToString(category);
    EXPECT_FALSE(first->Seleted());
    EXPECT_TRUE(colour->Seleted());

    // A further click on a selected colour must not act as a toggle; the index stays at 4.
    control->OnMakeupItemClick(colour, true);
    EXPECT_TRUE(colour->Seleted()) << "a colour is not taken off";
    EXPECT_EQ(MakeupRoleData::Instance().GetTextureIndex(C::BoyHairColor), 4);
}

TEST_F(MakeupNewControlTest, AWornBeardIsSavedInTheMissionAndTakingItOffKeepsTheHairColour)
{
    MakeupNewControl* control = Build();
    // Sets the hair's colour to 3 before there is a beard, as the value to which the beard colour
    // has to return.
    control->OnMakeupItemClick(Button(C::BoyHairColor, 3), true);
    MakeupItemButton* beard = Button(C::Beards, 1);
    control->OnMakeupItemClick(beard, true);
    EXPECT_TRUE(role->Dress()->ItemIsDressed("boy_beards_002"));
    EXPECT_THAT(main->dressupData, Contains("boy_beards_002"));
    EXPECT_TRUE(SavedMissionsMention("boy_beards_002")) << "SaveMission ran";

    // Moves the beard colour away from the hair's 3, so the check after the removal shows a real
    // restoring and not a value left alone.
    MakeupRoleData::Instance().SetData(C::BoyBeardColor, 1);
    control->OnMakeupItemClick(beard, true);
    EXPECT_FALSE(role->Dress()->ItemIsDressed("boy_beards_002"));
    EXPECT_THAT(main->dressupData, Not(Contains("boy_beards_002")));
    // Taking the beard off must save the mission again, or the old id would still be in the
    // record.
    EXPECT_FALSE(SavedMissionsMention("boy_beards_002"));
    EXPECT_EQ(MakeupRoleData::Instance().GetTextureIndex(C::BoyBeardColor), 3) << "the hair's colour again";
}

TEST_F(MakeupNewControlTest, TheClearEffectsOfTheAreaPlayWithOneClickPerWalkThatWentThrough)
{
    Engine::SceneObject* effects = Engine::SceneObject::Create("ClearEffects");
    std::vector<Engine::ParticleSystem*> particles;
    // The eye system stands between the two mouth systems, so a walk has to pass over it and go on
    // to reach the last one.
    for (MakeupClearTag area : {MakeupClearTag::Mouth, MakeupClearTag::Eye, MakeupClearTag::Mouth}) {
        Engine::SceneObject* object = Engine::SceneObject::Create(ToString(area));
        object->SetActive(false);
        object->GetTransform().SetParent(&effects->GetTransform(), false);
        auto* system = object->AddComponent<Engine::ParticleSystem>();
        system->Main().playOnAwake = false;
        particles.push_back(system);
        object->AddComponent<MakeUpParticleClearTag>()->m_tag = area;
        object->SetActive(true);
    }
    // Made by hand and not by Build, because the effects need no face or role. clearEffects is set
    // before the step in which the control gathers the tagged systems.
    auto* control = Engine::SceneObject::Create("Makeup")->AddComponent<MakeupNewControl>();
    control->clearEffects = &effects->GetTransform();
    control->playSound = [this](WeppAudioID id) { sounds.push_back(id); };
    Step();
    ASSERT_EQ(control->ParticleClearTags.size(), 3u);
    control->ClearTag(MakeupClearTag::Mouth);

    // Per walk: clicks heard, systems playing after it.
    const std::vector<std::tuple<int, bool, bool, bool>> walks = {
        {1, true, false, true}, // all through
        {1, true, false, true}, // stops at the playing first: the click is spent
        {0, true, false, true}, // no click until a walk goes through
    };
    for (size_t w = 0; w < walks.size(); ++w) {
        // Emptied for each walk, so the size below counts the clicks of that walk alone.
        sounds.clear();
        control->PlayFaceEffect();
        const auto& [clicks, first, eye, last] = walks[w];
        EXPECT_EQ(static_cast<int>(sounds.size()), clicks) << "walk " << w;
        EXPECT_EQ(particles[0]->IsPlaying(), first) << "walk " << w;
        EXPECT_EQ(particles[1]->IsPlaying(), eye) << "walk " << w;
        EXPECT_EQ(particles[2]->IsPlaying(), last) << "walk " << w;
    }
    EXPECT_THAT(sounds, ElementsAre());
    // With the systems quiet, the next walk can go through. It is silent itself but arms the
    // click, so of the two calls below the second is the one that is heard.
    for (auto* system : particles)
        system->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    sounds.clear();
    control->PlayFaceEffect();
    control->PlayFaceEffect();
    EXPECT_THAT(sounds, ElementsAre(WeppAudioID::Button_Click_03)) << "the silent walk went through";
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "MouthvvvvvvvMouth"));
}

TEST_F(MakeupNewControlTest, TheClearSignalResetsTheCategoryToItsFirstItemOnlyWithAScreen)
{
    MakeupNewControl* control = Build();
    control->SetCategoryData(makeup->GetCategoryData(C::Cheek));
    MakeupItemButton* first = Button(C::Cheek, 0);
    MakeupItemButton* rosy = Button(C::Cheek, 3);
    control->OnMakeupItemClick(rosy, true);
    // Makes sure there is paint to clear, or the empty layer below would prove nothing.
    ASSERT_FALSE(LayerIsEmpty(*control, Quorvane::WeppMakeupPaintLayer::Head, 0));

    // Ends on item 0 and not on nothing: the layer is bare, the index is 0 and the mark moves to
    // the first button.
    control->OnClear(C::Cheek);
    EXPECT_TRUE(LayerIsEmpty(*control, Quorvane::WeppMakeupPaintLayer::Head, 0));
    EXPECT_EQ(MakeupRoleData::Instance().GetTextureIndex(C::Cheek), 0);
    EXPECT_TRUE(first->Seleted());
    EXPECT_FALSE(rosy->Seleted());

    control->OnMakeupItemClick(rosy, true);
    // Taken away after the cheek is painted again, so the paint that remains shows that OnClear
    // did nothing.
    control->m_UIControl = nullptr;
    control->OnClear(C::Cheek);
    EXPECT_FALSE(LayerIsEmpty(*control, Quorvane::WeppMakeupPaintLayer::Head, 0)) << "nothing without a screen";
}

TEST_F(MakeupNewControlTest, ASavedLookRepaintsAndARandomEyeIsOneOfTen)
{
    MakeupNewControl* control = Build();
    // Paints from a saved entry without a button or a click. It also makes the entry's category
    // the current one.
    control->Paint(GameCharacterMakeupData(C::Lipstick, 1));
    EXPECT_FALSE(LayerIsEmpty(*control, Quorvane::WeppMakeupPaintLayer::Head_Layer1, 0));
    EXPECT_EQ(control->CurrCategoryData()->Category, C::Lipstick);
    control->Paint(GameCharacterMakeupData(C::Beards, 1));
    // An index beyond the category's items must end in a warning, so that an outdated saved look
    // does not stop the repainting.
    control->Paint(GameCharacterMakeupData(C::Cheek, 999));
    EXPECT_TRUE(Log().Contains(Engine::LogType::Warning, "NO item 999 of Cheek"));
    EXPECT_TRUE(given.empty()) << "repainting gives no stars";

    Quorvane::WeppRoleEntity* odd = Make("Odd", "Olga");
    Engine::SkinnedMeshRenderer* eye = odd->Body()->GetRenderer(WeppRoleRendererID::EyeBall);
    ASSERT_NE(eye, nullptr);
    // Gives the eye a fresh material, so the texture found on it at the end comes from
    // SetRandomEye.
    eye->SetSharedMaterial(std::make_shared<Engine::Material>("Standard"));
    // Returns the texture paths asked for during 40 picks, as noted by the asset loader; the list
    // is emptied first so that two draws can be compared.
    auto draw = [&] {
        loaded.clear();
        for (int i = 0; i < 40; ++i)
            MakeupNewControl::SetRandomEye(odd);
        return loaded;
    };
    Engine::Random::InitState(29);
    const std::vector<std::string> first = draw();
    // The same seed must give the same eyes, which holds only if the pick takes its numbers from
    // the engine's generator.
    Engine::Random::InitState(29);
    EXPECT_EQ(draw(), first);
    std::set<std::string> seen(first.begin(), first.end());
    // Depends on the seed: if the picks are even, 40 of them miss a given texture with a chance of
    // 0.9 to the power of 40, about 1.5 percent, so another seed could show fewer than ten.
    EXPECT_EQ(seen.size(), 10u);
    // A set is sorted, and the padded numbers sort as text in numeric order, so its two ends are
    // the lowest and the highest eye.
    EXPECT_EQ(*seen.begin(), "texture/eye/eyecolor_001");
    EXPECT_EQ(*seen.rbegin(), "texture/eye/eyecolor_010");
    EXPECT_NE(eye->GetMaterial()->MainTexture(), nullptr);
}

TEST_F(MakeupNewControlTest, OnlyTheHairSalonWearsEarringsAndNecklacesSideBySide)
{
    // Runs the same clicks on both controls. Each Build makes a new scene and screen, while the
    // role and the mission carry over, so the plain control goes first and has to leave the role
    // without either jewel.
    for (bool hairSalon : {false, true}) {
        MakeupNewControl* control = hairSalon ? Build<HairSalonNewControl>() : Build();
        MakeupItemButton* earring = Button(C::GirlEarring, 0);
        MakeupItemButton* necklace = Button(C::GirlNecklace, 1);
        control->OnMakeupItemClick(earring, true);
        control->OnMakeupItemClick(necklace, true);
        // The plain control treats the two as ordinary items: the necklace takes the mark from the
        // earring, and neither is put on the role.
        EXPECT_EQ(earring->Seleted(), hairSalon);
        EXPECT_TRUE(necklace->Seleted());
        EXPECT_EQ(role->Dress()->ItemIsDressed("girl_earring_001"), hairSalon);
        EXPECT_EQ(role->Dress()->ItemIsDressed("girl_necklace_002"), hairSalon);
        if (!hairSalon)
            continue;
        EXPECT_THAT(main->dressupData, Contains("girl_necklace_002"));

        // Taking off the earring must leave the necklace worn and marked, so the removal works on
        // one item and not on the whole set.
        control->OnMakeupItemClick(earring, true);
        EXPECT_FALSE(earring->Seleted());
        EXPECT_FALSE(role->Dress()->ItemIsDressed("girl_earring_001"));
        EXPECT_TRUE(role->Dress()->ItemIsDressed("girl_necklace_002"));
        EXPECT_TRUE(necklace->Seleted());
    }
}

} // namespace
