// The cover shoot's shared data: the sticker catalogue and random sticker sets, drawn stickers,
// the filter table and its materials, the pose cycle, the phone camera poses, the category
// layouts and the sticker records' text forms.

#include "game/model/covershoot/CoverShootData.h"

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/model/covershoot/CoverCategoryExtensions.h"
#include "game/model/covershoot/CoverShootAnimData.h"
#include "game/model/record/GameGlobalData.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace Game;

namespace {

// Adds nothing to the engine fixture. Tests that change or draw from the tables build their own
// CoverShootData, because changes to the shared instance would carry over to whatever runs next.
class CoverShootDataTest : public Testing::EngineTest {};

TEST_F(CoverShootDataTest, OneInstanceStartsWithoutFilterAndWithTheFullCatalogueAndTable)
{
    const std::shared_ptr<CoverShootData>& data = CoverShootData::Instance();
    EXPECT_EQ(data.get(), CoverShootData::Instance().get());
    CoverShootData fresh;
    EXPECT_EQ(fresh.PlayerFilterType, -1);
    EXPECT_EQ(fresh.SelectPhotoId, CoverPhotoID::CS_Cover_01);
    // Names count from zero and are padded to three digits, so 55 stickers run from "icon_000" to
    // "icon_054".
    ASSERT_EQ(fresh.StickerFileNames.size(), 55u);
    EXPECT_EQ(fresh.StickerFileNames.front(), "icon_000");
    EXPECT_EQ(fresh.StickerFileNames[7], "icon_007");
    EXPECT_EQ(fresh.StickerFileNames.back(), "icon_054");
    ASSERT_EQ(fresh.FilterDataDic.size(), 18u);
    // Counting through the enum needs its values to run from 0 without gaps up to
    // GameInstaFilterCount. Together with the size of 18, this proves one row for each type.
    for (int type = 0; type < GameInstaFilterCount; ++type) {
        const auto entry = fresh.FilterDataDic.find(static_cast<GameInstaFilterType>(type));
        ASSERT_NE(entry, fresh.FilterDataDic.end()) << type;
        // The type is held twice, as the key and inside the row, and the two have to agree.
        EXPECT_EQ(entry->second->FilterType, entry->first);
        // Every shader the table names is one of ours.
        EXPECT_TRUE(Engine::Shader::Find(entry->second->ShaderName)) << entry->second->ShaderName;
    }
    // The signals exist as soon as the object is constructed, before anyone subscribes.
    EXPECT_TRUE(fresh.signalChangeStep && fresh.signalAddSticker && fresh.signalChangeFilter);

    // Init rebuilds both tables from scratch.
    fresh.StickerFileNames.clear();
    // One row is removed and the rest stay, so an Init that skipped a table with content would
    // leave 17 rows here.
    fresh.FilterDataDic.erase(GameInstaFilterType::IF_Amaro);
    fresh.Init();
    EXPECT_EQ(fresh.StickerFileNames.size(), 55u);
    EXPECT_EQ(fresh.FilterDataDic.size(), 18u);
}

TEST_F(CoverShootDataTest, FilterRowsCarryTheirShadersAndTextures)
{
    CoverShootData data;
    struct Row {
        GameInstaFilterType type;
        const char* shader;
        std::map<std::string, std::string> textures;
    };
    // The property names depend on the shader: "filter/vignetteMap" is the main map for Sutro but
    // the lomo map for Walden. Whole maps are compared below, so an extra texture fails as well as
    // a missing one.
    const Row rows[] = {
        {GameInstaFilterType::IF_Amaro,
         "Wepp/UI/Default/Filter - Map",
         {{"_BlowoutTex", "filter/blackboard1024"},
          {"_OverlayTex", "filter/overlayMap"},
          {"_MainMapTex", "filter/amaroMap"}}},
        {GameInstaFilterType::IF_Sutro,
         "Wepp/UI/Default/Filter - Sutro Map",
         {{"_MainMapTex", "filter/vignetteMap"},
          {"_MetalTex", "filter/sutroMetal"},
          {"_SoftLightTex", "filter/softLight"},
          {"_EdgeburnTex", "filter/sutroEdgeBurn"},
          {"_CurvesTex", "filter/sutroCurves"}}},
        {GameInstaFilterType::IF_1977,
         "Wepp/UI/Default/Filter - Nashville Map",
         {{"_MainMapTex", "filter/1977map"}, {"_BlowoutTex", "filter/1977blowout"}}},
        {GameInstaFilterType::IF_Walden,
         "Wepp/UI/Default/Filter - Lomo Map",
         {{"_MainMapTex", "filter/waldenMap"}, {"_LomoMapTex", "filter/vignetteMap"}}},
        {GameInstaFilterType::IF_Sepia, "Wepp/UI/Default/Filter - Sepia Map", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shader);
        const GameInstaFilterData& filter = *data.FilterDataDic.at(row.type);
        EXPECT_EQ(filter.ShaderName, row.shader);
        EXPECT_EQ(filter.TexturePropertyDic, row.textures);
    }
}

TEST_F(CoverShootDataTest, AFilterMaterialIsMadeOnceAndSkipsWhatIsMissing)
{
    CoverShootData data;
    // A reference into the table, so the material that is made gets cached in the table's own row.
    GameInstaFilterData& sepia = *data.FilterDataDic.at(GameInstaFilterType::IF_Sepia);
    const std::shared_ptr<Engine::Material> bare = sepia.GenerateFilterMaterial();
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->GetShader()->Name(), "Wepp/UI/Default/Filter - Sepia Map");
    EXPECT_TRUE(bare->GetTexturePropertyNames().empty());
    // The second call returns the same pointer. Users of a filter share one material, and a
    // property changed by one is seen by the others.
    EXPECT_EQ(sepia.GenerateFilterMaterial(), bare);

