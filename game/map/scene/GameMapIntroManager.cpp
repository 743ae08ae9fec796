/*
 * Receives the studio's global record by injection and marks the first-time flow over in it when
 * the introduction ends.
 */
#include "game/map/scene/GameMapIntroManager.h"

#include "engine/core/Debug.h"
#include "engine/scene/TypeRegistry.h"
#include "studio/core/WeppGlobalRecordModel.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<GameMapIntroManager, Engine::Component> s_type("GameMapIntroManager");

} // namespace

void GameMapIntroManager::DeclareInjections(Platform::Ioc::Injections& in)
{
    // The base view's own injections must still be declared, since this override replaces its
    // version.
    GameView::DeclareInjections(in);
    in(globalRecordModel);
}

void GameMapIntroManager::IntroEnd()
{
    if (!globalRecordModel) {
        Engine::Debug::LogError("GameMapIntroManager->IntroEnd: no global record; the first-time flow stays open");
        return;
    }
    globalRecordModel->SetFirstTimeFlowOver(true);
}

} // namespace Game
