// Remote pictures against the loopback storage on a stepped engine: the first load downloads and
// writes the cache file, the next one reads the file; addresses that must not be fetched fail at
// once and write nothing.

#include "online/liveops/RemoteImageService.h"

#include "app/tools/LoopbackGameServer.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "engine/web/WebRequest.h"
#include "tests/support/EngineRoutines.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

using Vostrel::AssetData;
using Vostrel::AssetType;
using Vostrel::RemoteImageService;

// Gives a one-colour picture as a string, the form in which the server takes it and Bytes()
// returns it. Expected files are encoded anew in the checks, which works because equal input gives
// equal bytes.
std::string Png(int width, int height, Engine::Color32 colour)
{
    std::vector<Engine::Color32> pixels(static_cast<size_t>(width * height), colour);
    std::vector<uint8_t> bytes = Engine::ImageCodec::EncodePng(width, height, pixels);
    return std::string(bytes.begin(), bytes.end());
}

// Each case gets its own loopback storage and a service set to bucket "b1". Loads advance as
// frames are stepped, so a case has to wait with LoadToEnd() before it looks at a result or a
// cache file.
class RemoteImageServiceTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A fatal failure in SetUp skips the body of the test, so no case runs against a server
        // that did not start.
        ASSERT_TRUE(server.Start());
        service.routineRunner = std::make_shared<Testing::EngineRoutines>(Runtime().Routines());
        service.storageServer = server.StorageUrl();
        service.Init("b1");
    }
    void TearDown() override
    {
        server.Stop();
        EngineTest::TearDown();
    }
    // Done means finished either way, so callers check Error() or the data. The request is
    // returned to let a case start and wait in one expression.
    std::shared_ptr<Engine::WebRequest> LoadToEnd(std::shared_ptr<Engine::WebRequest> www)
    {
        Testing::StepUntil([this] { Step(); }, [&] { return www->IsDone(); }, Testing::SettleFrames);
        return www;
    }
    // The cache files in the persistent data folder: the names of 64 hex digits.
    static std::vector<std::string> CacheFiles()
    {
        std::vector<std::string> names;
        for (const std::string& file : Engine::Files::ListFiles(Engine::Application::PersistentDataPath())) {
            std::string name = std::filesystem::path(file).filename().string();
            // Other files in the folder are passed over by their names. The lambda takes unsigned
            // char because isxdigit is undefined for negative values, which a plain char may hold.
            if (name.size() == 64 &&
                std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isxdigit(c) != 0; }))
                names.push_back(name);
        }
        return names;
    }
    // A missing file yields a readable text, so a comparison fails with a clear message where an
    // unchecked optional would not.
    static std::string Bytes(const std::string& path)
    {
        auto bytes = Engine::Files::ReadAllBytes(path);
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("(no file)");
    }

    Loopback::LoopbackGameServer server;
    RemoteImageService service;
};

TEST_F(RemoteImageServiceTest, TheFirstLoadDownloadsAndTheSecondReadsTheCacheFile)
{
    // Width and height differ so that swapped sizes would show in the texture.
    const std::string picture = Png(3, 2, {200, 10, 10, 255});
    server.SetPicture("b1/events/banner.png", picture);
    const std::string address = server.StorageUrl() + "/b1/events/banner.png";
    const std::string cacheFile = RemoteImageService::CacheFilePath(address);

    // The asset holds just the path; the service puts the storage address and bucket before it,
    // giving `address`.
    auto first = LoadToEnd(service.LoadRemoteImage(AssetData("banner", AssetType::ServerImage, "events/banner.png")));
    EXPECT_EQ(first->Url(), address);
    EXPECT_EQ(server.RequestsTo("/storage/b1/events/banner.png").size(), 1u);
    // The cache keeps the downloaded bytes as they are, not a picture encoded again.
    EXPECT_EQ(Bytes(cacheFile), picture);
    // Written through a temporary file renamed into place: only the cache file is left.
    EXPECT_EQ(CacheFiles(), std::vector<std::string>{std::filesystem::path(cacheFile).filename().string()});
    // Counts every file in the folder, whatever its name, so a temporary file left behind would
    // fail here.
    EXPECT_EQ(Engine::Files::ListFiles(Engine::Application::PersistentDataPath()).size(), 1u);
    EXPECT_TRUE(
        Log().Contains(Engine::LogType::Log, "RemoteImageService - SAVING DOWNLOAD  " + address + " to " + cacheFile));
    EXPECT_TRUE(Log().Contains(Engine::LogType::Log, "RemoteImageService - SAVING DONE  " + address));
    auto texture = RemoteImageService::TextureOf(*first);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);

    // Emptied so that any request seen afterwards must come from the second load.
    server.ClearRequests();
    // Asks by full address this time and still finds the file, as both ways of loading derive its
    // name from the same complete address.
    auto second = LoadToEnd(service.getCachedWWW(address));
    EXPECT_EQ(second->Url(), "file://" + cacheFile);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(Log().Contains(Engine::LogType::Log,
                               "RemoteImageService - TRYING FROM CACHE " + address + "  file file://" + cacheFile));
    EXPECT_TRUE(Log().Contains(Engine::LogType::Log, "RemoteImageService - SUCCESS CACHE LOAD OF file://" + cacheFile));
    EXPECT_TRUE(RemoteImageService::TextureOf(*second));
}

