// The status evaluation of finished transfers, the error object, the server address rules and
// the value encoding of addresses.

#include "online/sync/ServerProtocol.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>

namespace {

using Vostrel::Server::Evaluation;
using Vostrel::Server::RequestResult;
using Vostrel::Server::TransferOutcome;

// needsProbe defaults to false, so only the row that expects a probe has to spell it out.
struct StatusCase {
    const char* name;
    TransferOutcome transfer;
    RequestResult result;
    bool needsProbe = false;
};

// Builds a transfer that ended without an error. Tests that need a failed one set error
// afterwards.
TransferOutcome Answer(std::map<std::string, std::string> headers, std::string body = "{}")
{
    TransferOutcome t;
    t.headers = std::move(headers);
    t.text = std::move(body);
    // Counted from t.text, because body has already been moved from.
    t.bytesReceived = t.text.size();
    return t;
}

TEST(ServerStatusEvaluation, OneTableOfCases)
{
    const std::string errorObject = R"({"error":{"message":"m","type":"t","code":3,"title":"T","when":"w"}})";
    // The two failures differ in what arrived: this one has an error and no bytes, which asks for
    // the probe, while failedWithBytes carries the 7 bytes of "gateway" and is judged an internal
    // server error at once.
    TransferOutcome failedEmpty;
    failedEmpty.error = "Cannot connect";
    TransferOutcome failedWithBytes = Answer({{"STATUS", "HTTP/1.1 502 Bad Gateway"}}, "gateway");
    failedWithBytes.error = "HTTP/1.1 502 Bad Gateway";

    // The rows pin down which sign wins. A top-level error object or a body that is not JSON
    // overrides QvSTATUS 200, while an empty body leaves it Ok. A QvSTATUS number without a
    // special meaning, such as 503, is passed through by value, but an unknown status line such as
    // 418 becomes InternalServerError. Having no headers at all means CantReachServer, yet headers
    // that merely lack a status mean InternalServerError.
    const std::vector<StatusCase> cases = {
        {"QvSTATUS 100 counts as Ok", Answer({{"QvSTATUS", "100"}}), RequestResult::Ok},
        {"QvSTATUS 200", Answer({{"QvSTATUS", "200"}}), RequestResult::Ok},
        {"QvSTATUS 17", Answer({{"QvSTATUS", "17"}}), RequestResult::ClientUpdateRequired},
        {"QvSTATUS 503 is handed on", Answer({{"QvSTATUS", "503"}}), static_cast<RequestResult>(503)},
        {"QvSTATUS read ignoring case", Answer({{"qvstatus", "401"}}), RequestResult::UnAuthorized},
        {"QvSTATUS that is no number", Answer({{"QvSTATUS", "OK"}}), RequestResult::InternalServerError},
        {"error object under QvSTATUS 200", Answer({{"QvSTATUS", "200"}}, errorObject),
         RequestResult::OkWithErrorInside},
        {"error object without headers", Answer({}, errorObject), RequestResult::OkWithErrorInside},
        {"error text inside a string is no error object", Answer({{"QvSTATUS", "200"}}, R"({"note":"{\"error\":{"})"),
         RequestResult::Ok},
        {"nested error is no error object", Answer({{"QvSTATUS", "200"}}, R"({"data":{"error":{"code":1}}})"),
         RequestResult::Ok},
        {"body that is not JSON", Answer({{"QvSTATUS", "200"}}, "<html>oops</html>"),
         RequestResult::InternalServerError},
        {"status line as any header value", Answer({{"X-Whatever", "HTTP/1.1 404 Not Found"}}),
         RequestResult::NotFound},
        {"status line under the status key", Answer({{"STATUS", "HTTP/1.1 401 Unauthorized"}}),
         RequestResult::UnAuthorized},
        {"unknown status line under the status key", Answer({{"STATUS", "HTTP/1.1 418 I'm a teapot"}}),
         RequestResult::InternalServerError},
        {"headers without a status", Answer({{"Content-Type", "application/json"}}),
         RequestResult::InternalServerError},
        {"no headers", Answer({}), RequestResult::CantReachServer},
        {"empty body and Ok status", Answer({{"QvSTATUS", "200"}}, ""), RequestResult::Ok},
        {"failed with no bytes asks for the probe", failedEmpty, RequestResult::CantReachServer, true},
        {"failed with bytes", failedWithBytes, RequestResult::InternalServerError},
    };
    for (const StatusCase& c : cases) {
        Engine::LogCapture log;
        Evaluation e = Vostrel::Server::EvaluateStatus(&c.transfer);
        // The case name goes into the message because all rows share this line and a failure would
        // not show which one broke.
        EXPECT_EQ(e.result, c.result) << c.name;
        EXPECT_EQ(e.needsProbe, c.needsProbe) << c.name;
    }
}

TEST(ServerStatusEvaluation, HandsOnTextAndLogsWhyItJudged)
{
    Engine::LogCapture log;
    // A null transfer is a valid input and is judged like an unreachable server.
    Evaluation none = Vostrel::Server::EvaluateStatus(nullptr);
    EXPECT_EQ(none.result, RequestResult::CantReachServer);
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "www is null. Handling as CantReachServer."));

    TransferOutcome failed;
    failed.error = "Cannot connect: Connection";
    // A failed transfer hands on its error as the text, where a successful one below hands on the
    // body.
    EXPECT_EQ(Vostrel::Server::EvaluateStatus(&failed).text, "Cannot connect: Connection");

    TransferOutcome ok = Answer({{"QvSTATUS", "200"}}, R"({"playerId":1})");
    EXPECT_EQ(Vostrel::Server::EvaluateStatus(&ok).text, R"({"playerId":1})");

    TransferOutcome teapot = Answer({{"STATUS", "HTTP/1.1 418 Teapot"}});
    Vostrel::Server::EvaluateStatus(&teapot);
    EXPECT_TRUE(log.Contains(Engine::LogType::Log,
                             "Got response status: \"HTTP/1.1 418 Teapot\" (handling as internal server error)"));
    TransferOutcome bare = Answer({});
    Vostrel::Server::EvaluateStatus(&bare);
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "Response has no headers"));
}

