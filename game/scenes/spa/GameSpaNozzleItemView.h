#pragma once

// The spa's water nozzle: it slides beside the face for the steps that wash, sprays while dragged,
// and its water hits erase the step's detail layer, wet the face and tick off the water points;
// with two or fewer left the step is done, reported when the finger is lifted.

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "framework/kernel/GameView.h"
#include "game/model/spa/SpaCategory.h"
#include "platform/ioc/Signal.h"

#include <functional>
#include <memory>

namespace Engine {
class Camera;
class Collider;
class Material;
class Texture2D;
class Transform;
} // namespace Engine
namespace Quorvane {
class WeppMakeupBrush;
class WeppMakeupPaintKit;
} // namespace Quorvane

namespace Game {

class SpaCategorySignal;
class SpaNextSignal;
class WeppMakeupShowerhead;

class GameSpaNozzleItemView : public Vostrel::GameView {
public:
    static constexpr const char* Sound = "sound_effect/hair_02_water";
    static constexpr const char* WaterMaterial = "Spa/spa_water_002";
    static constexpr float WaterPointSqrDistance = 0.01f;
    static constexpr float EraseBrushSize = 180;
    // A full slide between the two places takes this long.
    static constexpr float SlideSeconds = 0.5f;

    ~GameSpaNozzleItemView() override;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void OnRegister() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void Start() override;

    // Stops the spray and slides beside the face.
    void Show();
    // Stops the spray and slides away; the action runs on arrival.
    void Hide(std::function<void()> onHidden = nullptr);
    // The scene's drag drives the nozzle.
    void DragStart();
    void OnDrag(Engine::Vector2 screenPosition);
    void DragEnd();

    void OnChangeCategory(SpaCategory category);
    void OnShowerCollision(Engine::Vector3 center, Engine::Vector3 extents);
    void ProcessMakeupUpdate(Engine::Vector3 screenPoint);
    void InitPaintData();
    void InitEraseData();
    // Removes the wet look.
    void HideWater();
    // Raises the wet look by the frame's share, or removes it.
    void AddWaterColorAlpha(bool add);
    void CheckHitOverPos(Engine::Vector2 uv);
    Engine::Routine MoveTo(Engine::Vector3 localPosition, std::function<void()> onArrived = nullptr);
    // The spa character's detail kit.
    Quorvane::WeppMakeupPaintKit* PaintKit();
    void SetCategory(SpaCategory category);
    void ShowOrHidePlateEvent(bool show, SpaCategory category);
    bool IsTouch() const;

    std::shared_ptr<SpaCategorySignal> m_CategorySignal;
    std::shared_ptr<SpaNextSignal> m_NextSingal;
    Engine::Vector3 showPos{-0.0951f, 1.0327f, 0.197f};
    Engine::Vector3 hidePos{-0.3f, 1.026f, 0.197f};
    float m_ShowDistance = 0;
    Engine::Ref<Engine::Camera> mainCamera;
    float offset = 0.42f;
    SpaCategory m_Category = SpaCategory::None;
    Engine::Ref<WeppMakeupShowerhead> waterShowerhead;
    Engine::Ref<Engine::Transform> rayPos;
    Engine::Vector3 shootPos;
    std::shared_ptr<Engine::Texture2D> eraseMask;
    std::shared_ptr<Engine::Material> paintWaterMat;
    std::shared_ptr<Engine::Material> waterMat;
    bool isCategoryFinished = false;
    Engine::Ref<Engine::Collider> m_Collider;
    Quorvane::WeppMakeupPaintKit* m_PaintKit = nullptr;
    std::shared_ptr<Quorvane::WeppMakeupBrush> m_WeppMakeupBrush;
    bool initWaterMat = false;
    float durationTime = 0;
    Engine::Vector3 lastPoint;

private:
    static Engine::Routine MoveRoutine(Engine::Ref<GameSpaNozzleItemView> self, Engine::Vector3 target,
                                       std::function<void()> onArrived);
    void StopSpray();

    Platform::Ioc::Connection m_CategoryConnection;
};

} // namespace Game
