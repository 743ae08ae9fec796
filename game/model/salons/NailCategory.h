#pragma once

// The nail salon's vocabulary: its item categories with their texture index ranges, and the
// names and resource paths built from a category's description ("nailcolor" for Polish). The
// description, not the member name, forms the paths; the member name forms ids and keys.

#include "studio/ui/QzKit.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Game {

enum class NailCategory : int32_t {
    Shape = 0,
    Polish = 1,
    Pattern = 2,
    Ring = 3,
    Bracelets = 4,
    Sticker = 5,
    Rhinestone = 6
};
// The member name ("Polish"); the number for a value outside the enumeration.
std::string ToString(NailCategory category);

enum class NailHandState : int32_t { Close = 0, Open = 1 };
enum class NailButtonState : int32_t { Hand = 0, Guide = 1, Finger = 2 };

struct NailCategoryExtensions {
    // The category's description ("nailcolor" for Polish); empty, with an error, for a value
    // outside the enumeration.
    static std::string GetDesc(NailCategory category);
    // The category button's name: "nailsalon_" and the description.
    static std::string GetName(NailCategory category);
    static std::string GetCategorySpritePath(NailCategory category, bool selected);
    static std::string GetItemSpritePath(NailCategory category, int index);
    static std::string GetItemToolPath(NailCategory category, int index);
    static std::string GetTexturePath(NailCategory category, int index);
    // The name of nail objects, tags and materials: "nailsalon_{desc}_{index:D3}".
    static std::string GetRVKey(NailCategory category, int index);
    // The model template of a shape (per finger and letter), a ring or a bracelet; empty for the
    // categories without models.
    static std::string GetModelPath(NailCategory category, int fingerIndex, int textureIndex);
    static std::string GetColliderPath(NailCategory category, int fingerIndex, int textureIndex);
    static std::string GetItemButtonTemplateName(NailCategory category);
    // The last texture index of the category's items.
    static int GetCount(NailCategory category);
    // The first texture index: the plain shape 1 is no item.
    static int GetStartIndex(NailCategory category);
    // No category has a sort order of its own: lists follow the texture index.
    static std::vector<int> GetSortArray(NailCategory category);
    static Quorvane::GridInfo GetGridInfo(NailCategory category);
    // The id a mission task names a worn item by ("nailcolor_005"); empty for shapes and stickers.
    static std::string GetNailId(NailCategory category, int index);
    // The mission's item kind for a category member name ("Ring" gives "rings"); empty, with an
    // error, for a text that names no category.
    static std::string GetNailCategoryName(const std::string& categoryName);
    // The letter of a shape's texture index: 1 is "a", 6 is "f".
    static std::string GetShapeLetter(int textureIndex);
    // The code of a one-character text; 0, with an error, for any other length.
    static int Asc(const std::string& character);
    // The one-character text of a code from 0 to 255; empty, with an error, otherwise.
    static std::string Chr(int code);
};

} // namespace Game