TEST(ServerErrorObject, ReadsTopLevelErrorOnly)
{
    auto error = Vostrel::Server::ReadServerError(
        R"({"error":{"message":"https://update","type":"Version","code":17,"title":"Update","when":"now"}})");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, 17);
    EXPECT_EQ(error->ToString(), "ServerErrorData: message=https://update type=Version code=17 title=Update when=now");
    // A nested error, an error that is a string instead of an object, and text that merely
    // contains the key must all give no result, so callers have to test the result before using
    // it.
    EXPECT_FALSE(Vostrel::Server::ReadServerError(R"({"data":{"error":{"code":1}}})"));
    EXPECT_FALSE(Vostrel::Server::ReadServerError(R"({"error":"text"})"));
    EXPECT_FALSE(Vostrel::Server::ReadServerError("not json {\"error\":{"));
}

TEST(ServerAddress, HttpsOrLoopbackHttpOnly)
{
    using Vostrel::Server::IsAllowedServerAddress;
    EXPECT_TRUE(IsAllowedServerAddress("https://game.example.com/api/"));
    EXPECT_TRUE(IsAllowedServerAddress("HTTPS://game.example.com/"));
    EXPECT_TRUE(IsAllowedServerAddress("http://127.0.0.1:8080/"));
    EXPECT_FALSE(IsAllowedServerAddress("http://game.example.com/"));
    // The whole host must be the loopback address. Here it is only the beginning of a longer name,
    // and in the next case it is user information, with the real host after the @.
    EXPECT_FALSE(IsAllowedServerAddress("http://127.0.0.1.evil.com/"));
    EXPECT_FALSE(IsAllowedServerAddress("http://127.0.0.1@evil.com/"));
    EXPECT_FALSE(IsAllowedServerAddress("ftp://127.0.0.1/"));
    // The scheme is right but the host is empty.
    EXPECT_FALSE(IsAllowedServerAddress("https:///"));

    using Vostrel::Server::IsPlaceholderAddress;
    // The last label of the host decides: invalid, example and test mark a placeholder.
    // "invalid.example.com" ends in com, and "mytest" is a different label from test, so neither
    // counts.
    EXPECT_TRUE(IsPlaceholderAddress(Vostrel::Server::ConnectionSettings::PlaceholderServer));
    EXPECT_TRUE(IsPlaceholderAddress("https://ping.invalid/Vostrel-Test?bundleId=x"));
    EXPECT_TRUE(IsPlaceholderAddress("https://game.vostrel.example/api/"));
    EXPECT_TRUE(IsPlaceholderAddress("https://server.test/"));
    EXPECT_FALSE(IsPlaceholderAddress("https://invalid.example.com/"));
    EXPECT_FALSE(IsPlaceholderAddress("https://mytest/"));
    EXPECT_FALSE(IsPlaceholderAddress("http://127.0.0.1:8080/"));

    // The connectivity check of a server given to the game pings that server.
    using Vostrel::Server::PingAddressOf;
    EXPECT_EQ(PingAddressOf("http://127.0.0.1:8080/"), "http://127.0.0.1:8080/Vostrel-Test");
    // A missing slash is added before the ping path, and in the next case the query is dropped;
    // keeping it would put the path behind ?env=qa, where it would no longer be a path.
    EXPECT_EQ(PingAddressOf("https://game.example.com/api"), "https://game.example.com/api/Vostrel-Test");
    EXPECT_EQ(PingAddressOf("https://game.example.com/api/?env=qa"), "https://game.example.com/api/Vostrel-Test");
}

TEST(ServerAddress, InsertedValuesTravelUnchanged)
{
    using Vostrel::Server::EncodeValue;
    // The colons and hyphens of a timestamp stay as they are, while characters that would split an
    // address, such as & = ? / #, are escaped.
    EXPECT_EQ(EncodeValue("2015-01-01T12:00:00Z"), "2015-01-01T12:00:00Z");
    EXPECT_EQ(EncodeValue("123"), "123");
    EXPECT_EQ(EncodeValue("a&b=c?d/e#f"), "a%26b%3Dc%3Fd%2Fe%23f");
    // A literal plus must become %2B, since many query readers turn a bare plus into a space.
    EXPECT_EQ(EncodeValue("+1 x"), "%2B1%20x");
    // Encoding works byte by byte: one accented letter is two bytes in UTF-8 and gives two
    // escapes.
    EXPECT_EQ(EncodeValue("\xC3\xA9"), "%C3%A9");
    // EscapeValue writes a space as +, EncodeValue as %20, so the two are not interchangeable.
    EXPECT_EQ(Vostrel::Server::EscapeValue("Ann Lee"), "Ann+Lee");
}

} // namespace
