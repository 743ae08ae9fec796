/*
 * Keeps two process-wide tables: shaders by name, and numbers for property names. Building a
 * shader turns its declared property names into numbers through the second table, so later checks
 * compare integers instead of strings. Both tables are created on first use, and the built-in
 * shaders are added the first time a shader is looked up or defined.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace Engine {

namespace {
// An id is an index into names, and byName maps back to it. Entries are only ever appended, so an
// id keeps its meaning for the whole run.
struct PropertyIds {
    std::unordered_map<std::string, int> byName;
    std::vector<std::string> names;
};

PropertyIds& Ids()
{
    static PropertyIds ids;
    return ids;
}

std::map<std::string, std::shared_ptr<Shader>, std::less<>>& Defined()
{
    // The built-ins are constructed while this static is still being initialised. That works
    // because the Shader constructor reaches only Ids(), never Defined().
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders = [] {
        std::map<std::string, std::shared_ptr<Shader>, std::less<>> s;
        auto add = [&s](const char* name, int queue, std::vector<std::string> props) {
            s[name] = std::make_shared<Shader>(name, ShaderDescription{queue, std::move(props), {}});
        };
        add("Sprites/Default", 3000, {"_MainTex", "_Color"});
        add("UI/Default", 3000, {"_MainTex", "_Color"});
        add("Unlit/Texture", 2000, {"_MainTex"});
        add("Unlit/Color", 2000, {"_Color"});
        add("Unlit/Transparent", 3000, {"_MainTex"});
        add("Unlit/Transparent Cutout", 2450, {"_MainTex", "_Cutoff"});
        add("Standard", 2000, {"_MainTex", "_Color", "_Glossiness", "_Metallic"});
        add("Legacy Shaders/Diffuse", 2000, {"_MainTex", "_Color"});
        add("Legacy Shaders/Transparent/Diffuse", 3000, {"_MainTex", "_Color"});
        add("Mobile/Diffuse", 2000, {"_MainTex"});
        add("Skybox/6 Sided", 1000, {"_Tint"});
        add("Hidden/BlitCopy", 2000, {"_MainTex"});
        add("Hidden/Internal-Colored", 3000, {"_Color"});
        // The spa head: a main texture with two detail layers over it, the first one's strength set
        // by its factor.
        add("CUSTOM/Surface/Rim Wrapped Light Detail (3 Layer) SPA", 2000,
            {"_MainTex", "_Color", "_DetailTex1", "_DetailTex2", "_DetailTex1Factor"});
        return s;
    }();
    return shaders;
}
} // namespace

Shader::Shader(std::string name, ShaderDescription description)
    : m_name(std::move(name)), m_description(std::move(description))
{
    for (const auto& p : m_description.properties)
        m_propertyIds.push_back(PropertyToID(p));
}

std::shared_ptr<Shader> Shader::Find(std::string_view name)
{
    auto& shaders = Defined();
    auto it = shaders.find(name);
    return it == shaders.end() ? nullptr : it->second;
}

std::shared_ptr<Shader> Shader::Define(std::string name, ShaderDescription description)
{
    auto& slot = Defined()[name];
    // Redefining swaps the pointer in the table: later Find calls give the new shader, while
    // anyone holding the old one keeps it unchanged.
    slot = std::make_shared<Shader>(name, std::move(description));
    return slot;
}

int Shader::PropertyToID(std::string_view name)
{
    auto& ids = Ids();
    auto it = ids.byName.find(std::string(name));
    if (it != ids.byName.end())
        return it->second;
    // The next id is the current count, so ids run 0, 1, 2 in order of first request. They depend
    // on that order and should not be stored between runs.
    int id = static_cast<int>(ids.names.size());
    ids.names.emplace_back(name);
    ids.byName.emplace(std::string(name), id);
    return id;
}

const std::string& Shader::IdToProperty(int id)
{
    static const std::string none;
    auto& ids = Ids();
    return id >= 0 && id < static_cast<int>(ids.names.size()) ? ids.names[static_cast<size_t>(id)] : none;
}

bool Shader::DeclaresProperty(int id) const
{
    return std::find(m_propertyIds.begin(), m_propertyIds.end(), id) != m_propertyIds.end();
}

} // namespace Engine
