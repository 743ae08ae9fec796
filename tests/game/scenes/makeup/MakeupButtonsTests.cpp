// The salons' item and category buttons built from their templates under an injection context:
// lock ids and analytics keys, the icon and material chosen, selection and new marks, the clicks
// sent, and rewarded-video unlocks of items and categories.

#include "game/scenes/makeup/MakeupCategoryButton.h"
#include "game/scenes/makeup/MakeupItemButton.h"

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/missions/GameMissionSignals.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/model/salons/GameMakeupData.h"
#include "game/shell/GameBouns.h"
#include "game/shell/GameButtonStateControl.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/View.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppPublishing.h"
#include "studio/core/WeppSignals.h"
#include "studio/resources/WeppDressState.h"
#include "tests/framework/data/EconomyFixture.h"
#include "tests/game/scenes/makeup/SalonTestContext.h"
#include "tests/studio/core/ScriptedAdsControl.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace Game;
using Quorvane::WeppLockType;
using Quorvane::WeppMakeupCategory;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

namespace {

// A lock label that locks every item behind a rewarded video and counts its own unlock handler.
class VideoLabel : public Quorvane::WeppLockableStateControl {
public:
    // Works on a copy, so the caller's data keeps its own lock type and only the label sees the
    // rewarded-video lock. The base class then initialises from that copy.
    void InitState(const Quorvane::WeppLockableItemData& data,
                   std::shared_ptr<Quorvane::IWeppLockStateModel> model) override
    {
        Quorvane::WeppLockableItemData video = data;
        video.lockType = WeppLockType::RV;
        WeppLockableStateControl::InitState(video, std::move(model));
        // Set while the button is initialising its label, so a button that wants to hear of the
        // unlock has to keep this handler running beside its own.
        onTempUnlocked = [this] { ++released; };
    }
    // Goes up by one per release, which shows whether the label's own handler survived the
    // button's.
    int released = 0;
};

// Builds real buttons below a salon context whose models are the very instances the tests hold.
// Signals, asset requests and video requests are written to lists, so a test acts on a button and
// then compares what was recorded.
class MakeupButtonsTest : public Testing::EconomyTest {
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        // Singletons, because tests compare the model a lock label holds with the one Get returns,
        // by pointer.
        m_binder->Bind<GameRecordStateModel>().ToSingleton();
        m_binder->Bind<Quorvane::WeppDressStateModel>().ToSingleton();
        m_binder->Bind<CategoryRVStateModel>().ToSingleton();
        record = Get<GameRecordStateModel>();
        global = std::make_shared<GameGlobalData>();
        global->SetCurSceneID(WeppSceneID::Makeup);

        // The context receives the existing models instead of making its own, so a change made
        // through a fixture field, such as the current scene, is seen by the buttons.
        context = &Testing::StartSalonContext("MakeupContext", {Get<Quorvane::WeppDressStateModel>(),
                                                                Get<CategoryRVStateModel>(), record, global, makeup});
        // Buttons are parented below this transform, which places them under the context that
        // supplies their signals and models.
        m_parent = &context->GetContextView()->GetTransform();

        Engine::SceneObject* main = Engine::SceneObject::Create("WeppMainController");
        // Records the ids videos are requested for and completes one only when a test calls Watch,
        // so the state between the tap and the reward can be examined.
        ads = main->AddComponent<Testing::ScriptedAds>();
        main->AddComponent<Quorvane::WeppMainController>()->adsControl = ads;
        Step();

        cupid = Testing::MakeButtonsCupid(record);
        // From here sprites and materials are made on request and their paths recorded;
        // templates are the shipped ones.
        Quorvane::WeppLoad::SetAssetLoader(
            [this](std::type_index kind, std::string_view path) -> std::shared_ptr<void> {
                const std::string name(path);
                if (kind == typeid(Engine::Sprite)) {
                    // Any path yields a fresh sprite, so a test can use made-up paths; what it
                    // checks is which path was asked for and in what order.
                    loaded.push_back("sprite " + name);
                    return Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(8, 8), {0, 0, 8, 8});
                }
                if (kind == typeid(Engine::Material)) {
                    loaded.push_back("material " + name);
                    return std::make_shared<Engine::Material>(std::shared_ptr<Engine::Shader>());
                }
                // Templates are not recorded, so the list holds nothing but sprite and material
                // requests.
                if (kind == typeid(Engine::TemplateAsset))
                    return Engine::Resources::Load<Engine::TemplateAsset>(path);
                return nullptr;
            });

