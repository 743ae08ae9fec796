// The rate-us popup's answers to the rate-us service, its ask-me-again tick, and the dialog camera
// it narrows while it shows.

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tags.h"
#include "game/shell/GameCommonButtons.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <tuple>
#include <vector>

using namespace Game;
using ::testing::ElementsAre;

namespace {

// Drives the rate-us popup by button names and frames, and records what it tells its service.
// MakePopup connects each popup to the fixture's recording service, whose answers keep the order
// of the calls. The first test follows the ask-me-again tick into those answers, and the second
// follows the dialog camera's mask from showing to closing.
class RecordingRateUs : public Vostrel::Publishing::NullRateUsService {
public:
    void DialogResultEvent(int result, bool never, bool userAction) override
    {
        answers.emplace_back(result, never, userAction);
    }
    std::vector<std::tuple<int, bool, bool>> answers;
};

class GameRateUsPopupTest : public Testing::EngineTest {
protected:
    GameRateUsPopup* MakePopup()
    {
        auto* popup = Engine::SceneObject::Create("RateUs")->AddComponent<GameRateUsPopup>();
        // Audio is switched off and the tick is a bare object, so the popup needs no sound or
        // prefab here.
        popup->m_NeedAudio = false;
        popup->m_AskTrue = Engine::SceneObject::Create("Tick");
        popup->rateUsService = m_service;
        return popup;
    }
    std::shared_ptr<RecordingRateUs> m_service = std::make_shared<RecordingRateUs>();
};

TEST_F(GameRateUsPopupTest, RateNowKeepsItOpenAndTheCloseButtonReportsTheAskState)
{
    GameRateUsPopup* popup = MakePopup();
    Step(40);
    EXPECT_FALSE(popup->m_AskTrue->ActiveSelf());

    popup->OnButtonClickWithButtonName("AskMe");
    EXPECT_TRUE(popup->mAskStatus);
    EXPECT_TRUE(popup->m_AskTrue->ActiveSelf());
    popup->OnButtonClickWithButtonName("RateNow");
    EXPECT_FALSE(popup->IsClosing());

    popup->OnButtonClickWithButtonName("Later");
    popup->CloseBtnClick(); // a second close while closing reports nothing more
    using Answer = std::tuple<int, bool, bool>;
    // RateNow reports 0 and leaves the popup open; Later reports 2 and closes it. Both carry true
    // in second place because AskMe had set the tick before either button was pressed.
    EXPECT_THAT(m_service->answers, ElementsAre(Answer{0, true, false}, Answer{2, true, false}));
    EXPECT_TRUE(popup->IsClosing());
}

TEST_F(GameRateUsPopupTest, TheDialogCameraSeesDefaultAndUiWhileItShowsAndGetsItsMaskBack)
{
    Engine::LayerMask::Define(5, "UI");
    auto* camera = Engine::SceneObject::Create(GameRateUsPopup::DialogCameraName)->AddComponent<Engine::Camera>();
    // The mask starts as Everything, which differs from the narrowed one, so both the change and
    // its return can be seen.
    camera->SetCullingMask(Engine::LayerMask::Everything);
    std::vector<bool> lent;
    GameRateUsPopup::MissionPopupShowHide = [&lent](bool shown, Engine::Transform*, Engine::Vector3) {
        lent.push_back(shown);
    };

    GameRateUsPopup* popup = MakePopup();
    Step(40);
    EXPECT_EQ(camera->CullingMask(), Engine::LayerMask::GetMask({"Default", "UI"}));
    popup->CloseBtnClick();
    Step(40);
    EXPECT_EQ(camera->CullingMask(), Engine::LayerMask::Everything);
    EXPECT_THAT(lent, ElementsAre(true, false));
    // The callback is static and holds a reference to the local vector, so it must be cleared
    // before the test returns.
    GameRateUsPopup::MissionPopupShowHide = nullptr;
}

} // namespace
