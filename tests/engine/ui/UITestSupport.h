/*
 * Sets up the scene that UI tests share and builds elements on it from pixel coordinates. The
 * set-up makes the event system and the canvas, then a test hangs rects, images and buttons under
 * that canvas or under one another, with the richer helpers built on the plainer ones. A tap is
 * fed in as input and frames are run, so it reaches an element through the event system rather
 * than by a direct call.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"
#include "tests/support/EngineTest.h"

namespace Testing {

// A small portrait screen with an overlay canvas (one canvas unit per pixel) and an event
// system, and helpers to put elements on it.
class UITest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The size is set before the canvas is made, and tests work out their positions from 200
        // by 400.
        Engine::Screen::SetResolution(200, 400);
        Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        m_canvas = MakeCanvas("Canvas");
    }

    static Engine::Canvas* MakeCanvas(const char* name, int sortingOrder = 0)
    {
        Engine::SceneObject* o = Engine::SceneObject::Create(name);
        auto* c = o->AddComponent<Engine::Canvas>();
        c->SetSortingOrder(sortingOrder);
        o->AddComponent<Engine::GraphicRaycaster>();
        return c;
    }

    // A child with a rect of `size` centred on `position` (pixels from the bottom left).
    static Engine::SceneObject* AddRect(Engine::Component* parent, const char* name, Engine::Vector2 position,
                                        Engine::Vector2 size)
    {
        Engine::SceneObject* o = Engine::SceneObject::Create(name);
        o->GetTransform().SetParent(&parent->GetTransform(), false);
        auto* rect = o->AddComponent<Engine::RectTransform>();
        // With both anchors on the parent's lower left corner the size delta is the full size,
        // whatever the parent measures.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return o;
    }

    static Engine::Image* AddImage(Engine::Component* parent, const char* name, Engine::Vector2 position,
                                   Engine::Vector2 size, Engine::Color color = Engine::Color::White())
    {
        auto* image = AddRect(parent, name, position, size)->AddComponent<Engine::Image>();
        image->SetColor(color);
        return image;
    }

    // `clicks` is captured as a pointer and must outlive the button; with null no listener is
    // added.
    static Engine::Button* AddButton(Engine::Component* parent, const char* name, Engine::Vector2 position,
                                     Engine::Vector2 size, int* clicks)
    {
        Engine::Image* image = AddImage(parent, name, position, size);
        auto* button = image->GetSceneObject()->AddComponent<Engine::Button>();
        button->SetTargetGraphic(image);
        if (clicks)
            button->OnClick().AddListener([clicks] { ++*clicks; });
        return button;
    }

    // Queues the tap, then runs two frames so that its effects can be checked on return.
    void Tap(Engine::Vector2 at, int finger = 0)
    {
        Engine::InputDriver::Tap(at, finger);
        Step(2);
    }

    Engine::Canvas* m_canvas = nullptr;
};

} // namespace Testing
