#pragma once

// The stream of hearts the dating win popup flies into the experience bar while it fills: the
// score is used up a seventh at a time, one heart per step every 0.2 s, each heart flying on a
// curve to the bar and vanishing there. It also shows the bar's level gift box, gold or red.

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "framework/kernel/GameView.h"

#include <algorithm>
#include <memory>

namespace Engine {
class Image;
class Transform;
} // namespace Engine

namespace Game {

class GameRecordStateModel;

class DateGameWinPopupHeartControl : public Vostrel::GameView {
public:
    static constexpr int HeartCount = 7;
    static constexpr float HeartInterval = 0.2f;
    static constexpr float HeartFlyTime = 0.7f;
    static constexpr float MinHeartScale = 0.6f;
    static constexpr float MaxHeartScale = 1.0f;
    static constexpr const char* HeartTemplate = "winpopupheart";
    static constexpr const char* HeartSound = "sound_effect/pop";
    static constexpr const char* GoldGiftSprite = "UI/Map/Gift_01";
    static constexpr const char* RedGiftSprite = "UI/Map/gift_red";

    // Points taken off the score per heart, fixed at the stream's start: a seventh of the score,
    // but at least 1 so that a score below 7 still runs out.
    static int GetHeartStep(int score) { return std::max(score / HeartCount, 1); }
    // How many hearts a score shows: each takes a step until the score is used up.
    static int GetHeartNumber(int score)
    {
        if (score <= 0)
            return 0;
        const int step = GetHeartStep(score);
        return (score + step - 1) / step;
    }

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void AddListeners() override;

    // Sets the score and starts the stream.
    void Init(int score);
    Engine::Routine FlyHeart();
    // One heart under the heart root, flying to the target; nothing (logged) without the template.
    void CreatHeart();

    std::shared_ptr<GameRecordStateModel> StateModel;

    // Set in the template.
    Engine::Ref<Engine::Transform> m_HeartRoot;
    Engine::Ref<Engine::Transform> m_Target;
    Engine::Ref<Engine::Transform> m_TargetMiddle005;
    Engine::Ref<Engine::Transform> m_TargetMiddle006;
    Engine::Ref<Engine::Image> m_GiftBoxImage;

    int _Score = 0;
};

} // namespace Game
