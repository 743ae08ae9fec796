/*
 * Moves one slice between its holder, the face and the tray, with m_Status deciding what a release
 * does. Paste lets it fly to the face, Freeze ignores it, and Remove lets it fly to the tray.
 * After landing on the face the slice stays frozen until PrepareRemove brings a slot and opens
 * Remove. Each flight ends in a finish callback that SpaMaskControl counts, so a flight must not
 * be started twice.
 */
#include "game/scenes/spa/SpaPasteButton.h"

#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/model/spa/SpaData.h"
#include "game/scenes/spa/SpaCharacterControl.h"
#include "game/scenes/spa/SpaDragButton.h"
#include "game/scenes/spa/SpaPlantControl.h"
#include "game/scenes/spa/SpaStepPieces.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppIds.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<SpaPasteButton, Engine::Component>
    s_type("SpaPasteButton", [](Engine::TypeBuilder<SpaPasteButton>& t) {
        t.Field("m_TargetScale", &SpaPasteButton::m_TargetScale)
            .Field("m_TrayScale", &SpaPasteButton::m_TrayScale)
            .Field("m_DragScale", &SpaPasteButton::m_DragScale)
            .Field("m_AutoMoveSpeed", &SpaPasteButton::m_AutoMoveSpeed)
            .Field("m_IconImage", &SpaPasteButton::m_IconImage);
    });

constexpr const char* CucumberSound = "sound_effect/spa_11_cucumber";

} // namespace

void SpaPasteButton::Start()
{
    m_Status = Status::Paste;
    m_PlantControl = GetComponentInParent<SpaPlantControl>();
    // Kept because the slice changes parent on its way: PasteRoutine returns it here to work out
    // the landing place.
    m_OriginParent = GetTransform().Parent();
}

void SpaPasteButton::OnPointerDown(Engine::PointerEventData& /*eventData*/)
{
    if (!CanTouch())
        return;
    Quorvane::WeppAudio::PlaySound(WeppAudioID::Button_Click_01);
    SetScale(m_DragScale);
    if (SpaCharacterControl* character = SpaData::CharacterControl()) {
        character->SetEyeOpenEnable(false);
        character->FaceToCamera();
    }
    SpaData& data = SpaData::Instance();
    // Both flags stay this way after the release; SpaMaskControl sets them back once the last
    // slice is off.
    data.canDrag = false;
    data.isPasteMask = true;
}

void SpaPasteButton::OnDrag(Engine::PointerEventData& eventData)
{
    if (CanTouch())
        GetTransform().SetPosition(SpaDragButton::FingerOnPlane(eventData.position, GetTransform().Position()));
}

void SpaPasteButton::OnPointerUp(Engine::PointerEventData& /*eventData*/)
{
    // A frozen slice matches neither case, so a release during a flight or while it waits on the
    // face starts nothing.
    if (m_Status == Status::Paste)
        StartRoutine(Paste(), "Paste");
    else if (m_Status == Status::Remove)
        StartRoutine(Remove(), "Remove");
}

Engine::Routine SpaPasteButton::Paste() { return PasteRoutine(Engine::Ref<SpaPasteButton>(this)); }

Engine::Routine SpaPasteButton::Remove() { return RemoveRoutine(Engine::Ref<SpaPasteButton>(this)); }

Engine::Routine SpaPasteButton::PromptForRemove() { return BlinkRoutine(Engine::Ref<SpaPasteButton>(this)); }

Engine::Routine SpaPasteButton::MoveIconTo(Engine::Vector3 localPosition)
{
    const float duration =
        SpaStepPieces::FlyLocal(*GetSceneObject(), localPosition, m_AutoMoveSpeed, Platform::Tween::Ease::InOutQuad);
    co_yield Engine::WaitForSeconds{duration};
}

void SpaPasteButton::PrepareRemove(Engine::Transform* slot)
{
    m_TrayPosTrans = slot;
    m_Status = Status::Remove;
    // A second blink running beside the first would toggle the same icon and upset its rhythm.
    if (m_Blink.IsValid())
        StopRoutine(m_Blink);
    m_Blink = StartRoutine(PromptForRemove(), "PromptForRemove");
}

Engine::Routine SpaPasteButton::PasteRoutine(Engine::Ref<SpaPasteButton> self)
{
    Quorvane::WeppAudio::PlaySound(CucumberSound);
    // Frozen before the first wait, so another release in mid-flight cannot start a second paste
    // and be counted twice.
    self->m_Status = Status::Freeze;
    Engine::Transform& own = self->GetTransform();
    // The landing place is looked up from a local position, so the slice must be back under its
    // first parent before that position is read.
    if (self->m_OriginParent)
        own.SetParent(self->m_OriginParent.Get(), true);
    const Engine::Vector3 place = SpaData::Instance().GetCucumberNearPos(own.LocalPosition());
    co_yield self->MoveIconTo(place);
    if (!self)
        co_return;
    // The flight's last step may still be due this frame; it lands first, so that the slice does
    // not take its place under the new parent.
    Platform::Tween::CancelAll(self->GetSceneObject(), true);
    self->GetTransform().SetParent(self->FaceLayer(), true);
    // Applied after the change of parent, so the target scale counts against the face layer.
    self->SetScale(self->m_TargetScale);
    if (self->onPasteFinished)
        self->onPasteFinished(self.Get());
}

Engine::Routine SpaPasteButton::RemoveRoutine(Engine::Ref<SpaPasteButton> self)
{
    if (!self->m_TrayPosTrans) {
        Engine::Debug::LogError("SpaPasteButton: no tray slot to take the slice to");
        co_return;
    }
    if (self->m_Status == Status::Remove && self->m_Blink.IsValid()) {
        self->StopRoutine(self->m_Blink);
        self->m_Blink = {};
        // The blink may have been stopped while the icon was off, and the slice would then fly to
        // the tray unseen.
        if (self->m_IconImage)
            self->m_IconImage->SetEnabled(true);
    }
    self->m_Status = Status::Freeze;
    self->GetTransform().SetParent(self->m_TrayPosTrans.Get(), true);
    // Under the slot as its parent, the local origin is the slot itself, so zero is the whole
    // target.
    co_yield self->MoveIconTo(Engine::Vector3{});
    if (!self)
        co_return;
    // The tray size is taken on landing, not during the flight as with the nose strip.
    self->SetScale(self->m_TrayScale);
    if (self->onRemoveFinished)
        self->onRemoveFinished(self.Get());
}

Engine::Routine SpaPasteButton::BlinkRoutine(Engine::Ref<SpaPasteButton> self)
{
    while (self) {
        // The wait comes before the toggle, so the slice stays visible for one full interval after
        // PrepareRemove.
        co_yield Engine::WaitForSeconds{BlinkInterval};
        // The slice can be destroyed during the wait, so the loop's own test is not enough before
        // the icon is read.
        if (!self)
            co_return;
        if (Engine::Image* icon = self->m_IconImage.Get())
            icon->SetEnabled(!icon->Enabled());
    }
}

void SpaPasteButton::SetScale(float scale) { GetTransform().SetLocalScale(Engine::Vector3(scale, scale, scale)); }

Engine::Transform* SpaPasteButton::FaceLayer() const
{
    return SpaStepPieces::FaceLayer(m_PlantControl.Get(), m_OriginParent.Get());
}

} // namespace Game
