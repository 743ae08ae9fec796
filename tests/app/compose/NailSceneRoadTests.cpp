// The shipped nail salon entered from the game: its controller finds every object the scene file
// names, and the controller, the photo popup and the nail buttons made in the scene get every
// service they ask for; the photo button opens the popup; the salon's signals are bound while it
// is open and gone once it is left. Then the salon as a player sees it: the hand's nails, the
// guide circles over them, and each step that needs no video landing on the nails.

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/scenes/nails/NailCategoryButton.h"
#include "game/scenes/nails/NailClearButton.h"
#include "game/scenes/nails/NailColliderControl.h"
#include "game/scenes/nails/NailGuideControl.h"
#include "game/scenes/nails/NailRoleEntity.h"
#include "game/scenes/nails/NailSceneManager.h"
#include "game/scenes/nails/NailStateButton.h"
#include "game/scenes/nails/NailUIControl.h"
#include "game/scenes/nails/QzNailControl.h"
#include "game/scenes/nails/TakePhotoPopup.h"
#include "studio/characters/WeppMakeupSceneModule.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppRoot.h"
#include "studio/ui/QzGuide.h"
#include "tests/app/compose/GameRoadTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace Game;

namespace {

std::vector<bool> NailSignalsBound()
{
    auto& binder = Quorvane::WeppRoot::Context()->GetInjectionBinder();
    return {binder.HasBinding<Quorvane::NailHideStateGuideSingal>(),
            binder.HasBinding<Quorvane::NailShapeMoveSetSignal>(), binder.HasBinding<Quorvane::NailItemClickSingal>(),
            binder.HasBinding<Quorvane::NailCleanSignal>()};
}

template <class T> T* Made(const char* path, Engine::Transform* parent)
{
    return Quorvane::WeppLoad::Instantiate<T>(path, parent, Quorvane::WeppLoad::TransStayOption::Non);
}

class NailSceneRoadTest : public Testing::GameRoadTest {
protected:
    // Plays a player's steps to their end; the failure, if any.
    std::string Play(const std::string& text)
    {
        auto script = Engine::InputScript::Parse(text, "nails");
        for (int frame = 0; frame < 1200 && !script->IsFinished() && !script->Failed(); ++frame) {
            script->Advance();
            Step();
        }
        return script->IsFinished() ? script->Failure() : "unfinished: " + script->Failure();
    }
    // The salon entered on a fresh slot's first mission, whose couple its character comes from,
    // `frames` frames on; null, with the failure added, when it is not there.
    NailSceneManager* EnterOnTheFirstMission(int frames)
    {
        StartGame();
        if (!CreateFirstMission()) {
            ADD_FAILURE() << "no first mission";
            return nullptr;
        }
        Enter(WeppSceneID::NailSalon);
        EXPECT_EQ(ActiveScene(), "Nail");
        Step(frames);
        return Engine::FindObjectOfType<NailSceneManager>();
    }
};

TEST_F(NailSceneRoadTest, TheShippedSalonIsWholeAndItsPartsGetTheirServices)
{
    StartGame();
    EXPECT_THAT(NailSignalsBound(), ::testing::Each(false));
    Enter(WeppSceneID::NailSalon);
    ASSERT_EQ(ActiveScene(), "Nail");
    EXPECT_THAT(NailSignalsBound(), ::testing::Each(true));
    // Each nail's paint kit starts from its bare nail's picture.
    EXPECT_FALSE(Log().Contains(Engine::LogType::Error, "target texture not found"));
    auto* scene = Engine::FindObjectOfType<NailSceneManager>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->SceneID(), WeppSceneID::NailSalon);
    EXPECT_NE(scene->GetSceneObject()->GetComponent<NailUIControl>(), nullptr);
    EXPECT_NE(scene->GetSceneObject()->GetComponentInChildren<NailGuideControl>(true), nullptr);
    EXPECT_NE(scene->braceletsColliderRoot.Get(), nullptr);
    EXPECT_NE(scene->takeEffect.Get(), nullptr);
    ASSERT_NE(scene->nextButton.Get(), nullptr);
    EXPECT_EQ(scene->nextButton->Name(), "ButtonNext");
    EXPECT_NE(Engine::SceneObject::Find("TakePhoto"), nullptr);
    auto& binder = Quorvane::WeppRoot::Context()->GetInjectionBinder();
    EXPECT_EQ(scene->SetSignal, binder.GetInstance<Quorvane::NailShapeMoveSetSignal>());
    EXPECT_EQ(scene->cleanSignal, binder.GetInstance<Quorvane::NailCleanSignal>());
    EXPECT_NE(scene->gameGlobalData, nullptr);
    EXPECT_NE(scene->goldScoreBarCompleteSignal, nullptr);
    EXPECT_NE(scene->finishedStarCompleteSignal, nullptr);

