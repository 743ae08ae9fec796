/*
 * Writes a whole dress configuration as JSON text, keyed by bundle path, and brings up the
 * controls that read it. Small functions compose the text for categories, items and models, and
 * RoleFiles joins them into one map. The fixture serves that map, has the asset control load it
 * through its signal, and only then hands the control and the saved dress state to the role
 * control. Tests derived from it make characters under a common stage object.
 */
#pragma once

// A small dress configuration served from one bundle, the asset control that loads it, a saved
// dress state over a fresh game database, and a role control that makes characters from them.
// Every model carries its own copy of the skeleton's bones: Bip01 / Bip01_Spine / Bip01_Head.

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "studio/characters/WeppRoleControl.h"
#include "studio/characters/WeppRoleDress.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/resources/WeppAssetControl.h"
#include "studio/resources/WeppDressState.h"
#include "tests/framework/data/EconomyFixture.h"
#include "tests/studio/resources/ResourceTestSupport.h"

#include <map>
#include <string>
#include <vector>

namespace Testing {

// The items go in as they are between the list's brackets, so the caller joins several with
// commas. Nothing is escaped; ids and layers must not contain quotes.
inline std::string Category(const std::string& id, bool isMain, const std::string& layer, const std::string& items)
{
    return R"({"id": ")" + id + R"(", "isMain": )" + (isMain ? "true" : "false") + R"(, "coverLayerId": ")" + layer +
           R"(", "itemHolders": [)" + items + "]}";
}

// An item of one model "role/<model>.prefab"; an empty layer takes its category's.
inline std::string Item(const std::string& id, const std::string& model, const std::string& layer = "")
{
    // Item("T", "T") gives id T, an empty layer and the one model path role/T.prefab.
    return R"({"id": ")" + id + R"(", "coverLayerId": ")" + layer + R"(", "modelHolders": [{"assetPath": "role/)" +
           model + R"(.prefab"}]})";
}

// A model with the skeleton's bones (and `extraBone` under Bip01) and one skinned renderer bound
// to the bones at the given paths.
inline std::string Model(const std::string& name, const std::string& renderer, const std::vector<std::string>& bones,
                         const std::string& extraBone = "")
{
    // Collects one reference per bone, with a comma before all but the first. Paths start below
    // the model's root, as in Bip01/Bip01_Spine.
    std::string refs;
    for (const auto& bone : bones)
        refs += std::string(refs.empty() ? "" : ", ") + R"({"ref": ")" + bone + R"("})";
    // Begins with a comma because it follows the spine in the list of Bip01's children; left
    // empty, it keeps that list valid.
    const std::string extra = extraBone.empty() ? "" : R"(, {"name": ")" + extraBone + R"("})";
    // The renderer's object sits beside Bip01 under the root, not inside the skeleton.
    return R"({"name": ")" + name +
           R"(", "children": [{"name": "Bip01", "children": [{"name": "Bip01_Spine", "children": [{"name": "Bip01_Head"}]})" +
           extra + R"(]}, {"name": ")" + renderer +
           R"(", "components": [{"type": "SkinnedMeshRenderer", "fields": {"sharedMesh": "role/mesh", "bones": [)" +
           refs + R"(], "rootBone": {"ref": "Bip01"}}}]}]})";
}

// The paths tie the texts together: global.json lists the configurations, the items in them name
// prefabs, and the prefabs share one mesh. A new item needs its prefab here too.
inline std::map<std::string, std::string> RoleFiles()
{
    // Some entries are deliberately at odds with the rest. The body "bad", used by the role Odd,
    // names a bone Bip01_Nope and a renderer "hand" that none of the models has. X brings a bone b
    // that the player's skeleton lacks, and its own layer inside a category without one, where N
    // has no layer at all. The head2 model keeps the renderer name "head", so the body's renderer
    // table fits either head.
    std::map<std::string, std::string> files = {
        {"cfg/global.json",
         R"({"categoryConfigHolders": [{"assetPath": "cfg/basic.json"}, {"assetPath": "cfg/top.json"},
            {"assetPath": "cfg/bottom.json"}, {"assetPath": "cfg/dress.json"}, {"assetPath": "cfg/hair.json"},
            {"assetPath": "cfg/prop.json"}],
          "roleDressConfigHolders": [{"assetPath": "cfg/dress_common.json"}],
          "roleBodyConfigHolders": [{"assetPath": "cfg/body_common.json"}, {"assetPath": "cfg/body_bad.json"}],
          "roleConfigHolders": [{"assetPath": "cfg/role_common.json"}, {"assetPath": "cfg/role_wepp.json"},
            {"assetPath": "cfg/role_girl.json"}, {"assetPath": "cfg/role_odd.json"}]})"},
        {"cfg/basic.json", Category("basic", false, "",
                                    R"({"id": "player", "modelHolders": [{"assetPath": "role/player.prefab"}]}, )" +
                                        Item("head", "head", "Head_Skin") + ", " + Item("head2", "head2", "Head_Skin") +
                                        ", " + Item("body", "body", "Body"))},
        {"cfg/top.json", Category("top", true, "Top_Underwear", Item("T", "T") + ", " + Item("T2", "T2"))},
        {"cfg/bottom.json", Category("bottom", true, "Bottom_Pants", Item("P", "P"))},
        {"cfg/dress.json", Category("dress", false, "Dress", Item("D", "D"))},
        {"cfg/hair.json", Category("hair", true, "Head_Hair", Item("H", "H") + ", " + Item("H2", "H2"))},
        {"cfg/prop.json", Category("prop", false, "", Item("N", "N") + ", " + Item("X", "X", "Other_Prop"))},
        {"cfg/dress_common.json", R"({"id": "common", "sceneHolders": []})"},
        {"cfg/body_common.json", R"({"id": "common", "bodyBones": {"Root": "Bip01", "Head": "Bip01_Head"},
            "bodyRenderers": {"Head": "head", "Body": "body"}})"},
        {"cfg/body_bad.json",
         R"({"id": "bad", "bodyBones": {"Spine": "Bip01_Spine", "Body": "Bip01_Nope", "Root": "Bip01"},
            "bodyRenderers": {"Head": "head", "EyeBall": "head", "Hand": "hand"}})"},
        {"cfg/role_common.json", R"({"id": "common"})"},
        {"cfg/role_wepp.json", R"({"id": "Wepp", "enableShadow": true})"},
        {"cfg/role_girl.json", R"({"id": "Girl", "basicItemIds": ["head", "body", "P", "T"]})"},
        {"cfg/role_odd.json", R"({"id": "Odd", "bodyId": "bad"})"},
        {"role/mesh.mesh", R"({"vertices": [[0,0,0],[1,0,0],[0,1,0]], "triangles": [[0,1,2]]})"},
        {"role/player.prefab",
         R"({"name": "player", "children": [{"name": "Bip01", "children": [{"name": "Bip01_Spine", "children": [{"name": "Bip01_Head"}]}]}]})"},
        {"role/head.prefab", Model("head", "head", {"Bip01/Bip01_Spine/Bip01_Head"})},
        {"role/head2.prefab", Model("head2", "head", {"Bip01/Bip01_Spine/Bip01_Head"})},
        {"role/body.prefab", Model("body", "body", {"Bip01/Bip01_Spine"})},
        {"role/X.prefab", Model("X", "r", {"Bip01/b", "Bip01"}, "b")},
    };
    // These seven differ only in name: model and renderer both take the item's id and are bound to
    // the spine. T, for example, becomes role/T.prefab with a renderer called T.
    for (const char* id : {"T", "T2", "P", "D", "H", "H2", "N"})
        files["role/" + std::string(id) + ".prefab"] = Model(id, id, {"Bip01/Bip01_Spine"});
    return files;
}