    // The first path given for a property wins; a texture that does not load stays unset.
    GameInstaFilterData kelvin(GameInstaFilterType::IF_Lordkelvin, "Wepp/UI/Default/Filter - Lordkelvin Map");
    kelvin.AddTextureProperty("_MainMapTex", "filter/none_such");
    kelvin.AddTextureProperty("_MainMapTex", "filter/kelvinMap");
    // The second call does not overwrite the first, even though the first path leads nowhere.
    EXPECT_EQ(kelvin.TexturePropertyDic.at("_MainMapTex"), "filter/none_such");
    const std::shared_ptr<Engine::Material> material = kelvin.GenerateFilterMaterial();
    // A texture that cannot be loaded does not stop the material from being made; only the shader
    // decides that.
    ASSERT_TRUE(material);
    EXPECT_FALSE(material->GetTexture("_MainMapTex"));

    // No shader name, or one nobody defined: no material, and the next ask still has none.
    GameInstaFilterData unnamed(GameInstaFilterType::IF_Rise, "");
    EXPECT_FALSE(unnamed.GenerateFilterMaterial());
    GameInstaFilterData unknown(GameInstaFilterType::IF_Rise, "Wepp/UI/Default/Filter - None");
    EXPECT_FALSE(unknown.GenerateFilterMaterial());
    // A failed attempt leaves the cache empty.
    EXPECT_FALSE(unknown.m_Material);
}

