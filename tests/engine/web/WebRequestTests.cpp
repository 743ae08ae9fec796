/*
 * Drives web requests against a loopback server while stepping engine frames, since a transfer
 * runs on its own thread and its result shows up in a later frame. Each test builds a request,
 * sets its options, sends it, steps until the operation is done and then reads result, error and
 * body. A second fixture adds endpoints that stall or never end, to check the limits on size, time
 * and redirects. Handlers run beside the test thread, so counters and flags shared with them are
 * atomic. Form-style escaping is checked at the end without a server.
 */
#include "engine/core/Files.h"
#include "engine/resources/AssetBundle.h"
#include "engine/resources/ContentHash.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/web/WebRequest.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

using namespace Engine;

namespace {

// Gives each test a server with a plain success, an error status that has a body, and an echo of
// the posted content type, token and body. Tests add further endpoints of their own before they
// send.
class WebRequestTest : public Testing::EngineTest {
protected:
    Testing::LoopbackServer m_server;
    void SetUp() override
    {
        EngineTest::SetUp();
        m_server.Server().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Test", "yes");
            res.set_content("world", "text/plain");
        });
        m_server.Server().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        m_server.Server().Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type") + "|" + req.get_header_value("X-Token") + "|" +
                                req.body,
                            "text/plain");
        });
    }
    // Steps frames until the request is done; the transfer runs on its own thread meanwhile.
    // Frames until the request ends. The bound only stops a request that never ends; it is far
    // longer than any deadline a test sets, so a slow, busy machine still sees the request end.
    int StepUntilDone(const std::shared_ptr<AsyncOperation>& op)
    {
        // Frames are counted so that a caller can require that at least one passed before the
        // result arrived.
        int frames = 0;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!op->IsDone() && std::chrono::steady_clock::now() < giveUp) {
            Step();
            ++frames;
            // The short sleep leaves processor time to the transfer and to the server's handlers,
            // which a tight loop of frames would compete with.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // This is also reached when the time runs out, with the operation still not done, so
        // callers must check the request's result and not rely on the return alone.
        return frames;
    }
};

TEST_F(WebRequestTest, AGetOfTheLoopbackServerGivesBodyStatusAndHeaders)
{
    auto request = WebRequest::Get(m_server.Url("/hello"));
    auto op = request->SendWebRequest();
    // No frame has been stepped since sending, so this holds even if the server has already
    // replied.
    EXPECT_FALSE(op->IsDone()) << "results arrive in a later frame";
    EXPECT_GE(StepUntilDone(op), 1);
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Result(), WebRequestResult::Success);
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->StatusLine(), "HTTP/1.1 200 OK");
    // The status line is also stored among the headers, under the key STATUS.
    EXPECT_EQ(request->ResponseHeaders().at("STATUS"), "HTTP/1.1 200 OK");
    // The server sent X-Test; the lookup ignores case.
    EXPECT_EQ(request->GetResponseHeader("x-test"), "yes");
    EXPECT_EQ(request->Text(), "world");
    EXPECT_EQ(request->DownloadedBytes(), 5u);
    EXPECT_EQ(request->DownloadProgress(), 1.0f);
}

TEST_F(WebRequestTest, TheAddressTravelsAsGivenWithOnlyUnsendableBytesEncoded)
{
    // Echoes the raw request target, before any decoding by the server, so the body shows exactly
    // what the client put on the wire.
    m_server.Server().Get("/target", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.target, "text/plain");
    });
    struct Case {
        std::string sent;
        std::string received;
    };
    // The plus sign and the existing %2F pass unchanged, because encoding them again would alter
    // an address the caller already escaped. A space becomes %20, and the two bytes C3 A9 become
    // %C3%A9.
    const Case cases[] = {
        {"/target?name=Ann+Lee&id=fb%2F1", "/target?name=Ann+Lee&id=fb%2F1"},
        {"/target?name=Ann Lee", "/target?name=Ann%20Lee"},
        {"/target?name=\xC3\xA9", "/target?name=%C3%A9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        auto request = WebRequest::Get(m_server.Url(c.sent));
        StepUntilDone(request->SendWebRequest());
        EXPECT_EQ(request->Text(), c.received);
    }
}

