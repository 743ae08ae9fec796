#pragma once

// A character's appearance options (the home data): face-shape sizes applied as blend shapes, two
// skin-colour palettes, eye and eyebrow textures. The option tables are built once and never
// change; HomeCategoryExtend picks and applies options, HomeServer draws whole option sets.

#include "engine/core/Math.h"
#include "framework/core/Singleton.h"
#include "studio/ui/SingletonBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class SkinnedMeshRenderer;
}

namespace Game {

enum class HomeCategory : int32_t {
    EyeSize = 1,
    FaceSize = 2,
    NoseSize = 3,
    MouthSize = 4,
    Girl_SkinColor = 11,
    Boy_SkinColor = 12,
    Boy_EyeTexture = 101,
    Girl_EyeTexture = 102,
    Boy_BrowTexture = 103,
    Girl_BrowTexture = 104,
};

// One chosen option of a look: the kind and a position in that kind's table.
struct GameCharacterHomeData {
    HomeCategory category = HomeCategory::EyeSize;
    int index = 0;

    template <class V> void Fields(V& v) { v("category", category)("index", index); }
    bool operator==(const GameCharacterHomeData&) const = default;
};

class HomeData {
public:
    HomeData();
    // The integer table of a category, or null for a skin-colour or unknown category.
    const std::vector<int>* GetData(HomeCategory category) const;
    // The palette of a skin-colour category, or null for any other.
    const std::vector<Engine::Color32>* GetColors(HomeCategory category) const;

private:
    std::vector<Engine::Color32> _BoySkinColor;
    std::vector<Engine::Color32> _GirlSkinColor;
    std::vector<int> _EyeSize, _FaceSize, _NoseSize, _MouthSize;
    std::vector<int> _Boy_EyeTexture, _Boy_BrowTexture, _Girl_EyeTexture, _Girl_BrowTexture;
};

class HomeCategoryExtend {
public:
    static const HomeData& GetHomeData();

    static int ItemCount(HomeCategory category);
    // Whether the index names an entry of the category's table.
    static bool IsValidIndex(HomeCategory category, int index);
    // The table value at the index, or 0 outside the table.
    static int GetValue(HomeCategory category, int index);
    // The palette colour at the index, or a zero colour outside the palette.
    static Engine::Color32 GetColor(HomeCategory category, int index);
    // The next skin-colour bag position for skin categories, else a uniform index of the table.
    static int RandomIndex(HomeCategory category);
    // Takes the bag's first position, refilling the bag from its fixed sequence when empty.
    static int GetSkinColor();
    // Starts the skin-colour bag afresh (empty, as at the start of a run).
    static void ResetSkinColorBag();

    // Colours every material of the renderer with the palette colour. A null renderer or an index
    // outside the palette is logged and changes nothing.
    static void SetRenderColor(HomeCategory category, Engine::SkinnedMeshRenderer* renderer, int index);
    static int ItemStartIndex(HomeCategory category);
    static void SetBlendShape(HomeCategory category, Engine::SkinnedMeshRenderer* renderer, int index);
    // Sets the category's run of blend shapes from startIndex: 100 at the index, 0 elsewhere. A null
    // renderer or an index outside the table is logged and changes nothing.
    static void SetBlendShapeWithStartIndex(HomeCategory category, Engine::SkinnedMeshRenderer* renderer, int index,
                                            int startIndex);
    // The texture's resource path for the four texture categories; empty for other categories and
    // for an index outside the table (logged).
    static std::string GetTexturePath(HomeCategory category, int index);
};

class HomeServer : public Vostrel::Singleton<HomeServer, Quorvane::SingletonBase> {
public:
    void Init() override {}
    // One random option per category, in the given order.
    std::vector<GameCharacterHomeData> RandomHomeData(const std::vector<HomeCategory>& categories) const;
};

} // namespace Game
