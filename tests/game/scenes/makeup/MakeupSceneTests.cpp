// The make-up and hair salons' screens and scene controllers over a small scene under an injection
// context, with the shipped button templates: the category bar by salon and gender, the first
// category chosen, a repeated click ignored, the colour panel of the beards, the bar on wide
// screens, the chosen numbers read from worn dress ids, the hair colour icons; the eyes closed for
// eye liner, the multi-touch switch, the visit counter and the worn task items.

#include "game/scenes/makeup/GameMakeupSceneManage.h"
#include "game/scenes/makeup/GameMakeupSceneModule.h"
#include "game/scenes/makeup/GameMakeupUIControl.h"
#include "game/scenes/makeup/HairSalonSceneManager.h"
#include "game/scenes/makeup/HairSalonUIControl.h"
#include "tests/game/scenes/makeup/SalonTestContext.h"

#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/missions/GameMissionSignals.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/model/salons/GameMakeupData.h"
#include "game/model/salons/MakeupRoleData.h"
#include "game/scenes/makeup/MakeupAnimationData.h"
#include "game/scenes/makeup/MakeupCategoryButton.h"
#include "game/scenes/makeup/MakeupItemButton.h"
#include "game/shell/GameBouns.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/View.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppSignals.h"
#include "studio/resources/WeppDressState.h"
#include "studio/ui/QzAnimationData.h"
#include "tests/framework/data/EconomyFixture.h"
#include "tests/game/shell/CurrentMission.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

using namespace Game;
using Quorvane::WeppMakeupCategory;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// A salon screen whose character wears the dress ids the test gives.
template <class Screen> class DressedScreen : public Screen {
public:
    // Read through RoleDressIds each time the screen asks, so a test sets it before Init or before
    // the call under test. Empty means nothing is worn.
    std::vector<std::string> dressIds;
    using Screen::GetItemIndexs;

protected:
    // Returns the test's list in place of the base screen's own lookup, so no character has to be
    // built for a screen test.
    std::vector<std::string> RoleDressIds() const override { return dressIds; }
};
using MakeupScreen = DressedScreen<GameMakeupUIControl>;
using HairScreen = DressedScreen<HairSalonUIControl>;

// A salon controller that records the face animations it plays.
template <class Manager> class RecordingManager : public Manager {
public:
    // Clip names in the order they were asked for; a null animation is kept as the text "null", so
    // it still shows in a comparison.
    std::vector<std::string> played;
    using Manager::EquippedTaskItemIds;
    // The this-> is required: m_CurRole belongs to a base that depends on the template parameter,
    // and a bare name would not be looked up there.
    void SetRole(Quorvane::WeppRoleEntity* role) { this->m_CurRole = role; }

protected:
    // Both PlayFace overloads are overridden and neither calls the base, so whichever one the
    // controller uses ends up in the same list and no real animation is started.
    void PlayFace(const std::shared_ptr<Quorvane::QzAnimationData>& data) override
    {
        played.push_back(data ? data->AnimName : "null");
    }
    void PlayFace(const std::string& clip) override { played.push_back(clip); }
};

class MakeupSceneTest : public Testing::EconomyTest {
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        // Bound as singletons before the first Get, so the objects handed to the context below are
        // the same ones later Get calls return.
        m_binder->Bind<GameRecordStateModel>().ToSingleton();
        m_binder->Bind<Quorvane::WeppDressStateModel>().ToSingleton();
        m_binder->Bind<CategoryRVStateModel>().ToSingleton();
        record = Get<GameRecordStateModel>();
        record->SetUnLockAllItem(true);
        auto global = std::make_shared<GameGlobalData>();
        // The scene id stays Makeup in every test here, including those that build the hair salon.
        global->SetCurSceneID(WeppSceneID::Makeup);

        context = &Testing::StartSalonContext("SalonContext", {Get<Quorvane::WeppDressStateModel>(),
                                                               Get<CategoryRVStateModel>(), record, global, makeup});
        // Screens are parented under this object, which is what places them inside the injection
        // context.
        root = context->GetContextView()->GetSceneObject();
        Step();

