// The profile's game-services buttons: which show by platform and age, and which clicks count.

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "publishing/views/GameCenterView.h"
#include "tests/publishing/views/AgeGateFixture.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Vostrel::Publishing::GameCenter;

namespace {

// A button double that is known either by key or by id. With usesId set it reports an empty key,
// so a view that goes by keys cannot recognise it even though it was built with a known one.
struct KeyButton : Quorvane::IWeppUIButton {
    explicit KeyButton(std::string k, bool id = false) : key(std::move(k)), usesId(id) {}
    bool UseButtonID() const override { return usesId; }
    Game::WeppUIButtonID ButtonID() const override { return Game::WeppUIButtonID::None; }
    std::string ButtonKey() const override { return usesId ? std::string() : key; }
    std::string key;
    bool usesId;
};

class GameCenterViewTest : public Testing::AgeGateTest {
protected:
    // The three objects are made by hand in place of a prefab; Refresh switches them, so they must
    // be assigned before it is called.
    GameCenter* MakeView()
    {
        auto* view = Engine::SceneObject::Create("Profile")->AddComponent<GameCenter>();
        view->GameCenterIOS = Engine::SceneObject::Create("GameCenterIOS");
        view->GameCenterGP = Engine::SceneObject::Create("GameCenterGP");
        view->LeaderBoardGP = Engine::SceneObject::Create("LeaderBoardGP");
        return view;
    }
};

TEST_F(GameCenterViewTest, TheButtonsFollowThePlatformAndTheAgeGate)
{
    struct Case {
        Engine::RuntimePlatform platform;
        int age;
        bool showLeaderboard;
        bool ios, gp, board;
    };
    // On Android 13 is the boundary: at 12 nothing shows, at 13 the games button does. The
    // leaderboard button needs the age and its own switch, as the second row shows. On iOS only
    // its own button appears, and on Linux none, whatever the age.
    const Case cases[] = {
        {Engine::RuntimePlatform::Android, 13, true, false, true, true},
        {Engine::RuntimePlatform::Android, 13, false, false, true, false},
        {Engine::RuntimePlatform::Android, 12, true, false, false, false},
        {Engine::RuntimePlatform::Android, 11, true, false, false, false},
        {Engine::RuntimePlatform::IPhonePlayer, 20, true, true, false, false},
        {Engine::RuntimePlatform::IPhonePlayer, 11, true, false, false, false},
        {Engine::RuntimePlatform::LinuxPlayer, 20, true, false, false, false},
        {Engine::RuntimePlatform::LinuxEditor, 20, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "age " << c.age << ", leaderboard " << c.showLeaderboard);
        // Platform and age are set before Refresh, which has to see both.
        Engine::Application::SetPlatform(c.platform);
        Service().SetAgeGateAge(c.age);
        // A new view with new objects for each case, so that no button state is left from the row
        // before.
        GameCenter* view = MakeView();
        view->m_ShowGPLeaderBoard = c.showLeaderboard;
        view->Refresh();
        EXPECT_EQ(view->GameCenterIOS->ActiveSelf(), c.ios);
        EXPECT_EQ(view->GameCenterGP->ActiveSelf(), c.gp);
        EXPECT_EQ(view->LeaderBoardGP->ActiveSelf(), c.board);
    }
}

// Five clicks give three calls, so two of them must open nothing. The order of the calls is
// checked as well.
TEST_F(GameCenterViewTest, OnlyKeyedClicksOnAShownViewOpenTheServicesScreens)
{
    GameCenter* view = MakeView();
    KeyButton board("Profile_GameCenter"), achievements("Profile_Achievement"), other("Profile_Other");
    KeyButton byId("Profile_GameCenter", true), map("GameCenter");
    view->OnUIButtonClick(&board);
    view->OnUIButtonClick(&achievements);
    view->OnUIButtonClick(&other);
    view->OnUIButtonClick(&byId);
    view->OnUIButtonClick(&map);
    EXPECT_THAT(social->calls, ElementsAre("ShowLeaderboard", "ShowAchievements", "ShowAchievements"));
    // Cleared so that the last check sees only calls made after the view was hidden.
    social->calls.clear();
    // The click is delivered by a direct call even though the object is inactive, so the view
    // itself has to turn it away.
    view->GetSceneObject()->SetActive(false);
    view->OnUIButtonClick(&board);
    EXPECT_THAT(social->calls, IsEmpty());
}

} // namespace
