// The shipped map: entered from the game, its controller and UI find every object the scene file
// names, the map's scene signals are bound while it is open and gone once it is left.

#include "engine/input/InputScript.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/map/GameCupidDuItem.h"
#include "game/scenes/map/GameIntroDragBowItem.h"
#include "game/scenes/map/GameMapIntroManager.h"
#include "game/scenes/map/GameMapMissionLetterButton.h"
#include "game/scenes/map/GameMapSceneManager.h"
#include "game/scenes/map/GameMapSignals.h"
#include "game/scenes/map/GameMapUI.h"
#include "game/scenes/map/MissionPopup.h"
#include "game/shell/WeppStoryDialogItemControl.h"
#include "game/shell/WeppStoryDialogManager.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppRoot.h"
#include "studio/ui/QzCollider.h"
#include "tests/app/compose/GameRoadTest.h"

#include <gmock/gmock.h>

using namespace Game;

namespace {

// The names of the component's registered fields that read as null.
template <class T> std::vector<std::string> NullFields(const T& component)
{
    std::vector<std::string> missing;
    const Engine::TypeInfo* info = Engine::TypeRegistry::Instance().Find<T>();
    // An unregistered type has no fields to read, and returning an empty list for it would look
    // the same as nothing missing. The placeholder entry makes the tests' matchers fail and puts
    // the reason in the message.
    if (!info)
        return {"(type not registered)"};
    Engine::FieldContext context;
    // The fields are read the way they are written out, through the type's registration, so a
    // field registered later is covered without a change here. The keys the tests compare are
    // therefore the registered names.
    const nlohmann::json fields = Engine::TypeRegistry::Instance().WriteFields(*info, &component, context);
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        // Despite its name, emptyList is true for an array holding at least one null element.
        // any_of gives false when there are no elements, so a field written as [object, null] is
        // reported and one written as [] is not. Tests that need a list to be filled must check
        // its size as well.
        const bool emptyList =
            it->is_array() && std::any_of(it->begin(), it->end(), [](auto& v) { return v.is_null(); });
        if (it->is_null() || emptyList)
            missing.push_back(it.key());
    }
    return missing;
}

// The pack expands to one flag per signal type, in the order of the template arguments. Context()
// is used unchecked, so call this only after the game has been started.
template <class... Signals> std::vector<bool> Bound()
{
    auto& binder = Quorvane::WeppRoot::Context()->GetInjectionBinder();
    return {binder.HasBinding<Signals>()...};
}

std::vector<bool> MapSignalsBound()
{
    // The same list serves both halves of the whole-map test: every flag true while the map is
    // open, every flag false after leaving it. The flags carry no names, so a failing one is
    // identified by its position here, and a signal that is not listed is not covered.
    return Bound<GameCupidDuDressSignal, MissionBalloonClickSignal, CupidLevelUpAnimEndSignal, CupidDuItemClickSignal,
                 CupidMapDuTweenEnd, MissionPopupOpenWithSubTask, OnRvReleasedSignal>();
}

