#pragma once

// The photo filters' shaders, as colour maps on the CPU. Each shader name of the filter table is
// a recipe over the textures its material carries: an optional first step on the whole colour
// (grey for Inkwell, the sepia matrix for Sepia), then per-channel curves (a 256 x 1 texture whose
// red, green and blue rows of texels map each channel's level), then tone maps (a texture
// stretched over the photo that darkens or tints it, as a vignette or an edge burn does). A
// property the material lacks is skipped. The shaders run per pixel through Graphics::Blit; Apply
// folds the curves into one table first and is the path for whole photos.

#include "engine/core/Math.h"
#include "engine/render/PixelBuffer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Image;
class Material;
class Texture2D;
} // namespace Engine

namespace Game {

enum class InstaFilterTextureKind { Curve, Tone };

// A filter material turned into tables: what Apply runs over every pixel.
class InstaColorMap {
public:
    enum class FirstStep { None, Grey, Sepia };

    // The material's recipe; a material of another shader maps every colour to itself.
    static InstaColorMap FromMaterial(const Engine::Material& material);

    // Maps the pixels in place, the tone maps stretched over the whole buffer. Alpha is kept.
    void ApplyTo(Engine::PixelBuffer& pixels) const;
    // One colour at a normalised position of the photo (the shaders' per-pixel path).
    Engine::Color Map(Engine::Color colour, Engine::Vector2 uv) const;
    bool IsIdentity() const { return m_identity; }

    FirstStep first = FirstStep::None;
    // Level to level per channel (red, green, blue), all curves folded.
    std::array<std::array<uint8_t, 256>, 3> curves{};
    std::vector<std::shared_ptr<Engine::Texture2D>> tones;

private:
    bool m_identity = true;
};

class InstaFilterShaders {
public:
    static constexpr int CurveWidth = 256;
    static constexpr int ToneSize = 64;

    // Defines every filter shader (safe to call again).
    static void DefineAll();
    static const std::vector<std::string>& ShaderNames();
    // A filtered copy of the photo, of its size and format.
    static std::shared_ptr<Engine::Texture2D> Apply(const Engine::Texture2D& photo, const Engine::Material& material);
    // Shows the photo on the image through the filter: the image takes the material and, since the
    // interface draws sprites and not materials, a sprite of the filtered copy. A null material
    // shows the photo as it is; a null photo leaves the image empty.
    static void ShowOnImage(Engine::Image& image, const std::shared_ptr<Engine::Texture2D>& photo,
                            const std::shared_ptr<Engine::Material>& material);

    // How a shader reads the texture under a property; nothing known gives Curve.
    static InstaFilterTextureKind KindOf(const std::string& shaderName, const std::string& property);
    // Our placeholder filter texture for a resource path: a curve (256 x 1) or a tone map
    // (64 x 64), its shape drawn from the name so every texture differs and stays the same.
    static std::shared_ptr<Engine::Texture2D> MakePlaceholderTexture(const std::string& path,
                                                                     InstaFilterTextureKind kind);
};

} // namespace Game
