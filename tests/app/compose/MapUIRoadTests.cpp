// The shipped map's overlay on the game's road: the skip button's tasks reach the saved record, the
// level-reached panel darkens the map behind it and shows its make-up and nail gifts with their
// icons, and the time-bonus gifts sit inside the panel and the screen.

#include "engine/input/InputScript.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/IGameDB.h"
#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/missions/MissionController.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/map/GameCupidDuItem.h"
#include "game/scenes/map/GameMapUI.h"
#include "studio/core/WeppRoot.h"
#include "studio/core/WeppSignals.h"
#include "tests/app/compose/GameRoadTest.h"
#include "tests/studio/core/FakeButton.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace Game;

namespace {

class MapUIRoadTest : public Testing::GameRoadTest {
protected:
    // The game up to its cover page, the introduction marked as seen.
    std::shared_ptr<GameRecordStateModel> StartPastTheIntro()
    {
        StartGame();
        // Without a cover page there is no intro to skip, and the null result lets the calling
        // test stop at its first assertion. The skip must come before the map is entered, or the
        // map would open with the introduction.
        if (!Cover())
            return nullptr;
        Cover()->SkipIntro();
        return Quorvane::WeppRoot::GetInstance<GameRecordStateModel>();
    }
    // Steps until the level-reached panel has shown its gifts (at most 20 s).
    GameMapUI* StepToTheReachedPanel()
    {
        GameMapUI* ui = Engine::FindObjectOfType<GameMapUI>();
        // A timeout is not reported here: the map's UI is returned either way, so the caller has
        // to check showReachedEnable itself. The result is null only when no map UI was found.
        for (int frame = 0; frame < 1200 && ui && !ui->showReachedEnable; ++frame)
            Step();
        // The flag alone does not mean that the panel has come to rest, so 120 more frames run
        // before anything is measured.
        Step(120);
        return ui;
    }
    static std::string FirstId(const CupidGiftDictionary& gifts)
    {
        // Categories without gifts are passed over, and the first gift of the first filled one is
        // taken. When all are empty the result is an empty id, which the tests reject before using
        // it.
        for (const auto& [category, list] : gifts)
            if (!list.empty())
                return list.front()->GetID();
        return {};
    }
    // The grid's dress items that show.
    static std::vector<GameCupidDuItem*> ShownItems(Engine::SceneObject* grid)
    {
        // The search includes inactive items and then filters by ActiveInHierarchy, so an item
        // under a hidden parent is left out too. The order found is kept, and tests rely on it to
        // match item i with gift i.
        std::vector<GameCupidDuItem*> shown;
        if (grid)
            for (GameCupidDuItem* item : grid->GetComponentsInChildren<GameCupidDuItem>(true))
                if (item->GetSceneObject()->ActiveInHierarchy())
                    shown.push_back(item);
        return shown;
    }
    // Whether the element's corners lie inside the other's.
    static bool Inside(const Engine::SceneObject& inner, const Engine::SceneObject& outer)
    {
        const auto* a = inner.GetComponent<Engine::RectTransform>();
        const auto* b = outer.GetComponent<Engine::RectTransform>();
        if (!a || !b)
            return false;
        Engine::Vector3 in[4], out[4];
        a->GetWorldCorners(in);
        b->GetWorldCorners(out);
        // Corners 0 and 2 are diagonally opposite, so together they give the outer box; min and
        // max keep it valid when the element is mirrored. All four inner corners are tested and
        // the edges count as inside: for a box from x 0 to 10, a corner at 10 passes and one at
        // 10.1 does not.
        const float left = std::min(out[0].x, out[2].x), right = std::max(out[0].x, out[2].x);
        const float bottom = std::min(out[0].y, out[2].y), top = std::max(out[0].y, out[2].y);
        return std::all_of(std::begin(in), std::end(in), [&](const Engine::Vector3& corner) {
            return corner.x >= left && corner.x <= right && corner.y >= bottom && corner.y <= top;
        });
    }
};

TEST_F(MapUIRoadTest, SkippedTasksAreInTheSavedRecord)
{
    std::shared_ptr<GameRecordStateModel> record = StartPastTheIntro();
    ASSERT_NE(record, nullptr);
    ASSERT_NE(CreateFirstMission(), nullptr);
    Enter(WeppSceneID::Map);
    ASSERT_EQ(ActiveScene(), "Map");
    GameMapUI* ui = Engine::FindObjectOfType<GameMapUI>();
    ASSERT_NE(ui, nullptr);
    MissionController::GetInstance().OnSelectMissionIndex(0);
    Testing::FakeButton skip("SkipTasks");
    ui->OnButtonClickSignal(&skip);

    auto db = MainBinder().GetInstance<Vostrel::Data::IGameDB>();
    ASSERT_NE(db, nullptr);
    // The check reads the stored text, not the live record, because only the stored text survives
    // a restart. Absent text becomes an empty object, and unreadable text gives a discarded value
    // instead of an exception; both then fail at the contains check.
    const Platform::Json::Value saved =
        Platform::Json::Value::parse(db->LoadStateText("GameRecordState").value_or("{}"), nullptr, false);
    ASSERT_TRUE(saved.contains("missionDatas"));
    const std::vector<MissionDataPtr> slots = MissionController::FromSaved(saved["missionDatas"]);
    ASSERT_FALSE(slots.empty());
    ASSERT_NE(slots[0], nullptr);
    // A mission restored without its tasks would say nothing about skipping, so the task list must
    // hold something before completion is checked.
    EXPECT_FALSE(slots[0]->m_taskDatas.empty());
    EXPECT_TRUE(slots[0]->MissionIsComplete()) << "a restart reads every task done";
}

TEST_F(MapUIRoadTest, ABalloonMadeWhileTheDressPanelIsOpenTakesNoTapsAndShowsOnceItCloses)
{
    ASSERT_NE(StartPastTheIntro(), nullptr);
    Enter(WeppSceneID::Map);
    ASSERT_EQ(ActiveScene(), "Map");
    GameMapUI* ui = Engine::FindObjectOfType<GameMapUI>();
    ASSERT_NE(ui, nullptr);
    // The order matters: the dress panel is opened first, so the balloon is created while it is
    // open. No frame is stepped in this test after the map is entered, so the changes checked have
    // to be made by the calls themselves.
    ui->TweenDu(true, false);
    Engine::SceneObject* balloon = ui->CreateMissionBalloon();
    ASSERT_NE(balloon, nullptr);
    // Walks from the balloon up to the root, since a canvas group on any ancestor can switch off
    // taps for everything below it. One group that does not block raycasts is enough for a no.
    auto takesTaps = [balloon] {
        for (Engine::Transform* at = &balloon->GetTransform(); at; at = at->Parent())
            if (const auto* group = at->GetSceneObject().GetComponent<Engine::CanvasGroup>())
                if (!group->BlocksRaycasts())
                    return false;
        return true;
    };
    const std::vector<Engine::Image*> images = balloon->GetComponentsInChildren<Engine::Image>(true);
    ASSERT_FALSE(images.empty());
    // While the panel is open the first image stands for the balloon; after closing, every image
    // collected here must be fully opaque again. The same pointers are reused, so the balloon has
    // to survive the closing.
    EXPECT_EQ(images.front()->GetColor().a, 0.0f);
    EXPECT_FALSE(takesTaps()) << "a balloon that cannot be seen cannot be tapped";

    ui->TweenDu(false, false);
    EXPECT_TRUE(takesTaps());
    for (const Engine::Image* image : images)
        EXPECT_EQ(image->GetColor().a, 1.0f) << image->GetSceneObject()->Name();
}

TEST_F(MapUIRoadTest, TheLevelReachedPanelIsDarkBehindAndShowsAMakeupAndANailGiftWithTheirIcons)
{
    std::shared_ptr<GameRecordStateModel> record = StartPastTheIntro();
    ASSERT_NE(record, nullptr);
    Enter(WeppSceneID::Map);
    ASSERT_EQ(ActiveScene(), "Map");
    // The gifts are known once the map has read the items; the level-up comes while it is open.
    CupidLevelControl& cupid = CupidLevelControl::GetInstance();
    const std::vector<std::string> gifts = {FirstId(cupid.MakeupCategoryItems()), FirstId(cupid.NailCategoryItems())};
    ASSERT_THAT(gifts, ::testing::Each(::testing::Not(::testing::IsEmpty())));
    CupidLevelUpData levelUp;
    levelUp.m_preLevel = 1;
    levelUp.m_curLevel = 2;
    levelUp.m_giftCount = 2;
    levelUp.m_gifts = gifts;
    // The level, the gifts and the pending flag are all written to the record before the signal is
    // sent, so that whoever handles the signal finds them complete.
    record->SetCupidLevel(2);
    record->SetCupidLevelUpDatas({levelUp});
    record->SetPreLevelUp(true);
    // Cleared just before the panel is triggered, so the LoadIconImage check at the end covers
    // only lines logged from here on, not those from opening the map.
    Log().Clear();
    Quorvane::WeppSignals::cupidLevelUpSignal.Dispatch();
    GameMapUI* ui = StepToTheReachedPanel();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->showReachedEnable);

