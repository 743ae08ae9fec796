// A dating level of the shipped game past its tutorials, with the shipped characters: the beams of
// the stationary onlookers point at the couple's heads, the hearts leave from there, and the win
// stops both the hearts and the cupid's hover, so that the cupid stays on the result popup.

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/dating/DateGameHeartFlyControl.h"
#include "game/scenes/dating/DateGameObserverWalk.h"
#include "game/scenes/dating/DateGameObserversServer.h"
#include "game/scenes/dating/DateGamePowerPotionPopup.h"
#include "game/scenes/dating/DateGameProcressBar.h"
#include "game/scenes/dating/DateGameSceneManagers.h"
#include "game/scenes/dating/DateGameUIFollow.h"
#include "game/scenes/dating/DateGameWarningManager.h"
#include "game/scenes/dating/DateGameWatchBeamManager.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppRoot.h"
#include "tests/app/compose/GameRoadTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using namespace Game;

namespace {

constexpr float FramesPerSecond = 60.0f;

int Frames(float seconds) { return static_cast<int>(std::lround(seconds * FramesPerSecond)); }

// The direction of the screen vector in degrees, in (-180, 180].
float Degrees(Engine::Vector2 v) { return std::atan2(v.y, v.x) * 180.0f / std::numbers::pi_v<float>; }

float AngleBetween(float a, float b)
{
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return d > 180.0f ? 360.0f - d : d;
}

Engine::Vector2 Flat(Engine::Vector3 v) { return {v.x, v.y}; }

class DatingLevelRoadTest : public Testing::GameRoadTest {
protected:
    void TearDown() override
    {
        Engine::InputDriver::TouchUp(0);
        GameRoadTest::TearDown();
    }

    // The park's level on a record past the four tutorial levels: the potion popup declined, the
    // timer and the count-down over, play running.
    DateGameSceneManagerBase* PlayPark()
    {
        StartGame();
        auto record = Quorvane::WeppRoot::GetInstance<GameRecordStateModel>();
        if (!record)
            return nullptr;
        record->SetIsFirstTaskComplete(true);
        record->SetIsSecondTaskComplete(true);
        record->SetIsThirdTaskComplete(true);
        record->SetIsFourthTaskComplete(true);
        Enter(WeppSceneID::DateGame_Park);
        auto* level = Engine::FindObjectOfType<DateGameSceneManagerBase>();
        DateGamePowerPotionPopup* potion = nullptr;
        for (int i = 0; i < Frames(5) && !(potion = Engine::FindObjectOfType<DateGamePowerPotionPopup>()); ++i)
            Step();
        if (!level || !potion)
            return nullptr;
        Step(Frames(1));
        potion->CloseBtnClick();
        // The timer in the centre for 1 s, its move to the corner, then the count-down.
        Step(Frames(7));
        return level;
    }

