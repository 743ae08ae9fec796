/*
 * Tests the static logger: its console format, module registry, thresholds, enabled flag and
 * replaceable provider. Most tests install a recording provider, which turns each delivered line
 * into "severity|module|message" text, and then compare the whole list, so unexpected extra lines
 * fail as well. The logger and the clock are global, so the fixture resets both around each test.
 * A line has to pass the enabled flag and its module's threshold, and the tests vary one while
 * holding the other open.
 */
#include "framework/core/CoreLogger.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "framework/core/KestroLoggerProvider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

using Engine::LogCapture;
using Engine::LogType;
using Vostrel::CoreLogger;

namespace {

// Records every line it receives, by severity word.
class RecordingProvider : public CoreLogger::ILoggerProvider {
public:
    std::vector<std::string> lines;
    int reads = 0;
    CoreLogger::Output Make(std::string word)
    {
        // Counts how often the logger fetches an output, not how often it writes a line.
        ++reads;
        // The returned function keeps a pointer to this provider, so the provider must outlive its
        // use by the logger.
        return [this, word](const std::string& module, const std::string& message) {
            lines.push_back(word + "|" + module + "|" + message);
        };
    }
    CoreLogger::Output LogTrace() override { return Make("trace"); }
    CoreLogger::Output LogInfo() override { return Make("info"); }
    CoreLogger::Output LogDebug() override { return Make("debug"); }
    CoreLogger::Output LogNotice() override { return Make("notice"); }
    CoreLogger::Output LogWarning() override { return Make("warning"); }
    CoreLogger::Output LogError() override { return Make("error"); }
    CoreLogger::Output LogCritical() override { return Make("critical"); }
};

class CoreLoggerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Time::Reset();
        CoreLogger::Reset();
    }
    void TearDown() override
    {
        // This runs before the fixture's members are destroyed, so the logger is reset while the
        // provider it points to still exists.
        CoreLogger::Reset();
        Engine::Time::Reset();
    }
    // Installed on request, because the console test needs the logger's default output.
    void Record() { CoreLogger::SetProvider(&m_provider); }
    RecordingProvider m_provider;
};

TEST_F(CoreLoggerTest, ConsoleLineHasTimeWordModuleAndChannel)
{
    // The cap is raised first, so that one frame of 12.5 seconds counts in full and the line
    // starts with "12.5".
    Engine::Time::SetMaximumDeltaTime(100.0f);
    Engine::Time::BeginFrame(12.5f);
    LogCapture capture;
    CoreLogger::LogWarning("Tasks", "x");
    CoreLogger::LogCritical("Tasks", "y");
    CoreLogger::LogNotice("Tasks", "z");
    EXPECT_THAT(capture.Messages(LogType::Warning), ::testing::ElementsAre("12.5:Warning:                  Tasks:x"));
    // The console has fewer channels than the logger has severities: critical goes to the error
    // channel and notice to the plain log. The severity word in the line keeps them apart.
    EXPECT_THAT(capture.Messages(LogType::Error), ::testing::ElementsAre("12.5:Critical:                  Tasks:y"));
    EXPECT_THAT(capture.Messages(LogType::Log), ::testing::ElementsAre("12.5:Notice:                  Tasks:z"));
}

TEST_F(CoreLoggerTest, RegisteringTwiceKeepsTheNumberAndLogsOnce)
{
    Record();
    // The registration message is a debug line, which is written only while logging is enabled.
    CoreLogger::SetEnabled(true);
    int first = CoreLogger::RegisterModule("Tasks");
    int second = CoreLogger::RegisterModule("Tasks");
    // Number 0 belongs to the Default module, so the first registered name gets 1.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_THAT(m_provider.lines, ::testing::ElementsAre("debug|Logger|module Tasks registered as 1"));
    EXPECT_THAT(CoreLogger::Modules(), ::testing::ElementsAre("Default", "Tasks"));
}

TEST_F(CoreLoggerTest, FullRegistryWarnsAndAnswersDefault)
{
    // Names run M1, M2 and so on; they must differ, since a repeated name would return its old
    // number and fill no slot.
    for (int i = 1; i < CoreLogger::MaxModules; ++i)
        ASSERT_EQ(CoreLogger::RegisterModule(std::string(1, 'M').append(std::to_string(i))), i);
    Record();
    // A full registry does not throw. It answers 0, so later lines and settings for this name go
    // to Default.
    EXPECT_EQ(CoreLogger::RegisterModule("Z"), 0);
    EXPECT_THAT(m_provider.lines,
                ::testing::ElementsAre("warning|Logger|unable to register module Z - too many modules already!"));
    // A threshold set on a name that could not be registered lands on the default module.
    CoreLogger::SetThreshold("Y", 600);
    EXPECT_EQ(CoreLogger::GetThreshold(0), 600);
    // 99 registered names plus Default; neither failed name was added.
    EXPECT_EQ(CoreLogger::Modules().size(), 100u);
}

