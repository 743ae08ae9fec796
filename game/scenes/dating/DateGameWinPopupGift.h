#pragma once

// The time-bonus gift of the dating win popup: the seconds left at a win become stars and progress
// of the saved gift counter, applied to the record at once so that leaving during the animation
// loses nothing. The panel then flies its stars from the time bar into the box while the counter
// runs up, and slides the box away (it stays in the third tutorial win, which explains it).

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "framework/kernel/GameView.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Image;
class SceneObject;
class Text;
class Transform;
} // namespace Engine

namespace Game {

class GameRecordStateModel;

// What one win adds: the stars to fly, the counter before and after, its limit, and how long the
// counting (and the time bar's draining) takes.
struct DateGameTimeGift {
    int stars = 0;
    int current = 0;
    int target = 0;
    int max = 0;
    float flyTime = 0;
};

class DateGameWinPopupGift : public Vostrel::GameView {
public:
    static constexpr int MaxStarNumber = 6;
    static constexpr float SecondsPerStar = 5.0f;
    static constexpr int TimeBonusGiftCount = 2;
    static constexpr float StarFlyTime = 0.7f;
    static constexpr float StarFlyInterval = 0.2f;
    static constexpr float ShowTime = 0.3f;
    static constexpr float CountDelay = 0.2f;
    static constexpr float BoxShakeScale = 1.2f;
    static constexpr float BoxShakeTime = 0.09f;
    static constexpr float GiftRootSlide = 1000.0f;
    static constexpr float GiftRootSlideTime = 1.0f;

    using GiftDrawer = std::function<std::vector<std::string>(int count)>;

    // Seconds / 5 rounded to the nearest whole number, halves to the even one, at most 6; none for
    // no time or bad input.
    static int GetStarNUmber(float seconds);
    static float GetFlyTime(int stars) { return StarFlyTime + StarFlyInterval * static_cast<float>(stars); }
    // Adds the seconds left, rounded up, to the record's counter (at most its limit) and replaces
    // its gift ids with two fresh ones from drawGifts, saving both. Nothing happens, and nothing is
    // returned, until the first two dating tutorials are won.
    static std::optional<DateGameTimeGift> PrepareTimeGift(GameRecordStateModel& record, float secondsLeft,
                                                           const GiftDrawer& drawGifts);
    // The same with the cupid's time-bonus gifts.
    static std::optional<DateGameTimeGift> PrepareTimeGift(GameRecordStateModel& record, float secondsLeft);

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void RemoveListeners() override;

    // Prepares the gift for the seconds left and shows the counter as it stood; see PrepareTimeGift.
    void Init(float tTime);
    // The panel inactive at scale zero; active again, scaling to one in 0.3 s.
    void HideAllUI();
    void ShowAllUI();
    // Flies the stars one by one while the counter runs up; `callback` runs 0.2 s after the last
    // star set off, at once without stars.
    Engine::Routine StartFlyStar(std::function<void()> callback);
    // Scales the box up and back, twice.
    void GiftBoxAnim();
    float FlyTime() const { return _FlyTime; }
    int StarNumber() const { return _StarNumber; }

    std::shared_ptr<GameRecordStateModel> RecordStateModel;
    // The cupid's time-bonus gifts when unset.
    GiftDrawer drawGifts;

    // Set in the template.
    Engine::Ref<Engine::Transform> m_Root;
    Engine::Ref<Engine::Transform> m_StarRoot;
    Engine::Ref<Engine::Transform> m_EndTrans;
    Engine::Ref<Engine::Transform> m_middle001;
    Engine::Ref<Engine::Transform> m_middle002;
    Engine::Ref<Engine::Text> m_GiftStarText;
    Engine::Ref<Engine::Image> m_Procress;
    Engine::Ref<Engine::SceneObject> m_GiftBox;
    Engine::Ref<Engine::SceneObject> m_GiftRoot;
    float m_FlyTime = StarFlyTime;
    float m_FlyInterval = StarFlyInterval;

    bool isThirdFlow = false;

private:
    Engine::Routine PlayGiftProcress();
    void ShowCounter(float value);
    void FlyOneStar();

    float _SurplusTime = 0;
    int _StarNumber = 0;
    int _CurGiftTime = 0;
    int _TarGiftTime = 0;
    int _MaxGiftTime = 0;
    float _FlyTime = 0;
    std::optional<Engine::Vector3> m_boxScale;
};

} // namespace Game