    static Engine::Transform* Head(Quorvane::WeppRoleEntity* role)
    {
        return role ? role->GetTransform().FindDeep("Bip001 Head") : nullptr;
    }
    // Where the scene camera shows the middle of the couple's heads.
    static Engine::Vector2 HeadsOnScreen(const DateGameSceneManagerBase& level)
    {
        const Engine::Vector3 middle =
            (Head(level.MainRoleEntity.Get())->Position() + Head(level.LessRoleEntity.Get())->Position()) * 0.5f;
        return Flat(level.m_MainCamera->WorldToScreenPoint(middle));
    }
    // A beam showing from the head of an onlooker that stays at its watch point, if any.
    static DateGameWatchBeamItem* StationaryBeam(const DateGameSceneManagerBase& level)
    {
        for (const auto& item : level.WatchBeamManager->_Cache)
            if (item && item->isBeamShowing)
                for (const auto& observer : level.ObserversServer->GetObservers()) {
                    auto* base = dynamic_cast<DateGameObserverBase*>(observer.Get());
                    if (base && !dynamic_cast<DateGameObserverWalkWoman*>(base) && base->ObserverHead &&
                        base->ObserverHead.Get() == item->OriginTransform.Get())
                        return item.Get();
                }
        return nullptr;
    }
    // 2.5 s after the result popup came, so 2 s after it opened, the cupid rests on the popup's
    // place for it, not back at its hover point in the corner.
    void ExpectCupidStaysOnThePopup(const DateGameSceneManagerBase& level)
    {
        Step(Frames(2.5f));
        Quorvane::WeppRoleEntity* role = level.CupidRoleEntity ? level.CupidRoleEntity.Get() : level.CupidRole();
        ASSERT_NE(role, nullptr);
        const Engine::Vector3 position = role->GetTransform().Position();
        const Engine::Vector2 at = Flat(level.m_CupidCamera->WorldToViewportPoint(position));
        EXPECT_LT((at - level._TargetCupidViewPosition).Magnitude(), 0.02f)
            << "the cupid at " << at.x << ", " << at.y << "; the popup's place " << level._TargetCupidViewPosition.x
            << ", " << level._TargetCupidViewPosition.y;
        EXPECT_GT((at - level._OriginCupidViewPosition).Magnitude(), 0.1f) << "not back in its corner";
    }
    static int FlyingHearts()
    {
        int flying = 0;
        for (auto* heart : Engine::FindObjectsOfType<DateGameHeartFlyControl>())
            flying += heart->IsFlying() ? 1 : 0;
        return flying;
    }
};

TEST_F(DatingLevelRoadTest, AStationaryOnlookersBeamPointsAtTheCouplesHeads)
{
    DateGameSceneManagerBase* level = PlayPark();
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(ActiveScene(), "DateGame_Park");
    // The beams aim at the couple's own head bones, well above their feet.
    Engine::Transform* head = Head(level->MainRoleEntity.Get());
    ASSERT_NE(head, nullptr);
    ASSERT_NE(Head(level->LessRoleEntity.Get()), nullptr);
    ASSERT_NE(level->WatchBeamManager.Get(), nullptr);
    EXPECT_EQ(level->WatchBeamManager->kissRoleMainHead.Get(), head);
    EXPECT_GT(head->Position().y - level->MainRoleEntity->GetTransform().Position().y, 1.0f);

    DateGameWatchBeamItem* beam = nullptr;
    for (int i = 0; i < Frames(60) && !(beam = StationaryBeam(*level)); ++i)
        Step();
    ASSERT_NE(beam, nullptr) << "no stationary onlooker observed within a minute";
    Step(2);
    const Engine::Vector2 from = Flat(level->m_UICamera->WorldToScreenPoint(beam->GetTransform().Position()));
    const float towardsHeads = Degrees(HeadsOnScreen(*level) - from);
    const Engine::Vector3 feet = level->MainRoleEntity->GetTransform().Position();
    const float towardsFeet = Degrees(Flat(level->m_MainCamera->WorldToScreenPoint(feet)) - from);
    const float beamAngle = beam->GetTransform().LocalEulerAngles().z;
    EXPECT_LT(AngleBetween(beamAngle, towardsHeads), 5.0f)
        << "beam " << beamAngle << ", heads " << towardsHeads << ", feet " << towardsFeet;
    EXPECT_GT(AngleBetween(towardsFeet, towardsHeads), 5.0f) << "the heads and the feet must read apart";
}

// The marks' and beams' kept world-to-rect map, on the park's own cameras, canvas and rects, lands
// every head (the couple's and the onlookers', with the marks' and the beams' offsets) where the
// engine's general conversion does.
TEST_F(DatingLevelRoadTest, TheHeadsOnTheMarksAndBeamsRectsLandWhereTheGeneralConversionPutsThem)
{
    DateGameSceneManagerBase* level = PlayPark();
    ASSERT_NE(level, nullptr);
    auto* marks = Engine::FindObjectOfType<DateGameWarningManager>();
    DateGameWatchBeamManager* beams = level->WatchBeamManager.Get();
    ASSERT_NE(marks, nullptr);
    ASSERT_NE(beams, nullptr);
    ASSERT_TRUE(marks->waringParentTransform && beams->m_RootRect);
    std::vector<Engine::Transform*> heads{Head(level->MainRoleEntity.Get()), Head(level->LessRoleEntity.Get())};
    for (const auto& observer : level->ObserversServer->GetObservers())
        if (auto* base = dynamic_cast<DateGameObserverBase*>(observer.Get()); base && base->ObserverHead)
            heads.push_back(base->ObserverHead.Get());
    struct Follow {
        const char* name;
        const Engine::Camera* camera;
        const Engine::RectTransform& rect;
        const Engine::Canvas* canvas;
    };
    const Follow follows[] = {
        {"marks", marks->_MainCamera.Get(), *marks->waringParentTransform, marks->UICanvas.Get()},
        {"beams", beams->mainCamera.Get(), *beams->m_RootRect, beams->uiCanvas.Get()},
    };
    for (const Follow& f : follows) {
        ASSERT_NE(f.camera, nullptr) << f.name;
        ASSERT_NE(f.canvas, nullptr) << f.name;
        ASSERT_NE(f.canvas->WorldCamera(), nullptr) << f.name << ": the dating canvas has its own camera";
        for (Engine::Transform* head : heads)
            for (float above : {0.05f, 0.4f}) {
                ASSERT_NE(head, nullptr);
                const Engine::Vector3 world = head->Position() + Engine::Vector3(0, above, 0);
                const Engine::Vector2 general =
                    WorldToRectPointGeneral(f.camera, f.rect, f.canvas->WorldCamera(), world);
                const Engine::Vector2 kept = WorldToRectPoint(f.camera, f.rect, f.canvas, world);
                const float tolerance = 2e-3f + 2e-5f * std::max(std::fabs(general.x), std::fabs(general.y));
                EXPECT_NEAR(kept.x, general.x, tolerance) << f.name << " " << head->GetSceneObject().Name();
                EXPECT_NEAR(kept.y, general.y, tolerance) << f.name << " " << head->GetSceneObject().Name();
            }
    }
}

TEST_F(DatingLevelRoadTest, HeartsLeaveTheCouplesHeadsAndStopWithTheWinWhoseCupidStaysOnThePopup)
{
    DateGameSceneManagerBase* level = PlayPark();
    ASSERT_NE(level, nullptr);
    ASSERT_NE(Head(level->MainRoleEntity.Get()), nullptr);
    ASSERT_NE(Head(level->LessRoleEntity.Get()), nullptr);
    // The onlookers hold in their idle: nobody catches the flirt.
    auto allIdle = [level] {
        for (const auto& observer : level->ObserversServer->GetObservers())
            if (observer && observer->State != DateGameObserverState::Idle)
                return false;
        return true;
    };
    for (int i = 0; i < Frames(60) && !allIdle(); ++i)
        Step();
    ASSERT_TRUE(allIdle());
    for (const auto& observer : level->ObserversServer->GetObservers())
        observer->Pause = true;
    Engine::InputDriver::TouchDown(0, {300, 900});
    Step();
    auto hearts = Engine::FindObjectsOfType<DateGameHeartFlyControl>();
    ASSERT_EQ(hearts.size(), 1u) << "the press sends its first heart";
    const Engine::Vector2 heart = Flat(level->m_UICamera->WorldToScreenPoint(hearts[0]->GetTransform().Position()));
    const Engine::Vector2 heads = HeadsOnScreen(*level);
    EXPECT_LT((heart - heads).Magnitude(), 80.0f)
        << "heart at " << heart.x << ", " << heart.y << "; heads at " << heads.x << ", " << heads.y;

    // The finger stays down until the meter is full: the hearts stop at once, and those in flight
    // have landed and gone 2.3 s later.
    Step(Frames(1));
    ASSERT_GT(FlyingHearts(), 0);
    for (int i = 0; i < Frames(60) && !level->_DateGameSceneEnd; ++i)
        Step();
    ASSERT_TRUE(level->_DateGameWin);
    Step(Frames(2.5f));
    EXPECT_EQ(FlyingHearts(), 0) << "no heart after the win";

    // The cupid flies onto the win popup and is still there 2 s after it opened.
    for (int i = 0; i < Frames(10) && !level->WinPopup; ++i)
        Step();
    ASSERT_TRUE(level->WinPopup);
    ExpectCupidStaysOnThePopup(*level);
}

TEST_F(DatingLevelRoadTest, ACatchHidesTheHeartsInFlightAndTheCupidStaysOnTheLosePopup)
{
    DateGameSceneManagerBase* level = PlayPark();
    ASSERT_NE(level, nullptr);
    auto watching = [level] {
        for (const auto& observer : level->ObserversServer->GetObservers())
            if (observer && observer->State == DateGameObserverState::Observe)
                return true;
        return false;
    };
    for (int i = 0; i < Frames(60) && !watching(); ++i)
        Step();
    ASSERT_TRUE(watching());
    // A press while an onlooker watches is caught; its first heart goes with the catch.
    Engine::InputDriver::TouchDown(0, {300, 900});
    for (int i = 0; i < Frames(1) && !level->_DateGameSceneEnd; ++i)
        Step();
    ASSERT_TRUE(level->_DateGameSceneEnd);
    EXPECT_FALSE(level->_DateGameWin);
    EXPECT_EQ(FlyingHearts(), 0);
    Step(Frames(1));
    EXPECT_EQ(FlyingHearts(), 0) << "no heart after the catch";

    for (int i = 0; i < Frames(10) && !level->LosePopup; ++i)
        Step();
    ASSERT_TRUE(level->LosePopup);
    ExpectCupidStaysOnThePopup(*level);
}

} // namespace
