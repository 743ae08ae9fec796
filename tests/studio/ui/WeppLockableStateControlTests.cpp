// The lock label of an item button: which label shows, the rewarded-video unlock, level and price
// locks.

#include "studio/ui/WeppLockableStateControl.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "studio/core/WeppMainController.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <set>

using namespace Quorvane;
using Engine::SceneObject;
using LabelState = WeppLockableStateControl::LabelState;

namespace {

// An ads control whose video readiness the test sets; it remembers the control that asked.
class ScriptedAds : public WeppAdsControl {
public:
    // Read by both RVReady and RequesetRV. Changing it tells no control, so a test has to dispatch
    // the refresh signal before the labels follow.
    bool ready = true;
    // Set from an accepted request until Finish, so it doubles as the requesting flag. The pointer
    // is not owned: the control has to stay alive until Finish.
    IWeppLockableStateControl* waiting = nullptr;
    // Keys of accepted requests in order. A refused request leaves no entry, which is how a double
    // tap shows up as a single key.
    std::vector<std::string> requested;

    bool RVReady() override { return ready; }
    bool IsRVRequesting() const override { return waiting != nullptr; }
    bool RequesetRV(IWeppLockableStateControl* control) override
    {
        // Refused without side effects when no video is ready, when one is already running or when
        // there is no control.
        if (!ready || waiting || !control)
            return false;
        waiting = control;
        requested.push_back(control->GetRVKey());
        return true;
    }
    // The video ends; the waiting control hears of a success, every lock view is refreshed.
    void Finish(bool success, UpdateRvStatusSignal& refresh)
    {
        // Taken and cleared before the callback, so that code run by OnRvReleased sees no request
        // running and can start a new one that is not wiped here.
        IWeppLockableStateControl* control = waiting;
        waiting = nullptr;
        if (success && control)
            control->OnRvReleased();
        // Sent after the release, and after a failure too, so the listeners evaluate the model as
        // the unlock left it.
        refresh.Dispatch();
    }
};

// Keeps temporary and bought ids in separate sets: clearing the temporary ones leaves purchases
// alone, and adding an id twice changes nothing.
class SetLockModel : public IWeppLockStateModel {
public:
    std::set<std::string> temp;
    std::set<std::string> bought;
    void TempUnlockItem(const std::string& id) override { temp.insert(id); }
    bool IsTempUnlocked(const std::string& id) const override { return temp.contains(id); }
    void ClearTempUnlockFlags() override { temp.clear(); }
    void PurchaseItem(const std::string& id) override { bought.insert(id); }
    bool IsItemPurchased(const std::string& id) const override { return bought.contains(id); }
};

// Replaces the level lookup with a field. Writing the field updates no label by itself;
// UpdateState has to be called afterwards.
class PlayerLevelControl : public WeppLockableStateControl {
public:
    int playerLevel = 1;
    int GetGameLevel() override { return playerLevel; }
};

class LockContext : public Platform::Ioc::Context {
public:
    using Context::Context;

protected:
    // A singleton, so the signal injected into the controls is the same object that Refresh()
    // returns. With an instance per request a dispatch would reach nobody.
    void mapBindings() override { GetInjectionBinder().Bind<UpdateRvStatusSignal>().ToSingleton(); }
};

class LockControlTest : public Testing::EngineTest {
protected:
    // The context is started before a control exists, because controls get their signal injected
    // from it. The ads control is assigned before the step, and the assertion then checks that the
    // static accessor finds it.
    void SetUp() override
    {
        EngineTest::SetUp();
        SceneObject* root = SceneObject::Create("Context");
        m_context = &root->AddComponent<Platform::Ioc::ContextView>()->CreateContext<LockContext>();
        m_context->Start();
        m_root = root;
        SceneObject* controller = SceneObject::Create("WeppMainController");
        ads = controller->AddComponent<ScriptedAds>();
        controller->AddComponent<WeppMainController>()->adsControl = ads;
        Step();
        ASSERT_EQ(WeppMainController::AdsControl(), ads);
        model = std::make_shared<SetLockModel>();
    }