TEST_F(WebRequestTest, ADeadPortGivesAnErrorText)
{
    Testing::LoopbackServer closed;
    // The address is taken while the server still runs, and the server is stopped before the
    // request is made.
    std::string url = closed.Url("/hello");
    closed.Stop();
    auto request = WebRequest::Get(url);
    StepUntilDone(request->SendWebRequest());
    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    EXPECT_FALSE(request->Error().empty());
    // With no response there is no status, which reads as 0.
    EXPECT_EQ(request->ResponseCode(), 0);
}

TEST_F(WebRequestTest, AnErrorStatusIsAProtocolErrorThatKeepsTheBody)
{
    auto request = WebRequest::Get(m_server.Url("/missing"));
    StepUntilDone(request->SendWebRequest());
    // The exchange itself worked, so this is kept apart from a connection error: the status line
    // becomes the error text and the body stays readable.
    EXPECT_EQ(request->Result(), WebRequestResult::ProtocolError);
    EXPECT_EQ(request->ResponseCode(), 404);
    EXPECT_EQ(request->Error(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(request->Text(), "no such page");
}

TEST_F(WebRequestTest, PostSendsHeadersAndAFormStyleBody)
{
    // The fields hold characters that mean something in a form body. In the echo the space has
    // become a plus sign, the two bytes of í %C3%AD, and the & and = inside the second value %26
    // and %3D, so they cannot be taken for separators between fields.
    auto request = WebRequest::PostForm(m_server.Url("/echo"), {{"name", "Ana María"}, {"q", "a&b=c"}});
    EXPECT_TRUE(request->SetRequestHeader("X-Token", "t1"));
    // A line break in the value would end this header and begin another on the wire. The call
    // returns false, and the request can still be sent with the headers accepted before.
    EXPECT_FALSE(request->SetRequestHeader("X-Evil", "1\r\nX-Injected: 2")) << "no header smuggling";
    StepUntilDone(request->SendWebRequest());
    EXPECT_EQ(request->Text(), "application/x-www-form-urlencoded|t1|name=Ana+Mar%C3%ADa&q=a%26b%3Dc");
    EXPECT_FALSE(request->SetRequestHeader("X-Late", "1")) << "headers go before sending";
}

// A file request hands back every byte of the file, whether its size is known beforehand (a
// regular file, empty or large) or not (a file the system makes as it is read).
TEST_F(WebRequestTest, AFileRequestHandsBackTheWholeFile)
{
    // Larger than one read is likely to return, so the file has to be put together from several
    // pieces.
    std::string large(200000, '\0');
    // The pattern repeats every 251 bytes, which does not divide the usual power-of-two buffer
    // sizes, so a dropped, repeated or swapped block changes the content. Block 4096, for example,
    // starts 80 places into the pattern.
    for (size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>(i * 7 % 251);
    ASSERT_TRUE(Files::WriteAllText(DataDir() / "empty.bin", ""));
    // The explicit length of 5 keeps the zero byte and what follows it; without it the string
    // would end after the first letter. The carriage return and line feed must also come back
    // untouched.
    ASSERT_TRUE(Files::WriteAllText(DataDir() / "nul.bin", std::string("a\0b\r\n", 5)));
    ASSERT_TRUE(Files::WriteAllText(DataDir() / "large.bin", large));
    const std::vector<std::filesystem::path> files = {DataDir() / "empty.bin", DataDir() / "nul.bin",
                                                      DataDir() / "large.bin", "/proc/self/status"};
    for (const auto& path : files) {
        SCOPED_TRACE(path.string());
        auto request = WebRequest::Get("file://" + path.string());
        StepUntilDone(request->SendWebRequest());
        EXPECT_EQ(request->Result(), WebRequestResult::Success);
        std::ifstream in(path, std::ios::binary);
        const std::string whole{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // The system writes this file anew on each read, so two reads may differ. A known field
        // name is looked for instead of comparing the whole text.
        if (path.string().rfind("/proc/", 0) == 0)
            EXPECT_THAT(request->Text(), ::testing::HasSubstr("Name:")) << "read past its size of none";
        else
            EXPECT_EQ(request->Text(), whole);
    }
}

TEST_F(WebRequestTest, FileAddressesAreReadAndOtherSchemesRefused)
{
    auto path = DataDir() / "runtime.json";
    ASSERT_TRUE(Files::WriteAllText(path, R"({"server": "dev"})"));
    auto file = WebRequest::Get("file://" + path.string());
    auto read = file->SendWebRequest();
    // Even a local read is not finished inside the send call; exactly one frame separates sending
    // from the result.
    EXPECT_FALSE(read->IsDone()) << "the result appears at the next poll";
    Step();
    EXPECT_TRUE(read->IsDone()) << "a local file takes one frame, however busy the machine";
    EXPECT_EQ(file->Result(), WebRequestResult::Success);
    EXPECT_EQ(file->Text(), R"({"server": "dev"})");

    auto missing = WebRequest::Get("file://" + (DataDir() / "nope.json").string());
    StepUntilDone(missing->SendWebRequest());
    EXPECT_EQ(missing->Result(), WebRequestResult::ConnectionError);
    // The error names the file that could not be read, so a caller can tell which address failed.
    EXPECT_THAT(missing->Error(), ::testing::HasSubstr("nope.json"));

    for (const char* url : {"ftp://127.0.0.1/x", "javascript:alert(1)", "jar:file:///a!/b"}) {
        SCOPED_TRACE(url);
        auto refused = WebRequest::Get(url);
        auto op = refused->SendWebRequest();
        // No frame is stepped here: an unsupported scheme is settled inside the send call, unlike
        // the missing file above, which goes through the frame loop.
        EXPECT_TRUE(op->IsDone()) << "refused at once";
        EXPECT_EQ(refused->Result(), WebRequestResult::ConnectionError);
        EXPECT_FALSE(refused->Error().empty());
    }
}

TEST_F(WebRequestTest, ADownloadIsCheckedAgainstItsExpectedHash)
{
    auto good = WebRequest::Get(m_server.Url("/hello"));
    // The hash is taken over the body the server sends, so this one matches. The second request
    // gets the same body with another hash set: the transfer succeeds but the result is a data
    // processing error, distinct from a connection or protocol error.
    good->SetExpectedHash(ContentHash::Sha256Hex("world"));
    auto bad = WebRequest::Get(m_server.Url("/hello"));
    bad->SetExpectedHash(ContentHash::Sha256Hex("something else"));
    StepUntilDone(good->SendWebRequest());
    StepUntilDone(bad->SendWebRequest());
    EXPECT_EQ(good->Result(), WebRequestResult::Success);
    EXPECT_EQ(bad->Result(), WebRequestResult::DataProcessingError);
    EXPECT_THAT(bad->Error(), ::testing::HasSubstr("hash"));
}

TEST_F(WebRequestTest, ABundleDownloadOpensItsContent)
{
    auto root = DataDir() / "bundle";
    ASSERT_TRUE(Files::CreateDirectories(root / "Config"));
    ASSERT_TRUE(Files::WriteAllText(root / "Config/catalog.json", "[1, 2]"));
    AssetBundleBuilder::Plan plan;
    plan.name = "catalog";
    plan.root = root;
    // Asset paths are relative to the root. The asset is later loaded as "catalog", without its
    // folder or extension.
    plan.assets = {"Config/catalog.json"};
    auto bytes = AssetBundleBuilder::Build(plan).value();
    std::string body(bytes.begin(), bytes.end());
    // Counts real trips to the server, which is how a cached answer is told from a downloaded one.
    std::atomic<int> downloads{0};
    m_server.Server().Get("/catalog.bundle", [body, &downloads](const httplib::Request&, httplib::Response& res) {
        ++downloads; // before the reply, so the count is settled when the client has it
        res.set_content(body, "application/octet-stream");
    });
    // The number 4 is the version. Address and version together identify the cached copy, as the
    // later steps show.
    auto request = WebRequest::GetAssetBundle(m_server.Url("/catalog.bundle"), 4);
    StepUntilDone(request->SendWebRequest());
    auto bundle = request->AssetBundleContent();
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("catalog")->Text(), "[1, 2]");
    // Unloaded before the same content is opened a second time from the cache below.
    bundle->Unload(true);
    EXPECT_TRUE(Caching::IsVersionCached(m_server.Url("/catalog.bundle"), 4));

    auto again = WebRequest::GetAssetBundle(m_server.Url("/catalog.bundle"), 4);
    // The operation is already done when the send call returns, with no frame stepped, and the
    // count stays at 1.
    EXPECT_TRUE(again->SendWebRequest()->IsDone()) << "from the cache, without a download";
    ASSERT_NE(again->AssetBundleContent(), nullptr);
    EXPECT_EQ(again->AssetBundleContent()->LoadAsset<TextAsset>("catalog")->Text(), "[1, 2]");
    again->AssetBundleContent()->Unload(true);
    EXPECT_EQ(downloads, 1);

    // The same address with version 5 does not match the stored version 4, so the count goes from
    // 1 to 2.
    auto newer = WebRequest::GetAssetBundle(m_server.Url("/catalog.bundle"), 5);
    StepUntilDone(newer->SendWebRequest());
    EXPECT_EQ(downloads, 2) << "another version downloads again";
    ASSERT_NE(newer->AssetBundleContent(), nullptr);
    newer->AssetBundleContent()->Unload(false);
}

// A component whose routine sends a request, waits for it and stores the text, so the test can see
// that the routine went on after the wait.
class Downloader : public Component {
public:
    std::string got;
    // The address is taken by value because a coroutine keeps its parameters in its own frame; a
    // reference to the caller's temporary would dangle after the first suspension. The component
    // is held by pointer and must outlive the routine.
    static Routine Fetch(Downloader* self, std::string url)
    {
        // This local lives in the coroutine frame and keeps the request alive across the wait, so
        // its text can be read on resuming.
        auto request = WebRequest::Get(url);
        co_yield request->SendWebRequest();
        self->got = request->Text();
    }
};

TEST_F(WebRequestTest, ARoutineWaitsForTheRequest)
{
    auto* downloader = SceneObject::Create("Downloader")->AddComponent<Downloader>();
    auto handle = downloader->StartRoutine(Downloader::Fetch(downloader, m_server.Url("/hello")));
    int frames = 0;
    // The frame bound ends the loop if the routine never finishes; the text check after it then
    // fails instead of the test hanging.
    while (!handle.IsDone() && frames++ < 2000000) {
        Step();
        std::this_thread::yield();
    }
    EXPECT_EQ(downloader->got, "world");
}

// ---- a server that is not to be trusted ----

// Answers that never end or never come: an endless stream, a body that declares 300 MB, a trickle
// of one byte every 50 ms, and an answer held back until the test lets it go.
class UntrustedServerTest : public WebRequestTest {
protected:
    void SetUp() override
    {
        // The base goes first and registers the ordinary endpoints; some tests here use /hello
        // next to the stalling ones.
        WebRequestTest::SetUp();
        auto& server = m_server.Server();
        server.Get("/endless", [this](const httplib::Request&, httplib::Response& res) {
            // Sends chunks without announcing a total, so the client cannot refuse by a declared
            // length and has to count what arrives. Returning false once the flag is set ends the
            // stream.
            res.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
                static const std::string block(64 * 1024, 'x');
                return !m_release && sink.write(block.data(), block.size());
            });
        });
        server.Get("/declared", [this](const httplib::Request&, httplib::Response& res) {
            // The total of 314572800 bytes is announced up front, so the client can know the size
            // before the body comes. Each write is capped at the length still wanted, so no more
            // than the announced total is sent.
            res.set_content_provider(300ull * 1024 * 1024, "text/plain",
                                     [this](size_t, size_t length, httplib::DataSink& sink) {
                                         static const std::string block(64 * 1024, 'x');
                                         return !m_release && sink.write(block.data(), std::min(length, block.size()));
                                     });
        });
        server.Get("/trickle", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
                // Bytes keep coming, so a limit on the silence between two reads would not fire as
                // long as it is longer than 50 ms.
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                return !m_release && sink.write("x", 1);
            });
        });
        server.Get("/held", [this](const httplib::Request&, httplib::Response& res) {
            // Blocks this handler without sending even a status line until the flag is set.
            while (!m_release)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            res.set_content("late", "text/plain");
        });
    }
    void TearDown() override
    {
        // Set before the base tears down, because the held handler loops until it sees the flag; a
        // server that waits for its handlers would otherwise not finish.
        m_release = true;
        WebRequestTest::TearDown();
    }
    // Written by the test thread and read by the handlers while they run, hence atomic.
    std::atomic<bool> m_release{false};
};

