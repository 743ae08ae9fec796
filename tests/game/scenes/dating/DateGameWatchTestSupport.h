#pragma once

// What the onlookers' mark and beam tests share: a 200 x 400 screen, a main camera at the origin
// looking along +z with 60 degrees of view, and a canvas to put the shipped templates on.

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "studio/core/WeppLoad.h"
#include "tests/support/EngineTest.h"

namespace Testing {

class DateGameWatchTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Engine::Screen::SetResolution(200, 400);
        Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetFieldOfView(60);
        canvas = Engine::SceneObject::Create("Canvas")->AddComponent<Engine::Canvas>();
    }
    void TearDown() override
    {
        Engine::Screen::SetResolution(Engine::Screen::DefaultWidth, Engine::Screen::DefaultHeight);
        EngineTest::TearDown();
    }

    // The template's component T, made under the canvas.
    template <class T> T* OnCanvas(const char* path)
    {
        using Load = Quorvane::WeppLoad;
        return Load::Instantiate<T>(path, &canvas->GetTransform(), Load::TransStayOption::Non);
    }

    Engine::Camera* camera = nullptr;
    Engine::Canvas* canvas = nullptr;
};

} // namespace Testing
