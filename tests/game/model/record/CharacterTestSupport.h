/*
 * Builds the world in which characters are dressed and painted by tests. CharacterTest extends the
 * JSON files of RoleTest with one generated item for each LookItems entry, and its asset loader
 * answers from the maps textures, templates and materials. TestMakeupData answers make-up queries
 * from lists that a test fills through Add and AddItem. Both are read at the moment of the call,
 * so a test may fill them after SetUp, but before the tested code asks for the path or category.
 * The static helpers then reach a worn renderer and give it a mesh or material whose changes can
 * be measured.
 */
#pragma once

// Characters for the shell's tests: the role configuration of the character tests plus a "look"
// category of the items the game's rules name by their ids (hair, hat, necklace, tops, the cupid's
// costume...), a body with face renderers, textures served by path, blend shapes on demand and a
// make-up data service of the test's own.

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "studio/characters/WeppMakeupData.h"
#include "studio/characters/WeppRoleBody.h"
#include "studio/core/WeppLoad.h"
#include "tests/studio/characters/RoleTestSupport.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

// Items of one renderer each, with a material "role/<id>.mat" of their own.
inline const std::vector<std::pair<std::string, std::string>>& LookItems()
{
    // The first name is the item id, from which Files also forms the prefab and material paths;
    // the second is the renderer inside the prefab. They differ for girl_necklace_001, whose
    // renderer is necklace_r, so a lookup that confuses the two fails there.
    static const std::vector<std::pair<std::string, std::string>> items{
        {"eyeball", "eyeball"},
        {"brow", "brow"},
        {"lash", "lash"},
        {"girl_hair_001", "girl_hair_001"},
        {"girl_hat_001", "girl_hat_001"},
        {"girl_necklace_001", "necklace_r"},
        {"girl_top_001", "girl_top_001"},
        {"girl_glasses_001", "girl_glasses_001"},
        {"girl_bottom_004_001", "girl_bottom_004_001"},
        {"boy_hair_001", "boy_hair_001"},
        {"boy_beards_001", "boy_beards_001"},
        {"boy_moustache_001", "boy_moustache_001"},
        {"boy_top_009_001", "boy_top_009_001"},
        {"boy_top_001_001", "boy_top_001_001"},
        {"boy_body", "boy_body"},
        {"cupid_suit_006", "cupid_suit_006"},
        {"cupid_suit_001", "cupid_suit_001"},
        {"cupid_hair_003", "cupid_hair_003"},
        {"cupid_eyebrow", "cupid_eyebrow"},
    };
    return items;
}

inline std::shared_ptr<Engine::Texture2D> Solid(int width, int height, Engine::Color32 color)
{
    auto texture = std::make_shared<Engine::Texture2D>(width, height);
    // The cast comes before the multiplication, so the product is computed as size_t and not as
    // int. A 4 by 4 picture gets 16 equal pixels.
    texture->SetPixels32(std::vector<Engine::Color32>(static_cast<size_t>(width) * height, color));
    return texture;
}

// Starts with no categories and no items, so a test states exactly which data exists and can leave
// some out to reach the missing-data paths. A category and its items are added separately, and
// either may be present without the other.
class TestMakeupData : public Quorvane::IWeppMakeupData {
public:
    std::vector<std::shared_ptr<Quorvane::WeppMakeupCategoryData>> GetCategoryList() override { return categories; }
    std::shared_ptr<Quorvane::WeppMakeupCategoryData> GetCategoryData(Quorvane::WeppMakeupCategory category) override
    {
        // The first match wins. If a category were added twice, this lookup would keep returning
        // the earlier entry, while GetCategoryList would hand out both.
        for (const auto& data : categories)
            if (data->Category == category)
                return data;
        return nullptr;
    }
    const Quorvane::WeppMakeupItemList* GetItemList(Quorvane::WeppMakeupCategory category) override
    {
        auto it = items.find(category);
        // A category without items gives null and not an empty list. The pointer leads into the
        // map itself, whose nodes do not move, so it stays valid when other categories are added
        // and sees items added later to its own.
        return it == items.end() ? nullptr : &it->second;
    }
    std::string GetMaterialProperty(Quorvane::WeppMakeupPaintLayer) override { return {}; }

    // A category painted on the layer into canvas layer `layerId`, or a changed one for -1.
    void Add(Quorvane::WeppMakeupCategory category, Quorvane::WeppMakeupPaintLayer layer, int layerId)
    {
        auto data = std::make_shared<Quorvane::WeppMakeupCategoryData>();
        data->Category = category;
        data->PaintLayer = layer;
        // Zero is a real canvas layer, so the test is for negative numbers. Add(Lipstick,
        // Head_Layer1, 0) gets brush data, while Add(Eyebrow, EyeBrow, -1) leaves PaintData unset.
        if (layerId >= 0) {
            auto paint = std::make_shared<Quorvane::WeppMakeupCategoryPaintData_PaintTexture>();
            paint->paintBrushPath = "brush/brush";
            paint->paintLayerId = layerId;
            data->PaintData = paint;
        }
        categories.push_back(data);
    }
    void AddItem(Quorvane::WeppMakeupCategory category, int index, std::string texture)
    {
        auto item = std::make_shared<Quorvane::WeppMakeupItemData>();
        item->Category = category;
        item->m_Index = index;
        item->m_TexturePath = std::move(texture);
        // The index operator creates the list with the first item. The position in the list is
        // independent of m_Index: a lipstick added alone with index 3 sits at position 0, so items
        // have to be found by their index field.
        items[category].push_back(item);
    }

