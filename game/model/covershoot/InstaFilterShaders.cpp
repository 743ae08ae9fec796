/*
 * Recolours photos on the CPU by recipes chosen by shader name. A recipe plus a material's
 * textures becomes an InstaColorMap: an optional grey or sepia step, then one 256-entry table per
 * colour channel, then tone textures multiplied over the picture. ApplyTo runs the map over a
 * whole buffer, while the programs that DefineAll registers run it pixel by pixel through a cached
 * map. The two paths round at different points, so their results may differ slightly. Placeholder
 * textures can also be generated from a path's text alone.
 */
#include "game/model/covershoot/InstaFilterShaders.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "studio/ui/QzTool.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Game {
namespace {

// The lists hold texture property names. Curves are applied one after another, so their order
// matters; tones are multiplied over the result.
struct Recipe {
    InstaColorMap::FirstStep first = InstaColorMap::FirstStep::None;
    std::vector<std::string> curves;
    std::vector<std::string> tones;
};

using Step = InstaColorMap::FirstStep;

const std::map<std::string, Recipe, std::less<>>& Recipes()
{
    // The names must equal those given in BuildInstaFilterTable. RecipeOf hands out pointers into
    // this map, which stay valid because it is built once and never changed.
    static const std::map<std::string, Recipe, std::less<>> recipes = {
        {"Wepp/UI/Default/Filter - Map", {Step::None, {"_MainMapTex", "_OverlayTex"}, {"_BlowoutTex"}}},
        {"Wepp/UI/Default/Filter - Vignette Map", {Step::None, {"_MainMapTex"}, {"_VigMapTex"}}},
        {"Wepp/UI/Default/Filter - Lomo Map", {Step::None, {"_MainMapTex"}, {"_LomoMapTex"}}},
        {"Wepp/UI/Default/Filter - EarlyBird Map",
         {Step::None, {"_CurvesTex", "_MainMapTex", "_OverlayTex"}, {"_BlowoutTex", "_VigMapTex"}}},
        {"Wepp/UI/Default/Filter - Sutro Map",
         {Step::None, {"_CurvesTex", "_SoftLightTex", "_MetalTex"}, {"_EdgeburnTex", "_MainMapTex"}}},
        {"Wepp/UI/Default/Filter - Toaster Map",
         {Step::None, {"_CurvesTex", "_ColorshiftTex", "_SoftLightTex", "_MetalTex", "_OverlayTex"}, {}}},
        {"Wepp/UI/Default/Filter - Brannan Map",
         {Step::None, {"_ProcessTex", "_ContrastTex", "_LumaTex", "_ScreenTex"}, {"_BlowoutTex"}}},
        {"Wepp/UI/Default/Filter - Inkwell Map", {Step::Grey, {"_MainMapTex"}, {}}},
        {"Wepp/UI/Default/Filter - Hefe Map",
         {Step::None, {"_MainMapTex", "_GradientTex", "_SoftLightTex", "_MetalTex"}, {"_EdgeburnTex"}}},
        {"Wepp/UI/Default/Filter - Valencia Map", {Step::None, {"_MainMapTex", "_GradientTex"}, {}}},
        {"Wepp/UI/Default/Filter - Nashville Map", {Step::None, {"_MainMapTex"}, {"_BlowoutTex"}}},
        {"Wepp/UI/Default/Filter - Lordkelvin Map", {Step::None, {"_MainMapTex"}, {}}},
        {"Wepp/UI/Default/Filter - Sepia Map", {Step::Sepia, {}, {}}},
    };
    return recipes;
}

const Recipe* RecipeOf(const Engine::Material& material)
{
    const std::shared_ptr<Engine::Shader>& shader = material.GetShader();
    if (!shader)
        return nullptr;
    const auto recipe = Recipes().find(shader->Name());
    return recipe == Recipes().end() ? nullptr : &recipe->second;
}

Engine::Color FirstStepOf(Step step, Engine::Color c)
{
    switch (step) {
    case Step::Grey: {
        // The weights add up to 1, so white stays white and no upper limit is needed.
        const float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        return {grey, grey, grey, c.a};
    }
    case Step::Sepia:
        // The red and green weights add up to 1.351 and 1.203, so bright input would pass 1
        // without the limit: white gives red 1.351, cut to 1. Blue reaches at most 0.937 for input
        // up to 1.
        return {std::min(1.0f, 0.393f * c.r + 0.769f * c.g + 0.189f * c.b),
                std::min(1.0f, 0.349f * c.r + 0.686f * c.g + 0.168f * c.b),
                std::min(1.0f, 0.272f * c.r + 0.534f * c.g + 0.131f * c.b), c.a};
    case Step::None:
        break;
    }
    return c;
}

uint8_t Level(float v) { return Engine::Color32::FromFloat(v); }

// The curve's texel for a level: the row of texels spans the levels 0 to 255.
Engine::Color32 CurveTexel(const Engine::PixelBuffer& curve, int level)
{
    // Adding 127 rounds to the nearest texel. With 256 texels, level n reads texel n; with 2
    // texels, levels up to 127 read the first and 128 upward the second.
    const int x = curve.Width() == 1 ? 0 : (level * (curve.Width() - 1) + 127) / 255;
    return curve.Get32(x, 0);
}

// FNV-1a over the name: the placeholder's shape.
uint32_t NameHash(const std::string& name)
{
    uint32_t hash = 2166136261u;
    for (const char c : name)
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    return hash;
}

float Part(uint32_t hash, int shift, float low, float high)
{
    return low + (high - low) * static_cast<float>((hash >> shift) & 0xff) / 255.0f;
}

// A filter material's tables, rebuilt when its filter or one of its textures changes: the
// per-pixel shader path asks for them at every pixel. The tables depend on nothing else, and they
// are told apart by the textures' ids, never reused, as addresses of freed ones may be.
const InstaColorMap& CachedMap(const Engine::Material& material)
{
    struct Cache {
        // Without this flag, a first call for a material with no recipe would match the empty
        // cache and return a map that FromMaterial never filled.
        bool built = false;
        const Recipe* recipe = nullptr;
        std::vector<std::pair<int64_t, uint64_t>> textures;
        InstaColorMap map;
    };
    // There is one slot, so the returned reference follows the latest material asked for; read it
    // before asking for another.
    static Cache cache;
    const Recipe* recipe = RecipeOf(material);
    std::vector<std::pair<int64_t, uint64_t>> textures;
    if (recipe) {
        for (const auto* list : {&recipe->curves, &recipe->tones})
            for (const std::string& property : *list) {
                const std::shared_ptr<Engine::Texture> texture = material.GetTexture(property);
                // A missing texture is recorded as 0, 0, so one that is set later changes the list
                // and triggers a rebuild.
                textures.emplace_back(texture ? texture->InstanceId() : 0, texture ? texture->Version() : 0);
            }
    }
    if (!cache.built || cache.recipe != recipe || cache.textures != textures) {
        cache.built = true;
        cache.recipe = recipe;
        cache.textures = std::move(textures);
        cache.map = InstaColorMap::FromMaterial(material);
    }
    return cache.map;
}

// One bilinear tap along an axis: the two texels and the second one's weight out of 256.
struct Tap {
    int first = 0;
    int second = 0;
    uint32_t weight = 0;
};
using ToneAxis = std::vector<Tap>;

Tap TapAt(int index, int size, int sourceSize)
{
    // Maps the target pixel's centre to source coordinates. Stretching 2 texels to 4, index 1
    // lands at 0.25: texels 0 and 1, weight 64. Index 0 lands at -0.25, where both taps clamp to
    // texel 0 and the weight of 192 has no effect.
    const float at =
        (static_cast<float>(index) + 0.5f) / static_cast<float>(size) * static_cast<float>(sourceSize) - 0.5f;
    const float floor = std::floor(at);
    const int low = static_cast<int>(floor);
    Tap tap;
    tap.first = std::clamp(low, 0, sourceSize - 1);
    tap.second = std::clamp(low + 1, 0, sourceSize - 1);
    // The weight may round up to 256, which leaves the first texel a share of 0; the two shares
    // still add up to 256.
    tap.weight = static_cast<uint32_t>(std::lround((at - floor) * 256.0f));
    return tap;
}

std::vector<ToneAxis> ToneAxes(int width, const std::vector<std::shared_ptr<Engine::Texture2D>>& tones)
{
    std::vector<ToneAxis> axes;
    for (const auto& tone : tones) {
        // The horizontal taps are the same for every row, so they are worked out once per tone
        // map.
        ToneAxis axis(static_cast<size_t>(width));
        for (int x = 0; x < width; ++x)
            axis[static_cast<size_t>(x)] = TapAt(x, width, tone->Width());
        axes.push_back(std::move(axis));
    }
    return axes;
}

} // namespace

