// The data button: its typed callback runs after the button's own click, and only when the
// button clicks.

#include "engine/scene/SceneObject.h"
#include "studio/ui/WeppUIDataButton.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace Quorvane;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Passes itself as the button type, so OnClickAction receives the clicked object as an ItemButton*
// and can read its data directly.
class ItemButton : public WeppUIDataButton<ItemButton, std::string> {};
// Names another class as its button type, so its callback sees no button.
class StrayButton : public WeppUIDataButton<ItemButton, int> {};

class WeppUIDataButtonTest : public Testing::EngineTest {
protected:
    // Wires a new button so that a click leaves its trace in m_calls in the order things ran. Each
    // call adds another listener to the shared m_clicks, so once a second button exists one click
    // records "signal" twice; check m_calls before making it.
    template <class B> B* MakeButton()
    {
        B* button = Engine::SceneObject::Create("Item")->template AddComponent<B>();
        button->uiButtonClickSignal = m_clicks;
        m_clicks->AddListener([this](IWeppUIButton*) { m_calls.push_back("signal"); });
        button->OnClickEvent.Subscribe([this](WeppUINormalButton*) { m_calls.push_back("event"); });
        return button;
    }

    std::shared_ptr<WeppUIButtonClickSignal> m_clicks = std::make_shared<WeppUIButtonClickSignal>();
    std::vector<std::string> m_calls;
};

} // namespace

TEST_F(WeppUIDataButtonTest, TheCallbackGetsTheButtonWithItsDataAfterTheSignalAndTheEvent)
{
    auto* button = MakeButton<ItemButton>();
    button->SetButtonData("red_dress");
    button->OnClickAction = [this, button](ItemButton* clicked) {
        EXPECT_EQ(clicked, button);
        m_calls.push_back("action " + clicked->ButtonData());
    };
    button->OnButtonClick();
    // ElementsAre fixes order and count together, so a repeated or early callback fails too.
    EXPECT_THAT(m_calls, ElementsAre("signal", "event", "action red_dress"));
}

TEST_F(WeppUIDataButtonTest, NoClickNoCallbackAndAnotherButtonClassIsSeenAsNull)
{
    auto* button = MakeButton<ItemButton>();
    // With this off, the empty m_calls below shows that the signal and the event stay silent as
    // well as the action.
    button->handleClick = false;
    button->OnClickAction = [this](ItemButton*) { m_calls.push_back("action"); };
    button->OnButtonClick();
    EXPECT_THAT(m_calls, IsEmpty());

    auto* stray = MakeButton<StrayButton>();
    // Keeps every argument, so one call with null (one element) differs from no call (empty).
    std::vector<ItemButton*> seen;
    stray->OnClickAction = [&seen](ItemButton* clicked) { seen.push_back(clicked); };
    stray->OnButtonClick();
    EXPECT_THAT(seen, ElementsAre(nullptr));
}
