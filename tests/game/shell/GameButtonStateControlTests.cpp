// The item buttons' lock control and its debug skip popup: a tap on a video item while the debug
// setting is on opens the popup, which takes the taps until it answers; yes unlocks the item as a
// watched video does, no asks for the video. The bonus variant behaves the same.

#include "game/shell/GameButtonStateControl.h"

#include "engine/scene/SceneObject.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/View.h"
#include "studio/core/WeppMainController.h"
#include "tests/game/shell/LockControlDoubles.h"
#include "tests/studio/core/ScriptedAdsControl.h"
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

// A control with the debug skip setting turned on.
template <class Base> class Skipping : public Base {
protected:
    // Answers in place of the real setting, so no test has to store one. As a template it wraps
    // the plain control and the bonus variant alike.
    bool IsSkipRVPopupEnabled() const override { return true; }
};

// Gives the controls a started context whose modality manager is a double, and a main controller
// with scripted adverts. The tests then read from the doubles which popups were opened and which
// videos were asked for.
class GameButtonStateTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Engine::SceneObject* root = Engine::SceneObject::Create("ShellContext");
        context = &root->AddComponent<Platform::Ioc::ContextView>()->CreateContext<Platform::Ioc::Context>();
        context->Start();
        // The cast hands the binder a pointer of the interface type; the fixture keeps its own
        // pointer to the same double to read it later.
        context->GetInjectionBinder().Bind<Vostrel::IModalityManager>().ToValue(
            std::static_pointer_cast<Vostrel::IModalityManager>(modals));
        Engine::SceneObject* main = Engine::SceneObject::Create("WeppMainController");
        ads = main->AddComponent<Testing::ScriptedAds>();
        main->AddComponent<Quorvane::WeppMainController>()->adsControl = ads;
        Step();
    }

    // Builds a control of type T in the order it needs: parent, labels, a frame, then its item. T
    // must have the four label fields.
    template <class T> T* Control(const char* id, WeppLockType lock)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(id);
        object->GetTransform().SetParent(&context->GetContextView()->GetTransform(), false);
        T* control = object->AddComponent<T>();
        // Each pair holds the address of a label field and the name of the child to put there.
        // Only the first pair is spelled out; the list's type is deduced from it, so the four
        // fields must share one type.
        for (auto [label, name] : {std::pair{&control->m_GetFreeLabel, "GetFree"},
                                   {&control->m_LockLabel, "Lock"},
                                   {&control->m_LevelLabel, "Level"},
                                   {&control->m_PriceLabel, "Price"}}) {
            Engine::SceneObject* child = Engine::SceneObject::Create(name);
            child->GetTransform().SetParent(&object->GetTransform(), false);
            *label = child;
        }
        // The labels are set by now, so start-up work in this frame finds them; InitState comes
        // after it.
        Step();
        Quorvane::WeppLockableItemData data;
        data.itemId = id;
        data.lockType = lock;
        control->InitState(data, locks);
        return control;
    }
    // Counts direct children only, and by the start of the name, so a suffix after the path does
    // not matter.
    static int Particles(Engine::SceneObject& under)
    {
        int count = 0;
        for (int i = 0; i < under.GetTransform().ChildCount(); ++i)
            count += under.GetTransform().GetChild(i)->GetSceneObject().Name().starts_with(
                GameButtonStateControl::ReleasedParticlePath);
        return count;
    }

    Platform::Ioc::Context* context = nullptr;
    std::shared_ptr<Testing::SkipPopupModals> modals = std::make_shared<Testing::SkipPopupModals>();
    // One lock model for all the controls of a test, so an item unlocked there could stay unlocked
    // for a later control with the same id.
    std::shared_ptr<Testing::TempLockModel> locks = std::make_shared<Testing::TempLockModel>();
    Testing::ScriptedAds* ads = nullptr;
};