    ASSERT_NE(ui->m_mask.Get(), nullptr);
    EXPECT_TRUE(ui->m_mask->ActiveInHierarchy());
    const auto* mask = ui->m_mask->GetComponent<Engine::Image>();
    ASSERT_NE(mask, nullptr);
    const Engine::Color shade = mask->GetColor();
    // The largest of the three colour channels is tested, so a strong tint fails as well as a
    // light grey. Black at alpha 0.6 passes, while a red of 0.3 or an alpha of 0.4 fails.
    EXPECT_LE(std::max({shade.r, shade.g, shade.b}), 0.2f);
    EXPECT_GE(shade.a, 0.5f);

    const std::vector<GameCupidDuItem*> shown = ShownItems(ui->m_levelReachedGrid.Get());
    ASSERT_EQ(shown.size(), 2u);
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(gifts[i]);
        EXPECT_EQ(shown[i]->ItemId(), gifts[i]);
        ASSERT_NE(shown[i]->m_icon.Get(), nullptr);
        EXPECT_NE(shown[i]->m_icon->GetSprite(), nullptr) << "the gift's icon is loaded";
        EXPECT_TRUE(Inside(*shown[i]->GetSceneObject(), *ui->m_levelReachedBg));
    }
    // Once the panel has grown and its gifts have popped in, the player sees each icon.
    Step(60);
    for (const GameCupidDuItem* item : shown)
        EXPECT_EQ(Engine::InputScript::WhyUnseen(*item->m_icon->GetSceneObject()), "");
    // The panel pushes the map's interface back in depth; the interface keeps its place, and the
    // closed dress panel stays below the screen.
    ASSERT_NE(ui->m_cupidTweenTransform.Get(), nullptr);
    EXPECT_THAT(Engine::InputScript::WhyUnseen(ui->m_cupidTweenTransform->GetSceneObject()),
                ::testing::HasSubstr("is not on screen"));
    EXPECT_THAT(LinesWith("LoadIconImage"), ::testing::IsEmpty());
}