    TakePhotoPopup* popup = scene->takePhotoPopup.Get();
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->m_SavePhotoSingalModified, nullptr);
    EXPECT_NE(popup->uiButtonClickSignal, nullptr);
    EXPECT_NE(popup->backButtonService, nullptr);
    EXPECT_NE(popup->PhotoImage.Get(), nullptr);
    EXPECT_NE(popup->m_ScaleParent.Get(), nullptr);

    // The buttons the salon screen makes, made here from their templates.
    Engine::Transform* grid = &scene->GetTransform();
    auto* tab = Made<NailCategoryButton>("UI/button/NailCategoryButton", grid);
    auto* polish = Made<NailPolishButton>("UI/button/NailPolishButton", grid);
    auto* clear = Made<NailClearButton>("UI/button/NailClearButton", grid);
    auto* state = Engine::SceneObject::Find("StateButton");
    Step();
    ASSERT_NE(tab, nullptr);
    EXPECT_NE(tab->hidMissionPopupSignal, nullptr);
    EXPECT_NE(tab->ItemClickSignal, nullptr);
    EXPECT_NE(tab->updateRvStatusSignal, nullptr);
    EXPECT_NE(tab->rvStateModel, nullptr);
    EXPECT_NE(tab->globalData, nullptr);
    for (NailItemButton* button : {static_cast<NailItemButton*>(polish), static_cast<NailItemButton*>(clear)}) {
        ASSERT_NE(button, nullptr);
        EXPECT_NE(button->recordStateModel, nullptr);
        EXPECT_NE(button->StateModel, nullptr);
        EXPECT_NE(button->ItemClickSignal, nullptr);
        EXPECT_EQ(button->nailItemClickSingal, binder.GetInstance<Quorvane::NailItemClickSingal>());
        EXPECT_NE(button->hidMissionPopupSignal, nullptr);
        EXPECT_EQ(button->nailShapeMoveSetSignal, scene->SetSignal);
        EXPECT_NE(button->globalData, nullptr);
    }
    EXPECT_EQ(clear->cleanSignal, scene->cleanSignal);
    ASSERT_NE(state, nullptr);
    ASSERT_NE(state->GetComponent<NailStateButton>(), nullptr);
    EXPECT_NE(state->GetComponent<NailStateButton>()->recordStateModel, nullptr);

    // The photo: the camera goes to the far view, the flash plays and the popup opens with the photo.
    scene->OnButtonClickWithButtonName(nullptr, NailSceneManager::TakePhotoButton);
    for (int frame = 0; frame < 300 && popup->GetTransform().LocalScale() != Engine::Vector3::One(); ++frame)
        Step();
    EXPECT_EQ(popup->GetTransform().LocalScale(), Engine::Vector3::One());
    EXPECT_NE(popup->PhotoTexture(), nullptr);
    ASSERT_NE(Quorvane::WeppMainController::Instance(), nullptr);
    EXPECT_TRUE(Quorvane::WeppMainController::Instance()->TouchEnable());
    popup->HidePopup();
    Step(60);

    Enter(WeppSceneID::Map);
    EXPECT_THAT(NailSignalsBound(), ::testing::Each(false));
}