        // The three listeners share one list, with a prefix naming the signal, so the order
        // between different signals can be checked as well as their content.
        Signal<OnItemClickSignal>()->AddListener([this](const std::string& id) { sent.push_back("item " + id); });
        Signal<MakeupItemClickSignal>()->AddListener([this](MakeupItemButton* button) {
            sent.push_back("makeup " + (button ? button->m_itemId : std::string("null")));
        });
        Signal<MakeupCategoryClickSignal>()->AddListener([this](MakeupCategoryButton* button) {
            sent.push_back("category " + Quorvane::ToString(button->CategoryData()->Category));
        });
    }
    void TearDown() override
    {
        // The static would otherwise carry over into the next test, while the control itself is
        // owned by this fixture and goes with it.
        MakeupItemButton::s_cupidControl = nullptr;
        // The loader captures this fixture, so it must be removed before the fixture is destroyed.
        Quorvane::WeppLoad::SetAssetLoader(nullptr);
        EconomyTest::TearDown();
    }
    // Resolves from the context's binder, so listeners are added to the same signal objects the
    // buttons send on.
    template <class T> std::shared_ptr<T> Signal() { return context->GetInjectionBinder().GetInstance<T>(); }

    // The position is the place in the category's list, counted from 0, and not the item's own
    // number. A category without a list or a position past the end gives null.
    std::shared_ptr<Quorvane::WeppMakeupItemData> ItemData(WeppMakeupCategory category, int position)
    {
        const Quorvane::WeppMakeupItemList* items = makeup->GetItemList(category);
        return items && position < static_cast<int>(items->size()) ? (*items)[position] : nullptr;
    }
    // The item's button from the shipped template, awake under the context.
    MakeupItemButton* Item(std::shared_ptr<Quorvane::WeppMakeupItemData> data)
    {
        MakeupItemButton* button = MakeupItemButton::Create("prefabs/Makeup_Item", m_parent);
        // ASSERT_NE cannot be used in a function that returns a value, so the failure is recorded
        // here and the null is returned for the caller to check.
        EXPECT_NE(button, nullptr);
        if (!button)
            return nullptr;
        // The step lets the new button wake and receive its dependencies before InitInfo uses
        // them.
        Step();
        button->InitInfo(std::move(data));
        return button;
    }
    // Looks the item up by list position; the overload above also takes data a test has built
    // itself.
    MakeupItemButton* Item(WeppMakeupCategory category, int position) { return Item(ItemData(category, position)); }
    // Follows the same order as for items: create, step, then initialise the lock. With needLock
    // false the button drops its lock label, so ButtonState becomes null; with true it keeps the
    // label and can be locked.
    MakeupCategoryButton* Category(WeppMakeupCategory category, bool needLock)
    {
        MakeupCategoryButton* button = MakeupCategoryButton::Create(makeup->GetCategoryData(category), m_parent);
        EXPECT_NE(button, nullptr);
        if (!button)
            return nullptr;
        Step();
        button->InitLockState(needLock);
        return button;
    }
    // A position of the category whose item the cupid control locks with `lock`; -1 for none.
    int PositionLockedBy(WeppMakeupCategory category, WeppLockType lock)
    {
        const Quorvane::WeppMakeupItemList* items = makeup->GetItemList(category);
        // The null check sits in the loop condition, so a category without a list falls through to
        // -1. When several items match, the first position wins.
        for (size_t i = 0; items && i < items->size(); ++i)
            if (cupid->GetItemLockType((*items)[i]->m_id) == lock)
                return static_cast<int>(i);
        return -1;
    }

    // Made with the fixture, before SetUp runs, because SetUp passes it to the context.
    std::shared_ptr<GameMakeupData> makeup = std::make_shared<GameMakeupData>();
    std::shared_ptr<GameRecordStateModel> record;
    std::shared_ptr<GameGlobalData> global;
    Platform::Ioc::Context* context = nullptr;
    Testing::ScriptedAds* ads = nullptr;
    std::unique_ptr<CupidLevelControl> cupid;
    // Sprite and material requests in the order made, written as the kind followed by the path.
    // Tests clear it before the step they want to examine.
    std::vector<std::string> loaded;
    // Signals in the order received. An item click carries the catalogue id, whereas the makeup
    // click is written with the button's lock id.
    std::vector<std::string> sent;
    Engine::Transform* m_parent = nullptr;
};

