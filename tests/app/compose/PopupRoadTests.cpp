// Popups on the whole start-up road, opened through the modal stack: the studio popup base's
// scale in and out, its keyed signals, its close by id, by the remove-popup signal and by the back
// key; and the framework modal view's hold on the back key while its modal is open.

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/scenes/BackButtonService.h"
#include "framework/scenes/GeneralDialogService.h"
#include "framework/scenes/ModalViews.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppRoot.h"
#include "studio/ui/WeppGenericPopupBase.h"
#include "studio/ui/WeppUINormalButton.h"
#include "tests/app/compose/RoadTest.h"

#include <gmock/gmock.h>

using namespace Quorvane;
using ::testing::ElementsAre;

namespace {

// Runs the real start-up for each test, then opens popups built in code on the main controller's
// modal stack and steps the engine frame by frame. Closing goes through a button click, a signal
// or the back key service, and the tests read the outcome from the popup handles, the quit flags
// and one shared list of heard events. Since that list keeps arrival order, it proves the order of
// signals and callbacks as well as their number.
class PopupRoadTest : public Testing::RoadTest {
protected:
    void SetUp() override
    {
        RoadTest::SetUp();
        ASSERT_TRUE(RunStartUp());
        // The controller may not exist yet when RunStartUp returns, so up to 30 more frames are
        // allowed for it.
        for (int i = 0; i < 30 && !Controller(); ++i)
            Step();
        Step(2);
        ASSERT_NE(Controller(), nullptr);
        ASSERT_NE(Controller()->popManager, nullptr);
        backKey = Engine::FindObjectOfType<Vostrel::BackButtonService>();
        ASSERT_NE(backKey, nullptr);
        WeppRoot::GetInstance<WeppPopupShowSignal>()->AddListener(
            [this](std::string key) { heard.push_back("shown " + key); });
        WeppRoot::GetInstance<WeppPopupClosedSignal>()->AddListener(
            [this](std::string key) { heard.push_back("closed " + key); });
    }

    static WeppMainController* Controller() { return WeppMainController::Instance(); }

    // A popup with a panel to scale, opened on the modal stack; it starts in the next frame.
    // Held by handle: the modal stack destroys a closed popup.
    template <class Content = WeppGenericPopupBase> Engine::Ref<Content> Open(const std::string& key)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(key);
        // The object stays inactive while its components and fields are put on, so the panel and
        // key are in place before the stack receives it.
        object->SetActive(false);
        object->AddComponent<Vostrel::AppModalView>();
        Engine::SceneObject* panel = Engine::SceneObject::Create("Panel");
        panel->GetTransform().SetParent(&object->GetTransform(), false);
        auto* content = object->AddComponent<Content>();
        // Other content types, such as BaseModalView, need not have these two fields, so the
        // branch must be compiled out for them.
        if constexpr (std::is_base_of_v<WeppGenericPopupBase, Content>) {
            content->m_ScaleParent = panel;
            content->m_PopupKey = key;
        }
        Controller()->popManager->Add(std::make_shared<Vostrel::AppModalHandle>(object), true, true);
        return Engine::Ref<Content>(content);
    }
    // Reads through the handle unchecked, so call it only while the popup is alive.
    static Engine::Vector3 PanelScale(const Engine::Ref<WeppGenericPopupBase>& popup)
    {
        return popup->m_ScaleParent->GetTransform().LocalScale();
    }
    // False once the popup is gone.
    template <class Content> static bool IsOpen(const Engine::Ref<Content>& content)
    {
        // The handle is tested first because a closed popup may already be destroyed; one that
        // still exists but has closed also gives false.
        return content && content->template GetComponent<Vostrel::AppModalView>()->IsOpen();
    }
    void Click(Game::WeppUIButtonID id)
    {
        // The button is made on the first click of a test and gets one frame before it is pressed.
        // That frame passes ahead of the click, so it does not count towards a closing time
        // measured from it.
        if (!button) {
            button = Engine::SceneObject::Create("Button")->AddComponent<WeppUINormalButton>();
            Step();
        }
        button->SetButtonID(id);
        button->OnButtonClick();
    }
    // Whole frames at 60 a second, rounded to nearest: 0.5 s gives 30 and 0.25 s gives 15.
    static int Frames(float seconds) { return static_cast<int>(seconds * 60 + 0.5f); }
    bool QuitAsked() { return Runtime().QuitRequested() || Engine::Application::IsQuitRequested(); }

