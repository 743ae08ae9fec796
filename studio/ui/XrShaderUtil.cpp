/*
 * Holds the table of property groups and the code that reads and sets material keywords. A group
 * asks the material which keywords are on and answers with the property names listed for them.
 * SetupMaterialWithRenderingMode works the other way, writing blend, depth, keyword and queue
 * state from one row per mode. The two meet in the alpha test keyword: after a set-up for Cutout,
 * AlphaTestPropertyGroup reports "_Cutoff".
 */
#include "studio/ui/XrShaderUtil.h"

#include "engine/render/Shader.h"

namespace Xr::Shader {

XrTogglePropertyGroup::XrTogglePropertyGroup(std::string mainName, std::string mainKeyword,
                                             std::vector<std::string> subNames)
    : XrPropertyGroup(std::move(mainName)), MainKeyword(std::move(mainKeyword)), SubNames(std::move(subNames))
{
}

std::optional<std::vector<std::string>>
XrTogglePropertyGroup::GetEnabledSubNames(const Engine::Material& material) const
{
    if (material.IsKeywordEnabled(MainKeyword))
        return SubNames;
    return std::nullopt;
}

XrKeywordPropertyGroup::XrKeywordPropertyGroup(std::string mainName,
                                               std::vector<std::pair<std::string, std::vector<std::string>>> subNames)
    : XrPropertyGroup(std::move(mainName)), SubNames(std::move(subNames))
{
}

std::optional<std::vector<std::string>>
XrKeywordPropertyGroup::GetEnabledSubNames(const Engine::Material& material) const
{
    // The search stops at the first match and does not join lists: with decal keywords 1 and 3
    // both on, the two names of layer 1 come back.
    for (const auto& [keyword, names] : SubNames)
        if (material.IsKeywordEnabled(keyword))
            return names;
    return std::nullopt;
}

using U = XrShaderUtil;

// The groups hold strings and vectors, so they are built at run time during static initialisation,
// while the names they use are compile-time constants and ready before them.
const XrTogglePropertyGroup XrShaderUtil::AlphaTestPropertyGroup{"", U::KEYWORD_ALPHATEST_ON, {U::PROPERTY_CUTOFF}};
const XrTogglePropertyGroup XrShaderUtil::SpecularPropertyGroup{
    U::PROPERTY_SPECULAR, U::KEYWORD_SPECULAR_ON, {U::PROPERTY_SPEC_COLOR, U::PROPERTY_SHININESS}};
const XrTogglePropertyGroup XrShaderUtil::ReflectionPropertyGroup{
    U::PROPERTY_REFLECTION, U::KEYWORD_REFLECTION_ON, {U::PROPERTY_REFLECT_COLOR, U::PROPERTY_REFLECT_CUBE}};
const XrTogglePropertyGroup XrShaderUtil::RimWrapPropertyGroup{
    U::PROPERTY_RIM_WRAP,
    U::KEYWORD_RIM_WRAP_ON,
    {U::PROPERTY_RIM_COLOR, U::PROPERTY_RIM_POWER, U::PROPERTY_WRAP_POWER, U::PROPERTY_LIGHT_POWER}};
const XrTogglePropertyGroup XrShaderUtil::NormalmapPropertyGroup{
    U::PROPERTY_NORMALMAP, U::KEYWORD_NORMALMAP_ON, {U::PROPERTY_BUMP_MAP}};
const XrTogglePropertyGroup XrShaderUtil::ToonmapPropertyGroup{
    U::PROPERTY_TOONMAP, U::KEYWORD_TOONMAP_ON, {U::PROPERTY_TOON_CUBE}};
const XrKeywordPropertyGroup XrShaderUtil::DiscolorPropertyGroup{
    U::PROPERTY_DISCOLOR,
    {{U::KEYWORD_DISCOLOR_HSL_BLEND,
      {U::PROPERTY_HUE, U::PROPERTY_SATURATION, U::PROPERTY_LIGHTNESS, U::PROPERTY_MIXING_FACTOR}},
     {U::KEYWORD_DISCOLOR_HUE_REPLACE,
      {U::PROPERTY_HUE_COLOR, U::PROPERTY_SATUR_MIN, U::PROPERTY_SATUR_RATIO, U::PROPERTY_SATUR_ADD,
       U::PROPERTY_LIGHT_MAX, U::PROPERTY_LIGHT_RATIO, U::PROPERTY_LIGHT_ADD}}}};
const XrTogglePropertyGroup XrShaderUtil::BottomLayerPropertyGroup{
    U::PROPERTY_BOTTOM_LAYER, U::KEYWORD_BOTTOM_LAYER_ON, {U::PROPERTY_BOTTOM_TEX}};
// Each entry repeats the names of the lower layers because one entry alone is returned: layer 2
// has to list four names, layer 3 six.
const XrKeywordPropertyGroup XrShaderUtil::DecalLayerPropertyGroup{
    U::PROPERTY_DECAL,
    {{U::KEYWORD_DECAL_LAYER_1, {U::PROPERTY_DECAL_TEX1, U::PROPERTY_DECAL_TEX1_UV2}},
     {U::KEYWORD_DECAL_LAYER_2,
      {U::PROPERTY_DECAL_TEX1, U::PROPERTY_DECAL_TEX1_UV2, U::PROPERTY_DECAL_TEX2, U::PROPERTY_DECAL_TEX2_UV2}},
     {U::KEYWORD_DECAL_LAYER_3,
      {U::PROPERTY_DECAL_TEX1, U::PROPERTY_DECAL_TEX1_UV2, U::PROPERTY_DECAL_TEX2, U::PROPERTY_DECAL_TEX2_UV2,
       U::PROPERTY_DECAL_TEX3, U::PROPERTY_DECAL_TEX3_UV2}}}};
// With fog on this group answers an empty list, which still differs from the nullopt given with
// fog off.
const XrTogglePropertyGroup XrShaderUtil::FogPropertyGroup{U::PROPERTY_FOG, U::KEYWORD_FOG_ON, {}};

int XrShaderUtil::SrcBlendId()
{
    // Looked up on the first call and kept, so no shader lookup runs during static initialisation.
    static const int id = Engine::Shader::PropertyToID("_SrcBlend");
    return id;
}

int XrShaderUtil::DstBlendId()
{
    static const int id = Engine::Shader::PropertyToID("_DstBlend");
    return id;
}

int XrShaderUtil::ZWriteId()
{
    static const int id = Engine::Shader::PropertyToID("_ZWrite");
    return id;
}

void XrShaderUtil::SetupMaterialWithRenderingMode(Engine::Material& material, XrShaderRenderingMode mode,
                                                  int renderQueue)
{
    struct ModeSetup {
        const char* renderType;
        int sourceBlend, destinationBlend, depthWrite;
        bool alphaTest, alphaBlend;
        int defaultQueue;
    };
    static constexpr ModeSetup Transparent{"Transparent", 5, 10, 0, false, true, 3000};
    static constexpr ModeSetup Cutout{"TransparentCutout", 1, 0, 1, true, false, 2450};
    static constexpr ModeSetup Opaque{"", 1, 0, 1, false, false, -1};
    // A value outside the enum falls through to the Opaque row.
    const ModeSetup& setup = mode == XrShaderRenderingMode::Transparent ? Transparent
                             : mode == XrShaderRenderingMode::Cutout    ? Cutout
                                                                        : Opaque;
    material.SetOverrideTag("RenderType", setup.renderType);
    material.SetInt(SrcBlendId(), setup.sourceBlend);
    material.SetInt(DstBlendId(), setup.destinationBlend);
    material.SetInt(ZWriteId(), setup.depthWrite);
    // Both keywords are written in either direction, since the material may still carry those of
    // an earlier mode: going from Cutout to Transparent must clear the alpha test.
    if (setup.alphaTest)
        material.EnableKeyword(KEYWORD_ALPHATEST_ON);
    else
        material.DisableKeyword(KEYWORD_ALPHATEST_ON);
    if (setup.alphaBlend)
        material.EnableKeyword(KEYWORD_ALPHA_BLEND_ON);
    else
        material.DisableKeyword(KEYWORD_ALPHA_BLEND_ON);
    // Zero counts as a real queue. Cutout with -1 gets 2450, Cutout with 3100 keeps 3100, and
    // Opaque with any negative value passes on -1.
    material.SetRenderQueue(renderQueue < 0 ? setup.defaultQueue : renderQueue);
}

} // namespace Xr::Shader
