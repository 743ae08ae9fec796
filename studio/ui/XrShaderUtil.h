/*
 * Declares the shader property and keyword names, the groups that tie them together, and the
 * routine that puts a material into a rendering mode. Code holding a material can ask any group
 * through the base class which properties count; the answer depends on the keywords on that
 * material at the time of the call, as the groups themselves are constant. Changing a material's
 * mode therefore changes what AlphaTestPropertyGroup reports, with no further step.
 */
#pragma once

// Shader property groups: which properties of a material matter, by the keywords it has on, and
// the set-up of a material for a rendering mode (blend factors, depth write, keywords, queue).

#include "engine/render/Material.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Xr::Shader {

// The numbers are written out, so reordering the names does not change the value of a mode.
enum class XrShaderRenderingMode : int32_t { Opaque = 0, Cutout = 1, Transparent = 2 };
// The discolor group does not read this enum; it decides by the two discolor keywords on the
// material.
enum class XrShaderDiscolorMode : int32_t { None = 0, HslBlend = 1, HueReplace = 2 };

// Common face of the groups, so that callers need not know whether one keyword or several decide.
// On its own it reports nothing for any material.
class XrPropertyGroup {
public:
    // Explicit, so a plain string is not turned into a group by accident.
    explicit XrPropertyGroup(std::string mainName = {}) : MainName(std::move(mainName)) {}
    // Virtual, so a derived group can be deleted through a base pointer.
    virtual ~XrPropertyGroup() = default;
    // The names of the properties that matter on the material, or nothing.
    virtual std::optional<std::vector<std::string>> GetEnabledSubNames(const Engine::Material& material) const
    {
        (void)material;
        // An empty optional means that no keyword of the group is on; a present but empty list
        // means one is on and has no sub properties, as with fog.
        return std::nullopt;
    }

    // Neither derived group consults this name when it answers; it is there for callers and may be
    // empty, as in AlphaTestPropertyGroup.
    std::string MainName;
};

// Properties that matter while one keyword is on.
class XrTogglePropertyGroup : public XrPropertyGroup {
public:
    XrTogglePropertyGroup(std::string mainName, std::string mainKeyword, std::vector<std::string> subNames);
    // The list is returned by value, so changing the result leaves the group as it was.
    std::optional<std::vector<std::string>> GetEnabledSubNames(const Engine::Material& material) const override;

    std::string MainKeyword;
    std::vector<std::string> SubNames;
};

// Properties by keyword; the first keyword (in list order) that is on decides.
class XrKeywordPropertyGroup : public XrPropertyGroup {
public:
    // The order of the pairs is part of the meaning: put the keyword that should win first.
    XrKeywordPropertyGroup(std::string mainName,
                           std::vector<std::pair<std::string, std::vector<std::string>>> subNames);
    std::optional<std::vector<std::string>> GetEnabledSubNames(const Engine::Material& material) const override;

    // A vector of pairs rather than a map, because a map would lose the order that settles a tie.
    std::vector<std::pair<std::string, std::vector<std::string>>> SubNames;
};

class XrShaderUtil {
public:
    static constexpr const char* PROPERTY_MAIN_TEX = "_MainTex";
    static constexpr const char* PROPERTY_MAIN_COLOR = "_Color";
    static constexpr const char* PROPERTY_COLOR_FACTOR = "_ColorFactor";
    // SetupMaterialWithRenderingMode does not write this property; a caller that keeps the mode in
    // it has to set it as well.
    static constexpr const char* PROPERTY_RENDING_MODE = "_Mode";
    static constexpr const char* PROPERTY_FACTOR_TEX = "_PropertyFactorTex";
    static constexpr const char* PROPERTY_CUTOFF = "_Cutoff";
    static constexpr const char* PROPERTY_SPECULAR = "_Specular";
    static constexpr const char* PROPERTY_SPEC_COLOR = "_SpecColor";
    static constexpr const char* PROPERTY_SHININESS = "_Shininess";
    static constexpr const char* PROPERTY_REFLECTION = "_Reflection";
    static constexpr const char* PROPERTY_REFLECT_COLOR = "_ReflectColor";
    static constexpr const char* PROPERTY_REFLECT_CUBE = "_ReflectCube";
    static constexpr const char* PROPERTY_RIM_WRAP = "_RimWrap";
    static constexpr const char* PROPERTY_RIM_COLOR = "_RimColor";
    static constexpr const char* PROPERTY_RIM_POWER = "_RimPower";
    static constexpr const char* PROPERTY_WRAP_POWER = "_WrapPower";
    static constexpr const char* PROPERTY_LIGHT_POWER = "_LightPower";
    static constexpr const char* PROPERTY_NORMALMAP = "_Normalmap";
    static constexpr const char* PROPERTY_BUMP_MAP = "_BumpMap";
    static constexpr const char* PROPERTY_TOONMAP = "_Toonmap";
    static constexpr const char* PROPERTY_TOON_CUBE = "_ToonCube";
    static constexpr const char* PROPERTY_DISCOLOR = "_Discolor";
    static constexpr const char* PROPERTY_HUE = "_Hue";
    static constexpr const char* PROPERTY_SATURATION = "_Saturation";
    static constexpr const char* PROPERTY_LIGHTNESS = "_Lightness";
    static constexpr const char* PROPERTY_MIXING_FACTOR = "_MixingFactor";
    static constexpr const char* PROPERTY_HUE_COLOR = "_HueColor";
    static constexpr const char* PROPERTY_SATUR_MIN = "_SaturMin";
    static constexpr const char* PROPERTY_SATUR_RATIO = "_SaturRatio";
    static constexpr const char* PROPERTY_SATUR_ADD = "_SaturAdd";
    static constexpr const char* PROPERTY_LIGHT_MAX = "_LightMax";
    static constexpr const char* PROPERTY_LIGHT_RATIO = "_LightRatio";
    static constexpr const char* PROPERTY_LIGHT_ADD = "_LightAdd";
    static constexpr const char* PROPERTY_BOTTOM_LAYER = "_BottomLayer";
    static constexpr const char* PROPERTY_BOTTOM_TEX = "_BottomTex";
    static constexpr const char* PROPERTY_DECAL = "_Decal";
    static constexpr const char* PROPERTY_DECAL_TEX1 = "_DecalTex1";
    static constexpr const char* PROPERTY_DECAL_TEX1_UV2 = "_DecalTex1UV2";
    static constexpr const char* PROPERTY_DECAL_TEX2 = "_DecalTex2";
    static constexpr const char* PROPERTY_DECAL_TEX2_UV2 = "_DecalTex2UV2";
    static constexpr const char* PROPERTY_DECAL_TEX3 = "_DecalTex3";
    static constexpr const char* PROPERTY_DECAL_TEX3_UV2 = "_DecalTex3UV2";
    static constexpr const char* PROPERTY_FOG = "_Fog";

