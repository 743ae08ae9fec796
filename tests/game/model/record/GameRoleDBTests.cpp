// A character's look: its make-up entries and JSON form, look-ups by category, random looks and
// body sizes, and the role state row that keeps looks.

#include "game/model/record/GameRoleDB.h"
#include "game/model/record/GameRoleStateModel.h"

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "platform/json/JsonMapping.h"
#include "studio/resources/WeppDressItemLoader.h"
#include "tests/framework/data/EconomyFixture.h"
#include "tests/game/model/record/CharacterTestSupport.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Game;
using Quorvane::WeppMakeupCategory;

namespace {

// The id is made from the category's name and the index padded to three digits: category 1 with
// index 3 gives Eyebrow_003.
TEST(GameRoleDB, AMakeupEntryWritesItsIdAndReadsWithoutIt)
{
    EXPECT_EQ(Platform::Json::ToJson(GameCharacterMakeupData(WeppMakeupCategory::Eyebrow, 3)),
              R"({"m_CurMakeupCategory":1,"m_Index":3,"ID":"Eyebrow_003"})");
    GameCharacterMakeupData read;
    // The stored ID is deliberately wrong. Reading must ignore it and derive the id again, so
    // category 7 with index 12 gives Lipstick_012.
    ASSERT_TRUE(Platform::Json::FromJson(R"({"m_CurMakeupCategory":7,"m_Index":12,"ID":"junk"})", read));
    EXPECT_EQ(read.ID(), "Lipstick_012");
}

TEST(GameRoleDB, ALookRoundTripsThroughItsJsonForm)
{
    GameRoleDB look(GameRoleID::Mark, "Dan");
    // The constructor puts "Dan" into name and leaves roleName at its default, even for Mark.
    // RandomRoleDB below does give a boy a roleName of his own.
    EXPECT_EQ(look.roleName, "ChangleWepp");
    look.AddMakeupData(WeppMakeupCategory::BoyHairColor, 4);
    look.AddHomeData(HomeCategory::Boy_SkinColor, 2);
    look.dressupData = {"boy_top_001_001"};
    const std::string json = Platform::Json::ToJson(look);
    // Roles and categories are stored as their enum numbers, such as 101 for Mark and 27 for
    // BoyHairColor. Renumbering those enums would change the meaning of looks already stored.
    EXPECT_EQ(json, R"({"roleID":101,"roleName":"ChangleWepp","name":"Dan",)"
                    R"("makeupData":[{"m_CurMakeupCategory":27,"m_Index":4,"ID":"BoyHairColor_004"}],)"
                    R"("dressupData":["boy_top_001_001"],"homeData":[{"category":12,"index":2}]})");
    GameRoleDB read;
    ASSERT_TRUE(Platform::Json::FromJson(json, read));
    // Comparing the two texts covers every member that is written, without listing them one by
    // one.
    EXPECT_EQ(Platform::Json::ToJson(read), json);
}

TEST(GameRoleDB, EntriesAreOnePerCategoryAndFoundByCategory)
{
    GameRoleDB look;
    EXPECT_EQ(look.GetCurMakeupIDByCategory(WeppMakeupCategory::Eyebrow), "");
    look.AddMakeupData(WeppMakeupCategory::Eyebrow, 1);
    look.AddMakeupData(WeppMakeupCategory::Lipstick, 5);
    // A second entry for a category replaces the index in place. Three calls leave two entries,
    // and Eyebrow now has 3.
    look.AddMakeupData(WeppMakeupCategory::Eyebrow, 3);
    ASSERT_EQ(look.makeupData.size(), 2u);
    EXPECT_EQ(look.GetCurMakeupIDByCategory(WeppMakeupCategory::Eyebrow), "Eyebrow_003");
    look.AddHomeData(HomeCategory::EyeSize, 1);
    look.AddHomeData(HomeCategory::EyeSize, 4);
    EXPECT_THAT(look.homeData, ::testing::ElementsAre(GameCharacterHomeData{HomeCategory::EyeSize, 4}));

    look.dressupData = {"girl_top_002_001", "girl_bottom_004_001"};
    EXPECT_EQ(look.GetCurDressupIDByCategory(EDressupCategory::Bottom), "girl_bottom_004_001");
    EXPECT_EQ(look.GetCurDressupIDByCategory(EDressupCategory::Tops), "") << "ids spell top, never tops";
    EXPECT_EQ(look.GetCurNailIDByCategory(1), "");
}

// RandomRoleDB takes its hair colours and outfits from these two functions. Fixed answers leave
// only the drawing itself to chance.
class RandomLookTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The bag of skin colours outlives a single look, so it is reset to keep draws of an
        // earlier test from affecting this one.
        HomeCategoryExtend::ResetSkinColorBag();
        // Both genders offer the indexes 1 to 9, in different orders.
        sources.hairColorIndexes = [](RoleGender gender) {
            return gender == RoleGender::Female ? std::vector<int>{1, 8, 2, 6, 7, 5, 9, 3, 4}
                                                : std::vector<int>{7, 1, 8, 2, 6, 5, 9, 3, 4};
        };
        sources.randomDress = [this](RoleGender gender) {
            // The gender of each request is noted, so a test can see whose outfit was asked for
            // and how often.
            dressGenders.push_back(gender);
            return std::vector<std::string>{gender == RoleGender::Female ? "girl_top_001_001" : "boy_top_001_001"};
        };
    }
    GameRoleDB::RandomSources sources;
    std::vector<RoleGender> dressGenders;
};

