// The root context's timed events, picture cache and player requests after a real start-up: one
// of each, the events with a connection handler of their own and the model sync's error
// handling, and the debug panel's event suite reaching the events through its contract.

#include "framework/scenes/DebugPanel.h"
#include "online/liveops/EventSystemService.h"
#include "online/liveops/RemoteImageService.h"
#include "online/liveops/RequestsManager.h"
#include "tests/app/compose/RoadTest.h"

using namespace Vostrel;

namespace {

class MainContextEventsTest : public Testing::RoadTest {};

TEST_F(MainContextEventsTest, TheEventsPicturesAndRequestsAreSharedAndWired)
{
    ASSERT_TRUE(RunStartUp());
    auto& binder = MainBinder();
    Log().Clear();

    auto events = binder.GetInstance<EventSystemService>();
    ASSERT_TRUE(events);
    EXPECT_EQ(events, binder.GetInstance<EventSystemService>());
    ASSERT_TRUE(events->connectionHandler);
    EXPECT_NE(events->connectionHandler, binder.GetInstance<Server::ConnectionHandler>());
    EXPECT_EQ(events->connectionHandler->eventStateModel, binder.GetInstance<EventStateModel>());
    EXPECT_EQ(events->networkCheck, binder.GetInstance<Server::NetworkCheck>());
    EXPECT_EQ(events->eventEndedSignal, binder.GetInstance<EventEndedSignal>());
    auto errors = std::dynamic_pointer_cast<ModelSyncErrorHandler>(events->modelSyncService);
    ASSERT_TRUE(errors);
    EXPECT_EQ(errors->modelSyncService, binder.GetInstance<ModelSyncService>());

    auto images = binder.GetInstance<RemoteImageService>();
    ASSERT_TRUE(images);
    EXPECT_EQ(events->remoteImageService, images);
    EXPECT_TRUE(images->routineRunner);
    EXPECT_TRUE(Server::IsPlaceholderAddress(images->StorageUrl()));

    auto requests = binder.GetInstance<RequestsManager>();
    ASSERT_TRUE(requests);
    EXPECT_EQ(requests, binder.GetInstance<RequestsManager>());
    EXPECT_EQ(requests->requestStateModel, binder.GetInstance<RequestStateModel>());

    // The debug suite's scores reach the service, which keeps none for an event never joined.
    auto debug = binder.GetInstance<IDebugEventSystem>();
    ASSERT_TRUE(debug);
    debug->UpdateEventScore("never-joined", 5);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Warning, "the player is not registered to event never-joined"));
}

} // namespace
