/*
 * Builds the spa's heroine and holds the paint state that the step tools work on. Init runs first:
 * it creates the character, gives her the mission heroine's look and towel, starts her idle
 * animation, and then builds two painters on her head and paints the skin problems. After that the
 * step methods prepare a painter for a tool, reset a layer, or show and hide hints. Brush, mask,
 * layer and erase mode belong to the painter and stay set until changed, so what one method
 * selects is what the next paint call uses. If the character or her head material is lacking, no
 * painters are built and the methods that need one return early.
 */
#include "game/scenes/spa/SpaCharacterControl.h"

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/core/Debug.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameCreateRoleTool.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/spa/SpaData.h"
#include "game/scenes/spa/SpaGuide.h"
#include "platform/tween/Tweens.h"
#include "studio/characters/WeppMakeupPaintKit.h"
#include "studio/characters/WeppRoleBody.h"
#include "studio/characters/WeppRoleControl.h"
#include "studio/characters/WeppRoleDress.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppLoad.h"
#include "studio/ui/QzCharacterAnimation.h"
#include "studio/ui/QzCollider.h"

#include <algorithm>

namespace Game {
namespace {

using Quorvane::WeppMakeupBrush;
using Quorvane::WeppMakeupMask;
using Quorvane::WeppMakeupPaintKit;
using Quorvane::WeppMakeupPattern;

// The placement, the hint transforms and the two guides come from outside the class: its methods
// read them and never assign them.
const Engine::TypeRegistrar<SpaCharacterControl, Engine::Component, Vostrel::GameView>
    s_type("SpaCharacterControl", [](Engine::TypeBuilder<SpaCharacterControl>& t) {
        t.Field("localPosition", &SpaCharacterControl::localPosition)
            .Field("oriEulerAngles", &SpaCharacterControl::oriEulerAngles)
            .Field("tipTrans", &SpaCharacterControl::tipTrans)
            .Field("m_PimpleGuide", &SpaCharacterControl::m_PimpleGuide)
            .Field("m_PouchGuide", &SpaCharacterControl::m_PouchGuide);
    });

constexpr float FaceTurnSeconds = 0.3f;
// Twice the size at which the pimples are stamped, for the tools that erase on the main painter.
constexpr float ToolBrushSize = 32.0f;
constexpr float PimpleBrushSize = 16.0f;
constexpr float DetailFactor = 0.63f;
// Local to the control's parent, where the effect is created, not to the character.
const Engine::Vector3 FaceEffectPosition{0.0008f, 1.0764f, 0.172f};
// The problems painted over the whole face, bottom layer first.
constexpr SpaCategory FaceProblems[] = {SpaCategory::Cleanser, SpaCategory::Mask,  SpaCategory::Nosestrip,
                                        SpaCategory::Steam,    SpaCategory::Pouch, SpaCategory::Concealer};

// A texture that can't be loaded is logged and returned as null; the callers carry on and pass
// that null to the brush or pattern.
std::shared_ptr<Engine::Texture2D> LoadTexture(const std::string& path)
{
    std::shared_ptr<Engine::Texture2D> texture = Quorvane::WeppLoad::LoadAsset<Engine::Texture2D>(path);
    if (!texture)
        Engine::Debug::LogError("SpaCharacterControl: texture not found: " + path);
    return texture;
}

bool Contains(const std::vector<int>& list, int index)
{
    return std::find(list.begin(), list.end(), index) != list.end();
}

// A guide that is not set is skipped, so the hints are optional for every caller.
void SetGuideActive(const Engine::Ref<SpaGuide>& guide, bool active)
{
    if (SpaGuide* g = guide.Get())
        g->GetSceneObject()->SetActive(active);
}

} // namespace

// Rows are face sizes, columns follow the order of tipTrans. Face size 1, for example, puts the
// third hint at (72, 40, 0). Rows 2 and 3 hold the same positions.
const std::array<SpaCharacterControl::TipPositions, 6> SpaCharacterControl::HeadTipPositions{{
    {{{-120, -40, 0}, {4, -20, 0}, {65, 28, 0}, {-181, 13, 0}, {-35.5f, 178, 0}}},
    {{{-127, -48, 0}, {4, -20, 0}, {72, 40, 0}, {-185, 13, 0}, {-35.5f, 178, 0}}},
    {{{-123, -44, 0}, {4, -20, 0}, {67, 27, 0}, {-185, 13, 0}, {-35.5f, 168, 0}}},
    {{{-123, -44, 0}, {4, -20, 0}, {67, 27, 0}, {-185, 13, 0}, {-35.5f, 168, 0}}},
    {{{-128, -39, 0}, {4, -20, 0}, {67, 27, 0}, {-185, 13, 0}, {-35.5f, 168, 0}}},
    {{{-123, -37, 0}, {0, -14, 0}, {65, 29, 0}, {-180, 17, 0}, {-35.5f, 167, 0}}},
}};

SpaCharacterControl::SpaCharacterControl() = default;
// Defined here because the header only forward-declares the paint kit, and a unique_ptr needs the
// complete type to delete it.
SpaCharacterControl::~SpaCharacterControl() = default;

void SpaCharacterControl::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(roleControl)(gameGlobalData);
}

