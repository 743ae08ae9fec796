/*
 * Checks camera cloning, capture, view clamping, a full-screen material pass and the copying of a
 * shipped file. The fixture fixes the screen at 40 x 40 pixels and builds a main camera that sees
 * 2 x 2 units, so world positions and pixel colors can be worked out by hand. Camera tests place
 * objects in the scene, then either read rendered pixels or compare computed positions. The file
 * test redirects the assets path into the test's own data directory.
 */
#include "framework/core/CameraUtils.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/AssetUtils.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

using namespace Vostrel;
using Engine::Color32;

namespace {

class CameraUtilsTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Engine::RenderSystem::Ensure();
        // A square screen gives an aspect of 1, so the view is as wide as it is high. The expected
        // x values below depend on this.
        Engine::Screen::SetResolution(40, 40);
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the screen first, then the engine base.
        Engine::Screen::Reset();
        EngineTest::TearDown();
    }
    // An orthographic main camera at z = -10 showing 2 x 2 units around (x, y).
    Engine::Camera* MainCamera(float x = 0, float y = 0)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Main Camera");
        object->SetTag("MainCamera");
        object->GetTransform().SetPosition({x, y, -10});
        auto* camera = object->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        // The orthographic size is half the visible height, so 1 shows 2 units.
        camera->SetOrthographicSize(1);
        camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        // Blue marks pixels that no sprite covers, which lets a test tell background from content.
        camera->SetBackgroundColor(Engine::Color::Blue());
        return camera;
    }
    static void AddSprite(Engine::Color color, Engine::Vector3 position)
    {
        auto texture = std::make_shared<Engine::Texture2D>(100, 100, Engine::TextureFormat::RGBA32, false);
        texture->Fill(color);
        Engine::SceneObject* object = Engine::SceneObject::Create("Sprite");
        object->GetTransform().SetPosition(position);
        object->AddComponent<Engine::SpriteRenderer>()->SetSprite(Engine::Sprite::FromTexture(texture));
    }
};

TEST_F(CameraUtilsTest, CaptureReturnsWhatTheCameraSees)
{
    MainCamera();
    AddSprite(Engine::Color::Red(), {0, 0, 0});
    CaptureCamera capture;
    ASSERT_NE(capture.Camera(), nullptr);
    // The capture works on a disabled clone with its own name, so the main camera's object is left
    // as it was.
    EXPECT_FALSE(capture.Camera()->Enabled());
    EXPECT_EQ(capture.Camera()->GetSceneObject()->Name(), "Main Camera_clone");
    capture.Capture();
    const auto& texture = *capture.Texture();
    EXPECT_EQ(texture.Width(), 40);
    // The middle pixel falls on the red sprite, while (2, 2) lies near a corner outside it and
    // shows the background.
    EXPECT_EQ(texture.Pixels().Get32(20, 20), Color32(255, 0, 0, 255));
    EXPECT_EQ(texture.Pixels().Get32(2, 2), Color32(0, 0, 255, 255));
}

TEST_F(CameraUtilsTest, CloneCopiesSettingsAndMutesItsListener)
{
    Engine::Camera* main = MainCamera();
    main->GetSceneObject()->AddComponent<Engine::AudioListener>();
    main->SetDepth(3);
    Engine::Camera* clone = CameraUtils::CloneMainCamera();
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, main);
    EXPECT_EQ(clone->Depth(), 3);
    EXPECT_TRUE(clone->Orthographic());
    // Only the clone's listener is switched off. The original must stay on, or the scene would
    // have no active listener.
    EXPECT_FALSE(clone->GetSceneObject()->GetComponent<Engine::AudioListener>()->Enabled());
    EXPECT_TRUE(main->GetSceneObject()->GetComponent<Engine::AudioListener>()->Enabled());
    // A camera listed twice is cloned twice; duplicates are not merged.
    EXPECT_EQ(CameraUtils::CloneCameras({main, main}).size(), 2u);
}

