/*
 * Turns a drag into washing the character's head. OnDrag places the nozzle and starts the shower;
 * each water collision goes through screen space into ProcessMakeupUpdate, which casts a ray at
 * the head collider and passes the hit's texture coordinate to the paint kit and to the list of
 * water points in SpaData. When that list is short enough the step counts as finished, and DragEnd
 * then dispatches the next signal instead of sliding the nozzle back. A category change clears the
 * finished flag and dries the head. The wet look is an extra material on the head's renderer,
 * which this view adds and has to take off again.
 */
#include "game/scenes/spa/GameSpaNozzleItemView.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/model/spa/SpaData.h"
#include "game/scenes/spa/SpaCharacterControl.h"
#include "game/scenes/spa/SpaFill.h"
#include "game/scenes/spa/SpaSignals.h"
#include "game/scenes/spa/WeppMakeupShowerhead.h"
#include "platform/tween/Tweens.h"
#include "studio/characters/WeppMakeupBrush.h"
#include "studio/characters/WeppMakeupPaintKit.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppLoad.h"
#include "studio/ui/QzCollider.h"

#include <algorithm>

namespace Game {
namespace {

const Engine::TypeRegistrar<GameSpaNozzleItemView, Engine::Component>
    s_type("GameSpaNozzleItemView", [](Engine::TypeBuilder<GameSpaNozzleItemView>& t) {
        t.Field("showPos", &GameSpaNozzleItemView::showPos)
            .Field("hidePos", &GameSpaNozzleItemView::hidePos)
            .Field("offset", &GameSpaNozzleItemView::offset)
            .Field("waterShowerhead", &GameSpaNozzleItemView::waterShowerhead)
            .Field("rayPos", &GameSpaNozzleItemView::rayPos)
            .Field("eraseMask", &GameSpaNozzleItemView::eraseMask)
            .Field("durationTime", &GameSpaNozzleItemView::durationTime);
    });

// The longest ray from the camera through a water hit onto the head.
constexpr float WaterRayLength = 5;
// Hits closer than two pixels to the last processed one are dropped.
constexpr float MinSqrPixelMove = 4;
constexpr float WetPerSecond = 0.5f;

SpaCharacterControl* Character() { return SpaData::CharacterControl(); }

} // namespace

GameSpaNozzleItemView::~GameSpaNozzleItemView()
{
    // The copy laid over the head goes with the nozzle; the loaded material is released.
    if (waterMat)
        if (SpaCharacterControl* character = Character())
            if (Engine::MeshCollider* head = character->HeadCollider())
                if (auto* renderer = head->GetSceneObject()->GetComponent<Engine::Renderer>()) {
                    // This is a copy of the renderer's list, so it has to be set back after the
                    // erase. Only the pointer added by InitPaintData is taken out; the head's
                    // other materials stay.
                    std::vector<std::shared_ptr<Engine::Material>> materials = renderer->SharedMaterials();
                    std::erase(materials, waterMat);
                    renderer->SetSharedMaterials(std::move(materials));
                }
    waterMat.reset();
    paintWaterMat.reset();
}

void GameSpaNozzleItemView::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(m_CategorySignal)(m_NextSingal);
}

void GameSpaNozzleItemView::OnRegister()
{
    GameView::OnRegister();
    // The length of a full slide, which MoveRoutine divides by. The default places are about 0.205
    // apart.
    m_ShowDistance = Engine::Vector3::Distance(showPos, hidePos);
}

void GameSpaNozzleItemView::AddListeners()
{
    GameView::AddListeners();
    if (m_CategorySignal)
        m_CategoryConnection =
            m_CategorySignal->AddListener(*this, [this](SpaCategory category) { OnChangeCategory(category); });
}

void GameSpaNozzleItemView::RemoveListeners()
{
    m_CategoryConnection.Disconnect();
    GameView::RemoveListeners();
}

