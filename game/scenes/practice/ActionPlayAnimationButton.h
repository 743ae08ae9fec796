#pragma once

// The actions of the practice scenes (gym, kiss, dance) and the floating bubble that stands for
// one: it pops in (mirrored when it sits right of centre, its icon mirrored back), bobs up and
// down, and takes a tap only while it is enabled and its fill is short of full. A tap goes to the
// studio button (sound and the shared click signal the scene manager handles) and replays the
// bubble's particle effect.

#include "engine/animation/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "studio/ui/WeppUINormalButton.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Game {

enum class ActionType : int32_t {
    Dumbbell = 0,
    Hoop = 1,
    Bicycle = 2,
    BodyBuilding01 = 3,
    BodyBuilding02 = 4,
    BodyBuilding03 = 5,
    KissAir = 6,
    KissHand = 7,
    KissPillow = 8,
    Dance01 = 9,
    Dance02 = 10,
    Dance03 = 11,
    Dance04 = 12,
    Dance05 = 13,
    BodyBuilding01Girl = 14,
    BodyBuilding02Girl = 15,
};

// The member name, or "" for a value outside the enumeration.
std::string_view ToString(ActionType type);

// The practice bubbles' bob: from `startY` the object's local y swings 20 up and back in 3 s legs
// without end, after a 1.5 s dip of 10 when `dipFirst`.
void BobFrom(Engine::SceneObject* object, float startY, bool dipFirst);

class ActionPlayAnimationButton : public Quorvane::WeppUINormalButton {
public:
    static constexpr float PopTime = 0.3f;
    static constexpr float ShownScale = 1.2f;
    // A fill at or above this counts as full.
    static constexpr float FullFill = 0.99f;

    // The base's start, an empty fill, and a fill step of 1/2, 1/3 or 1/4.
    void Start() override;
    void OnButtonPress(bool press) override;
    void OnClick() override;

    void SetButtonEnable(bool enable);
    // Shows the button when it can be clicked, else hides it.
    void ChangeStatus();
    // Enabled, empty, mirrored right of centre, popping in to its shown scale, then bobbing.
    void Show();
    // Disabled, shrinking away.
    void Hide();
    // The fill grows by one step in 0.3 s while touch is off.
    Engine::Routine ShowFillEffect();
    bool IsFillAmount() const { return FillAmount() >= FullFill; }
    // Bobs from the current height: between -100 and 0 straight up and back, else a dip first.
    void AutoMove();

    ActionType GymType() const { return m_GymType; }
    bool CanClick() const { return m_CanClick; }
    bool IsOverturn() const { return isOverturn; }
    float FillValue() const { return m_FillValue; }
    float FillAmount() const;
    const Engine::Vector3& RestScale() const { return m_OriginalScale; }

    // Set in the template.
    ActionType m_GymType = ActionType::Dumbbell;
    Engine::Ref<Engine::Image> m_ImageFull;
    Engine::Ref<Engine::Image> m_ImageIcon;
    std::shared_ptr<Engine::Sprite> m_NormalIcon;
    Engine::Ref<Engine::ParticleSystem> m_ButtonParticle;

private:
    bool Takes() const { return m_CanClick && !IsFillAmount(); }
    void SetFill(float amount);

    float m_FillValue = 0.5f;
    bool m_CanClick = true;
    bool isOverturn = false;
};

} // namespace Game
