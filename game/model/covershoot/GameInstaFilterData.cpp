/*
 * Describes photo filters as data and turns one into a material on request. BuildInstaFilterTable
 * pairs each filter type with a shader name and texture paths, loading nothing itself.
 * GenerateFilterMaterial later finds the shader by name, so the shaders must be defined before
 * that call; it then loads the textures and keeps the result in the record.
 */
#include "game/model/covershoot/GameInstaFilterData.h"

#include "engine/core/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"

#include <initializer_list>
#include <utility>

namespace Game {

GameInstaFilterData::GameInstaFilterData(GameInstaFilterType type, std::string shaderName)
    : FilterType(type), ShaderName(std::move(shaderName))
{
}

void GameInstaFilterData::AddTextureProperty(const std::string& propertyName, const std::string& textureAsstPath)
{
    TexturePropertyDic.emplace(propertyName, textureAsstPath);
}

std::shared_ptr<Engine::Material> GameInstaFilterData::GenerateFilterMaterial()
{
    // Every caller gets the same material object, so a change made to it shows wherever the filter
    // is used. Paths added after this point no longer reach it.
    if (m_Material)
        return m_Material;
    if (ShaderName.empty())
        return nullptr;
    std::shared_ptr<Engine::Shader> shader = Engine::Shader::Find(ShaderName);
    // A failed lookup is not remembered: m_Material stays empty, so a later call tries again and
    // succeeds once the shader exists.
    if (!shader) {
        Engine::Debug::LogWarning("GameInstaFilterData: no shader [" + ShaderName + "]; the photo shows unfiltered");
        return nullptr;
    }
    m_Material = std::make_shared<Engine::Material>(std::move(shader));
    // A texture that fails to load costs only its own property: the material is still kept, and
    // later calls return it without trying that path again.
    for (const auto& [property, path] : TexturePropertyDic) {
        if (std::shared_ptr<Engine::Texture2D> texture = Engine::Resources::Load<Engine::Texture2D>(path))
            m_Material->SetTexture(property, std::move(texture));
        else
            Engine::Debug::LogWarning("GameInstaFilterData: no texture [" + path + "] for " + property);
    }
    return m_Material;
}

namespace {

constexpr const char* MapShader = "Wepp/UI/Default/Filter - Map";
constexpr const char* LomoShader = "Wepp/UI/Default/Filter - Lomo Map";
constexpr const char* NashvilleShader = "Wepp/UI/Default/Filter - Nashville Map";

using Properties = std::initializer_list<std::pair<const char*, const char*>>;

} // namespace

// The map orders its entries by enumeration value, so the order of the add calls has no effect on
// iteration.
std::map<GameInstaFilterType, std::shared_ptr<GameInstaFilterData>> BuildInstaFilterTable()
{
    using T = GameInstaFilterType;
    std::map<GameInstaFilterType, std::shared_ptr<GameInstaFilterData>> table;
    // The property names must match those the shader's recipe reads in InstaFilterShaders; a name
    // absent there plays no part in the colours. The order of the pairs is free, since the recipe
    // decides which texture is applied first.
    const auto add = [&table](T type, const char* shader, Properties properties) {
        auto data = std::make_shared<GameInstaFilterData>(type, shader);
        for (const auto& [property, path] : properties)
            data->AddTextureProperty(property, path);
        table.emplace(type, std::move(data));
    };
    add(T::IF_Amaro, MapShader,
        {{"_BlowoutTex", "filter/blackboard1024"},
         {"_OverlayTex", "filter/overlayMap"},
         {"_MainMapTex", "filter/amaroMap"}});
    add(T::IF_Rise, MapShader,
        {{"_BlowoutTex", "filter/blackboard1024"},
         {"_OverlayTex", "filter/overlayMap"},
         {"_MainMapTex", "filter/riseMap"}});
    add(T::IF_Hudson, MapShader,
        {{"_BlowoutTex", "filter/hudsonBackground"},
         {"_OverlayTex", "filter/overlayMap"},
         {"_MainMapTex", "filter/hudsonMap"}});
    add(T::IF_Xproii, "Wepp/UI/Default/Filter - Vignette Map",
        {{"_MainMapTex", "filter/xproMap"}, {"_VigMapTex", "filter/vignetteMap"}});
    add(T::IF_Sierra, MapShader,
        {{"_BlowoutTex", "filter/sierraVignette"},
         {"_OverlayTex", "filter/overlayMap"},
         {"_MainMapTex", "filter/sierraMap"}});
    // Shares its shader with IF_Walden below; only the main map differs.
    add(T::IF_Lomofi, LomoShader, {{"_MainMapTex", "filter/lomoMap"}, {"_LomoMapTex", "filter/vignetteMap"}});
    add(T::IF_Earlybird, "Wepp/UI/Default/Filter - EarlyBird Map",
        {{"_CurvesTex", "filter/earlyBirdCurves"},
         {"_OverlayTex", "filter/earlybirdOverlayMap"},
         {"_VigMapTex", "filter/vignetteMap"},
         {"_BlowoutTex", "filter/earlybirdBlowout"},
         {"_MainMapTex", "filter/earlybirdMap"}});
    // In this shader _MainMapTex holds the vignette and is multiplied over the photo, unlike in
    // the other shaders that use the name, where it is a colour curve.
    add(T::IF_Sutro, "Wepp/UI/Default/Filter - Sutro Map",
        {{"_MainMapTex", "filter/vignetteMap"},
         {"_MetalTex", "filter/sutroMetal"},
         {"_SoftLightTex", "filter/softLight"},
         {"_EdgeburnTex", "filter/sutroEdgeBurn"},
         {"_CurvesTex", "filter/sutroCurves"}});
    add(T::IF_Toaster, "Wepp/UI/Default/Filter - Toaster Map",
        {{"_MetalTex", "filter/toasterMetal"},
         {"_SoftLightTex", "filter/toasterSoftLight"},
         {"_CurvesTex", "filter/toasterCurves"},
         {"_OverlayTex", "filter/toasterOverlayMapWarm"},
         {"_ColorshiftTex", "filter/toasterColorShift"}});
    add(T::IF_Brannan, "Wepp/UI/Default/Filter - Brannan Map",
        {{"_ProcessTex", "filter/brannanProcess"},
         {"_BlowoutTex", "filter/brannanBlowout"},
         {"_ContrastTex", "filter/brannanContrast"},
         {"_LumaTex", "filter/brannanLuma"},
         {"_ScreenTex", "filter/brannanScreen"}});
    add(T::IF_Inkwell, "Wepp/UI/Default/Filter - Inkwell Map", {{"_MainMapTex", "filter/inkwellMap"}});
    add(T::IF_Walden, LomoShader, {{"_MainMapTex", "filter/waldenMap"}, {"_LomoMapTex", "filter/vignetteMap"}});
    add(T::IF_Hefe, "Wepp/UI/Default/Filter - Hefe Map",
        {{"_EdgeburnTex", "filter/edgeBurn"},
         {"_MainMapTex", "filter/hefeMap"},
         {"_GradientTex", "filter/hefeGradientMap"},
         {"_SoftLightTex", "filter/hefeSoftLight"},
         {"_MetalTex", "filter/hefeMetal"}});
    add(T::IF_Valencia, "Wepp/UI/Default/Filter - Valencia Map",
        {{"_MainMapTex", "filter/valenciaMap"}, {"_GradientTex", "filter/valenciaGradientMap"}});
    // No _BlowoutTex here, although the shared shader can take one: a property without a texture
    // is skipped, so this filter gets its curve and no tone map. IF_1977 sets both.
    add(T::IF_Nashville, NashvilleShader, {{"_MainMapTex", "filter/nashvilleMap"}});
    add(T::IF_1977, NashvilleShader, {{"_MainMapTex", "filter/1977map"}, {"_BlowoutTex", "filter/1977blowout"}});
    add(T::IF_Lordkelvin, "Wepp/UI/Default/Filter - Lordkelvin Map", {{"_MainMapTex", "filter/kelvinMap"}});
    // No textures: the colour change is worked out by formula, so this filter has no asset to
    // load.
    add(T::IF_Sepia, "Wepp/UI/Default/Filter - Sepia Map", {});
    return table;
}

} // namespace Game
