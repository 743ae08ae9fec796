#pragma once

// The event views' test scene: the timed events on the game database with the server clock at
// the day each case sets, their requests and pictures against the loopback game server, and the
// rows each case seeds (events, the player's event rows, requests).

#include "engine/render/ImageCodec.h"
#include "framework/core/QvPlayerPrefs.h"
#include "framework/data/DateTimeCodec.h"
#include "framework/data/RequestStateModel.h"
#include "framework/data/SocialStateModel.h"
#include "online/liveops/EventSystemService.h"
#include "online/liveops/RemoteImageService.h"
#include "online/sync/ConnectionHandler.h"
#include "tests/online/views/ViewsFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace Testing {

// Failed event requests, kept.
struct KeptErrors : Vostrel::IServerErrorHandler {
    void HandleErrorResponse(Vostrel::Server::RequestResult, const std::string& response) override
    {
        handled.push_back(response);
    }
    std::vector<std::string> handled;
};

class EventViewsTest : public ViewsTest {
protected:
    static Vostrel::DateTime Day(int day, int hour = 12) { return Vostrel::DateTime(2024, 3, day, hour, 0, 0); }

    void SetUp() override
    {
        ViewsTest::SetUp();
        SetNow(Day(2));
        Vostrel::QvPlayerPrefs::SetValue("playerId", "123");
    }

    // An event row of "event_config", from day `start` to day `end` at midnight.
    void Event(const std::string& id, int start, int end, const std::string& extra = {})
    {
        auto date = [](int day) { return Vostrel::Data::FormatRowDate(Vostrel::DateTime(2024, 3, day, 0, 0, 0)); };
        Config("event_config", id,
               R"({"id":")" + id + R"(","startTime":")" + date(start) + R"(","endTime":")" + date(end) + "\"" + extra +
                   "}");
    }
    // The player's row of an event, as a download leaves it.
    void Registered(const std::string& id)
    {
        m_db->SaveSharedStateRow("event_state", id,
                                 R"({"id":")" + id + R"(","score":0,"bucket":1,"isConcluded":false})",
                                 Vostrel::Data::SyncStatus::Updated);
    }
    // A request row addressed to the player, or sent by the player to `receiver`.
    void Request(const std::string& id, const std::string& sender, const std::string& receiver,
                 Vostrel::RequestStatus status)
    {
        m_db->SaveSharedStateRow("request_state", id,
                                 R"({"id":")" + id + R"(","sender":")" + sender + R"(","receiver":")" + receiver +
                                     R"(","type":1,"status":)" + std::to_string(static_cast<int>(status)) + "}",
                                 Vostrel::Data::SyncStatus::Updated);
    }
    // A one-pixel picture the server's storage answers under the path.
    void Picture(const std::string& path)
    {
        std::vector<Engine::Color32> pixel(1);
        std::vector<uint8_t> png = Engine::ImageCodec::EncodePng(1, 1, pixel);
        server.SetPicture(path, std::string(png.begin(), png.end()));
    }

    // Online, with the event requests and the pictures going to the loopback server.
    void Connect()
    {
        GoOnline();
        handler->socialStateModel = Get<Vostrel::SocialStateModel>();
        handler->eventStateModel = Get<Vostrel::EventStateModel>();
        Vostrel::Server::ConnectionSettings settings;
        settings.server = server.Url();
        handler->Init(m_db, nullptr, settings);
        images->storageServer = server.StorageUrl();
    }

    // The event service, made once the test's rows are in, and bound in the scene's context.
    std::shared_ptr<Vostrel::EventSystemService> Events()
    {
        if (m_events)
            return m_events;
        images->routineRunner = std::make_shared<EngineRoutines>(Runtime().Routines());
        images->Init("b1");
        m_events = std::make_shared<Vostrel::EventSystemService>();
        m_events->serverTime = Get<Vostrel::ServerTime>();
        m_events->eventConfigModel = Get<Vostrel::EventConfigModel>();
        m_events->eventStateModel = Get<Vostrel::EventStateModel>();
        m_events->gameDB = m_db;
        m_events->playerInfoService = Get<Vostrel::PlayerInfoService>();
        m_events->connectionHandler = handler;
        m_events->modelSyncService = errors;
        m_events->syncSharedStateSignal = Get<Vostrel::Data::SyncSharedStateSignal>();
        m_events->networkCheck = network;
        m_events->remoteImageService = images;
        m_events->eventEndedSignal = Get<Vostrel::EventEndedSignal>();
        m_events->logger = Get<Vostrel::ILogger>();
        m_events->Init(&Vostrel::CoroutineFactory::Instance());
        Bind(m_events);
        Bind(images);
        Share<Vostrel::EventConfigModel>();
        Share<Vostrel::SocialStateModel>();
        return m_events;
    }

    std::shared_ptr<Vostrel::Server::ConnectionHandler> handler =
        std::make_shared<Vostrel::Server::ConnectionHandler>();
    std::shared_ptr<KeptErrors> errors = std::make_shared<KeptErrors>();
    std::shared_ptr<Vostrel::RemoteImageService> images = std::make_shared<Vostrel::RemoteImageService>();
    std::shared_ptr<Vostrel::EventSystemService> m_events;
};

} // namespace Testing
