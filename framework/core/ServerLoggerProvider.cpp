/*
 * Forwards module log lines to a TCP log server while chaining to the provider that was active
 * before. Awake saves that provider's outputs, installs this one and calls Connect, which finds
 * the address, opens the socket and announces the modules. The outputs made by MakeOutput share
 * one Link with the component, so they follow the socket as Connect and DropSocket replace or
 * remove it. Quitting and destruction both drop the socket, and destruction also hands logging
 * back.
 */
#include "framework/core/ServerLoggerProvider.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/settings/StoredSettings.h"
#include "framework/core/DataPrimitve.h"
#include "framework/core/NumberFormat.h"
#include "platform/net/TcpClient.h"

namespace Vostrel {

// Outputs hold this Link and not the socket itself, so an output handed out before a later Connect
// sends through the new socket, and one that outlives the connection finds none.
struct ServerLoggerProvider::Link {
    std::unique_ptr<Platform::Net::TcpClient> socket;
    bool IsConnected() const { return socket && socket->IsConnected(); }
};

namespace {

ServerLoggerProvider::ConfigurationReader& Reader()
{
    // A function-local static is built on first use, so the reader can be set whatever the
    // initialization order of other files. Until then it is empty, which GetServerAddress tests
    // for.
    static ServerLoggerProvider::ConfigurationReader reader;
    return reader;
}

// One field of a wire line: CR and LF become visible escapes, and each character outside ASCII
// (a UTF-8 sequence) becomes one '?'.
void AppendField(std::string& line, std::string_view text)
{
    // The bytes are read as unsigned because a signed char from 0x80 up would be negative and pass
    // the ASCII test. For "é" (C3 A9) the lead byte writes '?' and the second byte writes nothing.
    for (unsigned char c : text) {
        if (c == '\r')
            line += "\\r";
        else if (c == '\n')
            line += "\\n";
        else if (c < 0x80)
            line.push_back(static_cast<char>(c));
        else if (c >= 0xC0)
            line.push_back('?');
        // Continuation bytes belong to the '?' already written.
    }
}

const Engine::TypeRegistrar<ServerLoggerProvider, Engine::Component>
    s_type("ServerLoggerProvider", [](Engine::TypeBuilder<ServerLoggerProvider>& t) {
        t.Field("defaultServer", &ServerLoggerProvider::defaultServer)
            .Field("passthrough", &ServerLoggerProvider::passthrough)
            .Field("sendTimeout", &ServerLoggerProvider::sendTimeout);
    });

} // namespace

void ServerLoggerProvider::SetConfigurationReader(ConfigurationReader reader) { Reader() = std::move(reader); }

// The Link is made here and never replaced, so the methods use m_link without a null check; what
// may be null is the socket inside it.
ServerLoggerProvider::ServerLoggerProvider() : m_link(std::make_shared<Link>()) {}

ServerLoggerProvider::~ServerLoggerProvider() = default;

std::string ServerLoggerProvider::NodeLine(std::string_view module)
{
    std::string line = "+node|";
    AppendField(line, module);
    line += "|VostrelLog\r\n";
    return line;
}

std::string ServerLoggerProvider::LogLine(std::string_view module, std::string_view word, std::string_view message)
{
    std::string line = "+log|VostrelLog|";
    AppendField(line, module);
    line.push_back('|');
    // The word goes in unescaped, since MakeOutput is given fixed plain words; module and message
    // can hold line breaks and pass through AppendField.
    line += word;
    line.push_back('|');
    line += NumberFormat::ToText(Engine::Time::GameTime());
    line.push_back(':');
    AppendField(line, message);
    line += "\r\n";
    return line;
}

CoreLogger::Output ServerLoggerProvider::MakeOutput(std::string word, CoreLogger::Output previous) const
{
    // Passthrough is copied, so changing it later does not affect outputs already built. The
    // lambda captures no pointer to the component and stays callable after the component is gone.
    const bool pass = passthrough;
    std::shared_ptr<Link> link = m_link;
    return [word = std::move(word), previous = std::move(previous), pass, link](const std::string& module,
                                                                                const std::string& message) {
        if (link->IsConnected()) {
            std::string line = LogLine(module, word, message);
            int64_t sent = link->socket->Send(line);
            // The signed comparison treats a negative result as a failure just like a partial
            // send. The failure goes to the engine's log because reporting it through CoreLogger
            // could lead back into this output. The digit tells whether passthrough was on (1) or
            // off (2).
            if (sent < static_cast<int64_t>(line.size()))
                Engine::Debug::Log(std::string("ServerLoggerProvider: socket.Send fail ") + (pass ? "1 " : "2 ") +
                                   link->socket->LastError().message);
        }
        // Runs whether or not the line was sent, so local logging continues without a server. The
        // previous output is empty when there was no provider to replace.
        if (pass && previous)
            previous(module, message);
    };
}

CoreLogger::Output ServerLoggerProvider::LogTrace() { return MakeOutput("trace", _oldLogTrace); }
CoreLogger::Output ServerLoggerProvider::LogInfo() { return MakeOutput("info", _oldLogInfo); }
CoreLogger::Output ServerLoggerProvider::LogDebug() { return MakeOutput("debug", _oldLogDebug); }
CoreLogger::Output ServerLoggerProvider::LogNotice() { return MakeOutput("notice", _oldLogNotice); }
CoreLogger::Output ServerLoggerProvider::LogWarning() { return MakeOutput("warning", _oldLogWarning); }
CoreLogger::Output ServerLoggerProvider::LogError() { return MakeOutput("error", _oldLogError); }
CoreLogger::Output ServerLoggerProvider::LogCritical() { return MakeOutput("critical", _oldLogCritical); }

bool ServerLoggerProvider::HasSavedServerAddress()
{
    try {
        using Engine::StoredSettings;
        // The keys are tested before the values are read. A store that throws counts as having no
        // address, which sends GetServerAddress on to its next source.
        return StoredSettings::HasKey(IP_KEY) && StoredSettings::HasKey(PORT_KEY) &&
               !StoredSettings::GetString(IP_KEY).empty() && StoredSettings::GetInt(PORT_KEY) != 0;
    } catch (const Engine::StoredSettingsException& e) {
        Engine::Debug::LogWarning(std::string("ServerLoggerProvider: stored address unreadable: ") + e.what());
        return false;
    }
}

ServerAddress ServerLoggerProvider::GetServerAddress() const
{
    // The sources are tried in order, and a failure in one falls through to the next. The values
    // are read a second time here, so this read needs its own catch even though the check has just
    // succeeded.
    if (HasSavedServerAddress()) {
        try {
            return ServerAddress(Engine::StoredSettings::GetString(IP_KEY), Engine::StoredSettings::GetInt(PORT_KEY));
        } catch (const Engine::StoredSettingsException&) {
            // Fall through to the configuration.
        }
    }
    if (const auto& read = Reader()) {
        try {
            // An exception from the reader or from converting a field ends in the catch below, and
            // defaultServer is returned.
            Data::DataElementPtr config = read("serverLogger");
            if (config && !config->IsNull())
                return ServerAddress(Data::As<std::string>(config->Get("ip")), Data::As<int32_t>(config->Get("port")));
        } catch (const std::exception& e) {
            Engine::Debug::LogWarning(std::string("ServerLoggerProvider: configuration serverLogger unreadable: ") +
                                      e.what());
        }
    }
    return defaultServer;
}

void ServerLoggerProvider::SetServerAddress(const std::string& ip, int port)
{
    // This stores the address without touching the current connection; the next Connect picks it
    // up. Storing an empty ip or port 0 makes HasSavedServerAddress false, so the configuration or
    // the default applies again.
    try {
        Engine::StoredSettings::SetString(IP_KEY, ip);
        Engine::StoredSettings::SetInt(PORT_KEY, port);
    } catch (const Engine::StoredSettingsException& e) {
        Engine::Debug::LogWarning(std::string("ServerLoggerProvider: address not stored: ") + e.what());
    }
}

bool ServerLoggerProvider::IsConnected() const { return m_link->IsConnected(); }

void ServerLoggerProvider::DropSocket()
{
    // The null test makes repeated calls harmless, as when quitting is followed by destruction.
    // The Link stays, so existing outputs see no connection and skip sending.
    if (m_link->socket) {
        m_link->socket->Disconnect();
        m_link->socket->Close();
        m_link->socket.reset();
    }
}

void ServerLoggerProvider::Connect()
{
    // The old socket goes first, so the progress lines below are not sent over a connection about
    // to be replaced.
    DropSocket();
    CoreLogger::LogDebug(ModuleName, "creating socket...");
    auto socket = std::make_unique<Platform::Net::TcpClient>();
    if (!socket->Create()) {
        CoreLogger::LogWarning(ModuleName, "failed to create socket: " + socket->LastError().message +
                                               ", stack:  - reverting to previous logger");
        return;
    }
    CoreLogger::LogInfo(ModuleName, "socket created");
    socket->SetSendTimeout(sendTimeout);
    m_link->socket = std::move(socket);

    ServerAddress address = GetServerAddress();
    CoreLogger::LogInfo(ModuleName, "server is in " + address.ToString());
    bool connected = false;
    // The range is checked before the cast to 16 bits, which would otherwise wrap: 70000 would
    // become port 4464.
    if (address.port <= 0 || address.port > 65535) {
        CoreLogger::LogWarning(ModuleName, "failed to connect to socket: port " + std::to_string(address.port) +
                                               " is out of range");
    } else if (!m_link->socket->Connect(address.ip, static_cast<uint16_t>(address.port), sendTimeout)) {
        CoreLogger::LogWarning(ModuleName, "failed to connect to socket: " + m_link->socket->LastError().message);
    } else {
        connected = true;
    }
    if (!connected) {
        // An unconnected socket is not kept; without one, outputs go on to the previous provider
        // when passthrough is on.
        DropSocket();
        return;
    }

    // Modules registered at this moment are announced. A failed send is reported straight to the
    // replaced provider's warning output, since this provider's own would use the same failing
    // socket.
    for (const std::string& module : CoreLogger::Modules()) {
        std::string line = NodeLine(module);
        if (m_link->socket->Send(line) < static_cast<int64_t>(line.size()) && _oldLogWarning)
            _oldLogWarning(ModuleName, "failed to send registraion of module " + module);
    }
    LogDebug()(ModuleName, "provider set");
}

void ServerLoggerProvider::Awake()
{
    if (Engine::Runtime::Exists())
        Engine::Runtime::Current().DontDestroyOnLoad(GetSceneObject());
    // The old provider and its outputs must be taken before SetProvider. Afterwards
    // CoreLogger::Provider() would be this object, and passthrough would chain to itself.
    _oldProvider = CoreLogger::Provider();
    if (_oldProvider) {
        _oldLogTrace = _oldProvider->LogTrace();
        _oldLogInfo = _oldProvider->LogInfo();
        _oldLogDebug = _oldProvider->LogDebug();
        _oldLogNotice = _oldProvider->LogNotice();
        _oldLogWarning = _oldProvider->LogWarning();
        _oldLogError = _oldProvider->LogError();
        _oldLogCritical = _oldProvider->LogCritical();
    }
    CoreLogger::SetProvider(this);
    // Connecting comes after the installation, so what Connect logs already passes through this
    // provider and reaches the saved outputs.
    Connect();
}

void ServerLoggerProvider::OnApplicationQuit() { DropSocket(); }

void ServerLoggerProvider::OnDestroy()
{
    DropSocket();
    // The old provider is restored just when this one is still installed, so a provider set later
    // is not displaced.
    if (CoreLogger::Provider() == this && _oldProvider)
        CoreLogger::SetProvider(_oldProvider);
}

} // namespace Vostrel