TEST_F(CoverShootDataTest, RandomStickerSetsStayInTheirRanges)
{
    // The range checks should hold for any seed. The checks after the loop need each count and
    // both sides to turn up, and the fixed seed makes that repeatable.
    Engine::Random::InitState(31);
    CoverShootData data;
    const std::set<std::string> names(data.StickerFileNames.begin(), data.StickerFileNames.end());
    std::set<size_t> counts;
    bool left = false, right = false;
    for (int draw = 0; draw < 300; ++draw) {
        const std::vector<ContestStickerSaveInfo> set = data.GetRandomStickerSaveInfos();
        counts.insert(set.size());
        ASSERT_GE(set.size(), 1u);
        ASSERT_LE(set.size(), 3u);
        for (const ContestStickerSaveInfo& info : set) {
            EXPECT_TRUE(names.count(info.fileName)) << info.fileName;
            // Sizes are square and the upper bound is excluded, so the sides go from 50 to below
            // 100. The rotation about z likewise stays from -45 to below 45.
            EXPECT_GE(info.size.x, 50);
            EXPECT_LT(info.size.x, 100);
            EXPECT_EQ(info.size.x, info.size.y);
            EXPECT_EQ(info.rotation.x, 0);
            EXPECT_EQ(info.rotation.y, 0);
            EXPECT_GE(info.rotation.z, -45);
            EXPECT_LT(info.rotation.z, 45);
            // Casting to int and back changes any fraction, so 12.5 would become 12 and fail:
            // rotations are whole degrees.
            EXPECT_EQ(info.rotation.z, static_cast<float>(static_cast<int>(info.rotation.z)));
            const Engine::Vector3 p = info.postion;
            // The two bands are not quite mirrored, 120 to 157 on the right and -156 to -120 on
            // the left. The strip between them stays free of sticker positions.
            const bool inRight = p.x >= 120 && p.x <= 157;
            const bool inLeft = p.x >= -156 && p.x <= -120;
            EXPECT_TRUE(inLeft || inRight) << p.x;
            left |= inLeft;
            right |= inRight;
            EXPECT_GE(p.y, -200);
            EXPECT_LE(p.y, 200);
            EXPECT_EQ(p.z, 0);
        }
    }
    // Exact equality demands that each of the three counts was drawn at least once.
    EXPECT_EQ(counts, (std::set<size_t>{1, 2, 3}));
    EXPECT_TRUE(left && right);
}

TEST_F(CoverShootDataTest, DrawnStickersAreImagesUnderTheParentAsRecorded)
{
    CoverShootData data;
    Engine::SceneObject* photo = Engine::SceneObject::Create("Photo");
    ContestStickerSaveInfo heart;
    heart.fileName = "icon_003";
    heart.postion = {130, -20, 0};
    heart.size = {64, 64};
    heart.rotation = {0, 0, 30};
    // Differs from the first record only in its file name, so whatever comes out differently is
    // due to the missing sprite.
    ContestStickerSaveInfo missing = heart;
    missing.fileName = "icon_999";
    const std::vector<ContestStickerSaveInfo> infos = {heart, missing};
    data.CreateStickers(photo, &infos);
    // Both records yield a child, so children and records keep the same indexes even when a sprite
    // is missing.
    ASSERT_EQ(photo->GetTransform().ChildCount(), 2);
    const Engine::Transform& first = *photo->GetTransform().GetChild(0);
    EXPECT_EQ(first.LocalPosition(), heart.postion);
    EXPECT_NEAR(first.LocalEulerAngles().z, 30, 1e-3);
    const auto* image = first.GetSceneObject().GetComponent<Engine::Image>();
    ASSERT_TRUE(image);
    // The recorded size becomes the size delta of the image's rectangle.
    EXPECT_EQ(image->GetRectTransform()->SizeDelta(), heart.size);
    // A sprite that does not exist leaves its sticker empty.
    EXPECT_FALSE(photo->GetTransform().GetChild(1)->GetSceneObject().GetComponent<Engine::Image>()->GetSprite());

    // Without records, a random set of one to three.
    Engine::SceneObject* other = Engine::SceneObject::Create("Other");
    // A null pointer, not an empty list, is what asks for a random set here.
    data.CreateStickers(other, nullptr);
    EXPECT_GE(other->GetTransform().ChildCount(), 1);
    EXPECT_LE(other->GetTransform().ChildCount(), 3);
}

TEST_F(CoverShootDataTest, TheTargetPhotoIsTheChosenSlotsAndNoneBeforeIt)
{
    CoverShootData data;
    data.SelectPhotoId = CoverPhotoID::CS_Cover_02;
    // A slot is chosen but has no photo yet. The answer is null with an error in the log, so
    // callers must be ready for null.
    EXPECT_FALSE(data.PlayerTargetPhoto());
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "PlayerTargetPhoto"));
    auto photo = std::make_shared<Engine::Texture2D>(4, 4);
    // The first slot gets a different texture, so the pointer comparison shows that SelectPhotoId
    // decides and not the order of the entries.
    data.PlayerPhotoDict.emplace(CoverPhotoID::CS_Cover_01, std::make_shared<Engine::Texture2D>(2, 2));
    data.PlayerPhotoDict.emplace(CoverPhotoID::CS_Cover_02, photo);
    EXPECT_EQ(data.PlayerTargetPhoto(), photo);
}