TEST_F(RemoteImageServiceTest, AddressesThatDifferOnlyAtTheEndKeepTwoFiles)
{
    // The digest of the whole address names the file, so a long shared beginning cannot merge them.
    const std::string common(150, 'p');
    // The two pictures differ in size and colour, so a file overwritten by the other, or a swapped
    // pair, is caught by the byte comparison.
    server.SetPicture("b1/" + common + "1.png", Png(1, 1, {1, 1, 1, 255}));
    server.SetPicture("b1/" + common + "2.png", Png(2, 2, {2, 2, 2, 255}));
    const std::string one = server.StorageUrl() + "/b1/" + common + "1.png";
    const std::string two = server.StorageUrl() + "/b1/" + common + "2.png";

    LoadToEnd(service.getCachedWWW(one));
    LoadToEnd(service.getCachedWWW(two));

    EXPECT_EQ(CacheFiles().size(), 2u);
    EXPECT_EQ(Bytes(RemoteImageService::CacheFilePath(one)), Png(1, 1, {1, 1, 1, 255}));
    EXPECT_EQ(Bytes(RemoteImageService::CacheFilePath(two)), Png(2, 2, {2, 2, 2, 255}));
    // Pins the name for one fixed input. If the way names are made changed, files cached earlier
    // would no longer be found.
    EXPECT_EQ(RemoteImageService::CacheFilePath("abc"),
              Engine::Application::PersistentDataPath() +
                  "/ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(RemoteImageServiceTest, AFailedDownloadLeavesNoFileAndIsTriedAgain)
{
    // Nothing is set on the server under this path yet, so the first load ends in an error.
    const std::string address = server.StorageUrl() + "/b1/missing.png";
    auto www = LoadToEnd(service.getCachedWWW(address));
    EXPECT_FALSE(www->Error().empty());
    EXPECT_FALSE(RemoteImageService::TextureOf(*www));
    EXPECT_TRUE(CacheFiles().empty());
    EXPECT_TRUE(Log().Contains(Engine::LogType::Log, "RemoteImageService - WWW ERROR "));

    // An answer that is no picture, as a network's sign-in page would give, is not kept either.
    server.SetPicture("b1/missing.png", "<html>Sign in to the hotel network</html>");
    www = LoadToEnd(service.getCachedWWW(address));
    // The transfer itself succeeded, so the request carries no error. Whether the bytes are a
    // picture is a separate check made before the file is written.
    EXPECT_TRUE(www->Error().empty());
    EXPECT_TRUE(CacheFiles().empty());
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "is not a picture; it is not cached"));

    server.SetPicture("b1/missing.png", Png(1, 1, {9, 9, 9, 255}));
    LoadToEnd(service.getCachedWWW(address));
    // Three loads, three requests: had one of the first two left a file, a later load would have
    // read that and never seen the real picture.
    EXPECT_EQ(server.RequestsTo("/storage/b1/missing.png").size(), 3u);
    EXPECT_EQ(CacheFiles().size(), 1u);
}