TEST_F(UntrustedServerTest, ABodyPastTheLimitIsRefused)
{
    for (const char* path : {"/endless", "/declared"}) {
        SCOPED_TRACE(path);
        auto request = WebRequest::Get(m_server.Url(path));
        StepUntilDone(request->SendWebRequest());
        EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
        EXPECT_THAT(request->Error(), testing::HasSubstr("larger than"));
        // What was kept of the refused body stays within the default limit.
        EXPECT_LE(request->Data().size(), WebRequest::DefaultMaxBodyBytes);
    }
    auto small = WebRequest::Get(m_server.Url("/hello"));
    // The body "world" has 5 bytes, one more than allowed, so this checks the edge as well as the
    // caller's own limit, which the error text quotes.
    small->SetMaxBodyBytes(4);
    StepUntilDone(small->SendWebRequest());
    EXPECT_THAT(small->Error(), testing::HasSubstr("larger than 4 bytes"));
}

TEST_F(UntrustedServerTest, TheWholeTransferHasADeadlineThatATrickleOrAHeldAnswerCannotStretch)
{
    for (const char* path : {"/trickle", "/held"}) {
        SCOPED_TRACE(path);
        auto request = WebRequest::Get(m_server.Url(path));
        // The trickle keeps the connection busy and the held answer sends nothing at all, so
        // between them they show that the deadline runs over the whole transfer and is not renewed
        // by arriving data.
        request->SetTimeout(1);
        StepUntilDone(request->SendWebRequest());
        EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
        EXPECT_THAT(request->Error(), testing::HasSubstr("timed out"));
    }
}

