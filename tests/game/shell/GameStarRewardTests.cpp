// The reward stars on their own: how a value is shared among stars, the idle star's own flight,
// taps and swipes, the scene's star sprite, and the star progress bar's full effect.

#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/model/record/GameGlobalData.h"
#include "game/shell/GameGenerateStarView.h"
#include "game/shell/GameGoldMoveView.h"
#include "game/shell/GoldScoreBarView.h"
#include "game/shell/ProgressBarControl.h"
#include "game/shell/ProgressModule.h"
#include "studio/core/WeppLoad.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Game;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// Follows reward stars from the sharing of a value to the arrival of each share. A star waits, or
// is sent by a tap, a swipe or a direct call; it then flies to the "statesIcon" object and reports
// its value through a signal that the fixture records. Sprite choice, the percentage bar and the
// score icon's trip to the task panel are tested apart from that flight.
TEST(GameGenerateStarView, SharesAlwaysAddUpToTheValueAndTheLastTakesTheRest)
{
    struct Case {
        int count, value;
        std::vector<int> shares;
    };
    // The rows agree with one rule. A value that divides evenly is split equally: 35 over 5 gives
    // 7 each. Otherwise the value is divided by one star fewer, rounded down, and the last star
    // takes the rest: 10 over 4 gives 10 / 3 = 3 three times and then 1, and 10 over 3 gives 5, 5
    // and 0. A count of zero or less gives no shares.
    const Case cases[] = {
        {5, 35, {7, 7, 7, 7, 7}}, {3, 10, {5, 5, 0}}, {1, 9, {9}}, {4, 10, {3, 3, 3, 1}},
        {2, 7, {7, 0}},           {3, 0, {0, 0, 0}},  {0, 35, {}}, {-2, 35, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.count << " stars worth " << c.value);
        EXPECT_THAT(GameGenerateStarView::ShareOut(c.count, c.value), ElementsAreArray(c.shares));
    }
}

TEST(GameGoldMoveView, TheHeartSpriteBelongsToTheBodyAndDanceScenes)
{
    using S = WeppSceneID;
    for (S id : {S::DressUp, S::Makeup, S::NailSalon, S::Spa, S::Gym, S::Kiss, S::Dance})
        EXPECT_TRUE(UsesHeartSprite(id)) << ToString(id);
    for (S id : {S::CoverPage, S::Map, S::CoverShoot, S::Hair, S::DateGame_Park})
        EXPECT_FALSE(UsesHeartSprite(id)) << ToString(id);
}

class GoldStarTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Stars find their target by this name, so it must exist before any star flies. It stands
        // at y 4, above the stars.
        Engine::SceneObject::Create("statesIcon")->GetTransform().SetPosition({0, 4, 0});
        m_signal->AddListener([this](int value) { arrived.push_back(value); });
    }
    // A star instance (root and its "Gold" child) at a world position, with a box to be swiped.
    GameGoldMoveView* MakeStar(Engine::Vector3 position, int value = 1)
    {
        auto* root = Engine::SceneObject::Create("Star");
        root->GetTransform().SetPosition(position);
        auto* gold = Engine::SceneObject::Create("Gold");
        // Passing false keeps the child's local position, so the gold sits exactly on the root's
        // world position.
        gold->GetTransform().SetParent(&root->GetTransform(), false);
        gold->AddComponent<Engine::Image>();
        gold->AddComponent<Engine::BoxCollider>();
        // The view sits on the "Gold" child together with the image and the collider, not on the
        // root.
        auto* star = gold->AddComponent<GameGoldMoveView>();
        star->goldFlyToScoreBarFinishSignal = m_signal;
        star->value = value;
        return star;
    }
    static int StarsLeft()
    {
        int count = 0;
        for (auto* object : Engine::FindObjectsOfType<GameGoldMoveView>())
            count += object ? 1 : 0;
        return count;
    }

    std::shared_ptr<GoldFlyToScoreBarFinishSignal> m_signal = std::make_shared<GoldFlyToScoreBarFinishSignal>();
    std::vector<int> arrived;
};

TEST_F(GoldStarTest, AnUntouchedStarFliesByItselfAfterItsIntroAndWait)
{
    GameGoldMoveView* star = MakeStar({0, -4, 0}, 6);
    Step(); // first frame: the intro starts
    // The time is counted in frames at 60 a second and stops just short of the end of the wait.
    // The star is then still shaking and not yet flying.
    Step(static_cast<int>((GameGoldMoveView::IntroTime + star->destoryTime) * 60) - 3);
    EXPECT_FALSE(star->isPlaingAni);
    EXPECT_EQ(star->playAnimStepIndex, 2);
    EXPECT_TRUE(star->playShakePos);
    // Six frames carry it over the end of the wait: the shaking stops and the flight begins, but
    // the value hasn't been delivered yet.
    Step(6);
    EXPECT_TRUE(star->isPlaingAni);
    EXPECT_FALSE(star->playShakePos);
    EXPECT_THAT(arrived, IsEmpty());
    // The value is delivered on landing, and the star is gone by then. The two extra frames allow
    // for rounding.
    Step(static_cast<int>(GameGoldMoveView::FlyTime * 60) + 2);
    EXPECT_THAT(arrived, ElementsAre(6));
    EXPECT_EQ(StarsLeft(), 0);
}

