#pragma once

// A stepped engine on the Android platform with a fresh SDK double and plug-in layer.

#include "engine/core/Application.h"
#include "platform/native/VoveSdk.h"
#include "publishing/sdk/QvPCore.h"
#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

namespace Testing {

class SdkTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Platform::Native::VoveSdk::Reset();
        Vostrel::QvPlugins::QvPCore::Reset();
        Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    }
    void TearDown() override
    {
        Vostrel::QvPlugins::QvPCore::Reset();
        Platform::Native::VoveSdk::Reset();
        EngineTest::TearDown();
    }

    // The console lines that start with `prefix`, in order.
    std::vector<std::string> LinesStartingWith(const std::string& prefix)
    {
        std::vector<std::string> out;
        for (const auto& entry : Log().Entries())
            if (entry.message.rfind(prefix, 0) == 0)
                out.push_back(entry.message);
        return out;
    }
};

} // namespace Testing
