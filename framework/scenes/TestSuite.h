#pragma once

// In-app suites of manual checks, opened from the debug panel: each suite lists test cases as
// rows with a button; pressing a row's button checks the case's preconditions in order, runs it
// against the live services and colours the row by its result. A suite is made and injected by
// the debug panel; it fills `tests` in its Init, which runs once its injections are set.

#include "framework/kernel/Logger.h"
#include "platform/ioc/InjectionBinder.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vostrel {

enum class TestCaseResultCode : int32_t { Success = 0, Failure = 1, CannotArrange = 2, Inconclusive = 3 };

struct TestCaseResult {
    TestCaseResultCode Result = TestCaseResultCode::Success;
    std::string Details;

    static TestCaseResult Create(TestCaseResultCode code, std::string details) { return {code, std::move(details)}; }
    static TestCaseResult CreateFromCondition(bool success, std::string successDetails, std::string failureDetails)
    {
        return success ? Create(TestCaseResultCode::Success, std::move(successDetails))
                       : Create(TestCaseResultCode::Failure, std::move(failureDetails));
    }
};

// Reports through the callback, at once, later, or not at all.
using TestAction = std::function<void(std::function<void(const TestCaseResult&)>)>;

struct TestPrecondition {
    std::function<bool()> preCondition;
    std::string notMetDetails;
    static TestPrecondition Create(std::function<bool()> condition, std::string text)
    {
        return {std::move(condition), std::move(text)};
    }
};

class TestCase {
public:
    TestAction Test;
    std::string Description;
    std::string Details;
    std::vector<TestPrecondition> preconditions;

    // The first precondition that does not hold, as a CannotArrange result; else the test runs
    // and reports through `report`.
    void Run(const std::function<void(const TestCaseResult&)>& report) const;
};

class TestSuite {
public:
    virtual ~TestSuite() = default;
    void DeclareInjections(Platform::Ioc::Injections& in)
    {
        in(injector)(logger);
        DeclareServices(in);
    }
    void PostConstruct() { Init(); }

    // One precondition fixed now by the bool.
    void AddTest(TestAction test, std::string description, std::string details, bool isPreconditionMet,
                 std::string preconditionText);
    // The case comes from the injector (a new one per request).
    void AddTest(TestAction test, std::string description, std::string details,
                 std::vector<TestPrecondition> preconditions);
    void AddTest(std::shared_ptr<TestCase> testCase) { tests.push_back(std::move(testCase)); }

    Platform::Ioc::IInjector* injector = nullptr;
    std::shared_ptr<ILogger> logger = EngineLogger::Default();
    std::vector<std::shared_ptr<TestCase>> tests;

protected:
    virtual void DeclareServices(Platform::Ioc::Injections&) {}
    virtual void Init() {}
};

} // namespace Vostrel