class MapSceneRoadTest : public Testing::GameRoadTest {
protected:
    // The full hierarchy path of the folder in mission place 0, the place where the first mission
    // appears. Play's scripts name objects by such a path after an @, so renaming any node on the
    // way breaks the step that uses it.
    static constexpr const char* FirstFolder = "Map/Canvas_UI/SafeArea/BaseParent/MissionParent/MissionPlace0/Folder";
    // Plays a player's steps to their end; the failure, if any.
    std::string Play(const std::string& text)
    {
        // Each turn advances the script first and then steps the game, so a tap made by the script
        // is processed before its next step looks at the scene. The loop ends when the script
        // finishes, when it fails, or after 1200 frames.
        auto script = Engine::InputScript::Parse(text, "map");
        for (int frame = 0; frame < 1200 && !script->IsFinished() && !script->Failed(); ++frame) {
            script->Advance();
            Step();
        }
        // Success is the empty string. A script that was cut off or failed on the way gets the
        // "unfinished: " prefix, so it can never be mistaken for success even when it has no
        // failure text of its own.
        return script->IsFinished() ? script->Failure() : "unfinished: " + script->Failure();
    }
    // Steps the map's intro, closing each dialog that waits for its button, until a letter balloon
    // is on screen, and returns the balloons then (none when none came in 20 s).
    std::vector<GameMapMissionLetterButton*> StepToTheBalloon()
    {
        std::vector<GameMapMissionLetterButton*> letters;
        for (int frame = 0; frame < 600 && letters.empty(); ++frame) {
            // Both the manager and the current dialog can be absent on a given frame, and a bubble
            // may exist before it is showing, so each is tested before the button is pressed. The
            // look-up is repeated each frame because the intro can bring up one dialog after
            // another.
            if (WeppStoryDialogManager* dialogs = WeppStoryDialogManager::Instance())
                if (WeppStoryDialogItemControl* bubble = dialogs->CurrentDialog(); bubble && bubble->IsDialogShowing())
                    bubble->OnButtonClick();
            Step();
            // The search comes after the step, so at least one frame always runs. The loop stops
            // on the first frame with a balloon, which means the result cannot show whether a
            // second one would follow; a test that cares has to step on and search again.
            letters = Engine::FindObjectsOfType<GameMapMissionLetterButton>();
        }
        return letters;
    }
    // From a fresh start, the intro's balloon tapped and its first card open: the go hand, once it
    // shows (null when no balloon or no hand came).
    Engine::SceneObject* OpenTheFirstCard()
    {
        StartGame();
        Enter(WeppSceneID::Map);
        std::vector<GameMapMissionLetterButton*> letters = StepToTheBalloon();
        // Anything but exactly one balloon is treated as a failed opening, so front() below is
        // never called on an empty list and no test goes on with an ambiguous card.
        if (letters.size() != 1)
            return nullptr;
        letters.front()->OnClick();
        Engine::SceneObject* hand = Engine::FindObjectOfType<GameMapIntroManager>()->m_goHandTip.Get();
        // Waits at most 300 frames. The hand object exists before it is shown, so finding it is
        // not enough: its activity in the hierarchy is what tells that it is on display. The
        // return line checks that again, because the loop also ends on a timeout.
        for (int frame = 0; hand && frame < 10 * 30 && !hand->ActiveInHierarchy(); ++frame)
            Step();
        return hand && hand->ActiveInHierarchy() ? hand : nullptr;
    }
    // The scripted mission id of every slot, -1 for an empty one.
    static std::vector<int> SlotMissions()
    {
        // The result keeps the slot order and length, so one comparison checks content and
        // position together: {1, -1, -1} means mission 1 in slot 0 and two free slots.
        std::vector<int> ids;
        for (const MissionDataPtr& mission : MissionController::GetInstance().GetMissionDatas())
            ids.push_back(mission ? mission->m_realID : -1);
        return ids;
    }
};

