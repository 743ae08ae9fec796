/*
 * Runs the nail salon's item, clear, category and state buttons against live scene objects. An
 * item click is followed through the button to the nails worn on the QzNailControl and to the two
 * signals that report it, while locks, new marks and drags are checked on the same path. Buttons
 * of one test share the record, the lock model and the signals, so what one button does can be
 * seen by another. A button gets these shared objects first, then InitInfo, then its controls or
 * lock state, and is clicked after that.
 */
#include "game/scenes/nails/NailCategoryButton.h"
#include "game/scenes/nails/NailClearButton.h"
#include "game/scenes/nails/NailGuideControl.h"
#include "game/scenes/nails/NailItemButton.h"
#include "game/scenes/nails/NailStateButton.h"
#include "game/scenes/nails/QzNailControl.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/missions/GameMissionSignals.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/shell/GameBouns.h"
#include "game/shell/GameButtonStateControl.h"
#include "studio/characters/WeppMakeupSceneModule.h"
#include "studio/core/WeppSignals.h"
#include "studio/ui/QzGuide.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Game;
using Engine::SceneObject;

// Fixture for the item, clear and state buttons: one hand's nail control, one record that holds
// the chosen finger, and two listeners that log what the buttons report. A test acts through a
// button, then compares the nails worn and the two logs.
class NailButtonTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A fixed seed makes the random draws repeat from run to run, so a failure can be
        // reproduced.
        Engine::Random::InitState(29);
        // This is static and outlives a test, so it is put back to -1 to keep one test's rings
        // from influencing the next.
        NailRingButton::random = -1;
        m_control = SceneObject::Create("hand_001")->AddComponent<QzNailControl>();
        m_control->InitCharacter(nullptr);
        // The listeners append rather than overwrite, so a test can tell one report from two and
        // see their order.
        m_itemClicks->AddListener([this](int32_t category, int index) { m_clicked.emplace_back(category, index); });
        m_moves->AddListener([this](const std::string& id) { m_moved.push_back(id); });
    }

    // A button with a lock control child, holding the item; `lock` replaces the item's own lock.
    template <class B> B* MakeButton(NailCategory category, int index, bool locked = false)
    {
        SceneObject* object = SceneObject::Create("button");
        SceneObject* lock = SceneObject::Create("lock");
        // The lock hangs under the button, and its control exists before the button component is
        // added, so the button can find it from its first call on.
        lock->GetTransform().SetParent(&object->GetTransform(), false);
        auto* control = lock->AddComponent<GameButtonStateControl>();
        control->PlayParticle = false;
        auto* button = object->AddComponent<B>();
        button->recordStateModel = m_record;
        button->nailItemClickSingal = m_itemClicks;
        button->nailShapeMoveSetSignal = m_moves;
        button->InitInfo(NailItemData(category, index, index));
        // The guide and the second control stay null here; a test that needs a guide calls
        // SetControl again with one.
        button->SetControl(nullptr, nullptr, m_control);
        // This must follow InitInfo, because the lock's item id is read from the button's own
        // data. With `locked` false the lock control is left without a state from this helper.
        if (locked) {
            Quorvane::WeppLockableItemData data;
            data.itemId = button->Data().key;
            data.lockType = Quorvane::WeppLockType::RV;
            control->InitState(data, m_lockModel);
        }
        return button;
    }

    // The texture index worn on each finger in the category; 0 where nothing is worn.
    std::vector<int> Worn(NailCategory category) const
    {
        // Fingers count from 1 to 5, so entry 0 of the result is finger 1. Polish 7 on finger 3
        // alone reads {0, 0, 7, 0, 0}.
        std::vector<int> worn;
        for (int finger = 1; finger <= 5; ++finger) {
            NailItemTag* tag = m_control->GetItem(category, finger);
            worn.push_back(tag ? tag->texture_index : 0);
        }
        return worn;
    }

    QzNailControl* m_control = nullptr;
    // One record serves every button made by MakeButton, so a finger chosen here applies to
    // whichever is clicked next.
    std::shared_ptr<GameRecordStateModel> m_record = std::make_shared<GameRecordStateModel>();
    std::shared_ptr<CategoryRVStateModel> m_lockModel = std::make_shared<CategoryRVStateModel>();
    std::shared_ptr<Quorvane::NailItemClickSingal> m_itemClicks = std::make_shared<Quorvane::NailItemClickSingal>();
    std::shared_ptr<Quorvane::NailShapeMoveSetSignal> m_moves = std::make_shared<Quorvane::NailShapeMoveSetSignal>();
    // Category and index of each reported click, oldest first; a clear shows up here with index
    // -1.
    std::vector<std::pair<int32_t, int>> m_clicked;
    // Item ids from the move signal, such as "Polish_005", oldest first.
    std::vector<std::string> m_moved;
};

