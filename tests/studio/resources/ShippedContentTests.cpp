// The content the game ships: the resource configuration with its placeholder dress and interface
// art bundles, and the asset configuration they serve.

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "studio/core/WeppLoad.h"
#include "studio/resources/ResourceManagerHooks.h"
#include "studio/resources/WeppDressItemLoader.h"
#include "tests/studio/resources/ResourceTestSupport.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Quorvane;
using namespace Quorvane::ResourceManagement;
using ::testing::ElementsAre;

namespace {

// Checks the generated StreamingAssets package as a whole: its configuration, its bundles and the
// art and dress items inside them. SetUp points the resource manager at that package, and each
// test calls LoadEverything, because an asset is found only while its bundle is loaded. The art
// tests then load by configured path and probe single pixels, alpha for the shape and colour for
// differences between images. The dress tests go on to an asset control, which receives the dress
// configuration through its signals and hands out roles, items and icons. Pixel positions and
// sizes are fixed in many places, so redrawn art may need new numbers here.
class ShippedContentTest : public Testing::ResourceTest {
protected:
    void SetUp() override
    {
        ResourceTest::SetUp();
        // Has to come after the base SetUp, which resets the manager and sets the package path to
        // the test's own folder; this call replaces that path.
        InitFromPackage(std::string(HOUSE_GENERATED_ASSETS_DIR) + "/StreamingAssets");
    }
    // Every location, then every bundle, through group requests as the start-up does.
    void LoadEverything()
    {
        auto locations = std::make_shared<GroupLoadRequest<std::string>>(
            ResourceManager::GetAllLocationIds(), [](const std::string& id) -> std::shared_ptr<LoadRequest> {
                return ResourceManager::LoadLocationAsync(id);
            });
        Drive(locations);
        // Built only after the locations have been driven to their end, since a bundle is loaded
        // through its location.
        auto bundles = std::make_shared<GroupLoadRequest<std::string>>(
            ResourceManager::GetAllAssetBundleIds(), [](const std::string& id) -> std::shared_ptr<LoadRequest> {
                // Gives null for a bundle that is already loaded, for example as a dependency of
                // an earlier one. The group passes over it without an error, so the order of the
                // ids does no harm.
                return ResourceManager::LoadAssetBundleAsync(id);
            });
        Drive(bundles);
        EXPECT_FALSE(locations->HasError());
        EXPECT_FALSE(bundles->HasError()) << bundles->Error();
    }
    // The asset control with its signals, asked for the dress configuration.
    static WeppAssetControl* MakeReadyAssetControl()
    {
        // The order of the steps below matters: the signals must be in place before AddListeners
        // connects the control to them, and the dispatch comes last because it needs a listener to
        // answer it.
        auto* control = Engine::SceneObject::Create("Assets")->AddComponent<WeppAssetControl>();
        control->dressLoadConfigHolderSignal = std::make_shared<WeppAssetLoadConfigHolderSignal>();
        control->dressRequestItemHolderSignal = std::make_shared<WeppAssetRequestDressItemHolderSignal>();
        control->dressRequestItemHolderFinishSignal = std::make_shared<WeppAssetRequestDressItemHolderFinishSignal>();
        control->AddListeners();
        control->dressLoadConfigHolderSignal->Dispatch("");
        return control;
    }
};

TEST_F(ShippedContentTest, EveryDressBundleLoadsAndTheSharedOneIsReferencedByTheOthers)
{
    // Fixes the ids and their order. A new bundle in the package has to be added here and, unless
    // its id starts with dress_, to the condition further down as well.
    EXPECT_THAT(ResourceManager::GetAllAssetBundleIds(),
                ElementsAre("map_panel", "dress__s_h_a_r_e_", "dress_basic", "dress_wear", "dress_textures", "ui_art",
                            "rank_art", "map_folders", "story_art", "mission_pop", "watch_art", "date_win_popup",
                            "date_tips", "nail_art", "makeup_art", "makeup_hair_art", "spa_art", "practice_art",
                            "nail_icons", "spa_tool_art", "spa_shelf_art", "gym_kiss_art", "cover_shoot_art",
                            "dressup_art"));
    LoadEverything();
    // A bundle's own load counts one, as dress_basic shows on the next line. The other two
    // references come from bundles that depend on the shared one.
    EXPECT_EQ(ResourceManager::GetLoadedAssetBundleHolder("dress__s_h_a_r_e_")->ReferenceCount(), 3);
    EXPECT_EQ(ResourceManager::GetLoadedAssetBundleHolder("dress_basic")->ReferenceCount(), 1);
    EXPECT_NE(ResourceManager::Load<Engine::Material>("role/share/skin"), nullptr);
    for (const auto& id : ResourceManager::GetAllAssetBundleIds())
        EXPECT_TRUE(id.starts_with("dress_") || id == "ui_art" || id == "map_panel" || id == "rank_art" ||
                    id == "map_folders" || id == "story_art" || id == "mission_pop" || id == "watch_art" ||
                    id == "date_win_popup" || id == "date_tips" || id == "nail_art" || id == "makeup_art" ||
                    id == "makeup_hair_art" || id == "spa_art" || id == "practice_art" || id == "nail_icons" ||
                    id == "spa_tool_art" || id == "spa_shelf_art" || id == "gym_kiss_art" || id == "cover_shoot_art" ||
                    id == "dressup_art")
            << id;
    // The cover shoot's filter textures and stickers.
    EXPECT_NE(ResourceManager::Load<Engine::Texture2D>("filter/amaroMap"), nullptr);
    EXPECT_NE(ResourceManager::Load<Engine::Texture2D>("filter/1977blowout"), nullptr);
    EXPECT_NE(ResourceManager::Load<Engine::Sprite>("Stickers/icon_054"), nullptr);
    // The spa shelf's icons, both looks.
    EXPECT_NE(ResourceManager::Load<Engine::Sprite>("spa_category/spa_cleanser"), nullptr);
    EXPECT_NE(ResourceManager::Load<Engine::Sprite>("spa_category/spa_perfume_xz"), nullptr);
    // The dress-up scene's category icons and the boy's background.
    EXPECT_NE(ResourceManager::Load<Engine::Sprite>("Sprite/UI/icon_Accessories"), nullptr);
    EXPECT_NE(ResourceManager::Load<Engine::Sprite>("dressup-boy"), nullptr);
}

TEST_F(ShippedContentTest, TheInterfaceArtBundleServesTheScoreBarHeart)
{
    LoadEverything();
    auto heart = ResourceManager::Load<Engine::Sprite>("progress bar_heart_small");
    ASSERT_NE(heart, nullptr);
    ASSERT_NE(heart->GetTexture(), nullptr);
    // The size is part of the check, and the pixels below rely on it: column 24 is half of 48, and
    // row 18 lies near half of 42.
    EXPECT_EQ(heart->GetRect().width, 48.0f);
    EXPECT_EQ(heart->GetRect().height, 42.0f);
    EXPECT_GT(heart->GetTexture()->GetPixel(24, 18).a, 0.9f) << "filled in the middle";
    EXPECT_EQ(heart->GetTexture()->GetPixel(0, 0).a, 0.0f) << "clear in the corners";
}

TEST_F(ShippedContentTest, TheWatchArtBundleServesTheOnlookersMarksBubblesAndBeam)
{
    LoadEverything();
    for (const char* name : {"watch_mark", "watch_mark_glow", "think_bubble_001", "think_bubble_002",
                             "think_bubble_003", "watch_beam", "edge_warning_glow", "edge_warning_arrow"}) {
        SCOPED_TRACE(name);
        // The names in the list are only the last part of the configured path. The folder in front
        // is shared with the dating popup and the dating tips, which come from other bundles, so a
        // path does not tell which bundle serves it.
        auto sprite = ResourceManager::Load<Engine::Sprite>(std::string("UI/DateGame/") + name);
        ASSERT_NE(sprite, nullptr);
        ASSERT_NE(sprite->GetTexture(), nullptr);
        EXPECT_EQ(sprite->GetTexture()->GetPixel(0, 0).a, 0.0f) << "clear in the corner";
    }
    auto beam = ResourceManager::Load<Engine::Sprite>("UI/DateGame/watch_beam");
    ASSERT_NE(beam, nullptr);
    // Two columns of the same row are compared, 4 and 400, so the beam has to start at the low
    // columns and the texture has to be wider than 400.
    EXPECT_GT(beam->GetTexture()->GetPixel(4, 36).a, beam->GetTexture()->GetPixel(400, 36).a)
        << "the beam fades towards its far end";
}

TEST_F(ShippedContentTest, TheMissionCardBundleServesEveryTaskIconAndLocationSketch)
{
    LoadEverything();
    for (const char* name : {"task_dance", "task_du_girl", "task_du_boy", "task_gym", "task_kiss", "task_mu_girl",
                             "task_mu_boy", "task_nail", "task_photoshot", "task_spa", "task_hair_salon",
                             "location_bar", "location_park", "location_restrant", "location_cinema", "location_school",
                             "location_GYM", "location_home", "location_shop"}) {
        SCOPED_TRACE(name);
        auto sprite = ResourceManager::Load<Engine::Sprite>(std::string("mission_pop/") + name);
        ASSERT_NE(sprite, nullptr);
        ASSERT_NE(sprite->GetTexture(), nullptr);
        // Half the width finds the middle column of a texture of any size, but the row is fixed at
        // 20. Each icon needs something drawn there, even if faint, as any alpha above zero
        // passes.
        EXPECT_GT(sprite->GetTexture()->GetPixel(sprite->GetTexture()->Width() / 2, 20).a, 0.0f);
    }
}

TEST_F(ShippedContentTest, TheMapPanelBundleServesTheCupidLevelSprites)
{
    LoadEverything();
    // Each sprite is square, so one number stands for both its width and its height, and the
    // probes below are worked out from it.
    const std::pair<const char*, int> sprites[] = {{"balloon_01", 96}, {"balloon_02", 96}, {"balloon_03", 96},
                                                   {"number_01", 48},  {"number_02", 48},  {"number_03", 48},
                                                   {"potion", 64}};
    for (const auto& [name, size] : sprites) {
        SCOPED_TRACE(name);
        auto sprite = ResourceManager::Load<Engine::Sprite>(std::string("UI/CupidLevel/") + name);
        ASSERT_NE(sprite, nullptr);
        ASSERT_NE(sprite->GetTexture(), nullptr);
        EXPECT_EQ(sprite->GetTexture()->Width(), size);
        EXPECT_EQ(sprite->GetTexture()->Height(), size);
        EXPECT_EQ(sprite->GetTexture()->GetPixel(0, size - 1).a, 0.0f) << "a transparent corner";
        // Whole-number division gives the point: (48, 32) for a balloon of 96, (24, 16) for a
        // number of 48 and (32, 21) for the potion of 64.
        EXPECT_GT(sprite->GetTexture()->GetPixel(size / 2, size / 3).a, 0.0f) << "an opaque middle";
    }
    // Passed, current and coming levels look different.
    auto number = [](const char* name) {
        // Reads through without null checks, because the loop above has already ended the test if
        // a sprite or its texture is missing. Pixel (24, 24) is the centre of a 48 by 48 number.
        return ResourceManager::Load<Engine::Sprite>(std::string("UI/CupidLevel/") + name)
            ->GetTexture()
            ->GetPixel(24, 24);
    };
    // Each pair is compared in a single channel, red for the first and blue for the second. New
    // art that differs only in another channel would fail here.
    EXPECT_NE(number("number_01").r, number("number_02").r);
    EXPECT_NE(number("number_02").b, number("number_03").b);
}

TEST_F(ShippedContentTest, TheDatingWinPopupBundleServesItsStarAndHeart)
{
    LoadEverything();
    for (const char* name : {"win_star", "win_heart"}) {
        SCOPED_TRACE(name);
        auto sprite = ResourceManager::Load<Engine::Sprite>(std::string("UI/DateGame/") + name);
        ASSERT_NE(sprite, nullptr);
        ASSERT_NE(sprite->GetTexture(), nullptr);
        // The size is read from the texture, so both probes hold for any size: the corner in the
        // last row and the centre.
        const int width = sprite->GetTexture()->Width(), height = sprite->GetTexture()->Height();
        EXPECT_EQ(sprite->GetTexture()->GetPixel(0, height - 1).a, 0.0f) << "a transparent corner";
        EXPECT_GT(sprite->GetTexture()->GetPixel(width / 2, height / 2).a, 0.0f) << "an opaque middle";
    }
}

TEST_F(ShippedContentTest, TheMapFoldersBundleServesFoldersBalloonsAndGiftBoxes)
{
    LoadEverything();
    for (const char* name : {"mission_folder", "folder_open", "folder_yellow", "folder open_yellow", "gift_red",
                             "Gift_01", "letter_balloon", "letter", "hand_tip", "gift_bg_light"}) {
        SCOPED_TRACE(name);
        // Names are matched letter for letter, so the space in "folder open_yellow" and the
        // capital in "Gift_01" belong to the path.
        auto sprite = ResourceManager::Load<Engine::Sprite>(std::string("UI/Map/") + name);
        ASSERT_NE(sprite, nullptr);
        ASSERT_NE(sprite->GetTexture(), nullptr);
        const int width = sprite->GetTexture()->Width(), height = sprite->GetTexture()->Height();
        EXPECT_EQ(sprite->GetTexture()->GetPixel(0, height - 1).a, 0.0f) << "a transparent corner";
        EXPECT_GT(sprite->GetTexture()->GetPixel(width / 2, height / 2).a, 0.0f) << "an opaque middle";
    }
    // A gold mission's folder stands out from an ordinary one.
    auto middle = [](const char* name) {
        // The same fixed point is read in both folders, so each texture must be wider than 48 and
        // higher than 30.
        return ResourceManager::Load<Engine::Sprite>(std::string("UI/Map/") + name)->GetTexture()->GetPixel(48, 30);
    };
    // Blue is the channel to compare, as yellow has little of it.
    EXPECT_NE(middle("mission_folder").b, middle("folder_yellow").b);
}

// A template's sprite field names a bundle sprite by its configured path, as code does; the folder
// still answers what the configuration does not name.
TEST_F(ShippedContentTest, ATemplateSpriteFieldFindsAShippedBundleSprite)
{
    // Puts the resource manager behind Engine::Resources, so that a template's fields and
    // Resources::Load find configured paths. This is global state, which is why the test takes it
    // back at its end.
    InstallResourceManagerHooks();
    LoadEverything();
    // Drops what the loading logged, so that the count of warnings below covers only the
    // templates.
    Log().Clear();
    for (const char* path : {"UI/Map/mission_folder", "UI/CupidLevel/number_02", "progress bar_heart_small"}) {
        SCOPED_TRACE(path);
        // The smallest template that shows the lookup: one object with one Image whose sprite
        // field is the path as plain text.
        auto templ = std::make_shared<Engine::TemplateAsset>(
            "Folder",
            nlohmann::json{{"name", "Folder"}, {"components", {{{"type", "Image"}, {"fields", {{"sprite", path}}}}}}});
        Engine::SceneObject* object = Engine::Instantiate(templ);
        ASSERT_NE(object, nullptr);
        ASSERT_NE(object->GetComponent<Engine::Image>(), nullptr);
        // Compares pointers: the field must hold the very sprite that a direct load returns, not a
        // second copy. Two nulls would be equal as well, which the next check rules out.
        EXPECT_EQ(object->GetComponent<Engine::Image>()->GetSprite(), ResourceManager::Load<Engine::Sprite>(path));
        EXPECT_NE(object->GetComponent<Engine::Image>()->GetSprite(), nullptr);
    }
    EXPECT_EQ(Log().Count(Engine::LogType::Warning), 0u)
        << ::testing::PrintToString(Log().Messages(Engine::LogType::Warning));
    // Comes after the count of warnings, so anything that this deliberate miss logs cannot disturb
    // it.
    EXPECT_EQ(Engine::Resources::Load<Engine::Sprite>("UI/Map/no_such_sprite"), nullptr);
    // The same path was found in the loop above, so the null that follows shows that the lookup
    // depends on the loaded bundle and does not answer from an earlier result.
    ResourceManager::UnloadAssetBundle("map_folders");
    EXPECT_EQ(Engine::Resources::Load<Engine::Sprite>("UI/Map/mission_folder"), nullptr) << "its bundle is unloaded";
    // The source and the loader are both static. Left in place, they would still be used by tests
    // that run later in the same process.
    Engine::Resources::SetSource({});
    WeppLoad::SetAssetLoader(nullptr);
}

TEST_F(ShippedContentTest, TheRankingArtBundleServesFlagsHeadsAndMedalsAsSprites)
{
    LoadEverything();
    // The path "ranking_2st" has to be spelled as the package spells it; changing it only here
    // would make the lookup fail.
    for (const char* path : {"Flags/us", "Flags/gb", "Flags/ad", "50head/01", "50head/50", "50head/role_1",
                             "ranking_1st", "ranking_2st", "ranking_3rd", "ico_top3"}) {
        auto sprite = ResourceManager::Load<Engine::Sprite>(path);
        ASSERT_NE(sprite, nullptr) << path;
        EXPECT_GT(sprite->GetTexture()->Width(), 0) << path;
    }
    EXPECT_EQ(ResourceManager::Load<Engine::Sprite>("Flags/xx"), nullptr);
}

TEST_F(ShippedContentTest, TheStoryArtBundleServesADistinctHeadForEverySpeaker)
{
    LoadEverything();
    std::vector<float> hair;
    for (const char* path :
         {"StoryCaptain", "StoryMean", "StoryJudge", "StoryBasketball", "StoryCharacter", "StoryKIss"}) {
        SCOPED_TRACE(path);
        auto sprite = ResourceManager::Load<Engine::Sprite>(path);
        ASSERT_NE(sprite, nullptr);
        ASSERT_NE(sprite->GetTexture(), nullptr);
        EXPECT_EQ(sprite->GetTexture()->Width(), 120);
        EXPECT_EQ(sprite->GetTexture()->GetPixel(0, 0).a, 0.0f) << "a clear corner";
        // One red value at column 60, the middle of a head 120 wide, stands for the whole hair
        // colour. Two heads that differ only in green or blue would count as equal.
        hair.push_back(sprite->GetTexture()->GetPixel(60, 110).r);
    }
    // Sorting puts equal values next to each other, so one pass over neighbours finds a repeat
    // between any two heads and not just between those listed side by side.
    std::sort(hair.begin(), hair.end());
    EXPECT_EQ(std::adjacent_find(hair.begin(), hair.end()), hair.end()) << "no two speakers share a hair colour";
}

TEST_F(ShippedContentTest, TheDatingTipBundleServesTheTutorialTipsAndTheFlyingHeart)
{
    LoadEverything();
    for (const char* name : {"tip_hand", "tip_hold", "tip_dont_touch", "tip_lift", "heart"}) {
        auto sprite = ResourceManager::Load<Engine::Sprite>(std::string("UI/DateGame/") + name);
        ASSERT_NE(sprite, nullptr) << name;
        ASSERT_NE(sprite->GetTexture(), nullptr) << name;
        // The point is fixed at (80, 80), so each of these textures has to be larger than that in
        // both directions.
        EXPECT_GT(sprite->GetTexture()->GetPixel(80, 80).a, 0.5f) << name << " is drawn in the middle";
        EXPECT_EQ(sprite->GetTexture()->GetPixel(0, 0).a, 0.0f) << name << " is clear in the corner";
    }
}

TEST_F(ShippedContentTest, TheNailArtBundleServesPolishPatternStoneAndBrushTextures)
{
    LoadEverything();
    for (const char* path : {"nail/nailcolor/nailcolor_000", "nail/nailcolor/nailcolor_024", "nail/pattern/pattern_016",
                             "nail/rhinestones/rhinestones_012", "brush/nail_brush"})
        EXPECT_NE(ResourceManager::Load<Engine::Texture2D>(path), nullptr) << path;
    // Loaded as Texture2D and not as Sprite: the type is part of the key, so the same path asked
    // for with another type is another entry.
    auto first = ResourceManager::Load<Engine::Texture2D>("nail/nailcolor/nailcolor_001");
    auto second = ResourceManager::Load<Engine::Texture2D>("nail/nailcolor/nailcolor_002");
    ASSERT_TRUE(first && second);
    const Engine::Color a = first->GetPixel(16, 16), b = second->GetPixel(16, 16);
    // The condition holds only when all three channels agree, so a difference in one of them is
    // enough.
    EXPECT_FALSE(a.r == b.r && a.g == b.g && a.b == b.b) << "each polish has its own colour";
}

TEST_F(ShippedContentTest, TheConfigurationLinksAndItsBasicItemsDressACharacter)
{
    LoadEverything();
    auto* control = MakeReadyAssetControl();
    // Asked straight after the dispatch, with no frame in between, so the control has to have its
    // configuration by the time the dispatch returns.
    ASSERT_TRUE(control->ConfigIsReady());
    // A borrowed pointer: the control's holder keeps the configuration, so the control has to stay
    // for as long as the test uses it.
    auto* config = control->ConfigHolder().get();
    for (const char* role : {"common", "Wepp", "Mark", "Cupid"})
        EXPECT_EQ(config->GetRoleHolder(role)->id, role);
    // A role and its dress have separate ids: the role Mark leads to the dress boy, so one cannot
    // be used to look up the other.
    EXPECT_EQ(config->GetRoleHolder("Mark")->DressHolder()->id, "boy");
    for (const char* category : {"girl_top", "boy_shoes", "cupid_hair", "girl_suit2", "basic"})
        EXPECT_NE(config->GetCategoryHolder(category), nullptr) << category;
    // The cheerleader onlooker's fixed outfit.
    for (const char* item : {"girl_bottom_025", "girl_hat_025", "girl_shoes_025", "girl_top_025", "girl_hair_004"})
        EXPECT_NE(config->GetItemHolder(item), nullptr) << item;

    auto* loader = Engine::SceneObject::Create("Anna")->AddComponent<WeppDressItemLoader>();
    // The loader gets the control's own signal objects. Requests go out on the first and results
    // come back on the second, so with signals of its own the loader would never hear an answer.
    loader->dressRequestItemHolderSignal = control->dressRequestItemHolderSignal;
    loader->dressRequestItemHolderFinishSignal = control->dressRequestItemHolderFinishSignal;
    loader->dressHolderControl = control;
    loader->AddListeners();
    WeppDressItemInstances worn;
    auto* role = config->GetRoleHolder("Wepp");
    // Starts with the bone item, then adds the role's basic items and one ordinary top.
    std::vector<std::string> ids = {role->boneItemId};
    ids.insert(ids.end(), role->basicItemIds.begin(), role->basicItemIds.end());
    ids.push_back("girl_top_001");
    loader->LoadItemDict(ids, [&](const WeppDressItemInstances& instances) { worn = instances; });
    // The callback must have run inside LoadItemDict, as no frame has passed. The map has one
    // entry for each item, so the number follows the configuration: another basic item for this
    // role would change it.
    ASSERT_EQ(worn.size(), 4u);
    // One frame passes before the renderers are counted, so that the removal of the spare one has
    // taken effect.
    Step();

    auto* body = worn.at(config->GetItemHolder("body")).at(0);
    // The true takes in inactive objects as well, so a spare renderer that was only switched off
    // would still be counted.
    auto renderers = body->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true);
    ASSERT_EQ(renderers.size(), 1u) << "the spare renderer is pruned";
    // The submeshes and the materials have to match in number, since each submesh is drawn with
    // the material of the same index.
    EXPECT_EQ(renderers[0]->SharedMesh()->SubMeshCount(), 5);
    EXPECT_EQ(renderers[0]->SharedMaterials().size(), 5u) << "one material per body slot";
    ASSERT_NE(renderers[0]->RootBone(), nullptr);
    EXPECT_EQ(renderers[0]->RootBone()->GetSceneObject().Name(), "Bip001");
    auto* top = worn.at(config->GetItemHolder("girl_top_001")).at(0);
    // The name is the item's id with _0 added, for the first instance of that item, the one at
    // index 0.
    EXPECT_EQ(top->Name(), "girl_top_001_0");
    EXPECT_EQ(static_cast<int32_t>(config->GetItemHolder("girl_top_001")->CoverLayer()),
              static_cast<int32_t>(Game::WeppDressCoverLayer::Top_Underwear));
}