InstaColorMap InstaColorMap::FromMaterial(const Engine::Material& material)
{
    InstaColorMap map;
    // Each table starts by sending level n to n, so a recipe without usable curves leaves the
    // colours alone.
    for (auto& channel : map.curves)
        for (int level = 0; level < 256; ++level)
            channel[static_cast<size_t>(level)] = static_cast<uint8_t>(level);
    const Recipe* recipe = RecipeOf(material);
    if (!recipe)
        return map;
    map.first = recipe->first;
    // Stays true only while nothing alters the picture, which lets ApplyTo return at once. A grey
    // or sepia step clears it even when no texture is loaded.
    map.m_identity = map.first == FirstStep::None;
    for (const std::string& property : recipe->curves) {
        const std::shared_ptr<Engine::Texture> texture = material.GetTexture(property);
        if (!texture || texture->Pixels().Empty())
            continue;
        map.m_identity = false;
        for (size_t c = 0; c < 3; ++c)
            for (uint8_t& level : map.curves[c]) {
                // Feeds the table's present value into the next curve, folding all curves into one
                // table. With curves 256 texels wide, if the first sends 100 to 120, the second is
                // read at texel 120.
                const Engine::Color32 texel = CurveTexel(texture->Pixels(), level);
                level = c == 0 ? texel.r : c == 1 ? texel.g : texel.b;
            }
    }
    for (const std::string& property : recipe->tones) {
        std::shared_ptr<Engine::Texture2D> tone =
            std::dynamic_pointer_cast<Engine::Texture2D>(material.GetTexture(property));
        if (!tone || tone->Pixels().Empty())
            continue;
        map.m_identity = false;
        // Only the pointer is kept, so tone pixels are read when the map is used, while the curves
        // are already baked into the tables.
        map.tones.push_back(std::move(tone));
    }
    return map;
}

