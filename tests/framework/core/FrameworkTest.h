/*
 * Gives tests a fixture that records log output instead of printing it. SetUp installs the
 * recorder as the logger's provider, tested code logs as usual, and a test then reads the lines or
 * filters them with Matching. The recorder is a member of the fixture, so each test starts with no
 * lines.
 */
#pragma once

// A stepped engine with a fresh module logger whose lines are recorded as "word|module|message".

#include "framework/core/CoreLogger.h"
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Testing {

class RecordingLoggerProvider : public Vostrel::CoreLogger::ILoggerProvider {
public:
    std::vector<std::string> lines;
    Vostrel::CoreLogger::Output Make(std::string word)
    {
        // The word is copied but the recorder is captured by pointer, so an Output must not be
        // called after the recorder is gone.
        return [this, word](const std::string& module, const std::string& message) {
            lines.push_back(word + "|" + module + "|" + message);
        };
    }
    Vostrel::CoreLogger::Output LogTrace() override { return Make("trace"); }
    Vostrel::CoreLogger::Output LogInfo() override { return Make("info"); }
    Vostrel::CoreLogger::Output LogDebug() override { return Make("debug"); }
    Vostrel::CoreLogger::Output LogNotice() override { return Make("notice"); }
    Vostrel::CoreLogger::Output LogWarning() override { return Make("warning"); }
    Vostrel::CoreLogger::Output LogError() override { return Make("error"); }
    Vostrel::CoreLogger::Output LogCritical() override { return Make("critical"); }

    // Lines that start with the prefix ("error|Tasks|...").
    std::vector<std::string> Matching(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const auto& line : lines)
            if (line.rfind(prefix, 0) == 0)
                found.push_back(line);
        return found;
    }
};

class FrameworkTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Clears what an earlier test may have left before the recorder goes in; in the other
        // order, the reset could undo SetProvider.
        Vostrel::CoreLogger::Reset();
        Vostrel::CoreLogger::SetProvider(&logger);
    }
    void TearDown() override
    {
        // The engine goes down first, while the recorder is still installed and can take lines
        // logged on the way.
        EngineTest::TearDown();
        // The logger was given only a pointer, so it is reset before the recorder is destroyed
        // with the fixture.
        Vostrel::CoreLogger::Reset();
    }

    RecordingLoggerProvider logger;
};

} // namespace Testing