void GameSpaNozzleItemView::Start()
{
    GameView::Start();
    m_Collider = GetSceneObject()->GetComponent<Engine::Collider>();
    mainCamera = Engine::Camera::Main();
    m_WeppMakeupBrush = std::make_shared<Quorvane::WeppMakeupBrush>(eraseMask.get());
    if (!waterShowerhead)
        waterShowerhead = GetSceneObject()->GetComponentInChildren<WeppMakeupShowerhead>(true);
    if (WeppMakeupShowerhead* shower = waterShowerhead.Get())
        shower->OnShowerCollision = [this](Engine::Vector3 center, Engine::Vector3 extents) {
            OnShowerCollision(center, extents);
        };
}

void GameSpaNozzleItemView::StopSpray()
{
    if (WeppMakeupShowerhead* shower = waterShowerhead.Get())
        shower->ShowerEnd();
}

void GameSpaNozzleItemView::Show()
{
    StopSpray();
    // Undoes the ten-degree turn that DragStart gives the nozzle.
    GetTransform().SetLocalEulerAngles({0, 180, 0});
    StartRoutine(MoveTo(showPos), "MoveTo");
}

void GameSpaNozzleItemView::Hide(std::function<void()> onHidden)
{
    StopSpray();
    StartRoutine(MoveTo(hidePos, std::move(onHidden)), "MoveTo");
}

void GameSpaNozzleItemView::DragStart()
{
    GetTransform().SetLocalEulerAngles({0, 170, 0});
    Quorvane::WeppAudio::PlayOnTarget(GetSceneObject(), Sound, true);
}

void GameSpaNozzleItemView::OnDrag(Engine::Vector2 screenPosition)
{
    WeppMakeupShowerhead* shower = waterShowerhead.Get();
    // Set-up for one spray, done on the first drag event that finds the shower stopped. The eyes
    // stay closed until DragEnd opens them, and the last point is cleared so that the first hit is
    // not measured against the previous spray.
    if (shower && !shower->ShowerIsRunning()) {
        if (SpaCharacterControl* character = Character()) {
            character->FaceToCamera();
            character->SetEyeOpenEnable(false);
        }
        shower->ShowerStart();
        InitPaintData();
        InitEraseData();
        lastPoint = {};
    }
    // The offset goes in as the depth, which keeps the nozzle at a fixed distance from the camera
    // wherever the finger goes.
    if (Engine::Camera* camera = mainCamera.Get())
        GetTransform().SetPosition(camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, offset}));
}

void GameSpaNozzleItemView::DragEnd()
{
    if (SpaCharacterControl* character = Character())
        character->SetEyeOpenEnable(true);
    Quorvane::WeppAudio::StopOnTarget(GetSceneObject());
    // An unfinished step keeps its category and its remaining water points, so the next drag
    // carries on from there. Show also stops the spray, which is why StopSpray is called only on
    // the finished path below.
    if (!isCategoryFinished) {
        Show();
        return;
    }
    StopSpray();
    if (Quorvane::WeppMakeupPaintKit* kit = PaintKit())
        kit->ResetCurrentLayer();
    // The nozzle stays where it was dropped; whoever handles this signal moves it away. The
    // finished flag stays set until the category changes.
    if (m_NextSingal)
        m_NextSingal->Dispatch(m_Category);
}

void GameSpaNozzleItemView::OnChangeCategory(SpaCategory category)
{
    // Only the alpha goes to zero. The material stays on the head for the next step that washes.
    HideWater();
    isCategoryFinished = false;
    m_Category = category;
}

void GameSpaNozzleItemView::OnShowerCollision(Engine::Vector3 center, Engine::Vector3 /*extents*/)
{
    if (Engine::Camera* camera = mainCamera.Get())
        ProcessMakeupUpdate(camera->WorldToScreenPoint(center));
}

