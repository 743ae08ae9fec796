// The rate-us popup's command and view, the shipped popup, and the share button.

#include "engine/core/Application.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"
#include "framework/scenes/AppModalView.h"
#include "publishing/views/RateUsViews.h"
#include "tests/publishing/views/AgeGateFixture.h"
#include "tests/publishing/views/ViewDoubles.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Vostrel::Publishing::RateUsDialogResult;
using Vostrel::Publishing::RateUsView;
using Vostrel::Publishing::ShareButtonView;
using Vostrel::Publishing::ShowRateUsCommand;
using Answer = Testing::RecordingRateUs::Answer;

namespace {

// Checks the rate-us command, the popup that hands the player's answer to the service, and the
// share button, all against recording doubles. The command is executed directly and leaves its
// popup in a modal double. The shipped popup is built from its resource and its handlers are
// called by name, the way its UI events reach them. The share button is clicked without being
// registered, and its effect is read from the share double and the popup count.
class RateUsViewsTest : public Testing::SdkTest {
protected:
    std::shared_ptr<Testing::RecordingRateUs> rateUs = std::make_shared<Testing::RecordingRateUs>();
};

TEST_F(RateUsViewsTest, TheCommandOpensThePopupOnlyWhenTheServiceAllowsIt)
{
    for (bool allow : {false, true}) {
        SCOPED_TRACE(allow);
        // Made anew in each pass, so the count is 0 or 1 for that pass alone.
        Testing::KeepingModals modals;
        rateUs->allow = allow;
        ShowRateUsCommand command;
        command.modalityManager = &modals;
        command.rateUsService = rateUs;
        command.Execute();
        // Asserted rather than expected, because the lines below index the first handle and its
        // flags.
        ASSERT_EQ(modals.added.size(), allow ? 1u : 0u);
        if (allow) {
            EXPECT_EQ(modals.added[0]->ToString(), "AppModalHandle(GamePopups/RateUsModal)");
            EXPECT_EQ(modals.added[0]->MaskType(), Vostrel::IModalMaskType::Masked);
            EXPECT_EQ(modals.flags[0], std::make_pair(true, false));
        }
    }
    // The service still allows the popup from the last pass, so the command gets as far as needing
    // the manager it lacks.
    ShowRateUsCommand unbound;
    unbound.rateUsService = rateUs;
    unbound.Execute(); // no modality manager: a warning, no crash
    EXPECT_TRUE(Log().ContainsAny("no modality manager to show GamePopups/RateUsModal"));
}

// A popup gives one answer in its life: a second click, on the same handler, still finds the
// method but must not reach the service again.
TEST_F(RateUsViewsTest, TheShippedPopupHandsEachAnswerToTheServiceOnceAndCloses)
{
    struct Case {
        const char* method;
        bool toggle;
        Answer answer;
    };
    // For closing and for later, the never-show flag repeats the toggle. Rating sets it even with
    // the toggle off, since a player who has rated need not be asked again. The last flag,
    // userAction, is false throughout.
    const Case cases[] = {
        {"OnCloseClick", false, {static_cast<int>(RateUsDialogResult::Close), false, false}},
        {"OnCloseClick", true, {static_cast<int>(RateUsDialogResult::Close), true, false}},
        {"OnLaterClick", true, {static_cast<int>(RateUsDialogResult::Later), true, false}},
        {"OnLaterClick", false, {static_cast<int>(RateUsDialogResult::Later), false, false}},
        {"OnRateClick", false, {static_cast<int>(RateUsDialogResult::Rate), true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.method << " toggle " << c.toggle);
        rateUs->answers.clear();
        Engine::SceneObject* popup = Engine::InstantiateResource("GamePopups/RateUsModal");
        ASSERT_NE(popup, nullptr);
        auto* view = popup->GetComponent<RateUsView>();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->NeverShowToggle.Get(), nullptr);
        auto* modal = popup->GetComponent<Vostrel::AppModalView>();
        ASSERT_NE(modal, nullptr);
        // Put into the open state by hand, so that the check after the clicks shows the popup
        // really left it.
        modal->SetState(Vostrel::AppModalView::States::Open);
        view->rateUsService = rateUs;
        view->NeverShowToggle->SetIsOn(c.toggle);
        // Call answers whether a handler of that name was found, so a renamed method fails here
        // and not just through a missing answer.
        EXPECT_TRUE(Engine::UIEventMethods::Call(view, c.method, {}));
        EXPECT_TRUE(Engine::UIEventMethods::Call(view, c.method, {}));
        EXPECT_THAT(rateUs->answers, ElementsAre(c.answer));
        EXPECT_NE(modal->State(), Vostrel::AppModalView::States::Open);
        // Each case builds its own popup, because one that has already answered would ignore the
        // next case's click.
        Engine::SceneObject::Destroy(popup);
        Step();
    }
}

TEST_F(RateUsViewsTest, ThePopupRecordsWhenItWasShown)
{
    const Vostrel::DateTime shown(2026, 3, 1, 9, 30, 0);
    auto model = std::make_shared<Vostrel::RateUsStateModel>();
    auto* view = Engine::SceneObject::Create("RateUs")->AddComponent<RateUsView>();
    view->rateUsModel = model;
    // A fixed clock makes the recorded time exact. It and the model are set before the step, which
    // is when the view records that it was shown.
    view->clock = [shown] { return shown; };
    Step();
    EXPECT_EQ(model->LastDisplayed(), shown);
}

class ShareButtonTest : public Testing::SdkTest {
protected:
    // Each call makes a new object over the same three doubles, so shares and popups add up across
    // buttons within a test.
    ShareButtonView* MakeButton()
    {
        auto* view = Engine::SceneObject::Create("Share")->AddComponent<ShareButtonView>();
        view->shareService = share;
        view->networkCheck = connection;
        view->generalParameterConfigModel = parameters;
        return view;
    }
    std::shared_ptr<Testing::RecordingShare> share = std::make_shared<Testing::RecordingShare>();
    std::shared_ptr<Testing::SettableConnection> connection = std::make_shared<Testing::SettableConnection>();
    std::shared_ptr<Testing::Parameters> parameters = std::make_shared<Testing::Parameters>();
};

TEST_F(ShareButtonTest, OfflineTheButtonShowsTheNoConnectionPopupAndSharesNothing)
{
    connection->online = false;
    MakeButton()->OnClick();
    EXPECT_EQ(connection->popups, 1);
    EXPECT_THAT(share->shares, IsEmpty());

    // A missing network check is treated like no connection: the click shares nothing. No popup is
    // expected from it, as there is no check to show one.
    ShareButtonView* unbound = MakeButton();
    unbound->networkCheck = nullptr;
    unbound->OnClick();
    EXPECT_THAT(share->shares, IsEmpty());
}

TEST_F(ShareButtonTest, OnlineTheButtonSharesTheConfiguredTextsWithThePlatformsStoreLink)
{
    // Both store links are configured, so the platform alone decides which is shared.
    parameters->Set({{"ShareSubject", "Subject"},
                     {"ShareBodyText", "Body"},
                     {"iOSAppStoreUrl", "https://apps.example/ios"},
                     {"GooglePlayAppStoreUrl", "https://apps.example/android"}});
    ShareButtonView* button = MakeButton();
    button->OnClick();
    // The platform changes between two clicks of the same button, and the second share carries the
    // other link. The link is therefore chosen at the click, not when the button is made. The
    // headline is passed empty in both.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
    button->OnClick();
    EXPECT_THAT(share->shares, ElementsAre(ElementsAre("Subject", "Body", "https://apps.example/android", ""),
                                           ElementsAre("Subject", "Body", "https://apps.example/ios", "")));
    EXPECT_EQ(connection->popups, 0);
}

} // namespace
