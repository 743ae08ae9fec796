// The cover shoot's lock controls: the group state model's per-group unlocks, the button state
// control's answer to a tap (skip popup, video, level clip, purchase) and to a watched video, and
// the judge button that sits behind one.

#include "game/scenes/covershoot/ButtonStateControl.h"
#include "game/scenes/covershoot/GroupItemStateModel.h"
#include "game/scenes/covershoot/JudgeButtonControl.h"

#include "engine/scene/SceneObject.h"
#include "framework/kernel/KernelServices.h"
#include "studio/core/WeppMainController.h"
#include "tests/game/scenes/covershoot/CoverShootSceneFixture.h"
#include "tests/game/shell/LockControlDoubles.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace Game;
using Quorvane::WeppLockType;
using State = Quorvane::WeppLockableStateControl::LabelState;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Follows a lock from the stored unlocks up to the button the player taps. GroupItemStateModel
// keeps the opened ids of each group and can open a whole group at a count; ButtonStateControl
// picks one label from the item, the model and the ads' readiness, and a tap acts on that label.
// The button tests run in a cover shoot context with scripted ads and modals, where Watch takes
// the part of a finished video. They hand the item over with InitState before tapping, except for
// the judge button, whose control gets its item without the test's help.
TEST(GroupItemStateModel, AGroupWithAMaxCountOpensAsAWholeAndSignalsOnceWhenItOpens)
{
    GroupItemStateModel model;
    model.updateRvStatusSignal = std::make_shared<Quorvane::UpdateRvStatusSignal>();
    int signals = 0;
    model.updateRvStatusSignal->AddListener([&] { ++signals; });
    model.SwitchGroup("judges", 3);

    model.TempUnlockItem("a");
    // Temporary unlocks and purchases fill the same count: a and b make two of three, so d is
    // still shut and nothing has been signalled.
    model.PurchaseItem("b");
    EXPECT_TRUE(model.IsTempUnlocked("a"));
    EXPECT_TRUE(model.IsItemPurchased("b"));
    EXPECT_FALSE(model.IsTempUnlocked("d"));
    EXPECT_EQ(signals, 0);

    // The third distinct id reaches the maximum of 3. From here the group says yes for ids it was
    // never given, such as d, and to both questions, temporary and purchased.
    model.TempUnlockItem("c");
    EXPECT_EQ(signals, 1);
    EXPECT_TRUE(model.IsTempUnlocked("d"));
    EXPECT_TRUE(model.IsItemPurchased("d"));

    // UnlockItem returns false here, with a already listed and the group already open, and the
    // repeats below send no second signal.
    EXPECT_FALSE(model.CurrGroupTempUnlockInfo().UnlockItem("a"));
    model.TempUnlockItem("a");
    model.TempUnlockItem("e"); // past the count: no second opening
    EXPECT_EQ(signals, 1);
}

TEST(GroupItemStateModel, WithoutAPositiveMaxCountOnlyTheListedIdsOpenAndNothingIsSignalled)
{
    for (int maxCount : {-1, 0}) {
        SCOPED_TRACE(maxCount);
        GroupItemStateModel model;
        model.updateRvStatusSignal = std::make_shared<Quorvane::UpdateRvStatusSignal>();
        int signals = 0;
        model.updateRvStatusSignal->AddListener([&] { ++signals; });
        model.SwitchGroup("g", maxCount);
        // Four unlocks would exceed 0 or -1 if those were taken as real limits; e staying shut
        // shows that they are not.
        for (const char* id : {"a", "b", "c", "d"})
            model.TempUnlockItem(id);
        EXPECT_TRUE(model.IsTempUnlocked("d"));
        EXPECT_FALSE(model.IsTempUnlocked("e"));
        EXPECT_EQ(signals, 0);
    }
}