TEST_F(NailSceneRoadTest, TheHandShowsItsFiveNailsSideBySideEachTappableOnItsNail)
{
    // The salon's character comes from the current mission: a new slot's first one.
    auto* scene = EnterOnTheFirstMission(120);
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->RoleEntity(), nullptr);
    QzNailControl* nails = scene->RoleEntity()->NailControl();
    ASSERT_NE(nails, nullptr);
    ASSERT_NE(nails->ColliderControl(), nullptr);
    Engine::Camera* camera = Engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    auto onScreen = [](Engine::Vector3 point) {
        return point.z > 0 && point.x > 0 && point.x < 1080 && point.y > 0 && point.y < 1920;
    };

    // The hand is drawn on the character's left hand bone, in view, not at the character's feet.
    ASSERT_NE(scene->NailHand(), nullptr);
    auto* hand = scene->NailHand()->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true);
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(onScreen(camera->WorldToScreenPoint(hand->GetBounds().center)));

    // Each nail is drawn apart from the others, and a tap on its middle finds its own collider.
    float lastRight = -1;
    for (int finger = 1; finger <= 5; ++finger) {
        SCOPED_TRACE(finger);
        NailItemTag* item = nails->GetItem(NailCategory::Shape, finger);
        Engine::SkinnedMeshRenderer* shape = item ? item->Renderer() : nullptr;
        ASSERT_NE(shape, nullptr);
        const Engine::Bounds bounds = shape->GetBounds();
        const Engine::Vector3 middle = camera->WorldToScreenPoint(bounds.center);
        EXPECT_TRUE(onScreen(middle));
        const float left = camera->WorldToScreenPoint(bounds.center - Engine::Vector3(bounds.extents.x, 0, 0)).x;
        const float right = camera->WorldToScreenPoint(bounds.center + Engine::Vector3(bounds.extents.x, 0, 0)).x;
        EXPECT_GT(std::min(left, right), lastRight) << "overlaps the nail before it";
        lastRight = std::max(left, right);
        NailItemTag* tapped = nails->ColliderControl()->GetTouchCollider(NailCategory::Shape, middle);
        ASSERT_NE(tapped, nullptr);
        EXPECT_EQ(tapped->index, finger);
    }
}

// Where a player sees a guide circle and the point it marks: the circle as its canvas draws it,
// the tag through the scene camera. A canvas drawn by a camera draws the circle only in its own
// plane, so a circle off that plane counts as nowhere.
Engine::Vector2 CircleOnScreen(const Quorvane::QzGuideCircle& circle)
{
    const Engine::Vector3 at = circle.targetCircle->GetTransform().Position();
    const Engine::Canvas* canvas = circle.GetSceneObject()->GetComponentInParent<Engine::Canvas>();
    const Engine::Camera* camera = canvas ? canvas->RootCanvas()->EventCamera() : nullptr;
    if (!camera)
        return {at.x, at.y};
    const float plane = camera->WorldToScreenPoint(canvas->RootCanvas()->GetTransform().Position()).z;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(at);
    if (std::fabs(screen.z - plane) > 0.01f)
        return {-1, -1};
    return {screen.x, screen.y};
}

Engine::Vector2 TagOnScreen(const NailItemTag& tag)
{
    const Engine::Vector3 screen = Engine::Camera::Main()->WorldToScreenPoint(tag.GetTransform().Position());
    return {screen.x, screen.y};
}

