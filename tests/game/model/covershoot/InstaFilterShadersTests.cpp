// The filters' colour maps: curves, tone maps and the two first steps, the whole-photo path
// against the shaders' per-pixel path, and our placeholder filter textures.

#include "game/model/covershoot/InstaFilterShaders.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/model/covershoot/CoverShootData.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Game;

namespace {

// Checks the filters' colour arithmetic on small textures built in code. SetUp registers the
// filter shaders before each test, because the materials below name their shader by string. A
// typical test builds a photo, gives a Material its map textures and compares single pixels from
// InstaFilterShaders::Apply with values worked out from the source pixel. One test also sends each
// material through Graphics::Blit and requires both results to agree, and the last shows the photo
// on an Image with and without a filter.
class InstaFilterShadersTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        InstaFilterShaders::DefineAll();
    }

    // A photo whose pixels run through every level of each channel.
    static std::shared_ptr<Engine::Texture2D> Photo(int width = 64, int height = 48)
    {
        // Red follows x and green follows y, each from 0 to 255, so both sizes must be at least 2:
        // the divisors are width - 1 and height - 1. Blue climbs by 7 per step and wraps at 256.
        // At the default size pixel (10, 20) is (40, 108, 210) and pixel (40, 10) is (161, 54,
        // 94).
        auto photo = std::make_shared<Engine::Texture2D>(width, height, Engine::TextureFormat::RGB24, false);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                photo->SetPixel(x, y,
                                Engine::Color32(static_cast<uint8_t>(x * 255 / (width - 1)),
                                                static_cast<uint8_t>(y * 255 / (height - 1)),
                                                static_cast<uint8_t>((x + y) * 7 % 256)));
        photo->Apply(false);
        return photo;
    }
    static std::shared_ptr<Engine::Texture2D> Flat(int width, int height, Engine::Color32 colour)
    {
        // With one colour everywhere the sampled value is the same at any texture coordinate, so a
        // test can work out the product without knowing where the shader samples.
        auto texture = std::make_shared<Engine::Texture2D>(width, height, Engine::TextureFormat::RGBA32, false);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                texture->SetPixel(x, y, colour);
        texture->Apply(false);
        return texture;
    }
};

TEST_F(InstaFilterShadersTest, CurvesMapEachChannelAndToneMapsMultiply)
{
    auto inverse = std::make_shared<Engine::Texture2D>(256, 1, Engine::TextureFormat::RGBA32, false);
    // The strip is indexed by the input level, and each channel reads its own channel of the
    // strip. Red is inverted, green passes through and blue is 0 throughout, so mixed-up channels
    // would show: (40, 108, 210) becomes (215, 108, 0).
    for (int level = 0; level < 256; ++level)
        inverse->SetPixel(level, 0, Engine::Color32(static_cast<uint8_t>(255 - level), static_cast<uint8_t>(level), 0));
    inverse->Apply(false);
    Engine::Material material("Wepp/UI/Default/Filter - Nashville Map");
    material.SetTexture("_MainMapTex", inverse);
    const auto photo = Photo();
    const Engine::Color32 before = photo->Pixels().Get32(10, 20);

    auto curved = InstaFilterShaders::Apply(*photo, material);
    ASSERT_EQ(curved->Width(), photo->Width());
    EXPECT_EQ(curved->Format(), Engine::TextureFormat::RGB24);
    EXPECT_EQ(curved->Pixels().Get32(10, 20), Engine::Color32(static_cast<uint8_t>(255 - before.r), before.g, 0));
    // The photo itself is untouched.
    EXPECT_EQ(photo->Pixels().Get32(10, 20), before);

    // The curve set above is still on the material, so the tone map multiplies the curved colour
    // and not the photo's. Red 215 * 128 / 255 is about 107.9, hence the tolerance of 1, while
    // green times 255 / 255 stays 108.
    material.SetTexture("_BlowoutTex", Flat(8, 8, {128, 255, 255, 255}));
    const Engine::Color32 toned = InstaFilterShaders::Apply(*photo, material)->Pixels().Get32(10, 20);
    EXPECT_NEAR(toned.r, (255 - before.r) * 128 / 255.0, 1);
    EXPECT_EQ(toned.g, before.g);
}

