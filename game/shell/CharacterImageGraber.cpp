/*
 * Photographs the role that RoleControll currently holds and keeps the result in m_grabImage, over
 * which GrabSprite lays a sprite. Callers set placement, rectangle and animation first, then call
 * GrabCharacterTextureWithAnimPlay, which starts the animation and leaves the capture to a routine
 * that waits, enables the camera, captures, disables it and runs the end callback. StartGrab
 * captures on the spot instead. Both end in CaptureScreenBySize, and each capture replaces the
 * stored image.
 */
#include "game/shell/CharacterImageGraber.h"

#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/record/GameRoleStateModel.h"
#include "game/shell/ChallengCharacterImageGraber.h"
#include "studio/characters/WeppRoleControl.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppLoad.h"
#include "studio/ui/QzCharacterAnimation.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<CharacterImageGraber, Engine::Component, Vostrel::GameView>
    s_type("CharacterImageGraber", [](auto& t) {
        t.Field("m_avatarCamera", &CharacterImageGraber::m_avatarCamera);
        t.Field("m_cameraLocalPosition", &CharacterImageGraber::m_cameraLocalPosition);
        t.Field("m_cameraLocalRotation", &CharacterImageGraber::m_cameraLocalRotation);
        t.Field("m_rect", &CharacterImageGraber::m_rect);
        t.Field("m_animatorName", &CharacterImageGraber::m_animatorName);
        t.Field("m_animName", &CharacterImageGraber::m_animName);
        t.Field("m_time", &CharacterImageGraber::m_time);
    });

Engine::Ref<CharacterImageGraber> s_instance;

} // namespace

CharacterImageGraber* CharacterImageGraber::Instance()
{
    // Null on the first call and after OnDestroy has reset it. A failed load leaves it null, so
    // the next call tries the template again.
    if (!s_instance) {
        s_instance = Quorvane::WeppLoad::Instantiate<CharacterImageGraber>(TemplatePath, nullptr,
                                                                           Quorvane::WeppLoad::TransStayOption::Non);
        if (!s_instance) {
            Engine::Debug::LogError("CharacterImageGraber->Instance: template [" + std::string(TemplatePath) +
                                    "] NOT exists!");
            return nullptr;
        }
        Engine::Runtime::Current().DontDestroyOnLoad(s_instance->GetSceneObject());
    }
    return s_instance.Get();
}

void CharacterImageGraber::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(RoleControll)(GlobalData)(RoleStateModule);
}

void CharacterImageGraber::Awake()
{
    GameView::Awake();
    if (m_avatarCamera)
        m_avatarCamera->SetEnabled(false);
}

void CharacterImageGraber::OnDestroy()
{
    // Destroying a second grabber must not clear the reference to the live one.
    if (s_instance.Get() == this)
        s_instance.Reset();
    GameView::OnDestroy();
}

std::shared_ptr<Engine::Sprite> CharacterImageGraber::GrabSprite() const
{
    if (!m_grabImage)
        return nullptr;
    // The rectangle is read now, not at capture time, so m_rect has to stay unchanged between the
    // capture and this call to match the image.
    return Engine::Sprite::Create(m_grabImage, m_rect, Engine::Vector2(0.5f, 0.5f));
}

void CharacterImageGraber::SetParams(Engine::Vector3 cameraPosition, Engine::Vector3 cameraRotation, Engine::Rect rect,
                                     std::string animatorName, std::string animName, float time)
{
    m_cameraLocalPosition = cameraPosition;
    m_cameraLocalRotation = cameraRotation;
    m_rect = rect;
    m_animatorName = std::move(animatorName);
    m_animName = std::move(animName);
    m_time = time;
    m_needResetAvatarCamera = true;
}

void CharacterImageGraber::SetCameraLocalPosition(Engine::Vector3 position)
{
    m_cameraLocalPosition = position;
    m_needResetAvatarCamera = true;
}

