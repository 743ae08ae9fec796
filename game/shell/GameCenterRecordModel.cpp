#include "game/shell/GameCenterRecordModel.h"

#include "studio/core/WeppRoot.h"

namespace Game {

void GameCenterData::CupidWatcher()
{
    Vostrel::BaseContext* context = Quorvane::WeppRoot::Context();
    if (!context || !context->GetInjectionBinder().HasBinding<GameCenterRecordModel>())
        return;
    if (auto model = context->GetInjectionBinder().GetInstance<GameCenterRecordModel>())
        model->AddCupidWatcher();
}

} // namespace Game