Engine::Color InstaColorMap::Map(Engine::Color colour, Engine::Vector2 uv) const
{
    const Engine::Color first = FirstStepOf(this->first, colour);
    Engine::Color c(curves[0][Level(first.r)] / 255.0f, curves[1][Level(first.g)] / 255.0f,
                    curves[2][Level(first.b)] / 255.0f, colour.a);
    for (const auto& tone : tones) {
        const Engine::Color t =
            tone->Pixels().Sample(uv.x, uv.y, Engine::FilterMode::Bilinear, Engine::TextureWrapMode::Clamp);
        c = {c.r * t.r, c.g * t.g, c.b * t.b, c.a};
    }
    return c;
}

void InstaColorMap::ApplyTo(Engine::PixelBuffer& pixels) const
{
    if (m_identity || pixels.Empty())
        return;
    const int width = pixels.Width();
    const int height = pixels.Height();
    // Float buffers go through Map one pixel at a time; the pixel's centre, x + 0.5 over the
    // width, is where the tones are sampled.
    if (pixels.IsFloat()) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels.Set(x, y,
                           Map(pixels.Get(x, y), {(static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                                                  (static_cast<float>(y) + 0.5f) / static_cast<float>(height)}));
        return;
    }
    // The tone maps are stretched a row at a time, bilinearly as a sampler would (texel centres
    // at half steps, edges clamped), and folded into one factor per pixel of the row.
    const std::vector<ToneAxis> columns = ToneAxes(width, tones);
    std::vector<std::array<uint32_t, 3>> rowTone(static_cast<size_t>(width));
    std::vector<std::array<uint32_t, 3>> mixed;
    Engine::Color32* out = pixels.Bytes();
    for (int y = 0; y < height; ++y) {
        // 255 stands for a factor of 1: with no tone maps, the rounding division below gives the
        // curve's level back unchanged.
        std::fill(rowTone.begin(), rowTone.end(), std::array<uint32_t, 3>{255, 255, 255});
        for (size_t t = 0; t < tones.size(); ++t) {
            const Engine::PixelBuffer& tone = tones[t]->Pixels();
            const Tap row = TapAt(y, height, tone.Height());
            mixed.resize(static_cast<size_t>(tone.Width()));
            for (int sx = 0; sx < tone.Width(); ++sx) {
                const Engine::Color32 a = tone.Get32(sx, row.first), b = tone.Get32(sx, row.second);
                // The two rows are blended but not yet divided by 256, which keeps the precision
                // for the horizontal blend. The largest value here is 65280, and the second weight
                // brings it to 16711680, which fits in 32 bits.
                mixed[static_cast<size_t>(sx)] = {a.r * (256 - row.weight) + b.r * row.weight,
                                                  a.g * (256 - row.weight) + b.g * row.weight,
                                                  a.b * (256 - row.weight) + b.b * row.weight};
            }
            const ToneAxis& axis = columns[t];
            for (int x = 0; x < width; ++x) {
                const Tap& tap = axis[static_cast<size_t>(x)];
                const auto& a = mixed[static_cast<size_t>(tap.first)];
                const auto& b = mixed[static_cast<size_t>(tap.second)];
                auto& factor = rowTone[static_cast<size_t>(x)];
                for (size_t c = 0; c < 3; ++c) {
                    // Two 8-bit weights: the sum is the level times 65536.
                    const uint32_t level = (a[c] * (256 - tap.weight) + b[c] * tap.weight + 32768) >> 16;
                    // The first map sets the factor; later ones multiply into it, scaled back to
                    // the range 0 to 255: 128 and 128 give 64.
                    factor[c] = t == 0 ? level : (factor[c] * level + 127) / 255;
                }
            }
        }
        Engine::Color32* line = out + static_cast<size_t>(y) * static_cast<size_t>(width);
        for (int x = 0; x < width; ++x) {
            Engine::Color32 c = line[x];
            const uint8_t alpha = c.a;
            // This step has to run before the tables, because they are indexed by its result.
            // Alpha was set aside above and is written back unchanged.
            if (first != FirstStep::None)
                c = Engine::Color32(FirstStepOf(first, c));
            const auto& factor = rowTone[static_cast<size_t>(x)];
            line[x] = Engine::Color32(static_cast<uint8_t>((curves[0][c.r] * factor[0] + 127) / 255),
                                      static_cast<uint8_t>((curves[1][c.g] * factor[1] + 127) / 255),
                                      static_cast<uint8_t>((curves[2][c.b] * factor[2] + 127) / 255), alpha);
        }
    }
}

