/*
 * The tools turn a drag into progress on the face and close their step on release. The paint tools
 * cast from the picture onto the head in each move, paint at the hit's texture coordinate and tick
 * off target points near it; the steamer and the perfume instead fill a bar by time in Update.
 * Points and treated pimples are kept in SpaData or on the character, so separate buttons can
 * share them. Completion is noticed during the drag, where the face effect plays, while the step
 * signal or the nozzle waits for the release. Kits and character are looked up at each use and may
 * be null.
 */
#include "game/scenes/spa/SpaDragTools.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/model/spa/SpaData.h"
#include "game/scenes/spa/GameSpaNozzleItemView.h"
#include "game/scenes/spa/SpaCharacterControl.h"
#include "game/scenes/spa/SpaParticleControl.h"
#include "game/scenes/spa/SpaPlantControl.h"
#include "studio/characters/WeppMakeupBrush.h"
#include "studio/characters/WeppMakeupPaintKit.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppMainController.h"
#include "studio/ui/QzCharacterAnimation.h"

#include <algorithm>

namespace Game {
namespace {

using Pattern = Quorvane::WeppMakeupPattern;

// Registers the fields the four painting tools have in common. T must declare all four members
// itself, since they are not part of SpaDragButton.
template <class T> void DescribeFaceTool(Engine::TypeBuilder<T>& t)
{
    SpaDragButton::DescribeSpaDragFields(t);
    t.Field("m_Shadow", &T::m_Shadow)
        .Field("brushMask", &T::brushMask)
        .Field("canvasMask", &T::canvasMask)
        .Field("m_category", &T::m_category);
}

const Engine::TypeRegistrar<SpaCleanserButton, Engine::Component, SpaDragButton>
    s_cleanser("SpaCleanserButton", [](Engine::TypeBuilder<SpaCleanserButton>& t) {
        DescribeFaceTool(t);
        t.Field("iconImage", &SpaCleanserButton::iconImage).Field("m_Nozzle", &SpaCleanserButton::m_Nozzle);
    });
const Engine::TypeRegistrar<SpaConcealerButton, Engine::Component, SpaDragButton>
    s_concealer("SpaConcealerButton", [](Engine::TypeBuilder<SpaConcealerButton>& t) {
        DescribeFaceTool(t);
        t.Field("m_Particle", &SpaConcealerButton::m_Particle);
    });
const Engine::TypeRegistrar<SpaPouchButton, Engine::Component, SpaDragButton>
    s_pouch("SpaPouchButton", [](Engine::TypeBuilder<SpaPouchButton>& t) { DescribeFaceTool(t); });
const Engine::TypeRegistrar<SpaPimpleButton, Engine::Component, SpaDragButton>
    s_pimple("SpaPimpleButton", [](Engine::TypeBuilder<SpaPimpleButton>& t) { DescribeFaceTool(t); });
// The steamer and the perfume have no mask textures, so they list their own fields instead of
// going through DescribeFaceTool.
const Engine::TypeRegistrar<SpaSteamButton, Engine::Component, SpaDragButton>
    s_steam("SpaSteamButton", [](Engine::TypeBuilder<SpaSteamButton>& t) {
        SpaDragButton::DescribeSpaDragFields(t);
        t.Field("m_Spirte_Normal", &SpaSteamButton::m_Spirte_Normal)
            .Field("m_Spirte_Drag", &SpaSteamButton::m_Spirte_Drag)
            .Field("m_Shadow", &SpaSteamButton::m_Shadow)
            .Field("m_category", &SpaSteamButton::m_category)
            .Field("m_Progress", &SpaSteamButton::m_Progress)
            .Field("m_IconImage", &SpaSteamButton::m_IconImage)
            .Field("m_ParticlePos", &SpaSteamButton::m_ParticlePos);
    });
const Engine::TypeRegistrar<SpaPerfumeButton, Engine::Component, SpaDragButton>
    s_perfume("SpaPerfumeButton", [](Engine::TypeBuilder<SpaPerfumeButton>& t) {
        SpaDragButton::DescribeSpaDragFields(t);
        t.Field("m_Progress", &SpaPerfumeButton::m_Progress)
            .Field("m_ParticlePos", &SpaPerfumeButton::m_ParticlePos)
            .Field("m_Shadow", &SpaPerfumeButton::m_Shadow)
            .Field("m_category", &SpaPerfumeButton::m_category);
    });

SpaCharacterControl* Character() { return SpaData::CharacterControl(); }

// The concealer, eye-bag and pimple tools all paint with this one kit, so each has to set it up
// for itself before painting. Null without a character.
Quorvane::WeppMakeupPaintKit* MainKit()
{
    SpaCharacterControl* character = Character();
    return character ? character->MainPaintKit() : nullptr;
}

// Used by the cleanser and the mask cream only. Null without a character.
Quorvane::WeppMakeupPaintKit* DetailKit()
{
    SpaCharacterControl* character = Character();
    return character ? character->DetailPaintKit() : nullptr;
}

Engine::MeshCollider* HeadCollider()
{
    SpaCharacterControl* character = Character();
    return character ? character->HeadCollider() : nullptr;
}

// Accepts null, so the branches for "no kit or no hit" can call it without telling the two apart.
void PaintEnd(Quorvane::WeppMakeupPaintKit* kit)
{
    if (kit)
        kit->PaintEnd();
}

void FaceEffect()
{
    if (SpaCharacterControl* character = Character())
        character->PlayFaceEffect();
}

void ClearProblem(SpaCategory category)
{
    if (SpaCharacterControl* character = Character())
        character->EraseTextures(category);
}

// Null clips are dropped, and when none remain the character's current animation is left alone.
void PlayOnCharacter(const std::vector<std::shared_ptr<Quorvane::QzAnimationData>>& clips)
{
    SpaCharacterControl* character = Character();
    Quorvane::QzCharacterAnimation* animation = character ? character->spaAnimtion.Get() : nullptr;
    if (!animation)
        return;
    std::vector<std::shared_ptr<Quorvane::QzAnimationData>> list;
    for (const auto& clip : clips)
        if (clip)
            list.push_back(clip);
    if (!list.empty())
        animation->PlayList(std::move(list));
}

// The fill is emptied both on showing and on hiding. It is the parent of the fill that is
// switched, so whatever else lies under that parent appears and disappears with it.
void ShowBar(Engine::Image* fill, bool show)
{
    if (!fill)
        return;
    fill->SetFillAmount(0);
    if (Engine::Transform* bar = fill->GetTransform().Parent())
        bar->GetSceneObject().SetActive(show);
}

void SetSprite(Engine::Image* image, const std::shared_ptr<Engine::Sprite>& sprite)
{
    if (image && sprite)
        image->SetSprite(sprite);
}

// Without a point the result is (0, 0, 0), which callers use as an ordinary screen point.
Engine::Vector3 ScreenOf(const Engine::Transform* point)
{
    return point ? SpaDragButton::UIScreenPoint(point->Position()) : Engine::Vector3{};
}

// The index of the first point within `sqrDistance` of `uv` that `skip` does not rule out; -1.
template <class Points, class Skip>
int FirstNear(const Points& points, Engine::Vector2 uv, float sqrDistance, Skip skip)
{
    // Takes the first match in list order, not the closest one, and the limit itself is excluded.
    // The limit is a squared distance in texture coordinates: with 0.0005 (a radius of about
    // 0.022) and uv (0.50, 0.50), a point at (0.52, 0.50) gives 0.0004 and matches, while (0.53,
    // 0.50) gives 0.0009 and does not.
    for (size_t i = 0; i < points.size(); ++i)
        if (!skip(static_cast<int>(i)) && SpaDragButton::SqrDistance(points[i], uv) < sqrDistance)
            return static_cast<int>(i);
    return -1;
}

} // namespace

// --- cleanser and mask cream ---

void SpaCleanserButton::Start()
{
    SpaDragButton::Start();
    m_Patten = std::make_shared<Pattern>(canvasMask.get(), Pattern::FillMode::CanvasArea);
    m_TargetCollider = HeadCollider();
}

// Prepares the detail kit at the press; OnQzDragMove then paints with the layer, brush and pattern
// left here. The cleanser and the mask cream are two buttons of this class on the same kit, so
// each press has to put its own layer and pattern back.
void SpaCleanserButton::OnButtonPress(bool press)
{
    SpaDragButton::OnButtonPress(press);
    if (!press)
        return;
    SpaCharacterControl* character = Character();
    Quorvane::WeppMakeupPaintKit* kit = DetailKit();
    if (!character || !kit)
        return;
    // InitCleaner runs only while the kit has no brush. The brush is tested again below instead of
    // being taken for granted after the call.
    if (!kit->CurrentBrush)
        character->InitCleaner();
    kit->SetCurrentCanvasLayer(SpaCategoryExtensions::GetPaintLayer(m_category));
    kit->IsEraseMode = false;
    if (kit->CurrentBrush) {
        // Half the mask's width, rounded up: 64 gives 32, 65 gives 33, and no mask gives 0.
        const int width = brushMask ? brushMask->Width() : 0;
        kit->CurrentBrush->SetSize(static_cast<float>((width + 1) / 2));
    }
    kit->CurrentPattern = m_Patten;
    character->FaceToCamera();
}

void SpaCleanserButton::OnQzDragStart(Engine::PointerEventData& e)
{
    SpaDragButton::OnQzDragStart(e);
    FaceDragStart(m_Shadow.Get());
    if (Engine::Transform* image = iconImage.Get())
        image->SetLocalEulerAngles({0, 0, 110});
}

void SpaCleanserButton::OnQzDragMove(Engine::PointerEventData& e)
{
    SpaDragButton::OnQzDragMove(e);
    Quorvane::WeppMakeupPaintKit* kit = DetailKit();
    Engine::RaycastHit hit;
    // A miss ends the stroke and the sound, so both begin anew when the picture comes back over
    // the head. The kit is tested first, and PaintEnd copes with the null case.
    if (!kit || !HitHead(hit)) {
        PaintEnd(kit);
        StopSound();
        return;
    }
    kit->Paint(hit.textureCoord);
    // Moves arrive continuously, so the flag starts the looped sound once per stay on the head
    // instead of restarting it at each move.
    if (!m_InPlaySound) {
        m_InPlaySound = true;
        Quorvane::WeppAudio::PlayOnTarget(GetSceneObject(), Sound, true);
    }
    // A reference, because touched points are erased from the shared list itself. At most one
    // point goes per move.
    std::vector<Engine::Vector2>& points = SpaData::Instance().m_PaintPosList;
    const int near = FirstNear(points, hit.textureCoord, PointSqrDistance, [](int) { return false; });
    if (near >= 0)
        points.erase(points.begin() + near);
    // With five points, the third removal leaves two and finishes the step in that same move. The
    // flag keeps the effect and the clearing from running again on later moves.
    if (!m_finisehd && points.size() <= 2) {
        points.clear();
        m_finisehd = true;
        FaceEffect();
        ClearProblem(m_category);
    }
}

void SpaCleanserButton::OnQzDragEnd(Engine::PointerEventData& e)
{
    SpaDragButton::OnQzDragEnd(e);
    PaintEnd(DetailKit());
    StopSound();
    if (Engine::Transform* image = iconImage.Get())
        image->SetLocalEulerAngles({0, 0, 110});
    const SpaData& data = SpaData::Instance();
    // In the cucumber state both arguments are false, so the scene's drag stays held as well. The
    // mask control's check runs on every release, finished or not, and the return keeps the plant
    // and nozzle steps below for the cleanser alone.
    if (m_category == SpaCategory::Mask) {
        // The eyes stay closed once a slice lies on them.
        FaceDragEnd(m_Shadow.Get(), !data.InCucumberState(), !data.InCucumberState());
        if (m_MaskControl)
            m_MaskControl();
        return;
    }
    FaceDragEnd(m_Shadow.Get(), !data.InCucumberState());
    // The cleanser sends no step signal; it hands over by hiding the plant and showing the nozzle.
    // m_finisehd stays set, so a later release does this again.
    if (!m_finisehd)
        return;
    if (SpaPlantControl* plant = m_PlantControl.Get())
        plant->Hide();
    // The search result is kept, so the scene is searched again only while no nozzle has been
    // found.
    if (!m_Nozzle)
        m_Nozzle = Engine::FindObjectOfType<GameSpaNozzleItemView>(true);
    if (GameSpaNozzleItemView* nozzle = m_Nozzle.Get())
        nozzle->Show();
}

// Called at every move off the head and again on release; the flag lets only the first call after
// a start reach the audio.
void SpaCleanserButton::StopSound()
{
    if (!m_InPlaySound)
        return;
    m_InPlaySound = false;
    Quorvane::WeppAudio::StopOnTarget(GetSceneObject());
}

// --- concealer ---

void SpaConcealerButton::Start()
{
    SpaDragButton::Start();
    // The record lives in SpaData and not in the button, so a new button must clear what an
    // earlier one left.
    SpaData::Instance().m_ConcealerData.Clear();
    if (SpaCharacterControl* character = Character())
        character->InitConcealer();
    m_TargetCollider = HeadCollider();
}

void SpaConcealerButton::OnQzDragStart(Engine::PointerEventData& e)
{
    // Tested ahead of the base call in each drag method, so a finished tool neither moves nor
    // switches touch off. The flag is cleared only at the end of a drag, so a drag that got past
    // this test also gets its matching end.
    if (!isCanDrag)
        return;
    SpaDragButton::OnQzDragStart(e);
    FaceDragStart(m_Shadow.Get());
    // Repeated at each drag and not left to Start, because the other main-kit tools may have used
    // the kit in between.
    if (SpaCharacterControl* character = Character())
        character->InitConcealer();
    Quorvane::WeppAudio::PlayOnTarget(GetSceneObject(), Sound, true);
}

void SpaConcealerButton::OnQzDragMove(Engine::PointerEventData& e)
{
    if (!isCanDrag)
        return;
    SpaDragButton::OnQzDragMove(e);
    Quorvane::WeppMakeupPaintKit* kit = MainKit();
    Engine::ParticleSystem* effect = m_Particle.Get();
    Engine::RaycastHit hit;
    if (!kit || !HitHead(hit)) {
        PaintEnd(kit);
        // The playing state is checked here and below so that the effect changes only when the
        // picture enters or leaves the head, not at each move.
        if (effect && effect->IsPlaying())
            effect->Stop();
        return;
    }
    kit->Paint(hit.textureCoord);
    if (effect && !effect->IsPlaying())
        effect->Play();
    // Finished points are not skipped, so while the picture rests near one point its index is
    // added again on each move.
    SpaItemData& record = SpaData::Instance().m_ConcealerData;
    const int near = FirstNear(record.m_PosData, hit.textureCoord, PointSqrDistance, [](int) { return false; });
    if (near >= 0)
        record.AddFinished(near);
    // Completion is latched during the drag, and the clearing and effect happen at once;
    // OnQzDragEnd uses the latch to report the step.
    if (!m_Finished && record.IsAllFinished()) {
        m_Finished = true;
        ClearProblem(SpaCategory::Concealer);
        FaceEffect();
    }
}

void SpaConcealerButton::OnQzDragEnd(Engine::PointerEventData& e)
{
    if (!isCanDrag)
        return;
    SpaDragButton::OnQzDragEnd(e);
    PaintEnd(MainKit());
    FaceDragEnd(m_Shadow.Get());
    Quorvane::WeppAudio::StopOnTarget(GetSceneObject());
    if (Engine::ParticleSystem* effect = m_Particle.Get())
        effect->Stop();
    if (m_Finished) {
        // Cleared before the report, so whatever the signal sets off already finds this tool
        // closed.
        isCanDrag = false;
        ReportStep(m_category);
    }
}

// --- eye-bag cream ---

void SpaPouchButton::Start()
{
    SpaDragButton::Start();
    SpaData::Instance().m_PouchData.Clear();
    if (SpaCharacterControl* character = Character())
        character->InitPouch();
    m_TargetCollider = HeadCollider();
}

void SpaPouchButton::OnQzDragStart(Engine::PointerEventData& e)
{
    if (!isCanDrag)
        return;
    SpaDragButton::OnQzDragStart(e);
    FaceDragStart(m_Shadow.Get());
    if (SpaCharacterControl* character = Character()) {
        character->InitPouch();
        character->ShowPouchGuide();
    }
    Quorvane::WeppAudio::PlayOnTarget(GetSceneObject(), Sound, true);
}

void SpaPouchButton::OnQzDragMove(Engine::PointerEventData& e)
{
    if (!isCanDrag)
        return;
    SpaDragButton::OnQzDragMove(e);
    Quorvane::WeppMakeupPaintKit* kit = MainKit();
    Engine::RaycastHit hit;
    if (!kit || !HitHead(hit)) {
        PaintEnd(kit);
        return;
    }
    kit->Paint(hit.textureCoord);
    SpaItemData& record = SpaData::Instance().m_PouchData;
    // Points already recorded are skipped, unlike in the concealer. A match therefore means a new
    // point, and the guide is refreshed only then. It also lets a later point be found when a
    // finished one lies within reach too.
    const int near = FirstNear(record.m_PosData, hit.textureCoord, PointSqrDistance,
                               [&record](int i) { return record.IsFinished(i); });
    if (near >= 0) {
        record.AddFinished(near);
        if (SpaCharacterControl* character = Character())
            character->ShowPouchGuide();
    }
    if (!m_Finished && record.IsAllFinished()) {
        m_Finished = true;
        ClearProblem(SpaCategory::Pouch);
        FaceEffect();
    }
}

void SpaPouchButton::OnQzDragEnd(Engine::PointerEventData& e)
{
    if (!isCanDrag)
        return;
    SpaDragButton::OnQzDragEnd(e);
    FaceDragEnd(m_Shadow.Get());
    Quorvane::WeppAudio::StopOnTarget(GetSceneObject());
    // Played on every release, whether or not the step is finished.
    PlayOnCharacter({SpaData::Instance().CA_Spa_Standby_Loop});
    if (m_Finished) {
        isCanDrag = false;
        ReportStep(m_category);
    }
    PaintEnd(MainKit());
    if (SpaCharacterControl* character = Character())
        character->HidePouchGuide();
}

// --- pimple needle and cotton swab ---

bool SpaPimpleButton::IsStepDone()
{
    // Needle and swab are separate buttons that share their progress through the character's two
    // lists, so either one gets the same answer. Five needle entries and four swab entries are not
    // enough; the fifth swab completes the step. Without a character it is never done.
    const SpaCharacterControl* character = Character();
    return character && character->m_PimpleData.size() >= static_cast<size_t>(SpaData::PimpleCount) &&
           character->m_PimpleSwabData.size() >= static_cast<size_t>(SpaData::PimpleCount);
}

void SpaPimpleButton::Start()
{
    SpaDragButton::Start();
    m_Patten = std::make_shared<Pattern>(canvasMask.get(), Pattern::FillMode::BrushArea);
    // Searching from the parent also finds an effect placed beside the button, not only one
    // beneath it.
    if (!singleEffectParticle)
        if (Engine::Transform* parent = GetTransform().Parent())
            singleEffectParticle = parent->GetSceneObject().GetComponentInChildren<Engine::ParticleSystem>(true);
    m_TargetCollider = HeadCollider();
}

void SpaPimpleButton::OnButtonPress(bool press)
{
    SpaDragButton::OnButtonPress(press);
    if (!press || !isCanDrag)
        return;
    SpaCharacterControl* character = Character();
    Quorvane::WeppMakeupPaintKit* kit = MainKit();
    if (!character || !kit)
        return;
    // The layer, pattern and brush size are set after InitPimple, so this tool's own values are
    // the ones in force when the drag starts. Pressing the other pimple tool replaces them.
    character->InitPimple();
    kit->SetCurrentCanvasLayer(SpaCategoryExtensions::GetPaintLayer(m_category));
    kit->CurrentPattern = m_Patten;
    if (kit->CurrentBrush)
        kit->CurrentBrush->SetSize({BrushSide, BrushSide});
}

void SpaPimpleButton::OnQzDragStart(Engine::PointerEventData& e)
{
    if (!isCanDrag)
        return;
    SpaDragButton::OnQzDragStart(e);
    FaceDragStart(m_Shadow.Get());
    // Remembered so that the release can tell whether this very drag completed the step or it was
    // complete before.
    m_DoneAtDragStart = IsStepDone();
    if (SpaCharacterControl* character = Character())
        character->ShowPimpleGuide(m_category);
}

void SpaPimpleButton::OnQzDragMove(Engine::PointerEventData& e)
{
    if (!isCanDrag)
        return;
    SpaDragButton::OnQzDragMove(e);
    SpaCharacterControl* character = Character();
    Quorvane::WeppMakeupPaintKit* kit = MainKit();
    Engine::RaycastHit hit;
    // No PaintEnd on a miss, unlike in the other paint tools: each dab below is ended as soon as
    // it is painted, so no stroke is open between moves.
    if (!character || !kit || !HitHead(hit))
        return;
    const bool swab = m_category == SpaCategory::PimpleSwab;
    const auto& pimples = SpaData::Instance().m_PimplePos;
    // Only pimples this tool has already treated are skipped. One done by the needle is still open
    // to the swab, and the other way round.
    const int near = FirstNear(pimples, hit.textureCoord, PointSqrDistance, [character, swab](int i) {
        return swab ? character->ContainsPimpleSwab(i) : character->ContainsPimpleZhen(i);
    });
    if (near < 0)
        return;
    // Must be read before the pimple is added below; the two readings together single out the
    // touch that completes the step.
    const bool wasDone = IsStepDone();
    // Painted at the pimple's stored point and not at the hit, so the dab is centred on it however
    // the picture was held.
    kit->Paint(pimples[static_cast<size_t>(near)]);
    kit->PaintEnd();
    if (swab)
        character->AddPimpleSwab(near);
    else
        character->AddPimple(near);
    character->ShowPimpleGuide(m_category);
    if (Engine::ParticleSystem* effect = singleEffectParticle.Get()) {
        // The screen point keeps its depth, so the conversion back to world space puts the effect
        // at the picture's own place. Without an interface camera the effect plays where it
        // already is.
        const Engine::Vector3 screen = IconScreenPoint();
        if (Engine::Camera* camera = Quorvane::WeppMainController::UICamera())
            effect->GetTransform().SetPosition(camera->ScreenToWorldPoint(screen));
        effect->Play();
    }
    Quorvane::WeppAudio::PlaySound("sound_effect/button_click_03");
    Quorvane::WeppAudio::PlaySound(swab ? "sound_effect/spa_04_cottonswabs" : "sound_effect/spa_03_acne");
    // Only the needle gets a reaction from the character; the swab leaves its animation alone.
    if (!swab) {
        const SpaData& data = SpaData::Instance();
        PlayOnCharacter({data.CA_Face_Pain, data.CA_Spa_CloseEyes});
    }
    if (!wasDone && IsStepDone()) {
        m_Finished = true;
        FaceEffect();
    }
}

void SpaPimpleButton::OnQzDragEnd(Engine::PointerEventData& e)
{
    if (!isCanDrag)
        return;
    SpaDragButton::OnQzDragEnd(e);
    FaceDragEnd(m_Shadow.Get());
    // True only for the drag in which the last treatment happened, so the step is reported once.
    // The report is Pimple even when the swab completes it, because the two tools share one step.
    if (!m_DoneAtDragStart && IsStepDone()) {
        isCanDrag = false;
        ReportStep(SpaCategory::Pimple);
    }
    if (SpaCharacterControl* character = Character())
        character->HidePimpleGuide();
}

// --- steamer ---

void SpaSteamButton::OnQzDragStart(Engine::PointerEventData& e)
{
    if (!isCanDrag)
        return;
    SpaDragButton::OnQzDragStart(e);
    SetSprite(m_IconImage.Get(), m_Spirte_Drag);
    // Each drag starts from zero: progress from a release at 0.4 is not carried over. This tool
    // does not use the shared face frame, so the eyes and the scene's drag are left as they are.
    m_Amount = 0;
    m_Working = true;
    ShowBar(m_Progress.Get(), true);
    Quorvane::WeppAudio::PlayOnTarget(GetSceneObject(), Sound, true);
}

// Runs per frame and not per move, so the bar also fills while the finger is held still.
void SpaSteamButton::Update()
{
    if (!isCanDrag || !m_Working)
        return;
    const Engine::Vector3 outlet = ScreenOf(m_ParticlePos.Get());
    if (SpaParticleControl* particles = SpaData::Particle())
        particles->ShowSteam(outlet);
    const SpaCharacterControl* character = Character();
    // The steam has already been shown by now, on or off the face; only the bar waits for contact.
    // A full bar also returns here, so the clearing and effect below happen once per drag.
    if (!character || !character->IsTouchFace({outlet.x, outlet.y, 0}) || m_Amount >= 1)
        return;
    // At a rate of 0.4, one second over the face brings the bar to about 0.4 and 2.5 seconds fill
    // it. Time off the face adds nothing but takes nothing away.
    m_Amount = SpaFillAmount(m_Amount, Engine::Time::DeltaTime(), FillRate);
    if (Engine::Image* fill = m_Progress.Get())
        fill->SetFillAmount(m_Amount);
    if (m_Amount >= 1) {
        ClearProblem(SpaCategory::Steam);
        FaceEffect();
    }
}

void SpaSteamButton::OnQzDragEnd(Engine::PointerEventData& e)
{
    if (!isCanDrag)
        return;
    SpaDragButton::OnQzDragEnd(e);
    m_Working = false;
    SetSprite(m_IconImage.Get(), m_Spirte_Normal);
    // Empties only the picture of the bar. m_Amount keeps its value, which the test below still
    // needs.
    ShowBar(m_Progress.Get(), false);
    if (SpaParticleControl* particles = SpaData::Particle())
        particles->HideSteam();
    Quorvane::WeppAudio::StopOnTarget(GetSceneObject());
    if (m_Amount >= 1) {
        isCanDrag = false;
        ReportStep(m_category);
    }
}

// --- perfume ---

void SpaPerfumeButton::OnQzDragStart(Engine::PointerEventData& e)
{
    if (!isCanDrag)
        return;
    SpaDragButton::OnQzDragStart(e);
    // As with the steamer, an unfinished drag leaves no progress for the next one.
    m_Amount = 0;
    m_Working = true;
    ShowBar(m_Progress.Get(), true);
    Quorvane::WeppAudio::PlayOnTarget(GetSceneObject(), Sound, true);
}

void SpaPerfumeButton::Update()
{
    if (!isCanDrag || !m_Working)
        return;
    if (SpaParticleControl* particles = SpaData::Particle())
        particles->ShowPerfume(ScreenOf(m_ParticlePos.Get()));
    // Placed after ShowPerfume, so the spray goes on following the outlet once the bar is full.
    // There is no test for the face, so time counts wherever the bottle is held.
    if (m_Amount >= 1)
        return;
    m_Amount = SpaFillAmount(m_Amount, Engine::Time::DeltaTime(), FillRate);
    if (Engine::Image* fill = m_Progress.Get())
        fill->SetFillAmount(m_Amount);
    if (m_Amount >= 1)
        FaceEffect();
}

void SpaPerfumeButton::OnQzDragEnd(Engine::PointerEventData& e)
{
    if (!isCanDrag)
        return;
    SpaDragButton::OnQzDragEnd(e);
    m_Working = false;
    ShowBar(m_Progress.Get(), false);
    if (SpaParticleControl* particles = SpaData::Particle())
        particles->HidePerfume();
    Quorvane::WeppAudio::StopOnTarget(GetSceneObject());
    // The eyes are opened directly because this tool does not go through FaceDragEnd.
    if (SpaCharacterControl* character = Character())
        character->SetEyeOpenEnable(true);
    if (m_Amount >= 1) {
        PlayOnCharacter({SpaData::Instance().CA_Face_Perfume});
        isCanDrag = false;
        // Reports None and not m_category, so listeners do not receive Perfume from here. A
        // release before the bar is full reports nothing and leaves the tool ready for another
        // drag.
        ReportStep(SpaCategory::None);
    }
}

} // namespace Game
