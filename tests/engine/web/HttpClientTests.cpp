/*
 * Checks header lookup on a hand-built answer, then sends real calls to a loopback server and
 * reads back what arrived. One call object is reused with more options switched on, so each step
 * shows what an added option changes. A last call goes to an address whose server is already gone,
 * to tell a failed connection from a failure inside the module.
 */
#include "engine/web/HttpClient.h"

#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

namespace {

TEST(HttpAnswer, AHeaderIsFoundByItsNameInAnyCaseAndTheFirstOfSeveralCounts)
{
    Engine::Http::Answer answer;
    // The last two names differ only in case, so a lookup of Set-Cookie has two candidates and
    // must give a=1, the earlier one.
    answer.headers = {{"Content-Type", "text/plain"}, {"Set-Cookie", "a=1"}, {"set-cookie", "b=2"}};
    // Content-Typ is a prefix of a stored name and must find nothing, which rules out matching on
    // part of a name.
    const struct {
        const char* name;
        const char* value; // null: none
    } cases[] = {
        {"Content-Type", "text/plain"}, {"content-type", "text/plain"}, {"CONTENT-TYPE", "text/plain"},
        {"Set-Cookie", "a=1"},          {"Location", nullptr},          {"Content-Typ", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string* found = answer.Header(c.name);
        if (!c.value) {
            EXPECT_EQ(found, nullptr);
            continue;
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(*found, c.value);
    }
}

// Without a receiver the body stays in the answer; a redirect is followed when asked, and the
// target is escaped only when asked.
TEST(HttpSend, TheModuleFollowsRedirectsAndEscapesTheTargetWhenAsked)
{
    Testing::LoopbackServer server;
    server.Server().Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/here"); });
    server.Server().Get(
        "/here", [](const httplib::Request&, httplib::Response& res) { res.set_content("arrived", "text/plain"); });
    std::string seenPath;
    server.Server().Get(R"(/a.*)", [&seenPath](const httplib::Request& req, httplib::Response& res) {
        seenPath = req.target;
        res.set_content("ok", "text/plain");
    });
    const std::string origin = server.Url("");

    Engine::Http::Call call;
    call.origin = origin;
    call.target = "/moved";
    Engine::Http::Answer answer = Engine::Http::Send(call);
    ASSERT_TRUE(answer.answered) << answer.error;
    EXPECT_EQ(answer.status, 302);
    ASSERT_NE(answer.Header("location"), nullptr);

    call.followRedirects = true;
    answer = Engine::Http::Send(call);
    ASSERT_TRUE(answer.answered) << answer.error;
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, "arrived");

    // followRedirects stays on from the step before. The handler records the target as it came
    // over the wire, so the space shows up as %20.
    call.target = "/a b";
    call.encodeTarget = true;
    answer = Engine::Http::Send(call);
    ASSERT_TRUE(answer.answered) << answer.error;
    EXPECT_EQ(seenPath, "/a%20b");
}

TEST(HttpSend, NoAnswerFromAClosedPortIsAConnectionFailureNotTheModules)
{
    std::string origin;
    {
        // The inner block ends the server's life before the call is sent; only its address is
        // kept.
        Testing::LoopbackServer closed;
        origin = closed.Url("");
    }
    Engine::Http::Call call;
    call.origin = origin;
    call.timeout = std::chrono::milliseconds(2000);
    const Engine::Http::Answer answer = Engine::Http::Send(call);
    EXPECT_FALSE(answer.answered);
    // The error text is filled although failedInside is false, so the text alone does not tell the
    // two kinds of failure apart.
    EXPECT_FALSE(answer.failedInside) << answer.error;
    EXPECT_FALSE(answer.error.empty());
}

} // namespace