        cupid = Testing::MakeButtonsCupid(record);
        // Added before any screen exists, so the choice a screen makes during Init is caught too.
        // It also records the clicks that tests dispatch themselves.
        Signal<MakeupCategoryClickSignal>()->AddListener([this](MakeupCategoryButton* button) {
            chosen.push_back(Quorvane::ToString(button->CategoryData()->Category));
        });
    }
    void TearDown() override
    {
        // A static outlives the fixture that owns the cupid control, so it is cleared here and the
        // next test does not start with it.
        MakeupItemButton::s_cupidControl = nullptr;
        // The loader installed by the hair colour test captures a local of that test by reference,
        // so it must not stay installed after the test body ends.
        Quorvane::WeppLoad::SetAssetLoader(nullptr);
        // The resolution is global; without the reset the last size of the wide-screen test would
        // carry over into later tests.
        Engine::Screen::Reset();
        EconomyTest::TearDown();
    }
    // Signals come from the context's binder and not from the fixture's m_binder, so a dispatch
    // here reaches the listeners of the screens under that context.
    template <class T> std::shared_ptr<T> Signal() { return context->GetInjectionBinder().GetInstance<T>(); }

    // Replaces the current mission's character. Call it before Init, which picks the bar's
    // categories by the character's gender.
    void PlayAs(GameRoleID role) { missions.Put({}, GameRoleDB(role, "Someone")); }

    // The screen under the context: bar (inside its holder), item grid, colour panel.
    template <class Screen> Screen* MakeScreen()
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("SalonUI");
        // Parented before the component is added, so the screen is already under the context when
        // it is created.
        object->GetTransform().SetParent(&root->GetTransform(), false);
        auto* screen = object->AddComponent<Screen>();
        Furnish(*screen);
        return screen;
    }
    // Fills the references Init works with. It must run before Init, and MakeScreen leaves Init to
    // the test so that worn ids or other state can be set in between.
    void Furnish(GameMakeupUIControl& screen)
    {
        Engine::SceneObject* object = screen.GetSceneObject();
        auto child = [](Engine::SceneObject* parent, const char* name) {
            Engine::SceneObject* made = Engine::SceneObject::Create(name);
            made->AddComponent<Engine::RectTransform>();
            made->GetTransform().SetParent(&parent->GetTransform(), false);
            return made;
        };
        // The grid gets a holder of its own because the wide-screen shift is applied to the grid's
        // parent; placed directly under the screen, the whole screen object would be that parent.
        screen.CategotyGridGroup = child(child(object, "Bar"), "CategoryGrid")->AddComponent<Engine::GridLayoutGroup>();
        screen.ItemGridGroup = child(object, "ItemGrid")->AddComponent<Engine::GridLayoutGroup>();
        Engine::SceneObject* panel = child(object, "HairColorPanel");
        screen.m_hairColorParent = panel;
        // A child of the panel, so it travels along when the panel slides.
        screen.ItemHairColor = &child(panel, "ItemHairColor")->GetTransform();
        Step();
    }
    static std::vector<std::string> BarNames(const GameMakeupUIControl& screen)
    {
        std::vector<std::string> names;
        // A destroyed button is listed as "gone" instead of being left out, so the other names
        // keep their positions and a failure shows which one is missing.
        for (const auto& button : screen.CategoryButtonList)
            names.push_back(button ? button->GetSceneObject()->Name() : "gone");
        return names;
    }
    // Gives null when the bar has no live button for the category. The pointer is borrowed from
    // the bar and is good only as long as that button lives.
    static MakeupCategoryButton* BarButton(const GameMakeupUIControl& screen, WeppMakeupCategory category)
    {
        for (const auto& button : screen.CategoryButtonList)
            if (button && button->CategoryData()->Category == category)
                return button.Get();
        return nullptr;
    }
    // Long enough for the grid's swap (0.3 s and a frame) and the panel's slide (0.5 s).
    void WaitForGrid() { Step(60); }

    // No mission until the test plays as a character.
    Testing::CurrentMission missions;
    // Created with the fixture, so it already exists when SetUp hands it to the context.
    std::shared_ptr<GameMakeupData> makeup = std::make_shared<GameMakeupData>();
    std::shared_ptr<GameRecordStateModel> record;
    Engine::SceneObject* root = nullptr;
    Platform::Ioc::Context* context = nullptr;
    // Owned here and released with the fixture, after TearDown has cleared the buttons' static
    // pointer.
    std::unique_ptr<CupidLevelControl> cupid;
    std::vector<std::string> chosen;
};

