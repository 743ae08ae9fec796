// Camera captures into off-screen targets, with and without alpha recovery.

#include "studio/core/WeppShot.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

using namespace Quorvane;
using Engine::Color;
using Engine::Rect;
using Engine::TextureFormat;

namespace {

// Captures the main camera's picture into off-screen textures and checks their size, their colours
// and the state left behind. The capture tests build a scene with AddCamera, and with AddSquare
// where something must stand before the background, then pass no camera to CaptureScreen so that
// it has to find the tagged one. RetainRenderTexture and ReleaseRenderTexture are also called as a
// pair, which shows how the rectangle and the target are sized. The last test needs no scene: it
// feeds CorrectWhiteBgColor with computed colours.
class WeppShotTest : public Testing::EngineTest {
protected:
    // An orthographic main camera ten units tall over a clear colour.
    Engine::Camera* AddCamera(Color background)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Main Camera");
        // The captures below pass nullptr for the camera, so this one has to be found as the main
        // camera.
        object->SetTag("MainCamera");
        object->GetTransform().SetPosition({0, 0, -10});
        auto* camera = object->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(background);
        return camera;
    }
    // A square sprite two units wide at the origin.
    void AddSquare(Color color)
    {
        auto texture = std::make_shared<Engine::Texture2D>(8, 8);
        texture->Fill(Color::White());
        auto* renderer = Engine::SceneObject::Create("Square")->AddComponent<Engine::SpriteRenderer>();
        // Eight pixels at four pixels per unit make the two units.
        renderer->SetSprite(Engine::Sprite::FromTexture(texture, 4.0f));
        renderer->SetColor(color);
    }
};

// The default tolerance is two and a half steps of an 8-bit channel, which leaves room for
// rounding when colours are stored in a texture.
void ExpectColor(Color actual, Color expected, float tolerance = 2.5f / 255)
{
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

TEST_F(WeppShotTest, AHalfScaleCaptureReadsAHalfSizeTargetAndRestoresTheCamera)
{
    Engine::Camera* camera = AddCamera(Color(0.2f, 0.4f, 0.6f, 1));
    // The camera starts with a target of its own, so a capture that forgot to put it back would
    // show in the check further down.
    auto own = std::make_shared<Engine::RenderTexture>(1080, 1920);
    camera->SetTargetTexture(own);

    Rect rect{0, 0, 1080, 1920};
    // The rectangle is changed in place: at scale 0.5 its 1080 by 1920 become 540 by 960, the
    // pixels to read from the smaller target.
    auto target = WeppShot::RetainRenderTexture(rect, *camera, 0.5f, TextureFormat::RGB24, 1);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->ConfiguredWidth(), 540);
    EXPECT_EQ(target->ConfiguredHeight(), 960);
    EXPECT_EQ(rect, Rect(0, 0, 540, 960));
    // Release takes the caller's pointer by reference and clears it, so the target cannot be used
    // afterwards by mistake.
    WeppShot::ReleaseRenderTexture(target);
    EXPECT_EQ(target, nullptr);

    auto shot = WeppShot::CaptureScreen({0, 0, 1080, 1920}, nullptr, 0.5f);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->Width(), 540);
    EXPECT_EQ(shot->Height(), 960);
    ExpectColor(shot->GetPixel(270, 480), Color(0.2f, 0.4f, 0.6f, 1));
    EXPECT_EQ(camera->TargetTexture(), own);
    EXPECT_EQ(Engine::RenderTexture::Active(), nullptr);
}

