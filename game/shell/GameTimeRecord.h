#pragma once

// A saved time stamp (state row "GameTimeRecordState") and the small view that refreshes it with
// the local time every five minutes for as long as its object lives.

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "framework/core/DateTime.h"
#include "framework/data/DateTimeCodec.h"
#include "framework/data/StateModel.h"
#include "framework/kernel/GameView.h"

#include <memory>
#include <string>

namespace Game {

class GameTimeRecordData : public Vostrel::Data::IStateData {
public:
    Vostrel::DateTime recordTime = Vostrel::DateTime::MinValue();

    std::string GetStateName() const override { return "GameTimeRecordState"; }
    std::string ToLogString() const override { return ToString(); }
    std::string ToString() const { return "GameRecordState: id="; }
    GameTimeRecordData Clone() const { return GameTimeRecordData(); }

    template <class V> void Fields(V& v) { v("recordTime", recordTime); }
};

class GameTimeRecordStateModel : public Vostrel::Data::StateModel<GameTimeRecordData> {
public:
    Vostrel::DateTime RecordTime() const { return _data.recordTime; }
    void SetRecordTime(Vostrel::DateTime value)
    {
        _data.recordTime = value;
        Save();
    }
};

class RankRecordTimeView : public Vostrel::GameView {
public:
    static constexpr float RecordInterval = 300.0f;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Start() override;
    // One more recording routine beside any that already runs.
    void StartRecordTime();

    std::shared_ptr<GameTimeRecordStateModel> recordStateModel;

private:
    static Engine::Routine RecordTime(Engine::Ref<RankRecordTimeView> self);
};

} // namespace Game