    Vostrel::BackButtonService* backKey = nullptr;
    WeppUINormalButton* button = nullptr;
    std::vector<std::string> heard;
};

TEST_F(PopupRoadTest, APopupScalesInThenClosesHalfASecondAfterItsCloseButtonAndIgnoresASecondPress)
{
    Engine::Ref<WeppGenericPopupBase> popup = Open("Potion");
    popup->onClose = [this] { heard.push_back("onClose"); };
    Step();
    EXPECT_THAT(heard, ElementsAre("shown Potion"));
    // The shown signal is heard while the panel is still at scale 0, so it marks the start of the
    // scale in, not its end.
    EXPECT_FLOAT_EQ(PanelScale(popup).x, 0);
    Step(Frames(0.5f) + 1);
    EXPECT_FLOAT_EQ(PanelScale(popup).x, 1);

    Click(Game::WeppUIButtonID::Popup_Close);
    Step(Frames(0.25f));
    Click(Game::WeppUIButtonID::Popup_Close);
    EXPECT_TRUE(popup->IsClosing());
    // 15 frames have passed since the first click, and these 13 make 28, just short of the 30 that
    // half a second takes. The 3 after them make 31. Had the second press restarted the wait, the
    // popup would close only at about frame 45 and the checks after that step would fail.
    Step(Frames(0.5f) - Frames(0.25f) - 2);
    EXPECT_THAT(heard, ElementsAre("shown Potion"));
    EXPECT_TRUE(IsOpen(popup));
    Step(3);
    EXPECT_THAT(heard, ElementsAre("shown Potion", "closed Potion", "onClose"));
    EXPECT_FALSE(IsOpen(popup));
    // Another second shows that the second press did not queue a late second close.
    Step(Frames(1));
    EXPECT_THAT(heard, ElementsAre("shown Potion", "closed Potion", "onClose"));
}

TEST_F(PopupRoadTest, OneCloseClickOrRemoveSignalClosesEveryPopupButTheBackKeyOnlyTheNewest)
{
    struct Case {
        const char* how;
        std::function<void()> close;
        // Expected state of the older popup, then the newer.
        std::vector<bool> openAfter;
    };
    // The click and the signal name no popup, so both popups answer them; a back press is used up
    // by the newest.
    const std::vector<Case> cases = {
        {"click", [this] { Click(Game::WeppUIButtonID::Popup_Close); }, {false, false}},
        {"remove", [] { WeppRoot::GetInstance<WeppRemovePopupSignal>()->Dispatch(); }, {false, false}},
        {"back", [this] { backKey->HandleBackPress(); }, {true, false}},
    };
    for (const Case& c : cases) {
        Engine::Ref<WeppGenericPopupBase> older = Open("Older");
        Engine::Ref<WeppGenericPopupBase> newer = Open("Newer");
        Step(Frames(0.5f) + 2);
        ASSERT_TRUE(IsOpen(older) && IsOpen(newer)) << c.how;
        c.close();
        Step(Frames(0.5f) + 2);
        EXPECT_EQ((std::vector<bool>{IsOpen(older), IsOpen(newer)}), c.openAfter) << c.how;
        EXPECT_FALSE(QuitAsked()) << c.how;
        // The back case leaves the older popup open; without this, a case placed after it would
        // start with three popups.
        Controller()->popManager->CloseAllModals();
        Step(2);
    }
}