// The lock id is the category name and the item's number padded to three digits; the analytics key
// puts the scene name in front. Hair item 12 in the Hair scene therefore gives Hair_012 and
// Hair_Hair_012, and the repeated word is correct.
TEST_F(MakeupButtonsTest, AnItemLocksUnderItsCategoryAndNumberWithTheSceneInItsAnalyticsKey)
{
    using State = Quorvane::WeppLockableStateControl::LabelState;
    struct Case {
        WeppMakeupCategory category;
        int position;
        WeppSceneID scene;
        const char* itemId;
        const char* flurryKey;
        WeppLockType lock;
        State state;
    };
    // The catalogue numbers hair colours out of order: position 1 is colour 8. A level lock names
    // no level, so its label lets the item through.
    const Case cases[] = {
        {WeppMakeupCategory::Lipstick, 0, WeppSceneID::Makeup, "Lipstick_000", "Makeup_Lipstick_000", WeppLockType::Non,
         State::None},
        {WeppMakeupCategory::Lipstick, 4, WeppSceneID::Makeup, "Lipstick_004", "Makeup_Lipstick_004",
         WeppLockType::Level, State::None},
        {WeppMakeupCategory::Eyeshadow, 3, WeppSceneID::Makeup, "Eyeshadow_003", "Makeup_Eyeshadow_003",
         WeppLockType::Level, State::None},
        {WeppMakeupCategory::Hair, 12, WeppSceneID::Hair, "Hair_012", "Hair_Hair_012", WeppLockType::Non, State::None},
        {WeppMakeupCategory::GirlHairColor, 1, WeppSceneID::Hair, "GirlHairColor_008", "Hair_GirlHairColor_008",
         WeppLockType::Non, State::None},
    };
    for (const Case& c : cases) {
        // The scene is set before the button is built, because the analytics key takes the scene
        // that is current when the item is initialised.
        global->SetCurSceneID(c.scene);
        MakeupItemButton* button = Item(c.category, c.position);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->LockStateControl(), nullptr);
        EXPECT_EQ(button->lockData.itemId, c.itemId);
        EXPECT_EQ(button->lockData.flurryKey, c.flurryKey);
        EXPECT_EQ(button->lockData.lockType, c.lock) << c.itemId;
        // The button keeps its own copy of the lock type, which must agree with the one in its
        // lock data.
        EXPECT_EQ(button->m_LockType, c.lock) << c.itemId;
        EXPECT_EQ(button->lockData.price, 0);
        EXPECT_EQ(button->LockStateControl()->CurLabelState(), c.state) << c.itemId;
        // Item locks keep their state in the dress model; category locks use a separate one, so
        // the two kinds of unlock do not mix.
        EXPECT_EQ(button->LockStateControl()->StateModel(), Get<Quorvane::WeppDressStateModel>());
    }
}

