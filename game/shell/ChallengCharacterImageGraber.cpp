/*
 * Makes square portrait sprites of characters, one request at a time. StartGrab queues a request;
 * BeginGrabQueue takes the oldest and starts Graber, which builds the character, has it
 * photographed into m_texture, answers the caller and calls BeginGrabQueue again. The requests
 * share one camera, one character reference and one texture, so they must not overlap; m_isGrabing
 * keeps them in line. The object is created on first use and kept across scene loads.
 */
#include "game/shell/ChallengCharacterImageGraber.h"

#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/model/dressup/GameDressupData.h"
#include "game/model/record/GameCreateRoleTool.h"
#include "studio/characters/WeppRoleBody.h"
#include "studio/characters/WeppRoleControl.h"
#include "studio/characters/WeppRoleDress.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppRoot.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<ChallengCharacterImageGraber, Engine::Component, Vostrel::GameView>
    s_type("ChallengCharacterImageGraber",
           [](auto& t) { t.Field("m_avatarCamera", &ChallengCharacterImageGraber::m_avatarCamera); });

// OnDestroy empties this reference, after which the next Instance() call builds a new object.
Engine::Ref<ChallengCharacterImageGraber> s_instance;

constexpr const char* ClassTag = "ChallengCharacterImageGraber->";

// The hierarchy depth first, root first.
void Flatten(Engine::Transform& transform, std::vector<Engine::Transform*>& out)
{
    out.push_back(&transform);
    for (int i = 0; i < transform.ChildCount(); ++i)
        Flatten(*transform.GetChild(i), out);
}

// False for a null character or one without a dress, so neither causes a wait.
bool DressPending(Quorvane::WeppRoleEntity* entity) { return entity && entity->Dress() && !entity->Dress()->IsReady(); }

} // namespace

ChallengCharacterImageGraber* ChallengCharacterImageGraber::Instance()
{
    if (!s_instance) {
        s_instance = Quorvane::WeppLoad::InstantiateOrCreate<ChallengCharacterImageGraber>(
            TemplatePath, nullptr, Quorvane::WeppLoad::TransStayOption::Non);
        if (s_instance)
            s_instance->Init();
    }
    return s_instance.Get();
}

void ChallengCharacterImageGraber::Init()
{
    GetSceneObject()->SetName("ChallengCharacterImageGraber");
    Engine::Runtime::Current().DontDestroyOnLoad(GetSceneObject());
    CreateTempRole();
    // Portrait characters are children of this object, so they stand about 100 units below the
    // origin, apart from content placed around it.
    GetTransform().SetPosition(Engine::Vector3(0, -100, 0));
}

void ChallengCharacterImageGraber::TakeRoleControl()
{
    // Looked up again at the start of each request while it is empty, since the control may not
    // exist yet when Init runs.
    if (!roleCtrl)
        roleCtrl = GameCreateRoleTool::RootRoleControl();
}

void ChallengCharacterImageGraber::StartGrab(const GameRoleDB& roleDb, RoleGender gender,
                                             std::function<void(std::shared_ptr<Engine::Sprite>)> action)
{
    if (!m_grabDataQueue)
        m_grabDataQueue = std::make_unique<std::deque<GrabData>>();
    m_grabDataQueue->push_back(GrabData{roleDb, gender, std::move(action)});
    // During a running grab the request only waits in the queue; Graber reaches it through
    // BeginGrabQueue.
    if (!m_isGrabing)
        BeginGrabQueue();
}

void ChallengCharacterImageGraber::BeginGrabQueue()
{
    // The flag drops only when the queue is empty, so a StartGrab between two requests cannot
    // start a second Graber.
    if (!m_grabDataQueue || m_grabDataQueue->empty()) {
        m_isGrabing = false;
        return;
    }
    m_isGrabing = true;
    GrabData data = std::move(m_grabDataQueue->front());
    m_grabDataQueue->pop_front();
    StartRoutine(Graber(std::move(data)), "Graber");
}

Engine::Routine ChallengCharacterImageGraber::Graber(GrabData data)
{
    // Waiting first means the action is not called from inside StartGrab, but at the end of the
    // frame at the earliest.
    co_yield Engine::WaitForEndOfFrame{};
    TakeRoleControl();
    // Cleared so that a failed grab ends with no texture instead of the previous request's
    // picture.
    m_texture.reset();
    if (_weppRoleEntity) {
        // A character left from an earlier request: cleared, and this request answered empty.
        Engine::Debug::LogError("StartGrab is Using");
        Clean();
    } else if (data.m_gender == RoleGender::Female) {
        co_yield GrabGirlImage(data.m_roleDb);
    } else {
        co_yield GrabBoyImage(data.m_roleDb);
    }
    // Stays null when no picture was taken; the action is still called, so callers must accept a
    // null sprite. The pivot is the picture's centre.
    std::shared_ptr<Engine::Sprite> sprite;
    if (m_texture)
        sprite = Engine::Sprite::Create(
            m_texture,
            Engine::Rect(0, 0, static_cast<float>(m_texture->Width()), static_cast<float>(m_texture->Height())),
            Engine::Vector2(0.5f, 0.5f));
    // The character is released before the caller's action runs. m_isGrabing is still set then, so
    // a StartGrab made from inside the action joins the queue.
    Clean();
    if (data.m_action)
        data.m_action(sprite);
    // A frame's end passes between destroying this character and building the next one.
    co_yield Engine::WaitForEndOfFrame{};
    BeginGrabQueue();
}