TEST_F(GoldStarTest, ATapSendsAStarOnceAndItLandsOnTheIconWithItsShare)
{
    GameGoldMoveView* star = MakeStar({0, -4, 0}, 7);
    Step(2);
    Engine::PointerEventData tap;
    star->OnPointerClick(tap);
    Step(10);
    // By now the star is in flight. Neither another tap nor a direct call may start it again, or
    // its 7 would be counted twice.
    star->OnPointerClick(tap);
    star->FlyToTarget();
    EXPECT_EQ(star->curStatusIndex, 1);
    // A flying star no longer takes pointer hits.
    EXPECT_FALSE(star->GetSceneObject()->GetComponent<Engine::Image>()->RaycastTarget());
    Step(60);
    EXPECT_THAT(arrived, ElementsAre(7));
    EXPECT_EQ(StarsLeft(), 0);
}

TEST_F(GoldStarTest, WithoutTheHudIconAStarStaysWhereItIsAndGivesNothing)
{
    Engine::Object::Destroy(Engine::SceneObject::Find("statesIcon"));
    // Destruction needs a frame to take effect; without it the star could still find the icon.
    Step();
    GameGoldMoveView* star = MakeStar({0, -4, 0}, 7);
    Step();
    star->FlyToTarget();
    Step(120);
    // The star is marked as playing, yet after two seconds it hasn't moved from y -4 and has sent
    // no value.
    EXPECT_TRUE(star->isPlaingAni);
    EXPECT_THAT(arrived, IsEmpty());
    EXPECT_FLOAT_EQ(star->GetTransform().Position().y, -4.0f);
}