// A chosen finger of -1 means all five, while 1 to 5 limits the item to that finger. The cases run
// on one hand, so each starts by undoing what the last one left.
TEST_F(NailButtonTest, AnItemGoesOnTheChosenFingerOrOnAllFiveAndIsReported)
{
    struct Case {
        NailCategory category;
        int index;
        int finger;
        std::vector<int> worn;
    };
    // Bare nails read 0 for polish, pattern and rhinestone, but a nail always has a shape: shape 2
    // on finger 2 gives {1, 2, 1, 1, 1}, where the ones are the default shape left by
    // InitCharacter.
    const std::vector<Case> cases = {
        {NailCategory::Polish, 5, -1, {5, 5, 5, 5, 5}}, {NailCategory::Polish, 7, 3, {0, 0, 7, 0, 0}},
        {NailCategory::Shape, 4, -1, {4, 4, 4, 4, 4}},  {NailCategory::Shape, 2, 2, {1, 2, 1, 1, 1}},
        {NailCategory::Pattern, 3, 5, {0, 0, 0, 0, 3}}, {NailCategory::Rhinestone, 2, -1, {2, 2, 2, 2, 2}},
        {NailCategory::Sticker, 6, 1, {6, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.category) + " " + std::to_string(c.index) + " on " + std::to_string(c.finger));
        // The hand is reset and the polish taken off finger by finger. Otherwise polish 5, put on
        // all fingers by the first case, could still stand on four of them when the second case
        // expects {0, 0, 7, 0, 0}.
        m_control->InitCharacter(nullptr);
        for (int finger = 1; finger <= 5; ++finger)
            m_control->RemovePolish(finger);
        m_clicked.clear();
        m_moved.clear();
        m_record->SetCurSelectFinger(c.finger);
        // The branches yield pointers to different button classes. The cast to the base gives the
        // conditional a common type that the other branches convert to; the class matters because
        // each one puts its item on in its own way.
        NailItemButton* button =
            c.category == NailCategory::Shape     ? MakeButton<NailShapeButton>(c.category, c.index)
            : c.category == NailCategory::Pattern ? MakeButton<NailPatternButton>(c.category, c.index)
            : c.category == NailCategory::Rhinestone
                ? static_cast<NailItemButton*>(MakeButton<NailRhinestoneButton>(c.category, c.index))
                : MakeButton<NailPolishButton>(c.category, c.index);
        button->OnClick();
        // A sticker takes the polish's place on the nail, so it is looked up under Polish. The
        // click is still reported as Sticker, which is why the next checks keep the case's own
        // category.
        const NailCategory worn = c.category == NailCategory::Sticker ? NailCategory::Polish : c.category;
        EXPECT_EQ(Worn(worn), c.worn);
        EXPECT_EQ(m_clicked, (std::vector<std::pair<int32_t, int>>{{static_cast<int32_t>(c.category), c.index}}));
        EXPECT_EQ(m_moved, std::vector<std::string>{button->Data().id});
    }
}

