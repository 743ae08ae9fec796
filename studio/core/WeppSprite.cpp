/*
 * Names and paths are looked up alike, as the path form hands its argument on unchanged.
 */
#include "studio/core/WeppSprite.h"

#include "engine/core/Debug.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "studio/core/WeppLoad.h"

namespace Quorvane {

void WeppSprite::SetSprite(Engine::Image& image, const std::string& name, bool pNativeSize)
{
    std::shared_ptr<Engine::Sprite> sprite = WeppLoad::LoadAsset<Engine::Sprite>(name);
    if (!sprite) {
        Engine::Debug::LogError(name + " : not sprite");
        return;
    }
    // The new sprite goes in before the native size is applied, because that size comes from the
    // image's current sprite.
    image.SetSprite(std::move(sprite));
    if (pNativeSize)
        image.SetNativeSize();
}

void WeppSprite::SetSpriteWithRealPath(Engine::Image& image, const std::string& path, bool pNativeSize)
{
    SetSprite(image, path, pNativeSize);
}

} // namespace Quorvane