TEST_F(MapSceneRoadTest, TheShippedMapIsWholeAndBindsItsSignalsWhileOpen)
{
    StartGame();
    Enter(WeppSceneID::Map);
    ASSERT_EQ(ActiveScene(), "Map");
    auto* scene = Engine::FindObjectOfType<GameMapSceneManager>();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->m_mapUI.Get(), nullptr);
    // The matcher is exact: a second null field fails the test, and so does nextButton if it ever
    // gets an object.
    EXPECT_THAT(NullFields(*scene), ::testing::ElementsAre("nextButton")); // the map has none
    EXPECT_FALSE(scene->m_skyBackdrop->ActiveSelf()) << "the 3D view shows its own sky";
    EXPECT_THAT(NullFields(*scene->m_mapUI), ::testing::IsEmpty());
    // NullFields does not report a list without elements, so the counts are pinned separately. The
    // same holds for m_UIColliders further down.
    EXPECT_EQ(scene->m_mapUI->m_balloonParents.size(), 5u);
    EXPECT_EQ(scene->m_mapUI->m_missionButtons.size(), 3u);
    ASSERT_NE(scene->m_GameMapIntroManager.Get(), nullptr);
    const GameMapIntroManager& intro = *scene->m_GameMapIntroManager;
    EXPECT_EQ(intro.m_mapUI.Get(), scene->m_mapUI.Get());
    EXPECT_NE(intro.m_canvas.Get(), nullptr);
    EXPECT_NE(intro.m_safeArea.Get(), nullptr);
    EXPECT_NE(intro.m_timeBox.Get(), nullptr);
    // The cameras, the light layer and the intro node are found at run time, not named by the scene.
    EXPECT_THAT(NullFields(intro),
                ::testing::UnorderedElementsAre("m_lightUI", "m_mainCamera", "m_uiCamera", "m_introNode"));
    ASSERT_NE(intro.m_bowImage.Get(), nullptr);
    EXPECT_NE(intro.m_bowImage->GetTransform().Find("icon"), nullptr);
    const auto* bow = intro.m_bowImage->GetComponent<GameIntroDragBowItem>();
    ASSERT_NE(bow, nullptr);
    // The link has to run both ways: the manager names the bow image, and the drag item on that
    // image must point back at this very manager, not just at some manager.
    EXPECT_EQ(bow->m_introManager.Get(), &intro);
    EXPECT_EQ(scene->m_UIColliders.size(), 2u);
    EXPECT_THAT(MapSignalsBound(), ::testing::Each(true));
    EXPECT_NE(scene->m_mapUI->cupidMapDuTweenEndSignal, nullptr);
    EXPECT_TRUE(scene->m_mapUI->m_couldCreateBalloon);

    // Leaving the map is the second half of the test. The objects found above belong to the scene
    // being left, so nothing after this line may use them; only the binder is asked.
    Enter(WeppSceneID::CoverPage);
    EXPECT_THAT(MapSignalsBound(), ::testing::Each(false));
}

TEST_F(MapSceneRoadTest, OnAFreshRecordTheIntroMakesOneBalloonWhoseTapFillsSlotZeroWithMissionOne)
{
    StartGame();
    Enter(WeppSceneID::Map);
    ASSERT_EQ(ActiveScene(), "Map");
    // The welcome closes by its button; then the balloon comes.
    std::vector<GameMapMissionLetterButton*> letters = StepToTheBalloon();
    ASSERT_EQ(letters.size(), 1u);
    // Set-up moved each go hand under its card's go button.
    const GameMapIntroManager& intro = *Engine::FindObjectOfType<GameMapIntroManager>();
    ASSERT_NE(intro.m_goHandTip.Get(), nullptr);
    EXPECT_EQ(intro.m_goHandTip->GetTransform().Parent(), intro.m_goButton.Get());
    EXPECT_EQ(intro.m_goHandTipWide->GetTransform().Parent(), intro.m_goButtonWide.Get());
    EXPECT_EQ(intro.m_goButton->GetSceneObject().Name(), "Go") << "the first task's go button, not the Date button";
    // StepToTheBalloon returns as soon as one balloon exists. Another 150 frames pass before the
    // recount, so that a second one arriving late would be caught.
    Step(5 * 30);
    EXPECT_EQ(Engine::FindObjectsOfType<GameMapMissionLetterButton>().size(), 1u) << "one balloon only";

    letters.front()->OnClick();
    Step(5 * 30);
    const std::vector<MissionDataPtr>& slots = MissionController::GetInstance().GetMissionDatas();
    // The size is asserted before any slot is indexed, and slot 0 is asserted non-null before its
    // fields are read; with EXPECT in their place a failure would run on into an invalid access.
    ASSERT_EQ(slots.size(), 3u);
    ASSERT_NE(slots[0], nullptr);
    EXPECT_EQ(slots[0]->m_realID, 1);
    EXPECT_EQ(slots[0]->m_heart, 100);
    EXPECT_EQ(slots[1], nullptr);
    EXPECT_EQ(slots[2], nullptr);
}

