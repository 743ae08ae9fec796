// The dating levels' meter, result popups and cupid lines in the shipped game: the developer's
// quick finish lets a tap on the meter of every dating scene fill it, the win popup shows the
// couple's portraits that the mission card took, each cupid line fits its bubble in every
// language, the third win explains the gift from the line's own template, the potion popup
// leaves the generic close id alone, and no tutorial tip comes back over a result popup.

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/dating/DateGameLosePopup.h"
#include "game/scenes/dating/DateGamePowerPotionPopup.h"
#include "game/scenes/dating/DateGameProcressBar.h"
#include "game/scenes/dating/DateGameWinPopup.h"
#include "game/shell/WeppStoryDialogItemControl.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppLocalization.h"
#include "studio/core/WeppRoot.h"
#include "tests/app/compose/GameRoadTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Game;

namespace {

class DatingPopupsRoadTest : public Testing::GameRoadTest {
protected:
    void SetUp() override
    {
        GameRoadTest::SetUp();
        m_debugBuild = Engine::Application::IsDebugBuild();
        Engine::Application::SetDebugBuild(false);
    }
    void TearDown() override
    {
        Engine::Application::SetDebugBuild(m_debugBuild);
        DateGameProcressBar::Debug_OpenAdd = false;
        if (auto record = Record()) {
            record->SetMissionDatas(nullptr);
            MissionController::GetInstance().Init();
        }
        GameRoadTest::TearDown();
    }

    static std::shared_ptr<GameRecordStateModel> Record()
    {
        return Quorvane::WeppRoot::GetInstance<GameRecordStateModel>();
    }
    // The record of a player who has won the first `wins` tutorial levels.
    static void TutorialWon(int wins)
    {
        auto record = Record();
        ASSERT_NE(record, nullptr);
        record->SetIsFirstTaskComplete(wins >= 1);
        record->SetIsSecondTaskComplete(wins >= 2);
        record->SetIsThirdTaskComplete(wins >= 3);
        record->SetIsFourthTaskComplete(wins >= 4);
    }
    // Steps until an active object named `name` exists (at most `frames` frames).
    Engine::SceneObject* WaitFor(const std::string& name, int frames)
    {
        for (int i = 0; i < frames; ++i) {
            if (Engine::SceneObject* found = Engine::SceneObject::Find(name))
                return found;
            Step();
        }
        return Engine::SceneObject::Find(name);
    }
    // A finger tap where a player's tap on the object lands.
    void TapOn(const Engine::SceneObject& object)
    {
        std::optional<Engine::Vector2> at = Engine::InputScript::ScreenPointOf(object);
        ASSERT_TRUE(at.has_value()) << object.Name() << " is not on screen";
        Engine::InputDriver::Tap(*at);
        Step(2);
    }
    // Fills the meter of the level that runs, which wins it, and steps until the win popup has
    // scaled in.
    DateGameWinPopup* Win()
    {
        auto* meter = Engine::FindObjectOfType<DateGameProcressBar>();
        if (!meter)
            return nullptr;
        meter->Finish();
        if (!WaitFor("DateGameWinPopup(Clone)", 600))
            return nullptr;
        Step(30);
        return Engine::FindObjectOfType<DateGameWinPopup>();
    }