TEST_F(GameButtonStateTest, TheSkipPopupTakesTheTapsUntilItsAnswerUnlocksTheItemOrAsksForTheVideo)
{
    struct Case {
        bool bonus;
        bool skip;
    };
    for (Case c : {Case{false, true}, Case{false, false}, Case{true, true}, Case{true, false}}) {
        SCOPED_TRACE(std::string(c.bonus ? "bonus " : "plain ") + (c.skip ? "yes" : "no"));
        // The doubles outlive a pass, so what the previous case recorded is cleared first.
        ads->requested.clear();
        ads->waiting = nullptr;
        modals->opened.clear();
        // Gives each case its own id, as they share the lock model: bonus with no becomes "bag_2",
        // plain with yes "dress_1".
        const std::string id = std::string(c.bonus ? "bag_" : "dress_") + (c.skip ? "1" : "2");
        // The two branches make different types; the cast to the base gives the conditional a
        // common one.
        GameButtonStateControl* control =
            c.bonus ? static_cast<GameButtonStateControl*>(
                          Control<Skipping<GameBounsButtonStateControl>>(id.c_str(), WeppLockType::RV))
                    : Control<Skipping<GameButtonStateControl>>(id.c_str(), WeppLockType::RV);
        int applied = 0;
        control->OnReleased = [&] { ++applied; };
        ASSERT_EQ(control->CurLabelState(), State::GetFree);

        modals->TapTwiceAndAnswer(*control, ads->requested, c.skip);
        EXPECT_EQ(applied, c.skip ? 1 : 0);
        EXPECT_EQ(Particles(*control->GetSceneObject()), c.skip ? 1 : 0);
        EXPECT_EQ(control->CurLabelState(), c.skip ? State::None : State::GetFree);
        // Yes must release the item without any video. No must ask for exactly this item's video
        // and leave it locked, as the scripted advert is not finished here.
        EXPECT_EQ(ads->requested, c.skip ? std::vector<std::string>{} : std::vector<std::string>{id});
    }
}

TEST_F(GameButtonStateTest, WithoutTheSettingAShownGetFreeLabelOrThePopupComponentTheTapGoesToTheVideo)
{
    // No Skipping wrapper here, so the control uses its own answer about the setting.
    GameButtonStateControl* plain = Control<GameButtonStateControl>("plain", WeppLockType::RV);
    plain->Work();
    EXPECT_THAT(ads->requested, ElementsAre("plain"));
    ads->waiting = nullptr;

    ads->ready = false; // the lock label shows instead of get-free
    auto* noVideo = Control<Skipping<GameButtonStateControl>>("novideo", WeppLockType::RV);
    EXPECT_FALSE(noVideo->ShowSkipRVPopup());
    auto* free = Control<Skipping<GameButtonStateControl>>("free", WeppLockType::Non);
    // An item without a lock has no get-free label, so there is nothing to skip even with the
    // setting on.
    EXPECT_FALSE(free->ShowSkipRVPopup());
    EXPECT_THAT(modals->opened, IsEmpty());

    ads->ready = true;
    // The popup still opens, but without its component nobody could answer. The control must not
    // count it as open, or it would go on waiting, and must pass the tap on to the video.
    modals->withPopup = false;
    auto* broken = Control<Skipping<GameButtonStateControl>>("broken", WeppLockType::RV);
    broken->Work();
    EXPECT_EQ(modals->opened.size(), 1u);
    EXPECT_FALSE(broken->IsSkipPopupOpen());
    // The requests were not cleared since the first part, so "plain" still leads the list.
    EXPECT_THAT(ads->requested, ElementsAre("plain", "broken"));
}

TEST_F(GameButtonStateTest, AnAnswerAfterTheButtonIsGoneDoesNothing)
{
    auto* control = Control<Skipping<GameButtonStateControl>>("gone", WeppLockType::RV);
    int applied = 0;
    control->OnReleased = [&] { ++applied; };
    control->Work();
    // The callback must exist before the button goes, as it is called directly below.
    ASSERT_TRUE(modals->popup && modals->popup->onButtonClicked);
    // Immediate, so the control is gone before the answers come, with no frame between. Yes would
    // otherwise release the item and no would ask for its video.
    Engine::Object::DestroyImmediate(control->GetSceneObject());
    modals->popup->onButtonClicked(true);
    modals->popup->onButtonClicked(false);
    EXPECT_EQ(applied, 0);
    EXPECT_THAT(ads->requested, IsEmpty());
}

} // namespace
