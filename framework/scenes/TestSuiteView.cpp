/*
 * Registers the two views' fields with the engine, builds the rows of a suite modal and carries
 * each result back to its row. Control runs from OnModalOpenComplete through LoadTestCaseViews to
 * SetupTest, whose click listener runs the case and hands the outcome to HandleTestResult. The
 * suite has to arrive through SetData before the modal has opened, because the rows are built once
 * at that point.
 */
#include "framework/scenes/TestSuiteView.h"

#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Vostrel {
namespace {

const Engine::TypeRegistrar<TestCaseView, Engine::Component>
    s_row("TestCaseView", [](Engine::TypeBuilder<TestCaseView>& t) {
        t.Field("ActButton", &TestCaseView::ActButton)
            .Field("resultImage", &TestCaseView::resultImage)
            .Field("details", &TestCaseView::details);
    });
const Engine::TypeRegistrar<TestSuiteView, Engine::Component>
    s_suite("TestSuiteView", [](Engine::TypeBuilder<TestSuiteView>& t) {
        t.Field("layout", &TestSuiteView::layout).Field("closeButton", &TestSuiteView::closeButton);
    });

} // namespace

Engine::Color TestCaseView::ColorOf(TestCaseResultCode code)
{
    switch (code) {
    case TestCaseResultCode::Success:
        return {0, 1, 0, 1};
    case TestCaseResultCode::Failure:
        return {1, 0, 0, 1};
    case TestCaseResultCode::CannotArrange:
        return {1, 0, 1, 1};
    case TestCaseResultCode::Inconclusive:
        return {1, 0.92156863f, 0.015686275f, 1};
    }
    // Reached by a value outside the four enumerators, such as a cast 4, which gives white.
    return {1, 1, 1, 1};
}

void TestCaseView::HandleTestResult(const TestCaseResult& result)
{
    if (Engine::Image* image = resultImage.Get())
        image->SetColor(ColorOf(result.Result));
    // With empty details the row keeps the text it had, be it the case's own or that of an earlier
    // run, while the colour still changes.
    if (Engine::Text* text = details.Get(); text && !result.Details.empty())
        text->SetText(result.Details);
}

void TestSuiteView::OnModalOpenComplete()
{
    BaseModalView::OnModalOpenComplete();
    LoadTestCaseViews();
}

void TestSuiteView::LoadTestCaseViews()
{
    // Wired before the suite is checked, so a modal that received no suite can still be closed.
    if (Engine::Button* close = closeButton.Get())
        close->OnClick().AddListener([this] { CloseModalView(); });
    if (!_testSuite)
        return;
    auto templ = Engine::Resources::Load<Engine::TemplateAsset>(RowTemplate);
    for (const auto& testCase : _testSuite->tests) {
        Engine::SceneObject* row = templ ? Engine::Instantiate(templ) : nullptr;
        auto* view = row ? row->GetComponent<TestCaseView>() : nullptr;
        if (!view)
            continue;
        PlaceInLayout(*row);
        SetupTest(testCase, *view);
    }
}

void TestSuiteView::PlaceInLayout(Engine::SceneObject& row)
{
    Engine::Transform& transform = row.GetTransform();
    transform.SetParent(layout ? &layout->GetTransform() : nullptr, false);
    transform.SetLocalRotation(Engine::Quaternion::Identity());
    Engine::Vector3 position = transform.LocalPosition();
    // Set after the parent, since local values are relative to it. Only z is flattened: (12, -40,
    // 5) becomes (12, -40, 0).
    transform.SetLocalPosition({position.x, position.y, 0});
    transform.SetLocalScale({1, 1, 1});
}

void TestSuiteView::SetupTest(const std::shared_ptr<TestCase>& testCase, TestCaseView& row)
{
    // A result may arrive after the row is gone, so the callback looks the row up again through
    // this reference and drops the result if it is null. The case itself is kept alive by the
    // captured shared pointer.
    Engine::Ref<TestCaseView> alive(&row);
    if (Engine::Button* button = row.ActButton.Get()) {
        button->OnClick().AddListener([testCase, alive] {
            testCase->Run([alive](const TestCaseResult& result) {
                if (TestCaseView* shown = alive.Get())
                    shown->HandleTestResult(result);
            });
        });
        if (auto* caption = button->GetComponentInChildren<Engine::Text>(true))
            caption->SetText(testCase->Description);
    }
    if (Engine::Text* text = row.details.Get())
        text->SetText(testCase->Details);
}

// Both cases have no preconditions and report within the click: the first turns its row green with
// "Success!", the second red with "Failed".
void RequestsTestSuite::Init()
{
    auto log = [this](const char* line) {
        if (logger)
            logger->Log(line);
    };
    AddTest(
        [log](auto report) {
            log("Dummy test");
            report(TestCaseResult::Create(TestCaseResultCode::Success, "Success!"));
        },
        "", "", std::vector<TestPrecondition>{});
    AddTest(
        [log](auto report) {
            log("Dummy failing test");
            report(TestCaseResult::Create(TestCaseResultCode::Failure, "Failed"));
        },
        "", "", std::vector<TestPrecondition>{});
}

} // namespace Vostrel
