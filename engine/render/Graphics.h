#pragma once

// Whole-texture operations: blits (copy with scaling, or through a material's pixel program)
// and same-size copies.

namespace Engine {

class Material;
class RenderTexture;
class Texture;

namespace Graphics {
// Copies `source` over the whole of `destination` (the screen buffer when null), resampled
// bilinearly when the sizes differ. A null source is refused with an error.
void Blit(const Texture* source, RenderTexture* destination);
// The same through `material`: its shader's pixel program computes each destination pixel;
// without one, the source is sampled and tinted by the material's "_Color".
void Blit(const Texture* source, RenderTexture* destination, const Material& material, int pass = -1);
// Copies every pixel of `source` into `destination`; the sizes must match.
bool CopyTexture(const Texture& source, Texture& destination);
} // namespace Graphics

} // namespace Engine
