/*
 * Links the strips to the hint, the tool holder, the trays and the step signal. Start hooks two
 * callbacks into each strip: its first release hides the holder and the hint, and each landing
 * comes to OnMoveEnd. A landing on the nose makes a tray and calls PrepareRemove, without which
 * the strip would neither fill its bar nor have a slot to leave to. A landing in the slot sends
 * the tray off and reports the step through the strip's own signal.
 */
#include "game/scenes/spa/SpaNosestripControl.h"

#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/spa/SpaData.h"
#include "game/scenes/spa/SpaCharacterControl.h"
#include "game/scenes/spa/SpaNosestripButton.h"
#include "game/scenes/spa/SpaPlantControl.h"
#include "game/scenes/spa/SpaSignals.h"
#include "game/scenes/spa/SpaStepPieces.h"
#include "game/scenes/spa/SpaTrayView.h"
#include "studio/ui/QzCharacterAnimation.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<SpaNosestripControl, Engine::Component>
    s_type("SpaNosestripControl", [](Engine::TypeBuilder<SpaNosestripControl>& t) {
        t.Field("m_Guide", &SpaNosestripControl::m_Guide).Field("m_TrayTemplate", &SpaNosestripControl::m_TrayTemplate);
    });

} // namespace

void SpaNosestripControl::Start()
{
    if (Engine::SceneObject* guide = m_Guide.Get(); guide && GameGlobalData::IsIphoneX()) {
        Engine::Vector3 local = guide->GetTransform().LocalPosition();
        // The strip's default landing place drops by the same 30 units on such a screen, from 405
        // to 375, so hint and strip keep their distance.
        local.y -= WideGuideDrop;
        guide->GetTransform().SetLocalPosition(local);
    }
    const Engine::Ref<SpaNosestripControl> self(this);
    for (SpaNosestripButton* strip : GetSceneObject()->GetComponentsInChildren<SpaNosestripButton>(true)) {
        buttons.emplace_back(strip);
        strip->OnDragEnd = [self] {
            if (self)
                self->HidePlant();
        };
        strip->OnMoveEnd = [self](SpaNosestripButton* moved, bool pasted) {
            if (self)
                self->OnMoveEnd(moved, pasted);
        };
    }
    m_GuideBlink = StartRoutine(ShowGuide(), "ShowGuide");
    m_PlantControl = GetComponentInParent<SpaPlantControl>();
    if (SpaCharacterControl* character = SpaData::CharacterControl())
        if (Quorvane::QzCharacterAnimation* animation = character->spaAnimtion.Get())
            animation->Play(SpaData::Instance().CA_Spa_Standby_Loop);
}

void SpaNosestripControl::OnDestroy()
{
    // Pasted strips and the trays hang outside the tool set: they go with it.
    for (const auto& tray : m_Trays)
        if (SpaTrayView* t = tray.Get())
            Engine::Object::Destroy(t->GetSceneObject());
    for (const auto& strip : buttons)
        if (SpaNosestripButton* s = strip.Get())
            Engine::Object::Destroy(s->GetSceneObject());
    m_Trays.clear();
    m_Tray = nullptr;
    buttons.clear();
    Component::OnDestroy();
}

Engine::Routine SpaNosestripControl::ShowGuide() { return GuideRoutine(Engine::Ref<SpaNosestripControl>(this)); }

Engine::Routine SpaNosestripControl::GuideRoutine(Engine::Ref<SpaNosestripControl> self)
{
    while (self) {
        // The toggle comes before the wait, so a hint that is visible at the start goes dark at
        // once and returns after 0.5 s.
        if (Engine::SceneObject* guide = self->m_Guide.Get())
            guide->SetActive(!guide->ActiveSelf());
        co_yield Engine::WaitForSeconds{BlinkInterval};
    }
}

void SpaNosestripControl::StopsGuide()
{
    // The routine stops before the hint is hidden, or its next toggle would show it again. Each
    // strip's first release comes here; with the handle reset, later calls just hide the hint once
    // more.
    if (m_GuideBlink.IsValid())
        StopRoutine(m_GuideBlink);
    m_GuideBlink = {};
    if (Engine::SceneObject* guide = m_Guide.Get())
        guide->SetActive(false);
}

void SpaNosestripControl::HidePlant()
{
    if (SpaPlantControl* plant = m_PlantControl.Get())
        plant->Hide();
    StopsGuide();
}

void SpaNosestripControl::OnMoveEnd(SpaNosestripButton* strip, bool pasted)
{
    if (pasted && strip) {
        SpaTrayView* tray = SpaStepPieces::CreateTray(
            m_TrayTemplate, SpaStepPieces::FaceLayer(m_PlantControl.Get(), GetTransform().Parent()));
        m_Tray = tray;
        if (tray) {
            m_Trays.emplace_back(tray);
            tray->Show();
            // Slot 0 serves each strip because each gets a tray of its own. The slot is given
            // without waiting for the tray to arrive; the filling bar holds the strip back
            // meanwhile, about 1.7 s at the default rate.
            strip->PrepareRemove(SpaStepPieces::TraySlot(*tray, 0));
        } else {
            // Without a tray the strip still finishes its work and lands where it lies.
            strip->PrepareRemove(strip->GetTransform().Parent());
        }
    } else if (!pasted) {
        // The lambda holds its own share of the signal, so the report can still be sent after the
        // tray's departure even if the strip is gone by then.
        std::shared_ptr<SpaNextSignal> signal = strip ? strip->m_NextSingal : nullptr;
        auto report = [signal] {
            if (signal)
                signal->Dispatch(SpaCategory::Nosestrip);
            else
                Engine::Debug::LogError("SpaNosestripControl: no step signal to report the nose strip");
        };
        // Without a tray (its template missing) the step is reported at once rather than never.
        if (SpaTrayView* tray = m_Tray.Get())
            tray->Hide(report);
        else
            report();
    }
    // Reached after both kinds of landing, so the nose layer is erased when the strip is pasted
    // and again when it is taken off.
    if (SpaCharacterControl* character = SpaData::CharacterControl())
        character->EraseTextures(SpaCategory::Nosestrip);
}

} // namespace Game
