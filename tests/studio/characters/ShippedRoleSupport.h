#pragma once

// The characters the game ships: every location and bundle of the generated package loaded, the
// shipped asset configuration behind an asset control, and a role control that builds from them.

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "studio/characters/WeppRoleBody.h"
#include "studio/core/WeppLoad.h"
#include "studio/resources/ResourceManagerHooks.h"
#include "tests/studio/characters/RoleTestSupport.h"

#include <string>

namespace Testing {

// The build's generated assets folder, given to the test programs that read the shipped content.
#ifdef HOUSE_GENERATED_ASSETS_DIR
inline std::string GeneratedAssetsDir() { return HOUSE_GENERATED_ASSETS_DIR; }
#else
inline std::string GeneratedAssetsDir() { return {}; }
#endif

class ShippedRoleTest : public ResourceTestOf<EconomyTest> {
protected:
    void SetUp() override
    {
        using namespace Quorvane;
        using namespace Quorvane::ResourceManagement;
        ResourceTestOf<EconomyTest>::SetUp();
        // Assets named by path go through the resource manager, as in the game.
        InstallResourceManagerHooks();
        InitFromPackage(GeneratedAssetsDir() + "/StreamingAssets");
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
        stage = Engine::SceneObject::Create("Stage");
        Log().Clear();
    }

    void TearDown() override
    {
        Quorvane::WeppLoad::SetAssetLoader(nullptr);
        Engine::Resources::SetSource({});
        ResourceTestOf<EconomyTest>::TearDown();
    }

    // A ready character of the role, dressed in its basic items.
    Quorvane::WeppRoleEntity* Build(const std::string& roleId, const std::string& name)
    {
        Quorvane::WeppRoleEntity* role = control->CreateTempRole(roleId, name, &stage->GetTransform(), false);
        EXPECT_TRUE(role && role->IsReady()) << roleId;
        return role && role->IsReady() ? role : nullptr;
    }

    // Puts the item on and answers its first skinned renderer (null when nothing was worn).
    Engine::SkinnedMeshRenderer* Wear(Quorvane::WeppRoleEntity* role, const std::string& itemId)
    {
        Quorvane::WeppRoleDress::ModelSet worn;
        role->Dress()->AddDressItem(itemId, [&](const Quorvane::WeppRoleDress::ModelSet& set) { worn = set; });
        Step();
        if (!worn || worn->ItemRenderers.empty())
            return nullptr;
        return dynamic_cast<Engine::SkinnedMeshRenderer*>(worn->ItemRenderers.front().Get());
    }

    Engine::SkinnedMeshRenderer* Renderer(Quorvane::WeppRoleEntity* role, Game::WeppRoleRendererID id)
    {
        return role->Body()->GetRenderer(id);
    }

    Quorvane::WeppAssetControl* assets = nullptr;
    Quorvane::WeppRoleControl* control = nullptr;
    Engine::SceneObject* stage = nullptr;
};

} // namespace Testing
