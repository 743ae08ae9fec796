/*
 * Counts the slices lying on the face and steers the step by that count. Start hooks the slices'
 * finish callbacks and the cream's release check to this control; a landing slice or a released
 * applicator ends in CheckFaceFinished, which passes once, brings the tray and gives each slice
 * its place in it. Each slice taken off lowers the same count, and at zero the tray goes, the
 * nozzle shows and the shared drag and paste flags are set back.
 */
#include "game/scenes/spa/SpaMaskControl.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/model/spa/SpaData.h"
#include "game/scenes/spa/GameSpaNozzleItemView.h"
#include "game/scenes/spa/SpaCharacterControl.h"
#include "game/scenes/spa/SpaDragTools.h"
#include "game/scenes/spa/SpaPasteButton.h"
#include "game/scenes/spa/SpaPlantControl.h"
#include "game/scenes/spa/SpaStepPieces.h"
#include "game/scenes/spa/SpaTrayView.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<SpaMaskControl, Engine::Component>
    s_type("SpaMaskControl", [](Engine::TypeBuilder<SpaMaskControl>& t) {
        t.Field("m_CucumberParent", &SpaMaskControl::m_CucumberParent)
            .Field("m_MaskParent", &SpaMaskControl::m_MaskParent)
            .Field("m_TrayTemplate", &SpaMaskControl::m_TrayTemplate);
    });

} // namespace

void SpaMaskControl::Start()
{
    m_PlantControl = GetComponentInParent<SpaPlantControl>();
    // The callbacks capture this reference and test it when they run, so one that fires after the
    // control is gone does nothing.
    const Engine::Ref<SpaMaskControl> self(this);
    // The order found here becomes each slice's index in m_Cucumbers, which later picks its tray
    // slot.
    for (SpaPasteButton* slice : GetSceneObject()->GetComponentsInChildren<SpaPasteButton>(true)) {
        m_Cucumbers.emplace_back(slice);
        slice->onPasteFinished = [self](SpaPasteButton*) {
            if (self)
                self->OnPasteFinished();
        };
        slice->onRemoveFinished = [self](SpaPasteButton*) {
            if (self)
                self->OnRemoveFinished();
        };
    }
    // The cream's applicator asks, at each release, whether the face is done.
    for (SpaCleanserButton* cream : GetSceneObject()->GetComponentsInChildren<SpaCleanserButton>(true))
        cream->m_MaskControl = [self] {
            if (self)
                self->CheckFaceFinished();
        };
}

void SpaMaskControl::OnDestroy()
{
    // Laid slices and the tray hang outside the tool set: they go with it.
    if (SpaTrayView* tray = m_Tray.Get())
        Engine::Object::Destroy(tray->GetSceneObject());
    for (const auto& slice : m_Cucumbers)
        if (SpaPasteButton* s = slice.Get())
            Engine::Object::Destroy(s->GetSceneObject());
    m_Tray = nullptr;
    m_Cucumbers.clear();
    Component::OnDestroy();
}

void SpaMaskControl::OnPasteFinished()
{
    // Counted before the check: the second landing makes the count 2, which passes the > 1 test in
    // that same call.
    AddCucumber();
    CheckFaceFinished();
}

void SpaMaskControl::OnRemoveFinished()
{
    RemoveCucumber();
    // With two slices laid, the first one off leaves 1 and returns here; the second leaves 0 and
    // goes on.
    if (!IsCucumberRemoveFinished())
        return;
    ShowNozzel();
    SpaData& data = SpaData::Instance();
    // These set back what SpaPasteButton::OnPointerDown changed when a slice was touched.
    data.isPasteMask = false;
    data.canDrag = true;
    if (SpaCharacterControl* character = SpaData::CharacterControl())
        character->SetEyeOpenEnable(true);
}

void SpaMaskControl::CheckFaceFinished()
{
    // Cream and slices may finish in either order, since both sides ask here. The flag set next
    // keeps later calls from making a second tray.
    if (!SpaData::Instance().IsCleaserFinished() || !IsCucumberAddFinished() || m_finisehd)
        return;
    m_finisehd = true;
    if (SpaPlantControl* plant = m_PlantControl.Get())
        plant->Hide();
    SpaTrayView* tray = SpaStepPieces::CreateTray(
        m_TrayTemplate, SpaStepPieces::FaceLayer(m_PlantControl.Get(), GetTransform().Parent()));
    // Stored before Show, because the callback below finds the tray again through m_Tray.
    m_Tray = tray;
    if (!tray) {
        // Without a tray (its template missing) the slices are still taken off, onto the face layer.
        Engine::Transform* layer = SpaStepPieces::FaceLayer(m_PlantControl.Get(), GetTransform().Parent());
        for (const auto& slice : m_Cucumbers)
            if (SpaPasteButton* s = slice.Get())
                s->PrepareRemove(layer);
        return;
    }
    const Engine::Ref<SpaMaskControl> self(this);
    // The slices become removable only when Show calls back, as PrepareRemove is what opens them
    // to a second drag.
    tray->Show([self] {
        SpaTrayView* shown = self ? self->m_Tray.Get() : nullptr;
        if (!shown)
            return;
        for (size_t i = 0; i < self->m_Cucumbers.size(); ++i)
            if (SpaPasteButton* slice = self->m_Cucumbers[i].Get())
                slice->PrepareRemove(SpaStepPieces::TraySlot(*shown, static_cast<int>(i)));
    });
}

void SpaMaskControl::ShowNozzel()
{
    SpaStepPieces::DismissTray(m_Tray.Get());
    // With the reference dropped, OnDestroy leaves the departing tray to DismissTray.
    m_Tray = nullptr;
    if (GameSpaNozzleItemView* nozzle = SpaStepPieces::FindNozzle())
        nozzle->Show();
}

void SpaMaskControl::HideMask()
{
    if (Engine::SceneObject* mask = m_MaskParent.Get()) {
        // The mask also returns to local x 0 with y and z kept: hidden at (250, 40, 0), it is next
        // shown at (0, 40, 0).
        mask->SetActive(false);
        Engine::Vector3 local = mask->GetTransform().LocalPosition();
        local.x = 0;
        mask->GetTransform().SetLocalPosition(local);
    }
}

void SpaMaskControl::HideCucumber()
{
    if (Engine::SceneObject* cucumbers = m_CucumberParent.Get())
        cucumbers->SetActive(false);
}

} // namespace Game
