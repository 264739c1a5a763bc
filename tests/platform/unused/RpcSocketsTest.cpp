/*
 * Runs the JSON-RPC servers and clients against each other over real loopback sockets, once with
 * raw and once with netstring framing, and checks the handler and the netstring codec without a
 * network. The socket tests first upset the server with broken, partial or abandoned input, then
 * use the same server for an ordinary echo, which proves that it survived. During the upsetting
 * part the test calls WaitMessage itself; for the echo, a second thread takes over the serving.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <json/json.h>

#include <thread>

#include "platform/unused/rpc/Framing.h"
#include "platform/unused/rpc/Netstring.h"
#include "platform/unused/rpc/SocketClient.h"
#include "platform/unused/rpc/TcpServer.h"
#include "platform/unused/rpc/UdpServer.h"
#include "tests/support/Wait.h"

namespace Json::Rpc {
namespace {

using networking::TransportProtocol;

constexpr char kLoopback[] = "127.0.0.1";
// The parameter holds an escaped quote and a closing brace, so a framer that counts braces without
// following strings would end the message too early.
constexpr char kEchoRequest[] = R"({"jsonrpc": "2.0", "id": 7, "method": "echo", "params": ["a \"}\" inside"]})";
constexpr char kEchoAnswer[] = R"({"id":7,"jsonrpc":"2.0","result":"a \"}\" inside"})";

struct Echo {
    Value First(const Value& params) { return params[0].asString(); }
};

// Binding to port 0 makes the kernel choose a free port, which getsockname then reads back. The
// socket closes on return, leaving the number for the server to bind. TCP and UDP ports are
// separate, hence the socket type.
std::uint16_t FreePort(int socketType) {
    const networking::Socket socket(::socket(AF_INET, socketType, 0));
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    socklen_t length = sizeof address;
    EXPECT_EQ(bind(socket.get(), reinterpret_cast<sockaddr*>(&address), length), 0);
    getsockname(socket.get(), reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

class RpcSockets : public testing::TestWithParam<EncapsulatedFormat> {
protected:
    void Open(Server& server) {
        server.SetEncapsulatedFormat(GetParam());
        server.AddMethod(std::make_unique<RpcMethod<Echo>>(echo_, &Echo::First, "echo"));
        ASSERT_TRUE(server.Bind());
    }

    // The serving thread polls with a short wait so that it notices the stop request soon. Leaving
    // the function stops and joins it, after which the caller may use the server from its own
    // thread again.
    void ExpectEcho(Server& server, SocketClient& client) {
        const std::jthread serving([&](const std::stop_token& stop) {
            while (!stop.stop_requested()) server.WaitMessage(5);
        });
        client.SetEncapsulatedFormat(GetParam());
        ASSERT_TRUE(client.Connect());
        // The second round shows that the server and the client are still usable after a complete
        // exchange.
        for (int round = 0; round < 2; ++round) {
            std::string answer;
            EXPECT_GT(client.Send(kEchoRequest), 0);
            EXPECT_GT(client.Recv(answer), 0);
            EXPECT_THAT(answer, testing::StartsWith(kEchoAnswer));
        }
    }

    Echo echo_;
};

TEST_P(RpcSockets, UdpAnswersEachDatagramAndOutlivesGarbage) {
    const std::uint16_t port = FreePort(SOCK_DGRAM);
    UdpServer server(kLoopback, port);
    Open(server);
    // Sent before the real request, so it is already queued at the bound port when serving starts.
    // Its 23-digit length does not fit in 64 bits.
    networking::connect(TransportProtocol::Udp, kLoopback, port).SendAll("99999999999999999999999:x,");
    UdpClient client(kLoopback, port);
    ExpectEcho(server, client);
}

TEST_P(RpcSockets, TcpWaitsForAMessageInPiecesAndOutlivesClientsThatLeaveOrFlood) {
    const std::uint16_t port = FreePort(SOCK_STREAM);
    TcpServer server(kLoopback, port);
    Open(server);
    ASSERT_TRUE(server.Listen());
    // A TCP connection is complete for the client before the server accepts it, so the server gets
    // a turn here to take it in and count it.
    const auto connect = [&] {
        auto socket = networking::connect(TransportProtocol::Tcp, kLoopback, port);
        server.WaitMessage(1000);
        return socket;
    };
    // The comma runs WaitMessage on each poll and then compares the count; without that turn the
    // server would never notice a client that has left.
    const auto servesOnly = [&](std::size_t clients) {
        return support::WaitUntil([&] { return server.WaitMessage(1), server.GetClientCount() == clients; });
    };
    const std::string request = Frame(kEchoRequest, GetParam());

    const networking::Socket slow = connect();
    // One byte per send, with a server turn after each, so the server has to keep the unfinished
    // message between calls. The answer can only come after the last byte.
    for (const char letter : request) {
        slow.SendAll({&letter, 1});
        server.WaitMessage(1000);
    }
    std::string received;
    ASSERT_TRUE(slow.Receive(received));
    EXPECT_THAT(TakeMessage(received, GetParam()).value_or(""), testing::StartsWith(kEchoAnswer));

    // The temporary socket closes at the end of this statement. It leaves two whole requests whose
    // answers nobody will read and the first 20 characters of a third, and only the slow client
    // should remain.
    connect().SendAll(request + request + request.substr(0, 20));
    EXPECT_TRUE(servesOnly(1)) << "a client that leaves without its answers";

    const networking::Socket flood = connect();
    // Neither flood ever completes a message: raw sends 2097152 opening brackets, and the
    // netstring announces two billion bytes that do not follow. Sending gets its own thread
    // because it can block until the server reads. The thread is declared after the socket, so it
    // is joined before the socket closes.
    const std::jthread flooding(
        [&] { flood.SendAll(GetParam() == EncapsulatedFormat::Raw ? std::string(1 << 21, '[') : "2000000000:"); });
    EXPECT_TRUE(servesOnly(1)) << "an absurd message";

    TcpClient client(kLoopback, port);
    ExpectEcho(server, client);
    // The serving thread has ended by now, so the server can be closed here; the client must then
    // report a failure instead of waiting for more.
    server.Close();
    EXPECT_EQ(client.Recv(received), SocketClient::kFailure);
}

INSTANTIATE_TEST_SUITE_P(Formats, RpcSockets, testing::Values(EncapsulatedFormat::Raw, EncapsulatedFormat::Netstring),
                         [](const auto& format) { return format.index == 0 ? "Raw" : "Netstring"; });

TEST(RpcHandler, DescribesItsMethodsAndNamesEachKindOfError) {
    Echo echo;
    Handler handler;
    handler.AddMethod(std::make_unique<RpcMethod<Echo>>(echo, &Echo::First, "echo", "Says it back"));
    const Value described = handler.Process(R"({"jsonrpc": "2.0", "id": 1, "method": "system.describe"})")["result"];
    EXPECT_EQ(described["echo"], "Says it back");
    EXPECT_EQ(described["system.describe"]["description"], "List the RPC methods available");

    // These are the codes of the JSON-RPC 2.0 standard: -32700 for unparsable text, -32600 for an
    // invalid request, -32601 for an unknown method and -32602 for bad parameters. The 5000
    // brackets must end as a parse error, not exhaust the parser's stack. The last case reaches
    // Echo::First, where an object cannot be turned into a string.
    const std::pair<std::string, int> cases[] = {
        {"{", -32700},
        {std::string(5000, '['), -32700},
        {R"({"id": 1, "method": "echo"})", -32600},
        {R"({"jsonrpc": "2.0", "id": [], "method": "echo"})", -32600},
        {R"({"jsonrpc": "2.0", "id": 1, "method": 5})", -32600},
        {R"({"jsonrpc": "2.0", "id": 1, "method": "absent"})", -32601},
        {R"({"jsonrpc": "2.0", "id": 1, "method": "echo", "params": [{}]})", -32602},
    };
    for (const auto& [request, code] : cases) EXPECT_EQ(handler.Process(request)["error"]["code"], code);
}

TEST(Netstrings, ReadBackAndSayWhatIsWrong) {
    // The payload contains both separators, so decoding has to go by the length and not search for
    // the closing comma.
    EXPECT_EQ(netstring::encode("a,:"), "3:a,:,");
    EXPECT_EQ(netstring::decode("3:a,:,"), "a,:");

    // The last length is 2 to the power of 64 plus 3. Arithmetic that wrapped around would read it
    // as 3 and wrongly accept "abc".
    const std::pair<const char*, const char*> cases[] = {
        {"abc,", "netstring: missing ':' character"}, {"3:abc", "netstring: missing ',' character"},
        {"-3:abc,", "netstring: parsing error"},      {":,", "netstring: parsing error"},
        {"3:ab,", "netstring: size mismatch"},        {"18446744073709551619:abc,", "netstring: size mismatch"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { netstring::decode(each.first); },
                    testing::ThrowsMessage<netstring::NetstringException>(testing::StrEq(each.second)));
    }
}

}  // namespace
}  // namespace Json::Rpc