// Every grid of the panel, its gifts popped in to their full size: no item covers a part of its
// neighbour's icon, and every icon fills most of its item and stays inside it (a dress item, a
// make-up item, a polish, the potion).
TEST_F(MapUIRoadTest, EveryGridsPoppedGiftsStandApartEachIconFillingItsOwnItem)
{
    std::shared_ptr<GameRecordStateModel> record = StartPastTheIntro();
    ASSERT_NE(record, nullptr);
    Enter(WeppSceneID::Map);
    ASSERT_EQ(ActiveScene(), "Map");
    // Gifts not handed out yet (each round's closing hands its own out): a girl's top while one is
    // left, else another of the characters' clothes.
    auto drawGifts = [] {
        CupidLevelControl& cupid = CupidLevelControl::GetInstance();
        std::string top, clothes;
        for (const auto& [category, list] : cupid.DressCategoryItems())
            for (const auto& gift : list) {
                const std::string id = gift ? gift->GetID() : std::string();
                if (top.empty() && id.starts_with("girl_top"))
                    top = id;
                if (clothes.empty() && (id.starts_with("girl_") || id.starts_with("boy_")))
                    clothes = id;
            }
        // The order decides what each round shows, as the rounds take the first count entries: two
        // gives clothing and make-up, three adds the nail gift, four adds the potion.
        return std::vector<std::string>{top.empty() ? clothes : top, FirstId(cupid.MakeupCategoryItems()),
                                        FirstId(cupid.NailCategoryItems()), "potion"};
    };
    GameMapUI* ui = Engine::FindObjectOfType<GameMapUI>();
    ASSERT_NE(ui, nullptr);
    // The corners come back through an array reference because ASSERT macros need a function that
    // returns void. A failed assertion ends only this lambda, not the test around it.
    auto corners = [](const Engine::SceneObject& object, Engine::Vector3(&out)[4]) {
        const auto* rect = object.GetComponent<Engine::RectTransform>();
        ASSERT_NE(rect, nullptr) << object.Name();
        rect->GetWorldCorners(out);
    };
    for (size_t count = 2; count <= 4; ++count) {
        SCOPED_TRACE(std::to_string(count) + " gifts");
        const std::vector<std::string> all = drawGifts();
        ASSERT_THAT(all, ::testing::Each(::testing::Not(::testing::IsEmpty())));
        CupidLevelUpData levelUp;
        // The rounds follow on from one another as a player's levels would: 1 to 2 with two gifts,
        // 2 to 3 with three, 3 to 4 with four.
        levelUp.m_preLevel = static_cast<int>(count) - 1;
        levelUp.m_curLevel = static_cast<int>(count);
        levelUp.m_giftCount = static_cast<int>(count);
        levelUp.m_gifts.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count));
        record->SetCupidLevel(levelUp.m_curLevel);
        record->SetCupidLevelUpDatas({levelUp});
        record->SetPreLevelUp(true);
        Quorvane::WeppSignals::cupidLevelUpSignal.Dispatch();
        ASSERT_TRUE(StepToTheReachedPanel()->showReachedEnable);
        Step(60);
        // The panel has a separate grid for each number of gifts. Looking in the wrong one would
        // find no shown items and fail the count below.
        Engine::SceneObject* grid = count == 4   ? ui->m_levelReachedGrid2.Get()
                                    : count == 3 ? ui->m_levelReachedGrid1.Get()
                                                 : ui->m_levelReachedGrid.Get();
        const std::vector<GameCupidDuItem*> shown = ShownItems(grid);
        ASSERT_EQ(shown.size(), count);
        // Starts far to the left so that the first item has no neighbour to collide with. The
        // comparison relies on the items being listed from left to right in a single row.
        float lastIconRight = -1e9f;
        for (size_t i = 0; i < shown.size(); ++i) {
            SCOPED_TRACE(all[i]);
            ASSERT_NE(shown[i]->m_icon.Get(), nullptr);
            ASSERT_NE(shown[i]->m_icon->GetSprite(), nullptr);
            Engine::Vector3 item[4], icon[4];
            corners(*shown[i]->GetSceneObject(), item);
            corners(*shown[i]->m_icon->GetSceneObject(), icon);
            // An item may overlap its neighbour's margin but not its icon. If the previous icon
            // ends at x 5.0, an item starting at 5.1 passes and one starting at 4.8 fails.
            EXPECT_GE(item[0].x, lastIconRight) << "the item covers a part of the icon before";
            lastIconRight = icon[2].x;
            EXPECT_TRUE(Inside(*shown[i]->m_icon->GetSceneObject(), *shown[i]->GetSceneObject()));
            // The icon's longer side is measured, so a narrow, tall picture is not rejected for
            // its width. In an item 200 wide, that side must be at least 80.
            EXPECT_GE(std::max(icon[2].x - icon[0].x, icon[2].y - icon[0].y), (item[2].x - item[0].x) * 0.4f)
                << "the icon is a speck in its item";
            EXPECT_TRUE(Inside(*shown[i]->GetSceneObject(), *ui->m_levelReachedBg));
        }
        ui->OnReachedButtonClick();
        // The round is over only when the record no longer holds the level-up. Waiting for that
        // keeps the next round's data from being mixed with this one's, and the last 60 frames let
        // the panel settle.
        for (int frame = 0; frame < 600 && !record->CupidLevelUpDatas().empty(); ++frame)
            Step();
        ASSERT_TRUE(record->CupidLevelUpDatas().empty());
        Step(60);
    }
}