// The lock stands between the click and the hand: a click on a locked item must leave the nails
// bare and both logs empty. The finished video then puts the item on by itself, without a second
// click.
TEST_F(NailButtonTest, ALockedItemOnlyStartsItsUnlockAndAVideoAppliesIt)
{
    NailPolishButton* button = MakeButton<NailPolishButton>(NailCategory::Polish, 5, true);
    ASSERT_TRUE(button->ButtonState()->IsLocked());
    button->OnClick();
    EXPECT_EQ(Worn(NailCategory::Polish), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_TRUE(m_clicked.empty());
    EXPECT_TRUE(m_moved.empty());

    // Stands in for the end of the video. No finger was chosen, so polish 5 lands on all five.
    button->ButtonState()->OnRvReleased();
    EXPECT_EQ(Worn(NailCategory::Polish), (std::vector<int>{5, 5, 5, 5, 5}));
    EXPECT_EQ(m_moved, std::vector<std::string>{"Polish_005"});
}

// A ring picks its finger at random from 2 to 5, whatever finger is chosen, and does not take the
// same one twice running. The chosen finger is set to the thumb, the one a ring must not go on, so
// that obeying the choice would fail at once.
TEST_F(NailButtonTest, RingsSkipTheThumbNeverRepeatAFingerAndIgnoreTheChosenOne)
{
    m_record->SetCurSelectFinger(1);
    NailRingButton* button = MakeButton<NailRingButton>(NailCategory::Ring, 2);
    // No finger is -1, so the first click passes the comparison with the previous one.
    int last = -1;
    std::set<int> seen;
    // With four fingers and no immediate repeats, 40 clicks are plenty for each finger to turn up;
    // the seed set in SetUp keeps the outcome fixed.
    for (int click = 0; click < 40; ++click) {
        button->OnClick();
        std::vector<int> ringed;
        // Rings sit on ten bones, two to a finger: finger 3 wears its ring on bones 3 and 8.
        // Scanning upwards puts the lower bone, which equals the finger number, first. A ring left
        // behind by an earlier click would make the count more than two.
        for (int bone = 1; bone <= 10; ++bone)
            if (m_control->GetItem(NailCategory::Ring, bone))
                ringed.push_back(bone);
        // This has to be an ASSERT, since the lines below index both entries.
        ASSERT_EQ(ringed.size(), 2u) << "one finger wears the ring, on its two bones";
        const int finger = ringed[0];
        EXPECT_EQ(ringed[1], finger + 5);
        EXPECT_GE(finger, 2);
        EXPECT_NE(finger, last);
        last = finger;
        seen.insert(finger);
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5}));
}

// Clearing polish respects the chosen finger, while rings and the bracelet come off whole. A clear
// also reports a click with index -1, which matches no item, so the selected button of that
// category drops its selection.
TEST_F(NailButtonTest, TheClearButtonUnselectsAndRemovesFromTheChosenFingerButRingsAndBraceletWhole)
{
    std::shared_ptr<Quorvane::NailCleanSignal> cleaned = std::make_shared<Quorvane::NailCleanSignal>();
    int cleans = 0;
    cleaned->AddListener([&] { ++cleans; });
    // The hand starts fully dressed, so that whatever a clear leaves in place is visible as well
    // as what it removes.
    for (int finger = 1; finger <= 5; ++finger) {
        m_control->Setpolish(finger, 4);
        m_control->SetRing(finger, 3);
    }
    m_control->SetAccessory(0, 2);
    m_record->SetCurSelectFinger(2);

    NailPolishButton* selected = MakeButton<NailPolishButton>(NailCategory::Polish, 4);
    SceneObject* bg = SceneObject::Create("select");
    selected->selectBg = bg;
    // Selection follows from hearing a click with the button's own category and index, so the test
    // feeds it that pair directly instead of clicking.
    selected->NailItemClick(static_cast<int32_t>(NailCategory::Polish), 4);
    ASSERT_TRUE(selected->IsSelected());

    auto clear = [&](NailCategory category) {
        auto* button = MakeButton<NailClearButton>(category, 0);
        button->cleanSignal = cleaned;
        // `selected` is connected to the click signal before the clear button is pressed; it would
        // miss the -1 report otherwise.
        m_itemClicks->AddListener([&](int32_t c, int i) { selected->NailItemClick(c, i); });
        button->OnClick();
    };
    clear(NailCategory::Polish);
    // Finger 2 was chosen, so the other four keep polish 4.
    EXPECT_EQ(Worn(NailCategory::Polish), (std::vector<int>{4, 0, 4, 4, 4}));
    EXPECT_FALSE(selected->IsSelected());
    EXPECT_FALSE(bg->ActiveSelf());
    EXPECT_EQ(m_clicked.back(), (std::pair<int32_t, int>{static_cast<int32_t>(NailCategory::Polish), -1}));

    // Finger 2 is still chosen here, yet all ten ring bones must be empty.
    clear(NailCategory::Ring);
    for (int bone = 1; bone <= 10; ++bone)
        EXPECT_EQ(m_control->GetItem(NailCategory::Ring, bone), nullptr) << bone;
    clear(NailCategory::Bracelets);
    EXPECT_EQ(m_control->GetItem(NailCategory::Bracelets, 0), nullptr);
    // One clean signal for each of the three clears, whether a single finger or the whole set was
    // cleared.
    EXPECT_EQ(cleans, 3);
}

