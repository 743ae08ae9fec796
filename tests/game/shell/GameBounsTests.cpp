// The bonus counter's flying item from the shipped template and its clearing flight, and the debug
// skip popup's one answer per showing, from its shipped template.

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/shell/GameBouns.h"
#include "game/shell/GameDebugSkipRVPopup.h"
#include "studio/core/WeppLoad.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Game;
using ::testing::ElementsAre;

namespace {

// Steps two pieces of shell interface through their animations and checks them at chosen frames.
// The bonus view works on a record shared with the fixture, so the tests can compare the saved
// count with the text on screen while an item or the icon flies. The popup is made from its
// template once for each answer, and its callback collects what it reports. The frame counts
// passed to Step follow the animations' lengths, so a change of timing there needs new counts
// here.
class GameBounsViewTest : public Testing::EngineTest {
protected:
    GameBounsView* MakeView()
    {
        auto* view = Engine::SceneObject::Create("BounsView")->AddComponent<GameBounsView>();
        auto* icon = Engine::SceneObject::Create("Icon");
        icon->GetTransform().SetPosition({50, 60, 0});
        view->mBounsIcon = icon;
        view->mMniBounsParent = Engine::SceneObject::Create("Flying");
        view->mBounsCountText = Engine::SceneObject::Create("Count")->AddComponent<Engine::Text>();
        view->recordStateModel = m_record;
        // The references and the record are filled in before this first frame, so start-up work in
        // it finds them.
        Step();
        return view;
    }
    std::shared_ptr<GameRecordStateModel> m_record = std::make_shared<GameRecordStateModel>();
};

TEST_F(GameBounsViewTest, ABonusFliesFromTheShippedTemplateAndCountsOnArrival)
{
    GameBounsView* view = MakeView();
    // Read instead of assumed to be zero; the later checks are relative to it.
    const int count = m_record->BounsCount();
    view->GenerateBouns({1, 2, 0});
    Engine::Transform& flying = view->mMniBounsParent->GetTransform();
    ASSERT_EQ(flying.ChildCount(), 1);
    EXPECT_EQ(flying.GetChild(0)->Position(), (Engine::Vector3{1, 2, 0}));
    // The item is still in the air: making it must not count it already.
    EXPECT_EQ(m_record->BounsCount(), count);
    Step(62);
    EXPECT_EQ(m_record->BounsCount(), count + 1);
    EXPECT_EQ(view->mBounsCountText->GetText(), std::to_string(count + 1));
    EXPECT_EQ(flying.ChildCount(), 0);
}

TEST_F(GameBounsViewTest, ClearingCountsTheTextDownAndFliesTheIconWithoutTouchingTheSavedCount)
{
    GameBounsView* view = MakeView();
    auto* icon = Engine::SceneObject::Create("FlyIcon");
    for (const char* name : {"Party_Trailing_001", "Party_Boom_001"}) {
        auto* effect = Engine::SceneObject::Create(name);
        effect->GetTransform().SetParent(&icon->GetTransform(), false);
        effect->AddComponent<Engine::ParticleSystem>();
    }
    view->_flyIcon = icon;
    // Starts inactive, so that the later ActiveSelf check proves that the flight switched it on.
    icon->SetActive(false);
    // The record and the text start equal; at the end the text is 0 while the record still holds
    // 7.
    m_record->SetBounsCount(7);
    view->mBounsCountText->SetText("7");

    view->StartBounsClean({0.5f, 0.5f, 0});
    // Checkpoints from the start: at 13 frames the view is in place and the icon active, at 33 the
    // text is 0 and the icon shrunk away, at 53 the view is back at HiddenX.
    Step(13);
    EXPECT_FLOAT_EQ(view->GetTransform().LocalPosition().x, 0.0f);
    EXPECT_TRUE(icon->ActiveSelf());
    Step(20);
    EXPECT_EQ(view->mBounsCountText->GetText(), "0");
    EXPECT_EQ(icon->GetTransform().LocalScale(), Engine::Vector3::Zero());
    EXPECT_TRUE(icon->GetTransform()
                    .Find("Party_Boom_001")
                    ->GetSceneObject()
                    .GetComponent<Engine::ParticleSystem>()
                    ->IsPlaying());
    Step(20);
    EXPECT_FLOAT_EQ(view->GetTransform().LocalPosition().x, GameBounsView::HiddenX);
    EXPECT_EQ(m_record->BounsCount(), 7);
}

class GameDebugSkipRVPopupTest : public Testing::EngineTest {};

TEST_F(GameDebugSkipRVPopupTest, AClickAnswersOnceWhenTheHidingEndsAndClicksWhileNotShownAreIgnored)
{
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        auto* popup = Quorvane::WeppLoad::Instantiate<GameDebugSkipRVPopup>(GameDebugSkipRVPopup::PopupName, nullptr,
                                                                            Quorvane::WeppLoad::TransStayOption::Non);
        ASSERT_NE(popup, nullptr);
        std::vector<bool> answers;
        popup->onButtonClicked = [&answers](bool yes) { answers.push_back(yes); };
        // Not shown yet: ignored.
        popup->OnButtonClicked(true);
        Step(60);
        ASSERT_TRUE(popup->m_Entity->IsShowed());
        (yes ? popup->m_YesButton : popup->m_NoButton)->OnClick().Invoke();
        // The opposite answer, so that a second report would show: for yes the list would hold
        // true and false.
        popup->OnButtonClicked(!yes); // while it hides
        EXPECT_TRUE(answers.empty());
        Step(60);
        EXPECT_THAT(answers, ElementsAre(yes));
        // The popup goes before the answers its callback refers to, and the step lets the
        // destruction happen before the next pass.
        Engine::Object::Destroy(popup->GetSceneObject());
        Step();
    }
}

} // namespace