TEST_F(InstaFilterShadersTest, InkwellGreysAndSepiaTonesWithoutTextures)
{
    const auto photo = Photo();
    const Engine::Color source = photo->Pixels().Get(40, 10);
    const Engine::Color32 grey =
        InstaFilterShaders::Apply(*photo, Engine::Material("Wepp/UI/Default/Filter - Inkwell Map"))
            ->Pixels()
            .Get32(40, 10);
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);
    // Get returns channels from 0 to 1, hence the factor 255. For (161, 54, 94) the weighted sum
    // is about 90.6, and the tolerance accepts either rounding.
    EXPECT_NEAR(grey.r, (0.299f * source.r + 0.587f * source.g + 0.114f * source.b) * 255, 1);

    const Engine::Color32 sepia =
        InstaFilterShaders::Apply(*photo, Engine::Material("Wepp/UI/Default/Filter - Sepia Map"))
            ->Pixels()
            .Get32(40, 10);
    // Only the order of the channels is fixed here, so the sepia weights can be tuned as long as
    // red stays at least green and green at least blue.
    EXPECT_GE(sepia.r, sepia.g);
    EXPECT_GE(sepia.g, sepia.b);

    // A shader that is no filter, and a filter whose maps are all missing, leave the photo as it is.
    const auto plain = InstaFilterShaders::Apply(*photo, Engine::Material("Hidden/Internal-Colored"));
    EXPECT_EQ(plain->Pixels().Get32(40, 10), photo->Pixels().Get32(40, 10));
    const auto bare = InstaFilterShaders::Apply(*photo, Engine::Material("Wepp/UI/Default/Filter - Hefe Map"));
    EXPECT_EQ(bare->Pixels().Get32(40, 10), photo->Pixels().Get32(40, 10));
}

TEST_F(InstaFilterShadersTest, EveryShippedFilterChangesThePhotoAndBlitsAsApplyFilters)
{
    CoverShootData data;
    const auto photo = Photo();
    for (auto& [type, filter] : data.FilterDataDic) {
        SCOPED_TRACE(filter->ShaderName + " " + std::to_string(static_cast<int>(type)));
        Engine::Material material(filter->ShaderName);
        // The kind depends on shader and property together: the same _MainMapTex is a tone map for
        // Sutro and a curve for Lomo, so the property name alone would give some filters a map of
        // the wrong shape.
        for (const auto& [property, path] : filter->TexturePropertyDic)
            material.SetTexture(property, InstaFilterShaders::MakePlaceholderTexture(
                                              path, InstaFilterShaders::KindOf(filter->ShaderName, property)));
        const auto applied = InstaFilterShaders::Apply(*photo, material);
        // The target has the photo's size, so pixel (x, y) comes from the same source pixel on
        // both paths and no scaling enters the comparison.
        auto target = Engine::RenderTexture::GetTemporary(photo->Width(), photo->Height());
        Engine::Graphics::Blit(photo.get(), target.get(), material);
        int changed = 0, worst = 0;
        for (int y = 0; y < photo->Height(); ++y)
            for (int x = 0; x < photo->Width(); ++x) {
                const Engine::Color32 a = applied->Pixels().Get32(x, y);
                const Engine::Color32 b = target->Pixels().Get32(x, y);
                const Engine::Color32 s = photo->Pixels().Get32(x, y);
                changed += !(a == s);
                // Keeps the largest gap in a single channel over the whole photo, so one bad pixel
                // is enough to fail and cannot be averaged away.
                worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            }
        Engine::RenderTexture::ReleaseTemporary(target);
        // More than 1536 of the 3072 pixels have to differ from the photo, which catches a filter
        // that silently passes it through. Between the two paths up to 3 levels per channel are
        // accepted.
        EXPECT_GT(changed, photo->Width() * photo->Height() / 2);
        EXPECT_LE(worst, 3);
    }
}

