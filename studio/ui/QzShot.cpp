/*
 * Renders cameras into an off-screen target, reads the pixels back as a texture, and stores
 * textures as PNG files. The screenshot methods differ only in the cameras, target size, read
 * rectangle, sampling and format they choose; Capture does the rendering for all of them. The file
 * methods pass the caller's name through PathInside before they touch the disk. No state is kept
 * between calls, and a failure comes back as a null texture, empty text or false.
 */
#include "studio/ui/QzShot.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

#include <filesystem>

namespace Quorvane {
namespace {

using Engine::Camera;
using Engine::Rect;
using Engine::TextureFormat;

float ScreenWidth() { return static_cast<float>(Engine::Screen::Width()); }
float ScreenHeight() { return static_cast<float>(Engine::Screen::Height()); }

// The result can still be null when there is no main camera, so callers check it again.
Camera* OrMain(Camera* camera) { return camera ? camera : Camera::Main(); }

} // namespace

std::shared_ptr<Engine::Texture2D> QzShot::Capture(const std::vector<Camera*>& cameras, int targetWidth,
                                                   int targetHeight, int antiAliasing, Rect read, TextureFormat format)
{
    // A read size below 1 would become 0 in the integer casts further down, so it is refused here
    // together with an empty target, before anything is taken from the pool.
    if (targetWidth < 1 || targetHeight < 1 || read.width < 1 || read.height < 1) {
        Engine::Debug::LogError("QzShot: nothing to capture at " + std::to_string(targetWidth) + " x " +
                                std::to_string(targetHeight));
        return nullptr;
    }
    auto target = Engine::RenderTexture::GetTemporary(targetWidth, targetHeight, 24,
                                                      Engine::RenderTextureFormat::ARGB32, antiAliasing);
    // All cameras share one target, so list order is drawing order. Null entries are skipped; if
    // no camera is present nothing is rendered, yet the target is still read back.
    for (Camera* camera : cameras) {
        if (!camera)
            continue;
        camera->SetTargetTexture(target);
        camera->Render();
    }
    // FromActiveTarget takes its pixels from whichever target is active, so this must come after
    // the last render and before the readback.
    Engine::RenderTexture::SetActive(target.get());
    auto texture = Engine::Texture2D::FromActiveTarget(static_cast<int>(read.width), static_cast<int>(read.height),
                                                       format, false, read);
    // The cameras are detached before the target goes back to the pool; otherwise they would go on
    // drawing into a target that a later caller may be using.
    for (Camera* camera : cameras)
        if (camera)
            camera->SetTargetTexture(nullptr);
    Engine::RenderTexture::SetActive(nullptr);
    Engine::RenderTexture::ReleaseTemporary(target);
    texture->Apply();
    return texture;
}

std::shared_ptr<Engine::Texture2D> QzShot::GetScreenShot(float ratio)
{
    Camera* camera = Camera::Main();
    if (!camera)
        return nullptr;
    // Sizes are cut to whole pixels: a 1920 x 1080 screen with a ratio of 0.5 gives 960 x 540. A
    // ratio so small that a side becomes 0 makes Capture log an error and return null.
    const int width = static_cast<int>(ScreenWidth() * ratio);
    const int height = static_cast<int>(ScreenHeight() * ratio);
    return Capture({camera}, width, height, 1, Rect(0, 0, static_cast<float>(width), static_cast<float>(height)),
                   TextureFormat::RGB24);
}

std::shared_ptr<Engine::Texture2D> QzShot::GetScreenShotWithWidth(float width, Camera* camera, TextureFormat format)
{
    camera = OrMain(camera);
    if (!camera)
        return nullptr;
    // Design pixels are scaled by the screen height. On a 1920 x 1080 screen the factor is
    // 1.40625, so a width of 1024 becomes a strip of 1440 pixels starting at x = (1920 - 1440) / 2
    // = 240. The width is not limited to the screen's.
    const float stripWidth = static_cast<float>(static_cast<int>(ScreenHeight() / 768.0f * width));
    const Rect read((ScreenWidth() - stripWidth) / 2, 0, stripWidth, ScreenHeight());
    return Capture({camera}, Engine::Screen::Width(), Engine::Screen::Height(), 1, read, format);
}

std::shared_ptr<Engine::Texture2D> QzShot::GetScreenShotWithRect(Rect rect, Camera* camera, TextureFormat format)
{
    camera = OrMain(camera);
    if (!camera)
        return nullptr;
    return Capture({camera}, static_cast<int>(rect.width), static_cast<int>(rect.height), 1, rect, format);
}

std::shared_ptr<Engine::Texture2D> QzShot::GetScreenShotWithRectaa(Rect rect, Camera* camera)
{
    camera = OrMain(camera);
    if (!camera)
        return nullptr;
    return Capture({camera}, Engine::Screen::Width(), Engine::Screen::Height(), 4, rect, TextureFormat::RGB24);
}

// There is no fallback to the main camera here: a null entry is left out, not replaced.
std::shared_ptr<Engine::Texture2D> QzShot::CaptureCameras(Rect rect, const std::vector<Camera*>& cameras)
{
    return Capture(cameras, Engine::Screen::Width(), Engine::Screen::Height(), 1, rect, TextureFormat::RGB24);
}

std::shared_ptr<Engine::Texture2D> QzShot::ScaleTexture(const Engine::Texture2D& texture, int width, int height)
{
    auto scaled = std::make_shared<Engine::Texture2D>(width, height, texture.Format(), false);
    // Sample positions are x / width and y / height, so they start at 0 and stop short of 1: a
    // width of 4 samples at 0, 0.25, 0.5 and 0.75.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            scaled->SetPixel(x, y,
                             texture.GetPixelBilinear(static_cast<float>(x) / static_cast<float>(width),
                                                      static_cast<float>(y) / static_cast<float>(height)));
    scaled->Apply();
    return scaled;
}

