// Appearance options: the tables, texture paths, blend-shape and colour application, the
// skin-colour bag, the option-set draw and the role-gender tests.

#include "game/model/record/HomeData.h"
#include "game/model/roles/RoleUtils.h"

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Game;

namespace {

// The log and the engine state come from EngineTest. The skin-colour bag is static state of
// HomeCategoryExtend, so the fixture rewinds it for each test, and every test builds its own head
// instead of sharing one.
class HomeDataTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Without this reset the cycle test would start wherever an earlier draw in the same
        // process left the bag, and its expected list would be shifted.
        HomeCategoryExtend::ResetSkinColorBag();
    }
    // A head with 24 blend shapes, every weight at 50 so that a change shows.
    Engine::SkinnedMeshRenderer* Head()
    {
        auto mesh = Engine::Mesh::CreateQuad(1, 1);
        // The deltas are zero for each vertex, so the shapes deform nothing; the tests read the
        // weights alone. The 24 shapes make four runs of six: mouth 0 to 5, face 6 to 11, nose 12
        // to 17 and eyes 18 to 23.
        for (int i = 0; i < 24; ++i)
            mesh->AddBlendShapeFrame("shape" + std::to_string(i), 100,
                                     std::vector<Engine::Vector3>(mesh->VertexCount(), Engine::Vector3{}));
        auto* renderer = Engine::SceneObject::Create("Head")->AddComponent<Engine::SkinnedMeshRenderer>();
        renderer->SetSharedMesh(mesh);
        // An option writes 0 or 100, so 50 tells an untouched shape from both a cleared and a
        // selected one.
        for (int i = 0; i < 24; ++i)
            renderer->SetBlendShapeWeight(i, 50);
        return renderer;
    }
    // Reads count consecutive weights beginning at from: Weights(head, 6, 6) covers shapes 6 to
    // 11, the face run.
    std::vector<float> Weights(const Engine::SkinnedMeshRenderer& renderer, int from, int count)
    {
        std::vector<float> weights;
        for (int i = from; i < from + count; ++i)
            weights.push_back(renderer.GetBlendShapeWeight(i));
        return weights;
    }
};

TEST_F(HomeDataTest, TexturePathsWriteTheTableValueWithThreeDigits)
{
    // In these rows the number in the path is the index plus one, padded to three digits: index 0
    // gives 001 and index 9 gives 010. The girl's folder is girl_eyebrow but the boy's is
    // boy_brow, so one path cannot be made from the other by swapping the gender.
    const std::tuple<HomeCategory, int, const char*> cases[] = {
        {HomeCategory::Girl_EyeTexture, 0, "Role/girl_eye/common/textures/girl_eye_001"},
        {HomeCategory::Girl_BrowTexture, 9, "Role/girl_eyebrow/common/textures/girl_eyebrow_010"},
        {HomeCategory::Boy_EyeTexture, 7, "Role/boy_eye/common/textures/boy_eye_008"},
        {HomeCategory::Boy_BrowTexture, 0, "Role/boy_brow/common/textures/boy_brow_001"},
        {HomeCategory::EyeSize, 2, ""},
        {HomeCategory::Girl_SkinColor, 1, ""},
    };
    for (const auto& [category, index, path] : cases) {
        SCOPED_TRACE(static_cast<int>(category));
        EXPECT_EQ(HomeCategoryExtend::GetTexturePath(category, index), path);
    }
    // An empty path is the normal answer for a category without textures, so it must not warn. An
    // index outside the table also gives an empty path, but with a warning.
    EXPECT_EQ(Log().Count(Engine::LogType::Warning), 0u);
}

TEST_F(HomeDataTest, ABlendShapeOptionSetsItsRunFromTheStartIndex)
{
    auto* head = Head();
    HomeCategoryExtend::SetBlendShape(HomeCategory::FaceSize, head, 2);
    // The face run starts at 6, so option 2 selects shape 6 + 2 = 8 and clears the other five
    // shapes of the run.
    EXPECT_THAT(Weights(*head, 6, 6), ::testing::ElementsAre(0, 0, 100, 0, 0, 0));
    EXPECT_THAT(Weights(*head, 0, 6), ::testing::Each(50)) << "the mouth run is untouched";
    EXPECT_THAT(Weights(*head, 12, 12), ::testing::Each(50));

    // A texture category also reports 0, which is the real start of the mouth run, so a start of 0
    // does not tell whether a category has blend shapes.
    const std::pair<HomeCategory, int> starts[] = {{HomeCategory::EyeSize, 18},
                                                   {HomeCategory::FaceSize, 6},
                                                   {HomeCategory::NoseSize, 12},
                                                   {HomeCategory::MouthSize, 0},
                                                   {HomeCategory::Girl_EyeTexture, 0}};
    for (const auto& [category, start] : starts)
        EXPECT_EQ(HomeCategoryExtend::ItemStartIndex(category), start) << static_cast<int>(category);
}

