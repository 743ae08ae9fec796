/*
 * Stores property values in one map keyed by the ids that Shader::PropertyToID gives; the
 * overloads taking a name look up the id and forward to those taking an id. A setter overwrites
 * both the kind and the value of its slot, and a getter goes through FindProperty, which yields a
 * value only when the stored kind suits the one asked for. Texture offsets and scales, keywords
 * and tags live in containers of their own. The shader pointer is used without a null check, so
 * the constructors substitute a fallback and SetShader refuses null.
 */
#include "engine/render/Material.h"

#include "engine/core/Debug.h"
#include "engine/render/DrawList.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {
// Looked up anew on each call. The constructors use the result at once, so this shader must be
// findable before a material can fall back to it.
std::shared_ptr<Shader> FallbackShader() { return Shader::Find("Hidden/Internal-Colored"); }
} // namespace

Material::Material(std::shared_ptr<Shader> shader) : m_shader(std::move(shader))
{
    if (!m_shader) {
        Debug::LogError("Material: made without a shader; using Hidden/Internal-Colored");
        m_shader = FallbackShader();
    }
    // The name starts as the shader's and does not follow later SetShader calls.
    m_name = m_shader->Name();
}

Material::Material(std::string_view shaderName) : m_shader(Shader::Find(shaderName))
{
    if (!m_shader) {
        Debug::LogError("Material: no shader named '" + std::string(shaderName) + "'; using Hidden/Internal-Colored");
        m_shader = FallbackShader();
    }
    m_name = m_shader->Name();
}

// The resource path is left empty, so the copy does not pass for the resource the original was
// loaded as. The shader and textures are shared through their pointers; later changes to either
// material's values do not reach the other.
Material::Material(const Material& other)
    : m_name(other.m_name), m_resourcePath(), m_shader(other.m_shader), m_renderQueue(other.m_renderQueue),
      m_properties(other.m_properties), m_textureTransforms(other.m_textureTransforms), m_keywords(other.m_keywords),
      m_tags(other.m_tags)
{
}

void Material::SetShader(std::shared_ptr<Shader> shader)
{
    if (!shader) {
        Debug::LogError("Material '" + m_name + "': a null shader is refused");
        return;
    }
    // Properties, keywords and an explicit queue survive the change of shader; a material without
    // its own queue takes on the new shader's.
    m_shader = std::move(shader);
}

// Any negative value defers to the shader, so setting -1 undoes an override, while 0 counts as a
// real queue.
int Material::RenderQueue() const { return m_renderQueue >= 0 ? m_renderQueue : m_shader->RenderQueue(); }

bool Material::HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
bool Material::HasProperty(int id) const { return m_properties.count(id) > 0 || m_shader->DeclaresProperty(id); }

