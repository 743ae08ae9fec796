#pragma once

// A stepped engine with an application object that carries what the scene services need: the
// object pool, the modal stack with its canvas and mask, the general dialog, started as the
// kernel starts it. Popups are scene objects with an AppModalView under a holder object.

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "framework/kernel/GameApplication.h"
#include "framework/kernel/MirlSettingsData.h"
#include "framework/scenes/AppModalHandle.h"
#include "framework/scenes/ModalityManager.h"
#include "tests/framework/core/FrameworkTest.h"

#include <memory>
#include <string>

namespace Testing {

class ScenesTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        Vostrel::GameApplication::ResetStatics();
        Vostrel::MirlSettingsData::ResetInstance();
        Vostrel::CoreLogger::SetEnabled(true);
        Vostrel::GameApplication::InitDone().Subscribe([this]() { initDone = true; });
    }
    void TearDown() override
    {
        FrameworkTest::TearDown();
        Vostrel::GameApplication::ResetStatics();
    }

    // The application object with its services, started; `extra` adds components first.
    template <class... Services> Vostrel::GameApplication* StartApplication()
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("App");
        Runtime().DontDestroyOnLoad(object);
        Engine::SceneObject* canvas = Child(*object, "ModalsCanvas");
        canvas->AddComponent<Engine::Canvas>();
        mask = Child(*canvas, "Mask");
        mask->AddComponent<Engine::EventTrigger>();
        mask->SetActive(false);
        // The canvas takes its mask when it wakes, so it is added with the mask in place.
        canvas->SetActive(false);
        canvas->AddComponent<Vostrel::ModalsCanvas>()->mask = mask;
        canvas->SetActive(true);
        object->AddComponent<Vostrel::ObjectPool>();
        (object->AddComponent<Services>(), ...);
        app = object->AddComponent<Vostrel::GameApplication>();
        app->SetIocServicesInitDone(true);
        app->StartRoutine(app->Init(false));
        for (int i = 0; i < 120 && !initDone; ++i)
            Step();
        return app;
    }

    static Engine::SceneObject* Child(Engine::SceneObject& parent, const std::string& name)
    {
        Engine::SceneObject* child = Engine::SceneObject::Create(name);
        child->GetTransform().SetParent(&parent.GetTransform(), false);
        return child;
    }

    // An inactive popup with a plain modal view under the holder object.
    Engine::SceneObject* Popup(const std::string& name)
    {
        if (!holder)
            holder = Engine::SceneObject::Create("Holder");
        Engine::SceneObject* popup = Child(*holder, name);
        popup->AddComponent<Vostrel::AppModalView>();
        popup->SetActive(false);
        return popup;
    }

    // Clicks the mask as a tap would.
    void TapMask()
    {
        Engine::PointerEventData data;
        mask->GetComponent<Engine::EventTrigger>()->OnPointerClick(data);
    }

    Vostrel::GameApplication* app = nullptr;
    Engine::SceneObject* mask = nullptr;
    Engine::SceneObject* holder = nullptr;
    bool initDone = false;
};

} // namespace Testing
