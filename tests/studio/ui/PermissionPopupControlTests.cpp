// The permission alert popup: its two key buttons close it, other keys do not, and the back key
// clicks the default button through the studio click signal before closing.

#include "engine/scene/SceneObject.h"
#include "studio/ui/PermissionPopupControl.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Quorvane;
using ::testing::ElementsAre;

namespace {

// Presses keys on freshly built popups and reads the outcome from IsClosing. Popups made by the
// fixture share one click signal, assigned before the popup is handed out, so a test that listens
// on the signal sees what a back press sends through it.
class PermissionPopupControlTest : public Testing::EngineTest {
protected:
    PermissionPopupControl* Popup()
    {
        auto* popup = Engine::SceneObject::Create("PermissionPopup")->AddComponent<PermissionPopupControl>();
        popup->uiButtonClickSignal = clicks;
        return popup;
    }
    std::shared_ptr<WeppUIButtonClickSignal> clicks = std::make_shared<WeppUIButtonClickSignal>();
};

TEST_F(PermissionPopupControlTest, OnlyTheTwoKeyButtonsCloseIt)
{
    struct Case {
        const char* key;
        bool closes;
    };
    // Each key gets its own popup, because one that had started to close could still report
    // closing when Other is tried last.
    for (const Case& c : {Case{"ShowAlertViewOne", true}, Case{"ShowAlertViewTwo", true}, Case{"Other", false}}) {
        PermissionPopupControl* popup = Popup();
        popup->OnButtonClickWithButtonName(c.key);
        EXPECT_EQ(popup->IsClosing(), c.closes) << c.key;
    }
}

TEST_F(PermissionPopupControlTest, TheBackKeyClicksTheDefaultButtonThenCloses)
{
    PermissionPopupControl* popup = Popup();
    auto* button = Engine::SceneObject::Create("Settings")->AddComponent<WeppUINormalButton>();
    // The button carries one of the two closing keys, so the same press can be followed both in
    // the signal and in the popup's state.
    button->SetButtonKey("ShowAlertViewOne");
    popup->defaultButton = button;
    std::vector<std::string> clicked;
    clicks->AddListener([&clicked](IWeppUIButton* pressed) { clicked.push_back(pressed->ButtonKey()); });

    EXPECT_TRUE(popup->OnBackButtonPress());
    EXPECT_THAT(clicked, ElementsAre("ShowAlertViewOne"));
    EXPECT_TRUE(popup->IsClosing());
    // This second press arrives while the popup is already closing and still has to report the key
    // as handled.
    EXPECT_TRUE(popup->OnBackButtonPress()) << "always handled";
}

} // namespace