    // The frames from a level's scene to its start: the cupid has flown to its corner, the timer
    // has shown itself.
    static constexpr int LevelStart = 300;
    bool m_debugBuild = false;
};

constexpr WeppSceneID DatingScenes[] = {WeppSceneID::DateGame_Park,       WeppSceneID::DateGame_Nightclub,
                                        WeppSceneID::DateGame_Home,       WeppSceneID::DateGame_Cinema,
                                        WeppSceneID::DateGame_Restaurant, WeppSceneID::DateGame_School,
                                        WeppSceneID::DateGame_GYM,        WeppSceneID::DateGame_Shopping};

TEST_F(DatingPopupsRoadTest, TheQuickFinishLetsATapOnTheMeterOfEveryDatingSceneFillIt)
{
    StartGame();
    ASSERT_NE(CreateFirstMission(), nullptr);
    for (WeppSceneID scene : DatingScenes) {
        SCOPED_TRACE(static_cast<int>(scene));
        Enter(scene);
        Step(LevelStart);
        auto* meter = Engine::FindObjectOfType<DateGameProcressBar>();
        ASSERT_NE(meter, nullptr);
        ASSERT_NE(meter->Root(), nullptr);
        Engine::SceneObject& root = meter->Root()->GetSceneObject();

        // Without the switch a tap changes nothing; with it each tap adds to the meter's target
        // (which meanwhile sinks a little, the finger being off the couple).
        auto gain = [&](Engine::SceneObject& on) {
            const float before = meter->_procress;
            TapOn(on);
            return meter->_procress - before;
        };
        DateGameProcressBar::Debug_OpenAdd = false;
        EXPECT_LE(gain(root), 0.0f);
        DateGameProcressBar::Debug_OpenAdd = true;
        EXPECT_NEAR(gain(root), DateGameProcressBar::DebugAdd, 0.01f) << "a tap on the bar";
        ASSERT_NE(meter->Head(), nullptr);
        EXPECT_NEAR(gain(meter->Head()->GetSceneObject()), DateGameProcressBar::DebugAdd, 0.01f)
            << "a tap on its head mark";
    }
}

TEST_F(DatingPopupsRoadTest, TheWinPopupShowsTheHeadsOfTheCoupleThatTheMissionCardTook)
{
    StartGame();
    MissionData* mission = MissionController::GetInstance().GetCurMissionData();
    if (!mission) {
        CreateFirstMission();
        mission = MissionController::GetInstance().GetCurMissionData();
    }
    ASSERT_NE(mission, nullptr);
    // The map's card asks for both portraits; the grabber takes them over a few frames.
    auto taken = std::make_shared<int>(0);
    auto done = [taken](MissionServices::Portrait) { ++*taken; };
    mission->MainEntitySprite(done);
    mission->SecondEntitySprite(done);
    for (int i = 0; i < 120 && *taken < 2; ++i)
        Step();
    ASSERT_EQ(*taken, 2);

    Enter(WeppSceneID::DateGame_Park);
    Step(LevelStart);
    DateGameWinPopup* popup = Win();
    ASSERT_NE(popup, nullptr);
    for (Engine::Image* head : {popup->m_mainEntityHead.Get(), popup->m_secondEntityHead.Get()}) {
        ASSERT_NE(head, nullptr);
        ASSERT_NE(head->GetSprite(), nullptr) << head->GetSceneObject()->Name() << " shows no portrait";
        const std::shared_ptr<Engine::Texture2D>& picture = head->GetSprite()->GetTexture();
        ASSERT_NE(picture, nullptr);
        // A head framed on its transparent background: drawn in the middle, clear in the upper
        // corners beside it (a capture of the body fills the whole square).
        const int w = picture->Width();
        const int h = picture->Height();
        const std::string name = head->GetSceneObject()->Name();
        EXPECT_GT(picture->GetPixel(w / 2, h / 2).a, 0.5f) << name;
        EXPECT_LT(picture->GetPixel(1, h - 2).a, 0.5f) << name << " top left";
        EXPECT_LT(picture->GetPixel(w - 2, h - 2).a, 0.5f) << name << " top right";
    }
}

TEST_F(DatingPopupsRoadTest, EveryCupidLineOfTheLevelsFitsItsOwnBubbleInEveryLanguage)
{
    StartGame();
    const std::string chosen = Quorvane::GameLocalization::language();
    ASSERT_FALSE(Quorvane::GameLocalization::knownLanguages().empty());
    for (const char* key : {"txt_tutorial_date1_03_cupid", "txt_tutorial_date2_1_cupid", "txt_tutorial_date2_2_cupid",
                            "txt_tutorial_date3_1_cupid"}) {
        Engine::SceneObject* bubble =
            Quorvane::WeppLoad::Instantiate(key, nullptr, Quorvane::WeppLoad::TransStayOption::Non);
        ASSERT_NE(bubble, nullptr) << key << " has no template";
        auto* item = bubble->GetComponent<WeppStoryDialogItemControl>();
        ASSERT_NE(item, nullptr) << key;
        Engine::Text* text = item->m_text.Get();
        ASSERT_NE(text, nullptr) << key;
        auto* rect = text->GetSceneObject()->GetComponent<Engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        for (const std::string& language : Quorvane::GameLocalization::knownLanguages()) {
            Quorvane::GameLocalization::SelectLanguage(language);
            const std::string line = Quorvane::GameLocalization::Get(key);
            ASSERT_FALSE(line.empty()) << key << " in " << language;
            text->SetText(line);
            EXPECT_LE(text->PreferredHeight(), rect->GetRect().height) << key << " in " << language << ": " << line;
        }
        Engine::Object::DestroyImmediate(bubble);
    }
    Quorvane::GameLocalization::SelectLanguage(chosen);
}

TEST_F(DatingPopupsRoadTest, TheThirdWinExplainsTheGiftFromTheLinesOwnTemplate)
{
    StartGame();
    ASSERT_NE(CreateFirstMission(), nullptr);
    TutorialWon(2);
    Enter(WeppSceneID::DateGame_Park);
    Step(LevelStart);
    ASSERT_NE(Win(), nullptr);
    Engine::SceneObject* line = WaitFor(std::string(DateGameWinPopup::PresentsTipKey) + "(Clone)", 900);
    ASSERT_NE(line, nullptr) << "the gift line is not shown from its template";
    auto* item = line->GetComponent<WeppStoryDialogItemControl>();
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->m_text.Get(), nullptr);
    Step(30);
    EXPECT_EQ(item->m_text->GetText(), Quorvane::GameLocalization::Get(DateGameWinPopup::PresentsTipKey));
}

