#pragma once

// A fresh game database built from the shipped text sources, with every model binding of the
// root context, and recording stand-ins for the services above the framework (analytics, sync,
// rewards, social network). Configuration rows are added before a model is first asked for,
// since models load when they are made.

#include "framework/data/GameDbBuilder.h"
#include "framework/data/ModelBindings.h"
#include "framework/data/ModelServices.h"
#include "framework/data/ServerTime.h"
#include "framework/data/SyncSignals.h"
#include "framework/kernel/LifeCycleSignals.h"
#include "framework/kernel/Logger.h"
#include "framework/kernel/RoutineRunner.h"
#include "platform/json/DateTimeText.h"
#include "tests/framework/data/GameDbFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

struct RecordingAnalytics : Vostrel::Data::IGameAnalytics {
    struct Report {
        std::string level;
        bool won, firstTime, firstWin;
        int32_t score;
    };
    void LevelReport(const std::string& level, bool won, bool firstTime, bool firstWin, int32_t score) override
    {
        reports.push_back({level, won, firstTime, firstWin, score});
        if (onReport)
            onReport();
    }
    std::vector<Report> reports;
    std::function<void()> onReport;
};

struct CountingSync : Vostrel::Data::ISyncService {
    void SyncData() override { ++syncs; }
    int syncs = 0;
};

// Starts nothing, so the server clock does not count: it stands at the time the test sets.
struct StillRoutineRunner : Vostrel::IRoutineRunner {
    Engine::RoutineHandle StartCoroutine(Engine::Routine) override { return {}; }
    void StopCoroutine(const Engine::RoutineHandle&) override {}
};

struct ScriptedRewards : Vostrel::Data::IRewardService {
    Vostrel::Data::RewardData CollectRandomReward(const std::string& rewardConfigId,
                                                  const std::vector<std::string>& subset, bool checkIfEligible) override
    {
        asked.push_back({rewardConfigId, subset, checkIfEligible});
        return answer;
    }
    struct Ask {
        std::string rewardConfigId;
        std::vector<std::string> subset;
        bool checked;
    };
    std::vector<Ask> asked;
    Vostrel::Data::RewardData answer;
};

struct RecordingSocialNetwork : Vostrel::Data::ISocialNetworkService {
    void Init() override {}
    std::string UserId() const override { return "fb-me"; }
    void FacebookNotificationRequest(const std::string& message, const std::string& title,
                                     const std::vector<Vostrel::GenericPropertyData>&,
                                     const std::vector<std::string>& recipients) override
    {
        notifications.push_back({message, title, recipients});
    }
    struct Notification {
        std::string message, title;
        std::vector<std::string> recipients;
    };
    std::vector<Notification> notifications;
};

class EconomyTest : public GameDbTest {
protected:
    void SetUp() override
    {
        GameDbTest::SetUp();
        std::string error;
        ASSERT_TRUE(Vostrel::Data::GameDbBuilder::Build(AssetsDir() / "DB", ShippedPath(), error)) << error;
        m_db = std::make_shared<Vostrel::Data::GameDB>();
        m_db->InitDB();
        m_binder = std::make_unique<Platform::Ioc::InjectionBinder>();
        m_commands = std::make_unique<Platform::Ioc::CommandBinder>(*m_binder);
        m_binder->Bind<Vostrel::Data::IGameDB>().ToValue(m_db);
        m_binder->Bind<Vostrel::Data::SyncStatesSignal>().ToSingleton();
        m_binder->Bind<Vostrel::Data::SyncConfigsSignal>().ToSingleton();
        m_binder->Bind<Vostrel::Data::SyncSharedStateSignal>().ToSingleton();
        m_binder->Bind<Vostrel::ILogger>().ToValue(std::shared_ptr<Vostrel::ILogger>(Vostrel::EngineLogger::Default()));
        m_binder->Bind<Vostrel::Data::IGameAnalytics>().ToValue(
            std::shared_ptr<Vostrel::Data::IGameAnalytics>(analytics));
        m_binder->Bind<Vostrel::Data::ISyncService>().ToValue(std::shared_ptr<Vostrel::Data::ISyncService>(sync));
        m_binder->Bind<Vostrel::Data::IRewardService>().ToValue(
            std::shared_ptr<Vostrel::Data::IRewardService>(rewards));
        m_binder->Bind<Vostrel::Data::ISocialNetworkService>().ToValue(
            std::shared_ptr<Vostrel::Data::ISocialNetworkService>(m_socialNetwork));
        m_binder->Bind<Vostrel::IRoutineRunner>().ToValue(std::make_shared<StillRoutineRunner>());
        m_binder->Bind<Vostrel::GamePausedSignal>().ToSingleton();
        m_binder->Bind<Vostrel::GameQuitSignal>().ToSingleton();
        Vostrel::ModelBindings::BindAll(*m_binder, *m_commands);
        // The server clock stands still, in a zone without offset.
        Get<Vostrel::ServerTime>()->SetUtcOffset(Vostrel::TimeSpan());
        SetNow(m_now);
        Log().Clear();
    }
    void TearDown() override
    {
        m_commands.reset();
        m_binder.reset();
        m_db.reset();
        GameDbTest::TearDown();
    }

    template <class T> std::shared_ptr<T> Get() { return m_binder->GetInstance<T>(); }

    // The server time arrives, as the sync hands it over: the clock's "now" from then on.
    void SetNow(Vostrel::DateTime now)
    {
        m_now = now;
        Get<Vostrel::ServerTime>()->Set(Platform::Json::FormatIsoDateTime(now.Ticks(), true));
    }

    // A configuration row, before its model is first asked for.
    void Config(const std::string& table, const std::string& id, const std::string& json)
    {
        ASSERT_TRUE(m_db->SaveConfig(table, id, json)) << table << " " << id;
    }
    // A state row as the server would have left it (in step), before its model is first asked for.
    void State(const std::string& stateId, const std::string& json) { ASSERT_TRUE(m_db->SyncState(stateId, json)); }
    // "<data>|<sync flag>" of a stored state row.
    std::string StoredState(const std::string& stateId) const
    {
        auto rows = LocalRows("SELECT state_data, state_sync FROM state WHERE state_id = " + Literal(stateId));
        return rows.empty() ? "(no row)" : rows[0];
    }
    std::vector<std::string> SharedRows(const std::string& table) const
    {
        return LocalRows("SELECT " + table + "_id, " + table + "_data FROM " + table + " ORDER BY rowid");
    }

    Vostrel::DateTime m_now{2024, 3, 10, 12, 0, 0};
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<CountingSync> sync = std::make_shared<CountingSync>();
    std::shared_ptr<ScriptedRewards> rewards = std::make_shared<ScriptedRewards>();
    std::shared_ptr<RecordingSocialNetwork> m_socialNetwork = std::make_shared<RecordingSocialNetwork>();
    std::shared_ptr<Vostrel::Data::GameDB> m_db;
    std::unique_ptr<Platform::Ioc::InjectionBinder> m_binder;
    std::unique_ptr<Platform::Ioc::CommandBinder> m_commands;
};

} // namespace Testing
