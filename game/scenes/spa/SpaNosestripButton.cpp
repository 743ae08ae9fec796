/*
 * Takes a strip through two drags that InUsing tells apart: the first release pastes it, a later
 * one takes it off. After the landing the strip's control calls PrepareRemove, which stores the
 * slot and starts WaitRoutine; that locks the strip through canDrag while the bar fills, then
 * blinks the picture until the next drag. Both flights finish by calling OnMoveEnd, with true for
 * pasted and false for taken off, and the control acts on it. The routines hold a Ref to the strip
 * and test it after a wait, because the strip can be destroyed meanwhile.
 */
#include "game/scenes/spa/SpaNosestripButton.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/spa/SpaData.h"
#include "game/scenes/spa/SpaCharacterControl.h"
#include "game/scenes/spa/SpaPlantControl.h"
#include "game/scenes/spa/SpaSignals.h"
#include "game/scenes/spa/SpaStepPieces.h"
#include "studio/core/WeppAudio.h"
#include "studio/ui/QzCharacterAnimation.h"

#include <algorithm>

namespace Game {
namespace {

const Engine::TypeRegistrar<SpaNosestripButton, Engine::Component, SpaDragButton, Quorvane::WeppUIDragButton,
                            Quorvane::WeppUINormalButton>
    s_type("SpaNosestripButton", [](Engine::TypeBuilder<SpaNosestripButton>& t) {
        SpaDragButton::DescribeSpaDragFields(t);
        t.Field("EndPos", &SpaNosestripButton::EndPos)
            .Field("m_Shadow", &SpaNosestripButton::m_Shadow)
            .Field("speed", &SpaNosestripButton::speed)
            .Field("m_ProcessImage", &SpaNosestripButton::m_ProcessImage)
            .Field("m_category", &SpaNosestripButton::m_category)
            .Field("m_Amount", &SpaNosestripButton::m_Amount)
            .Field("processSpeed", &SpaNosestripButton::processSpeed);
    });

constexpr const char* PasteSound = "sound_effect/spa_01_cleanser";
constexpr const char* PeelSound = "sound_effect/spa_06_nosepaste_down";
constexpr float RemoveStartScale = 0.5f;
constexpr float TrayScale = 0.9f;
constexpr float DefaultProcessSpeed = 0.6f;

} // namespace

void SpaNosestripButton::Start()
{
    SpaDragButton::Start();
    // A rate of zero or less would never bring the bar to 1, and WaitRoutine would keep the strip
    // locked. The fallback of 0.6 fills it in about 1.7 s.
    if (processSpeed <= 0) {
        Engine::Debug::LogError("SpaNosestripButton: processSpeed " + std::to_string(processSpeed) + " taken as " +
                                std::to_string(DefaultProcessSpeed));
        processSpeed = DefaultProcessSpeed;
    }
}

void SpaNosestripButton::OnQzDragStart(Engine::PointerEventData& e)
{
    if (!canDrag)
        return;
    SpaDragButton::OnQzDragStart(e);
    if (Engine::SceneObject* shadow = m_Shadow.Get())
        shadow->SetActive(false);
    if (SpaCharacterControl* character = SpaData::CharacterControl()) {
        character->FaceToCamera();
        character->SetEyeOpenEnable(false);
    }
    // This is the flag shared through SpaData, not the strip's own canDrag tested above, which
    // WaitRoutine clears and sets.
    SpaData::Instance().canDrag = false;
    // The blink ends before the picture is switched on. Left running, it would hide the strip
    // again in mid-drag, and it may have been stopped in a hidden half, hence the SetActive(true)
    // after it.
    if (m_Wait.IsValid())
        StopRoutine(m_Wait);
    m_Wait = {};
    if (Engine::SceneObject* picture = Picture())
        picture->SetActive(true);
    // InUsing is already set when a pasted strip is picked up again, so the peel sound stays
    // silent on the first drag.
    if (InUsing)
        Quorvane::WeppAudio::PlaySound(PeelSound);
}

void SpaNosestripButton::OnQzDragMove(Engine::PointerEventData& e)
{
    if (!canDrag)
        return;
    SpaDragButton::OnQzDragMove(e);
    // The drag's end leaves the strip where it was let go.
    m_StartLocalPos = DragObject()->GetTransform().LocalPosition();
    m_StartPos = DragObject()->GetTransform().Position();
}

void SpaNosestripButton::OnQzDragEnd(Engine::PointerEventData& e)
{
    if (!canDrag)
        return;
    SpaDragButton::OnQzDragEnd(e);
    if (InUsing) {
        StartRoutine(Remove(), "Remove");
        return;
    }
    // From here on a release means taking off; nothing in this class sets the flag back.
    InUsing = true;
    if (OnDragEnd)
        OnDragEnd();
    StartRoutine(PasteOn(), "PasteOn");
}

float SpaNosestripButton::GetProcessBarValue() const
{
    const Engine::Image* bar = m_ProcessImage.Get();
    return bar && bar->IsActiveAndEnabled() ? bar->FillAmount() : 0.0f;
}

void SpaNosestripButton::SetProcessBarValue(float value)
{
    if (Engine::Image* bar = m_ProcessImage.Get())
        bar->SetFillAmount(value);
}

Engine::Routine SpaNosestripButton::PasteOn() { return PasteOnRoutine(Engine::Ref<SpaNosestripButton>(this)); }

Engine::Routine SpaNosestripButton::Remove() { return RemoveRoutine(Engine::Ref<SpaNosestripButton>(this)); }

Engine::Routine SpaNosestripButton::WaitForRemve() { return WaitRoutine(Engine::Ref<SpaNosestripButton>(this)); }

Engine::Routine SpaNosestripButton::MoveTo(Engine::Vector3 localPosition, float scale)
{
    // FlyLocal starts the flight and returns its length; waiting that long lets the calling
    // routine resume once the strip has landed. At speed 1 a flight of 500 units takes 0.5 s, at
    // speed 2 it takes 0.25 s.
    const float duration =
        SpaStepPieces::FlyLocal(*GetSceneObject(), localPosition, speed, Platform::Tween::Ease::OutQuad, scale);
    co_yield Engine::WaitForSeconds{duration};
}

void SpaNosestripButton::PrepareRemove(Engine::Transform* slot)
{
    m_DragRoot = slot;
    // Two of these routines at once would both drive the bar and toggle the picture against each
    // other, so an earlier one is stopped first.
    if (m_Wait.IsValid())
        StopRoutine(m_Wait);
    m_Wait = StartRoutine(WaitForRemve(), "WaitForRemve");
}

Engine::Routine SpaNosestripButton::PasteOnRoutine(Engine::Ref<SpaNosestripButton> self)
{
    Quorvane::WeppAudio::PlaySound(PasteSound);
    Engine::Transform& own = self->GetTransform();
    // The strip changes parent before the flight because EndPos is a local position, meant in the
    // space of the face layer.
    own.SetParent(SpaStepPieces::FaceLayer(self->m_PlantControl.Get(), own.Parent()), true);
    // The wide landing place replaces whatever EndPos held, including a value set through its
    // registered field.
    if (GameGlobalData::IsIphoneX())
        self->EndPos = WideEndPos;
    co_yield self->MoveTo(self->EndPos, 1.0f);
    if (!self)
        co_return;
    if (self->OnMoveEnd)
        self->OnMoveEnd(self.Get(), true);
}

Engine::Routine SpaNosestripButton::RemoveRoutine(Engine::Ref<SpaNosestripButton> self)
{
    // PrepareRemove supplies the slot. Without one the strip stays where it was let go, and as
    // InUsing remains set, the next release tries again.
    if (!self->m_DragRoot) {
        Engine::Debug::LogError("SpaNosestripButton: no tray slot to take the strip to");
        co_return;
    }
    if (SpaCharacterControl* character = SpaData::CharacterControl()) {
        character->PlayFaceEffect();
        character->SetEyeOpenEnable(true);
        if (Quorvane::QzCharacterAnimation* animation = character->spaAnimtion.Get())
            animation->SwitchAnimation();
    }
    self->GetTransform().SetParent(self->m_DragRoot.Get(), true);
    // Set after the change of parent, so the scale counts against the slot: the strip starts at
    // 0.5 and grows to 0.9 on its way to the slot's origin.
    self->GetTransform().SetLocalScale(Engine::Vector3(RemoveStartScale, RemoveStartScale, RemoveStartScale));
    co_yield self->MoveTo(Engine::Vector3{}, TrayScale);
    if (!self)
        co_return;
    if (self->OnMoveEnd)
        self->OnMoveEnd(self.Get(), false);
}

Engine::Routine SpaNosestripButton::WaitRoutine(Engine::Ref<SpaNosestripButton> self)
{
    if (Engine::SceneObject* bar = self->ProcessBar())
        bar->SetActive(true);
    // All three drag handlers return at once while this is false, so the strip cannot leave before
    // the bar is full.
    self->canDrag = false;
    float value = 0.0f;
    self->SetProcessBarValue(value);
    while (value < 1.0f) {
        co_yield nullptr;
        if (!self)
            co_return;
        // The clamp makes the last step land on exactly 1, which ends the loop. At 0.6 a second
        // and frames of 0.1 s, each adds 0.06: 16 frames give 0.96, and the 17th would give 1.02
        // and is cut to 1.
        value = std::clamp(value + Engine::Time::DeltaTime() * self->processSpeed, 0.0f, 1.0f);
        self->SetProcessBarValue(value);
    }
    self->canDrag = true;
    if (Engine::SceneObject* bar = self->ProcessBar())
        bar->SetActive(false);
    // This loop has no end of its own while the strip lives; OnQzDragStart stops it through
    // m_Wait. One toggle per 0.5 s makes a full blink of 1 s.
    while (self) {
        if (Engine::SceneObject* picture = self->Picture())
            picture->SetActive(!picture->ActiveSelf());
        co_yield Engine::WaitForSeconds{BlinkInterval};
    }
}

Engine::SceneObject* SpaNosestripButton::ProcessBar() const
{
    const Engine::Image* bar = m_ProcessImage.Get();
    if (!bar)
        return nullptr;
    // The parent is shown and hidden rather than the fill image, so whatever frames the fill goes
    // with it. An image without a parent stands for itself.
    Engine::Transform* parent = bar->GetTransform().Parent();
    return parent ? &parent->GetSceneObject() : bar->GetSceneObject();
}

Engine::SceneObject* SpaNosestripButton::Picture() const { return m_Icon ? &m_Icon->GetSceneObject() : nullptr; }

} // namespace Game