// Judges the name by its text alone, so the file need not exist yet. Subfolders such as "a/b.png"
// are accepted.
std::optional<std::string> QzShot::PathInside(const std::string& folder, const std::string& name)
{
    const std::filesystem::path relative(name);
    bool climbs = false;
    // Whole path parts are compared, so "a..b.png" passes, while "a/../b.png" is refused even
    // though it would end up inside the folder.
    for (const auto& part : relative)
        climbs = climbs || part == "..";
    if (name.empty() || relative.is_absolute() || relative.has_root_name() || climbs) {
        Engine::Debug::LogError("QzShot: the file name [" + name + "] must stay inside [" + folder + "]; refused");
        return std::nullopt;
    }
    return folder + "/" + name;
}

// The name is used as given, with no extension added, unlike in the persistent data methods.
std::string QzShot::SaveTexture(const std::string& fileName, const Engine::Texture2D* texture)
{
    if (!texture)
        return {};
    std::optional<std::string> path = PathInside(Engine::Application::TemporaryCachePath(), fileName);
    if (!path)
        return {};
    // The old file is removed first, so an earlier picture of that name is gone even if the write
    // then fails.
    Engine::Files::Delete(*path);
    if (!Engine::Files::WriteAllBytes(*path, texture->EncodeToPNG()))
        return {};
    return *path;
}

std::string QzShot::GetTexturePersistentDataPath(const std::string& name)
{
    // The extension is added before the check, so the name is judged in its final form and callers
    // pass it without ".png".
    return PathInside(Engine::Application::PersistentDataPath(), name + ".png").value_or(std::string());
}

bool QzShot::SaveTextureToPersistentDataPath(const Engine::Texture2D* texture, const std::string& name)
{
    const std::string path = GetTexturePersistentDataPath(name);
    // The order matters: the texture is encoded only once it is known to exist and the path has
    // been accepted.
    return texture && !path.empty() && Engine::Files::WriteAllBytes(path, texture->EncodeToPNG());
}

void QzShot::DeleteTextureInPersistentDataPath(const std::string& name)
{
    const std::string path = GetTexturePersistentDataPath(name);
    // A file that does not exist is passed over silently; a refused name has already been logged
    // by PathInside.
    if (!path.empty() && Engine::Files::Exists(path))
        Engine::Files::Delete(path);
}

} // namespace Quorvane
