// The root context's bindings of the scene services after a real start-up: the modal stack and
// the general dialog from the application template, shared modal signals, and a new test suite
// and test case per request.

#include "framework/scenes/ModalityManager.h"
#include "framework/scenes/TestSuite.h"
#include "framework/scenes/Widgets.h"
#include "tests/app/compose/RoadTest.h"

using namespace Vostrel;

namespace {

class SceneServiceBindingsTest : public Testing::RoadTest {};

TEST_F(SceneServiceBindingsTest, ModalServicesAreSharedAndSuitesAreNewPerRequest)
{
    ASSERT_TRUE(RunStartUp());
    auto& binder = MainBinder();
    EXPECT_NE(dynamic_cast<ModalityManager*>(binder.GetInstance<IModalityManager>().get()), nullptr);
    EXPECT_EQ(binder.GetInstance<ModalOpenedSignal>(), binder.GetInstance<ModalOpenedSignal>());
    EXPECT_EQ(binder.GetInstance<ModalClosedSignal>(), binder.GetInstance<ModalClosedSignal>());
    EXPECT_EQ(binder.GetInstance<InnerPopUpHideHudElementsSignal>(),
              binder.GetInstance<InnerPopUpHideHudElementsSignal>());
    EXPECT_NE(binder.GetInstance<TestSuite>(), binder.GetInstance<TestSuite>());
    EXPECT_NE(binder.GetInstance<TestCase>(), binder.GetInstance<TestCase>());
    // A suite's cases come from the injector, one new case each.
    auto suite = binder.GetInstance<TestSuite>();
    ASSERT_NE(suite->injector, nullptr);
    suite->AddTest([](auto report) { report(TestCaseResult{}); }, "a", "", true, "");
    suite->AddTest([](auto report) { report(TestCaseResult{}); }, "b", "", false, "not met");
    ASSERT_EQ(suite->tests.size(), 2u);
    std::vector<TestCaseResultCode> codes;
    for (const auto& test : suite->tests)
        test->Run([&](const TestCaseResult& result) { codes.push_back(result.Result); });
    EXPECT_EQ(codes, (std::vector{TestCaseResultCode::Success, TestCaseResultCode::CannotArrange}));
}

} // namespace
