// The start-up module that opens the database at its stage and closes it with the application.

#include "framework/data/GameDbInitializer.h"

#include "engine/scene/SceneObject.h"
#include "framework/core/CoreLogger.h"
#include "tests/framework/core/FrameworkTest.h"
#include "tests/framework/data/GameDbFixture.h"

#include <gmock/gmock.h>

using Engine::LogType;
using namespace Vostrel;

namespace {

// Runs the start-up module through a ModuleContainer on a small scene: the root object carries the
// task factory, and a child of it carries the module. The fixture builds that scene and sends the
// core log to a recorder, so the tests can follow the module by what it logs. One test ships a
// database and goes from opening to the destruction of the root; the other ships none and follows
// the failure of the open into the container's state.
class App : public TaskFactory {};

class GameDbInitializerTest : public Testing::GameDbTest {
protected:
    void SetUp() override
    {
        GameDbTest::SetUp();
        CoreLogger::Reset();
        CoreLogger::SetProvider(&logger);
        CoreLogger::SetEnabled(true);
        m_app = Engine::SceneObject::Create("App");
        factory = m_app->AddComponent<App>();
        Engine::SceneObject* child = Engine::SceneObject::Create("Database");
        child->GetTransform().SetParent(&m_app->GetTransform(), false);
        module = child->AddComponent<GameDbInitializer>();
    }
    void TearDown() override
    {
        GameDbTest::TearDown();
        CoreLogger::Reset();
    }

    Testing::RecordingLoggerProvider logger;
    Engine::SceneObject* m_app = nullptr;
    App* factory = nullptr;
    GameDbInitializer* module = nullptr;
};

TEST_F(GameDbInitializerTest, OpensTheDatabaseAtItsStageAndClosesItWithTheApplication)
{
    ShipDatabase(2, {"currencyState"});
    ModuleContainer container(factory, nullptr);
    container.Init(0, 0);

    // There is no Step between Init and this check, so a shipped database has to be open by the
    // time Init returns. The assertion stops the test here because the next line dereferences the
    // result.
    ASSERT_TRUE(module->GameDB());
    EXPECT_EQ(module->GameDB()->LoadStateText("currencyState"), "{}");
    EXPECT_TRUE(Log().Contains(LogType::Log, "GameDbInitializer - ModuleInitializer start ----------------------"
                                             "----------------------1"));
    EXPECT_TRUE(Log().Contains(LogType::Log, "GameDbInitializer - ModuleInitializer end ------------------------"
                                             "--------------------2"));
    EXPECT_EQ(logger.Matching("debug|GameDbInitializer|done with Init").size(), 1u);
    EXPECT_EQ(logger.Matching("debug|GameApplication|successfully initialized module GameDbInitializer").size(), 1u);

    module->OnApplicationPause(true);
    EXPECT_EQ(logger.Matching("debug|GameDbInitializer|OnApplicationPause True").size(), 1u);

    // The module sits on a child of this object, and the close is expected in the log as soon as
    // the immediate destruction returns.
    Engine::Object::DestroyImmediate(m_app);
    EXPECT_TRUE(Log().Contains(LogType::Log, "GameDB.Terminate()"));
}

// The start-up runs this stage without blocking; the failure of InitDB ends the module's task.
TEST_F(GameDbInitializerTest, WithoutAnyDatabaseTheModuleFails)
{
    ModuleContainer container(factory, nullptr);
    bool ended = false;
    container.Init(0, 0, [&] { ended = true; });
    Step(3);
    ASSERT_TRUE(ended);
    EXPECT_TRUE(container.IsFailed(typeid(GameDbInitializer)));
    const auto errors = logger.Matching("error|Tasks|exception raised by task");
    // Asserted rather than expected, because errors[0] below must not be read from an empty list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("GameDB.DownloadDefaultDB() - not supported."));
    EXPECT_EQ(module->Failure(), "GameDB.DownloadDefaultDB() - not supported.") << "kept for the start-up's report";
    EXPECT_FALSE(Log().ContainsAny("ModuleInitializer end"));
}

} // namespace
