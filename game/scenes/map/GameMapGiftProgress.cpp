/*
 * Shows a count against its maximum as a fill bar and as text; the version without arguments reads
 * both from the game record and passes them on.
 */
#include "game/scenes/map/GameMapGiftProgress.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameRecordStateModel.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<GameMapGiftProgress, Engine::Component, Quorvane::WeppUINormalButton>
    s_type("GameMapGiftProgress", [](Engine::TypeBuilder<GameMapGiftProgress>& t) {
        Quorvane::WeppUINormalButton::DescribeButtonFields(t);
        t.Field("m_progresText", &GameMapGiftProgress::m_progresText)
            .Field("m_progress", &GameMapGiftProgress::m_progress);
    });

} // namespace

void GameMapGiftProgress::DeclareInjections(Platform::Ioc::Injections& in)
{
    WeppUINormalButton::DeclareInjections(in);
    in(StateModel);
}

void GameMapGiftProgress::OnClick() { WeppUINormalButton::OnClick(); }

void GameMapGiftProgress::Fresh()
{
    // Prefers the injected record and falls back to the mission controller's; with neither, it
    // shows 0 of 0.
    std::shared_ptr<GameRecordStateModel> record = StateModel ? StateModel : MissionController::GetInstance().Record();
    Fresh(record ? record->CurTimeCount() : 0, record ? record->MaxTimeCount() : 0);
}

void GameMapGiftProgress::Fresh(int count, int max)
{
    if (m_progress)
        m_progress->SetFillAmount(max > 0 ? static_cast<float>(count) / static_cast<float>(max) : 0.0f);
    if (m_progresText)
        m_progresText->SetText(std::to_string(count) + "/" + std::to_string(max));
}

} // namespace Game
