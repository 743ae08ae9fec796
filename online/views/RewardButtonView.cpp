/*
 * Asks the server clock for a refresh when the application resumes.
 */
#include "online/views/RewardButtonView.h"

#include "engine/scene/TypeRegistry.h"

namespace Vostrel::Views {
namespace {

const Engine::TypeRegistrar<RewardButtonView, Engine::Component> s_view("RewardButtonView");

} // namespace

void RewardButtonView::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(serverTime);
}

void RewardButtonView::OnApplicationPause(bool paused)
{
    // The callback comes for both directions; only the return from a pause, with paused false,
    // goes on to the refresh.
    if (paused)
        return;
    if (logger)
        logger->Log("RewardButtonView - Requesting refresh of server time");
    if (serverTime)
        serverTime->Refresh();
}

} // namespace Vostrel::Views