TEST_F(CoverShootDataTest, PoseCyclesByShootType)
{
    auto global = std::make_shared<GameGlobalData>();
    // The lambda captures nothing and therefore needs a static to reach the data. Both pointers
    // own the same object, so a shoot type set through the local one is seen by the poses.
    static std::shared_ptr<GameGlobalData> s_global;
    s_global = global;
    CoverShootAnimData::s_globalDataSource = [] { return s_global; };
    struct Case {
        CoverShootType type;
        std::vector<std::string> clips;
    };
    // Girls play three poses and then one standby, a round of four, shown twice. Boys have a
    // standby after each pose, a round of six, so the seventh clip is the first pose again.
    const Case cases[] = {
        {CoverShootType::Girls,
         {"photo_pose01", "photo_pose02", "photo_pose03", "photo_standby", "photo_pose01", "photo_pose02",
          "photo_pose03", "photo_standby"}},
        {CoverShootType::Boys,
         {"photo_pose01", "photo_standby", "photo_pose02", "photo_standby", "photo_pose03", "photo_standby",
          "photo_pose01"}},
    };
    for (const Case& c : cases) {
        global->CurShootType = c.type;
        // A new object for each case starts the cycle at its first clip.
        CoverShootAnimData poses;
        std::vector<std::string> played;
        for (size_t i = 0; i < c.clips.size(); ++i) {
            const auto clip = poses.GetNextAnimData();
            ASSERT_TRUE(clip);
            EXPECT_EQ(clip->mWrapMode, Engine::WrapMode::Once);
            played.push_back(clip->AnimName);
        }
        EXPECT_EQ(played, c.clips);
    }
    // The global data is fetched once, with its diagnostic line.
    const auto errors = Log().Messages(Engine::LogType::Error);
    // Fifteen clips were asked for, eight and seven, yet there are two lines: one for each object.
    // The messages were copied before the training object is made, so it does not count.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "------wepproot.getInstance<globaldata>"), 2);
    global->CurShootType = CoverShootType::Training;
    CoverShootAnimData training;
    EXPECT_FALSE(training.GetNextAnimData());
    // The request without a clip has not used up an index: the sequence still begins at 0 and
    // wraps after 2.
    EXPECT_EQ(training.GetNextIndex(), 0);
    EXPECT_EQ(training.GetNextIndex(), 1);
    EXPECT_EQ(training.GetNextIndex(), 2);
    EXPECT_EQ(training.GetNextIndex(), 0);
    // The source is static and would outlive this test, so it is cleared, and the static pointer
    // is released with it.
    CoverShootAnimData::s_globalDataSource = nullptr;
    s_global.reset();
}

TEST_F(CoverShootDataTest, PhoneCameraPosesForThreeIndexesOnly)
{
    // The first element is the position and the second the rotation in Euler angles.
    const auto first = CoverShootData::getCameraPosRotationByPhoneIndex(0);
    EXPECT_EQ(first[0], Engine::Vector3(0.026f, 1.701f, 0.604f));
    EXPECT_EQ(first[1], Engine::Vector3(21.678f, -175.534f, -1.289f));
    EXPECT_EQ(CoverShootData::getCameraPosRotationByPhoneIndex(2)[1], Engine::Vector3(25.1812f, -174.0f, -0.789f));
    // An index on either side of 0 to 2 gives zero vectors and no error, so a caller that needs a
    // real pose has to check the index itself.
    for (const int index : {3, -1}) {
        const auto none = CoverShootData::getCameraPosRotationByPhoneIndex(index);
        EXPECT_EQ(none[0], Engine::Vector3::Zero());
        EXPECT_EQ(none[1], Engine::Vector3::Zero());
    }
    CoverShootData data;
    for (int draw = 0; draw < 100; ++draw) {
        const int type = data.getRandomFilterType();
        // Drawn values fit the 18 filter types, 0 to 17. The -1 that PlayerFilterType starts with,
        // for no filter, is not among them.
        EXPECT_GE(type, 0);
        EXPECT_LT(type, 18);
    }
}

