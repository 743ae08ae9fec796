/*
 * Builds the test cases of a suite and runs one on demand. AddTest appends a filled case to
 * `tests`; Run later checks that case's preconditions and passes the report callback on to its
 * action when they all hold.
 */
#include "framework/scenes/TestSuite.h"

namespace Vostrel {

void TestCase::Run(const std::function<void(const TestCaseResult&)>& report) const
{
    // Stops at the first unmet condition, so one report at most comes from here; an empty
    // condition function counts as unmet.
    for (const auto& precondition : preconditions)
        if (!precondition.preCondition || !precondition.preCondition()) {
            report(TestCaseResult::Create(TestCaseResultCode::CannotArrange, precondition.notMetDetails));
            return;
        }
    if (Test)
        Test(report);
}

void TestSuite::AddTest(TestAction test, std::string description, std::string details, bool isPreconditionMet,
                        std::string preconditionText)
{
    AddTest(std::move(test), std::move(description), std::move(details),
            {TestPrecondition::Create([isPreconditionMet] { return isPreconditionMet; }, std::move(preconditionText))});
}

void TestSuite::AddTest(TestAction test, std::string description, std::string details,
                        std::vector<TestPrecondition> preconditions)
{
    // Without an injector, or when it yields null, a plain TestCase is made.
    std::shared_ptr<TestCase> testCase = injector ? injector->GetInstance<TestCase>() : nullptr;
    if (!testCase)
        testCase = std::make_shared<TestCase>();
    testCase->Test = std::move(test);
    testCase->Description = std::move(description);
    testCase->Details = std::move(details);
    testCase->preconditions = std::move(preconditions);
    tests.push_back(std::move(testCase));
}

} // namespace Vostrel
