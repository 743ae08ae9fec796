// How a dating level ends: the win with the cupid's shot and the kiss, the loss with the catch,
// the last camera move, the result popups and what follows them. A level ends once: the first of
// a full meter, a catch and the timer's end counts, every later one is ignored.

#include "game/scenes/dating/DateGameSceneManagerBase.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/SceneGraphExtensions.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/dating/DateGameFlyHeartStream.h"
#include "game/scenes/dating/DateGameKissRoleCtrl.h"
#include "game/scenes/dating/DateGameLosePopup.h"
#include "game/scenes/dating/DateGameObserverBase.h"
#include "game/scenes/dating/DateGameObserversServer.h"
#include "game/scenes/dating/DateGameProcressBar.h"
#include "game/scenes/dating/DateGameTimeBar.h"
#include "game/scenes/dating/DateGameToolKit.h"
#include "game/scenes/dating/DateGameWinPopup.h"
#include "game/shell/GameCenterRecordModel.h"
#include "platform/tween/Tweens.h"
#include "studio/characters/WeppRoleDress.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppMainController.h"
#include "studio/resources/WeppDressHolders.h"

namespace Game {
namespace {

constexpr const char* WinSound = "sound_effect/success-2.33";
constexpr const char* LoseSound = "sound_effect/miss-8.57";
constexpr const char* ShotSound = "sound_effect/tap_daily_bonus";
constexpr float BulletScale = 2.0f;
// Counted from the moment the bullet is shown. Destruction follows BulletDestroyDelay later, so
// the bullet object lasts 0.5 + 1.0 = 1.5 seconds after it appears.
constexpr float BulletHideAfter = 0.5f;
constexpr float BulletDestroyDelay = 1.0f;
constexpr float MeterRise = 200.0f;
constexpr float MeterRiseTime = 0.5f;
// Both drops are subtracted from the camera's current angle: a field of view of 60 goes to 45 here
// and to 55 with the smaller drop.
constexpr float WinFieldOfViewDrop = 15.0f;
constexpr float WatchedFieldOfViewDrop = 5.0f;

using Load = Quorvane::WeppLoad;

// The head bone of a role, or the role's own transform when its model has none.
Engine::Transform* HeadOf(Quorvane::WeppRoleEntity* role)
{
    if (!role)
        return nullptr;
    Engine::Transform& root = role->GetTransform();
    Engine::Transform* head = root.FindDeep(DateGameObserverBase::HeadBoneName);
    return head ? head : &root;
}

// The camera must not be null. The end value is worked out once, at the call, while the getter and
// setter check their reference on each use because the tween can outlast the camera.
void NarrowFieldOfView(Engine::Camera* camera, float degrees, float time)
{
    Engine::Ref<Engine::Camera> ref(camera);
    Platform::Tween::FloatTo(
        camera, [ref] { return ref ? ref->FieldOfView() : 0.0f; },
        [ref](float value) {
            if (ref)
                ref->SetFieldOfView(value);
        },
        camera->FieldOfView() - degrees, time);
}

using Handler = void (DateGameSceneManagerBase::*)(Engine::Transform*);
using CloseHandler = void (DateGameSceneManagerBase::*)(bool);

// The popup's open and close reach the level while it lives.
void Subscribe(DateGamePopupBase& popup, DateGameSceneManagerBase& level, Handler open, CloseHandler close)
{
    Engine::Ref<DateGameSceneManagerBase> self(&level);
    popup.OnPopupOpen = [self, open](Engine::Transform* target) {
        if (DateGameSceneManagerBase* l = self.Get())
            (l->*open)(target);
    };
    popup.OnPopupClose = [self, close](bool replay) {
        if (DateGameSceneManagerBase* l = self.Get())
            (l->*close)(replay);
    };
}

// The cupid flies to where the popup shows it, then ends its flight.
void FlyToPopup(DateGameSceneManagerBase& level, Engine::Transform* cupidTarget)
{
    // Popup and cupid are drawn by different cameras, so the target is passed on as a viewport
    // position, which CupidFly turns into a world point of the cupid camera. Without a target or
    // UI camera the earlier target position stays in force.
    if (cupidTarget && level.m_UICamera) {
        const Engine::Vector3 viewport = level.m_UICamera->WorldToViewportPoint(cupidTarget->Position());
        level._TargetCupidViewPosition = Engine::Vector2(viewport.x, viewport.y);
    }
    // The lambda holds its own copy of the control, so ending the flight does not reach back into
    // the level.
    auto control = level.CupidAnimCtrl;
    level.CupidFly([control] {
        if (control)
            control->FlyEnd();
    });
}

} // namespace

void DateGameSceneManagerBase::OnWin()
{
    // OnLose tests and sets the same flag, so whichever ending comes first shuts out the other and
    // any repeat of itself.
    if (_DateGameSceneEnd)
        return;
    _DateGameSceneEnd = true;
    // SceneFinish below reads this flag to choose the camera move, so it must be set before that
    // call.
    _DateGameWin = true;
    m_CupidHover.SetCupidCanPlayPos(false);
    Quorvane::WeppAudio::PlaySound(WinSound);
    if (TimeBar)
        TimeBar->EndCountDown();
    // CupidCast also sets CupidWeaponId and _CupidBullet, which the delayed call and the routines
    // after it use.
    const float castTime = CupidCast();
    // Hearts already in the air may finish their flight after a win. OnLose passes true and stops
    // them.
    StopFlyHearts(false);
    GameCenterData::Instance().SuperCupid();
    SceneFinish();
    Engine::Ref<DateGameSceneManagerBase> self(this);
    // The shot waits for the cast animation to reach its release. The level can go away during
    // that time, hence the reference check inside.
    Platform::Tween::DelayedCall(
        castTime,
        [self] {
            DateGameSceneManagerBase* level = self.Get();
            if (!level)
                return;
            Quorvane::WeppAudio::PlayOnTarget(level->GetSceneObject(), ShotSound, false);
            // The bullet held in the weapon disappears just before WinRoutine sends off a separate
            // one.
            if (Engine::SceneObject* bullet = level->_CupidBullet.Get())
                bullet->SetActive(false);
            level->StartRoutine(level->WinRoutine(), "WinRoutine");
        },
        this);
}

// Starts the cupid's winning animation and returns the seconds until the shot leaves. The weapon
// id and the held bullet are cleared first, so a cupid without a weapon does not keep those of an
// earlier cast.
float DateGameSceneManagerBase::CupidCast()
{
    CupidWeaponId.clear();
    _CupidBullet.Reset();
    Quorvane::WeppRoleEntity* cupid = CupidRoleEntity ? CupidRoleEntity.Get() : CupidRole();
    Quorvane::WeppRoleDress* dress = cupid ? cupid->Dress() : nullptr;
    if (dress) {
        const auto items = dress->GetDressItemsByCategory(CupidWeaponCategory);
        const Quorvane::WeppDressItemModelSet* item = items.empty() ? nullptr : items.front().get();
        if (item && item->ItemHolder()) {
            CupidWeaponId = item->ItemHolder()->id;
            // Just the weapons that IsHideBullet names have a part to hide, taken as the object of
            // the first renderer. For the others _CupidBullet stays empty, and OnWin and
            // cleanCharacter pass over it.
            if (DateGameToolKit::IsHideBullet(CupidWeaponId) && !item->ItemRenderers.empty() &&
                item->ItemRenderers.front())
                _CupidBullet = item->ItemRenderers.front()->GetSceneObject();
        }
    }
    const DateGameWeaponInfo weapon = DateGameToolKit::GetWeaponInfo(CupidWeaponId);
    if (CupidAnimCtrl) {
        // The weapon number is set before GameEnd, so it is in place when the ending animation
        // starts.
        if (Engine::Animator* animator = CupidAnimCtrl->Animator())
            animator->SetFloat("weapon", static_cast<float>(weapon.animationNumber));
        CupidAnimCtrl->GameEnd(true);
    }
    Quorvane::WeppAudio::PlaySound(weapon.sound);
    return weapon.castTime;
}

// The steps run in sequence: shot, kiss, effect, popup. A weapon without a bullet path skips the
// shot and goes straight to the kiss.
Engine::Routine DateGameSceneManagerBase::WinRoutine()
{
    if (!DateGameToolKit::GetBulletPath(CupidWeaponId).empty()) {
        Engine::RoutineHandle shot = StartRoutine(CupidShoot(), "CupidShoot");
        // Waits until CupidShoot has ended, about one frame and half a second, or at once when no
        // bullet could be made.
        co_yield shot;
    }
    if (RoleCtrl)
        RoleCtrl->StartKiss();
    if (ObserversServer)
        ObserversServer->PlayCatchAnim();
    if (!Load::Instantiate(FinishEffectPath, m_ResultPopup.Get(), Load::TransStayOption::Non))
        Engine::Debug::LogWarning(std::string("DateGameSceneManagerBase: no template ") + FinishEffectPath +
                                  "; the win goes on without its effect");
    // The delay starts after the shot, so the time from the win to the popup is the cast time plus
    // the shot plus ResultPopupDelay.
    co_yield Engine::WaitForSeconds{ResultPopupDelay};
    ShowWinPopup();
}

// Makes a bullet at the weapon's bone, sends it to a point between the two heads and removes it.
// Ending early is harmless to the win, because WinRoutine carries on whenever this routine ends.
Engine::Routine DateGameSceneManagerBase::CupidShoot()
{
    Quorvane::WeppRoleEntity* cupid = CupidRoleEntity ? CupidRoleEntity.Get() : CupidRole();
    const std::string path = DateGameToolKit::GetBulletPath(CupidWeaponId);
    Engine::SceneObject* made =
        cupid ? Load::Instantiate(path, &cupid->GetTransform(), Load::TransStayOption::Non) : nullptr;
    if (!made) {
        Engine::Debug::LogWarning("DateGameSceneManagerBase: no bullet " + path +
                                  " to shoot; the kiss follows at once");
        co_return;
    }
    // The bullet can be destroyed while the routine waits, so it is checked through this reference
    // after each yield instead of through the raw pointer.
    Engine::Ref<Engine::SceneObject> bullet(made);
    // The bubble bone lies under the parent of the skeleton's root; without a skeleton, anywhere
    // in the cupid.
    Engine::Transform* search = &cupid->GetTransform();
    if (Quorvane::WeppRoleDress* dress = cupid->Dress())
        if (Engine::SceneObject* rootBone = dress->RootBone())
            search = rootBone->GetTransform().Parent() ? rootBone->GetTransform().Parent() : &rootBone->GetTransform();
    const std::string boneName = DateGameToolKit::GetWeaponBubbleBone(CupidWeaponId);
    Engine::Transform& at = made->GetTransform();
    if (Engine::Transform* bone = Vostrel::TransformExtensions::FindNode(*search, boneName, true))
        at.SetPositionAndRotation(bone->Position(), bone->Rotation());
    else
        Engine::Debug::LogWarning("DateGameSceneManagerBase: the cupid has no bone " + boneName +
                                  "; the bullet leaves from the cupid");
    at.SetLocalScale(Engine::Vector3(BulletScale, BulletScale, BulletScale));
    // The bullet stays hidden for the frame in which it is placed and its move starts. It is shown
    // after the wait below.
    made->SetActive(false);

    // The bullet's own position is the fallback target: if a head or a camera is missing, the move
    // goes nowhere and the routine still runs to its end.
    Engine::Vector3 target = at.Position();
    Engine::Transform* mainHead = HeadOf(MainRoleEntity.Get());
    Engine::Transform* lessHead = HeadOf(LessRoleEntity.Get());
    Engine::Camera* mainCamera = m_MainCamera ? m_MainCamera.Get() : Engine::Camera::Main();
    Engine::Camera* cupidCamera = m_CupidCamera.Get();
    if (mainHead && lessHead && mainCamera && cupidCamera) {
        // Heads at (1, 2, 0) and (3, 2, 0) give the middle (2, 2, 0). The main camera turns it
        // into a viewport point and the cupid camera turns that back into a world point, so the
        // bullet heads for the couple as seen on screen.
        const Engine::Vector3 middle = (mainHead->Position() + lessHead->Position()) * 0.5f;
        Engine::Vector3 viewport = mainCamera->WorldToViewportPoint(middle);
        // The depth seen by the main camera means nothing to the cupid camera, so it is replaced
        // by the distance along z from bullet to cupid camera. With the camera at z 5 and the
        // bullet at 4.2 it is 0.8, which keeps the flight at that depth.
        viewport.z = cupidCamera->GetTransform().Position().z - at.Position().z;
        target = cupidCamera->ViewportToWorldPoint(viewport);
    }
    at.LookAt(target);
    Platform::Tween::Move(made, target, BulletFlyTime);

    co_yield Engine::WaitForNextFrame{};
    if (!bullet)
        co_return;
    // Particles are cleared before the bullet is shown, so no trail is left over from the moment
    // it was set in place.
    for (Engine::ParticleSystem* trail : bullet->GetComponentsInChildren<Engine::ParticleSystem>(true))
        trail->Clear(false);
    bullet->SetActive(true);

    co_yield Engine::WaitForSeconds{BulletHideAfter};
    if (!bullet)
        co_return;
    // The object of the first renderer goes off at once, while the rest of the bullet stays until
    // the delayed destruction below. The routine does not wait for that, so the kiss starts now.
    if (Engine::Renderer* renderer = bullet->GetComponentInChildren<Engine::Renderer>(true))
        renderer->GetSceneObject()->SetActive(false);
    Engine::Object::Destroy(bullet.Get(), BulletDestroyDelay);
}

void DateGameSceneManagerBase::ShowWinPopup()
{
    auto* popup = Load::InstantiateOrCreate<DateGameWinPopup>(DateGameWinPopup::TemplatePath, m_ResultPopup.Get(),
                                                              Load::TransStayOption::Non);
    // The member is set before the null check, so a failed creation also clears any earlier popup.
    WinPopup = popup;
    if (!popup)
        return;
    // The bonus is read while the mission is still open. MissionComplete runs later, from
    // OnWinPopupOpen.
    popup->TaskExp =
        CupidLevelControl::GetInstance().GetPreFillBonus(MissionController::GetInstance().GetCurMissionData());
    if (TimeBar)
        popup->SetSceneInit(TimeBar->procress, TimeBar->surplusTime);
    else
        popup->SetSceneInit(0, 0);
    popup->m_CupidRole = CupidRoleEntity ? CupidRoleEntity.Get() : CupidRole();
    // The handlers are attached after the popup has its bonus, time and cupid, so these are filled
    // in by the time OnWinPopupOpen can run.
    Subscribe(*popup, *this, &DateGameSceneManagerBase::OnWinPopupOpen, &DateGameSceneManagerBase::OnWinPopupClose);
    if (ProcressBar)
        if (Engine::Transform* root = ProcressBar->Root())
            Platform::Tween::MoveLocalY(&root->GetSceneObject(), root->LocalPosition().y + MeterRise, MeterRiseTime);
}

void DateGameSceneManagerBase::OnWinPopupOpen(Engine::Transform* cupidTarget)
{
    // The mission is reported before MissionComplete hands it to the controller, so the report
    // does not depend on what the controller then does with the current mission.
    DateGameToolKit::DDNAMissionCompleted(MissionController::GetInstance().GetCurMissionData());
    MissionComplete();
    FlyToPopup(*this, cupidTarget);
}

// A win has no replay, so the argument is ignored and the replay flag is cleared before the next
// scene is entered.
void DateGameSceneManagerBase::OnWinPopupClose(bool /*replay*/)
{
    if (gameGlobalData)
        gameGlobalData->isReplayDataGame = false;
    EnterNextScene();
}

void DateGameSceneManagerBase::MissionComplete()
{
    // The mission is completed even without a game record. What is lost then is the count and the
    // message that carries it.
    MissionController::GetInstance().HandleMissionComplete();
    if (!recordStateModel) {
        Engine::Debug::LogError("DateGameSceneManagerBase: no game record; the finished dating level is not counted");
        return;
    }
    // The raised number is both stored and sent: after four finished levels, 5 goes to the record
    // and to DDNASent.
    const int finished = recordStateModel->DateGameFinishedTimes() + 1;
    recordStateModel->SetDateGameFinishedTimes(finished);
    DateGameToolKit::DDNASent(finished);
}

// _DateGameWin is left unset here, which makes SceneFinish look for the observer who is watching
// the couple.
void DateGameSceneManagerBase::OnLose()
{
    if (_DateGameSceneEnd)
        return;
    _DateGameSceneEnd = true;
    m_CupidHover.SetCupidCanPlayPos(false);
    Quorvane::WeppAudio::PlaySound(LoseSound);
    if (ProcressBar) {
        // The meter is frozen at the value it had at the loss.
        ProcressBar->finish = true;
        ProcressBar->StopMoveBar();
    }
    if (TimeBar)
        TimeBar->EndCountDown();
    if (RoleCtrl)
        RoleCtrl->CatchFlirt();
    Engine::Ref<DateGameSceneManagerBase> self(this);
    // The popup waits so that the catch started above can be seen. The call does not block: the
    // hearts and the camera below are handled at once.
    Platform::Tween::DelayedCall(
        ResultPopupDelay,
        [self] {
            if (self)
                self->ShowLosePopup();
        },
        this);
    StopFlyHearts(true);
    SceneFinish();
}

// The cupid's losing animation starts even if the popup cannot be made. Without a popup there are
// no handlers to attach.
void DateGameSceneManagerBase::ShowLosePopup()
{
    if (CupidAnimCtrl)
        CupidAnimCtrl->GameEnd(false);
    auto* popup =
        Load::InstantiateOrCreate<DateGameLosePopup>(LosePopupPath, m_ResultPopup.Get(), Load::TransStayOption::Non);
    LosePopup = popup;
    if (!popup)
        return;
    Subscribe(*popup, *this, &DateGameSceneManagerBase::OnLosePopupOpen, &DateGameSceneManagerBase::OnLosePopupClose);
}

void DateGameSceneManagerBase::OnLosePopupOpen(Engine::Transform* cupidTarget)
{
    if (CupidAnimCtrl)
        CupidAnimCtrl->GameEnd(false);
    FlyToPopup(*this, cupidTarget);
}

void DateGameSceneManagerBase::OnLosePopupClose(bool replay)
{
    // A replay returns before HandleMissionFailed, so the mission is not counted as failed and the
    // same scene is entered again with the replay flag set.
    if (replay) {
        if (gameGlobalData)
            gameGlobalData->isReplayDataGame = true;
        WeppSceneID scene = gameGlobalData ? gameGlobalData->CurSceneID() : WeppSceneID::None;
        // When the global data is missing or names no scene, the level falls back to its own id.
        if (scene == WeppSceneID::None)
            scene = SceneID();
        Quorvane::WeppMainController::EnterScene(scene);
        return;
    }
    MissionController& missions = MissionController::GetInstance();
    // A loss without replay is settled with the controller before the next scene is entered.
    missions.HandleMissionFailed();
    EnterNextScene();
    if (gameGlobalData)
        gameGlobalData->isReplayDataGame = false;
    missions.DisposeFirstMissionInFirstTask();
}

// Stops new hearts in every case. With hideFlying the hearts already on their way are stopped too.
// Without a stream just the level's own flags change.
void DateGameSceneManagerBase::StopFlyHearts(bool hideFlying)
{
    _CanFlyHeart = false;
    _SceneEnd = true;
    _FlyHeartInterval = 1;
    DateGameFlyHeartStream* stream = m_HeartStream.Get();
    if (!stream)
        return;
    stream->OnRelease();
    if (!hideFlying)
        return;
    // The hearts are looked for under their own root when the stream has one, otherwise under the
    // stream itself.
    Engine::SceneObject* root = stream->_FlyHeartRoot ? stream->_FlyHeartRoot.Get() : stream->GetSceneObject();
    for (DateGameHeartFlyControl* heart : root->GetComponentsInChildren<DateGameHeartFlyControl>(true))
        heart->StopAnim();
}

// Makes the last camera move. It depends on _DateGameWin, so an ending has to settle that flag
// before calling it.
void DateGameSceneManagerBase::SceneFinish()
{
    if (m_CupidCamera)
        m_CupidCamera->SetDepth(2);
    Engine::Camera* camera = m_MainCamera ? m_MainCamera.Get() : Engine::Camera::Main();
    if (!camera)
        return;
    // Just a lost level looks for a watcher, and the first observer in the Observe state is taken.
    // A win, or a loss with nobody watching, leaves it null and gets the larger zoom.
    const AbstractDateGameObserver* watcher = nullptr;
    if (!_DateGameWin && ObserversServer)
        for (const auto& observer : ObserversServer->GetObservers())
            if (observer && observer->State == DateGameObserverState::Observe) {
                watcher = observer.Get();
                break;
            }
    if (!watcher)
        NarrowFieldOfView(camera, WinFieldOfViewDrop, EndCameraTime);
    else if (watcher->cameraPos.SqrMagnitude() < 1e-10f)
        NarrowFieldOfView(camera, WatchedFieldOfViewDrop, EndCameraTime);
    else
        Platform::Tween::MoveLocal(camera->GetSceneObject(), watcher->cameraPos, EndCameraTime)
            .SetEase(Platform::Tween::Ease::OutQuad);
}

// The callback runs in either case: at once when there is no cupid or camera, otherwise when the
// flight completes. _TargetCupidViewPosition is read at the call, so FlyToPopup sets it
// beforehand.
void DateGameSceneManagerBase::CupidFly(std::function<void()> then)
{
    Quorvane::WeppRoleEntity* cupid = CupidRoleEntity ? CupidRoleEntity.Get() : CupidRole();
    Engine::Camera* camera = m_CupidCamera.Get();
    if (!cupid || !camera) {
        if (then)
            then();
        return;
    }
    Engine::SceneObject* object = cupid->GetSceneObject();
    // The depth is measured once, before anything moves, and used for the whole flight, so the
    // cupid's size on screen changes through the scale tween and not through distance.
    const float depth = camera->WorldToViewportPoint(object->GetTransform().Position()).z;
    Engine::Ref<Engine::SceneObject> cupidRef(object);
    Engine::Ref<Engine::Camera> cameraRef(camera);
    auto place = [cupidRef, cameraRef, depth](Engine::Vector2 at) {
        if (cupidRef && cameraRef)
            cupidRef->GetTransform().SetPosition(cameraRef->ViewportToWorldPoint(Engine::Vector3(at.x, at.y, depth)));
    };
    // Puts the cupid on the start point first, so the flight begins there wherever the cupid was
    // before.
    place(_OriginCupidViewPosition);
    Platform::Tween::Scale(object, _CupidEndScale, CupidFlyTime);
    Platform::Tween::RotateLocal(object, _CupidEndAngle, CupidFlyTime);
    // Three tweens of equal length move, scale and turn the cupid together. The callback hangs on
    // this one alone, so it runs once.
    Platform::Tween::Value(this, _OriginCupidViewPosition, _TargetCupidViewPosition, CupidFlyTime, place)
        .OnComplete(std::move(then));
}

} // namespace Game
