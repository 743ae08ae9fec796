// The characters the game ships: its asset configuration and placeholder dress bundles build a
// dressed, recorded character.

#include "studio/characters/WeppRoleBody.h"
#include "studio/characters/WeppRoleShadow.h"
#include "tests/studio/characters/RoleTestSupport.h"

#include <gmock/gmock.h>

using namespace Quorvane;
using namespace Quorvane::ResourceManagement;
using ::testing::ElementsAre;

namespace {

class ShippedRoleTest : public Testing::ResourceTestOf<Testing::EconomyTest> {
protected:
    void SetUp() override
    {
        ResourceTestOf<Testing::EconomyTest>::SetUp();
        InitFromPackage(std::string(HOUSE_GENERATED_ASSETS_DIR) + "/StreamingAssets");
        for (const auto& id : ResourceManager::GetAllLocationIds())
            ASSERT_TRUE(ResourceManager::LoadLocation(id)->IsLoaded()) << id;
        for (const auto& id : ResourceManager::GetAllAssetBundleIds())
            ASSERT_TRUE(ResourceManager::LoadAssetBundle(id)->IsLoaded()) << id;

        m_binder->Bind<WeppDressStateModel>().ToSingleton();
        assets = Engine::SceneObject::Create("Assets")->AddComponent<WeppAssetControl>();
        assets->dressLoadConfigHolderSignal = std::make_shared<WeppAssetLoadConfigHolderSignal>();
        assets->dressRequestItemHolderSignal = std::make_shared<WeppAssetRequestDressItemHolderSignal>();
        assets->dressRequestItemHolderFinishSignal = std::make_shared<WeppAssetRequestDressItemHolderFinishSignal>();
        assets->AddListeners();
        assets->dressLoadConfigHolderSignal->Dispatch("");
        ASSERT_TRUE(assets->ConfigIsReady());
        control = Engine::SceneObject::Create("Roles")->AddComponent<WeppRoleControl>();
        control->assetControl = assets;
        control->DressStateModel = Get<WeppDressStateModel>();
        Log().Clear();
    }

    WeppAssetControl* assets = nullptr;
    WeppRoleControl* control = nullptr;
};

TEST_F(ShippedRoleTest, AnnaWearsHeadAndBodyOnThePlayerSkeletonAndIsRecorded)
{
    auto* parent = Engine::SceneObject::Create("Stage");
    WeppRoleEntity* anna = control->CreateTempRole("Wepp", "Anna", &parent->GetTransform(), true);
    ASSERT_NE(anna, nullptr);
    ASSERT_TRUE(anna->IsReady());
    EXPECT_EQ(anna->GetSceneObject()->Name(), "Anna");
    ASSERT_NE(anna->GetTransform().Find("player_0"), nullptr);
    EXPECT_THAT(anna->Dress()->GetAllDressIds(), ElementsAre("body", "head"));
    ASSERT_NE(Get<WeppDressStateModel>()->GetRoleDressItems("Wepp|Anna"), nullptr);
    EXPECT_THAT(*Get<WeppDressStateModel>()->GetRoleDressItems("Wepp|Anna"), ElementsAre("body", "head"));
    EXPECT_NE(StoredState("weppDressState").find(R"("Wepp|Anna":["body","head"])"), std::string::npos);

    EXPECT_NE(anna->Body()->GetRenderer(Game::WeppRoleRendererID::Head), nullptr);
    EXPECT_NE(anna->Body()->GetBone(Game::WeppRoleBoneID::Head), nullptr);
    ASSERT_NE(anna->Shadow(), nullptr);
    EXPECT_EQ(anna->Shadow()->FollowTarget(), anna->Body()->GetBone(Game::WeppRoleBoneID::Root));
    EXPECT_THAT(Log().Messages(Engine::LogType::Error), ::testing::IsEmpty());
}

} // namespace