TEST_F(MapUIRoadTest, TheTimeBonusGiftsShowInsideThePanelAndTheScreen)
{
    std::shared_ptr<GameRecordStateModel> record = StartPastTheIntro();
    ASSERT_NE(record, nullptr);
    const std::vector<std::string> gifts = CupidLevelControl::GetInstance().RandomTimeBonusGift(2);
    ASSERT_EQ(gifts.size(), 2u);
    record->SetTimeBounsGiftIDs(gifts);
    // Setting the count to its maximum makes the bonus due. This and the gift ids are stored
    // before the map is entered, so the panel comes up without any signal being sent.
    record->SetCurTimeCount(record->MaxTimeCount());
    Enter(WeppSceneID::Map);
    ASSERT_EQ(ActiveScene(), "Map");
    GameMapUI* ui = StepToTheReachedPanel();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->showReachedEnable);

    const std::vector<GameCupidDuItem*> shown = ShownItems(ui->m_levelReachedGrid.Get());
    ASSERT_EQ(shown.size(), 2u);
    ASSERT_NE(ui->m_canvasRect.Get(), nullptr);
    for (GameCupidDuItem* item : shown) {
        SCOPED_TRACE(item->ItemId());
        EXPECT_TRUE(Inside(*item->GetSceneObject(), *ui->m_levelReachedBg));
        // The panel's background could itself reach past the screen, so lying inside it is not
        // enough; each item is checked against the canvas as well.
        EXPECT_TRUE(Inside(*item->GetSceneObject(), *ui->m_canvasRect->GetSceneObject()));
    }
}

} // namespace