TEST_F(MapSceneRoadTest, TheIntroReplayedBeforeTheFirstWinOpensTheHeldMissionInsteadOfDealingACopy)
{
    StartGame();
    Enter(WeppSceneID::Map);
    std::vector<GameMapMissionLetterButton*> letters = StepToTheBalloon();
    ASSERT_EQ(letters.size(), 1u);
    letters.front()->OnClick();
    Step(5 * 30);
    ASSERT_EQ(SlotMissions(), (std::vector<int>{1, -1, -1}));
    // Kept only to compare addresses later. A freshly dealt mission 1 in slot 0 would give the
    // same {1, -1, -1}, so the ids alone cannot tell the held mission from a replacement.
    const MissionData* held = MissionController::GetInstance().GetMissionDatas()[0].get();

    // Off to a scene that is no task of the mission (as the debug scene list goes) and back: the
    // first mission is still open, so the intro plays again with its balloon.
    Enter(WeppSceneID::Spa);
    ASSERT_EQ(ActiveScene(), "Spa");
    Enter(WeppSceneID::Map);
    ASSERT_EQ(ActiveScene(), "Map");
    EXPECT_EQ(SlotMissions(), (std::vector<int>{1, -1, -1}));
    // The earlier pointers belong to the map that was left, so the balloons are looked up anew
    // before one is tapped.
    letters = StepToTheBalloon();
    ASSERT_EQ(letters.size(), 1u) << "the intro replays";
    letters.front()->OnClick();
    Step(5 * 30);
    EXPECT_EQ(SlotMissions(), (std::vector<int>{1, -1, -1})) << "no second copy of the first mission";
    EXPECT_EQ(MissionController::GetInstance().GetMissionDatas()[0].get(), held) << "the held mission is kept";
    const GameMapUI* ui = Engine::FindObjectOfType<GameMapUI>();
    ASSERT_NE(ui, nullptr);
    const MissionPopup* popup = ui->ActiveMissionPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsShown()) << "the letter opens the held mission's card";
}

TEST_F(MapSceneRoadTest, OnTheFirstCardTheHandPointsAtTheGoButtonAndTheCardDrawsTheCupidOnScreenBesideIt)
{
    Engine::SceneObject* hand = OpenTheFirstCard();
    ASSERT_NE(hand, nullptr) << "the hand shows once the card is open";
    // The go button is reached through the hand's parent, so the check covers the button the hand
    // really hangs under. OpenTheFirstCard has already ensured that the hand itself is active.
    const Engine::SceneObject& go = hand->GetTransform().Parent()->GetSceneObject();
    EXPECT_TRUE(go.ActiveInHierarchy()) << "over a go button the player can tap";

    const GameMapUI* ui = Engine::FindObjectOfType<GameMapUI>();
    const MissionPopup* popup = ui->ActiveMissionPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsShown());
    Step(2);
    ASSERT_TRUE(popup->DrawsCupid()) << "the card draws the cupid";
    // The cupid stands, and its picture shows, at a point of the screen outside the card's body,
    // seen by the player.
    Engine::SceneObject& picture = *popup->m_cupidView->GetSceneObject();
    EXPECT_EQ(Engine::InputScript::WhyUnseen(picture), "");
    // One camera converts both rectangles to screen coordinates, which makes the picture and the
    // card's body comparable with each other and with the screen's width and height.
    const Engine::Camera* camera = picture.GetComponentInParent<Engine::Canvas>()->EventCamera();
    const Engine::Rect view = Engine::UISystem::ScreenRect(*picture.GetComponent<Engine::RectTransform>(), camera);
    const Engine::Rect body =
        Engine::UISystem::ScreenRect(*popup->m_popup->GetComponent<Engine::RectTransform>(), camera);
    EXPECT_GE(view.XMin(), 0.0f);
    EXPECT_LE(view.XMax(), static_cast<float>(Engine::Screen::Width()));
    EXPECT_GE(view.YMin(), 0.0f);
    EXPECT_LE(view.YMax(), static_cast<float>(Engine::Screen::Height()));
    // Screen y grows upwards, so the picture's top edge must be lower than the card's bottom edge.
    // With the card starting at y 450, a picture from 100 to 400 passes and one from 100 to 480
    // fails.
    EXPECT_LT(view.YMax(), body.YMin()) << "below the card, not behind it";
}

