#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "framework/ioc/ShopCommands.h"
#include "framework/scenes/AppModalHandle.h"
#include "tests/framework/ioc/RoadTest.h"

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
    };
    std::vector<Shown> shown;
    std::shared_ptr<ITask> GetInitializer(IServiceResolver& resolver) override { return ReadyInitializer(resolver); }
    // Notes the request and returns the same handle without showing it. A handle of another type
    // is recorded with the path "?", so a wrong type fails the path check instead of crashing.
    std::shared_ptr<IModalHandle> Add(std::shared_ptr<IModalHandle> handle, bool isOverriding, bool isStacking) override
    {
        auto* app = dynamic_cast<AppModalHandle*>(handle.get());
        shown.push_back({app ? app->Path() : "?", isOverriding, isStacking});
        return handle;
    }
};

class ShopTest : public Testing::RoadTest {};

TEST_F(ShopTest, ShopCommandsShowTheirPopupOverridingAndNotStacked)
{
    // Declared before the commands, which hold a plain pointer to it, so it outlives them.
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
    signal->AddListener([&heard] { ++heard; });

    auto* view = Engine::SceneObject::Create("ShopButton")->AddComponent<ExampleShopButtonView>();
    // The fields are filled by hand from the main binder. It has to be the binder's own signal, as
    // a fresh one would have no command behind it.
    view->openShopSignal = signal;
    view->soundManager = binder.GetInstance<SoundManager>();
    ASSERT_NE(view->soundManager, nullptr);
    view->OnClick();
    // Counts one raise for one click; the log line checked below then shows that the bound command
    // ran as well.
    EXPECT_EQ(heard, 1);
    // The command ran through the null modality manager of the start-up.
    EXPECT_TRUE(Log().ContainsAny("not showing AppModalHandle(GamePopups/ExampleShopModal), overriding"));
    ASSERT_NE(Engine::SceneObject::Find("SoundManagerPlayer"), nullptr);
    ASSERT_NE(SoundManager::Player(), nullptr);
    EXPECT_TRUE(SoundManager::Player()->IsPlaying("Sounds/general_button", SoundLayer::Main));
}

} // namespace
