/*
 * Registers the upload view with the engine's type registry under the name "UploadConfig" and adds
 * its own injected fields to those its base view declares.
 */
#include "online/sync/UploadConfig.h"

#include "engine/scene/TypeRegistry.h"

namespace Vostrel {
namespace {
const Engine::TypeRegistrar<UploadConfig, Engine::Component> s_type("UploadConfig");
} // namespace

void UploadConfig::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(gameDB)(itemConfigModel)(achievementsConfigModel)(leaderboardConfigModel)(generalParametersConfigModel);
    in(categoryConfigModel)(textConfigModel)(modelSyncService)(rankConfigModel)(injectionBinder);
}

} // namespace Vostrel
