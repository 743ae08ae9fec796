/*
 * Writes the current time to the injected record model when the view starts and again after every
 * RecordInterval, in a routine that lasts as long as the view.
 */
#include "game/shell/GameTimeRecord.h"

#include "engine/scene/TypeRegistry.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<RankRecordTimeView, Engine::Component, Vostrel::GameView> s_view("RankRecordTimeView");

} // namespace

void RankRecordTimeView::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(recordStateModel);
}

void RankRecordTimeView::Start()
{
    GameView::Start();
    StartRecordTime();
}

void RankRecordTimeView::StartRecordTime() { StartRoutine(RecordTime(Engine::Ref<RankRecordTimeView>(this))); }

Engine::Routine RankRecordTimeView::RecordTime(Engine::Ref<RankRecordTimeView> self)
{
    // Tested again after each wait, so the loop ends without touching a view that has gone.
    while (self) {
        // A missing model skips the write but not the loop.
        if (self->recordStateModel)
            self->recordStateModel->SetRecordTime(Vostrel::DateTime::Now());
        co_yield Engine::WaitForSeconds{RecordInterval};
    }
}

} // namespace Game
