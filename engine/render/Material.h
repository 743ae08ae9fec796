#pragma once

// A material: a named shader plus a bag of named properties (textures, floats, ints, colours,
// vectors), shader keywords, override tags and a render queue. Materials are shared resources
// (std::shared_ptr); copying one makes an independent material with the same values. Reading a
// property the material never got gives the type's default ("_Color" reads white); HasProperty
// tells whether the material has it or its shader declares it.

#include "engine/core/Math.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Shader;
class Texture;

class Material {
public:
    // The type's stable name, as resource keys and configuration files spell it.
    static constexpr const char* FullTypeName = "Engine.Material";
    explicit Material(std::shared_ptr<Shader> shader);
    // Finds the shader by name; an unknown name gives a material on "Hidden/Internal-Colored"
    // with an error.
    explicit Material(std::string_view shaderName);
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    static std::shared_ptr<Material> Copy(const Material& source) { return std::make_shared<Material>(source); }

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& ResourcePath() const { return m_resourcePath; }
    void SetResourcePath(std::string path) { m_resourcePath = std::move(path); }

    const std::shared_ptr<Shader>& GetShader() const { return m_shader; }
    // A null shader is refused.
    void SetShader(std::shared_ptr<Shader> shader);
    // The queue set on the material, or the shader's when none was (-1).
    int RenderQueue() const;
    void SetRenderQueue(int queue) { m_renderQueue = queue; }

    bool HasProperty(std::string_view name) const;
    bool HasProperty(int id) const;

    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    void SetTexture(int id, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(int id) const;
    void SetTextureOffset(std::string_view name, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 scale);
    Vector2 GetTextureScale(std::string_view name) const;
    std::vector<std::string> GetTexturePropertyNames() const;

    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetInt(std::string_view name, int value);
    void SetInt(int id, int value);
    int GetInt(std::string_view name) const;
    int GetInt(int id) const;
    void SetColor(std::string_view name, Color value);
    void SetColor(int id, Color value);
    Color GetColor(std::string_view name) const;
    Color GetColor(int id) const;
    void SetVector(std::string_view name, Vector4 value);
    void SetVector(int id, Vector4 value);
    Vector4 GetVector(std::string_view name) const;
    Vector4 GetVector(int id) const;

    // "_MainTex" and "_Color".
    std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
    Color GetColor() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }

    void EnableKeyword(std::string_view keyword) { m_keywords.emplace(keyword); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    std::vector<std::string> ShaderKeywords() const { return {m_keywords.begin(), m_keywords.end()}; }
    void SetShaderKeywords(const std::vector<std::string>& keywords);

    void SetOverrideTag(std::string_view tag, std::string_view value);
    // The override tag, else `defaultValue`.
    std::string GetTag(std::string_view tag, bool searchFallbacks = false, std::string_view defaultValue = {}) const;

    // Takes every property of `other` (not its shader or name).
    void CopyPropertiesFromMaterial(const Material& other);
    int PassCount() const { return 1; }

private:
    enum class Kind { Texture, Float, Int, Color, Vector };
    struct Property {
        Kind kind = Kind::Float;
        float number = 0;
        Vector4 vector;
        std::shared_ptr<Texture> texture;
    };
    const Property* FindProperty(int id, Kind kind) const;

    std::string m_name;
    std::string m_resourcePath;
    std::shared_ptr<Shader> m_shader;
    int m_renderQueue = -1;
    std::map<int, Property> m_properties;
    std::map<int, std::pair<Vector2, Vector2>> m_textureTransforms; // offset, scale
    std::set<std::string, std::less<>> m_keywords;
    std::map<std::string, std::string, std::less<>> m_tags;
};

} // namespace Engine
