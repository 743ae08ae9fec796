// The data exchange of the model sync service: applying a download to the local database,
// collecting and uploading the rows changed locally, the sync values, and the editor's
// configuration upload.

#include "online/sync/ModelSyncService.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "framework/data/DateTimeCodec.h"
#include "framework/data/NumberParsing.h"
#include "framework/data/ServerTime.h"
#include "framework/kernel/GameApplication.h"
#include "framework/scenes/GeneralDialogService.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Vostrel {

using Platform::Json::Value;
using Server::RequestResult;
using Server::RequestResultName;
using Server::RequestType;

namespace {

// Picks the bound services: never written from a download.
constexpr std::string_view ServicesTable = "mirl_config";
// Shared-state tables are recognised by this ending alone, whereas configuration tables must
// appear in the database's own list of names.
constexpr std::string_view SharedTablePostfix = "_state";

// The row's "id" as text: a text as it is, a number in decimal; nothing for anything else.
std::optional<std::string> RowId(const Value& row)
{
    if (!row.is_object())
        return std::nullopt;
    auto id = row.find("id");
    if (id == row.end())
        return std::nullopt;
    if (id->is_string())
        return id->get<std::string>();
    // The number 7 and the text "7" give the same id, so the server may send either form for one
    // row.
    if (id->is_number_integer())
        return std::to_string(id->get<int64_t>());
    // Only a number with a fraction or exponent gets here; its JSON text serves as the id, so 1.5
    // becomes "1.5".
    if (id->is_number())
        return id->dump();
    return std::nullopt;
}

// A character's position is its six-bit value: Base64Encode indexes this text and Base64Decode
// searches it, so the order of the characters must not change.
constexpr std::string_view Base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

// The length counts bytes and leaves out the suffix: with 200, a text of 200 bytes comes back
// whole, while one of 201 gives its first 200 bytes plus the suffix.
std::string ModelSyncService::Cut(const std::string& text, size_t length)
{
    return text.size() > length ? text.substr(0, length) + "... TRUNCATED" : text;
}

// ---- applying a download ----

void ModelSyncService::HandleGetdataResponse(RequestResult result, std::string response)
{
    // An answer that comes after start-up stopped waiting is dropped before anything is stored or
    // signalled, so the data the game started with does not change under it.
    if (_timedOut) {
        LogWarning("ModelSync - Stopping sync flow due to time out");
        return;
    }
    Log("HandleGetdataResponse (result=" + RequestResultName(result) + ")\nresponse=" + Cut(response));
    if (result != RequestResult::Ok) {
        HandleErrorResponse(result, std::move(response));
        return;
    }
    // The whole answer is parsed before the first write. An answer that is no object takes the
    // same way as a server failure, and start-up is not completed here.
    std::optional<Value> json = Platform::Json::Parse(response);
    if (!json || !json->is_object()) {
        LogError("the download is no JSON object; nothing of it is stored");
        HandleErrorResponse(RequestResult::InternalServerError, {});
        return;
    }
    if (!_editorMode)
        UpdateSyncInfo(*json);

    // These lists gather a table name or state id for each row stored, and the signals go out only
    // after all the writes, so a listener that reloads finds the complete download. A table with
    // three stored rows is named three times; the lists are not made unique.
    Data::SyncNames configs;
    Data::SyncNames shared;
    Data::SyncNames states;

    if (auto gameData = json->find(keyGameData); gameData != json->end() && gameData->is_object()) {
        const std::vector<std::string> tables =
            _gameDB ? _gameDB->GetAllConfigTableNames() : std::vector<std::string>{};
        for (const auto& [table, rows] : gameData->items()) {
            Log("Got config updates for config: " + table);
            // The name comes from the server and has to match a local configuration table exactly.
            // The services table is refused even when the database lists it, and without a
            // database the list is empty, so every table is refused.
            if (table == ServicesTable || std::find(tables.begin(), tables.end(), table) == tables.end()) {
                LogError("the download names \"" + table + "\", which is no configuration table it may write; skipped");
                continue;
            }
            if (!rows.is_array())
                continue;
            for (const Value& received : rows) {
                // The id is read from the row as received, before PostReceive: a blob row such as
                // {"id": 7, "data": "..."} carries its id beside the data, and unwrapping keeps
                // only what was inside the data.
                std::optional<std::string> id = RowId(received);
                if (!id) {
                    LogError("a row of " + table + " has no id; skipped");
                    continue;
                }
                const std::string data = PostReceive(received).dump();
                Log("Saving config: table=" + table + " id=" + *id + " data=" + Cut(data));
                if (_gameDB)
                    _gameDB->SaveConfig(table, *id, data);
                configs.push_back(table);
            }
        }
    }

    if (!_editorMode) {
        for (const char* key : {keySharedStateData, keyListStateData})
            if (auto tables = json->find(key); tables != json->end() && tables->is_object())
                HandleSharedStateResponse(*tables, shared);

        if (auto playerData = json->find(keyPlayerData); playerData != json->end() && playerData->is_object()) {
            // A row changed here since its last upload is newer than any copy the server holds:
            // it stays, and the next upload takes it up.
            const std::vector<std::string> pending = _gameDB ? _gameDB->PendingStateIds() : std::vector<std::string>{};
            for (const auto& [stateId, received] : playerData->items()) {
                const std::string text = PostReceive(received).dump();
                // An empty object carries no state, so it neither overwrites the local row nor
                // appears among the changed states.
                if (text == "{}")
                    continue;
                if (std::find(pending.begin(), pending.end(), stateId) != pending.end()) {
                    Log("ModelSync - keeping the local state " + stateId + ", changed since its last upload");
                    continue;
                }
                if (_gameDB)
                    _gameDB->SyncState(stateId, text);
                states.push_back(stateId);
            }
        }
    }

    // Each signal is sent only when something of its kind was stored, and before CompleteStartup,
    // so the models are told of new rows before the start-up promise resolves.
    if (!configs.empty() && syncConfigsSignal)
        syncConfigsSignal->Dispatch(configs);
    if (!shared.empty() && syncSharedStateSignal)
        syncSharedStateSignal->Dispatch(shared);
    if (!states.empty() && syncStatesSignal)
        syncStatesSignal->Dispatch(states);

    _loggedIn = true;
    _syncState = SyncLoopState::Connected;
    _reloggedAfterExpiry = false;

    if (!_editorMode) {
        // Only a JSON true asks for the full upload; a number or the text "true" does not.
        auto fullSync = json->find(keyRunFullSync);
        if (fullSync != json->end() && fullSync->is_boolean() && fullSync->get<bool>()) {
            Log("ModelSync - Running full sync");
            // The marking has to come before TrySyncData, which collects only the rows that count
            // as outdated; the other way round, the upload could miss rows that had not changed.
            if (_gameDB)
                _gameDB->SetStateDataAsOutdated();
            Start(TrySyncData());
        }
    }

    Log("Sending event OnModelSyncCompleted");
    _timedOut = false;
    CompleteStartup();
}

// Each value is checked and stored by itself, so a missing or malformed one leaves its stored
// predecessor in place and does not stop the others.
void ModelSyncService::UpdateSyncInfo(const Value& response)
{
    // Time stamps travel as texts; anything else, or a text that reads as no time, is left out.
    auto stamp = [&](const char* key, const char* logged) -> std::optional<std::string> {
        auto it = response.find(key);
        if (it == response.end())
            return std::nullopt;
        // The stamp is checked by parsing but stored as the server's own text, so no reformatting
        // can alter it.
        if (!it->is_string() || !Data::ParseRowDate(it->get<std::string>())) {
            LogError(std::string("the server's ") + key + " " + it->dump() + " is no time; ignored");
            return std::nullopt;
        }
        const std::string value = it->get<std::string>();
        Log(std::string(logged) + value);
        SaveSync(key, value);
        return value;
    };
    stamp(keyLastStateUpdate, "Got lastStateUpdate:");
    // Of the four stamps only this one also sets the server clock, and only after it has passed
    // the time check.
    if (std::optional<std::string> config = stamp(keyLastConfigUpdate, "Got lastConfigUpdate:"))
        SetServerTime(*config);
    stamp(keyLastSharedStateUpdate, "Got lastSharedStateUpdate:");
    stamp(keyPlayerCreateDate, "Got createdDate:");
    if (auto it = response.find(keyMaxProgress); it != response.end()) {
        // The range is checked on the 64-bit value before the cast to 32 bits: 3000000000 is above
        // INT32_MAX and is ignored instead of turning into a negative progress.
        if (!it->is_number_integer() || it->get<int64_t>() < INT32_MIN || it->get<int64_t>() > INT32_MAX) {
            LogError("the server's maxProgress " + it->dump() + " is no whole number; ignored");
        } else {
            const int32_t remote = static_cast<int32_t>(it->get<int64_t>());
            Log("ModelSync - got MaxProgress:" + std::to_string(remote));
            // Progress from a download only ever rises: with 10 stored, a remote 12 is reported,
            // while 8 or another 10 is ignored.
            if (remote > GetMaxProgress())
                ReportMaxProgress(remote);
            else
                Log("ModelSync - got a lower remote maxProgress, ignoring it");
        }
    }
}

// Serves both the download and the answer to an upload. It writes rows and appends table names,
// but sends no signal: the caller does that once, after all its tables are through.
void ModelSyncService::HandleSharedStateResponse(const Value& tables, Data::SyncNames& affectedSharedStateTables)
{
    for (const auto& [table, rows] : tables.items()) {
        if (rows.is_null())
            break;
        Log("Got sharedItem updates for sharedItem: " + table);
        // The name must be longer than the ending, so "guild_state" passes while a bare "_state"
        // is refused.
        if (table.size() <= SharedTablePostfix.size() || !table.ends_with(SharedTablePostfix)) {
            LogError("the server names \"" + table + "\", which is no shared-state table; skipped");
            continue;
        }
        if (!rows.is_array())
            continue;
        // The pending ids are read once per table, before its rows are written. A row whose id is
        // among them keeps its local content, since the server's copy does not yet have that
        // change.
        const std::vector<std::string> pending =
            _gameDB ? _gameDB->PendingSharedStateIds(table) : std::vector<std::string>{};
        for (const Value& row : rows) {
            std::optional<std::string> id = RowId(row);
            if (!id) {
                LogError("a row of " + table + " has no id; skipped");
                continue;
            }
            if (std::find(pending.begin(), pending.end(), *id) != pending.end()) {
                Log("ModelSync - keeping the local row " + table + " " + *id + ", changed since its last upload");
                continue;
            }
            // Shared rows are stored as received; unlike configuration and player rows they do not
            // pass through PostReceive.
            const std::string data = row.dump();
            Log("Saving sharedItem: table=" + table + " id=" + *id + " data=" + Cut(data));
            if (_gameDB)
                _gameDB->SaveSharedState(table, *id, data);
            affectedSharedStateTables.push_back(table);
        }
    }
}

void ModelSyncService::SetServerTime(const std::string& text)
{
    if (_serverTime)
        _serverTime->Set(text);
}

// ---- uploading ----

Engine::Routine ModelSyncService::TrySyncData()
{
    // With nothing outdated, or with no database, the request is still sent with an empty
    // playerData object; its answer can bring new stamps, the server time and shared rows all the
    // same.
    Data::SyncUpdates updates = _gameDB ? _gameDB->GetOutdatedData() : Data::SyncUpdates{};
    Value body = Value::object();
    body[keyPlayerData] = Value::object();
    for (const auto& [stateId, text] : updates.playerData) {
        // The database holds rows as JSON text. Parsing them first nests them in the body as
        // objects; adding the text itself would send a quoted string.
        std::optional<Value> state = Platform::Json::Parse(text);
        if (!state) {
            LogError("the stored state " + stateId + " is no JSON; it is not sent");
            continue;
        }
        body[keyPlayerData][stateId] = std::move(*state);
    }
    for (const auto& [table, rows] : updates.listStateData) {
        for (const std::string& text : rows) {
            std::optional<Value> row = Platform::Json::Parse(text);
            if (!row) {
                LogError("a stored row of " + table + " is no JSON; it is not sent");
                continue;
            }
            // The object and the table's array come into being with the first row added, so a body
            // without shared rows has no listStateData key at all, unlike playerData, which is set
            // up front.
            body[keyListStateData][table].push_back(std::move(*row));
        }
    }
    const std::string text = body.dump();
    Log("TrySyncData updates:\n" + text);
    Engine::Routine request = Send(RequestType::SyncData, &ModelSyncService::HandleSyncStateResponse, text);
    co_yield std::move(request);
}

void ModelSyncService::HandleSyncStateResponse(RequestResult result, std::string response)
{
    if (_timedOut) {
        LogWarning("ModelSync - Stopping sync flow due to time out");
        return;
    }
    if (result != RequestResult::Ok) {
        // The rows stay InProgress: the database turns them back to Outdated at the next start.
        HandleErrorResponse(result, std::move(response));
        return;
    }
    std::optional<Value> json = Platform::Json::Parse(response);
    if (json && json->is_object()) {
        // A value that is not a text is stored as its JSON text, so the number 5 is kept as "5"; a
        // missing key leaves the stored value alone.
        auto text = [&](const char* key, const char* logged) {
            auto it = json->find(key);
            if (it == json->end())
                return;
            const std::string value = it->is_string() ? it->get<std::string>() : it->dump();
            Log(std::string(logged) + value);
            SaveSync(key, value);
        };
        text(keyLastStateUpdate, "Got lastStateUpdate:");
        text(keyLastSharedStateUpdate, "Got lastSharedStateUpdate:");
        text(keyPlayerCreateDate, "Got createdDate:");
        if (auto it = json->find(keyMaxProgress); it != json->end()) {
            if (it->is_number_integer()) {
                Log("Got MaxProgress:" + it->dump());
                SaveSync(keyMaxProgress, it->dump());
            } else {
                LogError("the server's maxProgress " + it->dump() + " is no whole number; ignored");
            }
        }
        if (auto it = json->find(keyServerTime); it != json->end() && it->is_string())
            SetServerTime(it->get<std::string>());
        // The answer may return shared rows too. They take the same path as in a download, so rows
        // with pending local changes are kept here as well.
        if (auto it = json->find(keyListStateData); it != json->end() && it->is_object()) {
            Data::SyncNames shared;
            HandleSharedStateResponse(*it, shared);
            if (!shared.empty() && syncSharedStateSignal)
                syncSharedStateSignal->Dispatch(shared);
        }
    } else {
        LogError("the upload's answer is no JSON object; its values are not stored");
    }
    // The Ok result alone confirms the upload, so this runs even when the answer's body could not
    // be read. It names InProgress as the status to leave: a row set back to Outdated while the
    // request was under way is not meant and waits for the next upload.
    if (_gameDB)
        _gameDB->SetSyncStatus(Data::SyncStatus::InProgress, Data::SyncStatus::Updated);
}

void ModelSyncService::HandleServerTimeResponse(RequestResult result, std::string response)
{
    if (result != RequestResult::Ok) {
        HandleErrorResponse(result, std::move(response));
        return;
    }
    std::optional<Value> json = Platform::Json::Parse(response);
    if (!json || !json->is_object())
        return;
    // An Ok answer without a text under this key leaves the clock as it was.
    if (auto it = json->find(keyServerTime); it != json->end() && it->is_string())
        SetServerTime(it->get<std::string>());
}

// ---- blob rows ----

bool ModelSyncService::IsBlobData(const Value& row)
{
    // The key count separates a blob from an ordinary row that happens to have a data field:
    // {"id", "data"} counts as a blob, a row with data and three other keys does not.
    return row.is_object() && row.size() < 4 && row.contains("data");
}

Value ModelSyncService::PostReceive(const Value& row)
{
    if (!IsBlobData(row))
        return row;
    // The row is const, so [] cannot add a missing key; IsBlobData has already made sure that
    // "data" exists.
    const Value& data = row["data"];
    std::optional<std::string> decoded = data.is_string() ? Base64Decode(data.get<std::string>()) : std::nullopt;
    std::optional<Value> json = decoded ? Platform::Json::Parse(*decoded) : std::nullopt;
    // A small ordinary row can look like a blob, so a failed decode returns it whole. For {"id":
    // "1", "data": "hello"} the five characters are no multiple of four, decoding gives nothing,
    // and the row is stored unchanged.
    if (!json) {
        Engine::Debug::LogError("ModelSync - a blob row's data is no Base64 of JSON; the row is kept as it came");
        return row;
    }
    return *json;
}

std::string ModelSyncService::Base64Encode(std::string_view text)
{
    std::string out;
    // Each started group of three bytes takes four characters: for 4 bytes, (4 + 2) / 3 * 4 gives
    // 8.
    out.reserve((text.size() + 2) / 3 * 4);
    for (size_t i = 0; i < text.size(); i += 3) {
        const size_t left = std::min<size_t>(3, text.size() - i);
        uint32_t chunk = 0;
        // Missing bytes of the last group count as zero. The cast to unsigned char matters: where
        // char is signed, a byte from 0x80 up would extend its sign over the bytes already in the
        // chunk.
        for (size_t k = 0; k < 3; ++k)
            chunk = (chunk << 8) | (k < left ? static_cast<unsigned char>(text[i + k]) : 0u);
        // A group of n bytes gives n + 1 characters, the rest is padding. "Ma" makes the chunk
        // 0x4D6100, whose first three six-bit values are 19, 22 and 4, so the result is "TWE=".
        for (size_t k = 0; k < 4; ++k)
            out += k <= left ? Base64Alphabet[(chunk >> (18 - 6 * k)) & 0x3F] : '=';
    }
    return out;
}

std::optional<std::string> ModelSyncService::Base64Decode(std::string_view text)
{
    std::string out;
    uint32_t chunk = 0;
    int bits = 0;
    size_t padding = 0;
    for (char c : text) {
        if (c == '=') {
            ++padding;
            continue;
        }
        // Padding may stand only at the end, so two encoded texts joined as "TQ==TQ==" are
        // refused.
        if (padding)
            return std::nullopt;
        // Line breaks and spaces are not skipped: one character outside the alphabet makes the
        // whole text invalid.
        const size_t at = Base64Alphabet.find(c);
        if (at == std::string_view::npos)
            return std::nullopt;
        // For "TWE=", T and W give 19 * 64 + 22 = 1238 with 12 bits; dropping 4 leaves 77, "M". E
        // then gives 10 bits, whose upper eight are 97, "a". The chunk is not cleared between
        // bytes: used bits move up and out, and the mask hides them.
        chunk = (chunk << 6) | static_cast<uint32_t>(at);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((chunk >> bits) & 0xFF);
        }
    }
    // The length includes the padding, so "TWE" without its "=" is refused. An empty text passes
    // and decodes to an empty text, not to nothing.
    if (padding > 2 || (text.size() % 4) != 0)
        return std::nullopt;
    return out;
}

