// The plug-in manager on the main controller: camera mirroring by device model, the two-button
// alert on the modal stack, permissions, system pages and the notification request.

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "framework/scenes/AppModalHandle.h"
#include "platform/native/AndroidBridge.h"
#include "studio/core/GameUIAlertViewContentAdjuster.h"
#include "studio/core/WeppPluginManager.h"
#include "studio/core/WeppRoot.h"
#include "studio/ui/WeppUINormalButton.h"
#include "tests/app/compose/StudioRoadTest.h"

#include <gmock/gmock.h>

#include <optional>

using namespace Quorvane;
using Engine::RuntimePlatform;
using Platform::Native::AndroidBridge;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Runs the studio and works on the plug-in manager that the main controller holds. Alerts and
// permission requests are routines started on the manager, so their callbacks come frames later;
// the alert's answer is kept in an optional that separates "no answer yet" from "answered false".
// The helpers find the alert's view and its buttons in the live scene, and tests press those
// buttons through their click handler. The Android bridge is static and is cleared before and
// after each test.
class WeppPluginManagerTest : public Testing::StudioRoadTest {
protected:
    void SetUp() override
    {
        StudioRoadTest::SetUp();
        AndroidBridge::Reset();
        RunStudio();
        ASSERT_NE(Manager(), nullptr);
    }
    void TearDown() override
    {
        AndroidBridge::Reset();
        StudioRoadTest::TearDown();
    }
    static WeppPluginManager* Manager() { return WeppMainController::PluginManager(); }

    // Starts an alert on the manager; its answer lands in m_answer.
    void StartAlert(std::string second = "No")
    {
        // Drops the answer of an earlier alert, which FramesUntilAnswer would otherwise report
        // after its first step.
        m_answer.reset();
        // The callback writes to the fixture through this, so the answer can be read after
        // StartAlert has returned.
        Manager()->StartRoutine(Manager()->ShowAlert("Save?", "Keep the photo", "Yes", std::move(second),
                                                     [this](bool one) { m_answer = one; }));
    }
    static Engine::SceneObject* AlertView()
    {
        for (Engine::SceneObject* object : Engine::SceneObject::AllObjects(true))
            if (object->Name().rfind("WeppUIAlertView", 0) == 0 && !object->IsDestroying())
                return object;
        return nullptr;
    }
    static WeppUINormalButton* AlertButton(const std::string& key)
    {
        Engine::SceneObject* view = AlertView();
        if (!view)
            return nullptr;
        // Searches below the alert's view only, so a button with the same key elsewhere in the
        // scene is never returned.
        for (auto* button : view->GetComponentsInChildren<WeppUINormalButton>(true))
            if (button->ButtonKey() == key)
                return button;
        return nullptr;
    }
    static WeppUINormalButton* CanvasButton(const std::string& key)
    {
        auto* button = Engine::SceneObject::Create("Elsewhere")->AddComponent<WeppUINormalButton>();
        button->SetButtonKey(key);
        return button;
    }
    // Frames of 1/60 s until the alert answers (at most `frames`), or -1.
    int FramesUntilAnswer(int frames)
    {
        for (int frame = 1; frame <= frames; ++frame) {
            Step();
            // Tests whether there is an answer, not its value; an answer of false ends the wait as
            // well.
            if (m_answer)
                return frame;
        }
        return -1;
    }

    std::optional<bool> m_answer;
};

// The platform and model change under one manager, so the factors have to be worked out on each
// call and not remembered from the first.
TEST_F(WeppPluginManagerTest, CameraAxesAreMirroredByPlatformAndDeviceModel)
{
    struct Case {
        RuntimePlatform platform;
        const char* model;
        float frontX, frontY, backX, backY;
    };
    // On both platforms the Nexus 5X turns both back camera axes against the Pixel 7, from (1, -1)
    // to (-1, 1) on Android and from (1, 1) to (-1, -1) on Linux, and leaves the front alone. The
    // Amazon model turns front and back.
    const Case cases[] = {
        {RuntimePlatform::Android, "Nexus 5X", -1, 1, -1, 1},
        {RuntimePlatform::Android, "Pixel 7", -1, 1, 1, -1},
        {RuntimePlatform::Android, "Amazon KFJWI", 1, -1, -1, 1},
        {RuntimePlatform::LinuxPlayer, "Nexus 5X", 1, 1, -1, -1},
        {RuntimePlatform::LinuxPlayer, "Pixel 7", 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Engine::RuntimePlatformName(c.platform)) + " " + c.model);
        Engine::Application::SetPlatform(c.platform);
        Engine::Application::SetDeviceModel(c.model);
        EXPECT_EQ(Manager()->FrontCamScaleXReverse(), c.frontX);
        EXPECT_EQ(Manager()->FrontCamScaleYReverse(), c.frontY);
        EXPECT_EQ(Manager()->BackCamScaleXReverse(), c.backX);
        EXPECT_EQ(Manager()->BackCamScaleYReverse(), c.backY);
    }
}