void InstaFilterShaders::DefineAll()
{
    for (const auto& [name, recipe] : Recipes()) {
        // Repeated calls add nothing, and a shader already known under the name stays in place.
        if (Engine::Shader::Find(name))
            continue;
        Engine::ShaderDescription description;
        description.renderQueue = 3000;
        description.properties = {"_MainTex"};
        for (const auto* list : {&recipe.curves, &recipe.tones})
            description.properties.insert(description.properties.end(), list->begin(), list->end());
        // The program captures nothing: it finds its recipe through the material's shader name, so
        // the same function serves every recipe.
        description.program = [](const Engine::BlitContext& context) {
            const Engine::Color source =
                context.source ? context.source->Sample(context.uv.x, context.uv.y) : Engine::Color::White();
            return CachedMap(context.material).Map(source, context.uv);
        };
        Engine::Shader::Define(name, std::move(description));
    }
}

const std::vector<std::string>& InstaFilterShaders::ShaderNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& entry : Recipes())
            out.push_back(entry.first);
        return out;
    }();
    return names;
}

std::shared_ptr<Engine::Texture2D> InstaFilterShaders::Apply(const Engine::Texture2D& photo,
                                                             const Engine::Material& material)
{
    // Made empty, then given the photo's pixels: the copy is the only pass over them before the map.
    auto filtered = std::make_shared<Engine::Texture2D>(0, 0, photo.Format(), false);
    filtered->MutablePixels() = photo.Pixels();
    InstaColorMap::FromMaterial(material).ApplyTo(filtered->MutablePixels());
    filtered->Apply(false);
    return filtered;
}

