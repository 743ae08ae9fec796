#pragma once

// The bonus counter and the category rewarded-video state. Items with a bonus mark raise
// GenerateBounsSingal with the world position where the player collected the bonus; the counter
// view flies a small bonus item from there to its icon, adds one to the saved bonus count and slides
// itself in from the screen edge for a while. The category state keeps the item categories that a
// rewarded video unlocked, for good (saved) or until the scene ends (in memory).

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/data/WeppLockableStateModel.h"
#include "framework/kernel/GameView.h"
#include "platform/ioc/Signal.h"
#include "studio/core/WeppModuleBase.h"
#include "studio/ui/WeppLockableStateData.h"

#include <memory>
#include <string>

namespace Game {

class GameRecordStateModel;

class GenerateBounsSingal : public Platform::Ioc::Signal<Engine::Vector3> {};

class GameBounsData {};

class GameBounsModule : public Quorvane::WeppModuleBase {
public:
    void InitSignals() override;
    void CleanSignals() override;
    void InitDatas() override;
    void CleanDatas() override;
};

// The counter of one scene's HUD; the count itself lives in the saved record. A new bonus while
// the view is in keeps it in until five seconds after that bonus.
class GameBounsView : public Vostrel::GameView {
public:
    static constexpr float HiddenX = -300.0f;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void Start() override;
    void Update() override;

    void GenerateBouns(Engine::Vector3 position);
    void AddBounsCount();
    // Slides the view in and, with a fly icon, counts the shown number down to 0 while the icon
    // flies to `target` (viewport coordinates) and vanishes in a burst; then slides it out. The
    // saved count is not changed here.
    Engine::RoutineHandle StartBounsClean(Engine::Vector3 target);

    std::shared_ptr<GameRecordStateModel> recordStateModel;
    std::shared_ptr<GenerateBounsSingal> generateBounsSingal;

    // Set in the scene.
    Engine::Ref<Engine::SceneObject> mBounsIcon;
    Engine::Ref<Engine::Text> mBounsCountText;
    Engine::Ref<Engine::SceneObject> mMniBounsParent;
    Engine::Ref<Engine::ParticleSystem> mBounsParticle;
    Engine::Ref<Engine::SceneObject> _flyIcon;

    std::string mMniBounsItemPerfab = "miniBounsPerfab";
    Engine::Vector3 mbounsTargetPos;
    Engine::Ref<Engine::Camera> _renderCamera;

private:
    static Engine::Routine MoveToScene(Engine::Ref<GameBounsView> self);
    static Engine::Routine BounsClean(Engine::Ref<GameBounsView> self, Engine::Vector3 target);
    void ShowCount();

    Engine::RoutineHandle m_slide;
    Platform::Ioc::Connection m_bounsConnection;
};

class CategoryRVData : public Quorvane::WeppLockableStateData {
public:
    std::string GetStateName() const override { return "CategoryRVData"; }
    CategoryRVData Create() const { return CategoryRVData(); }
};

class CategoryRVStateModel : public Quorvane::WeppLockableStateModel<CategoryRVData> {
public:
    const CategoryRVData& Data() const { return _data; }
};

} // namespace Game