// The order matters: the data pointer and the role must be set before the helpers below, since
// SetupAnimation uses both without a check. The character is placed and animated before her head
// is baked into the collider mesh.
void SpaCharacterControl::Init(const std::string& characterName, GameRoleID roleId)
{
    m_SpaData = &SpaData::Instance();
    finishList.clear();
    // The injected role control comes first, the root one is the fallback; with neither, role is
    // null and the check below ends the setup.
    Quorvane::WeppRoleControl* roles = roleControl.Get();
    if (!roles)
        roles = GameCreateRoleTool::RootRoleControl();
    role = roles ? roles->CreateTempRole(characterName, ToString(roleId), nullptr, false) : nullptr;
    Quorvane::WeppRoleEntity* character = role.Get();
    if (!character) {
        Engine::Debug::LogError("SpaCharacterControl->Init: no character of role configuration " + characterName);
        return;
    }
    if (Quorvane::WeppRoleDress* dress = character->Dress()) {
        dress->SetDressItemsActiveByCategory("girl_hair", false);
        dress->SetDressItemsActiveByCategory("girl_top", false);
    }
    // The inner call runs first and puts the look on the character. Its answer of -1 is rejected
    // by the table check in SetSpaHeadTipPos, so the hints stay where they are.
    SetSpaHeadTipPos(ApplyHeroineLook());
    if (Quorvane::WeppRoleDress* dress = character->Dress())
        dress->AddDressItem(TowelItem, Quorvane::WeppRoleDress::AddAction{});

    // The parent is set first because the position and angles that follow are local to it.
    Engine::Transform& body = character->GetTransform();
    body.SetParent(&GetTransform(), false);
    body.SetLocalPosition(localPosition);
    body.SetLocalEulerAngles(oriEulerAngles);
    // This capsule is disabled at once; touches on the face are tested against the head's mesh
    // collider instead.
    character->GetSceneObject()->AddComponent<Engine::CapsuleCollider>()->SetEnabled(false);

    // Without a body the head is null. The two head helpers below then log an error and return,
    // while the animation and the brush are still set up.
    Engine::SkinnedMeshRenderer* head =
        character->Body() ? character->Body()->GetRenderer(WeppRoleRendererID::Head) : nullptr;
    // The shader goes on before the painters are built, so the detail painter starts from a
    // material that already has it.
    SetHeadMaterial(head);
    SetupAnimation();
    // These two records live in the shared SpaData instance, not in this control, so progress from
    // an earlier visit would otherwise carry over.
    m_SpaData->m_PouchData.Clear();
    m_SpaData->m_ConcealerData.Clear();
    InitSpaPaintTextures(head);

    // One brush object serves both painters, so a size set for one tool also holds for the next
    // until it is set again. The painters receive it only when a tool's init method runs.
    std::shared_ptr<Engine::Texture2D> brush = LoadTexture(RoundBrushTexture);
    m_RoundBrush = std::make_shared<WeppMakeupBrush>(brush.get());
    brush.reset();
    Engine::Resources::Unload(RoundBrushTexture);
}

