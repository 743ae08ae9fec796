/*
 * Checks how a suite view ties a test case to its row, from the button press to the colour and
 * text shown. Each case builds a new row by hand, passes it with a scripted test to SetupTest and
 * presses the button. The test's report, or the message of a failed precondition, then has to
 * appear on the row.
 */
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/scenes/TestSuiteView.h"
#include "tests/framework/core/FrameworkTest.h"

using namespace Vostrel;

namespace {

class TestSuiteViewTest : public Testing::FrameworkTest {
protected:
    // SetupTest works through the view's button, image and details fields, so all three are filled
    // before the row is returned.
    TestCaseView* Row()
    {
        Engine::SceneObject* row = Engine::SceneObject::Create("Row");
        auto* view = row->AddComponent<TestCaseView>();
        Engine::SceneObject* button = Engine::SceneObject::Create("Act");
        button->GetTransform().SetParent(&row->GetTransform(), false);
        button->AddComponent<Engine::Image>();
        view->ActButton = button->AddComponent<Engine::Button>();
        view->resultImage = row->AddComponent<Engine::Image>();
        Engine::SceneObject* details = Engine::SceneObject::Create("Details");
        details->GetTransform().SetParent(&row->GetTransform(), false);
        view->details = details->AddComponent<Engine::Text>();
        return view;
    }
};

TEST_F(TestSuiteViewTest, ARowIsColouredByItsResultAndAnUnmetPreconditionStopsTheTest)
{
    auto* suiteView = Engine::SceneObject::Create("Suite")->AddComponent<TestSuiteView>();
    struct Case {
        TestCaseResult reported;
        bool preconditionHolds;
        Engine::Color colour;
        std::string details;
    };
    const Case cases[] = {
        {TestCaseResult::Create(TestCaseResultCode::Success, "Success!"), true, {0, 1, 0, 1}, "Success!"},
        {TestCaseResult::Create(TestCaseResultCode::Inconclusive, ""),
         true,
         {1, 0.92156863f, 0.015686275f, 1},
         "before"},
        {TestCaseResult::Create(TestCaseResultCode::Success, "never"), false, {1, 0, 1, 1}, "No Network Connection"},
    };
    for (const Case& c : cases) {
        auto testCase = std::make_shared<TestCase>();
        bool ran = false;
        // The reported case is captured by copy and the flag by reference, so the loop can see
        // whether the press reached the test at all.
        testCase->Test = [&ran, c](auto report) {
            ran = true;
            report(c.reported);
        };
        // Makes an empty report visible: the Inconclusive case reports no text, and the row must
        // still read "before" afterwards.
        testCase->Details = "before";
        const bool holds = c.preconditionHolds;
        // With false here the Success result "never" must not reach the row, which turns {1, 0, 1}
        // and shows this message instead.
        testCase->preconditions = {TestPrecondition::Create([holds] { return holds; }, "No Network Connection")};
        TestCaseView* row = Row();
        suiteView->SetupTest(testCase, *row);
        row->ActButton->Press();
        EXPECT_EQ(ran, c.preconditionHolds);
        Engine::Color shown = row->resultImage->GetColor();
        EXPECT_FLOAT_EQ(shown.r, c.colour.r);
        EXPECT_FLOAT_EQ(shown.g, c.colour.g);
        EXPECT_FLOAT_EQ(shown.b, c.colour.b);
        EXPECT_EQ(row->details->GetText(), c.details);
    }
}

} // namespace