Quorvane::WeppRoleEntity* ChallengCharacterImageGraber::CreatRole(const GameRoleDB& roleDb, RoleGender gender)
{
    const bool girl = gender == RoleGender::Female;
    if (!roleCtrl) {
        Engine::Debug::LogError(std::string(ClassTag) + "CreatRole: role control NOT exists!");
        return nullptr;
    }
    Quorvane::WeppRoleEntity* entity =
        roleCtrl->CreateTempRole(girl ? "ChangleWepp" : "ChangleMark", "ChallengRole", &GetTransform(), false);
    // Stored at once because Clean finds the character through this member, even if a later step
    // of the grab gives up.
    _weppRoleEntity = entity;
    if (!entity) {
        Engine::Debug::LogError(std::string(ClassTag) + "CreatRole: the portrait character could NOT be built!");
        return nullptr;
    }
    if (Quorvane::WeppRoleDress* dress = entity->Dress())
        dress->AddDressItem(roleDb.dressupData, Quorvane::WeppRoleDress::AddListAction{});
    GameCreateRoleTool* tool = GameCreateRoleTool::Instance();
    tool->SetRoleEntity(entity, roleDb);
    GameDressupData::ReplaceDoubleMaterials(entity, girl ? GameRoleID::Wepp : GameRoleID::Mark);
    tool->SetHairMorph(entity);
    // Done last, so that parts attached by the steps above get this object's layer too.
    SetLayerRecursively(entity->GetTransform(), GetSceneObject()->Layer());
    return entity;
}

Engine::Routine ChallengCharacterImageGraber::GrabGirlImage(GameRoleDB roleDb)
{
    // Held as a Ref, not a raw pointer: the character can be destroyed while the routine waits,
    // which is why it is tested again after the waits.
    Engine::Ref<Quorvane::WeppRoleEntity> entity = CreatRole(roleDb, RoleGender::Female);
    if (!entity)
        co_return;
    if (DressPending(entity.Get()))
        co_yield Engine::WaitForEndOfFrame{};
    co_yield Engine::WaitForEndOfFrame{};
    if (!entity)
        co_return;
    // Relative to this object: 1.04 down, 0.8 along z and turned half round about y.
    entity->GetTransform().SetLocalPosition(Engine::Vector3(0, -1.04f, 0.8f));
    entity->GetTransform().SetLocalEulerAngles(Engine::Vector3(1, 180, 0));
    ApplyPose(entity.Get());
    // The pose is given until the end of the frame before the picture is taken.
    co_yield Engine::WaitForEndOfFrame{};
    co_yield CaptureScreenBySize(Engine::Rect(0, 0, PortraitSide, PortraitSide));
}

Engine::Routine ChallengCharacterImageGraber::GrabBoyImage(GameRoleDB roleDb)
{
    Engine::Ref<Quorvane::WeppRoleEntity> entity = CreatRole(roleDb, RoleGender::Male);
    if (!entity)
        co_return;
    if (DressPending(entity.Get()))
        co_yield Engine::WaitForEndOfFrame{};
    if (!entity)
        co_return;
    // The boy is lowered by 0.51 instead of 1.04 and keeps the pose he was built with, so no
    // further wait comes before the capture.
    entity->GetTransform().SetLocalPosition(Engine::Vector3(0, -0.51f, 0.8f));
    entity->GetTransform().SetLocalEulerAngles(Engine::Vector3(1, 180, 0));
    co_yield CaptureScreenBySize(Engine::Rect(0, 0, PortraitSide, PortraitSide));
}

void ChallengCharacterImageGraber::ApplyPose(Quorvane::WeppRoleEntity* entity)
{
    Quorvane::WeppRoleBody* body = entity->Body();
    Engine::Transform* root = body ? body->GetBone(WeppRoleBoneID::Root) : nullptr;
    Engine::SceneObject* pose =
        Quorvane::WeppLoad::Instantiate(PosePath, nullptr, Quorvane::WeppLoad::TransStayOption::Local);
    if (!pose)
        return;
    if (root) {
        std::vector<Engine::Transform*> bones, poseBones;
        Flatten(*root, bones);
        Flatten(pose->GetTransform(), poseBones);
        // Bones are paired by position in the two flattened lists, not by name. A root with
        // children A and B, where A has a child A1, flattens to root, A, A1, B, so both
        // hierarchies need the same shape and child order. The count is the only check; if it
        // differs, the character keeps its pose.
        if (bones.size() == poseBones.size())
            for (size_t i = 0; i < bones.size(); ++i) {
                bones[i]->SetLocalPosition(poseBones[i]->LocalPosition());
                bones[i]->SetLocalEulerAngles(poseBones[i]->LocalEulerAngles());
            }
    }
    // The pose object is only a source of values and is removed at once, also when there was no
    // root bone to copy to.
    Engine::Object::DestroyImmediate(pose);
}