// The factory chooses the class from the category. Stickers share the polish button, in line with
// their sharing the polish's place on the nail.
TEST_F(NailButtonTest, EachCategoryMakesItsKindOfButtonFromItsTemplateWithALock)
{
    struct Case {
        NailCategory category;
        // A captureless lambda converts to this plain function pointer, which lets each row carry
        // its own dynamic_cast.
        bool (*isKind)(NailItemButton*);
    };
    const std::vector<Case> cases = {
        {NailCategory::Shape, [](NailItemButton* b) { return dynamic_cast<NailShapeButton*>(b) != nullptr; }},
        {NailCategory::Polish, [](NailItemButton* b) { return dynamic_cast<NailPolishButton*>(b) != nullptr; }},
        {NailCategory::Sticker, [](NailItemButton* b) { return dynamic_cast<NailPolishButton*>(b) != nullptr; }},
        {NailCategory::Pattern, [](NailItemButton* b) { return dynamic_cast<NailPatternButton*>(b) != nullptr; }},
        {NailCategory::Ring, [](NailItemButton* b) { return dynamic_cast<NailRingButton*>(b) != nullptr; }},
        {NailCategory::Bracelets, [](NailItemButton* b) { return dynamic_cast<NailAccessoryButton*>(b) != nullptr; }},
        {NailCategory::Rhinestone, [](NailItemButton* b) { return dynamic_cast<NailRhinestoneButton*>(b) != nullptr; }},
    };
    SceneObject* list = SceneObject::Create("list");
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.category));
        NailItemButton* button = NailItemButton::Create(NailItemData(c.category, 2, 2), &list->GetTransform());
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(c.isKind(button));
        EXPECT_NE(button->ButtonState(), nullptr);
        // The index is padded to three digits in the id: polish 2 becomes "Polish_002".
        EXPECT_EQ(button->Data().id, ToString(c.category) + "_002");
        EXPECT_EQ(button->GetTransform().Parent(), &list->GetTransform());
    }
    // The clear button has its own factory function, and a null parent is accepted.
    NailItemButton* clear = NailItemButton::CreateClearButton(NailItemData(NailCategory::Ring, 0, 0), nullptr);
    ASSERT_NE(dynamic_cast<NailClearButton*>(clear), nullptr);
    NailCategoryButton* tab = NailCategoryButton::Create(NailCategory::Polish, &list->GetTransform());
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->GetSceneObject()->Name(), "nailsalon_nailcolor");
}