// Needs role to be set already. Without a mission or its main character nothing is applied and the
// answer is -1.
int SpaCharacterControl::ApplyHeroineLook()
{
    const MissionData* mission = MissionController::GetInstance().GetCurMissionData();
    const GameRoleDB* heroine = mission ? mission->GetMainEntity() : nullptr;
    if (!heroine) {
        Engine::Debug::LogError("SpaCharacterControl->Init: the mission has no main character");
        return -1;
    }
    // Without the tool the look is skipped, but the face size is still read from the heroine's
    // record.
    if (GameCreateRoleTool* tool = GameCreateRoleTool::Instance()) {
        tool->SetMakeupDate(role.Get(), *heroine);
        tool->SetHomeData(role.Get(), *heroine);
    }
    const int faceSize = FaceSizeOf(heroine);
    if (faceSize < 0)
        Engine::Debug::LogWarning("SpaCharacterControl->Init: the heroine has no face size; the hints stay");
    return faceSize;
}

// The first face-size entry wins if there are several. Its index is returned unchecked;
// SetSpaHeadTipPos refuses one outside the table.
int SpaCharacterControl::FaceSizeOf(const GameRoleDB* heroine)
{
    if (!heroine)
        return -1;
    // Without an entry the hints keep their places, as for a size outside the table.
    for (const GameCharacterHomeData& entry : heroine->homeData)
        if (entry.category == HomeCategory::FaceSize)
            return entry.index;
    return -1;
}

void SpaCharacterControl::SetupAnimation()
{
    Quorvane::WeppRoleEntity* character = role.Get();
    Quorvane::QzCharacterAnimation* animation = character->Animation();
    // An animation component already on the character is reused, so no second one is added.
    if (!animation)
        animation = character->GetSceneObject()->AddComponent<Quorvane::QzCharacterAnimation>();
    spaAnimtion = animation;
    auto idle = std::make_shared<SpaAnimationData>();
    idle->Init();
    // Data and controller are in place before Play asks for the standby animation.
    animation->SetAnimationData(idle);
    animation->SetAnimatorController(Animator);
    animation->Play(m_SpaData->CA_Spa_Standby);
    // Automatic switching starts on, in line with IsEyeOpen, which starts as true.
    animation->SetAutoSwithEnable(true);
}

void SpaCharacterControl::SetHeadMaterial(Engine::SkinnedMeshRenderer* head)
{
    std::shared_ptr<Engine::Material> material = head ? head->GetMaterial() : nullptr;
    if (!material) {
        Engine::Debug::LogError("SpaCharacterControl: the character has no head material");
        return;
    }
    // If the shader is not found, the material keeps the one it has and the detail settings below
    // are still written to it.
    if (std::shared_ptr<Engine::Shader> shader = Engine::Shader::Find(HeadShader))
        material->SetShader(shader);
    else
        Engine::Debug::LogError(std::string("SpaCharacterControl: shader not found: ") + HeadShader);
    // The second detail slot is emptied; the first one is filled by the detail painter, which is
    // built on the same property name.
    material->SetTexture("_DetailTex2", nullptr);
    material->SetFloat("_DetailTex1Factor", DetailFactor);
}

void SpaCharacterControl::InitSpaPaintTextures()
{
    // A missing character or body becomes a null head, which the overload below reports.
    Quorvane::WeppRoleEntity* character = role.Get();
    InitSpaPaintTextures(character && character->Body() ? character->Body()->GetRenderer(WeppRoleRendererID::Head)
                                                        : nullptr);
}

