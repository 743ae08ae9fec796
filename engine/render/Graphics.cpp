/*
 * Runs the blits and copies on the CPU, from one PixelBuffer into another. Both blits first
 * resolve their destination through Target, so that null means the screen buffer and a render
 * texture is created before its pixels are touched; when no usable target results, they return
 * without drawing. The copy works on the two textures as given and reports success through its
 * return value.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace Engine::Graphics {

namespace {
RenderTexture* Target(RenderTexture* destination)
{
    RenderTexture* target = destination ? destination : RenderSystem::ScreenBuffer();
    if (target)
        target->EnsureCreated();
    return target && target->IsCreated() ? target : nullptr;
}
} // namespace

void Blit(const Texture* source, RenderTexture* destination)
{
    if (!source) {
        Debug::LogError("Graphics.Blit: no source texture");
        return;
    }
    RenderTexture* target = Target(destination);
    if (!target)
        return;
    // The picture would not change, and Resample would be reading the very buffer it writes.
    if (target == source)
        return;
    target->MutablePixels().Resample(source->Pixels(), FilterMode::Bilinear);
}

// A null source is accepted here: a program receives it as null, and without a program the target
// fills with the plain tint.
void Blit(const Texture* source, RenderTexture* destination, const Material& material, int /*pass*/)
{
    RenderTexture* target = Target(destination);
    if (!target)
        return;
    const BlitProgram* program =
        material.GetShader() && material.GetShader()->Program() ? &material.GetShader()->Program() : nullptr;
    // Read from a copy when source and destination are one texture.

    const Texture* readFrom = source;
    std::unique_ptr<Texture2D> snapshot;
    // Compared with the resolved target, so a null destination that turns out to be the source is
    // caught too. Without the copy, later pixels would sample ones this loop has already
    // overwritten.
    if (source == target) {
        snapshot = std::make_unique<Texture2D>(0, 0);
        snapshot->MutablePixels() = source->Pixels();
        readFrom = snapshot.get();
    }
    Color tint = material.GetColor();
    PixelBuffer& out = target->MutablePixels();
    int w = out.Width(), h = out.Height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Sampling is at pixel centres: with w = 4, x = 0 gives 0.125 and x = 3 gives 0.875.
            Vector2 uv((static_cast<float>(x) + 0.5f) / static_cast<float>(w),
                       (static_cast<float>(y) + 0.5f) / static_cast<float>(h));
            Color c;
            if (program) {
                c = (*program)(BlitContext{material, readFrom, uv});
            } else {
                c = readFrom ? readFrom->Pixels().Sample(uv.x, uv.y, FilterMode::Bilinear, TextureWrapMode::Clamp)
                             : Color::White();
                // Only this branch applies the tint; a program gets the material in its context
                // and must read the colour itself.
                c = c * tint;
            }
            out.Set(x, y, c);
        }
}

bool CopyTexture(const Texture& source, Texture& destination)
{
    if (source.Width() != destination.Width() || source.Height() != destination.Height()) {
        Debug::LogError("Graphics.CopyTexture: sizes differ (" + std::to_string(source.Width()) + "x" +
                        std::to_string(source.Height()) + " to " + std::to_string(destination.Width()) + "x" +
                        std::to_string(destination.Height()) + ")");
        return false;
    }
    destination.MutablePixels().CopyBlock(source.Pixels(), {0, 0, source.Width(), source.Height()}, 0, 0);
    return true;
}

} // namespace Engine::Graphics
