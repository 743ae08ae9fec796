#pragma once

// A log provider that streams the module logger's lines to a log server over TCP. Placed in a
// scene (or added at run time), it survives scene loads, keeps the provider it replaces, installs
// itself and connects: one "+node|<module>|VostrelLog" line per registered module, then one
// "+log|VostrelLog|<module>|<word>|<game time>:<message>" line per admitted log line, each ending
// in CR LF. With `passthrough` every line also goes to the replaced provider's output.
//
// The address comes from the stored settings (IP_KEY, PORT_KEY), else from the application
// configuration "serverLogger" ({"ip", "port"}), else `defaultServer`. Nothing is read back from
// the server and there is no reconnection: Connect() again after a failure.
//
// Inside a field, CR and LF are sent as the two-character texts "\r" and "\n", so a message can
// never end a line early and forge another; characters outside ASCII are sent as '?'.
// Main thread only; a send blocks for at most `sendTimeout` milliseconds.

#include "engine/scene/Component.h"
#include "framework/core/CoreLogger.h"
#include "framework/core/DataElement.h"
#include "framework/core/ServerAddress.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Platform::Net {
class TcpClient;
}

namespace Vostrel {

class ServerLoggerProvider : public Engine::Component, public CoreLogger::ILoggerProvider {
public:
    static constexpr const char* IP_KEY = "ServerLoggerProvider_IP_KEY";
    static constexpr const char* PORT_KEY = "ServerLoggerProvider_PORT_KEY";
    static constexpr const char* ModuleName = "ServerLoggerProvider";

    // Reads an application configuration by id; the application object installs it.
    using ConfigurationReader = std::function<Data::DataElementPtr(std::string_view id)>;
    static void SetConfigurationReader(ConfigurationReader reader);

    ServerLoggerProvider();
    ~ServerLoggerProvider() override;

    // Set on the component.
    ServerAddress defaultServer{"127.0.0.1", 28777};
    bool passthrough = true;
    int sendTimeout = 1000;

    // Each read builds a new output that captures `passthrough` as it is now.
    CoreLogger::Output LogTrace() override;
    CoreLogger::Output LogInfo() override;
    CoreLogger::Output LogDebug() override;
    CoreLogger::Output LogNotice() override;
    CoreLogger::Output LogWarning() override;
    CoreLogger::Output LogError() override;
    CoreLogger::Output LogCritical() override;

    // Both keys stored, a non-empty ip and a port other than 0.
    static bool HasSavedServerAddress();
    ServerAddress GetServerAddress() const;
    static void SetServerAddress(const std::string& ip, int port);

    void Connect();
    bool IsConnected() const;

    // The wire lines, CR LF included.
    static std::string NodeLine(std::string_view module);
    static std::string LogLine(std::string_view module, std::string_view word, std::string_view message);

    void Awake() override;
    void OnApplicationQuit() override;
    // Puts the replaced provider back, so the logger never calls into a destroyed component.
    void OnDestroy() override;

private:
    struct Link;

    CoreLogger::Output MakeOutput(std::string word, CoreLogger::Output previous) const;
    void DropSocket();

    CoreLogger::ILoggerProvider* _oldProvider = nullptr;
    CoreLogger::Output _oldLogTrace;
    CoreLogger::Output _oldLogInfo;
    CoreLogger::Output _oldLogDebug;
    CoreLogger::Output _oldLogNotice;
    CoreLogger::Output _oldLogWarning;
    CoreLogger::Output _oldLogError;
    CoreLogger::Output _oldLogCritical;
    // The socket, shared with the installed outputs so that they never outlive it.
    std::shared_ptr<Link> m_link;
};

} // namespace Vostrel