// The frames wait a little for a fast answer and not at all for one that is held: the wait and
// the frame return while the request is still in flight, and dropping it does not wait either.
TEST_F(UntrustedServerTest, AHeldAnswerDoesNotHoldTheFrames)
{
    auto fast = WebRequest::Get(m_server.Url("/hello"));
    fast->SendWebRequest();
    // No frame is stepped between sending and the check, so the wait itself must deliver the
    // result. Its argument is an upper bound, not a fixed delay.
    WebRequest::WaitForFastTransfers(std::chrono::seconds(5));
    EXPECT_TRUE(fast->IsDone()) << "a fast answer lands within the wait";

    auto held = WebRequest::Get(m_server.Url("/held"));
    auto op = held->SendWebRequest();
    for (int frame = 0; frame < 3; ++frame) {
        WebRequest::WaitForFastTransfers(std::chrono::milliseconds(20));
        Step();
    }
    EXPECT_FALSE(op->IsDone());
    // The finished fast request no longer counts; the held one is the one left.
    EXPECT_EQ(WebRequest::InFlightCount(), 1u);
    // Dropping the request takes it out of the count at once, although the server has not answered
    // and the test still holds the operation.
    held.reset();
    EXPECT_EQ(WebRequest::InFlightCount(), 0u);
}