    std::vector<std::shared_ptr<Quorvane::WeppMakeupCategoryData>> categories;
    std::map<Quorvane::WeppMakeupCategory, Quorvane::WeppMakeupItemList> items;
};

class CharacterTest : public RoleTest {
protected:
    std::map<std::string, std::string> Files() const override
    {
        auto files = RoleFiles();
        std::string items;
        for (const auto& [id, renderer] : LookItems()) {
            // The separator is left out for the first object alone, so the joined text can stand
            // inside a JSON array. For brow the entry names role/brow.prefab and role/brow.mat,
            // the same two keys that are filled just below; the paths must stay equal or the item
            // would point to files that do not exist.
            items += std::string(items.empty() ? "" : ", ") + R"({"id": ")" + id +
                     R"(", "modelHolders": [{"assetPath": "role/)" + id +
                     R"(.prefab", "materialHolders": [{"assetPath": "role/)" + id + R"(.mat"}]}]})";
            files["role/" + id + ".prefab"] = Model(id, renderer, {"Bip01/Bip01_Spine"});
            files["role/" + id + ".mat"] = R"({"shader": "Standard"})";
        }
        // Adds the look category behind the prop category by replacing text. The searched text
        // must occur in the global configuration letter for letter, spaces included: otherwise
        // find gives npos and replace throws std::out_of_range, which stops the set-up.
        files["cfg/global.json"].replace(files["cfg/global.json"].find("{\"assetPath\": \"cfg/prop.json\"}"),
                                         std::string("{\"assetPath\": \"cfg/prop.json\"}").size(),
                                         R"({"assetPath": "cfg/prop.json"}, {"assetPath": "cfg/look.json"})");
        files["cfg/look.json"] = Category("look", false, "", items);
        // Replaces the whole common body description. The names eyeball, brow and lash are
        // renderer names from LookItems, so those body parts belong to items a character has to
        // wear, whereas head and body are not in that list.
        files["cfg/body_common.json"] = R"({"id": "common", "bodyBones": {"Root": "Bip01", "Head": "Bip01_Head"},
            "bodyRenderers": {"Head": "head", "Body": "body", "EyeBall": "eyeball", "EyeBrow": "brow",
            "Eyelash": "lash"}})";
        return files;
    }

    void SetUp() override
    {
        RoleTest::SetUp();
        // The lambda keeps a pointer to this fixture and reads its maps on each call, so it must
        // be taken out before the fixture goes. The written return type is needed because the
        // branches return pointers to different asset types.
        Quorvane::WeppLoad::SetAssetLoader(
            [this](std::type_index kind, std::string_view path) -> std::shared_ptr<void> {
                // Textures come from the map alone, and an unknown path gives null at once.
                // Templates and materials differ: when their map has no entry, the request goes on
                // to Engine::Resources, so a map entry replaces a configured asset of the same
                // path.
                if (kind == typeid(Engine::Texture2D)) {
                    auto it = textures.find(std::string(path));
                    return it == textures.end() ? nullptr : it->second;
                }
                if (kind == typeid(Engine::TemplateAsset))
                    if (auto it = templates.find(std::string(path)); it != templates.end())
                        return it->second;
                if (kind == typeid(Engine::Material))
                    if (auto it = materials.find(std::string(path)); it != materials.end())
                        return it->second;
                return Engine::Resources::LoadKind(kind, path);
            });
    }
    void TearDown() override
    {
        // The loader goes first, so nothing in the base class's tear-down can still call into this
        // fixture's maps.
        Quorvane::WeppLoad::SetAssetLoader(nullptr);
        RoleTest::TearDown();
    }

    // The worn renderer of the item.
    static Engine::SkinnedMeshRenderer* RendererOf(Quorvane::WeppRoleEntity* entity, const std::string& itemId)
    {
        auto item = entity->Dress()->GetDressItem(itemId);
        // Null stands for an item that is not found, one without renderers, or a first renderer of
        // another kind. Taking the first is enough here, as the LookItems have one renderer each.
        if (!item || item->ItemRenderers.empty())
            return nullptr;
        return dynamic_cast<Engine::SkinnedMeshRenderer*>(item->ItemRenderers.front().Get());
    }
    // Gives the renderer a mesh of its own with that many blend shapes.
    static void Shaped(Engine::SkinnedMeshRenderer* renderer, int shapes)
    {
        auto mesh = Engine::Mesh::CreateQuad(1, 1);
        // The shapes are numbered from 0, so 24 shapes allow indices 0 to 23. Their offsets are
        // left at the default value, because tests read the weights and not the moved vertices.
        for (int i = 0; i < shapes; ++i)
            mesh->AddBlendShapeFrame("shape" + std::to_string(i), 100,
                                     std::vector<Engine::Vector3>(mesh->VertexCount()), {});
        renderer->SetSharedMesh(mesh);
    }
    // A material of that name with the given texture properties.
    static std::shared_ptr<Engine::Material> MaterialOf(const std::string& name,
                                                        const std::vector<std::string>& textureProperties = {})
    {
        auto material = std::make_shared<Engine::Material>("Standard");
        material->SetName(name);
        // Each property gets its own transparent picture, so a test can tell by comparing pointers
        // whether the tool has put another one in its place.
        for (const auto& property : textureProperties)
            material->SetTexture(property, Solid(4, 4, {0, 0, 0, 0}));
        return material;
    }

    std::map<std::string, std::shared_ptr<Engine::Texture2D>> textures;
    std::map<std::string, std::shared_ptr<Engine::TemplateAsset>> templates;
    std::map<std::string, std::shared_ptr<Engine::Material>> materials;
};

} // namespace Testing