// Returns null both for an unset id and for a value of an unsuitable kind, so getters fall back to
// their default in either case. After SetInt(id, 3), GetFloat(id) gives 3, but GetColor(id) gives
// the default.
const Material::Property* Material::FindProperty(int id, Kind kind) const
{
    auto it = m_properties.find(id);
    if (it == m_properties.end())
        return nullptr;
    // Ints and floats share a slot, as shader numbers do.
    bool numeric =
        (kind == Kind::Float || kind == Kind::Int) && (it->second.kind == Kind::Float || it->second.kind == Kind::Int);
    // Colours and vectors are both kept in `vector`, so one can be read as the other with r, g, b,
    // a as x, y, z, w.
    bool colourish = (kind == Kind::Color || kind == Kind::Vector) &&
                     (it->second.kind == Kind::Color || it->second.kind == Kind::Vector);
    return it->second.kind == kind || numeric || colourish ? &it->second : nullptr;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture)
{
    SetTexture(Shader::PropertyToID(name), std::move(texture));
}
void Material::SetTexture(int id, std::shared_ptr<Texture> texture)
{
    // Creates the slot if needed. A null texture is stored as well, so HasProperty stays true and
    // the name is still listed by GetTexturePropertyNames.
    Property& p = m_properties[id];
    p.kind = Kind::Texture;
    p.texture = std::move(texture);
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const
{
    return GetTexture(Shader::PropertyToID(name));
}
std::shared_ptr<Texture> Material::GetTexture(int id) const
{
    const Property* p = FindProperty(id, Kind::Texture);
    return p ? p->texture : nullptr;
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset)
{
    // A new entry starts with scale one, so setting only the offset does not alter the scale. An
    // existing entry is kept as it is. Neither setter creates a property, so HasProperty is
    // unaffected.
    auto& t = m_textureTransforms.try_emplace(Shader::PropertyToID(name), Vector2(), Vector2::One()).first->second;
    t.first = offset;
}
Vector2 Material::GetTextureOffset(std::string_view name) const
{
    auto it = m_textureTransforms.find(Shader::PropertyToID(name));
    return it == m_textureTransforms.end() ? Vector2() : it->second.first;
}
void Material::SetTextureScale(std::string_view name, Vector2 scale)
{
    auto& t = m_textureTransforms.try_emplace(Shader::PropertyToID(name), Vector2(), Vector2::One()).first->second;
    t.second = scale;
}
Vector2 Material::GetTextureScale(std::string_view name) const
{
    auto it = m_textureTransforms.find(Shader::PropertyToID(name));
    return it == m_textureTransforms.end() ? Vector2::One() : it->second.second;
}

std::vector<std::string> Material::GetTexturePropertyNames() const
{
    // Lists only textures set on this material, not those its shader merely declares, in order of
    // id rather than of setting.
    std::vector<std::string> out;
    for (const auto& [id, p] : m_properties)
        if (p.kind == Kind::Texture)
            out.push_back(Shader::IdToProperty(id));
    return out;
}

void Material::SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
void Material::SetFloat(int id, float value)
{
    Property& p = m_properties[id];
    p.kind = Kind::Float;
    p.number = value;
}
float Material::GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
float Material::GetFloat(int id) const
{
    const Property* p = FindProperty(id, Kind::Float);
    return p ? p->number : 0.0f;
}

void Material::SetInt(std::string_view name, int value) { SetInt(Shader::PropertyToID(name), value); }
void Material::SetInt(int id, int value)
{
    Property& p = m_properties[id];
    p.kind = Kind::Int;
    // Stored as a float so that GetFloat can read it; whole numbers are exact up to 16777216, and
    // 16777217 reads back as 16777216.
    p.number = static_cast<float>(value);
}
int Material::GetInt(std::string_view name) const { return GetInt(Shader::PropertyToID(name)); }
int Material::GetInt(int id) const
{
    const Property* p = FindProperty(id, Kind::Int);
    // The cast drops the fraction towards zero: a float of 2.7 reads as 2, and -2.7 as -2.
    return p ? static_cast<int>(p->number) : 0;
}

void Material::SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyToID(name), value); }
void Material::SetColor(int id, Color value)
{
    Property& p = m_properties[id];
    p.kind = Kind::Color;
    p.vector = {value.r, value.g, value.b, value.a};
}
Color Material::GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
Color Material::GetColor(int id) const
{
    const Property* p = FindProperty(id, Kind::Color);
    // This also applies when the id holds another kind, such as a float. White leaves a multiplied
    // tint without effect.
    if (!p)
        return id == Shader::PropertyToID("_Color") ? Color::White() : Color::Clear();
    return {p->vector.x, p->vector.y, p->vector.z, p->vector.w};
}

void Material::SetVector(std::string_view name, Vector4 value) { SetVector(Shader::PropertyToID(name), value); }
void Material::SetVector(int id, Vector4 value)
{
    Property& p = m_properties[id];
    p.kind = Kind::Vector;
    p.vector = value;
}
Vector4 Material::GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
Vector4 Material::GetVector(int id) const
{
    const Property* p = FindProperty(id, Kind::Vector);
    return p ? p->vector : Vector4();
}

void Material::DisableKeyword(std::string_view keyword)
{
    // Finds first and erases by iterator because the set's lookup accepts a string_view without
    // building a string.
    auto it = m_keywords.find(keyword);
    if (it != m_keywords.end())
        m_keywords.erase(it);
}
bool Material::IsKeywordEnabled(std::string_view keyword) const { return m_keywords.find(keyword) != m_keywords.end(); }
void Material::SetShaderKeywords(const std::vector<std::string>& keywords)
{
    // Replaces the whole set instead of adding to it; repeated keywords collapse into one.
    m_keywords = {keywords.begin(), keywords.end()};
}

void Material::SetOverrideTag(std::string_view tag, std::string_view value)
{
    // An empty value removes the override, so GetTag goes back to its derived or default answer.
    if (value.empty()) {
        auto it = m_tags.find(tag);
        if (it != m_tags.end())
            m_tags.erase(it);
        return;
    }
    m_tags[std::string(tag)] = std::string(value);
}

std::string Material::GetTag(std::string_view tag, bool /*searchFallbacks*/, std::string_view defaultValue) const
{
    auto it = m_tags.find(tag);
    if (it != m_tags.end())
        return it->second;
    // Without an override, this tag is derived from the effective queue, and the caller's default
    // is not used for it.
    if (tag == "RenderType")
        return RenderQueue() >= TransparentQueueStart ? "Transparent" : "Opaque";
    return std::string(defaultValue);
}

// Replaces rather than merges: a property set here but absent from `other` is gone afterwards. A
// copied queue of -1 defers to this material's own shader, not to the other's.
void Material::CopyPropertiesFromMaterial(const Material& other)
{
    m_properties = other.m_properties;
    m_textureTransforms = other.m_textureTransforms;
    m_keywords = other.m_keywords;
    m_tags = other.m_tags;
    m_renderQueue = other.m_renderQueue;
}

} // namespace Engine