TEST_F(MakeupSceneTest, TheBarShowsTheSalonsCategoriesByGenderAndChoosesItsFirst)
{
    struct Case {
        bool hairSalon;
        GameRoleID role;
        // Expected object names from first to last; the first one is also the category Init has to
        // choose.
        std::vector<std::string> bar;
    };
    // The hair salon shows a boy the girl's categories.
    const Case cases[] = {
        {false, GameRoleID::Wepp, {"Eyeshadow", "Eyeline", "Lipstick", "Cheek", "Painting"}},
        {false, GameRoleID::Mark, {"Hair_Boy", "Beards", "Moustache", "Painting_Boy"}},
        {true, GameRoleID::Wepp, {"Hair", "GirlHairColor", "Accessories"}},
        {true, GameRoleID::Mark, {"Hair", "GirlHairColor", "Accessories"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hairSalon ? "hair salon, " : "make-up, ") + ToString(c.role));
        PlayAs(c.role);
        // The listener keeps adding across cases, so the previous case's choice has to go before
        // this screen is initialised.
        chosen.clear();
        // The two screen types are unrelated to each other, so one arm is cast to the shared base
        // to give the conditional a common type.
        GameMakeupUIControl* screen =
            c.hairSalon ? static_cast<GameMakeupUIControl*>(MakeScreen<HairScreen>()) : MakeScreen<MakeupScreen>();
        screen->Init();
        // Checked straight after Init with no frame in between: the bar and its first choice must
        // be ready at once, while the item grid needs the wait below.
        EXPECT_THAT(BarNames(*screen), ElementsAreArray(c.bar));
        // Matches exactly one entry, so choosing the first category twice would fail as well.
        EXPECT_THAT(chosen, ElementsAre(c.bar.front()));
        WaitForGrid();
        EXPECT_EQ(screen->CurrentCategory(), screen->CategoryButtonList.front()->CategoryData()->Category);
        EXPECT_FALSE(screen->m_ButtonList.empty());
        // The old screen must be gone before the next is made, since both would listen to the same
        // context's signals. The step lets the destruction take effect.
        Engine::Object::Destroy(screen->GetSceneObject());
        Step();
    }
}

TEST_F(MakeupSceneTest, AClickOnTheCurrentCategoryKeepsItsGridAndItemNamesCanBeTapped)
{
    PlayAs(GameRoleID::Wepp);
    MakeupScreen* screen = MakeScreen<MakeupScreen>();
    screen->Init();
    WaitForGrid();
    // Copies the handles, not the buttons. A rebuilt grid would hold new buttons, and the
    // comparison below would fail.
    const std::vector<Engine::Ref<MakeupItemButton>> before = screen->m_ButtonList;
    ASSERT_FALSE(before.empty());
    // Item names carry the category and a zero-based number of three digits, so the first
    // eyeshadow is 000.
    EXPECT_EQ(before.front()->GetSceneObject()->Name(), "Eyeshadow_000");
    const Engine::Vector3 gridAt = screen->ItemGridGroup->GetTransform().LocalPosition();
    Signal<MakeupCategoryClickSignal>()->Dispatch(screen->CurrentCategoryButton());
    WaitForGrid();
    EXPECT_EQ(screen->m_ButtonList, before);
    // Equal handles could both refer to a destroyed button, so it is checked separately that the
    // button still lives.
    EXPECT_TRUE(before.front());
    EXPECT_EQ(screen->ItemGridGroup->GetTransform().LocalPosition(), gridAt);
}

TEST_F(MakeupSceneTest, AVideoStatusChangeIsLoggedAsAnErrorAndChangesNothing)
{
    PlayAs(GameRoleID::Wepp);
    MakeupScreen* screen = MakeScreen<MakeupScreen>();
    screen->Init();
    WaitForGrid();
    const std::vector<Engine::Ref<MakeupItemButton>> before = screen->m_ButtonList;
    // Drops what Init logged, so an error found below must come from the dispatch.
    Log().Clear();
    Signal<Quorvane::UpdateRvStatusSignal>()->Dispatch();
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "ReFreshRv"));
    // A grid swap takes effect later, not at the dispatch; comparing at once would miss a rebuild
    // that had merely been started.
    WaitForGrid();
    EXPECT_EQ(screen->m_ButtonList, before);
}

