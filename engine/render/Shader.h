#pragma once

// Shaders by name. There is no GPU: a shader is a name, a render queue, the properties it
// declares, and optionally a pixel program in C++ that Graphics::Blit runs through a material
// (post passes and transitions). The engine defines the usual built-in names; game layers
// define their own with Shader::Define. Find gives null for a name nobody defined.

#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Material;
class Texture;

// What a blit's pixel program sees for one destination pixel.
struct BlitContext {
    const Material& material;
    // The blit's source (also the material's "_MainTex"); may be null.
    const Texture* source;
    // Normalised position of the pixel centre in the destination.
    Vector2 uv;
};
using BlitProgram = std::function<Color(const BlitContext&)>;

struct ShaderDescription {
    int renderQueue = 2000;
    std::vector<std::string> properties;
    BlitProgram program;
};

class Shader {
public:
    // The type's stable name, as resource keys and configuration files spell it.
    static constexpr const char* FullTypeName = "Engine.Shader";
    Shader(std::string name, ShaderDescription description);

    // The defined shader of that name, or null.
    static std::shared_ptr<Shader> Find(std::string_view name);
    // Defines (or redefines) a shader and returns it.
    static std::shared_ptr<Shader> Define(std::string name, ShaderDescription description = {});
    // Numbers for property names, the same for the whole run.
    static int PropertyToID(std::string_view name);
    static const std::string& IdToProperty(int id);

    const std::string& Name() const { return m_name; }
    int RenderQueue() const { return m_description.renderQueue; }
    bool IsSupported() const { return true; }
    bool DeclaresProperty(int id) const;
    const BlitProgram& Program() const { return m_description.program; }
    void SetProgram(BlitProgram program) { m_description.program = std::move(program); }

private:
    std::string m_name;
    ShaderDescription m_description;
    std::vector<int> m_propertyIds;
};

} // namespace Engine