TEST_F(CoreLoggerTest, EnabledGatesOnlyInfoAndDebug)
{
    Record();
    // A threshold of 0 lets all severities through, so the missing info and debug lines are due to
    // the enabled flag alone.
    CoreLogger::SetThreshold(0);
    CoreLogger::LogInfo("m", "i");
    CoreLogger::LogDebug("m", "d");
    CoreLogger::LogNotice("m", "n");
    CoreLogger::LogWarning("m", "w");
    CoreLogger::LogError("m", "e");
    CoreLogger::LogCritical("m", "c");
    EXPECT_THAT(m_provider.lines, ::testing::ElementsAre("notice|m|n", "warning|m|w", "error|m|e", "critical|m|c"));
    m_provider.lines.clear();
    CoreLogger::SetEnabled(true);
    CoreLogger::LogInfo("m", "i");
    // With a single text argument the module is Default.
    CoreLogger::LogDebug("i");
    EXPECT_THAT(m_provider.lines, ::testing::ElementsAre("info|m|i", "debug|Default|i"));
}

TEST_F(CoreLoggerTest, ThresholdsFilterBySeverityAndTraceAlwaysWrites)
{
    Record();
    CoreLogger::SetEnabled(true);
    CoreLogger::SetThreshold(500);
    // A new module takes over the general threshold of 500. Its own registration line is debug,
    // below 500, which is why it is absent from the expected list.
    int audio = CoreLogger::RegisterModule("Audio");
    EXPECT_EQ(CoreLogger::GetThreshold("Audio"), 500);
    CoreLogger::LogNotice(audio, "dropped");
    CoreLogger::LogWarning(audio, "kept");
    // The module's own value replaces the general one: 700 drops an error, which is 600.
    CoreLogger::SetThreshold(audio, 700);
    CoreLogger::LogError("Audio", "dropped");
    CoreLogger::LogTrace("Audio", "always");
    CoreLogger::SetEnabled(false);
    // Trace skips both the threshold of 700 and the cleared enabled flag.
    CoreLogger::LogTrace(audio, "always");
    EXPECT_THAT(m_provider.lines,
                ::testing::ElementsAre("warning|Audio|kept", "trace|Audio|always", "trace|Audio|always"));
    // An unregistered name goes by the default module's threshold.
    EXPECT_EQ(CoreLogger::GetThreshold("Nobody"), 500);
}

TEST_F(CoreLoggerTest, LogBySeverityNumberPicksTheForm)
{
    Record();
    CoreLogger::SetEnabled(true);
    // 550 lies between warning and error and is written as warning, but 250, between info and
    // debug, is written as debug. Do not assume that a number falls to the next lower level.
    CoreLogger::Log(550, "m", "a");
    CoreLogger::Log(250, "m", "b");
    CoreLogger::Log(600, "m", "c");
    CoreLogger::Log("m", std::runtime_error("boom"));
    EXPECT_THAT(m_provider.lines, ::testing::ElementsAre("warning|m|a", "debug|m|b", "error|m|c", "error|m|boom"));
}

TEST_F(CoreLoggerTest, ParseSeverityIsExactCase)
{
    // A word in the wrong case and an empty one both fall back to 100, the value of Trace, without
    // an error.
    const std::map<std::string, int> cases = {{"Trace", 100},    {"Info", 200},    {"Debug", 300},
                                              {"Notice", 400},   {"Warning", 500}, {"Error", 600},
                                              {"Critical", 700}, {"error", 100},   {"", 100}};
    for (const auto& [word, value] : cases)
        EXPECT_EQ(CoreLogger::ParseSeverity(word), value) << word;
}

TEST_F(CoreLoggerTest, InstallingTheSameProviderReadsNothingAgain)
{
    Record();
    // All seven outputs are fetched once at installation and kept. Installing the same provider
    // again is recognized and fetches nothing.
    EXPECT_EQ(m_provider.reads, 7);
    CoreLogger::SetProvider(&m_provider);
    EXPECT_EQ(m_provider.reads, 7);
    RecordingProvider other;
    CoreLogger::SetProvider(&other);
    EXPECT_EQ(other.reads, 7);
    CoreLogger::LogError(0, "e");
    EXPECT_TRUE(m_provider.lines.empty());
    EXPECT_THAT(other.lines, ::testing::ElementsAre("error|Default|e"));
}

TEST_F(CoreLoggerTest, FrameworkModulesAreNumberedOneToSix)
{
    EXPECT_EQ(Vostrel::LoggerModules::SceneManager(), 1);
    // Tasks answers 5 although the modules before it were not asked for here, so the six are
    // registered as a group in a fixed order.
    EXPECT_EQ(Vostrel::LoggerModules::Tasks(), 5);
    EXPECT_EQ(Vostrel::LoggerModules::InputSystem(), 6);
    EXPECT_THAT(CoreLogger::Modules(),
                ::testing::ElementsAre("Default", "SceneManager", "SocialServices", "AssetManager", "GameApplication",
                                       "Tasks", "InputSystem"));
}

TEST_F(CoreLoggerTest, FailedAssertLogsAndThrows)
{
    Record();
    // A passing assertion writes nothing; the single recorded line comes from the failing one,
    // which both logs and throws.
    EXPECT_NO_THROW(Vostrel::Debugger::Assert(true, "fine"));
    EXPECT_THROW(Vostrel::Debugger::Assert(false, "broken"), Vostrel::AssertionError);
    EXPECT_THAT(m_provider.lines, ::testing::ElementsAre("error|Default|broken"));
}

} // namespace