TEST_F(HomeDataTest, AnIndexOutsideItsTableIsLoggedAndIgnored)
{
    auto* head = Head();
    head->SetSharedMaterials({std::make_shared<Engine::Material>("Standard")});
    // Index 8 is the first one past the boy's eye textures, whose index 7 is still valid; -1 and
    // 1000 cover the negative and the far side.
    for (int index : {-1, 8, 1000}) {
        SCOPED_TRACE(index);
        // Cleared for each index, so that the count of 3 below means one warning from each of the
        // three calls.
        Log().Clear();
        HomeCategoryExtend::SetBlendShape(HomeCategory::NoseSize, head, index);
        HomeCategoryExtend::SetRenderColor(HomeCategory::Boy_SkinColor, head, index);
        EXPECT_EQ(HomeCategoryExtend::GetTexturePath(HomeCategory::Boy_EyeTexture, index), "");
        EXPECT_EQ(Log().Count(Engine::LogType::Warning), 3u);
    }
    EXPECT_THAT(Weights(*head, 0, 24), ::testing::Each(50));
    // The material has kept the white it started with, so no rejected index tinted it.
    EXPECT_EQ(head->SharedMaterials()[0]->GetColor(), Engine::Color::White());

    // Index 1 is valid here, so the null renderer alone causes the message. It is logged as an
    // error, while a bad index is a warning. The log still holds the messages for index 1000, so a
    // count of 2 also shows that a bad index logs no error.
    HomeCategoryExtend::SetBlendShape(HomeCategory::NoseSize, nullptr, 1);
    HomeCategoryExtend::SetRenderColor(HomeCategory::Boy_SkinColor, nullptr, 1);
    EXPECT_EQ(Log().Count(Engine::LogType::Error), 2u);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "SkinnedMeshRenderer is null"));
}

TEST_F(HomeDataTest, ASkinColourTintsEveryMaterialOfTheRendererWithThePaletteColour)
{
    auto* body = Head();
    // Two materials, because a tint that reached the first slot alone would pass with one.
    body->SetSharedMaterials(
        {std::make_shared<Engine::Material>("Standard"), std::make_shared<Engine::Material>("Standard")});
    HomeCategoryExtend::SetRenderColor(HomeCategory::Girl_SkinColor, body, 2);
    // Compared as bytes, the form in which the expected colour is written, so float rounding does
    // not matter.
    for (const auto& material : body->SharedMaterials())
        EXPECT_EQ(Engine::Color32(material->GetColor()), Engine::Color32(120, 95, 82, 255));
    EXPECT_EQ(HomeCategoryExtend::ItemCount(HomeCategory::Boy_SkinColor), 6);
    EXPECT_EQ(HomeCategoryExtend::ItemCount(HomeCategory::Girl_EyeTexture), 10);
    EXPECT_EQ(HomeCategoryExtend::ItemCount(HomeCategory::Boy_BrowTexture), 8);
}

TEST_F(HomeDataTest, RandomSkinColoursCycleThroughTheBagSharedByBothPalettes)
{
    // The bag is a fixed list of 30 indexes, not an even draw: index 0 appears six times and index
    // 5 twice. Changing its order or length changes the looks that are drawn, and this test with
    // them.
    const std::vector<int> bag{0, 1, 2, 1, 3, 4, 0, 2, 4, 3, 0, 5, 1, 2, 3,
                               2, 4, 0, 1, 3, 4, 0, 3, 1, 2, 3, 0, 5, 1, 2};
    std::vector<int> draws;
    // Even draws ask for the girl's palette and odd ones for the boy's. With a bag for each
    // palette the first two draws would be 0, 0 instead of 0, 1. The 31st draw is one past the end
    // and must give the first entry, 0, again.
    for (int i = 0; i < 31; ++i)
        draws.push_back(
            HomeCategoryExtend::RandomIndex(i % 2 ? HomeCategory::Boy_SkinColor : HomeCategory::Girl_SkinColor));
    std::vector<int> expected = bag;
    expected.push_back(0);
    EXPECT_EQ(draws, expected);
}

TEST_F(HomeDataTest, AnOptionSetHasOneDrawPerCategoryInOrderWithinItsTable)
{
    EXPECT_TRUE(HomeServer::GetInstance().RandomHomeData({}).empty());
    const std::vector<HomeCategory> categories{HomeCategory::Girl_SkinColor, HomeCategory::Girl_BrowTexture,
                                               HomeCategory::Girl_EyeTexture, HomeCategory::EyeSize};
    // Repeated because the draw is random and one run could stay within the tables by luck. Order
    // and range are checked, not the values drawn.
    for (int run = 0; run < 50; ++run) {
        auto set = HomeServer::GetInstance().RandomHomeData(categories);
        // Must stop the test on a mismatch: the loop runs to the size of the set, and a longer set
        // would read past the end of categories.
        ASSERT_EQ(set.size(), categories.size());
        for (size_t i = 0; i < set.size(); ++i) {
            EXPECT_EQ(set[i].category, categories[i]);
            EXPECT_TRUE(HomeCategoryExtend::IsValidIndex(set[i].category, set[i].index));
        }
    }
}

TEST(RoleUtils, RoleIdsAreGroupedByValue)
{
    // The rows sit on the edges of the ranges: 100 is the last female id, 101 the first male one,
    // 199 the last male one, and 200 belongs to neither.
    const std::tuple<int, RoleGender, bool> cases[] = {{0, RoleGender::Female, true},
                                                       {100, RoleGender::Female, true},
                                                       {101, RoleGender::Male, false},
                                                       {199, RoleGender::Male, false},
                                                       {200, RoleGender::Unknown, false}};
    for (const auto& [id, gender, girl] : cases) {
        EXPECT_EQ(RoleUtils::Gender(static_cast<GameRoleID>(id)), gender) << id;
        // An id of unknown gender is not a girl either, so a false result does not prove that the
        // role is male.
        EXPECT_EQ(RoleUtils::IsGirl(static_cast<GameRoleID>(id)), girl) << id;
    }
}

} // namespace