void GameSpaNozzleItemView::ProcessMakeupUpdate(Engine::Vector3 screenPoint)
{
    // Hits are ignored until the game clock reaches durationTime; the default of 0 holds nothing
    // back.
    if (durationTime > Engine::Time::GameTime())
        return;
    const float dx = screenPoint.x - lastPoint.x;
    const float dy = screenPoint.y - lastPoint.y;
    // Compared as squares to save a root: a move of (1, 1) gives 2 and is dropped, a move of (2,
    // 0) gives 4 and passes.
    if (dx * dx + dy * dy < MinSqrPixelMove)
        return;
    // Stored before the ray is cast, so a hit that misses the head also counts as the last one
    // processed.
    lastPoint = screenPoint;
    SpaCharacterControl* character = Character();
    Engine::Camera* camera = mainCamera.Get();
    Engine::MeshCollider* head = character ? character->HeadCollider() : nullptr;
    Quorvane::WeppMakeupPaintKit* kit = PaintKit();
    if (!camera || !head || !kit)
        return;
    const Engine::Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    Engine::RaycastHit hit;
    // A ray that misses the head, or would need more than five units to reach it, ends the stroke.
    // It neither wets the head nor ticks off a point.
    if (!head->Raycast(ray, hit, WaterRayLength)) {
        kit->PaintEnd();
        return;
    }
    kit->Paint(hit.textureCoord);
    AddWaterColorAlpha(true);
    CheckHitOverPos(hit.textureCoord);
}

void GameSpaNozzleItemView::InitPaintData()
{
    SpaCharacterControl* character = Character();
    Engine::MeshCollider* head = character ? character->HeadCollider() : nullptr;
    // The flag is set only at the very end, so the material is added once per nozzle, while a
    // failed load or a missing renderer is tried again at the next spray.
    if (initWaterMat || !head)
        return;
    auto* renderer = head->GetSceneObject()->GetComponent<Engine::Renderer>();
    paintWaterMat = Quorvane::WeppLoad::LoadAsset<Engine::Material>(WaterMaterial);
    if (!renderer || !paintWaterMat) {
        Engine::Debug::LogError(std::string("The nozzle's wet look is missing: ") + WaterMaterial);
        return;
    }
    // A copy of its own, because its alpha changes all the time and the loaded asset must not
    // change with it. The same pointer goes into the renderer's list, so later SetColor calls show
    // on the head and the destructor can find the entry.
    waterMat = std::make_shared<Engine::Material>(*paintWaterMat);
    std::vector<std::shared_ptr<Engine::Material>> materials = renderer->SharedMaterials();
    materials.push_back(waterMat);
    renderer->SetSharedMaterials(std::move(materials));
    // Starts fully transparent: the head looks the same until the first accepted hit.
    Engine::Color color = waterMat->GetColor();
    color.a = 0;
    waterMat->SetColor(color);
    initWaterMat = true;
}

void GameSpaNozzleItemView::InitEraseData()
{
    Quorvane::WeppMakeupPaintKit* kit = PaintKit();
    if (!kit)
        return;
    // Only these two steps choose a layer. In the others the kit erases on whichever layer is
    // current.
    if (m_Category == SpaCategory::Mask || m_Category == SpaCategory::Cleanser)
        kit->SetCurrentCanvasLayer(SpaCategoryExtensions::GetPaintLayer(m_Category));
    kit->IsEraseMode = true;
    if (m_WeppMakeupBrush) {
        m_WeppMakeupBrush->SetSize(EraseBrushSize);
        kit->CurrentBrush = m_WeppMakeupBrush;
    }
}

void GameSpaNozzleItemView::HideWater() { AddWaterColorAlpha(false); }

void GameSpaNozzleItemView::AddWaterColorAlpha(bool add)
{
    // No material exists before the first successful InitPaintData, and a category change can
    // arrive earlier than that.
    if (!waterMat)
        return;
    Engine::Color color = waterMat->GetColor();
    // Raised once per accepted hit, not once per frame, so holding the water still on one spot
    // does not make the head wetter.
    color.a = add ? SpaFillAmount(color.a, Engine::Time::DeltaTime(), WetPerSecond) : 0.0f;
    waterMat->SetColor(color);
}