TEST_F(WeppPluginManagerTest, AnAlertEndsThreeTenthsOfASecondAfterATapOnItsOwnButtonTellingWhichOne)
{
    struct Case {
        const char* key;
        bool answer;
    };
    for (const Case& c :
         {Case{WeppPluginManager::AlertButtonOneKey, true}, Case{WeppPluginManager::AlertButtonTwoKey, false}}) {
        SCOPED_TRACE(c.key);
        StartAlert();
        // The view is looked up after one frame, which gives the routine time to put it on the
        // modal stack.
        Step();
        ASSERT_NE(AlertView(), nullptr);
        EXPECT_TRUE(WeppMainController::isPopupShowing());
        // Key buttons elsewhere on the canvas and id buttons are not the alert's answer.
        CanvasButton(c.key)->OnButtonClick();
        auto* idButton = Engine::SceneObject::Create("Ok")->AddComponent<WeppUINormalButton>();
        idButton->SetButtonID(Game::WeppUIButtonID::Common_Ok);
        idButton->OnButtonClick();
        // A full second without an answer, more than three times the 0.3 s that follow a real tap,
        // so neither press was taken.
        EXPECT_EQ(FramesUntilAnswer(60), -1);

        WeppUINormalButton* button = AlertButton(c.key);
        ASSERT_NE(button, nullptr);
        button->OnButtonClick();
        // 0.3 s is 18 frames; the answer comes in the frame the wait ends or the next one.
        EXPECT_THAT(FramesUntilAnswer(20), ::testing::AllOf(::testing::Ge(18), ::testing::Le(19)));
        EXPECT_EQ(m_answer, c.answer);
        // One more frame lets the closed view leave the modal stack and the scene before both are
        // checked.
        Step();
        EXPECT_FALSE(WeppMainController::isPopupShowing());
        EXPECT_EQ(AlertView(), nullptr);
    }
}

TEST_F(WeppPluginManagerTest, TheAlertFillsItsOwnContentAndCentresALoneButton)
{
    // An adjuster elsewhere on the shared canvas is never the alert's.
    auto* decoy = Engine::SceneObject::Create("Decoy")->AddComponent<GameUIAlertViewContentAdjuster>();
    // Its empty title is read again later; text appearing there would mean that the alert had
    // filled the first adjuster it found.
    decoy->title = Engine::SceneObject::Create("DecoyTitle")->AddComponent<Engine::Text>();
    decoy->GetSceneObject()->GetTransform().SetParent(&WeppMainController::Canvas_UI()->GetTransform(), false);

    struct Case {
        const char* second;
        float firstX, secondX;
        bool secondShown;
    };
    // Two buttons stand at -112 and 112. With an empty second label the first moves to 0, while
    // the second keeps its place at 112 and is switched off.
    for (const Case& c : {Case{"No", -112, 112, true}, Case{"", 0, 112, false}}) {
        SCOPED_TRACE(c.second);
        StartAlert(c.second);
        Step();
        Engine::SceneObject* view = AlertView();
        ASSERT_NE(view, nullptr);
        auto* adjuster = view->GetComponent<GameUIAlertViewContentAdjuster>();
        ASSERT_NE(adjuster, nullptr);
        EXPECT_EQ(adjuster->title->GetText(), "Save?");
        EXPECT_EQ(adjuster->message->GetText(), "Keep the photo");
        EXPECT_EQ(adjuster->buttonOne->GetText(), "Yes");
        // The adjuster refers to the label texts; the buttons that get moved and hidden are their
        // parents.
        Engine::Transform* first = adjuster->buttonOne->GetTransform().Parent();
        Engine::Transform* second = adjuster->buttonTwo->GetTransform().Parent();
        EXPECT_EQ(first->LocalPosition().x, c.firstX);
        EXPECT_EQ(second->LocalPosition().x, c.secondX);
        EXPECT_EQ(second->LocalPosition().y, first->LocalPosition().y);
        EXPECT_EQ(second->GetSceneObject().ActiveSelf(), c.secondShown);
        EXPECT_EQ(decoy->title->GetText(), "");

        // Answers the alert so that it is gone before the next case opens its own; 30 frames cover
        // the 18 or 19 that an answer takes.
        AlertButton(WeppPluginManager::AlertButtonOneKey)->OnButtonClick();
        ASSERT_NE(FramesUntilAnswer(30), -1);
        Step();
    }
}

