#pragma once

// The model sync service keeps the local game database in step with the game server. Only the
// editor's configuration upload is here so far: the login, the download and upload loop and the
// server requests come with the server-sync work.

#include "engine/routine/Routine.h"
#include "framework/data/GameDataTypes.h"
#include "framework/data/ModelServices.h"
#include "platform/promise/Promise.h"

#include <functional>
#include <string>

namespace Vostrel {

// How the service talks to the game server; this build talks to none.
enum class SyncType { Off = 0, On = 1 };

class ModelSyncService : public Data::ISyncService {
public:
    virtual ~ModelSyncService() = default;

    // Post-construction step, run once when the single instance is made.
    void PostConstruct() { Init(); }
    void Init();
    // Resolves at once when the service is not initialised, in the upload scene, inside the editor
    // with MirlSettingsData.IsConnectionEnabled false, or with the sync type Off; otherwise once
    // the server's first player-data answer has been handled.
    Platform::Promise<> TryConnectToServer();
    void SyncData() override {}
    SyncType ConfiguredSyncType() const { return m_syncType; }

    // Whether the loaded scene is the upload scene and the game runs inside the editor.
    static bool IsUploadScene();

    // A routine, for the caller to start on its own view, that uploads one configuration record:
    // its JSON with "id" set to its id, in a one-element array, for the record's table. Outside
    // the upload scene or the editor it logs an error and ends.
    template <Data::ConfigData T> Engine::Routine UploadConfig(T data)
    {
        return UploadWhenAllowed(
            [this, table = data.GetTableName(), body = UploadBody(data)] { return SendUploadConfig(table, body); });
    }

    // The request body for one record: [ {...the record..., "id": id} ].
    template <Data::ConfigData T> static std::string UploadBody(const T& data)
    {
        Platform::Json::Value record = Platform::Json::ToValue(data);
        record["id"] = data.GetId();
        Platform::Json::Value body = Platform::Json::Value::array();
        body.push_back(std::move(record));
        return body.dump();
    }

protected:
    // The routine that sends the body to the server's table. There is no game-server client yet,
    // so the request is logged as not sent.
    virtual Engine::Routine SendUploadConfig(const std::string& tableName, const std::string& body);

private:
    // Checks the scene when the routine runs, then runs the send.
    static Engine::Routine UploadWhenAllowed(std::function<Engine::Routine()> send);

    bool m_initialised = false;
    SyncType m_syncType = SyncType::Off;
    Platform::Promise<> m_firstPlayerData;
};

} // namespace Vostrel
