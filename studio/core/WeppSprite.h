#pragma once

// Puts a sprite loaded by name or path (through the asset loader, so bundles answer first) into a
// UI image. Nothing found: an error naming the path, and the image keeps its sprite.

#include <string>

namespace Engine {
class Image;
}

namespace Quorvane {

class WeppSprite {
public:
    static void SetSprite(Engine::Image& image, const std::string& name, bool pNativeSize);
    static void SetSpriteWithRealPath(Engine::Image& image, const std::string& path, bool pNativeSize);
};

} // namespace Quorvane