TEST_F(WeppPluginManagerTest, AnAlertClosedFromOutsideEndsUnanswered)
{
    StartAlert();
    Step();
    ASSERT_NE(AlertView(), nullptr);
    Studio()->popManager->CloseAllModals();
    // Three frames are far below the 18 that follow a tap, so closing from outside skips that
    // wait.
    EXPECT_NE(FramesUntilAnswer(3), -1);
    // The callback still runs, and it gets the same value as for the second button, so a caller
    // cannot tell the two apart.
    EXPECT_EQ(m_answer, false);
    EXPECT_FALSE(WeppMainController::isPopupShowing());
}

TEST_F(WeppPluginManagerTest, APermissionRequestIsLoggedAndRefusedAtTheEndOfTheFrame)
{
    std::vector<bool> answers;
    Manager()->StartRoutine(Manager()->RequestPermission(WeppPluginManager::PERMISSION_CAMERA, "to take photos",
                                                         [&](bool granted) { answers.push_back(granted); }));
    // Starting the routine does not answer at once; the refusal arrives during the next frame, and
    // exactly once.
    EXPECT_THAT(answers, IsEmpty());
    Step();
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(LinesWith("RequestPermission: [android.permission.CAMERA] to take photos").size(), 1u);
    // The refusal comes from the manager itself, and the request never reaches the Android side.
    EXPECT_THAT(AndroidBridge::RequestedPermissions(), IsEmpty());
}

TEST_F(WeppPluginManagerTest, PagesAndSettingsOpenOnAndroidOnly)
{
    // The settings page is addressed by package, and this name reappears in the expected
    // "package:" text.
    AndroidBridge::SetPackageName("com.studio.dressup");
    // Both platforms go through the same three calls. The bridge ends up with one entry for each,
    // so the Linux pass left nothing behind.
    for (RuntimePlatform platform : {RuntimePlatform::LinuxPlayer, RuntimePlatform::Android}) {
        Engine::Application::SetPlatform(platform);
        WeppPluginManager::showPrivacyPolicy();
        WeppPluginManager::showTermsOfUse();
        Manager()->OpenAppSettings();
    }
    EXPECT_THAT(AndroidBridge::OpenedUrls(),
                ElementsAre(WeppPluginManager::m_PrivacyPolicyURL, WeppPluginManager::m_TermsOfUseURL));
    EXPECT_THAT(AndroidBridge::StartedActivities(),
                ElementsAre(Platform::Native::Intent{"android.settings.APPLICATION_DETAILS_SETTINGS",
                                                     "package:com.studio.dressup"}));
}

TEST_F(WeppPluginManagerTest, GoingToTheBackgroundOrQuittingRequestsTheNotifications)
{
    int requests = 0;
    WeppRoot::GetInstance<RequestGeneralLocalNotificationSignal>()->AddListener([&] { ++requests; });
    // Going to the background requests the notifications, and coming back adds no request.
    Runtime().SendApplicationPause(true);
    EXPECT_EQ(requests, 1);
    Runtime().SendApplicationPause(false);
    EXPECT_EQ(requests, 1);
    Runtime().Quit();
    // Quitting makes a request of its own, even though the application has already been paused
    // once.
    EXPECT_EQ(requests, 2);
}

} // namespace