    // A control on an item button under the context, with its four labels (each with a text).
    template <class C = WeppLockableStateControl> C* MakeControl(const char* name = "Item")
    {
        SceneObject* item = SceneObject::Create(name);
        // Parented before the control component is added, so the control already sits below the
        // context when it is created.
        item->GetTransform().SetParent(&m_root->GetTransform(), false);
        auto label = [item](const char* labelName) {
            SceneObject* o = SceneObject::Create(labelName);
            o->GetTransform().SetParent(&item->GetTransform(), false);
            SceneObject* text = SceneObject::Create("Text");
            text->GetTransform().SetParent(&o->GetTransform(), false);
            text->AddComponent<Engine::Text>();
            text->SetActive(false); // inactive texts are written too
            return o;
        };
        SceneObject* getFree = label("GetFree");
        SceneObject* lock = label("Lock");
        SceneObject* level = label("Level");
        SceneObject* price = label("Price");
        auto* control = item->AddComponent<C>();
        // The labels are assigned after AddComponent, so code running inside that call does not
        // have them yet. They have to be in place before InitState.
        control->m_GetFreeLabel = getFree;
        control->m_LockLabel = lock;
        control->m_LevelLabel = level;
        control->m_PriceLabel = price;
        return control;
    }
    static WeppLockableItemData Item(const char* id, WeppLockType type, int level = 0, int price = 0)
    {
        WeppLockableItemData data;
        data.itemId = id;
        data.lockType = type;
        data.level = level;
        data.price = price;
        return data;
    }
    // The names of the labels shown.
    static std::vector<std::string> Shown(WeppLockableStateControl* c)
    {
        // The order is fixed as GetFree, Lock, Level, Price, whatever was switched on first.
        // ActiveSelf reads the label's own flag, so inactive parents do not matter.
        std::vector<std::string> shown;
        for (SceneObject* label : {c->GetFreeLabel(), c->LockLabel(), c->LevelLabel(), c->PriceLabel()})
            if (label->ActiveSelf())
                shown.push_back(label->Name());
        return shown;
    }
    static std::string LabelText(SceneObject* label)
    {
        // The argument true includes inactive objects, which is needed because MakeControl
        // switches the texts off. The result is dereferenced unchecked, so the label needs a text
        // below it.
        return label->GetComponentInChildren<Engine::Text>(true)->GetText();
    }
    UpdateRvStatusSignal& Refresh() { return *m_context->GetInjectionBinder().GetInstance<UpdateRvStatusSignal>(); }

    ScriptedAds* ads = nullptr;
    std::shared_ptr<SetLockModel> model;

private:
    Platform::Ioc::Context* m_context = nullptr;
    SceneObject* m_root = nullptr;
};

TEST_F(LockControlTest, AVideoItemOffersTheVideoWhileOneIsReadyAndEveryControlFollowsReadiness)
{
    auto* first = MakeControl("First");
    auto* second = MakeControl("Second");
    // Proves the injection first; without it the dispatches below would not reach the controls.
    ASSERT_EQ(first->refreshRvSignal.get(), &Refresh());
    first->InitState(Item("dress_1", WeppLockType::RV), model);
    second->InitState(Item("dress_2", WeppLockType::RV), model);
    EXPECT_EQ(first->CurLabelState(), LabelState::GetFree);
    EXPECT_THAT(Shown(first), testing::ElementsAre("GetFree"));
    EXPECT_TRUE(first->IsLocked());

    // The dispatch is what moves the labels from GetFree to Lock. Both controls are checked
    // because one signal has to serve all listeners.
    ads->ready = false;
    Refresh().Dispatch();
    for (auto* control : {first, second}) {
        EXPECT_EQ(control->CurLabelState(), LabelState::Lock);
        EXPECT_THAT(Shown(control), testing::ElementsAre("Lock"));
    }
    first->TryUnlock();
    EXPECT_TRUE(ads->requested.empty()) << "a locked item without a video asks for nothing";
}

TEST_F(LockControlTest, AWatchedVideoUnlocksTheItemForNowAndRunsTheUnlockAction)
{
    auto* control = MakeControl();
    control->InitState(Item("nail_7", WeppLockType::RV), model);
    int unlocked = 0;
    // Runs inside OnRvReleased, before Finish dispatches its refresh, so the None state seen here
    // comes from the control itself.
    control->onTempUnlocked = [&] {
        ++unlocked;
        EXPECT_EQ(control->CurLabelState(), LabelState::None) << "the label is refreshed first";
    };
    // The first call is accepted and leaves the control waiting. The second adds no key and logs
    // an error that names GetFree, as the label does not change during a request.
    control->TryUnlock();
    control->TryUnlock(); // a second tap while the video is asked for
    EXPECT_THAT(ads->requested, testing::ElementsAre("nail_7"));
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "TryUnlock m_LabelState is : GetFree"));

    ads->Finish(true, Refresh());
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(control->CurLabelState(), LabelState::None);
    EXPECT_TRUE(Shown(control).empty());
    // Nothing was added to the bought set, so a temporary unlock alone makes IsPurchased true.
    EXPECT_TRUE(control->IsPurchased());
    EXPECT_FALSE(control->IsLocked());

    // Clearing the model notifies nobody. UpdateState reads it again, and since nail_7 was not
    // bought the video offer returns.
    model->ClearTempUnlockFlags();
    control->UpdateState();
    EXPECT_EQ(control->CurLabelState(), LabelState::GetFree);

    // Accepted again because Finish cleared the waiting control. This time the refresh comes
    // without a release, so the count stays at 1.
    control->TryUnlock();
    ads->Finish(false, Refresh());
    EXPECT_EQ(unlocked, 1) << "a failed video unlocks nothing";
    EXPECT_EQ(control->CurLabelState(), LabelState::GetFree);
}

