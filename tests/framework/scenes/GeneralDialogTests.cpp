/*
 * Runs the general dialog service in a started application and checks the dialogs it builds from
 * GeneralDialogData. A test passes its data to Show, takes the dialog's object from the returned
 * handle and looks up parts under the panel by path. Buttons are pressed on their component, and
 * taps outside go through TapMask. Results are checked right after each call, without stepping
 * frames in the tests. A dialog that is still queued has no view, and Dialog gives null for it.
 */
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/scenes/GeneralDialogService.h"
#include "tests/framework/scenes/ScenesTest.h"

#include <gmock/gmock.h>

#include <string>

using namespace Vostrel;

namespace {

class GeneralDialogTest : public Testing::ScenesTest {
protected:
    void SetUp() override
    {
        ScenesTest::SetUp();
        StartApplication<ModalityManager, GeneralDialogService>();
        dialogs = app->GeneralDialog();
        ASSERT_NE(dynamic_cast<GeneralDialogService*>(dialogs), nullptr);
    }

    Engine::SceneObject* Dialog(const std::shared_ptr<IModalHandle>& handle)
    {
        // The cast to a reference throws on a handle of another type, so a null result means that
        // the handle has no view at the moment.
        auto* view = dynamic_cast<AppModalHandleBase&>(*handle).GetAppModalView();
        return view ? view->GetSceneObject() : nullptr;
    }
    // A part of the dialog's panel by its short name ("Title/Text" is "Panel/DialogTitle/Text").
    static Engine::Transform* Part(Engine::SceneObject* dialog, const char* path)
    {
        Engine::Transform* found = dialog->GetTransform().Find(std::string("Panel/Dialog") + path);
        // A non-fatal check, because gtest's fatal ones cannot be used in a function that returns
        // a value. Callers have to handle the null.
        EXPECT_NE(found, nullptr) << "the dialog has no " << path;
        return found;
    }
    // Reads the part's own flag, so an inactive parent does not change the answer. A missing part
    // gives false too, but Part has already failed the test by then.
    static bool Active(Engine::SceneObject* dialog, const char* path)
    {
        Engine::Transform* part = Part(dialog, path);
        return part && part->GetSceneObject().ActiveSelf();
    }
    static std::string TextOf(Engine::SceneObject* dialog, const char* path)
    {
        Engine::Transform* part = Part(dialog, path);
        Engine::Text* text = part ? part->GetSceneObject().GetComponent<Engine::Text>() : nullptr;
        return text ? text->GetText() : "(no text)";
    }

    IGeneralDialogService* dialogs = nullptr;
};

TEST_F(GeneralDialogTest, ADefaultDialogShowsTitleMessageAndACloseButtonWithoutButtons)
{
    auto handle = dialogs->Show(std::make_shared<GeneralDialogData>(), true, false, false);
    Engine::SceneObject* dialog = Dialog(handle);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(dialog, "Title/Text"), "Title");
    EXPECT_EQ(TextOf(dialog, "Message/Text"), "Message");
    EXPECT_TRUE(Active(dialog, "CloseButton"));
    EXPECT_FALSE(Active(dialog, "Buttons"));
    EXPECT_FALSE(Active(dialog, "Image"));
    EXPECT_EQ(handle->MaskType(), IModalMaskType::Masked);
}

TEST_F(GeneralDialogTest, EmptyTextsHideTheirAreas)
{
    auto data = std::make_shared<GeneralDialogData>();
    data->title.clear();
    data->message.clear();
    data->hasCloseButton = false;
    Engine::SceneObject* dialog = Dialog(dialogs->Show(data, true, false, false));
    EXPECT_FALSE(Active(dialog, "Title"));
    EXPECT_FALSE(Active(dialog, "Message"));
    EXPECT_FALSE(Active(dialog, "CloseButton"));
}

TEST_F(GeneralDialogTest, PressingTheSecondOfThreeButtonsRunsOnlyItsActionThenCloses)
{
    std::vector<std::string> ran;
    auto data = std::make_shared<GeneralDialogData>();
    // name is copied into each action because the loop variable is gone when the button is
    // pressed; ran outlives the press and is taken by reference.
    for (std::string name : {"One", "Two", "Three"})
        data->buttons.push_back(std::make_shared<DialogButtonData>(name, [&ran, name] { ran.push_back(name); }));
    auto handle = dialogs->Show(data, true, false, false);
    int closes = 0;
    handle->CloseCompleteEvent().Subscribe([&](IModalHandle*) { ++closes; });
    Engine::Transform* layout = Part(Dialog(handle), "Buttons/Layout");
    ASSERT_EQ(layout->ChildCount(), 3);
    EXPECT_EQ(layout->GetChild(1)->GetSceneObject().GetComponentInChildren<Engine::Text>()->GetText(), "Two");
    layout->GetChild(1)->GetSceneObject().GetComponent<Engine::Button>()->Press();
    EXPECT_THAT(ran, testing::ElementsAre("Two"));
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(app->ModalityManager()->IsModalPresent());
}

TEST_F(GeneralDialogTest, ASignalButtonDispatchesItsArguments)
{
    auto signal = std::make_shared<Platform::Ioc::Signal<int, std::string>>();
    std::vector<std::string> heard;
    signal->AddListener([&](int n, std::string s) { heard.push_back(std::to_string(n) + s); });
    auto data = std::make_shared<GeneralDialogData>();
    // The values are given in the signal's own parameter types. A bare "x" would be stored in
    // std::any as a const char*, hence the explicit string.
    data->buttons.push_back(std::make_shared<SignalDialogButtonData>(
        "Go", signal, std::vector<std::any>{std::any(4), std::any(std::string("x"))}));
    Engine::Transform* layout = Part(Dialog(dialogs->Show(data, true, false, false)), "Buttons/Layout");
    layout->GetChild(0)->GetSceneObject().GetComponent<Engine::Button>()->Press();
    EXPECT_THAT(heard, testing::ElementsAre("4x"));
}

TEST_F(GeneralDialogTest, AMaskTapClosesADialogShownToCloseOnOutsideTapWithoutActions)
{
    bool ran = false;
    auto data = std::make_shared<GeneralDialogData>();
    // The button is there to prove that the tap closes the dialog without running an action.
    data->buttons.push_back(std::make_shared<DialogButtonData>("Go", [&] { ran = true; }));
    dialogs->Show(data, true, true, false);
    TapMask();
    EXPECT_FALSE(app->ModalityManager()->IsModalPresent());
    EXPECT_FALSE(ran);
}

TEST_F(GeneralDialogTest, ADialogShownWhileAModalShowsWaitsInTheQueue)
{
    auto first = dialogs->Show(std::make_shared<GeneralDialogData>(), true, false, false);
    // The first argument is what differs from the call above: with false the dialog waits behind
    // the one showing, and it gets its view inside first->Close().
    auto second = dialogs->Show(std::make_shared<GeneralDialogData>(), false, false, false);
    EXPECT_EQ(Dialog(second), nullptr);
    first->Close();
    EXPECT_NE(Dialog(second), nullptr);
}

} // namespace
