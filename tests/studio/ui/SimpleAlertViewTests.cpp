// The game's own alert popup from its template: one or two buttons, presses taken only while it is
// fully shown, the callback after the hide tween, and the back key.

#include "engine/scene/SceneObject.h"
#include "studio/core/WeppLoad.h"
#include "studio/ui/SimpleAlertView.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Quorvane;
using ::testing::ElementsAre;

namespace {

// Open builds the popup from its template and fills it directly, without going through Show, and
// the callback records the text of the pressed button in pressedTexts. Tests then step frames to
// let the show and hide tweens finish and compare the whole list, so a second callback would be
// noticed as well as a wrong one.
class SimpleAlertViewTest : public Testing::EngineTest {
protected:
    // Returns null when the template can't be instantiated, so callers assert on it before use. An
    // empty otherButton asks for the one-button form.
    SimpleAlertView* Open(const std::string& otherButton)
    {
        auto* view =
            WeppLoad::Instantiate<SimpleAlertView>(SimpleAlertView::PopupName, nullptr, WeppLoad::TransStayOption::Non);
        if (view)
            view->Fill("Title", "Message", "OK", otherButton,
                       [this](const std::string& pressed) { pressedTexts.push_back(pressed); });
        return view;
    }
    std::vector<std::string> pressedTexts;
};

TEST_F(SimpleAlertViewTest, OneButtonHidesTheOtherAndTheBackKeyPressesIt)
{
    SimpleAlertView* view = Open("");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->OnlyOneButton());
    EXPECT_EQ(view->_titleText->GetText(), "Title");
    EXPECT_EQ(view->_messageText->GetText(), "Message");
    EXPECT_FALSE(view->_otherButtonText->GetTransform().Parent()->GetSceneObject().ActiveSelf())
        << "the button holding the text is hidden";
    EXPECT_TRUE(view->IsBackButtonHeld());

    view->TriggerCloseButton(); // still showing: ignored
    // Sixty frames are enough for the show tween to end; the assertion after them makes sure the
    // next press is one that counts.
    Step(60);
    ASSERT_TRUE(view->IsShowed());
    view->TriggerCloseButton();
    EXPECT_TRUE(pressedTexts.empty()) << "the callback waits for the hide tween";
    Step(60);
    EXPECT_THAT(pressedTexts, ElementsAre("OK"));
}

TEST_F(SimpleAlertViewTest, TwoButtonsTakeOnePressAndTheBackKeyPressesTheOther)
{
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back);
        // Both passes share one fixture, so the first pass's "OK" has to be cleared before the
        // second.
        pressedTexts.clear();
        SimpleAlertView* view = Open("Later");
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->OnlyOneButton());
        Step(60);
        if (back)
            view->TriggerCloseButton();
        else
            view->OnButtonClick();
        view->OnOtherButtonClick(); // while it hides
        Step(60);
        // Exactly one entry is expected, which proves that the press made during the hide tween
        // was dropped.
        EXPECT_THAT(pressedTexts, ElementsAre(back ? "Later" : "OK"));
    }
}

TEST_F(SimpleAlertViewTest, ShowWithoutAModalStackOpensNothing)
{
    // A popup that can't open is reported by a null result and a logged error, so callers of Show
    // must be ready for null.
    EXPECT_EQ(SimpleAlertView::Show("T", "M", "OK", "", {}), nullptr);
    EXPECT_TRUE(
        Log().Contains(Engine::LogType::Error, "SimpleAlertView: the popup [native/SimpleAlertView] did not open"));
}

} // namespace
