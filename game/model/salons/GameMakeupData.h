#pragma once

// The game's make-up and hair catalogue: the categories the make-up and hair salons show (with
// their paint settings), every item of every category with its icon, texture and id, and the
// questions other parts ask about a category (painted or worn, girl's or boy's, its dress prefix,
// the ids mission tasks name). Built in code; the item table on first request, from the hair
// colour lists for the colour categories.

#include "game/model/roles/RoleUtils.h"
#include "studio/characters/WeppMakeupData.h"
#include "studio/ui/QzKit.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Game {

// The layout of an item button's background; `init` false leaves the button's own layout.
struct MakeupItemBGInfo {
    MakeupItemBGInfo() = default;
    MakeupItemBGInfo(float sizeX, float sizeY, float positionX, float positionY)
        : init(true), size(sizeX, sizeY), position(positionX, positionY)
    {
    }

    bool init = false;
    Engine::Vector2 size;
    Engine::Vector2 position;
    Engine::Vector2 lockstatePostion{0, 28};
};

class GameMakeupData : public Quorvane::IWeppMakeupData {
public:
    using Category = Quorvane::WeppMakeupCategory;
    using CategoryPtr = std::shared_ptr<Quorvane::WeppMakeupCategoryData>;

    GameMakeupData();

    std::vector<CategoryPtr> GetCategoryList() override;
    CategoryPtr GetCategoryData(Category category) override;
    // Builds the whole item table on the first call; null for a category without a list.
    const Quorvane::WeppMakeupItemList* GetItemList(Category category) override;
    std::string GetMaterialProperty(Quorvane::WeppMakeupPaintLayer layer) override;

    // A square brush size for the category.
    virtual Engine::Vector2 GetPaintSize(Category category) const;
    // A paint-texture record: "brush/brush", the mask of the tag under the girl's basic textures
    // (none for an empty tag), colour blending off or on, face-to-camera as given.
    std::shared_ptr<Quorvane::WeppMakeupCategoryPaintData_PaintTexture>
    CreatePaintData_PaintTexture(const std::string& maskTag, Engine::Vector2 brushSize, int paintLayerId,
                                 bool blendColor, bool faceToCamera) const;
    // A fresh record for the four hair colour categories (template "prefabs/HairColor"), else null.
    static CategoryPtr GetHairColorDataByGender(Category category);

    static Quorvane::GridInfo GetGridInfo(Category category);
    static MakeupItemBGInfo GetSelectBGinfo(Category category, int index);
    static bool IsPaintingType(Category category);
    static bool ShouldRecord(Category category);
    static bool IsGirlMakeupItem(Category category);
    // The dress id prefix of a worn make-up category ("boy_beards"); empty for painted ones.
    static std::string MakeupCategory2DressUpCategory(Category category);
    // Whether the category's items can be locked behind a rewarded video.
    static bool MakeupRVCategory(Category category);
    // The dress id of an item; the hair colours keep a "{0}" slot for the hair style.
    static std::string GetDressId(Category category, int index);
    static int GetRandomMaxCount(bool isGirl);
    static Category GetRandomCategory(int value, bool isGirl);
    // The plural display word of a category given by its name; an unknown name is logged and
    // answers as the lipsticks.
    static std::string GetMakeUpCategoryName(const std::string& name);
    // The id mission tasks give the item; empty for categories tasks never name.
    static std::string GetMakeupItemId(Category category, int index);
    static bool CheckAvaliableMakeupItemByRoleId(Category category, GameRoleID roleId);
    static bool CheckGirlMakeUpItem(Category category);
    static bool CheckBoyMakeUpItem(Category category);

private:
    void BuildItemTable();

    std::vector<CategoryPtr> m_CategoryList;
    std::unique_ptr<std::map<Category, Quorvane::WeppMakeupItemList>> m_ItemDatas;
};

} // namespace Game
