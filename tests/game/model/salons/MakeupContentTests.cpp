// The make-up and hair salons' content the game ships: every icon, material and texture the
// catalogue names, the colour icons and materials the salon screens build for a worn hair style,
// and the tap sound of the item buttons.

#include "game/model/salons/GameMakeupData.h"
#include "game/model/salons/HairColorData.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "tests/studio/characters/ShippedRoleSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

using C = Quorvane::WeppMakeupCategory;
using Game::GameMakeupData;
using Game::HairColorData;
using Testing::ShippedRoleTest;

std::string D3(int n)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%03d", n);
    return buffer;
}

// The sprites and materials the catalogue names: category icons, item icons (a second icon path
// is the icon's material) and the textures painted on the face.
struct CataloguePaths {
    std::set<std::string> sprites, materials, textures;
};

CataloguePaths Catalogue()
{
    GameMakeupData data;
    CataloguePaths paths;
    for (const auto& category : data.GetCategoryList())
        paths.sprites.insert(category->m_IconNormalPath);
    for (int value = 0; value <= static_cast<int>(C::GirlEarring); ++value) {
        const auto category = static_cast<C>(value);
        if (const auto colours = GameMakeupData::GetHairColorDataByGender(category))
            paths.sprites.insert(colours->m_IconNormalPath);
        const Quorvane::WeppMakeupItemList* items = data.GetItemList(category);
        if (!items)
            continue;
        for (const auto& item : *items) {
            for (size_t i = 0; i < item->m_IconPaths.size(); ++i)
                (i == 0 ? paths.sprites : paths.materials).insert(item->m_IconPaths[i]);
            if (!item->m_TexturePath.empty())
                paths.textures.insert(item->m_TexturePath);
        }
    }
    return paths;
}

TEST_F(ShippedRoleTest, EveryIconMaterialAndTextureOfTheMakeupCatalogueLoads)
{
    const CataloguePaths paths = Catalogue();
    EXPECT_GT(paths.sprites.size(), 200u);
    EXPECT_EQ(paths.materials.size(), 28u) << "the boy's hats in four colours";
    for (const std::string& path : paths.sprites) {
        auto sprite = Quorvane::WeppLoad::LoadAsset<Engine::Sprite>(path);
        EXPECT_TRUE(sprite && sprite->GetTexture()) << path;
    }
    for (const std::string& path : paths.materials)
        EXPECT_NE(Quorvane::WeppLoad::LoadAsset<Engine::Material>(path), nullptr) << path;
    for (const std::string& path : paths.textures)
        EXPECT_NE(Quorvane::WeppLoad::LoadAsset<Engine::Texture2D>(path), nullptr) << path;
}

// For each hair style the salon's colour panel shows the colours of the gender's list: the girl's
// as the style's material, the boy's as a sprite, numbered by the colour number plus one.
TEST_F(ShippedRoleTest, TheColourPanelsIconsLoadForEveryHairStyle)
{
    GameMakeupData data;
    std::vector<std::string> materials, sprites;
    for (const auto& style : *data.GetItemList(C::Hair))
        for (const auto& colour : HairColorData::Instance().GirlPaintingDatas())
            materials.push_back("sprite/girl_haircolor/girl_hair_" + D3(style->m_Index) + "_mat_001_color_" +
                                D3(colour.index + 1));
    for (const auto& style : *data.GetItemList(C::Hair_Boy))
        for (const auto& colour : HairColorData::Instance().BoyPaintingDatas())
            sprites.push_back("sprite/boy_haircolor/hair_color_" + D3(style->m_Index + 1) + "_" + D3(colour.index + 1));
    ASSERT_EQ(materials.size(), 23u * 9u);
    ASSERT_EQ(sprites.size(), 10u * 9u);
    for (const std::string& path : materials)
        EXPECT_NE(Quorvane::WeppLoad::LoadAsset<Engine::Material>(path), nullptr) << path;
    for (const std::string& path : sprites)
        EXPECT_NE(Quorvane::WeppLoad::LoadAsset<Engine::Sprite>(path), nullptr) << path;
}