// ---- the dialog nothing calls ----

void ModelSyncService::ShowErrorDialog(const std::string& title, const std::string& message, const std::string& button)
{
    GameApplication* application = GameApplication::Instance();
    IGeneralDialogService* dialogs = application ? application->GeneralDialog() : nullptr;
    if (!dialogs) {
        LogError("no dialog service; \"" + title + "\" is not shown");
        return;
    }
    auto data = std::make_shared<GeneralDialogData>();
    data->title = title;
    data->message = message;
    data->hasCloseButton = false;
    // The callback keeps a plain pointer to this service, so the service has to outlive the
    // dialog's button.
    if (!button.empty())
        data->buttons.push_back(std::make_shared<DialogButtonData>(button, [this] { ResumeConnectionAfterHold(); }));
    dialogs->Show(data, true, false, false);
}

// ---- the editor's configuration upload ----

bool ModelSyncService::IsUploadScene()
{
    // The match is case-sensitive and may fall anywhere in the name: "ConfigUpload" counts,
    // "upload" does not. Without an active scene the answer is false.
    const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    return Engine::Application::IsEditor() && scene && scene->Name().find("Upload") != std::string::npos;
}

// The function is taken by value so that it, and the table and body it captured, live in this
// coroutine's frame; a reference could dangle once the caller has returned.
Engine::Routine ModelSyncService::UploadWhenAllowed(std::function<Engine::Routine()> send)
{
    if (!IsUploadScene()) {
        Engine::Debug::LogError("Uploading is only allowed from upload scene & in kestro editor");
        co_return;
    }
    // The sending routine is made only after the scene check has passed, so a refused upload never
    // builds a request.
    Engine::Routine sending = send();
    co_yield std::move(sending);
}

