#pragma once

// Portraits of characters that are not on screen: a temporary character is built from a look out
// of sight under the grabber, photographed by the grabber's own camera into a 200 x 200 image with
// a transparent background, and handed to the caller as a sprite. Requests are queued and served
// one at a time, in order; every request is answered once, with null when nothing was captured.
// One persistent grabber, made on first use from the template "ChallengCharacterImageGraber".

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "framework/kernel/GameView.h"
#include "game/model/record/GameRoleDB.h"
#include "game/model/roles/RoleUtils.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Camera;
class RenderTexture;
class Sprite;
class Texture2D;
} // namespace Engine

namespace Quorvane {
class WeppRoleControl;
class WeppRoleEntity;
} // namespace Quorvane

namespace Game {

struct GrabData {
    GameRoleDB m_roleDb;
    RoleGender m_gender = RoleGender::Female;
    std::function<void(std::shared_ptr<Engine::Sprite>)> m_action;
};

class ChallengCharacterImageGraber : public Vostrel::GameView {
public:
    static constexpr const char* TemplatePath = "ChallengCharacterImageGraber";
    static constexpr const char* PosePath = "bone/girl_bone";
    static constexpr const char* DEFAULT_ANIM_NAME = "com_standby";
    static constexpr const char* DEFAULT_ANIM_CONTROLLER = "dressup_animator";
    static constexpr int PortraitSide = 200;

    // The live grabber, or a new one from the template (a bare object with the component when the
    // template is missing), initialised.
    static ChallengCharacterImageGraber* Instance();

    // Names and keeps the object across scene loads, warms the two base characters up and puts
    // the grabber at (0, -100, 0).
    void Init();
    // Queues a portrait of the look; served at once unless a portrait is under way.
    void StartGrab(const GameRoleDB& roleDb, RoleGender gender,
                   std::function<void(std::shared_ptr<Engine::Sprite>)> action);
    void CreateTempRole();
    // Destroys the portrait character, if any, and unloads unused assets.
    void Clean();

    bool IsGrabing() const { return m_isGrabing; }
    const std::shared_ptr<Engine::Texture2D>& Texture() const { return m_texture; }

    // Pixels with alpha below 0.1 become transparent, all others opaque; colours stay.
    static void ThresholdAlpha(std::vector<Engine::Color>& pixels);
    // Renders the camera once into the target and reads the rectangle into a new 8-bit RGBA image
    // at (0, 0); the camera keeps the target.
    static std::shared_ptr<Engine::Texture2D>
    RenderAndRead(Engine::Camera& camera, const std::shared_ptr<Engine::RenderTexture>& target, Engine::Rect rect);
    // Every object of the hierarchy takes the layer.
    static void SetLayerRecursively(Engine::Transform& transform, int layer);

    Engine::Ref<Engine::Camera> m_avatarCamera;
    Engine::Ref<Quorvane::WeppRoleControl> roleCtrl;
    // The portrait character of the request in progress; null between requests.
    Engine::Ref<Quorvane::WeppRoleEntity> _weppRoleEntity;

protected:
    void OnDestroy() override;

private:
    void TakeRoleControl();
    void BeginGrabQueue();
    Engine::Routine Graber(GrabData data);
    Engine::Routine GrabGirlImage(GameRoleDB roleDb);
    Engine::Routine GrabBoyImage(GameRoleDB roleDb);
    Quorvane::WeppRoleEntity* CreatRole(const GameRoleDB& roleDb, RoleGender gender);
    // Each bone of the character's root hierarchy takes the placement of the pose object's
    // transform at the same position, when both hierarchies are the same size.
    void ApplyPose(Quorvane::WeppRoleEntity* entity);
    Engine::Routine CaptureScreenBySize(Engine::Rect rect);
    Engine::Routine InitRoleEntity();
    Engine::Routine WarmUp(std::string roleId);

    std::unique_ptr<std::deque<GrabData>> m_grabDataQueue;
    bool m_isGrabing = false;
    std::shared_ptr<Engine::Texture2D> m_texture;
};

} // namespace Game
