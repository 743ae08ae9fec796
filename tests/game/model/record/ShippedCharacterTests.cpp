// The appearance and body material rules over the characters the game ships: the shipped head's
// shapes, the shipped eye and brow textures, and the shipped bodies' slots.

#include "game/model/dressup/GameDressupData.h"
#include "game/model/record/HomeData.h"

#include "engine/render/Texture2D.h"
#include "studio/core/WeppLoad.h"
#include "tests/studio/characters/ShippedRoleSupport.h"

#include <gmock/gmock.h>

using namespace Game;
using Quorvane::WeppRoleEntity;
using Testing::ShippedRoleTest;

namespace {

// Gives one name per material slot, in slot order. An empty slot reads "null", which keeps it
// apart from girl_null, the name of a real material used for blanking.
std::vector<std::string> Names(const Engine::Renderer& renderer)
{
    std::vector<std::string> names;
    for (const auto& material : renderer.SharedMaterials())
        names.push_back(material ? material->Name() : "null");
    return names;
}

TEST_F(ShippedRoleTest, EachSizeOptionMovesOnlyItsSixShapesOfTheShippedHead)
{
    WeppRoleEntity* anna = Build("Wepp", "Anna");
    ASSERT_NE(anna, nullptr);
    Engine::SkinnedMeshRenderer* head = Renderer(anna, WeppRoleRendererID::Head);
    ASSERT_NE(head, nullptr);

    // Selects shape 6 + 2 = 8. The last check of the test comes back to this weight after the
    // other three categories have been applied.
    HomeCategoryExtend::SetBlendShape(HomeCategory::FaceSize, head, 2);
    std::vector<float> face;
    for (int i = 6; i <= 11; ++i)
        face.push_back(head->GetBlendShapeWeight(i));
    EXPECT_THAT(face, ::testing::ElementsAre(0, 0, 100, 0, 0, 0));

    // Option 5 is the last of a run, so these calls must reach shapes 5, 17 and 23. A start that
    // is one too high would spill into the next run: for the mouth, into shape 6 of the face.
    const std::pair<HomeCategory, int> starts[] = {
        {HomeCategory::MouthSize, 0}, {HomeCategory::NoseSize, 12}, {HomeCategory::EyeSize, 18}};
    for (const auto& [category, start] : starts) {
        HomeCategoryExtend::SetBlendShape(category, head, 5);
        EXPECT_EQ(head->GetBlendShapeWeight(start + 5), 100.0f) << static_cast<int>(category);
    }
    EXPECT_EQ(head->GetBlendShapeWeight(8), 100.0f) << "the face is left as it was";
    EXPECT_THAT(Log().Messages(Engine::LogType::Error), ::testing::IsEmpty());
}

TEST_F(ShippedRoleTest, EveryEyeAndBrowOptionHasAShippedTexture)
{
    for (HomeCategory category : {HomeCategory::Girl_EyeTexture, HomeCategory::Girl_BrowTexture,
                                  HomeCategory::Boy_EyeTexture, HomeCategory::Boy_BrowTexture})
        for (int i = 0; i < HomeCategoryExtend::ItemCount(category); ++i) {
            // The loop is bounded by ItemCount, so an option added to a table is checked here
            // without a change to the test, and the path in the message names the texture that
            // failed to load.
            const std::string path = HomeCategoryExtend::GetTexturePath(category, i);
            EXPECT_NE(Quorvane::WeppLoad::LoadAsset<Engine::Texture2D>(path), nullptr) << path;
        }
    // The loop accepts whatever path loads, so one exact path is pinned as well.
    EXPECT_EQ(HomeCategoryExtend::GetTexturePath(HomeCategory::Girl_EyeTexture, 0),
              "Role/girl_eye/common/textures/girl_eye_001");
}

TEST_F(ShippedRoleTest, TheShippedGirlsBodySlotsAreBlankedUnderHerSkirtAndRestored)
{
    WeppRoleEntity* anna = Build("Wepp", "Anna");
    ASSERT_NE(anna, nullptr);
    // The skirt has to be worn before the ids are collected, because the replacement works from
    // the list of worn ids it is given. It is called again after each change of clothes.
    ASSERT_NE(Wear(anna, "girl_bottom_004_001"), nullptr);
    Engine::SkinnedMeshRenderer* body = Renderer(anna, WeppRoleRendererID::Body);
    ASSERT_NE(body, nullptr);
    GameDressupData::ReplaceDoubleMaterials(GameRoleID::Wepp, body, anna->Dress()->GetAllDressIds(), nullptr);
    // The skirt blanks slots 2 and 4, counted from 0. The number and order of the slots stay the
    // same, so the remaining materials keep to their own sub-meshes.
    EXPECT_THAT(Names(*body), ::testing::ElementsAre("skin", "body_part_1", "girl_null", "body_part_3", "girl_null"));

    // Trousers instead: the skirt comes off and the blanked slots take the skin again.
    ASSERT_NE(Wear(anna, "girl_bottom_001"), nullptr);
    // A precondition of the second half: were the skirt still among the ids, the list would still
    // ask for blanked slots, and the check below would say nothing about restoring them.
    ASSERT_THAT(anna->Dress()->GetAllDressIds(), ::testing::Not(::testing::Contains("girl_bottom_004_001")));
    GameDressupData::ReplaceDoubleMaterials(GameRoleID::Wepp, body, anna->Dress()->GetAllDressIds(), nullptr);
    // The same renderer is used throughout, so this shows that blanking can be undone: slots 2 and
    // 4 go from girl_null back to skin, and slots 1 and 3 have kept their own materials.
    EXPECT_THAT(Names(*body), ::testing::ElementsAre("skin", "body_part_1", "skin", "body_part_3", "skin"));
    EXPECT_THAT(Log().Messages(Engine::LogType::Error), ::testing::IsEmpty());
}

TEST_F(ShippedRoleTest, TheShippedBoysBodyDrawsOneMaterialUnderATop)
{
    WeppRoleEntity* mark = Build("Mark", "Mark");
    ASSERT_NE(mark, nullptr);
    // This shared handle is held to the end of the test, so the raw pointer passed to the three
    // calls below stays valid. The girl's calls pass null in its place.
    const auto boyBody = mark->Dress()->GetDressItem("boy_body");
    ASSERT_NE(boyBody, nullptr);
    Engine::SkinnedMeshRenderer* body = Renderer(mark, WeppRoleRendererID::Body);
    ASSERT_NE(body, nullptr);

    GameDressupData::ReplaceDoubleMaterials(GameRoleID::Mark, body, mark->Dress()->GetAllDressIds(), boyBody.get());
    EXPECT_EQ(body->SharedMaterials().size(), 2u) << "no top: one material per sub-mesh";
    // Wearing a top is not enough to drop a material: with this open coat the body keeps both,
    // while boy_top_001 below leaves one.
    ASSERT_NE(Wear(mark, "boy_top_009_001"), nullptr);
    GameDressupData::ReplaceDoubleMaterials(GameRoleID::Mark, body, mark->Dress()->GetAllDressIds(), boyBody.get());
    EXPECT_EQ(body->SharedMaterials().size(), 2u) << "the open coat";
    // Goes from two materials to one on the same renderer, so the count must come from the ids
    // passed in this call and not from the earlier result.
    ASSERT_NE(Wear(mark, "boy_top_001"), nullptr);
    GameDressupData::ReplaceDoubleMaterials(GameRoleID::Mark, body, mark->Dress()->GetAllDressIds(), boyBody.get());
    EXPECT_EQ(body->SharedMaterials().size(), 1u);
}

} // namespace