TEST(GroupItemStateModel, GroupsKeepTheirIdsAcrossSwitchesAndAnEmptyIdIsTheDefaultGroup)
{
    GroupItemStateModel model;
    EXPECT_EQ(model.CurrGroupId(), "default");
    model.TempUnlockItem("x");

    model.SwitchGroup("other", -1);
    EXPECT_FALSE(model.IsTempUnlocked("x"));
    model.TempUnlockItem("y");

    // The empty id leads back to the default group, which still lists x, and gives it a maximum of
    // 2. One of the two places is therefore taken before z arrives.
    model.SwitchGroup("", 2);
    EXPECT_EQ(model.CurrGroupId(), "default");
    EXPECT_TRUE(model.IsTempUnlocked("x"));
    EXPECT_FALSE(model.IsTempUnlocked("y"));
    model.TempUnlockItem("z"); // the second of two: the default group opens
    EXPECT_TRUE(model.IsTempUnlocked("y"));

    // The opening belongs to the default group alone: this group has y from its own list, while x,
    // open a moment ago, is shut here.
    model.SwitchGroup("other", -1);
    EXPECT_TRUE(model.IsTempUnlocked("y"));
    EXPECT_FALSE(model.IsTempUnlocked("x"));
}

TEST(GroupItemStateModel, ClearingTheFlagsKeepsTheCountAndClearingTheGroupsForgetsBoth)
{
    GroupItemStateModel model;
    model.SwitchGroup("g", 2);
    model.TempUnlockItem("a");
    model.TempUnlockItem("b");
    ASSERT_TRUE(model.IsTempUnlocked("c"));

    model.ClearTempUnlockFlags();
    EXPECT_FALSE(model.IsTempUnlocked("a"));
    EXPECT_EQ(model.CurrGroupTempUnlockInfo().MaxLockCount(), 2);
    // The count of 2 outlived the flags, so two fresh unlocks are enough to open the group again.
    model.TempUnlockItem("a");
    model.TempUnlockItem("b");
    EXPECT_TRUE(model.IsTempUnlocked("c"));

    model.ClearAllGroupTempUnlockInfos();
    // The model stays on g although its info is gone. Asking for that info now yields one with a
    // maximum of -1, under which a group does not open as a whole.
    EXPECT_EQ(model.CurrGroupId(), "g");
    EXPECT_FALSE(model.IsTempUnlocked("a"));
    EXPECT_EQ(model.CurrGroupTempUnlockInfo().MaxLockCount(), -1);
}

// The control with the debug skip setting turned on.
class SkippingControl : public ButtonStateControl {
protected:
    bool IsSkipRVPopupEnabled() const override { return true; }
};

// Supplies what the controls lean on: a context with the modals and the model bound, a main
// controller that holds the touch state, and ads the test can script. All of it is in place and
// stepped before a test makes its first control, since the controls are created under the
// context's view.
class ButtonStateTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        context = &Testing::StartCoverShootContext("CoverShootContext");
        context->GetInjectionBinder().Bind<Vostrel::IModalityManager>().ToValue(
            std::static_pointer_cast<Vostrel::IModalityManager>(modals));
        // Binding this very instance lets a test look into the model the controls write to. The
        // judge test relies on it: its control reports this model although the test never passes
        // one in.
        context->GetInjectionBinder().Bind<GroupItemStateModel>().ToValue(model);
        Engine::SceneObject* main = Engine::SceneObject::Create("WeppMainController");
        ads = main->AddComponent<Testing::ScriptedAds>();
        controller = main->AddComponent<Quorvane::WeppMainController>();
        controller->adsControl = ads;
        Step();
    }

    // A control with its four labels, under the context.
    template <class T = ButtonStateControl> T* Control(Engine::SceneObject* parent = nullptr)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("StateControl");
        object->GetTransform().SetParent(parent ? &parent->GetTransform() : &context->GetContextView()->GetTransform(),
                                         false);
        // The labels are assigned between AddComponent and Step, so the component has them when
        // its first frame runs.
        T* control = object->AddComponent<T>();
        control->m_GetFreeLabel = Label(*object, "GetFree");
        control->m_LockLabel = Label(*object, "Lock");
        control->m_LevelLabel = Label(*object, "Level");
        control->m_PriceLabel = Label(*object, "Price");
        Step();
        return control;
    }
    static Engine::SceneObject* Label(Engine::SceneObject& parent, const char* name)
    {
        Engine::SceneObject* label = Engine::SceneObject::Create(name);
        label->GetTransform().SetParent(&parent.GetTransform(), false);
        return label;
    }
    static Quorvane::WeppLockableItemData Item(const char* id, WeppLockType lock, int price = 0, int level = 0)
    {
        Quorvane::WeppLockableItemData data;
        data.itemId = id;
        data.lockType = lock;
        data.price = price;
        data.level = level;
        return data;
    }
    // Counts direct children whose name starts with the particle path. find gives 0 only for a
    // match at the very start, so a name with something appended still counts, and each comparison
    // adds 0 or 1.
    int Particles(Engine::SceneObject& under) const
    {
        int count = 0;
        for (int i = 0; i < under.GetTransform().ChildCount(); ++i)
            count += under.GetTransform().GetChild(i)->GetSceneObject().Name().find(
                         ButtonStateControl::ReleasedParticlePath) == 0;
        return count;
    }

    Platform::Ioc::Context* context = nullptr;
    std::shared_ptr<Testing::SkipPopupModals> modals = std::make_shared<Testing::SkipPopupModals>();
    std::shared_ptr<GroupItemStateModel> model = std::make_shared<GroupItemStateModel>();
    Testing::ScriptedAds* ads = nullptr;
    Quorvane::WeppMainController* controller = nullptr;
};