TEST_F(CoverShootDataTest, CategoryLayouts)
{
    struct Row {
        CoverEditCategory category;
        int count, left, top;
        float cellWidth, spacingY;
        const char* prefab;
        bool nativeSize;
        const char* sprite3;
        const char* pic0;
    };
    // The last row uses a value outside the named categories and pins the fallback: no items, an
    // empty prefab name and paths without a prefix. With the prefix "style", index 3 gives
    // "icon/style_3"; without one it gives "icon/_3".
    const Row rows[] = {
        {CoverEditCategory::BG, 6, 40, 50, 122, 60, "normale_clickbutton", false, "icon/_3", "Pic/_0"},
        {CoverEditCategory::Sticker, 15, 34, 30, 134, 50, "sticker_button", true, "icon/Sticker_3", "Pic/_0"},
        {CoverEditCategory::Dec, 6, -4, 40, 200, 10, "normale_clickbutton", false, "icon/style_3", "Pic/style_0"},
        {CoverEditCategory::Cover, 6, -4, 40, 200, 10, "normale_clickbutton", false, "icon/cover_3", "Pic/cover_0"},
        {static_cast<CoverEditCategory>(9), 0, 0, 25, 200, 40, "", false, "icon/_3", "Pic/_0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.category));
        EXPECT_EQ(CoverCategoryExtensions::GetCounts(row.category), row.count);
        const Quorvane::GridInfo grid = CoverCategoryExtensions::GetGridInfo(row.category);
        EXPECT_EQ(grid.padding.left, row.left);
        EXPECT_EQ(grid.padding.right, 0);
        EXPECT_EQ(grid.padding.top, row.top);
        // The bottom padding equals the top one in each layout, so the row stores a single number
        // for both.
        EXPECT_EQ(grid.padding.bottom, row.top);
        EXPECT_EQ(grid.cellSize.x, row.cellWidth);
        EXPECT_EQ(grid.spacing, Engine::Vector2(0, row.spacingY));
        EXPECT_EQ(CoverCategoryExtensions::GetItemPrefabsName(row.category), row.prefab);
        EXPECT_EQ(CoverCategoryExtensions::needNativeSize(row.category), row.nativeSize);
        EXPECT_EQ(CoverCategoryExtensions::GetItemSpritePath(row.category, 3), row.sprite3);
        EXPECT_EQ(CoverCategoryExtensions::GetItemPicPath(row.category, 0), row.pic0);
    }
}

TEST_F(CoverShootDataTest, StickerRecordsReadAndWriteTheirVectorsAsText)
{
    ContestStickerSaveInfo info;
    info.postion = {1.5f, -2, 3};
    info.size = {64, 32};
    // Whole numbers are written with a decimal, -2 as -2.0, and the members come in a fixed order
    // without spaces. The reader also accepts plain integers, as the rotation below shows.
    EXPECT_EQ(info.postionStr(), R"({"x":1.5,"y":-2.0,"z":3.0})");
    EXPECT_EQ(info.sizeStr(), R"({"x":64.0,"y":32.0})");
    ContestStickerSaveInfo copy;
    copy.SetpostionStr(info.postionStr());
    copy.SetsizeStr(info.sizeStr());
    copy.SetrotationStr(R"({"x":0,"y":0,"z":-45})");
    // The values have exact float forms, so the round trip can be compared without a tolerance.
    EXPECT_EQ(copy.postion, info.postion);
    EXPECT_EQ(copy.size, info.size);
    EXPECT_EQ(copy.rotation, Engine::Vector3(0, 0, -45));
    // Text that is no such vector leaves the vector as it was.
    for (const char* bad : {"", "[1,2,3]", R"({"x":1,"y":2})", R"({"x":"1","y":2,"z":3})"}) {
        // The vector holds 1.5, -2, 3 from before. Text with x and y but no z must not leave a
        // half-written vector, and a number in quotes is not converted.
        copy.SetpostionStr(bad);
        EXPECT_EQ(copy.postion, info.postion) << bad;
    }
    // Bad text is reported in the log; the setter itself returns normally.
    EXPECT_TRUE(Log().Contains(Engine::LogType::Error, "ContestStickerSaveInfo"));
}

} // namespace
