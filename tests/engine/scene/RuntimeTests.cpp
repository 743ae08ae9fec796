#include "engine/scene/Runtime.h"

#include "engine/core/Debug.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Facades reached before start-up or after teardown, with no runtime running.
TEST(RuntimeWithoutOne, CurrentLogsAndAnswersADetachedStandIn)
{
    ASSERT_FALSE(Runtime::Exists());
    LogCapture log;
    Runtime& standIn = Runtime::Current();
    EXPECT_TRUE(log.Contains(LogType::Error, "no runtime is running"));
    EXPECT_FALSE(Runtime::Exists()) << "the stand-in never becomes current";
    EXPECT_EQ(&Runtime::Current(), &standIn);

    // Facades that reach the runtime unchecked answer from the stand-in.
    ASSERT_NE(SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->RootCount(), 0);
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(SceneManager::LastLoadedSceneName(), "");
    EXPECT_EQ(SceneObject::Create("orphan"), nullptr) << "objects are still refused";
}

class RuntimeStartTest : public Testing::EngineTest {};

// A filter raised in one run (the application raises it in a release build) is not left behind
// for the next one.
TEST_F(RuntimeStartTest, LetsEveryConsoleLineThroughAgain)
{
    Debug::SetFilterLogType(LogType::Warning);
    Restart();
    EXPECT_EQ(Debug::FilterLogType(), LogType::Log);
    Debug::Log("plain line");
    EXPECT_TRUE(Log().Contains(LogType::Log, "plain line"));
}

} // namespace