TEST_F(GoldStarTest, ASwipeSendsEveryIdleStarUnderThePointerAndNoOther)
{
    auto* camera = Engine::SceneObject::Create("Camera_UI")->AddComponent<Engine::Camera>();
    camera->GetTransform().SetPosition({0, 0, -10});
    // An orthographic camera of size 5 at the origin sees y from -5 to 5, so the stars at y -3 are
    // in view.
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    std::vector<GameGoldMoveView*> stars;
    // The value is x + 10, which gives 7, 10, 13 and 16, so the list of arrivals tells which stars
    // flew and in what order.
    for (float x : {-3.0f, 0.0f, 3.0f, 6.0f})
        stars.push_back(MakeStar({x, -3, 0}, static_cast<int>(x) + 10));
    for (auto* star : stars)
        star->uiCamera = camera;
    Step(2);
    // The pointer visits the first three stars, but each drag event goes to the first star, as it
    // does when a swipe begins there. The others must therefore be found from the pointer's
    // position. The fourth is never touched and stays idle.
    for (int i = 0; i < 3; ++i) {
        const Engine::Vector3 screen =
            camera->WorldToScreenPoint(stars[static_cast<size_t>(i)]->GetTransform().Position());
        Engine::PointerEventData drag;
        drag.position = {screen.x, screen.y};
        stars[0]->OnDrag(drag);
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(stars[static_cast<size_t>(i)]->isPlaingAni) << i;
    EXPECT_FALSE(stars[3]->isPlaingAni);
    Step(60);
    EXPECT_THAT(arrived, ElementsAre(7, 10, 13));
}

TEST_F(GoldStarTest, StarsShowTheHeartInTheSpaAndKeepTheirGoldInTheCoverShoot)
{
    auto heart = Engine::Sprite::FromTexture(std::make_shared<Engine::Texture2D>(24, 20));
    // The loader answers for one sprite path and returns null for the rest. It is static, so it is
    // reset at the end of the test.
    Quorvane::WeppLoad::SetAssetLoader([heart](std::type_index kind, std::string_view path) -> std::shared_ptr<void> {
        return kind == typeid(Engine::Sprite) && path == HeartSpriteName ? heart : nullptr;
    });
    auto gold = Engine::Sprite::FromTexture(std::make_shared<Engine::Texture2D>(8, 8));
    auto data = std::make_shared<GameGlobalData>();
    const std::pair<WeppSceneID, bool> cases[] = {
        {WeppSceneID::Spa, true}, {WeppSceneID::CoverShoot, false}, {WeppSceneID::Hair, false}};
    for (const auto& [scene, hearts] : cases) {
        SCOPED_TRACE(ToString(scene));
        data->SetCurSceneID(scene);
        GameGoldMoveView* star = MakeStar({0, 0, 0});
        auto* image = star->GetSceneObject()->GetComponent<Engine::Image>();
        image->SetSprite(gold);
        star->m_GameData = data;
        // SetIcon is called directly, after the scene id and the gold sprite are in place, so no
        // frame is needed.
        star->SetIcon();
        ASSERT_NE(image->GetSprite(), nullptr);
        // A copy of the heart, not the shared sprite itself.
        EXPECT_EQ(image->GetSprite() != gold, hearts);
        EXPECT_NE(image->GetSprite(), heart);
    }
    Quorvane::WeppLoad::SetAssetLoader(nullptr);
}

class StarProgressBarTest : public Testing::EngineTest {};

TEST_F(StarProgressBarTest, TheFullEffectShowsOnlyAtAHundredPercentAndAlwaysHides)
{
    auto* bar = Engine::SceneObject::Create("Bar")->AddComponent<ProgressBarControl>();
    auto* full = Engine::SceneObject::Create("Full");
    bar->fullEffect = full;
    Step();
    EXPECT_FALSE(full->ActiveSelf()) << "hidden on the first frame";
    // At 99 a request to show is ignored. At 100 it is obeyed, and a request to hide works at 100
    // too.
    bar->mprecent = 99;
    bar->ShowFullAnim(true);
    EXPECT_FALSE(full->ActiveSelf());
    bar->mprecent = 100;
    bar->ShowFullAnim(true);
    EXPECT_TRUE(full->ActiveSelf());
    bar->mprecent = 100;
    bar->ShowFullAnim(false);
    EXPECT_FALSE(full->ActiveSelf());
}

TEST_F(StarProgressBarTest, CountsShowAtOnceAndAnimateToTheirShareThenReportIt)
{
    auto* bar = Engine::SceneObject::Create("Bar")->AddComponent<ProgressBarControl>();
    bar->ProgressMainImage = Engine::SceneObject::Create("Fill")->AddComponent<Engine::Image>();
    bar->progressNum = Engine::SceneObject::Create("Count")->AddComponent<Engine::Text>();
    bar->progressBarSignal = std::make_shared<ProgressBarSignal>();
    std::vector<int> reported;
    bar->progressBarSignal->AddListener([&reported](int percent) { reported.push_back(percent); });
    Step();
    // updateStatus sets the text and the fill at once, with no frame in between.
    bar->updateStatus(0, 3);
    EXPECT_EQ(bar->progressNum->GetText(), "0/3");
    EXPECT_FLOAT_EQ(bar->ProgressMainImage->FillAmount(), 0.0f);
    // The text changes at once, while the fill moves over time. One of three becomes the whole
    // percentage 33, so the fill ends at 0.33 and not at a third.
    bar->setProgressPrecent(1, 3);
    EXPECT_EQ(bar->progressNum->GetText(), "1/3");
    Step(15);
    EXPECT_GT(bar->ProgressMainImage->FillAmount(), 0.0f);
    EXPECT_LT(bar->ProgressMainImage->FillAmount(), 0.33f);
    Step(20);
    EXPECT_NEAR(bar->ProgressMainImage->FillAmount(), 0.33f, 1e-4f);
    EXPECT_EQ(bar->progressPrecent(), 33);
    // One report in all: neither the direct update nor the steps of the animation send anything,
    // just the final percentage.
    EXPECT_THAT(reported, ElementsAre(33));

    // A maximum of zero shows an empty bar instead of dividing by it.
    bar->updateStatus(2, 0);
    EXPECT_EQ(bar->progressNum->GetText(), "2/0");
    EXPECT_FLOAT_EQ(bar->ProgressMainImage->FillAmount(), 0.0f);
    EXPECT_EQ(bar->progressPrecent(), 0);
}

} // namespace

namespace {

class GoldScoreBarTest : public Testing::EngineTest {};

TEST_F(GoldScoreBarTest, ACompletedTaskTakesTheIconToThePanelAndBringsItBack)
{
    auto* bar = Engine::SceneObject::Create("Bar")->AddComponent<GoldScoreBarView>();
    auto* icon = Engine::SceneObject::Create("statesIcon");
    icon->GetTransform().SetPosition({1, 2, 0});
    // The icon starts away from the origin, so its return to (1, 2) can be told from a reset to
    // zero.
    bar->TargetGold = icon;
    Step();
    bar->TaskCompleteMove({5, -3, 0});
    // The outward move is over within these 49 frames, a little more than 0.8 seconds.
    Step(49);
    EXPECT_NEAR(icon->GetTransform().Position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(icon->GetTransform().Position().y, -3.0f, 1e-4f);
    // The first 30 frames are the wait at the panel, the next 30 fall in the shrinking.
    Step(30 + 30);
    EXPECT_LT(icon->GetTransform().LocalScale().x, 0.5f) << "shrinking after the half-second wait";
    // After another half second the icon is back at its starting place in full size, ready for the
    // next completed task.
    Step(30);
    EXPECT_EQ(icon->GetTransform().Position(), Engine::Vector3(1, 2, 0));
    EXPECT_EQ(icon->GetTransform().LocalScale(), Engine::Vector3::One());
}

} // namespace