TEST_F(RandomLookTest, AnEarlyGirlHasALightSkinAndOneSizeForHerFace)
{
    // A low mission count is what makes this an early girl, whose skin index has to stay at 2 or
    // below.
    sources.createMissionCount = 5;
    // A single look could meet the limits by luck, so the checks are repeated over 40 of them.
    for (int run = 0; run < 40; ++run) {
        const GameRoleDB look = GameRoleDB::RandomRoleDB(GameRoleID::Wepp, sources);
        EXPECT_EQ(look.roleName, "ChangleWepp");
        ASSERT_EQ(look.makeupData.size(), 1u);
        EXPECT_EQ(look.makeupData[0].m_CurMakeupCategory, WeppMakeupCategory::GirlHairColor);
        // Skin, brow texture and eye texture come first, then the four sizes, which makes seven
        // entries. Asserting the count keeps the indexing below in bounds.
        ASSERT_EQ(look.homeData.size(), 7u);
        EXPECT_EQ(look.homeData[0].category, HomeCategory::Girl_SkinColor);
        EXPECT_LE(look.homeData[0].index, 2);
        EXPECT_EQ(look.homeData[1].category, HomeCategory::Girl_BrowTexture);
        EXPECT_EQ(look.homeData[2].category, HomeCategory::Girl_EyeTexture);
        const std::vector<HomeCategory> sizes{HomeCategory::EyeSize, HomeCategory::FaceSize, HomeCategory::MouthSize,
                                              HomeCategory::NoseSize};
        for (size_t i = 0; i < sizes.size(); ++i) {
            EXPECT_EQ(look.homeData[3 + i].category, sizes[i]);
            // One size is drawn and used for all four parts, so each must equal the first, at
            // position 3.
            EXPECT_EQ(look.homeData[3 + i].index, look.homeData[3].index);
        }
        EXPECT_THAT(look.dressupData, ::testing::ElementsAre("girl_top_001_001"));
    }
}

TEST_F(RandomLookTest, ABoyGetsOneColourForHairBeardAndMoustache)
{
    sources.createMissionCount = 20;
    const GameRoleDB look = GameRoleDB::RandomRoleDB(GameRoleID::Mark, sources);
    EXPECT_EQ(look.roleName, "ChangleMark");
    ASSERT_EQ(look.makeupData.size(), 3u);
    EXPECT_EQ(look.makeupData[0].m_CurMakeupCategory, WeppMakeupCategory::BoyHairColor);
    EXPECT_EQ(look.makeupData[1].m_CurMakeupCategory, WeppMakeupCategory::BoyMoustacheColor);
    EXPECT_EQ(look.makeupData[2].m_CurMakeupCategory, WeppMakeupCategory::BoyBeardColor);
    // The hair colour is drawn once and copied. Separate draws from nine colours would differ most
    // of the time.
    EXPECT_EQ(look.makeupData[1].m_Index, look.makeupData[0].m_Index);
    EXPECT_EQ(look.makeupData[2].m_Index, look.makeupData[0].m_Index);
    // A boy has no size entries, and his eye texture comes before the brow, the reverse of a
    // girl's order.
    ASSERT_EQ(look.homeData.size(), 3u);
    EXPECT_EQ(look.homeData[0].category, HomeCategory::Boy_SkinColor);
    EXPECT_EQ(look.homeData[1].category, HomeCategory::Boy_EyeTexture);
    EXPECT_EQ(look.homeData[2].category, HomeCategory::Boy_BrowTexture);
}

