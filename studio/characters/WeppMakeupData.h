#pragma once

// The make-up choices the salons fill in: categories (with their icons, paint layer and paint
// data), items of a category (number, texture, id), the paint data of painted categories (brush,
// mask, brush size, canvas layer) and the service that serves them, IWeppMakeupData. The signals
// carry the player's touches on the face and the clear button to the make-up control.

#include "engine/core/Math.h"
#include "platform/ioc/Signal.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quorvane {

enum class WeppMakeupCategory : int32_t {
    None = 0,
    Eyebrow = 1,
    Eyecolor = 2,
    Eyelash = 3,
    Eyeline = 4,
    Eyeshadow = 5,
    Lipgloss = 6,
    Lipstick = 7,
    Cheek = 8,
    Painting = 9,
    ForeheadPainting = 10,
    Grease = 11,
    Beards = 12,
    Accessories = 13,
    Hair = 14,
    Eyecolor_Boy = 15,
    Cheek_Boy = 16,
    Painting_Boy = 17,
    Hair_Boy = 18,
    Accessories_Boy = 19,
    Moustache = 20,
    girl_bracelet = 21,
    girl_headdress = 22,
    boy_earring = 23,
    boy_necklace = 24,
    boy_eyebrow = 25,
    GirlHairColor = 26,
    BoyHairColor = 27,
    GirlHat = 28,
    BoyHat = 29,
    BoySkinColor = 30,
    GirlSkinColor = 31,
    BoyBeardColor = 32,
    BoyMoustacheColor = 33,
    GirlNecklace = 34,
    GirlEarring = 35,
};

// The member's name ("Lipstick"); the number as text for a value outside the enumeration.
std::string ToString(WeppMakeupCategory category);

enum class WeppMakeupPaintLayer : int32_t {
    Head = 0,
    Head_Layer1 = 1,
    Head_Layer2 = 2,
    Head_Layer3 = 3,
    EyeLash = 4,
    EyeBrow = 5,
    Eye = 6,
    EyeLine = 7,
};

enum class WeppMakeupPaintType : int32_t { ChangeTexture = 0, PaintTexture = 1 };

class WeppMakeupCategoryPaintData {
public:
    explicit WeppMakeupCategoryPaintData(WeppMakeupPaintType type) : paintType(type) {}
    virtual ~WeppMakeupCategoryPaintData() = default;

    WeppMakeupPaintType paintType;
};

class WeppMakeupCategoryPaintData_ChangeTexture : public WeppMakeupCategoryPaintData {
public:
    WeppMakeupCategoryPaintData_ChangeTexture() : WeppMakeupCategoryPaintData(WeppMakeupPaintType::ChangeTexture) {}
};

class WeppMakeupCategoryPaintData_PaintTexture : public WeppMakeupCategoryPaintData {
public:
    WeppMakeupCategoryPaintData_PaintTexture() : WeppMakeupCategoryPaintData(WeppMakeupPaintType::PaintTexture) {}

    // Resource path of the paint mask; empty for none (everything may be painted).
    std::string paintMaskPath;
    // Resource path of the brush shape.
    std::string paintBrushPath;
    // In texture pixels.
    Engine::Vector2 BrushSize;
    // The canvas layer inside the paint kit.
    int paintLayerId = 0;
    // Tint the pattern first.
    bool paintBlendColor = false;
    bool faceToCameraWhenPaint = false;
};

class WeppMakeupCategoryData {
public:
    WeppMakeupCategory Category = WeppMakeupCategory::None;
    std::string m_IconNormalPath;
    std::string m_IconSelectedPath;
    std::string m_ItemPrefabsPath;
    // Null for categories that are not painted.
    std::shared_ptr<WeppMakeupCategoryPaintData> PaintData;
    WeppMakeupPaintLayer PaintLayer = WeppMakeupPaintLayer::Head;
};

class WeppMakeupItemData {
public:
    const std::string& ID() const { return m_id; }

    // The item's number within its category.
    int m_Index = 0;
    WeppMakeupCategory Category = WeppMakeupCategory::None;
    std::vector<std::string> m_IconPaths;
    // The pattern a painted item stamps, or the texture a changed item puts on.
    std::string m_TexturePath;
    std::string m_id;
};

using WeppMakeupItemList = std::vector<std::shared_ptr<WeppMakeupItemData>>;

class IWeppMakeupData {
public:
    virtual ~IWeppMakeupData() = default;
    // In display order.
    virtual std::vector<std::shared_ptr<WeppMakeupCategoryData>> GetCategoryList() = 0;
    // The first category data of the category, or null.
    virtual std::shared_ptr<WeppMakeupCategoryData> GetCategoryData(WeppMakeupCategory category) = 0;
    // Null when the category has no items.
    virtual const WeppMakeupItemList* GetItemList(WeppMakeupCategory category) = 0;
    // The material's texture property painted for the layer; empty for the main texture.
    virtual std::string GetMaterialProperty(WeppMakeupPaintLayer layer) = 0;
};

// A touch on the screen while a category is chosen.
class WeppMakeupPaintSignal : public Platform::Ioc::Signal<Engine::Vector2, WeppMakeupCategory> {};
class WeppMakeupPaintEndSignal : public Platform::Ioc::Signal<WeppMakeupCategory> {};
class MakeupClearSignal : public Platform::Ioc::Signal<WeppMakeupCategory> {};

} // namespace Quorvane