// The tab keeps its new mark as long as one item of its category is new. Tab and buttons share one
// click signal, so the tab learns of an item's click and looks again at what is left.
TEST_F(NailButtonTest, ClickingTheLastNewItemOfACategoryTakesTheTabsNewMarkToo)
{
    CupidLevelControl& cupid = CupidLevelControl::GetInstance();
    // CupidLevelControl is a single instance that outlives the test, and this lambda holds the
    // fixture's `this`. It is therefore taken out again in the last line.
    cupid.SetRecordProvider([this] { return m_record; });
    cupid.AddNewItemList({"Polish_005", "Polish_006"});
    auto clicks = std::make_shared<OnItemClickSignal>();
    auto newFlag = [](SceneObject* owner) {
        SceneObject* flag = SceneObject::Create("NewFlag");
        flag->GetTransform().SetParent(&owner->GetTransform(), false);
        return flag;
    };
    auto* tab = SceneObject::Create("tab")->AddComponent<NailCategoryButton>();
    tab->ItemClickSignal = clicks;
    tab->m_newFlag = newFlag(tab->GetSceneObject());
    tab->InitInfo(NailCategory::Polish);
    // What registering with the scene's context does.
    tab->AddListeners();
    std::vector<NailPolishButton*> buttons;
    for (int index : {5, 6}) {
        auto* button = SceneObject::Create("button")->AddComponent<NailPolishButton>();
        button->ItemClickSignal = clicks;
        button->m_newFlag = newFlag(button->GetSceneObject());
        button->InitInfo(NailItemData(NailCategory::Polish, index, index));
        buttons.push_back(button);
    }
    // A frame has to pass before the marks are read.
    Step();
    ASSERT_TRUE(buttons[0]->IsNewItem());
    ASSERT_TRUE(tab->m_newFlag->ActiveSelf());

    // Two items were new, so this click leaves one and the tab stays marked; the click on
    // Polish_006 leaves none.
    buttons[0]->OnClick();
    EXPECT_FALSE(buttons[0]->IsNewItem());
    EXPECT_TRUE(tab->m_newFlag->ActiveSelf()) << "Polish_006 is still new";
    buttons[1]->OnClick();
    EXPECT_FALSE(tab->m_newFlag->ActiveSelf());
    EXPECT_FALSE(cupid.CheckIsNewCategoryNail(NailCategory::Polish));
    cupid.SetRecordProvider(nullptr);
}

// The same drag is started for two categories. For a bracelet the guide's wrist circle appears and
// no work is reported; for polish the work callback gets (Polish, true). Both drags take the
// button out of use.
TEST_F(NailButtonTest, PullingABraceletOutShowsTheWristCircleAndAnyOtherItemStartsItsWork)
{
    auto* guide = SceneObject::Create("guide")->AddComponent<NailGuideControl>();
    auto* wrist = SceneObject::Create("wrist")->AddComponent<Quorvane::QzGuideCircle>();
    guide->m_AccessoryGuide = wrist;
    std::vector<std::pair<NailCategory, bool>> work;
    for (NailCategory category : {NailCategory::Bracelets, NailCategory::Polish}) {
        auto* button = MakeButton<NailAccessoryButton>(category, 1);
        button->SetControl(guide, nullptr, m_control);
        button->onItemWork = [&](NailCategory c, bool on) { work.emplace_back(c, on); };
        // Set by hand as if the item were already on, so that the check after the drag shows it
        // being cleared.
        button->m_IsUsed = true;
        button->OnItemDragStart();
        EXPECT_FALSE(button->m_IsUsed);
    }
    EXPECT_EQ(wrist->GetTransform().LocalPosition(), NailGuideControl::AccessoryShift);
    EXPECT_EQ(work, (std::vector<std::pair<NailCategory, bool>>{{NailCategory::Polish, true}}));
}

// Fixture for the category tabs. The tabs of a test share the count of unlocked categories, the
// video state and the update signal, which is how an unlock on one tab can free another.
class NailCategoryTabTest : public Testing::EngineTest {
protected:
    NailCategoryButton* MakeTab(NailCategory category, bool withLock, bool needLock)
    {
        SceneObject* object = SceneObject::Create("tab");
        // Without this child the tab has no lock control to find, whatever `needLock` says.
        if (withLock) {
            SceneObject* lock = SceneObject::Create("lock");
            lock->GetTransform().SetParent(&object->GetTransform(), false);
            lock->AddComponent<GameButtonStateControl>()->PlayParticle = false;
        }
        auto* tab = object->AddComponent<NailCategoryButton>();
        tab->globalData = m_global;
        tab->rvStateModel = m_rv;
        tab->updateRvStatusSignal = m_rvUpdate;
        tab->onCategoryClick = [this](NailCategoryButton* clicked) { m_opened.push_back(clicked->category()); };
        tab->InitInfo(category);
        // Runs after InitInfo because the lock's item id is the category's name.
        tab->InitLockState(needLock);
        tab->AddListeners(); // what registering with the scene's context does
        return tab;
    }