TEST_F(CameraUtilsTest, ExtentsAndClamping)
{
    Engine::Camera* camera = MainCamera();
    // The camera stands at x = 0, y = 0, yet the result is (1, 1): it is half the size of the
    // view, the margin used for clamping, and not the position of its center.
    Engine::Vector3 half = CameraUtils::GetViewportCenterInWorldPoint(*camera, 0);
    EXPECT_NEAR(half.x, 1, 1e-4);
    EXPECT_NEAR(half.y, 1, 1e-4);
    EXPECT_NEAR(CameraUtils::GetScreenCenterInWorldPoint(*camera).x, 1, 1e-4);

    // The order is left, right, top, bottom.
    Edges edges{{-5, 0, 0}, {5, 0, 0}, {0, 3, 0}, {0, -3, 0}};
    // The camera center must stay half a view inside the edge: -5 + 1 = -4 on the left and 3 - 1 =
    // 2 at the top.
    EXPECT_NEAR(CameraUtils::GetLeftMostCameraPosInScene(*camera, edges.left, -10), -4, 1e-4);
    EXPECT_NEAR(CameraUtils::GetTopMostCameraPosInScene(*camera, edges.top, -10), 2, 1e-4);
    // Centers may range over x from -4 to 4 and y from -2 to 2. This point is inside and comes
    // back unchanged.
    Engine::Vector2 inside = CameraUtils::GetAdjustedWorldCenterPoint(*camera, edges, 1.5f, -0.5f);
    EXPECT_FLOAT_EQ(inside.x, 1.5f);
    EXPECT_FLOAT_EQ(inside.y, -0.5f);
    // Each axis is clamped by itself: 9 becomes 4 and -9 becomes -2.
    Engine::Vector2 outside = CameraUtils::GetAdjustedWorldCenterPoint(*camera, edges, 9, -9);
    EXPECT_NEAR(outside.x, 4, 1e-4);
    EXPECT_NEAR(outside.y, -2, 1e-4);
    // A rectangle narrower than the view: below low goes to low, everything else to high.
    Edges narrow{{-0.5f, 0, 0}, {0.5f, 0, 0}, {0, 3, 0}, {0, -3, 0}};
    // Here low is -0.5 + 1 = 0.5 and high is 0.5 - 1 = -0.5, so the limits are crossed. 0 is below
    // low and gives 0.5; 0.7 is not, and gives -0.5.
    EXPECT_NEAR(CameraUtils::GetAdjustedWorldCenterPoint(*camera, narrow, 0, 0).x, 0.5f, 1e-4);
    EXPECT_NEAR(CameraUtils::GetAdjustedWorldCenterPoint(*camera, narrow, 0.7f, 0).x, -0.5f, 1e-4);

    camera->GetTransform().SetPosition({9, 9, -10});
    // The two flags pick the axes: x is clamped from 9 to 4, y is left at 9, and z keeps the
    // camera's distance.
    CameraUtils::FixCameraToBoundries(*camera, camera->GetTransform(), edges, true, false);
    EXPECT_NEAR(camera->GetTransform().Position().x, 4, 1e-4);
    EXPECT_FLOAT_EQ(camera->GetTransform().Position().y, 9);
    EXPECT_FLOAT_EQ(camera->GetTransform().Position().z, -10);
}

TEST_F(CameraUtilsTest, ShaderProcessorBlitsThroughItsMaterial)
{
    Engine::Camera* camera = MainCamera();
    auto target = std::make_shared<Engine::RenderTexture>(8, 8, 24);
    camera->SetTargetTexture(target);
    auto* processor = camera->GetSceneObject()->AddComponent<ShaderProcessor>();
    // With no material set yet, the camera's picture passes through and the target shows the blue
    // background.
    Step();
    EXPECT_EQ(target->Pixels().Get32(4, 4), Color32(0, 0, 255, 255));
    auto shader = Engine::Shader::Define("Test/AllGreen");
    // The program ignores its input, so a green pixel can only come from a pass through this
    // material.
    shader->SetProgram([](const Engine::BlitContext&) { return Engine::Color::Green(); });
    processor->material = std::make_shared<Engine::Material>(shader);
    Step();
    EXPECT_EQ(target->Pixels().Get32(4, 4), Color32(0, 255, 0, 255));
}

TEST_F(CameraUtilsTest, CopyStreamingAssetsFile)
{
    Engine::Application::SetAssetsPath((DataDir() / "assets").string());
    const std::string shipped = Engine::Files::Combine(Engine::Application::StreamingAssetsPath(), "DB/game.db");
    // The folder has to exist before the shipped file can be written into it.
    ASSERT_TRUE(Engine::Files::CreateDirectories(std::filesystem::path(shipped).parent_path()));
    ASSERT_TRUE(Engine::Files::WriteAllText(shipped, "shipped bytes"));
    const std::string destination = (DataDir() / "copy.db").string();
    // A missing source must not leave an empty or partial destination behind.
    EXPECT_FALSE(AssetUtils::CopyStreamingAssetsFile("No/Such/File.bin", destination));
    EXPECT_FALSE(Engine::Files::Exists(destination));
    // The old content is there to show that an existing destination is overwritten.
    ASSERT_TRUE(Engine::Files::WriteAllText(destination, "old"));
    EXPECT_TRUE(AssetUtils::CopyStreamingAssetsFile("DB/game.db", destination));
    EXPECT_EQ(Engine::Files::ReadAllText(destination), std::optional<std::string>("shipped bytes"));

    // A path behind an address goes through a request; one that cannot be read is false.
    EXPECT_FALSE(AssetUtils::CopyStreamingAssetsFile("jar:file://nowhere/game.db", (DataDir() / "none.db").string()));
    // The log line shows that the request branch was taken, so the false above came from a failed
    // read and not from a plain file lookup.
    EXPECT_TRUE(Log().Contains(Engine::LogType::Log, "trying to read file: "));
    EXPECT_FALSE(Engine::Files::Exists(DataDir() / "none.db"));
}

} // namespace
