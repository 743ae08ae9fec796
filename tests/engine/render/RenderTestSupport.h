/*
 * Builds small scenes for pixel checks: plain coloured sprites and an orthographic camera that
 * draws into a render texture, whose pixels are then read as 8-bit colours. The helpers are static
 * and hold no state of their own, so a test keeps the returned pointers it needs. SetUp comes
 * before them, since it installs the render pass.
 */
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

#include <memory>

namespace Testing {

// A stepped engine with the render pass installed and helpers for small scenes.
class RenderTest : public EngineTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, so that Ensure runs on an engine that is already set up.
        EngineTest::SetUp();
        Engine::RenderSystem::Ensure();
    }

    static std::shared_ptr<Engine::Sprite> SolidSprite(Engine::Color color, int width = 100, int height = 100)
    {
        auto texture = std::make_shared<Engine::Texture2D>(width, height, Engine::TextureFormat::RGBA32, false);
        texture->Fill(color);
        return Engine::Sprite::FromTexture(texture);
    }

    // Each call makes its own texture and sprite, so two sprites of one colour share neither. The
    // scale applies to x and y only; z stays 1.
    static Engine::SpriteRenderer* AddSprite(Engine::Color color, Engine::Vector3 position, float scale = 1,
                                             int layer = 0)
    {
        Engine::SceneObject* o = Engine::SceneObject::Create("Sprite");
        o->GetTransform().SetPosition(position);
        o->GetTransform().SetLocalScale({scale, scale, 1});
        o->SetLayer(layer);
        auto* r = o->AddComponent<Engine::SpriteRenderer>();
        r->SetSprite(SolidSprite(color));
        return r;
    }

    // An orthographic camera at z = -10 looking at the origin, showing 2 x 2 units.
    static Engine::Camera* AddCamera(std::shared_ptr<Engine::RenderTexture> target, Engine::Color background,
                                     float depth = 0, const char* name = "Camera")
    {
        Engine::SceneObject* o = Engine::SceneObject::Create(name);
        o->GetTransform().SetPosition({0, 0, -10});
        auto* camera = o->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        // The size is half the height of the view: 1 shows y from -1 to 1.
        camera->SetOrthographicSize(1);
        camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(background);
        camera->SetDepth(depth);
        // The parameter is moved from here, so a test that reads the pixels later holds its own
        // copy of the pointer.
        camera->SetTargetTexture(std::move(target));
        return camera;
    }

    static Engine::Color32 PixelAt(const Engine::RenderTexture& t, int x, int y) { return t.Pixels().Get32(x, y); }
};

} // namespace Testing