TEST_F(ButtonStateTest, WithTheSkipSettingOffATapOnAVideoItemAsksForTheVideoAtOnce)
{
    ButtonStateControl* control = Control();
    control->InitState(Item("Contest_Stickers_1", WeppLockType::RV), model);
    ASSERT_EQ(control->CurLabelState(), State::GetFree);

    control->Work();
    EXPECT_THAT(ads->requested, ElementsAre("Contest_Stickers_1"));
    EXPECT_THAT(modals->opened, IsEmpty());
}

TEST_F(ButtonStateTest, AWatchedVideoRunsTheActionsAroundTheEffectAndLeavesTheItemUsable)
{
    ButtonStateControl* control = Control();
    std::vector<std::string> order;
    // Each callback notes how many effects exist when it runs. The expected 0 and then 1 prove the
    // order: this action first, then the effect and the label change, then OnReleased.
    control->OnRvReleasedAction = [&] {
        order.push_back("action " + std::to_string(Particles(*control->GetSceneObject())));
    };
    control->OnReleased = [&] {
        order.push_back("released " + std::string(State::None == control->CurLabelState() ? "None" : "locked") + " " +
                        std::to_string(Particles(*control->GetSceneObject())));
    };
    control->InitState(Item("Contest_PostProcessing_3", WeppLockType::RV), model);
    control->Work();
    ads->Watch();

    EXPECT_THAT(order, ElementsAre("action 0", "released None 1"));
    EXPECT_TRUE(control->IsPurchased());
    EXPECT_TRUE(model->IsTempUnlocked("Contest_PostProcessing_3"));
    EXPECT_FALSE(control->GetFreeLabel()->ActiveSelf());
    // Usable now, a tap asks for nothing.
    control->Work();
    EXPECT_EQ(ads->requested.size(), 1u);
}

TEST_F(ButtonStateTest, ATapOnAPricedItemBuysItWithoutRefreshingAndOtherStatesBuyNothing)
{
    ButtonStateControl* priced = Control();
    priced->InitState(Item("priced", WeppLockType::Non, 20), model);
    ASSERT_EQ(priced->CurLabelState(), State::Price);
    priced->Work();
    EXPECT_TRUE(model->IsItemPurchased("priced"));
    // Buying changes the model but not the label, so Price stays on show until UpdateState reads
    // the model again. A caller that wants the new look at once has to ask for it.
    EXPECT_EQ(priced->CurLabelState(), State::Price);
    priced->UpdateState();
    EXPECT_EQ(priced->CurLabelState(), State::None);
    EXPECT_FALSE(priced->Purchase());

    // With a video ready an RV item shows GetFree; without one it falls to Lock, where a tap
    // requests nothing and buys nothing.
    ads->ready = false;
    ButtonStateControl* locked = Control();
    locked->InitState(Item("locked", WeppLockType::RV), model);
    ASSERT_EQ(locked->CurLabelState(), State::Lock);
    locked->Work(); // no video ready: nothing offered
    EXPECT_FALSE(locked->Purchase());
    EXPECT_FALSE(model->IsItemPurchased("locked"));
    EXPECT_THAT(ads->requested, IsEmpty());
}

