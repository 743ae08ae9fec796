/*
 * Free functions that keep no state between calls: callers pick a layer with FaceLayer, build a
 * tray on it with CreateTray, ask TraySlot for landing places, move pieces with FlyLocal and
 * finish with DismissTray. Missing scene parts are answered with a fallback or null, so callers
 * have to check what CreateTray and FindNozzle return.
 */
#include "game/scenes/spa/SpaStepPieces.h"

#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/scenes/spa/GameSpaNozzleItemView.h"
#include "game/scenes/spa/SpaPlantControl.h"
#include "game/scenes/spa/SpaTrayView.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppLoad.h"

namespace Game::SpaStepPieces {

Engine::Transform* FaceLayer(const SpaPlantControl* plant, Engine::Transform* fallback)
{
    // A null holder, or one without a parent, gives the fallback, which may itself be null.
    if (plant && plant->GetTransform().Parent())
        return plant->GetTransform().Parent();
    return fallback;
}

SpaTrayView* CreateTray(const std::string& templatePath, Engine::Transform* layer)
{
    Engine::SceneObject* object =
        Quorvane::WeppLoad::Instantiate(templatePath, layer, Quorvane::WeppLoad::TransStayOption::Local);
    if (!object) {
        Engine::Debug::LogError("SpaTray: template '" + templatePath + "' not found");
        return nullptr;
    }
    SpaTrayView* tray = object->GetComponent<SpaTrayView>();
    if (!tray) {
        Engine::Debug::LogError("SpaTray: template '" + templatePath + "' carries no SpaTrayView");
        // The instance already sits in the layer, so it is removed rather than left there unused.
        Engine::Object::Destroy(object);
        return nullptr;
    }
    // As first sibling the tray comes before the pieces laid on the same layer.
    object->GetTransform().SetAsFirstSibling();
    return tray;
}

Engine::Transform* TraySlot(SpaTrayView& tray, int index)
{
    if (Engine::Transform* slot = tray.GetIconPosTrans(index))
        return slot;
    Engine::Debug::LogWarning("SpaTray: no slot " + std::to_string(index) + "; the piece lands on the tray");
    return &tray.GetTransform();
}

void DismissTray(SpaTrayView* tray)
{
    if (!tray)
        return;
    // The action holds a Ref and tests it on arrival, because the tray may have been destroyed
    // during its slide.
    Engine::Ref<Engine::SceneObject> object(tray->GetSceneObject());
    tray->Hide([object] {
        if (Engine::SceneObject* o = object.Get())
            Engine::Object::Destroy(o);
    });
}

GameSpaNozzleItemView* FindNozzle() { return Engine::FindObjectOfType<GameSpaNozzleItemView>(true); }

float FlyLocal(Engine::SceneObject& object, Engine::Vector3 localPosition, float speed, Platform::Tween::Ease ease,
               std::optional<float> scale)
{
    if (speed <= 0) {
        Engine::Debug::LogError("SpaStep: flight speed factor " + std::to_string(speed) + " taken as 1");
        speed = 1;
    }
    // An earlier flight or scale tween would otherwise keep pulling the piece towards its old
    // target.
    Platform::Tween::CancelAll(&object);
    // For 500 units at factor 2 this is 500 / 1000 / 2 = 0.25 seconds.
    const float duration =
        Engine::Vector3::Distance(object.GetTransform().LocalPosition(), localPosition) / FlightUnitsPerSecond / speed;
    // A piece already at its target takes its scale at once instead of over a tween of no length.
    if (duration <= 0) {
        object.GetTransform().SetLocalPosition(localPosition);
        if (scale)
            object.GetTransform().SetLocalScale(Engine::Vector3(*scale, *scale, *scale));
        return 0;
    }
    Platform::Tween::MoveLocal(&object, localPosition, duration).SetEase(ease);
    if (scale)
        Platform::Tween::Scale(&object, Engine::Vector3(*scale, *scale, *scale), duration).SetEase(ease);
    return duration;
}

} // namespace Game::SpaStepPieces
