// The cover shoot's contest steps on small fixtures: the photo choice's layout by screen shape,
// its one-time hand hint and its pick; the uploading text, bar and trigger; the preview's hearts;
// the posing controls' phone and camera following the pose; the step panels' templates.

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/model/covershoot/CoverShootData.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/covershoot/CSPosingControls.h"
#include "game/scenes/covershoot/CoverShootResultPopup.h"
#include "game/scenes/covershoot/CoverShootSceneControl.h"
#include "game/scenes/covershoot/CoverShootStepPanels.h"
#include "game/scenes/covershoot/SelectStagePopup.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppSignals.h"
#include "studio/ui/CameraFollow.h"
#include "studio/ui/QzAnimationData.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

using namespace Game;

namespace {

// Drives the components of the contest steps on hand-built object trees, by taps and by frames,
// and reads back transforms, texts and shared data. The photo panels share one CoverShootData with
// the player's photos, the picked photo's id and the saved stickers: the choice writes the id, and
// the uploading test sets it by hand. Panel roots are built inactive, filled and only then
// switched on, so that nothing starts with fields unset. The last two tests leave the fixtures
// aside and check the shipped templates and the template name of each step.
Engine::SceneObject* Child(Engine::Transform& parent, const std::string& name)
{
    auto* object = Engine::SceneObject::Create(name);
    object->GetTransform().SetParent(&parent, false);
    return object;
}

class ContestFlowTest : public Testing::EngineTest {
protected:
    // The main controller holds the touch state, so it has to exist before a panel that blocks
    // touch and gives it back. The three tiny textures are the player's photos, one for each item
    // of the choice.
    void SetUp() override
    {
        EngineTest::SetUp();
        m_controller = Engine::SceneObject::Create("WeppMainController")->AddComponent<Quorvane::WeppMainController>();
        for (CoverPhotoID id : {CoverPhotoID::CS_Cover_01, CoverPhotoID::CS_Cover_02, CoverPhotoID::CS_Cover_03})
            m_data->PlayerPhotoDict[id] = std::make_shared<Engine::Texture2D>(8, 9);
    }
    // The resolution is global to the process, so a size set by one test would reach the next if
    // it were not put back here.
    void TearDown() override
    {
        Engine::Screen::SetResolution(Engine::Screen::DefaultWidth, Engine::Screen::DefaultHeight);
        EngineTest::TearDown();
    }

    // A photo choice of three items at x -330, 0, 330, started with the fixture's data and record.
    CoverShootResultPopup* MakeChoice()
    {
        auto* root = Engine::SceneObject::Create("SelectPhoto");
        // Inactive while it is put together: the popup lays itself out as it starts, and by then
        // the data, the record and the items below must be set.
        root->SetActive(false);
        auto* popup = root->AddComponent<CoverShootResultPopup>();
        popup->contestData = m_data;
        popup->recordStateModel = m_record;
        popup->m_Root_Low = &Child(root->GetTransform(), "Low")->GetTransform();
        popup->m_Root_High = &Child(root->GetTransform(), "High")->GetTransform();
        popup->mBtnOk = Child(root->GetTransform(), "SureSelect");
        popup->handTip = Child(root->GetTransform(), "HandTip");
        // Hint and title begin hidden, so finding them shown later proves that the popup turned
        // them on.
        popup->handTip->SetActive(false);
        popup->_titleTxet = Child(root->GetTransform(), "Title");
        popup->_titleTxet->SetActive(false);
        for (int i = 0; i < 3; ++i) {
            auto* object = Child(*popup->m_Root_Low, "Photo0" + std::to_string(i + 1));
            // (i - 1) * 330 gives -330, 0 and 330. The cast below numbers the items in the same
            // order, so the leftmost one is CS_Cover_01.
            object->GetTransform().SetLocalPosition({(i - 1) * 330.0f, 0, 0});
            auto* item = object->AddComponent<CSResultItem>();
            item->m_PhotoID = static_cast<CoverPhotoID>(i);
            item->m_Photo = Child(object->GetTransform(), "Picture")->AddComponent<Engine::Image>();
            item->m_Selected = Child(object->GetTransform(), "Selected");
            item->m_Selected->SetActive(false);
            popup->_itemViews.push_back(item);
        }
        root->SetActive(true);
        Step();
        return popup;
    }