TEST_F(NailSceneRoadTest, EachGuideCircleStandsOverItsNailRingOrWristEveryTimeItShows)
{
    auto* scene = EnterOnTheFirstMission(120);
    ASSERT_NE(scene, nullptr);
    auto* ui = scene->GetSceneObject()->GetComponent<NailUIControl>();
    ASSERT_NE(ui, nullptr);
    NailGuideControl* guide = ui->GuideControl();
    ASSERT_NE(guide, nullptr);
    NailColliderControl* colliders = scene->RoleEntity()->NailControl()->ColliderControl();
    ASSERT_NE(colliders, nullptr);
    const Engine::Vector2 screen(1080, 1920);

    // Each circle of a group over the tag it was made for, on the screen, the group's circles
    // apart from each other.
    auto expectOver = [&](const std::vector<Engine::Ref<Quorvane::QzGuideCircle>>& circles, NailCategory category,
                          Engine::Vector2 shift) {
        const std::vector<NailItemTag*> tags = colliders->GetColliderList(category);
        ASSERT_EQ(circles.size(), tags.size());
        ASSERT_FALSE(tags.empty());
        for (size_t i = 0; i < tags.size(); ++i) {
            SCOPED_TRACE(tags[i]->GetSceneObject()->Name());
            ASSERT_NE(circles[i].Get(), nullptr);
            const Engine::Vector2 circle = CircleOnScreen(*circles[i]);
            const Engine::Vector2 tag = TagOnScreen(*tags[i]);
            EXPECT_TRUE(tag.x > 0 && tag.x < screen.x && tag.y > 0 && tag.y < screen.y) << tag;
            EXPECT_LT(Engine::Vector2::Distance(circle, tag + shift), 2.0f) << circle << " for " << tag;
            if (i > 0) {
                EXPECT_GT(Engine::Vector2::Distance(circle, CircleOnScreen(*circles[i - 1])), 20.0f);
            }
        }
    };
    struct Showing {
        const char* what;
        std::function<void()> show;
        NailCategory tags;
    };
    // The nail circles at the whole hand's view, then again once the hand moved for an item's
    // work, the ring circles there; then the wrist's once the camera reached the far view,
    // stepped aside from the bracelet by its shift.
    const std::vector<Showing> showings = {
        {"the state button asks for a nail", [&] { ui->OnStateClick(); }, NailCategory::Shape},
        {"a polish is at work",
         [&] {
             ui->OnStateClick();
             ui->OnItemWork(NailCategory::Polish, true);
         },
         NailCategory::Shape},
        {"a ring is at work", [&] { guide->ShowGuide(NailCategory::Ring); }, NailCategory::Ring},
    };
    for (const Showing& showing : showings) {
        SCOPED_TRACE(showing.what);
        showing.show();
        Step(30);
        expectOver(showing.tags == NailCategory::Ring ? guide->RingGuide() : guide->ShapeGuide(), showing.tags, {});
    }
    guide->Stop();

    auto* bracelets = Engine::SceneObject::Find(NailCategoryExtensions::GetName(NailCategory::Bracelets));
    ASSERT_NE(bracelets, nullptr);
    ui->OnCategoryClick(bracelets->GetComponent<NailCategoryButton>());
    for (int frame = 0; frame < 120 && (ui->CameraInMove() || ui->CameraState() != ui->m_CameraFar.Get()); ++frame)
        Step();
    ASSERT_EQ(ui->CameraState(), ui->m_CameraFar.Get());
    guide->ShowGuide(NailCategory::Bracelets);
    Step(30);
    ASSERT_NE(guide->m_AccessoryGuide.Get(), nullptr);
    expectOver({guide->m_AccessoryGuide}, NailCategory::Bracelets,
               {NailGuideControl::AccessoryShift.x, NailGuideControl::AccessoryShift.y});
}

