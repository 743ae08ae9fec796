// The studio asset module on the start-up road: the resource layer's hooks installed by the
// composition root, the module's bindings reaching its asset control, and a configuration request
// through the bound signals.

#include "studio/characters/WeppAssetModule.h"
#include "studio/core/WeppGlobalData.h"
#include "studio/core/WeppLoad.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppRoot.h"
#include "studio/resources/ResourceManager.h"
#include "studio/resources/WeppDressState.h"
#include "tests/app/compose/RoadTest.h"

#include <gmock/gmock.h>

using namespace Quorvane;
using ::testing::ElementsAre;

namespace {

// Tests of the module run the start-up road until the main controller exists, then take the asset
// module from that controller's container. They compare what the module and its control hold with
// what WeppRoot hands out, because a signal or model reaches its users only if both sides share
// one instance. The resource manager is static state shared between tests, so it is cleared before
// the base fixture tears the road down.
class WeppAssetModuleTest : public Testing::RoadTest {
protected:
    void TearDown() override
    {
        // The bundle table that one test gives to Init lives in static state and would still
        // answer template loads in the next test.
        ResourceManagement::ResourceManager::Reset();
        RoadTest::TearDown();
    }

    // The start-up road until the main controller runs, then the asset module that the game's
    // start module added to its container.
    WeppAssetModule* StartWithAssetModule()
    {
        // A non-fatal check, because the fatal kind returns without a value and cannot stand in a
        // function that returns a pointer.
        EXPECT_TRUE(RunStartUp());
        // Stops at the first frame that has a controller and gives up after 30; the result is then
        // null, which the callers assert on.
        for (int i = 0; i < 30 && !WeppMainController::Instance(); ++i)
            Step();
        WeppMainController* controller = WeppMainController::Instance();
        return controller ? controller->GetModule<WeppAssetModule>() : nullptr;
    }
};

TEST_F(WeppAssetModuleTest, StudioTemplatesGoThroughTheResourceManager)
{
    const char* path = "WeppMainController";
    // Shows that the built-in loader has the template, so the null at the end can come only from
    // the resource manager's table.
    ASSERT_NE(Engine::Resources::Load<Engine::TemplateAsset>(path), nullptr);
    EXPECT_NE(WeppLoad::LoadTemplate(path), nullptr) << "a template the configuration does not name is built in";
    // Named in a bundle that is not loaded: the resource manager answers null, as the built-in
    // loader would not.
    ASSERT_TRUE(ResourceManagement::ResourceManager::Init(R"({"LocationDatas": [{"Id": "streaming",
        "AssetBundleDatas": [{"Id": "studio", "ResourceDatas": [
            {"Path": "WeppMainController", "Type": "Engine.TemplateAsset"}]}]}]})"));
    EXPECT_EQ(WeppLoad::LoadTemplate(path), nullptr);
}

TEST_F(WeppAssetModuleTest, TheModuleBindsTheSignalsAndTheDressStateItsControlUses)
{
    WeppAssetModule* module = StartWithAssetModule();
    ASSERT_NE(module, nullptr);
    WeppAssetControl* control = module->AssetControl();
    ASSERT_NE(control, nullptr);
    // The control has to sit on the module's own scene object, not merely exist somewhere.
    EXPECT_EQ(control->GetSceneObject(), module->GetSceneObject());
    // The role control lives beside it and is what the characters' callers are injected with.
    ASSERT_NE(module->RoleControl(), nullptr);
    EXPECT_EQ(module->RoleControl()->GetSceneObject(), module->GetSceneObject());
    EXPECT_EQ(WeppRoot::GetInstance<Quorvane::WeppRoleControl>().get(), module->RoleControl());

    auto load = WeppRoot::GetInstance<WeppAssetLoadConfigHolderSignal>();
    auto loadFinish = WeppRoot::GetInstance<WeppAssetLoadConfigHolderFinishSignal>();
    auto request = WeppRoot::GetInstance<WeppAssetRequestDressItemHolderSignal>();
    auto requestFinish = WeppRoot::GetInstance<WeppAssetRequestDressItemHolderFinishSignal>();
    ASSERT_TRUE(load && loadFinish && request && requestFinish);
    // The pointers themselves are compared: a second instance of the same signal type would
    // compile and dispatch, but its listeners would hear nothing from the control.
    EXPECT_EQ(control->dressLoadConfigHolderSignal, load);
    EXPECT_EQ(control->dressLoadConfigHolderFinishSignal, loadFinish);
    EXPECT_EQ(control->dressRequestItemHolderSignal, request);
    EXPECT_EQ(control->dressRequestItemHolderFinishSignal, requestFinish);

    auto state = WeppRoot::GetInstance<WeppDressStateModel>();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(WeppDressStateModel::Instance(), state) << "the holders ask the bound model";
}

TEST_F(WeppAssetModuleTest, ClearingTheRewardedVideoReleasesEndsTheDressItemsTemporaryUnlocks)
{
    // The module itself is not needed here; the call is made to run the start-up, which sets up
    // the bindings and the link between the two models.
    ASSERT_NE(StartWithAssetModule(), nullptr);
    auto state = WeppRoot::GetInstance<WeppDressStateModel>();
    ASSERT_NE(state, nullptr);
    state->TempUnlockItem("girl_top_001");
    auto globalData = WeppRoot::GetInstance<WeppGlobalData>();
    ASSERT_NE(globalData, nullptr);
    // Nothing here touches the dress state directly, so the temporary unlock can end only if the
    // clearing is passed on to the bound model.
    globalData->ClearRvRelease();
    EXPECT_FALSE(state->IsTempUnlocked("girl_top_001"));
}

TEST_F(WeppAssetModuleTest, AConfigurationRequestLoadsAndLinksTheShippedConfiguration)
{
    WeppAssetModule* module = StartWithAssetModule();
    ASSERT_NE(module, nullptr);
    std::vector<bool> answers;
    // The listener has to be in place before the request, since the answer is read straight after
    // Dispatch with no frame in between.
    WeppRoot::GetInstance<WeppAssetLoadConfigHolderFinishSignal>()->AddListener(
        [&answers](bool ready) { answers.push_back(ready); });
    WeppRoot::GetInstance<WeppAssetLoadConfigHolderSignal>()->Dispatch("");
    // Matches exactly one answer: a late one, a false one or a second one for the same request
    // fails.
    EXPECT_THAT(answers, ElementsAre(true));

    WeppAssetControl* control = module->AssetControl();
    ASSERT_TRUE(control->ConfigIsReady());
    const WeppAssetConfigHolder* config = control->ConfigHolder().get();
    for (const char* role : {"Wepp", "Mark", "Cupid"})
        ASSERT_NE(config->GetRoleHolder(role), nullptr) << role;
    // Reading the id through the role's holder needs the link to be resolved; a configuration that
    // was only parsed would not get this far.
    EXPECT_EQ(config->GetRoleHolder("Mark")->DressHolder()->id, "boy") << "roles are linked to their dresses";
    EXPECT_NE(config->GetCategoryHolder("girl_top"), nullptr);
    EXPECT_TRUE(LinesWith("GLOBAL CONFIG LOAD FAILED").empty());
}

} // namespace