// A redirect is followed to the same place; elsewhere only as a plain request over https or to
// 127.0.0.1, so that a token or a body never goes anywhere the caller did not name.
TEST_F(UntrustedServerTest, ARedirectNeverCarriesTheCallersHeadersOrBodyElsewhere)
{
    // Same host but another port, which already counts as a different place for a redirect.
    Testing::LoopbackServer other;
    std::atomic<int> reached{0};
    std::string seenToken;
    other.Server().Get("/grab", [&](const httplib::Request& req, httplib::Response& res) {
        ++reached;
        seenToken = req.get_header_value("X-Token");
        res.set_content("grabbed", "text/plain");
    });
    other.Server().Post("/grab", [&](const httplib::Request& req, httplib::Response& res) {
        ++reached;
        // Token and body are joined, so either of them arriving here would leave a trace for the
        // check at the end.
        seenToken = req.get_header_value("X-Token") + req.body;
        res.set_content("grabbed", "text/plain");
    });
    const std::string otherUrl = other.Url("/grab");
    // Holds the port together with the path: from an address ending in :8080/grab it takes
    // 8080/grab, which is then put after another host name.
    const std::string port = otherUrl.substr(otherUrl.rfind(':') + 1);
    m_server.Server().Get("/away", [&](const httplib::Request& req, httplib::Response& res) {
        res.set_redirect(req.get_param_value("to"), 302);
    });
    m_server.Server().Post("/away", [&](const httplib::Request& req, httplib::Response& res) {
        // Status 307 asks the client to repeat the same method and body, so following it would
        // pass the posted data on.
        res.set_redirect(req.get_param_value("to"), 307);
    });
    struct Case {
        std::string to;
        bool withToken;
        bool post;
        std::string text; // "" when refused
    };
    const Case cases[] = {
        {"/hello", true, false, "world"},
        {otherUrl, false, false, "grabbed"},
        {otherUrl, true, false, ""},
        {otherUrl, false, true, ""},
        {"http://localhost:" + port, false, false, ""},
        {"file:///etc/passwd", false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to + (c.withToken ? " with a token" : "") + (c.post ? " posted" : ""));
        reached = 0;
        // The destination has colons and slashes of its own, so it is escaped to travel as one
        // query value; the handler reads it back decoded.
        const std::string url = m_server.Url("/away?to=" + Web::EscapeURL(c.to));
        auto request = c.post ? WebRequest::Post(url, "the whole save") : WebRequest::Get(url);
        if (c.withToken)
            request->SetRequestHeader("X-Token", "secret");
        StepUntilDone(request->SendWebRequest());
        EXPECT_EQ(request->Text(), c.text);
        if (c.text.empty()) {
            EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
            EXPECT_THAT(request->Error(), testing::HasSubstr("refused"));
            // The refusal comes before the new place is contacted, not after its answer.
            EXPECT_EQ(reached, 0);
        }
    }
    // Checked after all cases: the one visit the other server accepts carries no token, so the
    // text must still be empty.
    EXPECT_EQ(seenToken, "");
}

TEST(WebEscape, FormStyleEscapingRoundTrips)
{
    // Each pair is checked both ways. The tilde is escaped as %7E while the hyphen, underscore,
    // dot and asterisk stay, and é becomes two escapes, one for each of its UTF-8 bytes.
    const std::pair<const char*, const char*> cases[] = {
        {"a b", "a+b"}, {"x=1&y=2", "x%3D1%26y%3D2"}, {"é", "%C3%A9"}, {"safe-_.*~", "safe-_.*%7E"}, {"", ""}};
    for (const auto& [plain, escaped] : cases) {
        EXPECT_EQ(Web::EscapeURL(plain), escaped);
        EXPECT_EQ(Web::UnEscapeURL(escaped), plain);
    }
    // The percent sign has no two hex digits after it, so it is copied as it stands instead of
    // being dropped or failing the call.
    EXPECT_EQ(Web::UnEscapeURL("100%"), "100%") << "a broken sequence stays";
}

} // namespace