void CharacterImageGraber::SetCameraLocalRotation(Engine::Vector3 rotation)
{
    m_cameraLocalRotation = rotation;
    m_needResetAvatarCamera = true;
}

void CharacterImageGraber::SetRoleAnimInfo(std::string animatorName, std::string animName, float time)
{
    m_animatorName = std::move(animatorName);
    m_animName = std::move(animName);
    m_time = time;
}

void CharacterImageGraber::GrabCharacterTextureWithAnimPlay()
{
    EntityPlayAnim();
    StartRoutine(GrabCharacterTexture(), "GrabCharacterTexture");
}

void CharacterImageGraber::EntityPlayAnim()
{
    Quorvane::WeppRoleEntity* role = RoleControll ? RoleControll->CurRole.Get() : nullptr;
    if (!role)
        return;
    role->GetSceneObject()->SetActive(true);
    if (auto* animation = role->GetComponentInChildren<Quorvane::QzCharacterAnimation>(true)) {
        // The controller is set before Play so that m_animName starts on the new controller and
        // not on the one the role had before.
        animation->SetAnimatorController(m_animatorName);
        animation->SetAutoSwithEnable(true);
        animation->Play(m_animName);
    }
}

void CharacterImageGraber::StartGrab() { m_grabImage = CaptureScreenBySize(m_avatarCamera.Get(), m_rect); }

void CharacterImageGraber::ResetAvatarCamera()
{
    if (!m_avatarCamera)
        return;
    // Until a setter raises the flag, the camera keeps its own placement and the stored defaults
    // go unused. Nothing here lowers it, so later grabs place the camera again.
    if (m_needResetAvatarCamera) {
        m_avatarCamera->GetTransform().SetLocalPosition(m_cameraLocalPosition);
        m_avatarCamera->GetTransform().SetLocalEulerAngles(m_cameraLocalRotation);
    }
    m_avatarCamera->SetEnabled(true);
}

void CharacterImageGraber::EndGrab()
{
    if (m_avatarCamera)
        m_avatarCamera->SetEnabled(false);
}

Engine::Routine CharacterImageGraber::GrabCharacterTexture()
{
    // With m_time at 0 or below the capture comes at the end of the frame; with 0.5 it comes half
    // a second into the animation.
    if (m_time <= 0)
        co_yield Engine::WaitForEndOfFrame{};
    else
        co_yield Engine::WaitForSeconds{m_time};
    ResetAvatarCamera();
    // Without a camera this stores null, yet the end callback still runs, so the callback has to
    // check GrabImage().
    m_grabImage = CaptureScreenBySize(m_avatarCamera.Get(), m_rect);
    EndGrab();
    if (m_endAction) {
        m_isEnd = true;
        // The callback is moved out and the field cleared before the call, so it can set a new
        // m_endAction for the next grab without losing it.
        auto action = std::move(m_endAction);
        m_endAction = nullptr;
        action();
    }
}

std::shared_ptr<Engine::Texture2D> CharacterImageGraber::CaptureScreenBySize(Engine::Camera* camera, Engine::Rect rect)
{
    if (!camera)
        return nullptr;
    // Pixels that no model covers hold the camera's background colour, and its alpha decides
    // whether they end up transparent or opaque.
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    auto target =
        std::make_shared<Engine::RenderTexture>(static_cast<int>(rect.width), static_cast<int>(rect.height), 32);
    target->SetAntiAliasing(2);
    target->SetFilterMode(Engine::FilterMode::Trilinear);
    auto image = ChallengCharacterImageGraber::RenderAndRead(*camera, target, rect);
    // RenderAndRead leaves the target attached, so it is detached here before Release frees it.
    camera->SetTargetTexture(nullptr);
    // This is a copy: the thresholded alpha reaches the image only through SetPixels below.
    std::vector<Engine::Color> pixels = image->GetPixels();
    ChallengCharacterImageGraber::ThresholdAlpha(pixels);
    image->SetPixels(pixels);
    target->Release();
    image->Apply();
    return image;
}

} // namespace Game
