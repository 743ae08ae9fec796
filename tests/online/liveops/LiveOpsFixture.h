#pragma once

// The live-ops services over a fresh game database with the root context's model bindings: the
// server clock stands where the test sets it, routines of the services run on the stepped engine.

#include "tests/framework/data/EconomyFixture.h"
#include "tests/support/EngineRoutines.h"

#include <string>

namespace Testing {

class LiveOpsTest : public EconomyTest {
protected:
    // A general parameter row, before the parameter model is first asked for.
    void Parameter(const std::string& id, const std::string& type, const std::string& value)
    {
        Config("general_parameter_config", id,
               R"({"id":")" + id + R"(","type":")" + type + R"(","value":")" + value + R"(","description":""})");
    }
    // The server clock moves on by whole seconds.
    void Advance(double seconds) { SetNow(m_now + Vostrel::TimeSpan::FromSeconds(seconds)); }
};

} // namespace Testing
