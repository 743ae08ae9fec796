#pragma once

// The studio's saved record, the state row "WeppRecordState": minutes of play, the number of
// sessions, the end of the first-time flow, two test-group values and a free key-value store kept
// as JSON object text. Every setter saves the whole row at once.

#include "framework/data/StateModel.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Quorvane {

enum class GPType : int32_t { None = 0, Test_A = 1, Test_B = 2 };

struct WeppGlobalRecordData : Vostrel::Data::IStateData {
    int mGameDuration = 0;
    int mSessionNumber = 0;
    bool mFirstTimeFlowOver = false;
    int mFunnelSceneCount = 0;
    GPType curLocalGpType = GPType::None;
    GPType curGpType = GPType::None;
    std::string SaveStr;

    std::string GetStateName() const override { return "WeppRecordState"; }
    std::string ToLogString() const override { return "WeppRecordState"; }
    std::string ToString() const { return "WeppRecordState"; }
    WeppGlobalRecordData Clone() const { return *this; }
    template <class V> void Fields(V& v)
    {
        v("mGameDuration", mGameDuration)("mSessionNumber", mSessionNumber)("mFirstTimeFlowOver", mFirstTimeFlowOver)(
            "mFunnelSceneCount", mFunnelSceneCount)("curLocalGpType", curLocalGpType)("curGpType", curGpType)("SaveStr",
                                                                                                              SaveStr);
    }
};

class WeppGlobalRecordModel : public Vostrel::Data::StateModel<WeppGlobalRecordData> {
public:
    int GameDuration() const { return _data.mGameDuration; }
    void SetGameDuration(int minutes) { Store(_data.mGameDuration, minutes); }
    int SessionNumber() const { return _data.mSessionNumber; }
    void SetSessionNumber(int sessions) { Store(_data.mSessionNumber, sessions); }
    bool FirstTimeFlowOver() const { return _data.mFirstTimeFlowOver; }
    void SetFirstTimeFlowOver(bool over) { Store(_data.mFirstTimeFlowOver, over); }
    int FunnelSceneCount() const { return _data.mFunnelSceneCount; }
    void SetFunnelSceneCount(int count) { Store(_data.mFunnelSceneCount, count); }
    GPType CurGPType() const { return _data.curGpType; }
    void SetCurGPType(GPType type) { Store(_data.curGpType, type); }
    GPType CurLocalGPType() const { return _data.curLocalGpType; }
    void SetCurLocalGPType(GPType type) { Store(_data.curLocalGpType, type); }

    // The parsed store; an empty or unreadable text reads as no keys.
    const nlohmann::json& JsData();
    void SetData(const std::string& key, bool value) { Set(key, value); }
    void SetData(const std::string& key, int value) { Set(key, value); }
    void SetData(const std::string& key, float value) { Set(key, value); }
    void SetData(const std::string& key, const std::string& value) { Set(key, value); }
    void SetData(const std::string& key, const char* value) { Set(key, std::string(value)); }
    // Writes the store's text into the row and saves it.
    bool StateSave();

    bool GetBool(const std::string& key);
    int GetInt(const std::string& key);
    float GetFloat(const std::string& key);
    std::string GetString(const std::string& key);
    bool HasKey(const std::string& key);

private:
    template <class F, class V> void Store(F& field, V value)
    {
        field = value;
        Save();
    }
    void Set(const std::string& key, nlohmann::json value);
    // The store's member under the key; null when the store holds no such key.
    const nlohmann::json* Find(const std::string& key);

    nlohmann::json m_JsData;
    bool m_parsed = false;
};

} // namespace Quorvane