// Both texts are references, and a coroutine keeps the reference, not a copy: the caller must keep
// them alive until the routine has run. For UploadConfig they sit in the function held by
// UploadWhenAllowed.
Engine::Routine ModelSyncService::SendUploadConfig(const std::string& serverTableName, const std::string& body)
{
    Engine::Routine request =
        Send(RequestType::UploadConfig, &ModelSyncService::HandleUploadConfigResponse, body, serverTableName);
    co_yield std::move(request);
}

Value ModelSyncService::PreSend(Value record, bool isBlob)
{
    if (!isBlob)
        return record;
    // The braces build an object with the single key "data". UploadBody adds "id" afterwards,
    // outside the Base64, which makes two keys and stays below the limit IsBlobData sets.
    return Value{{"data", Base64Encode(record.dump())}};
}

std::string ModelSyncService::FirstCharToUpper(std::string text)
{
    // The cast is needed because toupper is undefined for negative values other than EOF, which a
    // plain char can hold.
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

std::string ModelSyncService::AdjustTableToServerTableName(std::string_view tableName)
{
    std::string name(tableName);
    // Both spellings are removed wherever they stand, not just at the end, and the search restarts
    // from the front until none is left: "shop_config_item" becomes "shop_item" and, in the end,
    // "ShopItem".
    for (std::string_view suffix : {"_Config", "_config"})
        for (size_t at = name.find(suffix); at != std::string::npos; at = name.find(suffix))
            name.erase(at, suffix.size());
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        // A zero stands for the missing character after the last one, so a trailing "_" is kept.
        // So is one before a digit: "level_2_map" gives "Level_2Map".
        const unsigned char next = i + 1 < name.size() ? static_cast<unsigned char>(name[i + 1]) : 0;
        if (name[i] == '_' && std::islower(next)) {
            out += static_cast<char>(std::toupper(next));
            ++i;
        } else {
            out += name[i];
        }
    }
    // A name made of nothing but the suffix, such as "_config", ends up here; the error is logged
    // and the empty name is still returned.
    if (out.empty())
        Engine::Debug::LogError("Error - empty or null input as table name");
    return FirstCharToUpper(std::move(out));
}

void ModelSyncService::HandleUploadConfigResponse(RequestResult result, std::string response)
{
    if (result == RequestResult::Ok) {
        Log("HandleUploadConfigRepsonse (result=" + RequestResultName(result) + ")\nresponse=" + Cut(response));
        return;
    }
    // The response is logged, in full, before it is moved into the error handler; after the move
    // its content could no longer be relied on.
    LogError("Error response: " + RequestResultName(result) + " response: " + response);
    HandleErrorResponse(result, std::move(response));
}

} // namespace Vostrel
