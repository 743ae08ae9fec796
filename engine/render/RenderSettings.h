#pragma once

// Render state that game code sets and reads but that a software renderer does not need to act
// on: the pixel light count, inverted face winding (for mirror cameras), a camera's own sky box
// material, and the lens-flare layer marker. Values last for the runtime.

#include "engine/scene/Component.h"
#include "engine/scene/TypeRegistry.h"

#include <memory>

namespace Engine {

class Material;

namespace QualitySettings {
int PixelLightCount();
void SetPixelLightCount(int count);
} // namespace QualitySettings

namespace GL {
bool InvertCulling();
void SetInvertCulling(bool invert);
} // namespace GL

// A camera's own sky box; drawn as the camera's background colour.
class Skybox final : public Component {
public:
    const std::shared_ptr<Material>& GetMaterial() const { return m_material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_material = std::move(material); }
    static void RegisterFields(TypeBuilder<Skybox>& t);

private:
    std::shared_ptr<Material> m_material;
};

// Marks a camera that draws lens flares.
class FlareLayer final : public Component {};

} // namespace Engine