// A repeated call replaces both painters, and with them all paint and tool settings. The tool's
// init method must then run again before the tool can erase.
void SpaCharacterControl::InitSpaPaintTextures(Engine::SkinnedMeshRenderer* head)
{
    // PaintPimples reads the pimple positions through this pointer, so it is fetched here in case
    // Init has not run.
    if (!m_SpaData)
        m_SpaData = &SpaData::Instance();
    std::shared_ptr<Engine::Material> material = head ? head->GetMaterial() : nullptr;
    if (!material) {
        Engine::Debug::LogError("SpaCharacterControl->InitSpaPaintTextures: no head to paint");
        return;
    }
    // White with zero alpha: the detail texture starts fully transparent.
    m_DetailPaintKit = std::make_unique<WeppMakeupPaintKit>(material, "_DetailTex1", DetailSide, DetailSide,
                                                            Engine::Color(1, 1, 1, 0));
    m_MainPaintKit = std::make_unique<WeppMakeupPaintKit>(head->GetSceneObject(), "");
    // Painting needs erase mode off. The tools switch it on for this same painter, and neither
    // paint method below sets it back.
    m_MainPaintKit->IsEraseMode = false;
    m_MainPaintKit->CurrentPaintMask = std::make_shared<WeppMakeupMask>(nullptr);
    // The pimples come first because this call leaves a brush on the painter; PaintSpaTextures
    // returns without painting when there is none.
    PaintPimples();
    for (SpaCategory problem : FaceProblems)
        PaintSpaTextures(problem);

    // A collider already on the head is reused. Its mesh is baked once, at this moment, and does
    // not follow later changes of pose or shape.
    Engine::MeshCollider* collider = head->GetComponent<Engine::MeshCollider>();
    if (!collider)
        collider = head->GetSceneObject()->AddComponent<Engine::MeshCollider>();
    // The face as it is drawn, its shapes included, so that a hit reports the texture point under
    // the tool.
    collider->SetSharedMesh(head->BakeMesh());
    m_HeadCollider = collider;
}

void SpaCharacterControl::PaintPimples()
{
    if (!m_MainPaintKit)
        return;
    // Every pimple point gets both images, each on its own layer, so the needle's and the swab's
    // layer can be erased independently.
    const struct {
        const char* texture;
        SpaCategory layer;
    } passes[] = {{PimpleTexture1, SpaCategory::Pimple}, {PimpleTexture2, SpaCategory::PimpleSwab}};
    for (const auto& pass : passes) {
        std::shared_ptr<Engine::Texture2D> texture = LoadTexture(pass.texture);
        m_MainPaintKit->SetCurrentCanvasLayer(SpaCategoryExtensions::GetPaintLayer(pass.layer));
        m_MainPaintKit->CurrentBrush = std::make_shared<WeppMakeupBrush>(texture.get());
        // The same image is both brush shape and pattern, and the pattern fills the brush area, so
        // each dab stamps one whole pimple.
        m_MainPaintKit->CurrentPattern =
            std::make_shared<WeppMakeupPattern>(texture.get(), WeppMakeupPattern::FillMode::BrushArea);
        m_MainPaintKit->CurrentBrush->SetSize(PimpleBrushSize);
        for (Engine::Vector2 point : m_SpaData->m_PimplePos) {
            m_MainPaintKit->Paint(point);
            // Ends the stroke at every point, so each pimple is a stroke of its own.
            m_MainPaintKit->PaintEnd();
        }
        texture.reset();
        Engine::Resources::Unload(pass.texture);
    }
}