    std::shared_ptr<GameGlobalData> m_global = std::make_shared<GameGlobalData>();
    std::shared_ptr<CategoryRVStateModel> m_rv = std::make_shared<CategoryRVStateModel>();
    std::shared_ptr<Quorvane::UpdateRvStatusSignal> m_rvUpdate = std::make_shared<Quorvane::UpdateRvStatusSignal>();
    std::vector<NailCategory> m_opened;
};

// Each video raises the shared release count and opens its own tab. At 1 the sticker tab stays
// locked; at 2 it loses its lock without a video, and a plain click opens it.
TEST_F(NailCategoryTabTest, AfterTwoVideoUnlocksTheThirdLockedTabOpensFree)
{
    NailCategoryButton* ring = MakeTab(NailCategory::Ring, true, true);
    NailCategoryButton* bracelets = MakeTab(NailCategory::Bracelets, true, true);
    NailCategoryButton* sticker = MakeTab(NailCategory::Sticker, true, true);
    for (NailCategoryButton* tab : {ring, bracelets, sticker}) {
        ASSERT_TRUE(tab->IsLocked());
        EXPECT_EQ(tab->ButtonState()->StateData()->itemId, ToString(tab->category()));
    }

    sticker->OnClick();
    EXPECT_TRUE(m_opened.empty()) << "a locked tab only asks for its video";

    ring->ButtonState()->OnRvReleased();
    EXPECT_EQ(m_global->nailReleaseCategory, 1);
    // The tab opens from the release itself; Ring was never clicked.
    EXPECT_EQ(m_opened, std::vector<NailCategory>{NailCategory::Ring});
    EXPECT_TRUE(sticker->IsLocked());

    bracelets->ButtonState()->OnRvReleased();
    EXPECT_EQ(m_global->nailReleaseCategory, 2);
    // A freed tab has no button state left, rather than one that reads as unlocked.
    EXPECT_EQ(sticker->ButtonState(), nullptr);
    EXPECT_FALSE(sticker->IsLocked());
    sticker->OnClick();
    EXPECT_EQ(m_opened,
              (std::vector<NailCategory>{NailCategory::Ring, NailCategory::Bracelets, NailCategory::Sticker}));
}

// Two ways to be open from the start: `bare` needs a lock but has no lock child, and `free` has
// the child but needs no lock, so the child is switched off and the state dropped.
TEST_F(NailCategoryTabTest, ATabWithoutALockOrNeedingNoneOpensAtOnce)
{
    NailCategoryButton* bare = MakeTab(NailCategory::Shape, false, true);
    NailCategoryButton* free = MakeTab(NailCategory::Polish, true, false);
    EXPECT_EQ(free->ButtonState(), nullptr);
    EXPECT_FALSE(free->GetSceneObject()->GetTransform().GetChild(0)->GetSceneObject().ActiveSelf());
    bare->OnClick();
    free->OnClick();
    EXPECT_EQ(m_opened, (std::vector<NailCategory>{NailCategory::Shape, NailCategory::Polish}));
    EXPECT_EQ(bare->GetSceneObject()->Name(), "nailsalon_shape");
}

// The choice is dropped on the change into the Finger state, not whenever that state is set. The
// first frame counts as such a change, so finger 4 is forgotten; finger 2 then survives setting
// the same state again and goes after the detour through Hand.
TEST_F(NailButtonTest, TheStateButtonForgetsTheChosenFingerOnlyWhenEnteringTheFingerState)
{
    auto* button = SceneObject::Create("state")->AddComponent<NailStateButton>();
    button->recordStateModel = m_record;
    m_record->SetCurSelectFinger(4);
    Step();
    EXPECT_EQ(button->State(), NailButtonState::Finger);
    EXPECT_EQ(m_record->CurSelectFinger(), -1);
    m_record->SetCurSelectFinger(2);
    button->SetState(NailButtonState::Finger);
    EXPECT_EQ(m_record->CurSelectFinger(), 2) << "an unchanged state does nothing";
    button->SetState(NailButtonState::Hand);
    button->SetState(NailButtonState::Finger);
    EXPECT_EQ(m_record->CurSelectFinger(), -1);
}

} // namespace
