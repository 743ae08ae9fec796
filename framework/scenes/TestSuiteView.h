#pragma once

// The views of the in-app test suites: TestSuiteView, a modal that receives its suite as modal
// data and lays out one row per case once it has opened; TestCaseView, one row with a button,
// a result image coloured by the result and a details text. RequestsTestSuite is the suite whose
// cases need no service.

#include "engine/core/Math.h"
#include "framework/scenes/AppModalHandle.h"
#include "framework/scenes/ModalViews.h"
#include "framework/scenes/TestSuite.h"

#include <memory>

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Vostrel {

class TestCaseView : public MainView {
public:
    // Green, red, magenta or yellow by the code; a non-empty details text replaces the row's.
    void HandleTestResult(const TestCaseResult& result);
    static Engine::Color ColorOf(TestCaseResultCode code);

    Engine::Ref<Engine::Button> ActButton;
    Engine::Ref<Engine::Image> resultImage;
    Engine::Ref<Engine::Text> details;
};

class TestSuiteView : public BaseModalView, public IModalDataReceiver<std::shared_ptr<TestSuite>> {
public:
    static constexpr const char* RowTemplate = "Debug/TestSuites/DebugTest";

    void SetData(std::shared_ptr<TestSuite> suite) override { _testSuite = std::move(suite); }
    void OnModalOpenComplete() override;
    // One row per case, in list order, from the row template.
    void LoadTestCaseViews();
    // Lays out a row made by a caller and wires it to its case.
    void SetupTest(const std::shared_ptr<TestCase>& testCase, TestCaseView& row);

    Engine::Ref<Engine::SceneObject> layout;
    Engine::Ref<Engine::Button> closeButton;

private:
    void PlaceInLayout(Engine::SceneObject& row);
    std::shared_ptr<TestSuite> _testSuite;
};

class RequestsTestSuite : public TestSuite {
protected:
    void Init() override;
};

} // namespace Vostrel