// Every tab that needs no video, played as a player plays it on the shipped salon: each item lands
// on the hand's nails, or on the chosen nail alone, and the screen shows it there.
TEST_F(NailSceneRoadTest, EveryStepWithoutAVideoPutsItsItemOnTheNailsWhereThePlayerSeesIt)
{
    auto* scene = EnterOnTheFirstMission(150);
    ASSERT_NE(scene, nullptr);
    QzNailControl* nails = scene->RoleEntity()->NailControl();
    ASSERT_NE(nails, nullptr);
    NailColliderControl* colliders = nails->ColliderControl();
    ASSERT_NE(colliders, nullptr);

    // The state button's face offers one finger; its other face, back to the hand, is another.
    Engine::SceneObject* stateObject = Engine::SceneObject::Find("StateButton");
    ASSERT_NE(stateObject, nullptr);
    auto* state = stateObject->GetComponent<NailStateButton>();
    ASSERT_NE(state->m_SpiteFinger, nullptr);
    ASSERT_NE(state->m_SpiteHand, state->m_SpiteFinger);
    EXPECT_EQ(state->MainImage()->GetSprite(), state->m_SpiteFinger);

    // What the screen shows at each nail, thumb first.
    auto nailPixels = [&] {
        std::shared_ptr<Engine::Texture2D> screen = Engine::ScreenCapture::CaptureScreenshotAsTexture();
        std::vector<Engine::Color32> pixels;
        for (NailItemTag* tag : colliders->GetColliderList(NailCategory::Shape)) {
            const Engine::Vector2 at = TagOnScreen(*tag);
            pixels.emplace_back(screen->GetPixel(static_cast<int>(at.x), static_cast<int>(at.y)));
        }
        return pixels;
    };
    auto polish = [&](int finger) {
        NailItemTag* tag = nails->GetItem(NailCategory::Polish, finger);
        return tag ? tag->texture_index : 0;
    };
    const Engine::Vector2 middle = TagOnScreen(*colliders->GetColliderTag(NailCategory::Shape, 3));
    const std::string middleNail =
        std::to_string(static_cast<int>(middle.x)) + " " + std::to_string(static_cast<int>(middle.y));
    struct Case {
        const char* what;
        std::string steps;
        std::vector<bool> changed; // which nails look different afterwards, thumb first
        std::function<void()> check;
    };
    const std::vector<Case> plays = {
        {"a shape on every nail",
         "tap @Nail Salon_Shape_004\nwait 30\n",
         {true, true, true, true, true},
         [&] {
             for (int finger = 1; finger <= 5; ++finger)
                 EXPECT_EQ(nails->GetItem(NailCategory::Shape, finger)->texture_index, 5) << finger;
         }},
        {"a polish on every nail",
         "tap @nailsalon_nailcolor\nwait 60\ntap @Nail Salon_Polish_002\nwait 30\n",
         {true, true, true, true, true},
         [&] {
             for (int finger = 1; finger <= 5; ++finger)
                 EXPECT_EQ(polish(finger), 2) << finger;
             // The chosen tab stands out from the one left.
             auto background = [](NailCategory category) {
                 Engine::SceneObject* tab = Engine::SceneObject::Find(NailCategoryExtensions::GetName(category));
                 return tab ? tab->GetComponent<NailCategoryButton>()->m_Bg->GetSprite() : nullptr;
             };
             EXPECT_NE(background(NailCategory::Polish), nullptr);
             EXPECT_NE(background(NailCategory::Shape), nullptr);
             EXPECT_NE(background(NailCategory::Polish), background(NailCategory::Shape));
         }},
        // The circles over the nails; the middle one brings its finger close, and back.
        {"a polish on the middle nail alone",
         "tap @StateButton\nwait 20\nsee @Circle\ntap " + middleNail + "\nwait 90\ntap @Nail Salon_Polish_005\n" +
             "wait 30\ntap @StateButton\nwait 90\n",
         {false, false, true, false, false},
         [&] {
             EXPECT_EQ(polish(3), 5);
             for (int finger : {1, 2, 4, 5})
                 EXPECT_EQ(polish(finger), 2) << finger;
         }},
        // The list holds more polishes than the screen: a drag on them scrolls to the clear button.
        {"the polish cleared",
         "drag 939 500 939 1700 20\nwait 60\ntap @NailClearButton(Clone)\nwait 30\n",
         {true, true, true, true, true},
         [&] {
             for (int finger = 1; finger <= 5; ++finger)
                 EXPECT_EQ(polish(finger), 0) << finger;
         }},
    };
    for (const Case& play : plays) {
        SCOPED_TRACE(play.what);
        const std::vector<Engine::Color32> before = nailPixels();
        ASSERT_EQ(Play(play.steps), "");
        play.check();
        const std::vector<Engine::Color32> after = nailPixels();
        ASSERT_EQ(after.size(), play.changed.size());
        for (size_t i = 0; i < after.size(); ++i)
            EXPECT_EQ(after[i] != before[i], play.changed[i]) << "nail " << i + 1;
    }

    // The bracelet tab shows the whole arm from afar, and its item goes round the wrist, drawn
    // over what was there.
    ASSERT_EQ(Play("tap @nailsalon_accessories\nwait 90\n"), "");
    const std::shared_ptr<Engine::Texture2D> bare = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_EQ(Play("tap @Nail Salon_Bracelets_002\nwait 30\n"), "");
    NailItemTag* bracelet = nails->GetItem(NailCategory::Bracelets, 0);
    ASSERT_NE(bracelet, nullptr);
    EXPECT_EQ(bracelet->texture_index, 2);
    ASSERT_NE(bracelet->Renderer(), nullptr);
    const Engine::Vector3 braceletMiddle =
        Engine::Camera::Main()->WorldToScreenPoint(bracelet->Renderer()->GetBounds().center);
    const int x = static_cast<int>(braceletMiddle.x), y = static_cast<int>(braceletMiddle.y);
    // It is drawn at the wrist, over what the screen showed there before.
    const Engine::Vector2 wrist = TagOnScreen(*colliders->GetColliderList(NailCategory::Bracelets).front());
    EXPECT_LT(Engine::Vector2::Distance({braceletMiddle.x, braceletMiddle.y}, wrist), 40.0f);
    EXPECT_NE(Engine::Color32(Engine::ScreenCapture::CaptureScreenshotAsTexture()->GetPixel(x, y)),
              Engine::Color32(bare->GetPixel(x, y)));
    const auto draws = Engine::RenderSystem::DrawsAt(x, y);
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws.back().owner, bracelet->Renderer()->GetSceneObject()->InstanceId());
}

} // namespace