Engine::Routine ChallengCharacterImageGraber::CaptureScreenBySize(Engine::Rect rect)
{
    Engine::Camera* camera = m_avatarCamera.Get();
    if (!camera) {
        Engine::Debug::LogError(std::string(ClassTag) + "CaptureScreenBySize: avatar camera NOT exists!");
        co_return;
    }
    camera->SetEnabled(true);
    // Pixels the character does not cover get the camera's one background colour and alpha, which
    // ThresholdAlpha then makes fully clear or fully solid.
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    auto target =
        std::make_shared<Engine::RenderTexture>(static_cast<int>(rect.width), static_cast<int>(rect.height), 24);
    auto image = RenderAndRead(*camera, target, rect);
    co_yield Engine::WaitForEndOfFrame{};
    std::vector<Engine::Color> pixels = image->GetPixels();
    ThresholdAlpha(pixels);
    image->SetPixels(pixels);
    image->Apply();
    // The camera is tested again because a frame has passed. It lets go of the target before the
    // target is released, so it is not left pointing at a released texture.
    if (m_avatarCamera)
        m_avatarCamera->SetTargetTexture(nullptr);
    target->Release();
    target.reset();
    image->Apply();
    if (m_avatarCamera)
        m_avatarCamera->SetEnabled(false);
    // Set as the last step, so an early return above leaves m_texture null and Graber answers with
    // a null sprite.
    m_texture = std::move(image);
}

std::shared_ptr<Engine::Texture2D>
ChallengCharacterImageGraber::RenderAndRead(Engine::Camera& camera,
                                            const std::shared_ptr<Engine::RenderTexture>& target, Engine::Rect rect)
{
    auto image = std::make_shared<Engine::Texture2D>(static_cast<int>(rect.width), static_cast<int>(rect.height),
                                                     Engine::TextureFormat::RGBA32, false);
    camera.SetTargetTexture(target);
    camera.Render();
    // ReadPixels reads from the active render texture, so the target is made active just for the
    // copy and the former one is put back for other rendering code.
    Engine::RenderTexture* previous = Engine::RenderTexture::Active();
    Engine::RenderTexture::SetActive(target.get());
    image->ReadPixels(rect, 0, 0);
    Engine::RenderTexture::SetActive(previous);
    return image;
}

void ChallengCharacterImageGraber::ThresholdAlpha(std::vector<Engine::Color>& pixels)
{
    // Alpha 0.05 becomes 0, while 0.1 and 0.5 become 1: the cut-out has hard edges and no
    // half-transparent pixels.
    for (Engine::Color& pixel : pixels)
        pixel.a = pixel.a < 0.1f ? 0.0f : 1.0f;
}

void ChallengCharacterImageGraber::SetLayerRecursively(Engine::Transform& transform, int layer)
{
    transform.GetSceneObject().SetLayer(layer);
    for (int i = 0; i < transform.ChildCount(); ++i)
        SetLayerRecursively(*transform.GetChild(i), layer);
}

void ChallengCharacterImageGraber::Clean()
{
    // Without a character there is nothing to do, so Graber can call this on every path, even
    // twice in the leftover case.
    if (!_weppRoleEntity)
        return;
    Engine::Object::Destroy(_weppRoleEntity->GetSceneObject());
    _weppRoleEntity.Reset();
    Engine::Resources::UnloadUnusedAssets();
}

void ChallengCharacterImageGraber::CreateTempRole()
{
    TakeRoleControl();
    StartRoutine(InitRoleEntity(), "InitRoleEntity");
}

Engine::Routine ChallengCharacterImageGraber::InitRoleEntity()
{
    // One after the other: the first character is finished with before the second is built.
    co_yield WarmUp("ChangleWepp");
    co_yield WarmUp("ChangleMark");
}

Engine::Routine ChallengCharacterImageGraber::WarmUp(std::string roleId)
{
    if (!roleCtrl)
        co_return;
    // Kept in a local and not in _weppRoleEntity, so a request arriving during the warm-up does
    // not take it for a leftover character.
    Engine::Ref<Quorvane::WeppRoleEntity> entity =
        roleCtrl->CreateTempRole(roleId, "ChallengRole", &GetTransform(), false);
    if (!entity || !entity->Dress())
        co_return;
    if (!entity->Dress()->IsReady())
        co_yield Engine::WaitForEndOfFrame{};
    if (entity)
        Engine::Object::Destroy(entity->GetSceneObject());
}

void ChallengCharacterImageGraber::OnDestroy()
{
    _weppRoleEntity.Reset();
    // Another instance may hold the reference by now; only the current one clears it.
    if (s_instance.Get() == this)
        s_instance.Reset();
    roleCtrl.Reset();
    GameView::OnDestroy();
}

} // namespace Game