// Fills one layer with a single dab at the centre of the canvas, with the pattern laid over the
// whole canvas rather than the brush. It enlarges the brush that is current, so it must run while
// the pimple brush is still set, or the size of a tool's brush changes. The layer painted stays
// the current one.
void SpaCharacterControl::PaintSpaTextures(SpaCategory category)
{
    if (!m_MainPaintKit || !m_MainPaintKit->CurrentBrush)
        return;
    const std::string path = SpaCategoryExtensions::GetMaskName(category);
    std::shared_ptr<Engine::Texture2D> texture = LoadTexture(path);
    m_MainPaintKit->SetCurrentCanvasLayer(SpaCategoryExtensions::GetPaintLayer(category));
    m_MainPaintKit->CurrentPattern =
        std::make_shared<WeppMakeupPattern>(texture.get(), WeppMakeupPattern::FillMode::CanvasArea);
    // Scaled from the screen width to make the dab very large: a screen 1080 pixels wide gives a
    // brush size of 2160.
    m_MainPaintKit->CurrentBrush->SetSize(static_cast<float>(Engine::Screen::Width() * 2));
    m_MainPaintKit->Paint({0.5f, 0.5f});
    m_MainPaintKit->PaintEnd();
    texture.reset();
    Engine::Resources::Unload(path);
}

// The tween turns the character, not the control, so zero is relative to the control and replaces
// the starting oriEulerAngles.
void SpaCharacterControl::FaceToCamera()
{
    if (Quorvane::WeppRoleEntity* character = role.Get())
        Platform::Tween::RotateLocal(character->GetSceneObject(), Engine::Vector3::Zero(), FaceTurnSeconds)
            .SetEase(Platform::Tween::Ease::Linear);
}

void SpaCharacterControl::SetEyeOpenEnable(bool open)
{
    Quorvane::QzCharacterAnimation* animation = spaAnimtion.Get();
    // Applied before the early return, so a repeated call still sets the switching. Two calls with
    // false play the closing animation once but turn switching off twice.
    if (animation)
        animation->SetAutoSwithEnable(open);
    if (open == IsEyeOpen)
        return;
    // The flag changes even when there is no animation to play, so a later call with the same
    // value will not make up for it.
    IsEyeOpen = open;
    if (animation && m_SpaData)
        animation->Play(open ? m_SpaData->CA_Spa_OpenEyes : m_SpaData->CA_Spa_CloseEyes);
}

void SpaCharacterControl::PlayFaceEffect()
{
    // The effect hangs under the control's parent, beside the control, so turning the character
    // does not move it.
    Engine::Transform* parent = GetTransform().Parent();
    if (Engine::SceneObject* effect =
            Quorvane::WeppLoad::Instantiate(FaceEffect, parent, Quorvane::WeppLoad::TransStayOption::Non))
        effect->GetTransform().SetLocalPosition(FaceEffectPosition);
    // The sound plays even if the effect could not be created.
    Quorvane::WeppAudio::PlaySound(WeppAudioID::Button_Click_03);
}

// Resets the whole layer at once, whatever the brush, and leaves that layer current for the next
// paint call.
void SpaCharacterControl::EraseTextures(SpaCategory category)
{
    if (!m_MainPaintKit)
        return;
    m_MainPaintKit->SetCurrentCanvasLayer(SpaCategoryExtensions::GetPaintLayer(category));
    m_MainPaintKit->ResetCurrentLayer();
}

// Prepares the detail painter, not the main one. The brush size is not set here, so it stays as
// the last tool left it.
void SpaCharacterControl::InitCleaner()
{
    if (!m_DetailPaintKit)
        return;
    m_DetailPaintKit->CurrentPaintMask = std::make_shared<WeppMakeupMask>(nullptr);
    m_DetailPaintKit->CurrentBrush = m_RoundBrush;
}

// Pimples lie on two layers and this method selects neither: the layer that was current before
// stays current.
void SpaCharacterControl::InitPimple()
{
    if (!m_MainPaintKit)
        return;
    m_MainPaintKit->IsEraseMode = true;
    m_MainPaintKit->CurrentPaintMask = std::make_shared<WeppMakeupMask>(nullptr);
    m_MainPaintKit->CurrentBrush = m_RoundBrush;
    if (m_RoundBrush)
        m_RoundBrush->SetSize(ToolBrushSize);
}

