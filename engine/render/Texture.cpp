/*
 * Numbers textures by counting down atomically from -1000000, and gives a texel size of zero for
 * an empty dimension.
 */
#include "engine/render/Texture.h"

#include <atomic>

namespace Engine {

namespace {
std::atomic<int64_t> s_nextTextureId{-1000000};
}

Texture::Texture() : m_instanceId(s_nextTextureId--) {}

Vector2 Texture::TexelSize() const
{
    return {Width() > 0 ? 1.0f / static_cast<float>(Width()) : 0.0f,
            Height() > 0 ? 1.0f / static_cast<float>(Height()) : 0.0f};
}

} // namespace Engine
