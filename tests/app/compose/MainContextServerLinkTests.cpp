// The root context's server-link bindings after a real start-up: a new connection handler for
// each component, initialised on the game database; one network check with its shared signal,
// which also answers the publishing views' connection check.

#include "online/sync/ConnectionHandler.h"
#include "online/sync/NetworkCheck.h"
#include "publishing/views/ConnectionCheck.h"
#include "tests/app/compose/RoadTest.h"

using namespace Vostrel;

namespace {

class MainContextServerLinkTest : public Testing::RoadTest {};

TEST_F(MainContextServerLinkTest, EachComponentGetsItsOwnHandlerAndAllShareOneCheck)
{
    ASSERT_TRUE(RunStartUp());
    auto& binder = MainBinder();
    Log().Clear();
    auto first = binder.GetInstance<Server::ConnectionHandler>();
    auto second = binder.GetInstance<Server::ConnectionHandler>();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->gameDB, binder.GetInstance<Data::IGameDB>());
    // The shipped framework configuration names a placeholder server.
    EXPECT_EQ(first->BaseUrl(), "https://game.vostrel.example/api/");
    EXPECT_TRUE(Server::IsPlaceholderAddress(first->BaseUrl()));
    EXPECT_EQ(first->RequestHeaders().size(), 4u);

    auto check = binder.GetInstance<Server::NetworkCheck>();
    ASSERT_TRUE(check);
    EXPECT_EQ(check, binder.GetInstance<Server::NetworkCheck>());
    EXPECT_EQ(check->networkConnectionChangedSignal, binder.GetInstance<Server::NetworkConnectionChangedSignal>());
    ASSERT_TRUE(check->genericDialog);
    EXPECT_FALSE(check->HasInternetConnection());
    EXPECT_TRUE(binder.GetInstance<Server::ServerResponseSignal>());
    EXPECT_EQ(binder.GetInstance<Server::ServerResponseSignal>(), binder.GetInstance<Server::ServerResponseSignal>());
    EXPECT_EQ(Log().Count(Engine::LogType::Error), 0u);
    for (const std::string& line : Log().Messages(Engine::LogType::Warning))
        ADD_FAILURE() << line;

    // The check polls the placeholder ping address, which fails at once: still offline, no signal.
    std::vector<bool> changes;
    check->networkConnectionChangedSignal->AddListener([&](bool online) { changes.push_back(online); });
    Step(600);
    EXPECT_FALSE(check->HasInternetConnection());
    EXPECT_TRUE(changes.empty());

    // The publishing views ask the same check: offline, and its popup on the general dialog.
    auto views = binder.GetInstance<Publishing::IConnectionCheck>();
    ASSERT_TRUE(views);
    EXPECT_EQ(views, binder.GetInstance<Publishing::IConnectionCheck>());
    EXPECT_FALSE(views->HasInternetConnection());
    Log().Clear();
    views->ShowNoConnectionPopup();
    EXPECT_EQ(Log().Count(Engine::LogType::Error), 0u);
}

} // namespace