    std::shared_ptr<CoverShootData> m_data = std::make_shared<CoverShootData>();
    std::shared_ptr<GameRecordStateModel> m_record = std::make_shared<GameRecordStateModel>();
    Quorvane::WeppMainController* m_controller = nullptr;
};

TEST_F(ContestFlowTest, ThePhotoChoiceSpreadsAndGrowsItsPhotosOnWideScreensOnly)
{
    struct Case {
        int width, height;
        float outerX, rest, focus;
    };
    // 1920 x 1080 has a ratio of about 1.78 and counts as wide: the outer photos move from 330 to
    // 400, rest at 1.2 and grow to 1.4 when picked. 1350 x 1000, about 1.35, is landscape as well
    // but keeps the narrow layout, so the limit lies between those two ratios and not at 1.
    const Case cases[] = {{1920, 1080, 400, 1.2f, 1.4f}, {1350, 1000, 330, 1, 1.15f}, {1080, 1920, 330, 1, 1.15f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        // Set before MakeChoice, because the positions and scales checked below are already in
        // place after the popup's first frame.
        Engine::Screen::SetResolution(c.width, c.height);
        CoverShootResultPopup* popup = MakeChoice();
        CSResultItem* first = popup->Item(CoverPhotoID::CS_Cover_01);
        CSResultItem* last = popup->Item(CoverPhotoID::CS_Cover_03);
        ASSERT_TRUE(first && last);
        EXPECT_FLOAT_EQ(first->GetTransform().LocalPosition().x, -c.outerX);
        EXPECT_FLOAT_EQ(last->GetTransform().LocalPosition().x, c.outerX);
        // The photos fly in from 768 above, one after another, with touch off meanwhile.
        EXPECT_FLOAT_EQ(last->GetTransform().LocalPosition().y, CoverShootResultPopup::StartY);
        EXPECT_FLOAT_EQ(first->GetTransform().LocalScale().x, c.rest);
        EXPECT_FALSE(m_controller->TouchEnable());
        // Two seconds cover the flight of all three photos. Touch was off at the start and has to
        // be back by now, or the player could not pick at all.
        Step(120);
        EXPECT_NEAR(last->GetTransform().LocalPosition().y, 0, 1e-3);
        EXPECT_TRUE(m_controller->TouchEnable());
        EXPECT_NE(first->m_Photo->GetSprite(), nullptr);
        EXPECT_FALSE(popup->mBtnOk->ActiveSelf());
        first->OnButtonClick();
        Step(30);
        EXPECT_NEAR(first->GetTransform().LocalScale().x, c.focus, 1e-4);
        EXPECT_TRUE(popup->mBtnOk->ActiveSelf());
        Engine::Object::Destroy(popup->GetSceneObject());
        Step();
    }
}

TEST_F(ContestFlowTest, APickMovesTheSelectionAndTheHandHintShowsOnTheFirstChoiceOnly)
{
    CoverShootResultPopup* popup = MakeChoice();
    Step(120);
    EXPECT_TRUE(popup->handTip->ActiveSelf());
    EXPECT_TRUE(popup->_titleTxet->ActiveSelf());
    // The key is written when the hint is shown, before the player taps anything, so leaving
    // without a pick uses the hint up too.
    EXPECT_TRUE(m_record->GetBool(GameRecordKeys::isShowCoverShootTip));

    CSResultItem* second = popup->Item(CoverPhotoID::CS_Cover_02);
    CSResultItem* third = popup->Item(CoverPhotoID::CS_Cover_03);
    second->OnButtonClick();
    Step(5);
    EXPECT_FALSE(popup->handTip->ActiveSelf());
    EXPECT_EQ(m_data->SelectPhotoId, CoverPhotoID::CS_Cover_02);
    // The picked photo hangs under the high root only while it is picked. The next pick has to
    // undo all of this for it: back to the low root, scale reset, selection mark off and its
    // button enabled, or two photos would look chosen.
    EXPECT_EQ(second->GetTransform().Parent(), popup->m_Root_High.Get());
    EXPECT_TRUE(second->IsSelected());
    // Picked, the item's own button gives way: a second tap keeps it picked.
    EXPECT_FALSE(second->Enabled());
    third->OnButtonClick();
    Step(30);
    EXPECT_EQ(popup->SelectedItem(), third);
    EXPECT_EQ(m_data->SelectPhotoId, CoverPhotoID::CS_Cover_03);
    EXPECT_FALSE(second->IsSelected());
    EXPECT_TRUE(second->Enabled());
    EXPECT_EQ(second->GetTransform().Parent(), popup->m_Root_Low.Get());
    EXPECT_NEAR(second->GetTransform().LocalScale().x, popup->_originScale, 1e-4);

    // The key is in the record now: the next choice shows no hint.
    Engine::Object::Destroy(popup->GetSceneObject());
    Step();
    // MakeChoice hands over the fixture's record again, and that shared record is what links this
    // choice to the one before.
    CoverShootResultPopup* again = MakeChoice();
    Step(120);
    EXPECT_FALSE(again->handTip->ActiveSelf());
}

TEST_F(ContestFlowTest, TheUploadingPanelCyclesItsDotsFillsItsBarAndThenSendsItsTrigger)
{
    auto trigger = std::make_shared<Quorvane::WeppUIButtonTriggerClickSignal>();
    std::vector<std::string> triggers;
    trigger->AddListener(
        [&](const Quorvane::WeppUIButtonIDProperty& property) { triggers.push_back(property.Second()); });
    auto* root = Engine::SceneObject::Create("UpLoadingPanel");
    root->SetActive(false);
    auto* panel = root->AddComponent<CSUpLoadingPanel>();
    panel->contestData = m_data;
    panel->ButtonTriggerClickSignal = trigger;
    auto* content = Child(root->GetTransform(), "Content");
    panel->_imageContent = Child(content->GetTransform(), "Photo")->AddComponent<Engine::Image>();
    panel->_barFill = Child(root->GetTransform(), "Fill")->AddComponent<Engine::Image>();
    panel->_txtLoading = Child(root->GetTransform(), "Loading")->AddComponent<Engine::Text>();
    m_data->SelectPhotoId = CoverPhotoID::CS_Cover_02;
    // With two saved stickers the content ends up with three children: the photo and one for each
    // sticker.
    m_data->PlayerStickerSaveInfos.resize(2);
    root->SetActive(true);
    Step(2);
    EXPECT_NE(panel->_imageContent->GetSprite(), nullptr);
    // The saved stickers are drawn beside the photo, under its parent.
    EXPECT_EQ(content->GetTransform().ChildCount(), 3);
    // Takes the text before the first space as the base, so the test does not depend on the
    // wording. What follows the base is a space and the dots.
    const std::string base = panel->_txtLoading->GetText().substr(0, panel->_txtLoading->GetText().find(' '));
    EXPECT_FALSE(base.empty());
    std::vector<std::string> texts;
    // The text is read before each Step, so the samples fall at frames 2, 32 and 62 after
    // activation. The loop ends at frame 92, when the text has gone round to a single dot: one
    // more dot every half second, then from the start.
    for (int half = 0; half < 3; ++half) {
        texts.push_back(panel->_txtLoading->GetText().substr(base.size()));
        Step(30);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{" .", " ..", " ..."}));
    EXPECT_EQ(panel->_txtLoading->GetText().substr(base.size()), " .");
    // At frame 92 the bar is past half but not full, and no trigger has gone out. Thirty frames
    // later the bar is full and the trigger has been sent exactly once, so both happen within that
    // half second.
    EXPECT_TRUE(triggers.empty());
    EXPECT_GT(panel->_barFill->FillAmount(), 0.5f);
    EXPECT_LT(panel->_barFill->FillAmount(), 1);
    Step(30);
    EXPECT_FLOAT_EQ(panel->_barFill->FillAmount(), 1);
    EXPECT_EQ(triggers, std::vector<std::string>{"uploadingNext"});
}

TEST_F(ContestFlowTest, ThePreviewCountsItsHeartsFrom400ToExactly500)
{
    auto* root = Engine::SceneObject::Create("PreviewPanel");
    root->SetActive(false);
    auto* panel = root->AddComponent<CSPreviewPanel>();
    panel->contestData = m_data;
    panel->_imageContent = Child(root->GetTransform(), "Photo")->AddComponent<Engine::Image>();
    panel->_heartNumText = Child(root->GetTransform(), "Count")->AddComponent<Engine::Text>();
    m_data->PlayerStickerSaveInfos.resize(1);
    root->SetActive(true);
    Step();
    EXPECT_EQ(panel->_heartNumText->GetText(), "400");
    // The stickers are drawn on the photo itself.
    EXPECT_EQ(panel->_imageContent->GetTransform().ChildCount(), 1);
    int last = 400;
    // 130 frames are a little over two seconds, enough for the count to finish. Looking at every
    // frame catches a step back or an overshoot that the final 500 alone would hide; the number
    // may stay the same from one frame to the next.
    for (int frame = 0; frame < 130; ++frame) {
        Step();
        const int now = std::stoi(panel->_heartNumText->GetText());
        EXPECT_GE(now, last);
        EXPECT_LE(now, 500);
        last = now;
    }
    EXPECT_EQ(panel->_heartNumText->GetText(), "500");
}

TEST_F(ContestFlowTest, ThePhoneAndTheCameraFollowTheCharactersPose)
{
    auto* control = Engine::SceneObject::Create("CSFansTypeControl")->AddComponent<CSFansTypeControl>();
    EXPECT_EQ(control->_roleAnimatorName, "GirlPhotoAnimator");
    // Started without a character; the phone and the camera it drives are the fixture's.
    Step();
    auto* phone = Engine::SceneObject::Create("phone")->AddComponent<Engine::Animation>();
    nlohmann::json states = nlohmann::json::array();
    nlohmann::json clips = nlohmann::json::array({{{"name", "empty"}, {"length", 1}}});
    states.push_back({{"name", "empty"}, {"clip", "empty"}});
    for (const char* clip :
         {"player_photo_standby", "player_photo_pose01", "player_photo_pose02", "player_photo_pose03"}) {
        auto animationClip = std::make_shared<Engine::AnimationClip>();
        animationClip->SetLength(3);
        phone->AddClip(animationClip, clip);
        clips.push_back({{"name", clip}, {"length", 3}});
        states.push_back({{"name", clip}, {"clip", clip}});
    }
    auto* rig = Engine::SceneObject::Create("cam@player_photo_standby");
    auto* animator = rig->AddComponent<Engine::Animator>();
    // The camera's states carry the same names as the phone's clips, since one pose has to be
    // found in both. The default state is one that no case expects, so the animator reports a pose
    // only after the control has played it.
    animator->SetRuntimeController(Engine::AnimatorController::FromJson(
        {{"clips", clips}, {"layers", {{{"name", "Base Layer"}, {"defaultState", "empty"}, {"states", states}}}}},
        "GirlPhotoCamera", "test"));
    auto* camera = rig->AddComponent<Quorvane::CameraFollow>();
    camera->camAnim = animator;
    control->_phoneAnimation = phone;
    control->_cameraFollow = camera;

    struct Case {
        const char* clip;
        const char* phonePlays; // null: the phone stands still
        const char* cameraPlays;
    };
    // Phone and camera names are the character's clip with player_ in front: photo_pose02 goes
    // with player_photo_pose02. The standby moves the camera alone. A clip that is no photo pose,
    // such as walk, stops the phone and leaves the camera on pose03 from the case before, so the
    // order of these rows matters.
    const Case cases[] = {{"photo_standby", nullptr, "player_photo_standby"},
                          {"photo_pose02", "player_photo_pose02", "player_photo_pose02"},
                          {"photo_pose03", "player_photo_pose03", "player_photo_pose03"},
                          {"walk", nullptr, "player_photo_pose03"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        // Set playing before each case; otherwise a phone that stood still already would pass for
        // one that the control had stopped.
        phone->Play("player_photo_pose01");
        control->OnRolePlayAnimation(std::make_shared<Quorvane::QzAnimationData>(c.clip, "", Engine::WrapMode::Once));
        Step();
        if (c.phonePlays)
            EXPECT_TRUE(phone->IsPlaying(c.phonePlays));
        else
            EXPECT_FALSE(phone->IsPlaying());
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(c.cameraPlays));
        EXPECT_TRUE(camera->IsFollowing());
    }
    // The judges' table follows the same pattern with player01 names and an animator of its own.
    EXPECT_STREQ(CSJudgeControl::Judges.poseClips[1], "player01_photo_pose02");
    EXPECT_STREQ(CSJudgeControl::Judges.animatorName, "BoyPhotoAnimator");
}

// A button of the stage popup, by its key.
class KeyButton : public Quorvane::IWeppUIButton {
public:
    explicit KeyButton(std::string key) : m_key(std::move(key)) {}
    // Answering false says that this button goes by its key and not by an id, which is why the id
    // below can stay None.
    bool UseButtonID() const override { return false; }
    WeppUIButtonID ButtonID() const override { return WeppUIButtonID::None; }
    std::string ButtonKey() const override { return m_key; }

private:
    std::string m_key;
};

TEST_F(ContestFlowTest, TheStagePopupPopsInChoosesTheShootTypeAndGivesTouchBackWhenHidden)
{
    auto* root = Engine::SceneObject::Create("SelectStagePopup");
    root->SetActive(false);
    auto* popup = root->AddComponent<SelectStagePopup>();
    popup->GlobalData = std::make_shared<GameGlobalData>();
    popup->_dialogItem = Child(root->GetTransform(), "Bubble");
    for (const char* name : {"Training", "Fans", "Judges", "More"})
        popup->_buttonItem.push_back(Child(root->GetTransform(), name));
    popup->_fansSelect = Child(root->GetTransform(), "FansSelect");
    popup->_fansSelect->SetActive(false);
    root->SetActive(true);
    Step();
    EXPECT_EQ(popup->_dialogItem->GetTransform().LocalScale(), Engine::Vector3::Zero());
    popup->Show();
    // The bubble over 0.3 s, a wait of 0.6 s, then the four buttons 0.05 s apart, 0.3 s each.
    Step(70);
    EXPECT_NEAR(popup->_dialogItem->GetTransform().LocalScale().x, 1, 1e-4);
    for (const auto& button : popup->_buttonItem)
        EXPECT_NEAR(button->GetTransform().LocalScale().x, 1, 1e-4);

    KeyButton photoBack("photoBack");
    popup->OnButtonClick(&photoBack);
    // The tap itself turns touch off, and it is back on once Hide has finished, so another tap
    // cannot land while the popup is leaving.
    EXPECT_FALSE(m_controller->TouchEnable());
    bool ended = false;
    popup->Hide([&ended]() { ended = true; });
    Step(60);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(m_controller->TouchEnable());
    EXPECT_NEAR(popup->_buttonItem[0]->GetTransform().LocalScale().z, -1, 1e-4);

    KeyButton fans("fans");
    // Set to Boys first, so that the Girls found below can only come from the tap. The same tap
    // opens the fans' selection.
    popup->GlobalData->CurShootType = CoverShootType::Boys;
    popup->OnButtonClick(&fans);
    EXPECT_EQ(popup->GlobalData->CurShootType, CoverShootType::Girls);
    EXPECT_TRUE(popup->_fansSelect->ActiveSelf());
}

TEST_F(ContestFlowTest, EveryShippedTemplateOfTheShootCarriesItsComponent)
{
    struct Case {
        const char* path;
        std::function<bool(Engine::SceneObject&)> carries;
    };
    auto has = [](auto* component) { return component != nullptr; };
    const Case cases[] = {
        {"UIPrefabs/SelectPhoto", [&](Engine::SceneObject& o) { return has(o.GetComponent<CoverShootResultPopup>()); }},
        {"UIPrefabs/UpLoadingPanel", [&](Engine::SceneObject& o) { return has(o.GetComponent<CSUpLoadingPanel>()); }},
        {"UIPrefabs/PreviewPanel", [&](Engine::SceneObject& o) { return has(o.GetComponent<CSPreviewPanel>()); }},
        {"CSFansTypeControl", [&](Engine::SceneObject& o) { return has(o.GetComponent<CSFansTypeControl>()); }},
        {"CSJudgeControl", [&](Engine::SceneObject& o) { return has(o.GetComponent<CSJudgeControl>()); }},
        {"CSReplayControl", [&](Engine::SceneObject& o) { return has(o.GetComponent<CSReplayControl>()); }},
        {"cam@player_photo_standby",
         [&](Engine::SceneObject& o) { return has(o.GetComponent<Quorvane::CameraFollow>()); }},
        {"cam@player01_photo_standby",
         [&](Engine::SceneObject& o) { return has(o.GetComponent<Quorvane::CameraFollow>()); }},
        {"phone@player_photo_pose01",
         [&](Engine::SceneObject& o) {
             // The true includes inactive objects in the search; the parent is switched off, so a
             // search of active ones alone would find nothing. The template is named after pose01
             // but must carry the later poses too, and pose03 is the one asked for.
             auto* phone = o.GetComponentInChildren<Engine::Animation>(true);
             return phone && phone->GetState("player_photo_pose03");
         }},
        {"phone@player01_photo_pose01",
         [&](Engine::SceneObject& o) {
             auto* phone = o.GetComponentInChildren<Engine::Animation>(true);
             return phone && phone->GetState("player01_photo_pose03");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Inactive, so that nothing of it starts.
        auto* parent = Engine::SceneObject::Create("Parent");
        parent->SetActive(false);
        Engine::SceneObject* made =
            Quorvane::WeppLoad::Instantiate(c.path, &parent->GetTransform(), Quorvane::WeppLoad::TransStayOption::Non);
        // Ends the test at a path that loads nothing, because the next line dereferences the
        // result.
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(c.carries(*made));
        Engine::Object::Destroy(parent);
        Step();
    }
}

TEST_F(ContestFlowTest, EachStepHasItsTemplate)
{
    EXPECT_EQ(CoverShootSceneControl::GetPrefabName(CoverShootStep::SelectPhoto), "UIPrefabs/SelectPhoto");
    EXPECT_EQ(CoverShootSceneControl::GetPrefabName(CoverShootStep::FilterSticker), "UIPrefabs/Prefab_FilterSticker");
    EXPECT_EQ(CoverShootSceneControl::GetPrefabName(CoverShootStep::Uploaing), "UIPrefabs/UpLoadingPanel");
    EXPECT_EQ(CoverShootSceneControl::GetPrefabName(CoverShootStep::Preview), "UIPrefabs/PreviewPanel");
    // A value with no template gives an empty name and does not fail, so a caller can tell from
    // the name that there is nothing to load.
    EXPECT_EQ(CoverShootSceneControl::GetPrefabName(static_cast<CoverShootStep>(7)), "");
}

} // namespace