TEST_F(ButtonStateTest, ALevelLockPlaysItsLabelAndKeepsTouchOffForAThirdOfASecond)
{
    ButtonStateControl* control = Control();
    control->InitState(Item("level", WeppLockType::Level, 0, 5), model);
    ASSERT_EQ(control->CurLabelState(), State::Level);

    control->Work();
    EXPECT_FALSE(controller->TouchEnable());
    // At 60 frames a second the 6 frames below bring the total to 24, or 0.4 s, so touch has to
    // come back between the two checks. A third of a second ends at frame 20.
    Step(18); // 0.3 s
    EXPECT_FALSE(controller->TouchEnable());
    Step(6);
    EXPECT_TRUE(controller->TouchEnable());
    EXPECT_THAT(ads->requested, IsEmpty());
}

TEST_F(ButtonStateTest, TheSkipPopupTakesTheTapsWhileOpenAndItsAnswerUnlocksOrAsksForTheVideo)
{
    for (bool skip : {true, false}) {
        SCOPED_TRACE(skip);
        ads->requested.clear();
        modals->opened.clear();
        auto* control = Control<SkippingControl>();
        int released = 0;
        control->OnReleased = [&] { ++released; };
        const std::string id = skip ? "skipped" : "watched";
        control->InitState(Item(id.c_str(), WeppLockType::RV), model);

        modals->TapTwiceAndAnswer(*control, ads->requested, skip);
        EXPECT_EQ(control->IsPurchased(), skip);
        EXPECT_EQ(released, skip ? 1 : 0);
        EXPECT_EQ(ads->requested, skip ? std::vector<std::string>{} : std::vector<std::string>{id});
        // The pass with skip false requests a video that the test never watches, so whatever the
        // ads double still has waiting is dropped here.
        ads->waiting = nullptr;
    }
}

TEST_F(ButtonStateTest, TheSkipPopupStaysShutWithoutAShownGetFreeLabelOrWithoutItsComponent)
{
    ads->ready = false;
    auto* noVideo = Control<SkippingControl>();
    noVideo->InitState(Item("novideo", WeppLockType::RV), model);
    EXPECT_FALSE(noVideo->ShowSkipRVPopup());

    auto* free = Control<SkippingControl>();
    free->InitState(Item("free", WeppLockType::Non), model);
    EXPECT_FALSE(free->ShowSkipRVPopup());
    EXPECT_THAT(modals->opened, IsEmpty());

    ads->ready = true;
    // The modal now opens without its popup component. One opening is recorded, yet the control
    // does not regard a popup as open and asks for the video, so the tap is not lost.
    modals->withPopup = false;
    auto* broken = Control<SkippingControl>();
    broken->InitState(Item("broken", WeppLockType::RV), model);
    broken->Work();
    EXPECT_EQ(modals->opened.size(), 1u);
    EXPECT_FALSE(broken->IsSkipPopupOpen());
    EXPECT_THAT(ads->requested, ElementsAre("broken"));
}

TEST_F(ButtonStateTest, AJudgeButtonBehindAVideoAsksForItAndClicksOnceWatched)
{
    std::vector<std::string> clicks;
    context->GetInjectionBinder().GetInstance<Quorvane::WeppUIButtonClickSignal>()->AddListener(
        [&](Quorvane::IWeppUIButton* button) { clicks.push_back(button ? button->ButtonKey() : "null"); });
    // The id requested from the ads is this object's name, Judge_2, while the click signal carries
    // the button key, btnJudge.
    Engine::SceneObject* object = Engine::SceneObject::Create("Judge_2");
    object->GetTransform().SetParent(&context->GetContextView()->GetTransform(), false);
    auto* judge = object->AddComponent<JudgeButtonControl>();
    judge->SetButtonKey("btnJudge");
    ButtonStateControl* control = Control(object);
    Step();
    ASSERT_EQ(judge->StateControl(), control);
    EXPECT_EQ(control->StateModel(), std::static_pointer_cast<Quorvane::IWeppLockStateModel>(model));

    judge->OnClick();
    EXPECT_THAT(ads->requested, ElementsAre("Judge_2"));
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_FALSE(judge->IsUsedRv());

    // The first tap was held back, not dropped: watching the video sends that click without
    // another tap. The tap after it goes straight through and requests nothing.
    ads->Watch();
    EXPECT_THAT(clicks, ElementsAre("btnJudge"));
    EXPECT_TRUE(judge->IsUsedRv());
    judge->OnClick();
    EXPECT_THAT(clicks, ElementsAre("btnJudge", "btnJudge"));
    EXPECT_EQ(ads->requested.size(), 1u);
}

} // namespace