    // Switched on by the set-up for Transparent and off for the other modes; no property group
    // depends on it.
    static constexpr const char* KEYWORD_ALPHA_BLEND_ON = "_ALPHABLEND_ON";
    // Shared by the mode set-up, which switches it, and AlphaTestPropertyGroup, which reads it.
    static constexpr const char* KEYWORD_ALPHATEST_ON = "_ALPHATEST_ON";
    static constexpr const char* KEYWORD_SPECULAR_ON = "_SPECULAR_ON";
    static constexpr const char* KEYWORD_REFLECTION_ON = "_REFLECTION_ON";
    static constexpr const char* KEYWORD_RIM_WRAP_ON = "_RIM_WRAP_ON";
    static constexpr const char* KEYWORD_NORMALMAP_ON = "_NORMALMAP_ON";
    static constexpr const char* KEYWORD_TOONMAP_ON = "_TOONMAP_ON";
    static constexpr const char* KEYWORD_DISCOLOR_HSL_BLEND = "_DISCOLOR_HSL_BLEND";
    static constexpr const char* KEYWORD_DISCOLOR_HUE_REPLACE = "_DISCOLOR_HUE_REPLACE";
    static constexpr const char* KEYWORD_BOTTOM_LAYER_ON = "_BOTTOM_LAYER_ON";
    // Meant to be on one at a time as far as DecalLayerPropertyGroup goes: with several on, the
    // lowest layer decides and the names of the higher ones are left out.
    static constexpr const char* KEYWORD_DECAL_LAYER_1 = "_DECAL_LAYER_1";
    static constexpr const char* KEYWORD_DECAL_LAYER_2 = "_DECAL_LAYER_2";
    static constexpr const char* KEYWORD_DECAL_LAYER_3 = "_DECAL_LAYER_3";
    // The three UV2 keywords play no part in DecalLayerPropertyGroup, which lists a layer's UV2
    // property whether or not its keyword is on.
    static constexpr const char* KEYWORD_DECAL_LAYER_1_UV2_ON = "_DECAL_LAYER_1_UV2_ON";
    static constexpr const char* KEYWORD_DECAL_LAYER_2_UV2_ON = "_DECAL_LAYER_2_UV2_ON";
    static constexpr const char* KEYWORD_DECAL_LAYER_3_UV2_ON = "_DECAL_LAYER_3_UV2_ON";
    static constexpr const char* KEYWORD_FOG_ON = "_FOG_ON";

    // Built during static initialisation of the source file that defines them, so a static
    // initialiser in another source file must not rely on them.
    static const XrTogglePropertyGroup AlphaTestPropertyGroup;
    static const XrTogglePropertyGroup SpecularPropertyGroup;
    static const XrTogglePropertyGroup ReflectionPropertyGroup;
    static const XrTogglePropertyGroup RimWrapPropertyGroup;
    static const XrTogglePropertyGroup NormalmapPropertyGroup;
    static const XrTogglePropertyGroup ToonmapPropertyGroup;
    static const XrKeywordPropertyGroup DiscolorPropertyGroup;
    static const XrTogglePropertyGroup BottomLayerPropertyGroup;
    static const XrKeywordPropertyGroup DecalLayerPropertyGroup;
    static const XrTogglePropertyGroup FogPropertyGroup;

    // Ids of "_SrcBlend", "_DstBlend" and "_ZWrite".
    static int SrcBlendId();
    static int DstBlendId();
    static int ZWriteId();

    // A queue below 0 means the mode's own default.
    static void SetupMaterialWithRenderingMode(Engine::Material& material, XrShaderRenderingMode mode, int renderQueue);
};

} // namespace Xr::Shader
