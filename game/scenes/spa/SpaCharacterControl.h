#pragma once

// The spa scene's own copy of the mission's heroine, wrapped in a towel and lying face up. Her head
// carries two painters: the main one over the head texture holds the skin problems, one layer per
// step (layer = step value + 300; the swab's pimples on 320), which a finished step resets or a
// tool erases by the texture coordinates of its hits on the head's mesh collider; the detail one
// over a clear 512 x 512 texture holds what the tools put on (foam, mask cream) until water washes
// it off. The control also serves the tools with the eyes, the hint icons and the face effect.

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "framework/kernel/GameView.h"
#include "game/model/roles/RoleUtils.h"
#include "game/model/spa/SpaCategory.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class MeshCollider;
class SkinnedMeshRenderer;
class Transform;
} // namespace Engine
namespace Quorvane {
class QzCharacterAnimation;
class WeppMakeupBrush;
class WeppMakeupPaintKit;
class WeppRoleControl;
class WeppRoleEntity;
} // namespace Quorvane

namespace Game {

class GameGlobalData;
class GameRoleDB;
class SpaData;
class SpaGuide;

class SpaCharacterControl : public Vostrel::GameView {
public:
    static constexpr const char* HeadShader = "CUSTOM/Surface/Rim Wrapped Light Detail (3 Layer) SPA";
    static constexpr const char* TowelItem = "girl_towel_001";
    static constexpr const char* Animator = "SpaCharacterController";
    static constexpr const char* FaceEffect = "particle_spa_face";
    static constexpr const char* RoundBrushTexture = "brush/brush";
    static constexpr const char* PimpleTexture1 = "Role/girl_spa/common/textures/girl_pimple_001";
    static constexpr const char* PimpleTexture2 = "Role/girl_spa/common/textures/girl_pimple_002";
    static constexpr int DetailSide = 512;
    using TipPositions = std::array<Engine::Vector3, 5>;
    // The pimple hints' local positions by face size 0 to 5.
    static const std::array<TipPositions, 6> HeadTipPositions;

    SpaCharacterControl();
    ~SpaCharacterControl() override;

    void DeclareInjections(Platform::Ioc::Injections& in) override;

    // Builds the character of the role configuration `characterName` (the temporary role is named
    // after the role id), dressed and made up as the mission's heroine, and paints her face.
    void Init(const std::string& characterName, GameRoleID roleId);
    Quorvane::WeppRoleEntity* Character() const { return role.Get(); }
    Quorvane::WeppMakeupPaintKit* MainPaintKit() const { return m_MainPaintKit.get(); }
    Quorvane::WeppMakeupPaintKit* DetailPaintKit() const { return m_DetailPaintKit.get(); }
    Engine::MeshCollider* HeadCollider() const { return m_HeadCollider.Get(); }
    const std::shared_ptr<Quorvane::WeppMakeupBrush>& RoundBrush() const { return m_RoundBrush; }

    // Turns the character to rotation (0, 0, 0) in 0.3 s.
    void FaceToCamera();
    // Automatic idle switching follows the flag; a change of the flag opens or closes the eyes.
    void SetEyeOpenEnable(bool open);
    // The sparkle "particle_spa_face" beside the face, with a click.
    void PlayFaceEffect();
    // Clears the step's problem layer.
    void EraseTextures(SpaCategory category);
    void InitCleaner();
    void InitPimple();
    void InitConcealer();
    void InitPouch();
    // The hints of the pimples not yet treated by the swab (PimpleSwab) or the needle (any other).
    void ShowPimpleGuide(SpaCategory category);
    void HidePimpleGuide();
    void ShowPouchGuide();
    void HidePouchGuide();
    bool ContainsPimpleZhen(int index) const;
    // No check for doubles: the callers check first.
    void AddPimple(int index) { m_PimpleData.push_back(index); }
    bool ContainsPimpleSwab(int index) const;
    void AddPimpleSwab(int index) { m_PimpleSwabData.push_back(index); }
    // Whether the head collider is under the screen position, seen from the main camera.
    bool IsTouchFace(Engine::Vector3 screenPosition) const;

    // Places the pimple hints for the face size; an index outside 0 to 5 leaves them.
    void SetSpaHeadTipPos(int faceSize);
    // The look's face-size entry; -1 (the hints stay) without a look or an entry.
    static int FaceSizeOf(const GameRoleDB* heroine);
    // Takes the head's skinned renderer from the character.
    void InitSpaPaintTextures();
    // Both painters on the head, the problems painted, the head's mesh collider found or added and
    // given the head's posed mesh.
    void InitSpaPaintTextures(Engine::SkinnedMeshRenderer* head);
    void PaintPimples();
    void PaintSpaTextures(SpaCategory category);
    // The head material's shader and detail settings.
    static void SetHeadMaterial(Engine::SkinnedMeshRenderer* head);
    void InitPimpleData();
    void Clear();

    Engine::Ref<Quorvane::WeppRoleControl> roleControl;
    std::shared_ptr<GameGlobalData> gameGlobalData;
    Engine::Ref<Quorvane::WeppRoleEntity> role;
    SpaData* m_SpaData = nullptr;
    std::shared_ptr<Quorvane::WeppMakeupBrush> m_RoundBrush;
    Engine::Ref<Quorvane::QzCharacterAnimation> spaAnimtion;
    std::vector<SpaCategory> finishList;
    Engine::Vector3 localPosition;
    Engine::Vector3 oriEulerAngles;
    std::vector<Engine::Ref<Engine::Transform>> tipTrans;
    std::vector<int> m_PimpleSwabData;
    std::vector<int> m_PimpleData;
    std::unique_ptr<Quorvane::WeppMakeupPaintKit> m_MainPaintKit;
    std::unique_ptr<Quorvane::WeppMakeupPaintKit> m_DetailPaintKit;
    Engine::Ref<Engine::MeshCollider> m_HeadCollider;
    Engine::Ref<SpaGuide> m_PimpleGuide;
    Engine::Ref<SpaGuide> m_PouchGuide;
    bool IsEyeOpen = true;

private:
    // Puts the mission heroine's make-up and appearance on the character; answers her face size.
    int ApplyHeroineLook();
    void SetupAnimation();
};

} // namespace Game
