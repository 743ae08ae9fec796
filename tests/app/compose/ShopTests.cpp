/*
 * Checks the shop and settings requests in two ways. Commands built by hand get a recording
 * modality manager, which shows the popup they ask for and its flags without opening anything.
 * After a real start-up, the requests go through signals from the root binder instead, and the
 * proof that a command ran is the error logged for a popup template that can't be opened.
 */
#include "app/compose/ShopCommands.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "framework/scenes/AppModalHandle.h"
#include "framework/scenes/Widgets.h"
#include "tests/app/compose/RoadTest.h"

#include <gmock/gmock.h>

using namespace Vostrel;

namespace {

// A modality manager that records what it is asked to show.
class RecordingModality : public IModalityManager {
public:
    struct Shown {
        std::string path;
        bool isOverriding;
        bool isStacking;
        IModalMaskType mask = IModalMaskType::Masked;
    };
    std::vector<Shown> shown;
    std::shared_ptr<ITask> GetInitializer(IServiceResolver& resolver) override { return ReadyInitializer(resolver); }
    // Notes the request and hands the same handle back without opening it. The path can be read
    // only from an AppModalHandle; another kind is recorded as "?". The handle itself must not be
    // null, since its mask type is read directly.
    std::shared_ptr<IModalHandle> Add(std::shared_ptr<IModalHandle> handle, bool isOverriding, bool isStacking) override
    {
        auto* app = dynamic_cast<AppModalHandle*>(handle.get());
        shown.push_back({app ? app->Path() : "?", isOverriding, isStacking, handle->MaskType()});
        return handle;
    }
    bool IsModalPresent() const override { return false; }
    std::string ModalName() const override { return {}; }
    void CloseAllModals() override {}
};

class ShopTest : public Testing::RoadTest {};

TEST_F(ShopTest, ShopCommandsShowTheirPopupOverridingAndNotStacked)
{
    RecordingModality modality;
    OpenShopCommand open;
    open.modalityManager = &modality;
    open.Execute();
    ExampleShopButtonCommand example;
    example.modalityManager = &modality;
    example.Execute();
    ASSERT_EQ(modality.shown.size(), 2u);
    EXPECT_EQ(modality.shown[0].path, "GamePopups/ShopModal");
    EXPECT_EQ(modality.shown[1].path, "GamePopups/ExampleShopModal");
    for (const auto& s : modality.shown) {
        EXPECT_TRUE(s.isOverriding);
        EXPECT_FALSE(s.isStacking);
    }
    // Without a modality manager the command says so and goes on.
    OpenShopCommand orphan;
    // Its modalityManager is left unset, so the log line is the only trace to check.
    orphan.Execute();
    EXPECT_TRUE(Log().ContainsAny("no modality manager"));
}

TEST_F(ShopTest, SampleShopButtonPlaysTheClickAndRunsItsCommandThroughTheRootContext)
{
    ASSERT_TRUE(RunStartUp());
    auto& binder = MainBinder();
    auto signal = binder.GetInstance<ExampleRequestOpenShopSignal>();
    ASSERT_NE(signal, nullptr);
    int heard = 0;
    // Added to the same signal object the view is given below, so the count shows that one click
    // dispatches exactly once.
    signal->AddListener([&heard] { ++heard; });

    auto* view = Engine::SceneObject::Create("ShopButton")->AddComponent<ExampleShopButtonView>();
    // The view is created in code, so the test hands it the signal and the sound manager itself
    // before the click.
    view->openShopSignal = signal;
    view->soundManager = binder.GetInstance<SoundManager>();
    ASSERT_NE(view->soundManager, nullptr);
    view->OnClick();
    EXPECT_EQ(heard, 1);
    // The command ran through the start-up's modal stack, which has no such popup to show.
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "AppModalHandle: Open template GamePopups/ExampleShopModal"));
    ASSERT_NE(Engine::SceneObject::Find("SoundManagerPlayer"), nullptr);
    ASSERT_NE(SoundManager::Player(), nullptr);
    EXPECT_TRUE(SoundManager::Player()->IsPlaying("Sounds/general_button", SoundLayer::Main));
}

TEST_F(ShopTest, TheSettingsRequestShowsTheMaskedSettingsPopupThroughTheRootContext)
{
    RecordingModality modality;
    OpenSettingCommand open;
    open.modalityManager = &modality;
    open.Execute();
    ASSERT_EQ(modality.shown.size(), 1u);
    EXPECT_EQ(modality.shown[0].path, "GamePopups/SettingsModal");
    EXPECT_EQ(modality.shown[0].mask, IModalMaskType::Masked);
    EXPECT_TRUE(modality.shown[0].isOverriding);
    EXPECT_FALSE(modality.shown[0].isStacking);

    // The recording manager plays no part from here on: the dispatched signal must find its
    // command, and the command its modal stack, through the start-up's bindings.
    ASSERT_TRUE(RunStartUp());
    auto signal = MainBinder().GetInstance<RequestOpenSettingsSignal>();
    ASSERT_NE(signal, nullptr);
    signal->Dispatch();
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "AppModalHandle: Open template GamePopups/SettingsModal"));
}

} // namespace
