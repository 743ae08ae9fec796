#pragma once

// Screenshots and PNG files for the scenes. Every capture renders into a temporary target with a
// depth buffer, reads a rectangle back into a new texture without mipmaps, puts the camera's
// target and the active render target back to none and returns the target to the pool.
// File names given by callers stay inside their folder: a name that is absolute or climbs out
// with ".." is refused with an error.

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Camera;
}

namespace Quorvane {

class QzShot {
public:
    // The main camera at the screen's size times `ratio`, as RGB.
    static std::shared_ptr<Engine::Texture2D> GetScreenShot(float ratio);
    // A vertical strip, centred, `width` design pixels wide at a design height of 768.
    static std::shared_ptr<Engine::Texture2D> GetScreenShotWithWidth(float width, Engine::Camera* camera,
                                                                     Engine::TextureFormat format);
    // A target as large as the rectangle, read at the rectangle.
    static std::shared_ptr<Engine::Texture2D> GetScreenShotWithRect(Engine::Rect rect, Engine::Camera* camera,
                                                                    Engine::TextureFormat format);
    // A screen-sized target with four samples, read at the rectangle, as RGB.
    static std::shared_ptr<Engine::Texture2D> GetScreenShotWithRectaa(Engine::Rect rect, Engine::Camera* camera);
    // Every present camera in list order into one screen-sized target, read at the rectangle.
    static std::shared_ptr<Engine::Texture2D> CaptureCameras(Engine::Rect rect,
                                                             const std::vector<Engine::Camera*>& cameras);
    // Resampled bilinearly to the size, in the source's format.
    static std::shared_ptr<Engine::Texture2D> ScaleTexture(const Engine::Texture2D& texture, int width, int height);

    // Writes the texture as PNG into the temporary cache folder; the path, or empty text when there
    // is no texture, the name is refused or the file cannot be written.
    static std::string SaveTexture(const std::string& fileName, const Engine::Texture2D* texture);
    // The persistent data folder + "/" + name + ".png"; empty text for a refused name.
    static std::string GetTexturePersistentDataPath(const std::string& name);
    static bool SaveTextureToPersistentDataPath(const Engine::Texture2D* texture, const std::string& name);
    static void DeleteTextureInPersistentDataPath(const std::string& name);

    // `folder` + "/" + `name` when the name is a relative path that stays inside the folder.
    static std::optional<std::string> PathInside(const std::string& folder, const std::string& name);

private:
    static std::shared_ptr<Engine::Texture2D> Capture(const std::vector<Engine::Camera*>& cameras, int targetWidth,
                                                      int targetHeight, int antiAliasing, Engine::Rect read,
                                                      Engine::TextureFormat format);
};

} // namespace Quorvane