TEST_F(LockControlTest, ALevelItemShowsItsLevelUntilThePlayerReachesIt)
{
    auto* control = MakeControl<PlayerLevelControl>();
    control->InitState(Item("sticker", WeppLockType::Level, 3), model);
    // The text is the required level, 3, written by InitState while the player is at level 1.
    EXPECT_EQ(LabelText(control->LevelLabel()), "3");
    for (int level : {1, 2, 3, 4}) {
        SCOPED_TRACE(level);
        control->playerLevel = level;
        control->UpdateState();
        // Reaching the level is enough: 1 and 2 are locked, while 3 and 4 are not.
        const bool locked = level < 3;
        EXPECT_EQ(control->CurLabelState(), locked ? LabelState::Level : LabelState::None);
        EXPECT_EQ(Shown(control), locked ? std::vector<std::string>{"Level"} : std::vector<std::string>{});
    }
}

TEST_F(LockControlTest, AGoldItemShowsItsPriceUntilBoughtAndFreeItemsAreUsable)
{
    struct Case {
        WeppLockableItemData item;
        LabelState state;
    };
    // The price decides, not the lock type: Gold at price 0 shows nothing, while Non at price 20
    // shows a price.
    const Case cases[] = {
        {Item("free", WeppLockType::Non), LabelState::None},
        {Item("free_gold", WeppLockType::Gold, 0, 0), LabelState::None},
        {Item("gold", WeppLockType::Gold, 0, 50), LabelState::Price},
        {Item("priced", WeppLockType::Non, 0, 20), LabelState::Price},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item.itemId);
        auto* control = MakeControl();
        control->InitState(c.item, model);
        EXPECT_EQ(control->CurLabelState(), c.state);
        // Holds for the priced items as well: a price label does not count as locked, unlike the
        // video offer.
        EXPECT_FALSE(control->IsLocked());
        if (c.state == LabelState::Price) {
            EXPECT_THAT(Shown(control), testing::ElementsAre("Price"));
            EXPECT_EQ(LabelText(control->PriceLabel()), std::to_string(c.item.price));
            EXPECT_FALSE(control->IsPurchased());
            EXPECT_FALSE(control->Purchase()) << "the base control buys nothing";
        }
        // Bought through the model directly, since Purchase returned false. The free items go
        // through it too and have to stay at None.
        model->PurchaseItem(c.item.itemId);
        control->UpdateState();
        EXPECT_EQ(control->CurLabelState(), LabelState::None);
        EXPECT_TRUE(control->IsPurchased());
    }

    // Bought before InitState, with a video ready, so GetFree would show if the purchase were not
    // looked at first.
    auto* rv = MakeControl();
    model->PurchaseItem("bought_rv");
    rv->InitState(Item("bought_rv", WeppLockType::RV), model);
    EXPECT_EQ(rv->CurLabelState(), LabelState::None) << "a purchased video item is usable";
}

TEST_F(LockControlTest, BeforeInitStateNothingShowsAndWithoutAModelAVideoUnlocksNothing)
{
    auto* control = MakeControl();
    // Both ways of refreshing are tried on a control without item data. All four labels were
    // created active, so a count of 4 means that none was touched.
    control->UpdateState();
    Refresh().Dispatch();
    EXPECT_FALSE(control->IsInited());
    EXPECT_FALSE(control->IsLocked());
    EXPECT_EQ(Shown(control).size(), 4u) << "the labels are left as they were";

    // Without a model the label still follows the video readiness, hence GetFree below.
    control->InitState(Item("hair_2", WeppLockType::RV), nullptr);
    int unlocked = 0;
    control->onTempUnlocked = [&] { ++unlocked; };
    // Called directly, without a request. There is no model to record the unlock in, so the action
    // must not run either.
    control->OnRvReleased();
    EXPECT_EQ(unlocked, 0);
    EXPECT_EQ(control->CurLabelState(), LabelState::GetFree);
    EXPECT_EQ(control->FlurryKey(), "hair_2");
}

} // namespace