TEST_F(InstaFilterShadersTest, PlaceholderTexturesAreStableAndDifferByName)
{
    const auto curve = InstaFilterShaders::MakePlaceholderTexture("filter/amaroMap", InstaFilterTextureKind::Curve);
    EXPECT_EQ(curve->Width(), 256);
    EXPECT_EQ(curve->Height(), 1);
    const auto again = InstaFilterShaders::MakePlaceholderTexture("filter/amaroMap", InstaFilterTextureKind::Curve);
    const auto other = InstaFilterShaders::MakePlaceholderTexture("filter/riseMap", InstaFilterTextureKind::Curve);
    // Comparing the encoded bytes covers the whole strip at once: the same path must give the same
    // pixels on each call, and another path different ones.
    EXPECT_EQ(curve->EncodeToPNG(), again->EncodeToPNG());
    EXPECT_NE(curve->EncodeToPNG(), other->EncodeToPNG());
    // A curve rises with the level.
    for (int x = 1; x < 256; ++x)
        EXPECT_GE(curve->Pixels().Get32(x, 0).r, curve->Pixels().Get32(x - 1, 0).r);

    const auto tone = InstaFilterShaders::MakePlaceholderTexture("filter/vignetteMap", InstaFilterTextureKind::Tone);
    EXPECT_EQ(tone->Width(), 64);
    // Compares the middle of the 64-wide map with its corner: the tone placeholder has to be
    // darker at the corner.
    EXPECT_GT(tone->Pixels().Get32(32, 32).r, tone->Pixels().Get32(0, 0).r);

    EXPECT_EQ(InstaFilterShaders::KindOf("Wepp/UI/Default/Filter - Sutro Map", "_MainMapTex"),
              InstaFilterTextureKind::Tone);
    EXPECT_EQ(InstaFilterShaders::KindOf("Wepp/UI/Default/Filter - Lomo Map", "_MainMapTex"),
              InstaFilterTextureKind::Curve);
    // This count has to be changed together with the list of filter shaders.
    EXPECT_EQ(InstaFilterShaders::ShaderNames().size(), 13u);
}

TEST_F(InstaFilterShadersTest, AnImageShowsThePhotoThroughItsFilterAndPlainWithout)
{
    auto* image = Engine::SceneObject::Create("Photo")->AddComponent<Engine::Image>();
    const auto photo = Photo();
    auto material = std::make_shared<Engine::Material>("Wepp/UI/Default/Filter - Inkwell Map");
    InstaFilterShaders::ShowOnImage(*image, photo, material);
    EXPECT_EQ(image->GetMaterial(), material);
    ASSERT_TRUE(image->GetSprite());
    // The sprite's texture already holds filtered pixels, so red equals blue there, while the same
    // pixel of the photo keeps 161 against 94. The filter works on a copy.
    const Engine::Color32 shown = image->GetSprite()->GetTexture()->Pixels().Get32(40, 10);
    EXPECT_EQ(shown.r, shown.b);
    EXPECT_NE(photo->Pixels().Get32(40, 10).r, photo->Pixels().Get32(40, 10).b);

    // Without a material the sprite uses the photo object itself, not a copy, and the earlier
    // material is taken off. Without a photo the sprite is cleared even though a material is
    // given.
    InstaFilterShaders::ShowOnImage(*image, photo, nullptr);
    EXPECT_FALSE(image->GetMaterial());
    EXPECT_EQ(image->GetSprite()->GetTexture(), photo);
    InstaFilterShaders::ShowOnImage(*image, nullptr, material);
    EXPECT_FALSE(image->GetSprite());
}

} // namespace