// Every dress the two salons put on: each catalogue item of a worn category, by the number the
// salons give its dress id (the item's index for the girl's hair, index + 1 otherwise), is an item
// of the category its id names and dresses the character; a worn hair takes the make-up colour
// change, which gives the hair back its configured material before recolouring it.
TEST_F(ShippedRoleTest, EveryDressTheSalonsWearIsConfiguredAndDressesTheCharacter)
{
    const std::set<C> worn = {C::Hair,         C::Hair_Boy,        C::Beards,  C::Moustache,
                              C::Accessories,  C::Accessories_Boy, C::GirlHat, C::BoyHat,
                              C::GirlNecklace, C::GirlEarring};
    GameMakeupData data;
    Quorvane::WeppAssetConfigHolder* config = assets->ConfigHolder().get();
    Quorvane::WeppRoleEntity* girl = Build("Wepp", "Girl");
    Quorvane::WeppRoleEntity* boy = Build("Mark", "Boy");
    ASSERT_TRUE(girl && boy);
    std::set<std::string> ids;
    for (int value = 0; value <= static_cast<int>(C::GirlEarring); ++value) {
        const Quorvane::WeppMakeupItemList* items = data.GetItemList(static_cast<C>(value));
        if (!items)
            continue;
        for (const auto& item : *items) {
            const C category = item->Category;
            const std::string prefix = GameMakeupData::MakeupCategory2DressUpCategory(category);
            if (!worn.count(category)) {
                EXPECT_TRUE(prefix.empty() || category == C::GirlHairColor || category == C::BoyHairColor)
                    << Quorvane::ToString(category) << " has dress items but is not walked here";
                continue;
            }
            const std::string id =
                GameMakeupData::GetDressId(category, category == C::Hair ? item->m_Index : item->m_Index + 1);
            if (!ids.insert(id).second)
                continue; // the boy's hat colours share their hat
            Quorvane::WeppDressItemHolder* holder = config->GetItemHolder(prefix, id);
            ASSERT_NE(holder, nullptr) << id << " in " << prefix;
            Quorvane::WeppRoleEntity* role = GameMakeupData::IsGirlMakeupItem(category) ? girl : boy;
            Engine::SkinnedMeshRenderer* renderer = Wear(role, id);
            ASSERT_NE(renderer, nullptr) << id;
            EXPECT_TRUE(role->Dress()->ItemIsDressed(id)) << id;
            if (category != C::Hair && category != C::Hair_Boy)
                continue;
            ASSERT_FALSE(holder->modelHolders.empty() || holder->modelHolders.front()->materialHolders.empty()) << id;
            const std::string& material = holder->modelHolders.front()->materialHolders.front()->assetPath;
            EXPECT_NE(Quorvane::WeppLoad::LoadAsset<Engine::Material>(material.substr(0, material.size() - 4)), nullptr)
                << id << " " << material;
            // Colour 8 replaces the hue: the hair's material carries it, opaque.
            HairColorData::Instance().SetHairMaterialInMakeUp(role, 8);
            EXPECT_FLOAT_EQ(renderer->GetMaterial()->GetColor("_Hue").a, 1.0f) << id;
        }
    }
    EXPECT_EQ(ids.size(), 23u + 10u + 8u + 8u + 8u + 8u + 6u + 7u + 5u + 5u);
    EXPECT_THAT(Log().Messages(Engine::LogType::Error), ::testing::IsEmpty());
}

// The sound player loads its clips from the built-in resources, under "Sounds/".
class MakeupSoundTest : public Testing::EngineTest {};

TEST_F(MakeupSoundTest, TheItemButtonsTapSoundIsShipped)
{
    EXPECT_NE(Engine::Resources::Load<Engine::AudioClip>("Sounds/sound_effect/button_click_03"), nullptr);
}

} // namespace
