/*
 * Checks the contract between the producer of an asynchronous operation, who reports progress and
 * completes it, and its consumers, who add callbacks and set flags. Callbacks wait until Complete
 * and then run in the order they were added; one added later runs on the spot. Everything here
 * happens on the calling thread, so the results can be checked right after each call.
 */
#include "engine/core/AsyncOperation.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

TEST(AsyncOperation, ProgressIsClampedAndNeverGoesBack)
{
    auto operation = AsyncOperation::Create();
    struct Case {
        float set;
        float expected;
    };
    // All cases act on the same operation, so their order matters: 0.1 after 0.25 is ignored, and
    // 7 is cut to 1.
    const Case cases[] = {{-1.0f, 0.0f}, {0.25f, 0.25f}, {0.1f, 0.25f}, {0.9f, 0.9f}, {7.0f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        operation->SetProgress(c.set);
        EXPECT_EQ(operation->Progress(), c.expected);
    }
    // Full progress is not completion: only the producer's Complete finishes the operation.
    EXPECT_FALSE(operation->IsDone());
}

TEST(AsyncOperation, CompleteRunsCallbacksOnceInOrder)
{
    auto operation = AsyncOperation::Create();
    std::vector<std::string> calls;
    operation->OnCompleted([&](AsyncOperation& done) {
        // Progress is already 1 when callbacks run, although only 0.5 was reported. The text
        // "1.000000" is cut to "1.0".
        calls.push_back("first " + std::to_string(done.Progress()).substr(0, 3));
        // Added during completion: the operation is already done, so it runs at once.
        done.OnCompleted([&](AsyncOperation&) { calls.push_back("nested"); });
    });
    operation->OnCompleted([&](AsyncOperation& done) { calls.push_back(done.IsDone() ? "second done" : "second"); });
    operation->SetProgress(0.5f);
    EXPECT_TRUE(calls.empty());

    operation->Complete();
    // Neither a second Complete nor a lower progress afterwards may run a callback again or undo
    // the finished state.
    operation->Complete();
    operation->SetProgress(0.2f);

    EXPECT_EQ(calls, (std::vector<std::string>{"first 1.0", "nested", "second done"}));
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(operation->Progress(), 1.0f);
}

TEST(AsyncOperation, CallbackAddedAfterCompletionRunsImmediately)
{
    auto operation = AsyncOperation::CreateCompleted();
    int calls = 0;
    operation->OnCompleted([&](AsyncOperation&) { ++calls; });
    EXPECT_EQ(calls, 1);
    operation->Complete();
    EXPECT_EQ(calls, 1);
}

TEST(AsyncOperation, ThrowingCallbackIsLoggedAndOthersStillRun)
{
    LogCapture log;
    auto operation = AsyncOperation::Create();
    int calls = 0;
    // Added first on purpose: the count below reaches 1 only if the loop over the callbacks
    // survives the exception.
    operation->OnCompleted([](AsyncOperation&) { throw std::runtime_error("boom"); });
    operation->OnCompleted([&](AsyncOperation&) { ++calls; });
    operation->Complete();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains(LogType::Error, "boom"));
}

TEST(AsyncOperation, CallbackHoldingTheOperationDoesNotKeepItAlive)
{
    std::weak_ptr<AsyncOperation> watch;
    {
        auto operation = AsyncOperation::Create();
        watch = operation;
        // The operation owns a callback that owns the operation, a cycle that shared pointers
        // alone never free. Complete must therefore let go of its callbacks after running them.
        operation->OnCompleted([operation](AsyncOperation&) {});
        operation->Complete();
    }
    EXPECT_TRUE(watch.expired());
}

TEST(AsyncOperation, ConsumerFlags)
{
    auto operation = AsyncOperation::Create();
    // By default a scene may activate as soon as it is ready, and the priority is neutral.
    EXPECT_TRUE(operation->AllowSceneActivation());
    EXPECT_EQ(operation->Priority(), 0);
    operation->SetAllowSceneActivation(false);
    operation->SetPriority(3);
    EXPECT_FALSE(operation->AllowSceneActivation());
    EXPECT_EQ(operation->Priority(), 3);
}
