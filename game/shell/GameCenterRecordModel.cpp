#include "game/shell/GameCenterRecordModel.h"

#include "engine/settings/StoredSettings.h"
#include "publishing/sdk/QvPServices.h"
#include "studio/core/WeppRoot.h"

namespace Game {

GameCenterData& GameCenterData::Instance()
{
    static GameCenterData instance;
    return instance;
}

int GameCenterData::Advance(const char* achievement, int startCount)
{
    const int count = Engine::StoredSettings::GetInt(achievement, startCount) + 1;
    Engine::StoredSettings::SetInt(achievement, count);
    Engine::StoredSettings::Save();
    Vostrel::QvPlugins::QvPSocial::ReportProgress(achievement, count);
    return count;
}

void GameCenterData::CupidWatcher()
{
    Vostrel::BaseContext* context = Quorvane::WeppRoot::Context();
    if (!context || !context->GetInjectionBinder().HasBinding<GameCenterRecordModel>())
        return;
    if (auto model = context->GetInjectionBinder().GetInstance<GameCenterRecordModel>())
        model->AddCupidWatcher();
}

} // namespace Game