TEST_F(MakeupButtonsTest, EveryCategoryHasItsItemTemplateAndTheBarItsCategoryTemplate)
{
    std::vector<std::shared_ptr<Quorvane::WeppMakeupCategoryData>> categories = makeup->GetCategoryList();
    // The girl's hair colours are fetched through their own look-up and added here so that their
    // template is checked too.
    categories.push_back(GameMakeupData::GetHairColorDataByGender(WeppMakeupCategory::GirlHairColor));
    for (const auto& category : categories) {
        ASSERT_NE(category, nullptr);
        EXPECT_NE(MakeupItemButton::Create(category->m_ItemPrefabsPath, m_parent), nullptr)
            << category->m_ItemPrefabsPath;
        EXPECT_NE(MakeupCategoryButton::Create(category, m_parent), nullptr);
    }
    // An unknown template gives null and an error naming the path, which is why the fixture's
    // helpers check the pointer before going on.
    EXPECT_EQ(MakeupItemButton::Create("prefabs/missing_item", m_parent), nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "prefabs/missing_item"));
}

TEST_F(MakeupButtonsTest, TheIconComesFromTheFirstPathItsMaterialFromTheSecondAndIsReported)
{
    MakeupItemButton* button = Item(WeppMakeupCategory::Lipstick, 2);
    ASSERT_NE(button, nullptr);
    // One request in all: this item loads its icon and asks for no material.
    EXPECT_THAT(loaded, ElementsAre("sprite " + ItemData(WeppMakeupCategory::Lipstick, 2)->m_IconPaths.front()));

    // Built by hand with two paths, so both the sprite and the material are requested. The same
    // button is then initialised a second time, which must replace what it showed.
    auto data = std::make_shared<Quorvane::WeppMakeupItemData>();
    data->Category = WeppMakeupCategory::GirlHairColor;
    data->m_Index = 3;
    data->m_id = "color_003_girl";
    data->m_IconPaths = {"Sprite/HairColor/icon", "Material/HairColor/color_003"};
    Engine::Image* icon = button->m_Icons.front().Get();
    ASSERT_NE(icon, nullptr);
    // The icon is moved and scaled away from its defaults first; without that, the later check
    // that both are reset would pass even if nothing reset them.
    icon->GetTransform().SetLocalScale({2, 2, 2});
    icon->GetTransform().SetLocalPosition({5, 6, 0});
    std::vector<std::string> reported;
    button->OnIconSetFinished.Subscribe([&](Engine::Image* image, std::shared_ptr<Quorvane::WeppMakeupItemData> item) {
        reported.push_back((image == icon ? "icon " : "other ") + item->m_id);
    });
    // Drops the request from the first initialisation, leaving only what the second one loads.
    loaded.clear();
    button->InitInfo(data);
    EXPECT_THAT(loaded, ElementsAre("sprite Sprite/HairColor/icon", "material Material/HairColor/color_003"));
    EXPECT_NE(icon->GetSprite(), nullptr);
    EXPECT_NE(icon->GetMaterial(), nullptr);
    EXPECT_EQ(icon->GetTransform().LocalScale(), Engine::Vector3(1, 1, 1));
    EXPECT_EQ(icon->GetTransform().LocalPosition(), Engine::Vector3(0, 0, 0));
    // A single entry shows that the event fires once per initialisation, with the button's own
    // image and the new data.
    EXPECT_THAT(reported, ElementsAre("icon color_003_girl"));
}

TEST_F(MakeupButtonsTest, TheSelectionMarkTakesTheCategoryLayout)
{
    for (auto [category, position] : {std::pair{WeppMakeupCategory::Lipstick, 0}, {WeppMakeupCategory::Hair, 3}}) {
        MakeupItemButton* button = Item(category, position);
        ASSERT_NE(button, nullptr);
        // The layout is looked up by the item's own number, which can differ from its position in
        // the list.
        const MakeupItemBGInfo info = GameMakeupData::GetSelectBGinfo(category, button->MakeupItemData()->m_Index);
        Engine::RectTransform* mark = button->m_Selected->GetComponent<Engine::RectTransform>();
        // An unset init flag means there is no special layout for this item, so the size from the
        // template must be left alone.
        if (!info.init) {
            EXPECT_EQ(mark->SizeDelta(), Engine::Vector2(150, 150)) << "the template's own layout stays";
            continue;
        }
        EXPECT_EQ(mark->SizeDelta(), info.size);
        EXPECT_EQ(mark->GetTransform().LocalPosition(), Engine::Vector3(info.position.x, info.position.y, 0));
        // The lock label is moved along with the mark, from a separate position in the same layout
        // record.
        EXPECT_EQ(button->LockStateControl()->GetTransform().LocalPosition(),
                  Engine::Vector3(info.lockstatePostion.x, info.lockstatePostion.y, 0));
    }
}