class RoleTest : public DocumentTestOf<EconomyTest> {
protected:
    void SetUp() override
    {
        DocumentTestOf<EconomyTest>::SetUp();
        // Served before the asset control is asked for its configuration. Files is virtual, so a
        // derived fixture's additions are in place by then.
        Serve(Files());
        // Bound as a singleton, so the test and the role control work on the same saved state.
        m_binder->Bind<Quorvane::WeppDressStateModel>().ToSingleton();
        state = Get<Quorvane::WeppDressStateModel>();
        assets = Engine::SceneObject::Create("Assets")->AddComponent<Quorvane::WeppAssetControl>();
        assets->dressLoadConfigHolderSignal = std::make_shared<Quorvane::WeppAssetLoadConfigHolderSignal>();
        assets->dressRequestItemHolderSignal = std::make_shared<Quorvane::WeppAssetRequestDressItemHolderSignal>();
        assets->dressRequestItemHolderFinishSignal =
            std::make_shared<Quorvane::WeppAssetRequestDressItemHolderFinishSignal>();
        // Comes after the signals are assigned, as the control listens on them; the load
        // dispatched next would otherwise reach no one.
        assets->AddListeners();
        assets->dressLoadConfigHolderSignal->Dispatch("cfg/global");
        // No step lies between the dispatch and this check, so the configuration has to be loaded
        // within the dispatch itself.
        ASSERT_TRUE(assets->ConfigIsReady());
        control = Engine::SceneObject::Create("Roles")->AddComponent<Quorvane::WeppRoleControl>();
        control->assetControl = assets;
        control->DressStateModel = state;
        parent = Engine::SceneObject::Create("Stage");
        // Cleared last, so tests that read the log see only what they caused themselves.
        Log().Clear();
    }

    // What the bundle serves; a fixture may add to the shared configuration.
    virtual std::map<std::string, std::string> Files() const { return RoleFiles(); }

    // Puts the character under the stage object and passes the record flag on unchanged. The
    // result is not checked here, so a test that needs the character checks it.
    Quorvane::WeppRoleEntity* Make(const std::string& roleId, const std::string& name, bool record = true)
    {
        return control->CreateTempRole(roleId, name, &parent->GetTransform(), record);
    }

    // Filled by SetUp, which a derived fixture must therefore run before using these. The three
    // plain pointers refer to scene objects and components that the fixture does not delete.
    std::shared_ptr<Quorvane::WeppDressStateModel> state;
    Quorvane::WeppAssetControl* assets = nullptr;
    Quorvane::WeppRoleControl* control = nullptr;
    Engine::SceneObject* parent = nullptr;
};

} // namespace Testing