TEST_F(DatingPopupsRoadTest, ThePotionPopupLeavesTheGenericCloseToItsOwnKeys)
{
    StartGame();
    ASSERT_NE(CreateFirstMission(), nullptr);
    TutorialWon(4);
    Enter(WeppSceneID::DateGame_Park);
    Step(60);
    auto* popup = Engine::FindObjectOfType<DateGamePowerPotionPopup>();
    ASSERT_NE(popup, nullptr) << "a level after the tutorial opens with the potion popup";
    popup->OnButtonClickWithButtonId(WeppUIButtonID::Popup_Close);
    Step(30);
    EXPECT_NE(Engine::FindObjectOfType<DateGamePowerPotionPopup>(), nullptr) << "the generic close left it open";
    popup->OnButtonClickWithButtonName(DateGamePowerPotionPopup::CloseKey);
    Step(60);
    EXPECT_EQ(Engine::FindObjectOfType<DateGamePowerPotionPopup>(), nullptr) << "its own close key closed it";
}

TEST_F(DatingPopupsRoadTest, AFingerLiftedOnTheLosePopupOfTheSecondLevelBringsNoTipBack)
{
    StartGame();
    ASSERT_NE(CreateFirstMission(), nullptr);
    TutorialWon(1);
    Enter(WeppSceneID::DateGame_Park);
    Step(LevelStart);
    // Held through the onlooker's watch, the couple is caught.
    Engine::InputDriver::TouchDown(0, {300, 900});
    ASSERT_NE(WaitFor("DateGameLosePopup(Clone)", 3000), nullptr);
    Step(30);
    Engine::InputDriver::TouchUp(0);
    Step(150);
    ASSERT_NE(Engine::FindObjectOfType<DateGameLosePopup>(), nullptr);
    for (const char* tip : {"DateGameDontTouchTip(Clone)", "DateGameLiftFingerTip(Clone)", "DateGameHoldTip(Clone)"})
        EXPECT_EQ(Engine::SceneObject::Find(tip), nullptr) << tip << " shows over the result";
}

TEST_F(DatingPopupsRoadTest, EveryDatingSceneShowsTheWholeCoupleBelowTheMeterAndAboveTheTips)
{
    StartGame();
    ASSERT_NE(CreateFirstMission(), nullptr);
    for (WeppSceneID scene : DatingScenes) {
        SCOPED_TRACE(static_cast<int>(scene));
        Enter(scene);
        Step(LevelStart);
        Engine::Camera* camera = Engine::Camera::Main();
        Engine::SceneObject* couple = Engine::SceneObject::Find("KissRolePos");
        ASSERT_NE(camera, nullptr);
        ASSERT_NE(couple, nullptr);
        // Feet and the top of the heads, in the screen's share between the meter and the tips.
        const Engine::Vector3 feet = couple->GetTransform().Position();
        for (float height : {0.0f, 1.75f}) {
            const Engine::Vector3 at = camera->WorldToViewportPoint(feet + Engine::Vector3(0, height, 0));
            EXPECT_GT(at.z, 0.0f) << "behind the camera";
            EXPECT_GT(at.x, 0.25f) << height;
            EXPECT_LT(at.x, 0.75f) << height;
            EXPECT_GT(at.y, 0.3f) << height;
            EXPECT_LT(at.y, 0.85f) << height;
        }
    }
}

} // namespace