TEST_F(MakeupButtonsTest, ATapOnAUsableItemClearsItsNewMarkAndSendsBothClicks)
{
    // Catalogue ids count from 1 and lock ids from 0, so girl_lipstick_002 is the item at position
    // 1, whose lock id is Lipstick_001.
    cupid->AddNewItemList({"girl_lipstick_002"});
    MakeupItemButton* fresh = Item(WeppMakeupCategory::Lipstick, 1);
    MakeupItemButton* old = Item(WeppMakeupCategory::Lipstick, 0);
    ASSERT_TRUE(fresh && old);
    EXPECT_TRUE(fresh->IsNewItem());
    EXPECT_FALSE(old->IsNewItem());
    int calls = 0;
    fresh->OnItemCLick = [&calls] { ++calls; };

    fresh->OnClick();
    // The item signal goes out before the button signal, and listeners may rely on that order.
    EXPECT_THAT(sent, ElementsAre("item girl_lipstick_002", "makeup Lipstick_001"));
    EXPECT_FALSE(fresh->IsNewItem());
    // The tap clears the record in the cupid control as well as the mark on the button, so a
    // button built later for this item would not show it as new.
    EXPECT_FALSE(cupid->CheckIsNewItem("girl_lipstick_002"));
    EXPECT_EQ(calls, 1);
}

TEST_F(MakeupButtonsTest, ALockedItemOffersItsVideoSendsNothingAndTheWatchedVideoCountsAsTheTap)
{
    Engine::SceneObject* go = Engine::SceneObject::Create("Locked");
    // The parent is set before the button component is added, so the component wakes already under
    // the context.
    go->GetTransform().SetParent(m_parent, false);
    auto* button = go->AddComponent<MakeupItemButton>();
    Engine::SceneObject* labelObject = Engine::SceneObject::Create("Label");
    labelObject->GetTransform().SetParent(&go->GetTransform(), false);
    auto* label = labelObject->AddComponent<VideoLabel>();
    Step();
    // This item has a level lock in the catalogue, which would let it through; the video label
    // turns it into one that blocks the tap.
    button->InitInfo(ItemData(WeppMakeupCategory::Lipstick, 4));
    ASSERT_EQ(button->LockStateControl(), label);

    button->OnClick();
    EXPECT_TRUE(sent.empty());
    EXPECT_THAT(ads->requested, ElementsAre("Lipstick_004"));
    // ItemIsLocked is called here in place of a second tap. The request count below must stay at 1
    // while the first video is pending.
    EXPECT_TRUE(button->ItemIsLocked()) << "a second tap while the video runs asks for nothing more";
    EXPECT_EQ(ads->requested.size(), 1u);

    // Finishing the video sends only the button signal. The item signal, with its catalogue id,
    // belongs to a real tap, as the click further down shows.
    ads->Watch();
    EXPECT_FALSE(label->IsLocked());
    EXPECT_EQ(label->released, 1) << "the label's own handler still runs";
    EXPECT_THAT(sent, ElementsAre("makeup Lipstick_004"));

    sent.clear();
    button->OnClick();
    EXPECT_THAT(sent, ElementsAre("item girl_lipstick_005", "makeup Lipstick_004"));

    // Once the button has let go, the label runs only its own handler.
    button->RemoveListeners();
    sent.clear();
    // Releases the label directly, without a video, so anything sent now could only come from a
    // handler the button had left behind.
    label->OnRvReleased();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(label->released, 2);
}