void InstaFilterShaders::ShowOnImage(Engine::Image& image, const std::shared_ptr<Engine::Texture2D>& photo,
                                     const std::shared_ptr<Engine::Material>& material)
{
    image.SetMaterial(material);
    if (!photo) {
        image.SetSprite(nullptr);
        return;
    }
    // Without a material the photo itself is passed on; with one, each call recolours the whole
    // picture into a new texture.
    image.SetSprite(Quorvane::QzTool::TextureToSprite(material ? Apply(*photo, *material) : photo));
}

InstaFilterTextureKind InstaFilterShaders::KindOf(const std::string& shaderName, const std::string& property)
{
    // The kind depends on the shader as well as the property: _MainMapTex is a tone in the Sutro
    // shader and a curve in the others that use it. Unknown names count as curves.
    const auto recipe = Recipes().find(shaderName);
    if (recipe != Recipes().end() &&
        std::find(recipe->second.tones.begin(), recipe->second.tones.end(), property) != recipe->second.tones.end())
        return InstaFilterTextureKind::Tone;
    return InstaFilterTextureKind::Curve;
}

std::shared_ptr<Engine::Texture2D> InstaFilterShaders::MakePlaceholderTexture(const std::string& path,
                                                                              InstaFilterTextureKind kind)
{
    // The look follows from the path and kind alone, so asking again gives the same pixels.
    const uint32_t hash = NameHash(path);
    if (kind == InstaFilterTextureKind::Curve) {
        auto curve = std::make_shared<Engine::Texture2D>(CurveWidth, 1, Engine::TextureFormat::RGBA32, false);
        // Per channel a lift, a gain and a gamma: warm, cool or faded looks by name.
        std::array<float, 3> lift{}, gain{}, gamma{};
        for (size_t c = 0; c < 3; ++c) {
            const uint32_t h = hash * (2654435761u + static_cast<uint32_t>(c) * 40503u);
            lift[c] = Part(h, 0, 0.0f, 0.12f);
            gain[c] = Part(h, 8, 0.86f, 1.0f);
            gamma[c] = Part(h, 16, 0.75f, 1.3f);
        }
        for (int x = 0; x < CurveWidth; ++x) {
            const float v = static_cast<float>(x) / static_cast<float>(CurveWidth - 1);
            // Runs from lift at v = 0 to gain at v = 1. Lift is at most 0.12 and gain at least
            // 0.86, so the curve rises; a gamma under 1 brightens the middle and one over 1
            // darkens it.
            Engine::Color c(lift[0] + (gain[0] - lift[0]) * std::pow(v, gamma[0]),
                            lift[1] + (gain[1] - lift[1]) * std::pow(v, gamma[1]),
                            lift[2] + (gain[2] - lift[2]) * std::pow(v, gamma[2]), 1.0f);
            curve->SetPixel(x, 0, c);
        }
        curve->SetName(path);
        curve->Apply(false);
        return curve;
    }
    auto tone = std::make_shared<Engine::Texture2D>(ToneSize, ToneSize, Engine::TextureFormat::RGBA32, false);
    const float strength = Part(hash, 0, 0.25f, 0.55f);
    const std::array<float, 3> tint = {Part(hash, 8, 0.92f, 1.0f), Part(hash, 16, 0.92f, 1.0f),
                                       Part(hash, 24, 0.92f, 1.0f)};
    for (int y = 0; y < ToneSize; ++y)
        for (int x = 0; x < ToneSize; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / ToneSize - 0.5f;
            const float dy = (static_cast<float>(y) + 0.5f) / ToneSize - 0.5f;
            // 0.7072 is just over half the diagonal of a unit square, so r nears 1 at the corners.
            // With strength 0.4, brightness before the tint falls from about 1 in the centre to
            // about 0.6 there.
            const float r = std::min(1.0f, std::sqrt(dx * dx + dy * dy) / 0.7072f);
            const float v = 1.0f - strength * r * r;
            tone->SetPixel(x, y, Engine::Color(v * tint[0], v * tint[1], v * tint[2], 1.0f));
        }
    tone->SetName(path);
    tone->Apply(false);
    return tone;
}

} // namespace Game