TEST_F(WeppShotTest, TheRectangleIsRoundedHalfToEvenBeforeItIsRead)
{
    Engine::Camera* camera = AddCamera(Color::Black());
    Rect rect{10.5f, 11.5f, 100.5f, 200.5f};
    auto target = WeppShot::RetainRenderTexture(rect, *camera, 1.0f, TextureFormat::RGBA32, 1);
    ASSERT_NE(target, nullptr);
    // Halves go to the even neighbour: 10.5 gives 10 but 11.5 gives 12, and 100.5 and 200.5 go
    // down to 100 and 200.
    EXPECT_EQ(rect, Rect(10, 12, 100, 200));
    // The target covers the whole view of the camera and not just the rectangle, which is only the
    // part read from it.
    EXPECT_EQ(target->ConfiguredWidth(), Engine::Screen::Width());
    WeppShot::ReleaseRenderTexture(target);
}

TEST_F(WeppShotTest, NoCameraOrARefusedFormatGivesNothingAndTakesNoTarget)
{
    // This has to run before AddCamera, while the scene holds no camera.
    EXPECT_EQ(WeppShot::CaptureScreen({0, 0, 10, 10}, nullptr), nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "WeppShot->CaptureScreenshot: NO available camera!"));

    AddCamera(Color::Black());
    // Counted before the refused call, so a temporary target taken and not given back would raise
    // the number.
    const size_t pooled = Engine::RenderTexture::TemporaryCount();
    EXPECT_EQ(WeppShot::CaptureScreen({0, 0, 10, 10}, nullptr, 1, TextureFormat::ETC2_RGBA8), nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error,
                               "WeppShot->CaptureScreenshot: texture format [ETC2_RGBA8] NOT supported!"));
    EXPECT_EQ(Engine::RenderTexture::TemporaryCount(), pooled);
}

TEST_F(WeppShotTest, AlphaRecoveryKeepsOpaquePixelsAndClearsBackgroundOnlyPixels)
{
    // With 64 pixels for ten units, the two-unit square is 12.8 pixels wide, from about 25.6 to
    // 38.4. Pixel (32, 32) is therefore inside it and (1, 1) far outside.
    Engine::Screen::SetResolution(64, 64);
    Engine::Camera* camera = AddCamera(Color(0.3f, 0.6f, 0.9f, 1));
    AddSquare(Color(0.8f, 0.2f, 0.4f, 1));
    auto shot = WeppShot::CaptureScreen({0, 0, 64, 64}, nullptr, 1, TextureFormat::RGBA32, 1, true);
    ASSERT_NE(shot, nullptr);
    ExpectColor(shot->GetPixel(32, 32), Color(0.8f, 0.2f, 0.4f, 1));
    // Over black and over white the corner shows only the background: transparent, not a division by 0.
    ExpectColor(shot->GetPixel(1, 1), Color::Clear(), 0);
    EXPECT_EQ(camera->BackgroundColor(), Color(0.3f, 0.6f, 0.9f, 1)) << "the clear colour is restored";
    EXPECT_EQ(camera->ClearFlags(), Engine::CameraClearFlags::SolidColor);
}

TEST_F(WeppShotTest, TheAlphaOfAGreyIsRebuiltFromItsRedOverBlackAndWhite)
{
    struct Case {
        float grey, opacity;
    };
    for (Case c : {Case{0.5f, 0.25f}, Case{0.2f, 0.8f}, Case{1.0f, 1.0f}}) {
        SCOPED_TRACE(c.opacity);
        Color overWhite(c.grey * c.opacity + 1 - c.opacity, c.grey * c.opacity + 1 - c.opacity,
                        c.grey * c.opacity + 1 - c.opacity, 1);
        const Color overBlack(c.grey * c.opacity, c.grey * c.opacity, c.grey * c.opacity, 1);
        WeppShot::CorrectWhiteBgColor(overWhite, overBlack);
        // The alpha is one minus the gap between both pictures. For grey 0.5 at opacity 0.25,
        // white shows 0.875 and black 0.125, so the gap is 0.75 and the alpha 0.25. An opaque
        // pixel looks the same over both and gets 1.
        EXPECT_NEAR(overWhite.a, c.opacity, 1e-5f);
        EXPECT_NEAR(overWhite.r, (c.grey * c.opacity + 1 - c.opacity) / c.opacity, 1e-4f);
    }
}

} // namespace
