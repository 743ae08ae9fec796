#include "engine/render/Texture.h"

#include <atomic>

namespace Engine {

namespace {
std::atomic<int64_t> s_nextTextureId{-1000000};
std::atomic<uint64_t> s_nextVersion{0};
} // namespace

Texture::Texture() : m_instanceId(s_nextTextureId--), m_version(NextVersion()) {}

uint64_t Texture::NextVersion() { return s_nextVersion.fetch_add(1, std::memory_order_relaxed) + 1; }

Vector2 Texture::TexelSize() const
{
    return {Width() > 0 ? 1.0f / static_cast<float>(Width()) : 0.0f,
            Height() > 0 ? 1.0f / static_cast<float>(Height()) : 0.0f};
}

} // namespace Engine
