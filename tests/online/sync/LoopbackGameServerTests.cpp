// The loopback game server as the server-link tests use it, driven through a connection handler:
// log-in, download and upload of one player's rows, its answers for a stale token and an unknown
// player, a scripted error object, and refusal.

#include "app/tools/LoopbackGameServer.h"
#include "engine/settings/StoredSettings.h"
#include "framework/data/DateTimeCodec.h"
#include "online/sync/ConnectionHandler.h"
#include "online/sync/NetworkCheck.h"
#include "platform/json/JsonMapping.h"
#include "tests/online/sync/SyncInfoDB.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using Vostrel::Server::RequestResult;
using Vostrel::Server::RequestType;

// Each test gets its own server and its own store for the sync values. The handler reads its token
// from that store and the player id from the stored settings, so a test changes who it is by
// writing to those two places.
class LoopbackGameServerTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        ASSERT_TRUE(server.Start());
        // Shared by the whole process, so it is remembered before being replaced and put back in
        // TearDown.
        previousCheckUrl = Vostrel::Server::NetworkCheck::NetworkCheckUrl();
        Vostrel::Server::NetworkCheck::SetNetworkCheckUrl(server.PingUrl());
        Vostrel::Server::ConnectionSettings settings;
        // The handler takes its address once, at Init, so the server must be started first.
        settings.server = server.Url();
        handler.Init(db, nullptr, settings);
    }
    void TearDown() override
    {
        Vostrel::Server::NetworkCheck::SetNetworkCheckUrl(previousCheckUrl);
        server.Stop();
        EngineTest::TearDown();
    }
    // Sends one request and steps the engine until its callback has run, which lets the tests read
    // like blocking calls. After 2,000,000 frames it gives up and returns a pair with an empty
    // text.
    std::pair<RequestResult, std::string> Run(RequestType type, std::string data = {})
    {
        bool called = false;
        std::pair<RequestResult, std::string> outcome;
        Runtime().Routines().Start(handler.SendRequest(
            type,
            [&](RequestResult result, std::string text) {
                called = true;
                outcome = {result, std::move(text)};
            },
            std::move(data)));
        for (int frames = 0; !called && frames < 2000000; ++frames) {
            Step();
            // The transfer runs in real time and not in engine time, so each frame gives other
            // threads a chance to run.
            std::this_thread::yield();
        }
        return outcome;
    }
    // Logs in as a new player and keeps its id and token as the game would.
    void LogIn()
    {
        // A failed assertion in this helper leaves the helper but not the test that called it, so
        // later failures in the same test may only be consequences of this one.
        auto [result, text] = Run(RequestType::Login);
        ASSERT_EQ(result, RequestResult::Ok);
        auto answer = Platform::Json::Parse(text);
        ASSERT_TRUE(answer && answer->contains("playerId") && answer->contains("token")) << text;
        // The answer carries the id as a number and the settings keep it as text. It has to be
        // stored before the next request, because that request is sent for the stored player.
        Engine::StoredSettings::SetString("playerId", std::to_string((*answer)["playerId"].get<int64_t>()));
        db->syncInfo["token"] = (*answer)["token"].get<std::string>();
    }

    Loopback::LoopbackGameServer server;
    std::shared_ptr<Testing::SyncInfoDB> db = std::make_shared<Testing::SyncInfoDB>();
    Vostrel::Server::ConnectionHandler handler;
    std::string previousCheckUrl;
};