// Sets brush, mode and layer but no mask, so the mask already on the painter remains in force.
void SpaCharacterControl::InitConcealer()
{
    if (!m_MainPaintKit)
        return;
    m_MainPaintKit->IsEraseMode = true;
    m_MainPaintKit->SetCurrentCanvasLayer(SpaCategoryExtensions::GetPaintLayer(SpaCategory::Concealer));
    m_MainPaintKit->CurrentBrush = m_RoundBrush;
    if (m_RoundBrush)
        m_RoundBrush->SetSize(ToolBrushSize);
}

// Same setup as for the concealer, on the pouch layer; the two differ only in the layer selected.
void SpaCharacterControl::InitPouch()
{
    if (!m_MainPaintKit)
        return;
    m_MainPaintKit->IsEraseMode = true;
    m_MainPaintKit->SetCurrentCanvasLayer(SpaCategoryExtensions::GetPaintLayer(SpaCategory::Pouch));
    m_MainPaintKit->CurrentBrush = m_RoundBrush;
    if (m_RoundBrush)
        m_RoundBrush->SetSize(ToolBrushSize);
}

void SpaCharacterControl::ShowPimpleGuide(SpaCategory category)
{
    // The guide gets the address of the member list, not a copy, and gets it before it is shown,
    // so its state is set by the time it appears.
    if (SpaGuide* guide = m_PimpleGuide.Get())
        guide->InitState(category == SpaCategory::PimpleSwab ? &m_PimpleSwabData : &m_PimpleData);
    SetGuideActive(m_PimpleGuide, true);
}

void SpaCharacterControl::HidePimpleGuide() { SetGuideActive(m_PimpleGuide, false); }

void SpaCharacterControl::ShowPouchGuide()
{
    // Goes through the shared instance rather than m_SpaData, so it also works before Init.
    if (SpaGuide* guide = m_PouchGuide.Get())
        guide->InitState(&SpaData::Instance().m_PouchData.m_FinishedData);
    SetGuideActive(m_PouchGuide, true);
}

void SpaCharacterControl::HidePouchGuide() { SetGuideActive(m_PouchGuide, false); }

// Needle and swab keep separate lists: after AddPimple(2) this is true for 2, while
// ContainsPimpleSwab(2) is still false.
bool SpaCharacterControl::ContainsPimpleZhen(int index) const { return Contains(m_PimpleData, index); }

bool SpaCharacterControl::ContainsPimpleSwab(int index) const { return Contains(m_PimpleSwabData, index); }

// False as long as the head has no collider or there is no main camera.
bool SpaCharacterControl::IsTouchFace(Engine::Vector3 screenPosition) const
{
    const Engine::MeshCollider* collider = m_HeadCollider.Get();
    const Engine::Camera* camera = Engine::Camera::Main();
    return collider && camera && Quorvane::QzCollider::IsTouchCollider(*camera, *collider, screenPosition);
}

void SpaCharacterControl::SetSpaHeadTipPos(int faceSize)
{
    // The sign is checked before the cast, as -1 would become a huge index. With six rows, 5 is
    // the last size accepted.
    if (faceSize < 0 || faceSize >= static_cast<int>(HeadTipPositions.size()))
        return;
    const TipPositions& positions = HeadTipPositions[static_cast<size_t>(faceSize)];
    // Stops at the shorter of the two lists and skips transforms that are not set, so fewer than
    // five hints are fine.
    for (size_t i = 0; i < tipTrans.size() && i < positions.size(); ++i)
        if (Engine::Transform* tip = tipTrans[i].Get())
            tip->SetLocalPosition(positions[i]);
}

// The lists are emptied in place, so the address handed to the pimple guide stays valid.
void SpaCharacterControl::InitPimpleData()
{
    m_PimpleData.clear();
    m_PimpleSwabData.clear();
}

// Only the painters' textures are cleared; the painters themselves stay, along with the hint lists
// and the character. Either painter may be null if the setup ended early.
void SpaCharacterControl::Clear()
{
    if (m_MainPaintKit)
        m_MainPaintKit->CleanTexture();
    if (m_DetailPaintKit)
        m_DetailPaintKit->CleanTexture();
}

} // namespace Game