TEST_F(MakeupButtonsTest, ABonusLabelMovesItsMarkerAsideOnlyForLipColours)
{
    // The marker starts at the origin. Initialising the button with a lip colour moves it to (50,
    // -35, 0), while for cheeks it has to stay where it was.
    for (auto [category, moved] : {std::pair{WeppMakeupCategory::Lipstick, true},
                                   {WeppMakeupCategory::Lipgloss, true},
                                   {WeppMakeupCategory::Cheek, false}}) {
        Engine::SceneObject* go = Engine::SceneObject::Create("Bonus");
        go->GetTransform().SetParent(m_parent, false);
        auto* button = go->AddComponent<MakeupItemButton>();
        Engine::SceneObject* labelObject = Engine::SceneObject::Create("Label");
        labelObject->GetTransform().SetParent(&go->GetTransform(), false);
        auto* label = labelObject->AddComponent<GameBounsButtonStateControl>();
        Engine::SceneObject* marker = Engine::SceneObject::Create("Marker");
        marker->GetTransform().SetParent(&labelObject->GetTransform(), false);
        // The marker is assigned before InitInfo runs, since that is the call that may move it.
        label->m_BounsObj = marker;
        Step();
        auto data = std::make_shared<Quorvane::WeppMakeupItemData>();
        data->Category = category;
        data->m_id = "bonus_item";
        button->InitInfo(data);
        EXPECT_EQ(marker->GetTransform().LocalPosition(), moved ? Engine::Vector3(50, -35, 0) : Engine::Vector3())
            << Quorvane::ToString(category);
    }
}

TEST_F(MakeupButtonsTest, AnItemWithoutALockLabelIsLoggedAndUsable)
{
    Engine::SceneObject* bare = Engine::SceneObject::Create("Bare");
    bare->GetTransform().SetParent(m_parent, false);
    auto* button = bare->AddComponent<MakeupItemButton>();
    Step();
    button->InitInfo(ItemData(WeppMakeupCategory::Cheek, 0));
    // With no label there is nothing to block the tap, so the click goes through as for an
    // unlocked item.
    button->OnClick();
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, MakeupItemButton::NoLockLabelError));
    // The lock id Cheek_000 is built even though there is no label to use it.
    EXPECT_THAT(sent, ElementsAre("item " + ItemData(WeppMakeupCategory::Cheek, 0)->m_id, "makeup Cheek_000"));
    EXPECT_FALSE(button->GetSelectState()) << "no mark, nothing selected";
    EXPECT_FALSE(button->IsNewItem());
}

TEST_F(MakeupButtonsTest, InTheAccessoriesGridAClickHidesOnlyTheMarksOfItsOwnKind)
{
    // Positions 0 and 1 are hats, 6 glasses, 14 a necklace.
    std::map<int, MakeupItemButton*> buttons;
    for (int position : {0, 1, 6, 14}) {
        buttons[position] = Item(WeppMakeupCategory::Accessories, position);
        ASSERT_NE(buttons[position], nullptr);
        // Marks are set on all four buttons first, so that any mark hidden by the click stands
        // out.
        buttons[position]->SetSelected();
    }
    buttons[1]->OnClick();
    EXPECT_FALSE(buttons[0]->Seleted()) << "the other hat";
    EXPECT_TRUE(buttons[1]->Seleted());
    EXPECT_TRUE(buttons[6]->Seleted()) << "glasses";
    EXPECT_TRUE(buttons[14]->Seleted()) << "necklace";

    // Outside the accessories the marks are the grid's business.
    MakeupItemButton* first = Item(WeppMakeupCategory::Lipstick, 0);
    MakeupItemButton* second = Item(WeppMakeupCategory::Lipstick, 1);
    first->SetSelected();
    // The click leaves the first lipstick marked: outside the accessories a button does not clear
    // its neighbours, so the owner of the grid has to.
    second->OnClick();
    EXPECT_TRUE(first->GetSelectState());
}