TEST_F(MapSceneRoadTest, PastTheFirstTaskTheCardDrawsTheCupidAtItsSpotAndItsTextStartsByTheScreensLeftEdge)
{
    StartGame();
    // The record and the mission are prepared before the map is entered, so the map opens with the
    // first task already behind the player and a folder to tap.
    auto record = Quorvane::WeppRoot::GetInstance<GameRecordStateModel>();
    record->SetIsFirstTaskComplete(true);
    ASSERT_NE(CreateFirstMission(), nullptr);
    Enter(WeppSceneID::Map);
    ASSERT_EQ(ActiveScene(), "Map");
    // The player taps the mission's folder and finds the cupid drawn beside the card.
    EXPECT_EQ(Play("waitfor @" + std::string(FirstFolder) + " 300\nwait 30\ntap @" + FirstFolder +
                   "\nwait 90\nsee @CupidView\n"),
              "");
    const GameMapUI* ui = Engine::FindObjectOfType<GameMapUI>();
    const MissionPopup* popup = ui->ActiveMissionPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsShown());
    EXPECT_TRUE(popup->DrawsCupid());
    const Engine::SceneObject* cupid = Engine::FindObjectOfType<GameMapSceneManager>()->CupidRole()->GetSceneObject();
    EXPECT_LT(Engine::Vector3::Distance(cupid->GetTransform().Position(), popup->m_cupidTransform->Position()), 0.01f)
        << "the cupid stands at the card's spot for it";

    // The opening text is placed on the map's canvas, 60 in from the safe area's left edge
    // (the whole screen here), not from the card's own rect.
    ASSERT_NE(popup->m_canvas.Get(), nullptr);
    EXPECT_EQ(popup->m_canvas->GetSceneObject(), Engine::SceneObject::Find("Map/Canvas_UI"));
    ASSERT_NE(popup->m_safeArea.Get(), nullptr);
    EXPECT_EQ(popup->m_safeArea->GetSceneObject(), Engine::SceneObject::Find("Map/Canvas_UI/SafeArea"));
    // The canvas is centred on x 0, so its left edge is at minus half its width. With the width of
    // 1080 checked below, the expected position is -540 + 60 = -480.
    EXPECT_FLOAT_EQ(popup->GetX(), -popup->m_canvas->GetRect().width / 2 + 60);
    EXPECT_FLOAT_EQ(popup->m_canvas->GetRect().width, 1080.0f);
}

// The first card's task lines and its date placeholder are all in sight, one apart from another.
TEST_F(MapSceneRoadTest, TheFirstCardShowsEachTaskLineAndTheDatePlaceholderApart)
{
    ASSERT_NE(OpenTheFirstCard(), nullptr) << "the card is open";
    const MissionPopup* popup = Engine::FindObjectOfType<GameMapUI>()->ActiveMissionPopup();
    ASSERT_NE(popup, nullptr);
    std::vector<const Engine::SceneObject*> parts;
    // All three task lines are tried, and a line that is absent or inactive is skipped. The count
    // is asserted before the placeholder joins the list, so the placeholder cannot stand in for a
    // missing task line.
    for (const char* line : {"Tasks/Task0/Task/Go", "Tasks/Task1/Task/Go", "Tasks/Task2/Task/Go"})
        if (Engine::Transform* go = popup->m_popup->GetTransform().Find(line);
            go && go->GetSceneObject().ActiveInHierarchy())
            parts.push_back(&go->GetSceneObject());
    ASSERT_EQ(parts.size(), 2u) << "mission 1's two tasks";
    ASSERT_NE(popup->m_datePlaceholder.Get(), nullptr);
    parts.push_back(popup->m_datePlaceholder.Get());
    std::vector<Engine::Rect> rects;
    for (const Engine::SceneObject* part : parts) {
        EXPECT_THAT(Engine::InputScript::WhyUnseen(*part, true), ::testing::IsEmpty()) << part->Name();
        const Engine::Camera* camera = part->GetComponentInParent<Engine::Canvas>()->EventCamera();
        rects.push_back(Engine::UISystem::ScreenRect(*part->GetComponent<Engine::RectTransform>(), camera));
    }
    // Starting j at i + 1 compares each pair once and never a rectangle with itself: three parts
    // give the pairs 0-1, 0-2 and 1-2.
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(rects[i].Overlaps(rects[j])) << parts[i]->Name() << " and " << parts[j]->Name();
}

