#pragma once

// The six spa tools dragged from the tool holder: the cleanser (and the mask cream, the same tool
// with the mask step), the concealer, the eye-bag cream, the pimple needle and the cotton swab,
// the steamer and the perfume. Each works on the face while dragged and reports its step when
// it is done; every tool but the cleanser then stops taking drags.

#include "game/scenes/spa/SpaDragButton.h"
#include "game/scenes/spa/SpaFill.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Image;
class ParticleSystem;
class Sprite;
class Texture2D;
} // namespace Engine
namespace Quorvane {
class WeppMakeupPattern;
}

namespace Game {

class GameSpaNozzleItemView;

// Foam (Cleanser) or cream (Mask) painted with the detail kit on layer step + 300; touching the
// cleanser points removes them, and with two or fewer left the step's problem layer is cleared.
class SpaCleanserButton : public SpaDragButton {
public:
    static constexpr float PointSqrDistance = 0.007f;
    static constexpr const char* Sound = "sound_effect/spa_01_cleanser";

    void Start() override;
    void OnButtonPress(bool press) override;
    void OnQzDragStart(Engine::PointerEventData& e) override;
    void OnQzDragMove(Engine::PointerEventData& e) override;
    void OnQzDragEnd(Engine::PointerEventData& e) override;

    Engine::Ref<Engine::SceneObject> m_Shadow;
    std::shared_ptr<Engine::Texture2D> brushMask;
    std::shared_ptr<Engine::Texture2D> canvasMask;
    SpaCategory m_category = SpaCategory::Cleanser;
    Engine::Ref<Engine::Transform> iconImage;
    Engine::Ref<Engine::MeshCollider> m_TargetCollider;
    bool m_finisehd = false;
    std::shared_ptr<Quorvane::WeppMakeupPattern> m_Patten;
    // The mask step's face check; the mask control sets it.
    std::function<void()> m_MaskControl;
    bool m_InPlaySound = false;
    // The nozzle shown when the foam is done; found in the scene when not set.
    Engine::Ref<GameSpaNozzleItemView> m_Nozzle;

private:
    void StopSound();
};

// Erases the concealer layer (307) where it passes; all four points make the step.
class SpaConcealerButton : public SpaDragButton {
public:
    static constexpr float PointSqrDistance = 0.004f;
    static constexpr const char* Sound = "sound_effect/spa_09_concealer";

    void Start() override;
    void OnQzDragStart(Engine::PointerEventData& e) override;
    void OnQzDragMove(Engine::PointerEventData& e) override;
    void OnQzDragEnd(Engine::PointerEventData& e) override;

    Engine::Ref<Engine::SceneObject> m_Shadow;
    std::shared_ptr<Engine::Texture2D> brushMask;
    std::shared_ptr<Engine::Texture2D> canvasMask;
    Engine::Ref<Engine::ParticleSystem> m_Particle;
    SpaCategory m_category = SpaCategory::Concealer;
    Engine::Ref<Engine::MeshCollider> m_TargetCollider;
    bool m_Finished = false;
};

// Erases the eye-bag layer (306); both eye bags make the step.
class SpaPouchButton : public SpaDragButton {
public:
    static constexpr float PointSqrDistance = 0.0005f;
    static constexpr const char* Sound = "sound_effect/spa_08_eyebags";

    void Start() override;
    void OnQzDragStart(Engine::PointerEventData& e) override;
    void OnQzDragMove(Engine::PointerEventData& e) override;
    void OnQzDragEnd(Engine::PointerEventData& e) override;

    Engine::Ref<Engine::SceneObject> m_Shadow;
    std::shared_ptr<Engine::Texture2D> brushMask;
    std::shared_ptr<Engine::Texture2D> canvasMask;
    SpaCategory m_category = SpaCategory::Pouch;
    Engine::Ref<Engine::MeshCollider> m_TargetCollider;
    bool m_Finished = false;
};

// The needle (Pimple, layer 303) or the swab (PimpleSwab, layer 320): each pimple is treated once
// by each; the step is done when both have treated all five.
class SpaPimpleButton : public SpaDragButton {
public:
    static constexpr float PointSqrDistance = 0.001f;
    static constexpr float BrushSide = 32;

    void Start() override;
    void OnButtonPress(bool press) override;
    void OnQzDragStart(Engine::PointerEventData& e) override;
    void OnQzDragMove(Engine::PointerEventData& e) override;
    void OnQzDragEnd(Engine::PointerEventData& e) override;

    // Both tools have treated every pimple.
    static bool IsStepDone();

    Engine::Ref<Engine::SceneObject> m_Shadow;
    SpaCategory m_category = SpaCategory::Pimple;
    std::shared_ptr<Engine::Texture2D> brushMask;
    std::shared_ptr<Engine::Texture2D> canvasMask;
    Engine::Ref<Engine::MeshCollider> m_TargetCollider;
    std::shared_ptr<Quorvane::WeppMakeupPattern> m_Patten;
    bool m_Finished = false;
    Engine::Ref<Engine::ParticleSystem> singleEffectParticle;

private:
    bool m_DoneAtDragStart = false;
};

// Fills its bar in 2.5 s while the steam outlet is over the face; the step is reported on release.
class SpaSteamButton : public SpaDragButton {
public:
    static constexpr float FillRate = 0.4f;
    static constexpr const char* Sound = "sound_effect/spa_07_steamer";

    void OnQzDragStart(Engine::PointerEventData& e) override;
    void OnQzDragEnd(Engine::PointerEventData& e) override;
    void Update() override;

    std::shared_ptr<Engine::Sprite> m_Spirte_Normal;
    std::shared_ptr<Engine::Sprite> m_Spirte_Drag;
    Engine::Ref<Engine::SceneObject> m_Shadow;
    SpaCategory m_category = SpaCategory::Steam;
    Engine::Ref<Engine::Image> m_Progress;
    Engine::Ref<Engine::Image> m_IconImage;
    Engine::Ref<Engine::Transform> m_ParticlePos;
    float m_Amount = 0;

private:
    bool m_Working = false;
};

// Fills its bar in 2.5 s wherever it is held; on release the character smells it.
class SpaPerfumeButton : public SpaDragButton {
public:
    static constexpr float FillRate = 0.4f;
    static constexpr const char* Sound = "sound_effect/spa_10_perfume";

    void OnQzDragStart(Engine::PointerEventData& e) override;
    void OnQzDragEnd(Engine::PointerEventData& e) override;
    void Update() override;

    Engine::Ref<Engine::Image> m_Progress;
    Engine::Ref<Engine::Transform> m_ParticlePos;
    Engine::Ref<Engine::SceneObject> m_Shadow;
    SpaCategory m_category = SpaCategory::Perfume;
    float m_Amount = 0;

private:
    bool m_Working = false;
};

} // namespace Game