TEST_F(LoopbackGameServerTest, LogInDownloadAndUploadOnePlayer)
{
    // Fixes the id the server hands out, so it can be compared with a constant below.
    server.SetNextPlayerId(123);
    server.SetGameData("item_config", R"([{"id":"a"},{"id":"b"}])");
    LogIn();
    EXPECT_EQ(Engine::StoredSettings::GetString("playerId"), "123");

    // Uploaded before the download, so finding level 3 in the answer proves that the server kept
    // the row.
    auto [saved, saveText] = Run(RequestType::SyncData, R"({"playerData":{"profile":{"level":3}}})");
    EXPECT_EQ(saved, RequestResult::Ok);
    EXPECT_EQ(server.Uploads().size(), 1u);

    auto [result, text] = Run(RequestType::GetData);
    ASSERT_EQ(result, RequestResult::Ok);
    auto answer = Platform::Json::Parse(text);
    ASSERT_TRUE(answer);
    EXPECT_EQ((*answer)["gameData"]["item_config"].size(), 2u);
    EXPECT_EQ((*answer)["playerData"]["profile"]["level"], 3);
    EXPECT_FALSE((*answer)["runFullSync"].get<bool>());
    // The server answers its own clock, not a fixed time.
    auto now = Vostrel::Data::ParseRowDate((*answer)["lastConfigUpdate"].get<std::string>());
    ASSERT_TRUE(now);
    EXPECT_GT(*now, *Vostrel::Data::ParseRowDate("2026-01-01T00:00:00Z"));

    // Rows go down only when they were uploaded after the client's last update.
    const std::string uploadedAt = Platform::Json::Parse(saveText).value()["lastStateUpdate"].get<std::string>();
    // The upload time itself sends nothing, so the comparison is strictly later; 2020 lies before
    // the upload and an empty value means no earlier update, so both bring the row down.
    for (auto [since, sent] : {std::pair{uploadedAt, false}, {"2020-01-01T00:00:00Z", true}, {"", true}}) {
        db->syncInfo["lastStateUpdate"] = since;
        auto [again, againText] = Run(RequestType::GetData);
        ASSERT_EQ(again, RequestResult::Ok);
        EXPECT_EQ(Platform::Json::Parse(againText).value()["playerData"].contains("profile"), sent) << since;
    }

    // A second log-in of the same player keeps its id.
    LogIn();
    EXPECT_EQ(Engine::StoredSettings::GetString("playerId"), "123");
}

TEST_F(LoopbackGameServerTest, AnswersErrorObjectsForStaleTokensUnknownPlayersAndScripts)
{
    LogIn();
    // Changes the client's copy alone; the server still expects the token it gave out at log-in.
    db->syncInfo["token"] = "stale";
    auto [stale, staleText] = Run(RequestType::GetData);
    EXPECT_EQ(stale, RequestResult::OkWithErrorInside);
    // If no error can be read, value_or supplies a default object, so the check can fail instead
    // of throwing.
    EXPECT_EQ(Vostrel::Server::ReadServerError(staleText).value_or(Vostrel::Server::ServerErrorData{}).code, 401);

    // The token is still the stale one, yet the expected code is 500 and not 401, so the server
    // looks for the player before it compares tokens.
    Engine::StoredSettings::SetString("playerId", "999");
    auto [unknown, unknownText] = Run(RequestType::GetData);
    EXPECT_EQ(unknown, RequestResult::OkWithErrorInside);
    auto error = Vostrel::Server::ReadServerError(unknownText);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, 500);
    // Compared letter by letter. The model sync tests script this same text to make the client
    // start as a new player, so the two have to agree.
    EXPECT_EQ(error->message, "User not foundPlayer not found");

    server.ScriptError("version", 17, "https://store.example/update", "Update");
    auto [update, updateText] = Run(RequestType::GetVersion);
    EXPECT_EQ(update, RequestResult::OkWithErrorInside);
    EXPECT_EQ(Vostrel::Server::ReadServerError(updateText).value_or(Vostrel::Server::ServerErrorData{}).title,
              "Update");
    EXPECT_EQ(Run(RequestType::GetVersion).first, RequestResult::Ok); // a script answers once
}

TEST_F(LoopbackGameServerTest, RefusesWhileToldAndListensAgain)
{
    // The handler keeps the url it got in SetUp, so the server has to come back on the same port
    // to be reached again.
    const int port = server.Port();
    server.SetRefusing(true);
    EXPECT_EQ(Run(RequestType::GetVersion).first, RequestResult::NoInternet); // its ping is refused too
    server.SetRefusing(false);
    EXPECT_EQ(server.Port(), port);
    EXPECT_EQ(Run(RequestType::GetVersion).first, RequestResult::Ok);
}

} // namespace