TEST_F(PopupRoadTest, ABackPressWhileTouchIsOffIsTakenAndLeavesThePopupOpen)
{
    Engine::Ref<WeppGenericPopupBase> popup = Open("Rate");
    Step(Frames(0.5f) + 2);
    // The press must be swallowed, not passed on: the popup stays open and the scene below does
    // not quit.
    Controller()->SetTouchEnable(false);
    backKey->HandleBackPress();
    Step(Frames(1));
    EXPECT_TRUE(IsOpen(popup));
    EXPECT_FALSE(popup->IsClosing());
    EXPECT_FALSE(QuitAsked());
}

TEST_F(PopupRoadTest, TheAppearSoundAndUnscaledTweensFollowTheirSwitches)
{
    struct Case {
        bool needAudio;
        bool ignoreTimeScale;
    };
    // The silent case first: the sound pool keeps the paths it played and the clips it loaded.
    for (Case c : {Case{false, false}, Case{true, true}}) {
        Engine::Time::SetTimeScale(0);
        Engine::Ref<WeppGenericPopupBase> popup = Open("Silent");
        // Both switches are set before the first step, so they are in place when the popup starts.
        popup->m_NeedAudio = c.needAudio;
        popup->SetIgnoreTimeScale(c.ignoreTimeScale);
        Step(Frames(0.5f) + 2);
        bool sounded = false;
        // The path alone is not enough: the entry's source must also hold a clip, so a sound that
        // failed to load does not count.
        for (const auto& entry : Vostrel::SoundManager::Player()->Layer(Vostrel::SoundLayer::Main))
            sounded |= entry->_audioClipPath == "Sounds/showPopupAudio" && entry->Source()->Clip();
        EXPECT_EQ(sounded, c.needAudio);
        // At time scale 0 a scaled tween never leaves 0, while an unscaled one reaches 1 within
        // the 32 frames.
        EXPECT_FLOAT_EQ(PanelScale(popup).x, c.ignoreTimeScale ? 1 : 0);
        Engine::Time::SetTimeScale(1);
        Controller()->popManager->CloseAllModals();
        Step(2);
    }
}

TEST_F(PopupRoadTest, AnOpenModalViewTakesTheBackKeyUntilItsModalClosed)
{
    std::vector<std::string> closed;
    WeppRoot::GetInstance<Vostrel::ModalClosedSignal>()->AddListener([&](std::string id) { closed.push_back(id); });
    // Counted before the modal opens, so the checks depend on the change and not on how many
    // listeners the scene has.
    const size_t listeners = backKey->ListenerCount();
    Engine::Ref<Vostrel::BaseModalView> view = Open<Vostrel::BaseModalView>("Modal");
    Step();
    EXPECT_EQ(backKey->ListenerCount(), listeners + 1);
    backKey->HandleBackPress();
    // No step comes between the press and this check: this view closes within the call, unlike the
    // studio popup with its half second.
    EXPECT_FALSE(IsOpen(view));
    EXPECT_THAT(closed, ElementsAre("Modal"));
    EXPECT_EQ(backKey->ListenerCount(), listeners);
    EXPECT_FALSE(QuitAsked());
    // The next press reaches the scene below, which quits from the cover page.
    backKey->HandleBackPress();
    Step();
    EXPECT_TRUE(QuitAsked());
}

TEST_F(PopupRoadTest, TheGeneralDialogLeavesTheBackKeyToTheSceneBelow)
{
    const size_t listeners = backKey->ListenerCount();
    auto handle = Vostrel::GameApplication::Instance()->GeneralDialog()->Show(
        std::make_shared<Vostrel::GeneralDialogData>(), true, false, false);
    Step();
    // The cast is to a reference, so a handle of another type throws here instead of giving null.
    auto* dialog = dynamic_cast<Vostrel::AppModalHandleBase&>(*handle).GetAppModalView();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->IsOpen());
    // An unchanged count shows that the dialog, unlike the modal view above, adds no back key
    // listener.
    EXPECT_EQ(backKey->ListenerCount(), listeners);
    // The scene base below takes the press and, with a popup showing, does nothing.
    backKey->HandleBackPress();
    Step();
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_FALSE(QuitAsked());
}

} // namespace