void GameSpaNozzleItemView::CheckHitOverPos(Engine::Vector2 uv)
{
    SpaData& data = SpaData::Instance();
    // While the cleanser data is not finished, a hit only sets that data up again and ticks off
    // nothing.
    if (!data.IsCleaserFinished()) {
        data.InitCleanserData();
        return;
    }
    // A reference into the shared data: erasing here shortens the list for everyone who reads it.
    std::vector<Engine::Vector2>& points = data.m_NozzlePos;
    // Each hit removes at most one point, the first within 0.1 of it in texture space. An offset
    // of (0.06, 0.07) gives 0.0085, below 0.01, and counts; (0.08, 0.07) gives 0.0113 and does
    // not. With five points, three hits bring the list down to two, and it is the next accepted
    // hit that finishes the step.
    if (points.size() >= 3) {
        const auto near = std::find_if(points.begin(), points.end(), [uv](Engine::Vector2 p) {
            const float dx = p.x - uv.x;
            const float dy = p.y - uv.y;
            return dx * dx + dy * dy < WaterPointSqrDistance;
        });
        if (near != points.end())
            points.erase(near);
        return;
    }
    // Water keeps hitting until the finger lifts, so this lets the kit reset and the face effect
    // happen once per step.
    if (isCategoryFinished)
        return;
    isCategoryFinished = true;
    if (Quorvane::WeppMakeupPaintKit* kit = PaintKit())
        kit->Reset();
    if (SpaCharacterControl* character = Character())
        character->PlayFaceEffect();
}

Engine::Routine GameSpaNozzleItemView::MoveTo(Engine::Vector3 localPosition, std::function<void()> onArrived)
{
    // The routine is static and gets a Ref, so that after its wait it can tell whether the nozzle
    // still exists.
    return MoveRoutine(Engine::Ref<GameSpaNozzleItemView>(this), localPosition, std::move(onArrived));
}

Engine::Routine GameSpaNozzleItemView::MoveRoutine(Engine::Ref<GameSpaNozzleItemView> self, Engine::Vector3 target,
                                                   std::function<void()> onArrived)
{
    // The collider is off for the length of the slide and on again before onArrived runs. The
    // nozzle must be alive when the routine starts, as the first check of self comes after the
    // wait.
    if (Engine::Collider* collider = self->m_Collider.Get())
        collider->SetEnabled(false);
    Engine::SceneObject* object = self->GetSceneObject();
    Platform::Tween::CancelAll(object);
    const float distance = Engine::Vector3::Distance(self->GetTransform().LocalPosition(), target);
    // The time is in proportion to the way left, so the speed is the same from any starting point:
    // half the full distance takes 0.25 s. With showPos and hidePos equal the duration is 0.
    const float duration = self->m_ShowDistance > 0 ? distance * SlideSeconds / self->m_ShowDistance : 0;
    Platform::Tween::MoveLocal(object, target, duration).SetEase(Platform::Tween::Ease::OutQuad);
    co_yield Engine::WaitForSeconds{duration};
    // If the nozzle was destroyed during the slide, onArrived is dropped with it.
    if (!self)
        co_return;
    if (Engine::Collider* collider = self->m_Collider.Get())
        collider->SetEnabled(true);
    if (onArrived)
        onArrived();
}

Quorvane::WeppMakeupPaintKit* GameSpaNozzleItemView::PaintKit()
{
    SpaCharacterControl* character = Character();
    // Looked up again on each call, since the character can come and go; m_PaintKit merely holds
    // the latest answer.
    m_PaintKit = character ? character->DetailPaintKit() : nullptr;
    return m_PaintKit;
}

void GameSpaNozzleItemView::SetCategory(SpaCategory category)
{
    // Unlike OnChangeCategory, this leaves the wet look as it is.
    isCategoryFinished = false;
    m_Category = category;
}

void GameSpaNozzleItemView::ShowOrHidePlateEvent(bool /*show*/, SpaCategory category)
{
    m_Category = category;
    HideWater();
}

bool GameSpaNozzleItemView::IsTouch() const
{
    const Engine::Camera* camera = mainCamera.Get();
    const Engine::Collider* collider = m_Collider.Get();
    // False until Start has found both the camera and the collider.
    return camera && collider && Quorvane::QzCollider::IsTouchCollider(*camera, *collider);
}

} // namespace Game
