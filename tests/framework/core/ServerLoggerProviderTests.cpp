#include "framework/core/ServerLoggerProvider.h"

#include "engine/scene/SceneObject.h"
#include "engine/settings/StoredSettings.h"
#include "framework/core/DataTree.h"
#include "tests/framework/core/FrameworkTest.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

using namespace Vostrel;
using ::testing::HasSubstr;

namespace {

// A log server on 127.0.0.1 that accepts one client and reads what it sent.
class LogServer {
public:
    LogServer()
    {
        m_fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(m_fd, 4);
        socklen_t length = sizeof address;
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~LogServer()
    {
        if (m_client >= 0)
            close(m_client);
        close(m_fd);
    }
    int Port() const { return m_port; }
    // Everything received until `text` has arrived, or what came before the peer went quiet.
    std::string ReadUntil(const std::string& text)
    {
        if (m_client < 0) {
            m_client = accept(m_fd, nullptr, nullptr);
            timeval wait{2, 0};
            setsockopt(m_client, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        }
        char buffer[4096];
        while (m_received.find(text) == std::string::npos) {
            ssize_t n = recv(m_client, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            m_received.append(buffer, static_cast<size_t>(n));
        }
        return m_received;
    }

private:
    int m_fd = -1;
    int m_client = -1;
    int m_port = 0;
    std::string m_received;
};

class ServerLoggerProviderTest : public Testing::FrameworkTest {
protected:
    void TearDown() override
    {
        ServerLoggerProvider::SetConfigurationReader(nullptr);
        FrameworkTest::TearDown();
    }

    ServerLoggerProvider* AddProvider()
    {
        return Engine::SceneObject::Create("Log")->AddComponent<ServerLoggerProvider>();
    }

    // Points the configuration "serverLogger" at an address.
    static void ConfigureServer(const std::string& ip, int port)
    {
        ServerLoggerProvider::SetConfigurationReader([ip, port](std::string_view id) {
            if (id != "serverLogger")
                return Data::DataElement::Null();
            return Data::DataElement::Parse(R"({"ip": ")" + ip + R"(", "port": )" + std::to_string(port) + "}");
        });
    }
};

TEST_F(ServerLoggerProviderTest, AnnouncesModulesThenSendsEachAdmittedLine)
{
    LogServer server;
    CoreLogger::RegisterModule("Audio");
    int tasks = CoreLogger::RegisterModule("Tasks");
    ServerLoggerProvider::SetServerAddress("127.0.0.1", server.Port());
    ServerLoggerProvider* provider = AddProvider();
    ASSERT_TRUE(provider->IsConnected());
    EXPECT_TRUE(Engine::Runtime::Current().PersistentScene() == provider->GetSceneObject()->GetScene());

    Step(750); // 12.5 s of game time at 60 fps
    CoreLogger::LogWarning(tasks, "x");

    std::string received = server.ReadUntil("12.5:x\r\n");
    EXPECT_EQ(received.rfind("+node|Default|VostrelLog\r\n+node|Audio|VostrelLog\r\n+node|Tasks|VostrelLog\r\n"
                             "+log|",
                             0),
              0u)
        << received;
    EXPECT_THAT(received, HasSubstr("+log|VostrelLog|ServerLoggerProvider|debug|0:provider set\r\n"));
    EXPECT_THAT(received, HasSubstr("+log|VostrelLog|Tasks|warning|12.5:x\r\n"));
    // Passthrough: the replaced provider heard the line too.
    EXPECT_FALSE(logger.Matching("warning|Tasks|x").empty());
}

TEST_F(ServerLoggerProviderTest, ProviderSetIsSentEvenWithTheLoggerDisabledAndBreaksCannotForgeLines)
{
    LogServer server;
    CoreLogger::SetEnabled(false);
    ServerLoggerProvider::SetServerAddress("127.0.0.1", server.Port());
    AddProvider();
    CoreLogger::LogError("Default", "evil\r\n+log|VostrelLog|Default|info|0:forged");
    CoreLogger::LogError("Default", "caf\xC3\xA9");

    std::string received = server.ReadUntil("caf?\r\n");
    EXPECT_THAT(received, HasSubstr("|debug|0:provider set\r\n"));
    EXPECT_THAT(received,
                HasSubstr("+log|VostrelLog|Default|error|0:evil\\r\\n+log|VostrelLog|Default|info|0:forged\r\n"));
    EXPECT_THAT(received, HasSubstr("+log|VostrelLog|Default|error|0:caf?\r\n"));
}

TEST_F(ServerLoggerProviderTest, AddressComesFromStoredSettingsThenConfigurationThenDefault)
{
    struct Case {
        const char* name;
        bool storeIp;
        std::string ip;
        bool storePort;
        int port;
        bool configured;
        std::string expected;
    };
    const Case cases[] = {
        {"stored", true, "10.0.0.2", true, 9000, true, "10.0.0.2:9000"},
        {"empty stored ip", true, "", true, 9000, true, "10.1.1.1:7000"},
        {"stored port 0", true, "10.0.0.2", true, 0, true, "10.1.1.1:7000"},
        {"only the ip stored", true, "10.0.0.2", false, 0, true, "10.1.1.1:7000"},
        {"nothing stored or configured", false, "", false, 0, false, "127.0.0.1:28777"},
    };
    ServerLoggerProvider provider; // not on an object: only its address rules are used
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::StoredSettings::DeleteAll();
        if (c.storeIp)
            Engine::StoredSettings::SetString(ServerLoggerProvider::IP_KEY, c.ip);
        if (c.storePort)
            Engine::StoredSettings::SetInt(ServerLoggerProvider::PORT_KEY, c.port);
        if (c.configured)
            ConfigureServer("10.1.1.1", 7000);
        else
            ServerLoggerProvider::SetConfigurationReader(nullptr);
        EXPECT_EQ(provider.GetServerAddress().ToString(), c.expected);
    }
}

TEST_F(ServerLoggerProviderTest, WithoutAServerTheWarningIsWrittenAndLinesFollowPassthrough)
{
    int freePort = 0;
    {
        LogServer closed; // its port is free again once it is gone
        freePort = closed.Port();
    }
    ConfigureServer("127.0.0.1", freePort);
    int tasks = CoreLogger::RegisterModule("Tasks");
    ServerLoggerProvider* provider = AddProvider();
    EXPECT_FALSE(provider->IsConnected());
    EXPECT_FALSE(logger.Matching("warning|ServerLoggerProvider|failed to connect to socket: ").empty());
    CoreLogger::LogWarning(tasks, "still here");
    EXPECT_EQ(logger.Matching("warning|Tasks|still here").size(), 1u);

    provider->passthrough = false;
    CoreLogger::SetProvider(&logger);
    CoreLogger::SetProvider(provider); // reads outputs without passthrough
    CoreLogger::LogWarning(tasks, "dropped");
    EXPECT_TRUE(logger.Matching("warning|Tasks|dropped").empty());
}

TEST_F(ServerLoggerProviderTest, DestroyingTheProviderPutsTheReplacedOneBack)
{
    ServerLoggerProvider* provider = AddProvider();
    EXPECT_EQ(CoreLogger::Provider(), provider);
    Engine::Object::Destroy(provider->GetSceneObject());
    Step();
    EXPECT_EQ(CoreLogger::Provider(), &logger);
    CoreLogger::LogWarning("Default", "after");
    EXPECT_EQ(logger.Matching("warning|Default|after").size(), 1u);
}

} // namespace