TEST_F(MakeupSceneTest, TheBeardsColourPanelSlidesInOnlyWhileABeardIsWorn)
{
    struct Case {
        std::vector<std::string> worn;
        float panelX;
    };
    const Case cases[] = {{{}, GameMakeupUIControl::PanelHiddenX},
                          {{"boy_beards_002"}, GameMakeupUIControl::PanelShownX}};
    PlayAs(GameRoleID::Mark);
    // MakeupRoleData is a singleton shared by the tests. At -1 it holds no choice for beards, so a
    // marked button below can come only from the worn ids.
    ASSERT_EQ(MakeupRoleData::Instance().GetTextureIndex(WeppMakeupCategory::Beards), -1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.worn.empty() ? "no beard" : c.worn.front());
        MakeupScreen* screen = MakeScreen<MakeupScreen>();
        screen->dressIds = c.worn;
        screen->Init();
        WaitForGrid();
        // A boy's bar opens on Hair_Boy, so beards have to be clicked. The wait after it also
        // covers the panel's slide, and the position is read at rest.
        Signal<MakeupCategoryClickSignal>()->Dispatch(BarButton(*screen, WeppMakeupCategory::Beards));
        WaitForGrid();
        ASSERT_EQ(screen->CurrentCategory(), WeppMakeupCategory::Beards);
        EXPECT_NEAR(screen->m_hairColorParent->GetTransform().LocalPosition().x, c.panelX, 0.01f);
        const bool marked = std::any_of(screen->m_ButtonList.begin(), screen->m_ButtonList.end(),
                                        [](const auto& button) { return button && button->GetSelectState(); });
        // The mark and the panel must agree: with no beard worn nothing is selected and the panel
        // stays out, with boy_beards_002 a button is marked and the panel is in.
        EXPECT_EQ(marked, !c.worn.empty());
        Engine::Object::Destroy(screen->GetSceneObject());
        Step();
    }
}

TEST_F(MakeupSceneTest, TheHairSalonsAccessoriesAreMarkedByTheWornItemsOfTheirOwnKind)
{
    PlayAs(GameRoleID::Wepp);
    // The accessories grid mixes several kinds, each with its own stored index. All of them must
    // be unset, or a stored choice could mark a button in place of the worn id.
    for (WeppMakeupCategory kind : {WeppMakeupCategory::GirlHat, WeppMakeupCategory::Accessories,
                                    WeppMakeupCategory::GirlNecklace, WeppMakeupCategory::GirlEarring})
        ASSERT_EQ(MakeupRoleData::Instance().GetTextureIndex(kind), -1) << Quorvane::ToString(kind);
    HairScreen* screen = MakeScreen<HairScreen>();
    // Necklace 2 and earring 4 share no number with the hat (3, read as any item) or each other.
    screen->dressIds = {"girl_hat_003_001", "girl_necklace_002", "girl_earring_004", "girl_top_001"};
    screen->Init();
    WaitForGrid();
    Signal<MakeupCategoryClickSignal>()->Dispatch(BarButton(*screen, WeppMakeupCategory::Accessories));
    WaitForGrid();
    std::vector<std::string> marked;
    for (const auto& button : screen->m_ButtonList)
        if (button && button->GetSelectState())
            marked.push_back(button->GetSceneObject()->Name());
    // Each number drops by one to the zero-based name: hat 003 marks GirlHat_002, necklace 002
    // marks GirlNecklace_001, earring 004 marks GirlEarring_003. The top belongs to no kind shown
    // and marks nothing. The order is that of the grid.
    EXPECT_THAT(marked, ElementsAre("GirlHat_002", "GirlNecklace_001", "GirlEarring_003"));
    ASSERT_NE(screen->GetItemButton(WeppMakeupCategory::Accessories, 0), nullptr);
    // Items are found only under the category now shown; hair is on the bar, but its grid is not
    // open, so the answer is null.
    EXPECT_EQ(screen->GetItemButton(WeppMakeupCategory::Hair, 0), nullptr);
}