TEST_F(RandomLookTest, TheCupidGetsOnlyABoysOutfitAndMissingHairColoursAreLogged)
{
    const GameRoleDB cupid = GameRoleDB::RandomRoleDB(GameRoleID::Cupid, sources);
    EXPECT_TRUE(cupid.makeupData.empty());
    EXPECT_TRUE(cupid.homeData.empty());
    EXPECT_THAT(cupid.dressupData, ::testing::ElementsAre("boy_top_001_001"));
    // Exactly one outfit is requested, and for a male, although the role is the Cupid.
    EXPECT_THAT(dressGenders, ::testing::ElementsAre(RoleGender::Male));

    // Calling an empty std::function throws, so the source must be checked first. The look is then
    // made without make-up and a warning is logged.
    sources.hairColorIndexes = nullptr;
    const GameRoleDB girl = GameRoleDB::RandomRoleDB(GameRoleID::Wepp, sources);
    EXPECT_TRUE(girl.makeupData.empty());
    EXPECT_TRUE(Log().Contains(Engine::LogType::Warning, "NO hair colours"));
}

TEST(GameRoleDB, BodySizesSetOneBlendShape)
{
    // A girl's size is a weight on shape 0: 0, 40 or 80. A boy switches between shapes at full
    // weight: None and Size1 both use shape 0, Size2 uses shape 1.
    const std::tuple<bool, RoleBodySize, int, float> cases[] = {
        {true, RoleBodySize::None, 0, 0},    {true, RoleBodySize::Size1, 0, 40},   {true, RoleBodySize::Size2, 0, 80},
        {false, RoleBodySize::None, 0, 100}, {false, RoleBodySize::Size1, 0, 100}, {false, RoleBodySize::Size2, 1, 100},
    };
    for (const auto& [girl, size, index, weight] : cases) {
        SCOPED_TRACE(static_cast<int>(size));
        EXPECT_EQ(GameRoleDB::BodySizeBlendShape(girl, size), std::make_pair(index, weight));
    }
    EXPECT_EQ(GameRoleDB::BoyNames().size(), 67u);
    EXPECT_EQ(GameRoleDB::GirlNames().size(), 68u);
}

class BodySizeTest : public Testing::EngineTest {
protected:
    Engine::SkinnedMeshRenderer* Shaped(const std::string& name)
    {
        // Two shapes are needed because a boy's Size2 uses index 1. The offsets are all zero, one
        // per vertex, since the tests read only the weights and never the shape.
        auto mesh = Engine::Mesh::CreateQuad(1, 1);
        for (int i = 0; i < 2; ++i)
            mesh->AddBlendShapeFrame("size" + std::to_string(i), 100,
                                     std::vector<Engine::Vector3>(mesh->VertexCount(), Engine::Vector3{}));
        auto* renderer = Engine::SceneObject::Create(name)->AddComponent<Engine::SkinnedMeshRenderer>();
        renderer->SetSharedMesh(mesh);
        return renderer;
    }
};

TEST_F(BodySizeTest, TheSizeShapesTheBodyAndTheItemsOnTheBodyLayers)
{
    auto* body = Shaped("body");
    auto* pants = Shaped("pants");
    auto* coat = Shaped("coat");
    Quorvane::WeppDressItemModelSet pantsItem(nullptr), coatItem(nullptr);
    pantsItem.ItemRenderers.push_back(pants);
    coatItem.ItemRenderers.push_back(coat);
    std::vector<Game::WeppDressCoverLayer> asked;
    // Stands in for the worn items: it notes each layer asked for and returns the pants or the
    // coat for theirs. The coat is only reachable through Top_Coat, so its weight staying 0 shows
    // that this layer was left out.
    auto onLayer = [&](Game::WeppDressCoverLayer layer) {
        asked.push_back(layer);
        std::vector<const Quorvane::WeppDressItemModelSet*> items;
        if (layer == Game::WeppDressCoverLayer::Bottom_Pants)
            items.push_back(&pantsItem);
        if (layer == Game::WeppDressCoverLayer::Top_Coat)
            items.push_back(&coatItem);
        return items;
    };
    GameRoleDB::SetRoleBodySize(false, body, onLayer, RoleBodySize::Size2);
    EXPECT_FLOAT_EQ(body->GetBlendShapeWeight(1), 100);
    EXPECT_FLOAT_EQ(pants->GetBlendShapeWeight(1), 100);
    EXPECT_FLOAT_EQ(coat->GetBlendShapeWeight(1), 0);
    // The list fixes the layers and their order. It is checked before the next call, because that
    // call adds its own layers to the same list.
    EXPECT_THAT(asked, ::testing::ElementsAre(Game::WeppDressCoverLayer::Top_Underwear,
                                              Game::WeppDressCoverLayer::Bottom_Pants, Game::WeppDressCoverLayer::Dress,
                                              Game::WeppDressCoverLayer::Bottom_Stocking));

    GameRoleDB::SetRoleBodySize(true, body, onLayer, RoleBodySize::Size1);
    // The same items now follow the girl's rule, so Size1 puts 40 on shape 0.
    EXPECT_FLOAT_EQ(body->GetBlendShapeWeight(0), 40);
    EXPECT_FLOAT_EQ(pants->GetBlendShapeWeight(0), 40);
}

