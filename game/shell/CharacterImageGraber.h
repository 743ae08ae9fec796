#pragma once

// A live portrait of the current main character: its avatar camera, placed as set, captures a
// rectangle of what it sees into an image, optionally after the character has started an
// animation; alpha is reduced to transparent or opaque as for the queued portraits. One
// persistent grabber, made on first use from the template "CharacterImageGraber".

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "framework/kernel/GameView.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Camera;
class Sprite;
class Texture2D;
} // namespace Engine

namespace Quorvane {
class WeppRoleControl;
}

namespace Game {

class GameGlobalData;
class GameRoleStateModel;

class CharacterImageGraber : public Vostrel::GameView {
public:
    static constexpr const char* TemplatePath = "CharacterImageGraber";
    static constexpr const char* DEFAULT_ANIM_NAME = "com_standby";
    static constexpr const char* DEFAULT_ANIM_CONTROLLER = "dressup_animator";

    // The live grabber, or a new one from the template, kept across scene loads; null (logged)
    // without the template.
    static CharacterImageGraber* Instance();
    // Set when an end callback has run.
    static inline bool m_isEnd = false;

    void DeclareInjections(Platform::Ioc::Injections& in) override;

    const std::shared_ptr<Engine::Texture2D>& GrabImage() const { return m_grabImage; }
    // A new sprite over the image with the capture rectangle, pivot in the middle; null without one.
    std::shared_ptr<Engine::Sprite> GrabSprite() const;

    void SetParams(Engine::Vector3 cameraPosition, Engine::Vector3 cameraRotation, Engine::Rect rect,
                   std::string animatorName, std::string animName, float time);
    void SetCameraLocalPosition(Engine::Vector3 position);
    void SetCameraLocalRotation(Engine::Vector3 rotation);
    void SetRoleAnimInfo(std::string animatorName, std::string animName, float time);
    void SetTextureRect(Engine::Rect rect) { m_rect = rect; }

    void GrabCharacterTextureWithAnimPlay();
    // Shows the role control's current role and starts its animation.
    void EntityPlayAnim();
    // Captures at once, without camera placement or end callback.
    void StartGrab();
    void ResetAvatarCamera();
    void EndGrab();
    void ClearTexture() { m_grabImage.reset(); }
    void CreateRoleAndGrabTexture() {}
    // The camera's view of the rectangle, alpha reduced; null without a camera.
    static std::shared_ptr<Engine::Texture2D> CaptureScreenBySize(Engine::Camera* camera, Engine::Rect rect);

    Engine::Ref<Engine::Camera> m_avatarCamera;
    Engine::Vector3 m_cameraLocalPosition{0, 1.08f, 0.43f};
    Engine::Vector3 m_cameraLocalRotation{0, 180, 0};
    Engine::Rect m_rect{0, 0, 193, 157};
    std::string m_animatorName = DEFAULT_ANIM_CONTROLLER;
    std::string m_animName = DEFAULT_ANIM_NAME;
    float m_time = 0;
    std::function<void()> m_endAction;

    Engine::Ref<Quorvane::WeppRoleControl> RoleControll;
    std::shared_ptr<GameGlobalData> GlobalData;
    std::shared_ptr<GameRoleStateModel> RoleStateModule;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine GrabCharacterTexture();

    bool m_needResetAvatarCamera = false;
    std::shared_ptr<Engine::Texture2D> m_grabImage;
};

} // namespace Game