TEST_F(MakeupSceneTest, OnScreensTwiceAsWideAsHighTheBarSitsThirtyLower)
{
    // The limit itself counts as wide: 2000 by 1000 is exactly 2 and drops, 2400 by 1080 is about
    // 2.22 and drops, 1920 by 1080 is about 1.78 and stays.
    const std::pair<std::pair<int, int>, float> cases[] = {
        {{1080, 1920}, 0}, {{1920, 1080}, 0}, {{2000, 1000}, -30}, {{2400, 1080}, -30}};
    PlayAs(GameRoleID::Wepp);
    for (const auto& [size, drop] : cases) {
        SCOPED_TRACE(std::to_string(size.first) + "x" + std::to_string(size.second));
        // Set before the screen is made, because the bar is placed during Init.
        Engine::Screen::SetResolution(size.first, size.second);
        MakeupScreen* screen = MakeScreen<MakeupScreen>();
        screen->Init();
        EXPECT_FLOAT_EQ(screen->CategotyGridGroup->GetTransform().Parent()->LocalPosition().y, drop);
        Engine::Object::Destroy(screen->GetSceneObject());
        Step();
    }
}

TEST_F(MakeupSceneTest, ChosenNumbersComeFromTheWornDressIdsAndABadIdIsSkippedWithAnError)
{
    struct Case {
        bool hairSalon;
        WeppMakeupCategory category;
        std::vector<std::string> worn;
        // Most kinds lose one: boy_beards_003 gives 2. Hair keeps its number: girl_hair_005_001
        // gives 5. Hats in rows of four use both parts: girl_hat_002_003 gives (2 - 1) * 4 + (3 -
        // 1) = 6, while the hair salon reads just the 002 and gives 1.
        std::vector<int> numbers;
        // An error does not rule out a result: boy_beards_x3 is reported and skipped, and
        // boy_beards_004 after it still gives 3. An id with a part missing gives no number at all.
        bool error;
    };
    // Hats are numbered by rows of four in the make-up salon; the hair salon reads a girl's hat as
    // any other item.
    const Case cases[] = {
        {false, WeppMakeupCategory::Beards, {"boy_beards_003", "boy_hair_001_002"}, {2}, false},
        {false, WeppMakeupCategory::Hair, {"girl_hair_005_001"}, {5}, false},
        {false, WeppMakeupCategory::GirlHat, {"girl_hat_002_003"}, {6}, false},
        {true, WeppMakeupCategory::GirlHat, {"girl_hat_002_003"}, {1}, false},
        {true, WeppMakeupCategory::BoyHat, {"boy_hat_002_003"}, {6}, false},
        {false, WeppMakeupCategory::Beards, {"boy_beards_x3", "boy_beards_004"}, {3}, true},
        {false, WeppMakeupCategory::Beards, {"boy_beards"}, {}, true},
        {false, WeppMakeupCategory::GirlHat, {"girl_hat_002"}, {}, true},
    };
    PlayAs(GameRoleID::Wepp);
    // Neither screen is initialised; GetItemIndexs is called directly and needs no bar or grid.
    // The character stays a girl, yet boys' items are read too, because the category decides which
    // ids count.
    MakeupScreen* makeupScreen = MakeScreen<MakeupScreen>();
    HairScreen* hairScreen = MakeScreen<HairScreen>();
    for (const Case& c : cases) {
        SCOPED_TRACE(Quorvane::ToString(c.category) + " " + c.worn.front());
        // A stored index would compete with the worn ids, so each category must start unset.
        ASSERT_EQ(MakeupRoleData::Instance().GetTextureIndex(c.category), -1);
        Log().Clear();
        makeupScreen->dressIds = hairScreen->dressIds = c.worn;
        const std::vector<int> numbers =
            c.hairSalon ? hairScreen->GetItemIndexs(c.category) : makeupScreen->GetItemIndexs(c.category);
        EXPECT_THAT(numbers, ElementsAreArray(c.numbers));
        EXPECT_EQ(Log().Contains(Engine::LogType::Error, "GetItemIndexs"), c.error);
    }
}

