/*
 * Runs the TCP client against real sockets on the loopback address: a small listener takes a port
 * from the system, a client connects to it, and what was sent is read back on the accepted side.
 * The cases cover an exchange with a reconnect, addresses that fail, and the time-outs for
 * connecting and for sending. The tests start no threads, so a connection is accepted only after
 * Connect has returned; the kernel finishes the handshake in the listen queue meanwhile.
 */
#include "platform/net/TcpClient.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

using Platform::Net::TcpClient;

namespace {

// A listening socket on 127.0.0.1 with a port of the system's choice.
class LoopbackListener {
public:
    explicit LoopbackListener(int backlog = 8, int receiveBuffer = 0)
    {
        m_fd = socket(AF_INET, SOCK_STREAM, 0);
        // Has to come before listen, because accepted sockets take their receive buffer size from
        // the listener. Zero keeps the system's default.
        if (receiveBuffer > 0)
            setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(m_fd, backlog);
        // The port was left at zero for bind, which makes the system pick a free one; getsockname
        // tells which, in network byte order.
        socklen_t length = sizeof address;
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~LoopbackListener()
    {
        for (int fd : m_accepted)
            close(fd);
        if (m_fd >= 0)
            close(m_fd);
    }
    uint16_t Port() const { return m_port; }
    // Blocks until a connection is waiting. The listener keeps the descriptor and closes it in its
    // destructor, so callers must not close it.
    int Accept()
    {
        int fd = accept(m_fd, nullptr, nullptr);
        m_accepted.push_back(fd);
        return fd;
    }
    // Reads until `count` bytes have come or the peer closed.
    static std::string Receive(int fd, size_t count)
    {
        std::string data;
        char buffer[4096];
        while (data.size() < count) {
            ssize_t n = recv(fd, buffer, sizeof buffer, 0);
            // Zero is the peer's orderly close, a negative value an error; both return what has
            // come so far.
            if (n <= 0)
                break;
            data.append(buffer, static_cast<size_t>(n));
        }
        return data;
    }
    void Close()
    {
        close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
    uint16_t m_port = 0;
    std::vector<int> m_accepted;
};

} // namespace

TEST(TcpClient, ConnectsSendsLinesAndDisconnects)
{
    LoopbackListener server;
    TcpClient client;
    ASSERT_TRUE(client.SetSendTimeout(1000));
    ASSERT_TRUE(client.Connect("127.0.0.1", server.Port(), 1000)) << client.LastError().message;
    EXPECT_TRUE(client.IsConnected());

    const std::string lines = "+node|Default|VostrelLog\r\n+node|Audio|VostrelLog\r\n";
    EXPECT_EQ(client.Send(lines), static_cast<int64_t>(lines.size()));
    int peer = server.Accept();
    EXPECT_EQ(LoopbackListener::Receive(peer, lines.size()), lines);

    client.Disconnect();
    EXPECT_FALSE(client.IsConnected());
    // A send without a connection gives -1, unlike a stalled send, which gives the bytes that got
    // through.
    EXPECT_EQ(client.Send("late\r\n"), -1);
    EXPECT_EQ(LoopbackListener::Receive(peer, 1), ""); // the peer sees the end of the stream

    // Connecting again works on a fresh socket.
    ASSERT_TRUE(client.Connect("127.0.0.1", server.Port(), 1000)) << client.LastError().message;
    EXPECT_EQ(client.Send("x"), 1);
}

TEST(TcpClient, RefusedOrMalformedAddressesFailWithAReason)
{
    // The inner block destroys the listener before the connect, which leaves a port number that
    // nobody listens on.
    uint16_t closedPort;
    {
        LoopbackListener gone;
        closedPort = gone.Port();
    }
    TcpClient client;
    EXPECT_FALSE(client.Connect("127.0.0.1", closedPort, 1000));
    EXPECT_FALSE(client.IsConnected());
    EXPECT_NE(client.LastError().message.find("Connection refused"), std::string::npos) << client.LastError().message;

    EXPECT_FALSE(client.Connect("localhost", 28777, 1000));
    EXPECT_EQ(client.LastError().message, "\"localhost\" is not a numeric IPv4 address");
}

TEST(TcpClient, ConnectGivesUpAfterItsTimeOut)
{
    // A listener whose accept queue is full drops further handshakes, so the connect hangs.
    LoopbackListener server(0);
    // The clients all stay alive and none is accepted, so a connection that got into the queue
    // keeps its place.
    TcpClient first;
    ASSERT_TRUE(first.Connect("127.0.0.1", server.Port(), 1000));
    TcpClient second;
    TcpClient third;
    bool secondOk = second.Connect("127.0.0.1", server.Port(), 50);
    bool thirdOk = third.Connect("127.0.0.1", server.Port(), 50);
    // One more may still fit, depending on the kernel's queue rule; beyond that it times out.
    ASSERT_FALSE(secondOk && thirdOk);
    // If the second client got in, the third must be the one that failed; otherwise the second
    // failed, whatever the third did.
    const TcpClient& timedOut = secondOk ? third : second;
    EXPECT_FALSE(timedOut.IsConnected());
    EXPECT_NE(timedOut.LastError().message.find("timed out"), std::string::npos) << timedOut.LastError().message;
}

TEST(TcpClient, SendStopsAtItsTimeOutWhenThePeerDoesNotRead)
{
    LoopbackListener server(8, 4096);
    TcpClient client;
    // Set before connecting, so the value has to carry over to the socket in use; the 50 ms in the
    // message below shows it did.
    ASSERT_TRUE(client.SetSendTimeout(50));
    ASSERT_TRUE(client.Connect("127.0.0.1", server.Port(), 1000));
    server.Accept(); // accepted, never read

    // 32 MiB is far beyond what the small receive buffer and the sender's own buffer take in, so
    // the send is sure to stall.
    const std::string big(32 * 1024 * 1024, 'x');
    int64_t sent = client.Send(big);
    EXPECT_GE(sent, 0);
    EXPECT_LT(sent, static_cast<int64_t>(big.size()));
    EXPECT_EQ(client.LastError().message, "send timed out after 50 ms");
    EXPECT_TRUE(client.IsConnected()); // a stalled send does not drop the connection
}