TEST_F(RemoteImageServiceTest, AServiceGoneBeforeItsDownloadEndsStillKeepsThePicture)
{
    const std::string address = server.StorageUrl() + "/b1/slow.png";
    server.SetPicture("b1/slow.png", Png(1, 1, {3, 3, 3, 255}));
    // Delays the answer so that the service is destroyed before the download is done.
    server.SetStallSeconds(0.05);
    auto gone = std::make_unique<RemoteImageService>();
    // The runner is shared with the fixture's service and so outlives this one, which lets the
    // routine go on.
    gone->routineRunner = service.routineRunner;
    auto www = gone->getCachedWWW(address);
    gone.reset();
    LoadToEnd(www);
    EXPECT_TRUE(www->Error().empty()) << www->Error();
    // The file is written although its service is gone, so the step that saves it must not reach
    // back into the service.
    EXPECT_EQ(Bytes(RemoteImageService::CacheFilePath(address)), Png(1, 1, {3, 3, 3, 255}));
}

TEST_F(RemoteImageServiceTest, AddressesThatMustNotBeFetchedFailAtOnceAndWriteNothing)
{
    // The file really exists, so a failure to load it comes from the refusal and not from a
    // missing file.
    const std::string secret = (DataDir() / "secret.txt").string();
    Engine::Files::WriteAllText(secret, "not a picture");
    // Cached pictures are themselves read through file addresses, but one passed in from outside
    // is refused. Plain http is likewise accepted for the loopback server in the other cases and
    // refused for another host.
    const struct {
        const char* what;
        std::string url;
    } cases[] = {
        {"a local file named by outside data", "file://" + secret},
        {"plain http to another host", "http://192.0.2.1/x.png"},
        {"another scheme", "ftp://127.0.0.1/x.png"},
        {"the built-in storage server", std::string(Vostrel::MirlConstants::StorageServer) + "/b1/x.png"},
        {"no address", ""},
    };
    for (const auto& c : cases) {
        // Without this, the message of an earlier case would satisfy the log check of the next
        // one.
        Log().Clear();
        auto www = service.getCachedWWW(c.url);
        // One frame must do. A refused address still yields a request object, already finished, so
        // callers need no special path for it.
        Step();
        EXPECT_TRUE(www->IsDone()) << c.what;
        EXPECT_NE(www->Result(), Engine::WebRequestResult::Success) << c.what;
        EXPECT_TRUE(www->Data().empty()) << c.what;
        EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "refused picture address")) << c.what;
    }
    EXPECT_TRUE(CacheFiles().empty());
    // Covers all cases at once: not one of the addresses led to a request at the loopback server.
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(RemoteImageServiceTest, BucketPathsAndAssetTypes)
{
    EXPECT_EQ(service.StorageUrl(), server.StorageUrl() + "/b1");

    // A missing bucket is logged as an error, but the service stays usable and falls back to the
    // bare storage address.
    service.Init(std::string());
    EXPECT_EQ(service.StorageUrl(), server.StorageUrl());
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error,
                               "RemoteImageService: Cannot fetch image from storage, bucket Id is not defined"));

    // Without a bucket, the path is looked up right under the storage base address.
    server.SetPicture("events/banner.png", Png(1, 1, {7, 7, 7, 255}));
    auto www = LoadToEnd(service.LoadRemoteImage(AssetData("b", AssetType::ServerImage, "events/banner.png")));
    EXPECT_TRUE(www->Error().empty()) << www->Error();

    // For type Image the value is already a full address and gets nothing put before it. It equals
    // the address built by the load just above, so the picture now comes from the cache file.
    auto full = LoadToEnd(
        service.LoadRemoteImage(AssetData("f", AssetType::Image, server.StorageUrl() + "/events/banner.png")));
    EXPECT_EQ(full->Url(), "file://" + RemoteImageService::CacheFilePath(server.StorageUrl() + "/events/banner.png"));

    // A type that names no picture gives a finished request with an error, so code that waits on
    // the result does not hang.
    auto text = service.LoadRemoteImage(AssetData("t", AssetType::String, "hello"));
    Step();
    EXPECT_TRUE(text->IsDone());
    EXPECT_FALSE(text->Error().empty());
    EXPECT_TRUE(
        Log().Contains(Engine::LogType::Error,
                       "RemoteImageService: Attempting to loading remote image which is not of ServerImage type"));
}

} // namespace