TEST_F(MakeupSceneTest, HairColourIconsTakeTheWornHairStylesMaterialOrSprite)
{
    std::vector<std::string> loaded;
    // Records the kind and path of each sprite or material request and answers with a usable
    // object, so no asset files are needed. Requests for other types get null and are not
    // recorded.
    Quorvane::WeppLoad::SetAssetLoader([&loaded](std::type_index kind, std::string_view path) -> std::shared_ptr<void> {
        if (kind == typeid(Engine::Sprite)) {
            loaded.push_back("sprite " + std::string(path));
            return Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(8, 8), {0, 0, 8, 8});
        }
        if (kind == typeid(Engine::Material)) {
            loaded.push_back("material " + std::string(path));
            return std::make_shared<Engine::Material>(std::shared_ptr<Engine::Shader>());
        }
        return nullptr;
    });
    struct Case {
        WeppMakeupCategory category;
        std::string hair;
        // The one asset expected, or null when the hair id cannot be read; then nothing may be
        // loaded and an error must be logged.
        const char* loaded;
    };
    const Case cases[] = {
        {WeppMakeupCategory::GirlHairColor, "girl_hair_004_002",
         "material sprite/girl_haircolor/girl_hair_004_mat_001_color_003"},
        {WeppMakeupCategory::BoyHairColor, "boy_hair_007_001", "sprite sprite/boy_haircolor/hair_color_007_003"},
        {WeppMakeupCategory::GirlHairColor, "girl_hair_x_002", nullptr},
        {WeppMakeupCategory::GirlHairColor, "girl_hair", nullptr},
    };
    PlayAs(GameRoleID::Wepp);
    MakeupScreen* screen = MakeScreen<MakeupScreen>();
    Engine::Image* icon = Engine::SceneObject::Create("Icon")->AddComponent<Engine::Image>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hair);
        loaded.clear();
        Log().Clear();
        // The top comes first, so the screen has to search past other worn items to find the hair.
        screen->dressIds = {"girl_top_001", c.hair};
        // One screen serves all the cases, so the flag is put back to give each the same start.
        screen->InitRoleHairColor = false;
        auto item = std::make_shared<Quorvane::WeppMakeupItemData>();
        item->Category = c.category;
        // Zero-based, while the paths count from one: index 2 gives the ending 003 in both
        // expected paths. The style number comes from the hair id, 004 or 007.
        item->m_Index = 2;
        screen->OnUIIconSetFinished(icon, item);
        if (c.loaded)
            EXPECT_THAT(loaded, ElementsAre(c.loaded));
        else
            EXPECT_TRUE(loaded.empty());
        EXPECT_EQ(Log().Contains(Engine::LogType::Error, "OnUIIconSetFinished"), c.loaded == nullptr);
    }
}

TEST_F(MakeupSceneTest, EyeLinerTwiceWithinASecondClosesTheEyesOnceAndOpensThemASecondAfterTheLast)
{
    PlayAs(GameRoleID::Wepp);
    auto* scene = Engine::SceneObject::Create("Makeup")->AddComponent<RecordingManager<GameMakeupSceneManage>>();
    // Set by hand, as the expected clip names and the closed-eyes state are read from this same
    // object.
    scene->CurAniData = std::make_shared<MakeupAnimationData>(true);
    MakeupScreen* screen = MakeScreen<MakeupScreen>();
    // The scene controller hears the bar's first choice; eye liner is the second.
    screen->Init();
    WaitForGrid();
    auto* eyeline = BarButton(*screen, WeppMakeupCategory::Eyeline);
    ASSERT_NE(eyeline, nullptr);
    // Goes straight to the controller and not through the signal, so the screen is not told and
    // keeps its first grid. The item clicked below therefore comes from that grid, and the
    // controller goes by its own current category.
    scene->OnMakeupCategoryClick(eyeline);
    ASSERT_EQ(scene->CurrentCategory(), WeppMakeupCategory::Eyeline);
    const std::string closeEyes = scene->CurAniData->CA_Makeup_CloseEyes->AnimName;
    const std::string openEyes = scene->CurAniData->CA_Makeup_OpenEyes->AnimName;
    MakeupItemButton* item = screen->m_ButtonList.front().Get();
    scene->OnMakeupItemClick(item);
    // Half a second at 60 frames a second, so the second click falls inside the first one's
    // second.
    Step(30);
    scene->OnMakeupItemClick(item);
    EXPECT_THAT(scene->played, ElementsAre(closeEyes));
    // 54 frames are 0.9 s after the second click but 1.4 s after the first. Eyes still closed show
    // that the second click restarted the wait.
    Step(54);
    EXPECT_TRUE(scene->CurAniData->GetEyeCloseState());
    // Brings the total to 62 frames after the last click, just over a second, so the eyes have
    // opened.
    Step(8);
    EXPECT_THAT(scene->played, ElementsAre(closeEyes, openEyes));
    EXPECT_FALSE(scene->CurAniData->GetEyeCloseState());
}

