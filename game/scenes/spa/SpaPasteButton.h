#pragma once

// One cucumber slice of the mask step: pressed and dragged over the face, it flies to the nearest
// free eye place when let go; once the tray is there it blinks until it is pressed again and flies
// into its tray slot. The mask control hears both landings.

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventHandlers.h"

#include <functional>

namespace Engine {
class Image;
class Transform;
} // namespace Engine

namespace Game {

class SpaPlantControl;

class SpaPasteButton : public Engine::Component,
                       public Engine::IPointerDownHandler,
                       public Engine::IPointerUpHandler,
                       public Engine::IDragHandler {
public:
    // Paste: may be laid on the face; Remove: may be taken off; Freeze: moving, takes no touches.
    enum class Status : int32_t { Paste = 0, Remove = 1, Freeze = 2 };
    static constexpr float BlinkInterval = 0.5f;

    void Start() override;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    bool CanTouch() const { return m_Status != Status::Freeze; }
    Engine::Routine Paste();
    Engine::Routine Remove();
    // Flies in local space at 1000 units a second times the speed factor.
    Engine::Routine MoveIconTo(Engine::Vector3 localPosition);
    Engine::Routine PromptForRemove();
    // The tray slot the slice goes to; it may then be taken off, its picture blinking.
    void PrepareRemove(Engine::Transform* slot);

    Status m_Status = Status::Paste;
    std::function<void(SpaPasteButton*)> onPasteFinished;
    std::function<void(SpaPasteButton*)> onRemoveFinished;
    float m_TargetScale = 1.0f;
    float m_TrayScale = 0.6f;
    float m_DragScale = 1.1f;
    float m_AutoMoveSpeed = 1.0f;
    Engine::Ref<Engine::Image> m_IconImage;
    Engine::Ref<SpaPlantControl> m_PlantControl;
    Engine::Ref<Engine::Transform> m_OriginParent;
    Engine::Ref<Engine::Transform> m_TrayPosTrans;
    Engine::RoutineHandle m_Blink;

private:
    static Engine::Routine PasteRoutine(Engine::Ref<SpaPasteButton> self);
    static Engine::Routine RemoveRoutine(Engine::Ref<SpaPasteButton> self);
    static Engine::Routine BlinkRoutine(Engine::Ref<SpaPasteButton> self);
    void SetScale(float scale);
    // The tool holder's parent: where laid slices stay when the holder slides away.
    Engine::Transform* FaceLayer() const;
};

} // namespace Game
