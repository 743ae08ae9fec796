// A picture served from the disk cache through the remote image service (the address's digest,
// the file transfer, its finishing routine on the next frame and the decode) beside a plain read
// and decode of the same file. The difference is what the cache path costs over the file itself.

#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Runtime.h"
#include "engine/web/WebRequest.h"
#include "online/liveops/RemoteImageService.h"
#include "tests/support/EngineRoutines.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float Frame = 1.0f / 60.0f;
// A host that is fetchable but never reached: the cache file is written beforehand.
const std::string Address = "https://pictures.bench-storage.net/b1/events/banner.png";

struct Fixture {
    std::unique_ptr<Engine::Runtime> runtime;
    std::string cacheFile;

    explicit Fixture(const char* name)
    {
        auto dir = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "data");
        runtime = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{dir / "data", dir / "data"});
        // A 512 x 256 banner with some detail, so the decoder has work like a real picture's.
        std::vector<Engine::Color32> pixels(512 * 256);
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = Engine::Color32(uint8_t(i * 7), uint8_t(i / 512), uint8_t((i % 512) * 3), 255);
        std::vector<uint8_t> png = Engine::ImageCodec::EncodePng(512, 256, pixels);
        cacheFile = Vostrel::RemoteImageService::CacheFilePath(Address);
        Engine::Files::WriteAllBytes(cacheFile, png);
    }
};

void BM_CachedPicture(benchmark::State& state)
{
    Engine::LogCapture quiet;
    Fixture fixture("remote-image-bench-cached");
    Vostrel::RemoteImageService service;
    service.routineRunner = std::make_shared<Testing::EngineRoutines>(fixture.runtime->Routines());
    for (auto _ : state) {
        std::shared_ptr<Engine::WebRequest> www = service.getCachedWWW(Address);
        fixture.runtime->StepFrames(1, Frame);
        std::shared_ptr<Engine::Texture2D> texture = Vostrel::RemoteImageService::TextureOf(*www);
        if (!texture)
            state.SkipWithError("the cached picture did not load");
        benchmark::DoNotOptimize(texture);
        quiet.Clear();
    }
}
BENCHMARK(BM_CachedPicture)->Unit(benchmark::kMicrosecond);

void BM_PlainReadAndDecode(benchmark::State& state)
{
    Engine::LogCapture quiet;
    Fixture fixture("remote-image-bench-plain");
    for (auto _ : state) {
        std::optional<std::vector<uint8_t>> bytes = Engine::Files::ReadAllBytes(fixture.cacheFile);
        auto texture = std::make_shared<Engine::Texture2D>(2, 2);
        if (!bytes || !texture->LoadImage(*bytes))
            state.SkipWithError("the picture did not load");
        benchmark::DoNotOptimize(texture);
    }
}
BENCHMARK(BM_PlainReadAndDecode)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