TEST_F(MakeupSceneTest, TheCharacterMovesToTheCategorysViewAndTurnsWithTheFingerUnlessMoving)
{
    struct Case {
        bool hairSalon;
        bool girl;
        bool zoomIn;
        // A pointer to member, so the place is read from the controller under test after its
        // fields are set, and the near places can keep the controller's own values.
        Engine::Vector3 GameMakeupSceneManage::*place;
    };
    // The hair salon takes the girl's places for a boy too.
    const Case cases[] = {
        {false, true, true, &GameMakeupSceneManage::m_CameraNearPos},
        {false, true, false, &GameMakeupSceneManage::m_CameraFarPos},
        {false, false, true, &GameMakeupSceneManage::m_BoyCameraNearPos},
        {false, false, false, &GameMakeupSceneManage::m_BoyCameraFarPos},
        {true, false, true, &GameMakeupSceneManage::m_CameraNearPos},
        {true, false, false, &GameMakeupSceneManage::m_CameraFarPos},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hairSalon ? "hair salon" : "make-up") + (c.girl ? ", girl" : ", boy") +
                     (c.zoomIn ? ", near" : ", far"));
        Engine::SceneObject* object = Engine::SceneObject::Create("Salon");
        auto* role = Engine::SceneObject::Create("Role")->AddComponent<Quorvane::WeppRoleEntity>();
        // SetRole exists on the recording class and not on the shared base, so the lambda takes
        // the concrete type. Its declared return type gives both arms of the conditional below the
        // same type.
        auto withRole = [role](auto* made) -> GameMakeupSceneManage* {
            made->SetRole(role);
            return made;
        };
        GameMakeupSceneManage* scene = c.hairSalon
                                           ? withRole(object->AddComponent<RecordingManager<HairSalonSceneManager>>())
                                           : withRole(object->AddComponent<RecordingManager<GameMakeupSceneManage>>());
        scene->tempIsGirl = c.girl;
        // The girl's and the boy's far places differ in every coordinate, so taking the wrong one
        // cannot pass.
        scene->m_CameraFarPos = {0.1f, -0.8f, -1.4f};
        scene->m_BoyCameraFarPos = {0.2f, -0.9f, -1.6f};
        // Starts turned away, so the check for 0 below proves that the move also brings the
        // character back to face front.
        role->GetTransform().SetLocalEulerAngles({0, 40, 0});
        scene->CameraCharacter(c.zoomIn, WeppMakeupCategory::Lipstick);
        const Platform::Gestures::DragGesture drag = [] {
            Platform::Gestures::DragGesture gesture;
            gesture.phase = Platform::Gestures::GesturePhase::Updated;
            gesture.deltaMove = {10, 0};
            return gesture;
        }();
        // Sent while the move is under way; it must have no effect. The same gesture is repeated
        // once the move is over.
        scene->OnDrag(drag);
        // Four seconds, enough for the move to finish before place and angle are read.
        Step(4 * 60);
        EXPECT_LT(Engine::Vector3::Distance(role->GetTransform().LocalPosition(), scene->*c.place), 0.001f);
        EXPECT_NEAR(role->GetTransform().LocalEulerAngles().y, 0, 0.01f) << "the finger does not turn it while moving";
        scene->OnDrag(drag);
        // A drag of 10 to the right turns the character by -5 degrees, and from 0 that reads back
        // as 355.
        EXPECT_NEAR(role->GetTransform().LocalEulerAngles().y, 355, 0.01f);
        // The character is not a child of the salon object, so each is destroyed on its own before
        // the next case.
        Engine::Object::Destroy(role->GetSceneObject());
        Engine::Object::Destroy(object);
        Step();
    }
}