TEST_F(MakeupButtonsTest, ATappedCategorySelectsItselfAloneAndIgnoresFurtherTaps)
{
    MakeupCategoryButton* lipstick = Category(WeppMakeupCategory::Lipstick, false);
    MakeupCategoryButton* eyeshadow = Category(WeppMakeupCategory::Eyeshadow, false);
    ASSERT_TRUE(lipstick && eyeshadow);
    EXPECT_EQ(eyeshadow->GetSceneObject()->Name(), "Eyeshadow");
    EXPECT_EQ(eyeshadow->ButtonState(), nullptr) << "no lock: the label is forgotten";
    EXPECT_FALSE(eyeshadow->IsLocked());
    std::vector<WeppMakeupCategory> chosen;
    eyeshadow->ClickCategory = [&chosen](WeppMakeupCategory c) { chosen.push_back(c); };

    // Drops the icons loaded while the buttons were built, so that only the redraw caused by the
    // tap is compared.
    loaded.clear();
    eyeshadow->OnClick();
    EXPECT_THAT(sent, ElementsAre("category Eyeshadow"));
    EXPECT_THAT(chosen, ElementsAre(WeppMakeupCategory::Eyeshadow));
    EXPECT_TRUE(eyeshadow->IsSelect());
    EXPECT_FALSE(lipstick->IsSelect());
    // Being selected turns touch off for this button, and the other category has to remain
    // tappable so the player can switch.
    EXPECT_FALSE(eyeshadow->IsTouchEnabled());
    EXPECT_TRUE(lipstick->IsTouchEnabled());
    // The tapped button takes the focus sprite and the other the normal one. Which of them redraws
    // first is not part of the rule, so the match ignores order.
    EXPECT_THAT(loaded, UnorderedElementsAre("sprite btn_item_focus", "sprite btn_item_normal"));

    sent.clear();
    // Calling OnClick directly goes past the disabled touch, so this shows that the handler itself
    // ignores a category already selected.
    eyeshadow->OnClick();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(MakeupButtonsTest, ALockedCategoryOffersItsVideoAndIsChosenOnceItWasWatched)
{
    MakeupCategoryButton* painting = Category(WeppMakeupCategory::Painting, true);
    ASSERT_NE(painting, nullptr);
    ASSERT_NE(painting->ButtonState(), nullptr);
    EXPECT_TRUE(painting->IsLocked());
    // Category unlocks are stored in their own model, apart from the dress model used by item
    // locks.
    EXPECT_EQ(painting->ButtonState()->StateModel(), Get<CategoryRVStateModel>());

    painting->OnClick();
    EXPECT_TRUE(sent.empty());
    // A category requests its video under its bare name, with no number as items have.
    EXPECT_THAT(ads->requested, ElementsAre("Painting"));
    ads->Watch();
    // The reward alone selects the category and sends its signal once; the player does not have to
    // tap again.
    EXPECT_THAT(sent, ElementsAre("category Painting"));
    EXPECT_TRUE(painting->IsSelect());
    EXPECT_FALSE(painting->IsLocked());
}

TEST_F(MakeupButtonsTest, TheCategoryNewMarkStaysWhileAnItemIsNewAndGoesWithTheLast)
{
    // The new items are registered before the category button is built, so its mark is already
    // showing when it is first checked.
    cupid->AddNewItemList({"girl_lipstick_001", "girl_lipstick_002"});
    MakeupCategoryButton* category = Category(WeppMakeupCategory::Lipstick, false);
    MakeupItemButton* first = Item(WeppMakeupCategory::Lipstick, 0);
    MakeupItemButton* second = Item(WeppMakeupCategory::Lipstick, 1);
    ASSERT_TRUE(category && first && second);
    Engine::SceneObject* mark = category->m_newFlag.Get();
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->ActiveSelf());

    // The item at position 1 is still new after this click, so the category keeps its mark.
    first->OnClick();
    EXPECT_TRUE(mark->ActiveSelf());
    EXPECT_TRUE(cupid->CheckIsNewCategoryMakeUp(WeppMakeupCategory::Lipstick));
    // No new lipstick remains now. The category button hides its mark in response to a click on an
    // item button, without being initialised again.
    second->OnClick();
    EXPECT_FALSE(mark->ActiveSelf());
    EXPECT_FALSE(cupid->CheckIsNewCategoryMakeUp(WeppMakeupCategory::Lipstick));
}

} // namespace