TEST_F(ShippedContentTest, EveryItemOfTheCupidsDressPanelShowsAnIcon)
{
    // The map's dress panel shows the cupid's items by their icons; one without an icon is a blank cell.
    LoadEverything();
    auto* control = MakeReadyAssetControl();
    ASSERT_TRUE(control->ConfigIsReady());
    auto* dress = control->ConfigHolder()->GetRoleHolder("Cupid")->DressHolder();
    ASSERT_NE(dress, nullptr);
    int items = 0;
    for (const auto& scene : dress->sceneHolders)
        for (const auto& item : scene->itemHolders) {
            SCOPED_TRACE(item->id);
            ++items;
            // An item of the panel only refers to a dress item, and the icon comes from that one.
            // A link that did not resolve would leave nothing to load from, so the test stops
            // here.
            ASSERT_NE(item->LinkedDressItemHolder, nullptr);
            // A new image for each item, so that a sprite left over from the item before cannot
            // hide a missing icon.
            auto* image = Engine::SceneObject::Create("Icon")->AddComponent<Engine::Image>();
            item->LinkedDressItemHolder->LoadIconImage(image, false);
            // Checked with no frame in between, so LoadIconImage has to set the sprite before it
            // returns.
            ASSERT_NE(image->GetSprite(), nullptr);
            EXPECT_NE(image->GetSprite()->GetTexture(), nullptr);
        }
    // Without this, a dress with no scenes or no items would pass, as the loops would have checked
    // nothing.
    EXPECT_GT(items, 0);
}

} // namespace