TEST_F(MakeupSceneTest, LeavingEitherSalonRestoresTheMultiTouchSwitch)
{
    for (bool hairSalon : {false, true})
        for (bool before : {false, true}) {
            SCOPED_TRACE(std::string(hairSalon ? "hair salon, " : "make-up, ") + (before ? "on" : "off"));
            // Set before the controller is added, since the controller has to see this value in
            // order to restore it later.
            Engine::Input::SetMultiTouchEnabled(before);
            Engine::SceneObject* object = Engine::SceneObject::Create("Salon");
            GameMakeupSceneManage* scene = hairSalon ? object->AddComponent<HairSalonSceneManager>()
                                                     : object->AddComponent<GameMakeupSceneManage>();
            Step();
            EXPECT_TRUE(Engine::Input::MultiTouchEnabled());
            // The switch must be back as soon as PlayEnd returns, without waiting for the
            // controller to be destroyed.
            scene->PlayEnd();
            EXPECT_EQ(Engine::Input::MultiTouchEnabled(), before);
            Engine::Object::Destroy(object);
            Step();
        }
}

TEST_F(MakeupSceneTest, EachCompletedVisitOfEitherSalonCountsUnderMakeup)
{
    auto* makeupScene = Engine::SceneObject::Create("Makeup")->AddComponent<GameMakeupSceneManage>();
    auto* hairScene = Engine::SceneObject::Create("HairSalon")->AddComponent<HairSalonSceneManager>();
    // Both controllers share one record, so the second visit continues from the first one's count.
    makeupScene->recordStateModel = hairScene->recordStateModel = record;
    // Starts above zero, so adding to the stored count (3, 4, 5) can be told from setting it to a
    // fixed number.
    record->SetData("Makeup", 3);
    makeupScene->SceneComplete();
    EXPECT_EQ(record->GetInt("Makeup"), 4);
    hairScene->SceneComplete();
    EXPECT_EQ(record->GetInt("Makeup"), 5);
    // The hair salon must leave no count under its own name; a key that was not written reads as
    // 0.
    EXPECT_EQ(record->GetInt("HairSalon"), 0);
}

TEST_F(MakeupSceneTest, TheWornTaskItemsAreTheCharactersMakeupIdsAndTheHairSalonSeesAccessoriesFar)
{
    GameRoleDB look(GameRoleID::Wepp, "Someone");
    // Item number 0 is a real choice and must appear in the result. Lipstick is put first so that
    // the order of the ids can be checked as well.
    look.makeupData = {{WeppMakeupCategory::Lipstick, 2}, {WeppMakeupCategory::Eyeshadow, 0}};
    missions.Put({}, look);
    auto* scene = Engine::SceneObject::Create("Makeup")->AddComponent<RecordingManager<GameMakeupSceneManage>>();
    EXPECT_THAT(scene->EquippedTaskItemIds(),
                ElementsAre(GameMakeupData::GetMakeupItemId(WeppMakeupCategory::Lipstick, 2),
                            GameMakeupData::GetMakeupItemId(WeppMakeupCategory::Eyeshadow, 0)));
    // Two empty ids would also compare equal above, so the id is checked to hold something.
    EXPECT_FALSE(scene->EquippedTaskItemIds().front().empty());
    auto* hair = Engine::SceneObject::Create("HairSalon")->AddComponent<HairSalonSceneManager>();
    // A copy of the make-up salon's list, extended to the expected one. The hair salon must keep
    // that order and add necklaces, then earrings, at the end.
    std::vector<WeppMakeupCategory> far = scene->FarCameraCategory();
    far.push_back(WeppMakeupCategory::GirlNecklace);
    far.push_back(WeppMakeupCategory::GirlEarring);
    EXPECT_EQ(hair->FarCameraCategory(), far);
}

} // namespace
