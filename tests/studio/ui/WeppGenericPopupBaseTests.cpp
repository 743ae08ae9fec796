// The generic alert's content: one centred button without a second text, two spread buttons with one.

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "studio/ui/WeppGenericPopupBase.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

using namespace Quorvane;

namespace {

// UpdateContent moves and hides the buttons, not their labels, so the tests build labels with a
// parent object and look at that parent afterwards. Label makes such a pair and ButtonOf goes from
// the label back to its button. The alert itself is given only the labels.
class AlertContentTest : public Testing::EngineTest {
protected:
    // A label under its own button object at local (30, 7, 2).
    Engine::Text* Label(const std::string& name)
    {
        Engine::SceneObject* button = Engine::SceneObject::Create(name);
        // The starting x of 30 is none of the expected results (0, -112, 112), so a button that
        // wasn't moved is caught.
        button->GetTransform().SetLocalPosition({30, 7, 2});
        Engine::SceneObject* label = Engine::SceneObject::Create(name + " Label");
        label->GetTransform().SetParent(&button->GetTransform(), false);
        return label->AddComponent<Engine::Text>();
    }
    static Engine::SceneObject& ButtonOf(Engine::Text* label)
    {
        return label->GetTransform().Parent()->GetSceneObject();
    }
};

TEST_F(AlertContentTest, ASecondTextSpreadsTheButtonsElseTheFirstIsCentredAlone)
{
    struct Case {
        std::string second;
        float firstX;
        bool secondShown;
    };
    for (const Case& c : {Case{"", 0, false}, Case{"Later", -112, true}}) {
        // A new alert with new labels is built for each case, so a button hidden by the first
        // can't affect the second.
        auto* alert = Engine::SceneObject::Create("Alert")->AddComponent<GameUIAlertViewContentAdjuster>();
        alert->title = Label("Title");
        alert->message = Label("Message");
        alert->buttonOne = Label("One");
        alert->buttonTwo = Label("Two");
        alert->UpdateContent("Rate us", "Do you like it?", "Yes", c.second);
        EXPECT_EQ(alert->title->GetText(), "Rate us");
        EXPECT_EQ(alert->message->GetText(), "Do you like it?");
        EXPECT_EQ(alert->buttonOne->GetText(), "Yes");
        const Engine::Vector3 first = ButtonOf(alert->buttonOne.Get()).GetTransform().LocalPosition();
        EXPECT_FLOAT_EQ(first.x, c.firstX) << c.second;
        // Only x is laid out; y and z must keep the 7 and 2 they were given.
        EXPECT_FLOAT_EQ(first.y, 7);
        EXPECT_FLOAT_EQ(first.z, 2);
        Engine::SceneObject& second = ButtonOf(alert->buttonTwo.Get());
        EXPECT_EQ(second.ActiveSelf(), c.secondShown) << c.second;
        // A hidden second button has no text or place worth checking. When shown, it mirrors the
        // first, at 112 against -112.
        if (c.secondShown) {
            EXPECT_EQ(alert->buttonTwo->GetText(), c.second);
            EXPECT_FLOAT_EQ(second.GetTransform().LocalPosition().x, 112);
        }
    }
}

} // namespace