class GameRoleStateModelTest : public Testing::EconomyTest {
protected:
    std::shared_ptr<GameRoleStateModel> Open()
    {
        // The model must be bound before it is asked for; as a singleton, every later Get returns
        // the same one.
        m_binder->Bind<GameRoleStateModel>().ToSingleton();
        return Get<GameRoleStateModel>();
    }
};

TEST_F(GameRoleStateModelTest, TeamDressIndexesAreKeptPerGender)
{
    auto model = Open();
    // An index that was never set stands for itself, so 7 gives 7. Mapping it to 2 for one gender
    // leaves the other gender's 7 as it was.
    EXPECT_EQ(model->GetRoleTeamDressIndex(true, 7), 7);
    model->SetRoleTeamDressIndex(true, 7, 2);
    EXPECT_EQ(model->GetRoleTeamDressIndex(true, 7), 2);
    EXPECT_EQ(model->GetRoleTeamDressIndex(false, 7), 7);
}

TEST_F(GameRoleStateModelTest, ChangesSaveTheWholeRow)
{
    auto model = Open();
    model->SetCurGameRoleId(GameRoleID::Mark);
    model->UpdateRoleData("101", "text");
    // roleDB hands out the model's own list, so these edits change the model directly without
    // passing through a setter. PublicSave is what brings them into storage.
    model->roleDB().push_back(GameRoleDB(GameRoleID::Wepp, "Anna"));
    model->roleDB()[0].AddMakeupData(WeppMakeupCategory::Lipstick, 3);
    model->PublicSave();

    GameRoleStateData stored;
    // If loading fails, the raw row is printed with the failure.
    ASSERT_TRUE(m_db->LoadState(stored)) << StoredState("GameRoleState");
    EXPECT_EQ(stored.curGameRoleId, GameRoleID::Mark);
    EXPECT_EQ(stored.roleDataDic.at("101"), "text");
    ASSERT_EQ(stored.roleDB.size(), 1u);
    EXPECT_EQ(stored.roleDB[0].name, "Anna");
    // The id was not set by hand; it is derived from the category and index that came back from
    // storage.
    EXPECT_EQ(stored.roleDB[0].GetCurMakeupIDByCategory(WeppMakeupCategory::Lipstick), "Lipstick_003");
    EXPECT_EQ(stored.GetStateName(), "GameRoleState");
    EXPECT_EQ(stored.ToLogString(), "GameRoleStateData");
}

// Checks the overload that takes a role entity and finds the body and the worn items itself.
class DressedBodySizeTest : public Testing::CharacterTest {};

TEST_F(DressedBodySizeTest, ABodySizeShapesTheBodyAndTheItemsOnTheBodyLayers)
{
    Quorvane::WeppRoleEntity* anna = Make("Girl", "Anna", false);
    Engine::SkinnedMeshRenderer* body = anna->Body()->GetRenderer(WeppRoleRendererID::Body);
    anna->Dress()->AddDressItem("H", nullptr);
    // The shapes are added after dressing, because the renderer of H can only be found once it is
    // worn. T and P are not added here, so the girl made above already has them.
    for (auto* renderer : {body, RendererOf(anna, "T"), RendererOf(anna, "P"), RendererOf(anna, "H")})
        Shaped(renderer, 2);

    // A girl's Size2 is 80 on shape 0. The body and the items on its layers must get the same
    // weight, or the clothes would no longer fit the body.
    GameRoleDB::SetRoleBodySize(true, anna, RoleBodySize::Size2);
    EXPECT_EQ(body->GetBlendShapeWeight(0), 80);
    EXPECT_EQ(RendererOf(anna, "T")->GetBlendShapeWeight(0), 80) << "underwear layer";
    EXPECT_EQ(RendererOf(anna, "P")->GetBlendShapeWeight(0), 80) << "pants layer";
    EXPECT_EQ(RendererOf(anna, "H")->GetBlendShapeWeight(0), 0) << "the hair is on no body layer";

    // The flag chooses the rule, not the entity: the same girl handled as a boy gets 100 on shape
    // 0 for None, where a girl would get 0.
    GameRoleDB::SetRoleBodySize(false, anna, RoleBodySize::None);
    EXPECT_EQ(body->GetBlendShapeWeight(0), 100);
    // A missing entity is reported as a warning and nothing is shaped.
    GameRoleDB::SetRoleBodySize(true, nullptr, RoleBodySize::Size1);
    EXPECT_TRUE(Log().Contains(Engine::LogType::Warning, "GameRoleDB->SetRoleBodySize: role entity NOT exists!"));
}

} // namespace
