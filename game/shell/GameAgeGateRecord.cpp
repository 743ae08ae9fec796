/*
 * Forwards the age gate's integer reads and writes to the bound GameRecordStateModel; without one,
 * reads act as on an empty store and a write is dropped with a logged error.
 */
#include "game/shell/GameAgeGateRecord.h"

#include "engine/core/Debug.h"
#include "game/model/record/GameRecordStateModel.h"
#include "studio/core/WeppRoot.h"

namespace Game {
namespace {

std::shared_ptr<GameRecordStateModel> Record()
{
    Vostrel::BaseContext* context = Quorvane::WeppRoot::Context();
    // HasBinding is asked first, so GetInstance runs only for a bound type.
    if (!context || !context->GetInjectionBinder().HasBinding<GameRecordStateModel>())
        return nullptr;
    return context->GetInjectionBinder().GetInstance<GameRecordStateModel>();
}

} // namespace

bool GameAgeGateRecord::HasKey(const std::string& key) const
{
    auto record = Record();
    return record && record->HasKey(key);
}

int GameAgeGateRecord::GetInt(const std::string& key) const
{
    auto record = Record();
    // A missing record also reads as 0; HasKey tells that from a stored 0.
    return record ? record->GetInt(key) : 0;
}

void GameAgeGateRecord::SetInt(const std::string& key, int value)
{
    if (auto record = Record())
        record->SetData(key, value);
    else
        Engine::Debug::LogError("GameAgeGateRecord: no game record; " + key + " is not stored");
}

} // namespace Game