TEST_F(MapSceneRoadTest, ABowDroppedOverTheCupidsBodyHitsItsColliderAndBesideItMisses)
{
    StartGame();
    Enter(WeppSceneID::Map);
    ASSERT_EQ(ActiveScene(), "Map");
    auto* scene = Engine::FindObjectOfType<GameMapSceneManager>();
    ASSERT_NE(scene, nullptr);
    Quorvane::WeppRoleEntity* cupid = scene->CupidRole();
    ASSERT_NE(cupid, nullptr);
    const Engine::Camera* camera = Engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // The world point goes through the main camera to a screen point, as a drop on the screen
    // would. All hits are searched, not just the first, because other colliders can lie under the
    // same point.
    auto hitsCupid = [&](Engine::Vector3 world) {
        for (const Engine::RaycastHit& hit : Quorvane::QzCollider::GetHitList(camera->WorldToScreenPoint(world)))
            if (hit.collider && hit.collider->GetSceneObject()->Name() == GameMapIntroManager::CupidColliderName)
                return true;
        return false;
    };
    // The cupid's position is raised by one unit to aim at the body. The miss is taken five units
    // to the side at the same height, so the two casts differ only in x.
    const Engine::Vector3 body = cupid->GetTransform().Position() + Engine::Vector3{0.0f, 1.0f, 0.0f};
    EXPECT_TRUE(hitsCupid(body));
    EXPECT_FALSE(hitsCupid(body + Engine::Vector3{5.0f, 0.0f, 0.0f}));
}

TEST_F(MapSceneRoadTest, APendingLevelUpOfThreeGiftsShowsThreeDressItemsInTheMiddleGrid)
{
    StartGame();
    // The level-up is stored before the map is entered, so it is already pending when the map
    // opens. m_giftCount has to agree with the number of ids in m_gifts, here three.
    CupidLevelUpData levelUp;
    levelUp.m_preLevel = 1;
    levelUp.m_curLevel = 2;
    levelUp.m_giftCount = 3;
    levelUp.m_gifts = {"cupid_hair_007", "cupid_wings_007", "cupid_suit_007"};
    Quorvane::WeppRoot::GetInstance<GameRecordStateModel>()->SetCupidLevelUpDatas({levelUp});
    Enter(WeppSceneID::Map);
    ASSERT_EQ(ActiveScene(), "Map");
    const GameMapUI* ui = Engine::FindObjectOfType<GameMapUI>();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->m_levelReachedGrid1.Get(), nullptr);
    Engine::SceneObject& grid = *ui->m_levelReachedGrid1;
    // Waits up to 600 frames for both conditions, since an active grid may not have its three
    // items yet. The loop also ends on a timeout, so the grid is asserted again below.
    for (int frame = 0; frame < 20 * 30 && !(grid.ActiveInHierarchy() && ui->m_reachedItems.size() == 3); ++frame)
        Step();
    ASSERT_TRUE(grid.ActiveInHierarchy());
    std::vector<std::string> shown;
    // Only the grid's direct children count as slots, and inactive ones are skipped. Inside a
    // slot, the search includes inactive objects, so an item that is still hidden is counted as
    // well.
    for (int i = 0; i < grid.GetTransform().ChildCount(); ++i)
        if (Engine::SceneObject& slot = grid.GetTransform().GetChild(i)->GetSceneObject(); slot.ActiveSelf())
            if (const auto* item = slot.GetComponentInChildren<GameCupidDuItem>(true))
                shown.push_back(item->ItemId());
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_FALSE(ui->m_levelReachedGrid->ActiveSelf());
    EXPECT_FALSE(ui->m_levelReachedGrid2->ActiveSelf());
}

} // namespace
