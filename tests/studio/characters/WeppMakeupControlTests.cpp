// The make-up control and its executors on a face of the test's own: a quad with two uv sets
// under a main camera, painted through the paint, paint-end and clear signals.

#include "studio/characters/WeppMakeupControl.h"

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "studio/core/WeppLoad.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <map>

using namespace Quorvane;
using Engine::Color32;
using Engine::Vector2;
using Game::WeppRoleRendererID;

namespace {

// The side in pixels of the square face textures. LayerPixelAt uses it as the row length, so
// textures and lookups must keep sharing this constant.
constexpr int Side = 64;
constexpr Color32 Skin{230, 190, 170, 255};
// Alpha 0 marks an unpainted pixel. The overlay textures start out filled with this colour, so any
// other value there comes from a stroke.
constexpr Color32 Clear{0, 0, 0, 0};

// Stands in for a dressed character: a renderer exists for the ids a test has put into the map,
// and the others give null. The pointers are not owned, since the renderers belong to scene
// objects.
class FaceBody : public IWeppRoleBody {
public:
    Engine::SkinnedMeshRenderer* GetRenderer(WeppRoleRendererID id) const override
    {
        // The lookup uses find because the method is const, and because operator[] would add a
        // null entry for each id asked about.
        auto it = renderers.find(id);
        return it == renderers.end() ? nullptr : it->second;
    }
    std::map<WeppRoleRendererID, Engine::SkinnedMeshRenderer*> renderers;
};

// Make-up data held in memory. Tests change the category list before Init, which builds the
// executors from it.
class TestMakeupData : public IWeppMakeupData {
public:
    std::vector<std::shared_ptr<WeppMakeupCategoryData>> GetCategoryList() override { return categories; }
    std::shared_ptr<WeppMakeupCategoryData> GetCategoryData(WeppMakeupCategory category) override
    {
        // The first entry of a category wins and an unknown category gives null, which Choose
        // passes on to the control as it is.
        for (const auto& data : categories)
            if (data->Category == category)
                return data;
        return nullptr;
    }
    const WeppMakeupItemList* GetItemList(WeppMakeupCategory category) override
    {
        auto it = items.find(category);
        return it == items.end() ? nullptr : &it->second;
    }
    std::string GetMaterialProperty(WeppMakeupPaintLayer layer) override
    {
        // The two overlay layers name their texture property here. The executor test below expects
        // the Head layer to end up on "_MainTex".
        return layer == WeppMakeupPaintLayer::Head_Layer1   ? "_LayerTex1"
               : layer == WeppMakeupPaintLayer::Head_Layer2 ? "_LayerTex2"
                                                            : "";
    }

    std::vector<std::shared_ptr<WeppMakeupCategoryData>> categories;
    std::map<WeppMakeupCategory, WeppMakeupItemList> items;
};

// Replaces the three effect hooks with counters, so a test can tell whether a touch, a stroke's
// end or a clear was accepted without playing anything.
class CountingControl : public WeppMakeupControl {
public:
    void PlayFaceEffect() override { ++faceEffects; }
    void PlayPaintEffect() override { ++paintEffects; }
    void PlayPaintEndEffect() override { ++paintEndEffects; }
    int faceEffects = 0, paintEffects = 0, paintEndEffects = 0;
};

std::shared_ptr<Engine::Texture2D> Solid(int width, int height, Color32 color)
{
    auto texture = std::make_shared<Engine::Texture2D>(width, height);
    // The width is widened to size_t before the multiplication, so the pixel count is not computed
    // in int.
    texture->SetPixels32(std::vector<Color32>(static_cast<size_t>(width) * height, color));
    return texture;
}

std::shared_ptr<WeppMakeupCategoryData> Category(WeppMakeupCategory category, WeppMakeupPaintLayer layer,
                                                 int layerId = 0, float brushSize = 8, std::string mask = {})
{
    auto data = std::make_shared<WeppMakeupCategoryData>();
    data->Category = category;
    data->PaintLayer = layer;
    // A negative layer id leaves the category without paint data. Hair uses that on purpose, and
    // the eyebrow test fills in change data of its own afterwards.
    if (layerId >= 0) {
        auto paint = std::make_shared<WeppMakeupCategoryPaintData_PaintTexture>();
        // All painted categories share this brush path, so the fixture's texture table has to
        // contain it.
        paint->paintBrushPath = "brush/brush";
        paint->paintMaskPath = std::move(mask);
        paint->BrushSize = Vector2(brushSize, brushSize);
        paint->paintLayerId = layerId;
        data->PaintData = paint;
    }
    return data;
}

std::shared_ptr<WeppMakeupItemData> Item(WeppMakeupCategory category, int index, std::string texture)
{
    auto item = std::make_shared<WeppMakeupItemData>();
    item->Category = category;
    item->m_Index = index;
    item->m_TexturePath = std::move(texture);
    // Index 3 gives an id that ends in "_003". The zeros are fixed text, not padding, so the tests
    // keep to one-digit indices.
    item->m_id = ToString(category) + "_00" + std::to_string(index);
    return item;
}

class MakeupControlTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // This table is the whole set of assets the loader below can serve. The mask has an alpha
        // of 200 so that a test can tell it from a fully opaque one.
        textures = {
            {"brush/brush", Solid(8, 8, {255, 255, 255, 255})}, {"mask/eyes", Solid(4, 4, {255, 255, 255, 200})},
            {"makeup/red", Solid(4, 4, {255, 0, 0, 255})},      {"makeup/green", Solid(4, 4, {0, 255, 0, 255})},
            {"makeup/blue", Solid(4, 4, {0, 0, 255, 255})},     {"makeup/brow", Solid(16, 16, {40, 20, 10, 255})},
        };
        // The result is passed on as shared_ptr<void>, so the requested type is compared first.
        // Handing a texture to a caller that asked for another type would be undefined behaviour.
        // An unknown path gives null.
        WeppLoad::SetAssetLoader([this](std::type_index kind, std::string_view path) -> std::shared_ptr<void> {
            auto it = textures.find(std::string(path));
            return kind == typeid(Engine::Texture2D) && it != textures.end() ? it->second : nullptr;
        });

        Engine::SceneObject* eye = Engine::SceneObject::Create("Main Camera");
        // HitAt finds the camera through Camera::Main, so the tag has to be accepted. The position
        // ten units along -z puts the quad at the origin in front of it.
        ASSERT_TRUE(eye->SetTag("MainCamera"));
        eye->GetTransform().SetPosition({0, 0, -10});
        eye->AddComponent<Engine::Camera>();

        head = Face("Head");
        body.renderers[WeppRoleRendererID::Head] = head;
        data = std::make_shared<TestMakeupData>();
        // The order matters, because the first category of a layer decides its executor. Eyeshadow
        // stands for Head_Layer2, and Cheek comes before Hair on Head because Hair has no paint
        // data and would make a change executor there.
        data->categories = {
            Category(WeppMakeupCategory::Eyeshadow, WeppMakeupPaintLayer::Head_Layer2, 0),
            Category(WeppMakeupCategory::Eyeline, WeppMakeupPaintLayer::Head_Layer2, 1, 4, "mask/eyes"),
            Category(WeppMakeupCategory::Lipstick, WeppMakeupPaintLayer::Head_Layer1, 0),
            Category(WeppMakeupCategory::Cheek, WeppMakeupPaintLayer::Head, 2),
            Category(WeppMakeupCategory::Hair, WeppMakeupPaintLayer::Head, -1),
        };
        control = Engine::SceneObject::Create("Makeup")->AddComponent<CountingControl>();
        control->MakeupData = data;
        // The signals are handed over before AddListeners runs, so the control subscribes to the
        // same objects the tests dispatch on.
        control->makeupPaintSignal = paint;
        control->makeupPaintEndSignal = paintEnd;
        control->makeupClearSignal = clear;
        control->AddListeners();
    }
    void TearDown() override
    {
        // The loader captured this fixture, so it is removed before the fixture goes away. Left in
        // place, a later load would reach into a destroyed object.
        WeppLoad::SetAssetLoader(nullptr);
        EngineTest::TearDown();
    }

    // A quad facing the camera, uv2 mirrored left to right, with a head material of three
    // painted properties.
    Engine::SkinnedMeshRenderer* Face(const std::string& name)
    {
        auto mesh = Engine::Mesh::CreateQuad(8, 8);
        // Mirroring means that u = 0.2 in the first set is 0.8 in the second, so a stroke made
        // with the wrong set lands on the other half of the canvas.
        mesh->SetUv2({{1, 0}, {0, 0}, {0, 1}, {1, 1}});
        auto material = std::make_shared<Engine::Material>("Standard");
        // The main texture is opaque skin and the two overlays are clear, so paint on an overlay
        // can be told from its background by alpha alone.
        material->SetMainTexture(Solid(Side, Side, Skin));
        material->SetTexture("_LayerTex1", Solid(Side, Side, Clear));
        material->SetTexture("_LayerTex2", Solid(Side, Side, Clear));
        auto* renderer = Engine::SceneObject::Create(name)->AddComponent<Engine::SkinnedMeshRenderer>();
        renderer->SetSharedMesh(mesh);
        renderer->SetSharedMaterial(material);
        return renderer;
    }
    // Gives null for a layer without an executor. Before Init and after Clear that is true of all
    // layers, so tests that dereference the result call Init first.
    WeppMakeupControlExecutorBase* Executor(WeppMakeupPaintLayer layer)
    {
        auto it = control->ControlExecutorDic().find(layer);
        return it == control->ControlExecutorDic().end() ? nullptr : it->second.get();
    }
    void Choose(WeppMakeupCategory category, const std::shared_ptr<WeppMakeupItemData>& item)
    {
        // The category goes first because it selects the current executor, and the item is then
        // given to that one. A null item selects the category without choosing anything to paint,
        // which the clearing tests use.
        control->SetCategoryData(data->GetCategoryData(category));
        control->SetItemData(item);
    }
    // Where a touch at the screen point meets the face, by the face's own collider.
    Engine::RaycastHit HitAt(Vector2 screen)
    {
        // The head gets its collider from the paint executors, so this helper works after Init and
        // before Clear. A miss is reported as a test failure, but the hit is returned all the
        // same.
        Engine::RaycastHit hit;
        const Engine::Ray ray = Engine::Camera::Main()->ScreenPointToRay({screen.x, screen.y, 0});
        EXPECT_TRUE(head->GetSceneObject()->GetComponent<Engine::MeshCollider>()->Raycast(ray, hit, 1000.0f));
        return hit;
    }
    static Color32 LayerPixelAt(WeppMakeupPaintKit& kit, int layerId, Vector2 uv)
    {
        // The coordinate is scaled and cut down to a whole pixel: 0.5 * 64 = 32. It has to stay
        // below 1, because 1 would give 64, one past the last column.
        const int x = static_cast<int>(uv.x * Side), y = static_cast<int>(uv.y * Side);
        return kit.CanvasLayer(layerId)->LayerPixels[static_cast<size_t>(y) * Side + x];
    }
    static bool IsEmpty(WeppMakeupPaintKit& kit, int layerId)
    {
        // A single pixel with any alpha counts as paint, so a faint rest of a stroke is enough to
        // make the layer non-empty.
        for (const Color32& c : kit.CanvasLayer(layerId)->LayerPixels)
            if (c.a != 0)
                return false;
        return true;
    }
    // Touches are written as fractions of the screen and turned into pixels here, so the tests do
    // not depend on the screen's size.
    static Vector2 Screen(float x, float y)
    {
        return {x * static_cast<float>(Engine::Screen::Width()), y * static_cast<float>(Engine::Screen::Height())};
    }

    std::map<std::string, std::shared_ptr<Engine::Texture2D>> textures;
    Engine::SkinnedMeshRenderer* head = nullptr;
    FaceBody body;
    std::shared_ptr<TestMakeupData> data;
    CountingControl* control = nullptr;
    // The fixture and the control share each signal. Tests dispatch on these members instead of
    // calling the control's handlers.
    std::shared_ptr<WeppMakeupPaintSignal> paint = std::make_shared<WeppMakeupPaintSignal>();
    std::shared_ptr<WeppMakeupPaintEndSignal> paintEnd = std::make_shared<WeppMakeupPaintEndSignal>();
    std::shared_ptr<MakeupClearSignal> clear = std::make_shared<MakeupClearSignal>();
};

TEST_F(MakeupControlTest, TheFirstCategoryOfEachPaintLayerMakesItsExecutor)
{
    control->Init(body);
    // Five categories use three layers: Eyeshadow and Eyeline share one, Cheek and Hair another,
    // and Lipstick has its own.
    ASSERT_EQ(control->ControlExecutorDic().size(), 3u);
    struct Case {
        WeppMakeupPaintLayer layer;
        bool useUV2;
        const char* property;
    };
    const Case cases[] = {
        {WeppMakeupPaintLayer::Head_Layer2, true, "_LayerTex2"},
        {WeppMakeupPaintLayer::Head_Layer1, false, "_LayerTex1"},
        {WeppMakeupPaintLayer::Head, false, "_MainTex"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.layer));
        // The dictionary holds base pointers. The cast gives null if a layer was given a change
        // executor, which is what Hair would cause if it came before Cheek.
        auto* executor = dynamic_cast<WeppMakeupControlPaint*>(Executor(c.layer));
        ASSERT_NE(executor, nullptr);
        EXPECT_EQ(executor->UseUV2(), c.useUV2);
        ASSERT_TRUE(executor->PaintKit());
        EXPECT_EQ(executor->PaintKit()->TargetMaterialProperty(), c.property);
        EXPECT_EQ(executor->PaintKit()->MixMode(), QzPaintMode::MixOrigin);
        EXPECT_EQ(head->GetMaterial()->GetTexture(c.property), executor->PaintKit()->TargetTexture())
            << "the kit's texture replaces the material's own";
    }
    auto colliders = head->GetSceneObject()->GetComponents<Engine::MeshCollider>();
    ASSERT_EQ(colliders.size(), 1u) << "the three executors share one collider";
    EXPECT_NE(colliders[0]->SharedMesh(), head->SharedMesh()) << "it holds the face baked in its pose";
    // Init builds the executors but selects none. One becomes current when a category is set.
    EXPECT_EQ(control->CurrControlExecutor(), nullptr);
}

TEST_F(MakeupControlTest, ATouchPaintsTheItemAtTheHitsCoordinate)
{
    control->Init(body);
    std::vector<std::string> told;
    control->OnPaintCallback = [&](const std::string& key) { told.push_back(key); };
    struct Case {
        WeppMakeupCategory category;
        WeppMakeupPaintLayer layer;
        int layerId;
        bool uv2;
        const char* texture;
        Color32 expected;
    };
    // The layers and canvas ids repeat what SetUp gave these categories. Eyeshadow is the row that
    // must read its position from the second uv set.
    const Case cases[] = {
        {WeppMakeupCategory::Lipstick, WeppMakeupPaintLayer::Head_Layer1, 0, false, "makeup/red", {255, 0, 0, 255}},
        {WeppMakeupCategory::Eyeshadow, WeppMakeupPaintLayer::Head_Layer2, 0, true, "makeup/blue", {0, 0, 255, 255}},
        {WeppMakeupCategory::Cheek, WeppMakeupPaintLayer::Head, 2, false, "makeup/green", {0, 255, 0, 255}},
    };
    // The touch is off centre on purpose. At x = 0.5 the mirrored uv sets meet and the test could
    // not tell which one was used.
    const Vector2 touch = Screen(0.3f, 0.55f);
    const Engine::RaycastHit hit = HitAt(touch);
    // The brush is 8 of 64 pixels wide, so it reaches 0.0625 to either side of its centre. A
    // distance above 0.2, or 12.8 pixels, keeps the mirrored point well outside the stamp.
    ASSERT_GT(std::abs(hit.textureCoord.x - hit.textureCoord2.x), 0.2f) << "the two uv sets lie apart";
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.category));
        Choose(c.category, Item(c.category, 3, c.texture));
        paint->Dispatch(touch, c.category);
        WeppMakeupPaintKit& kit = *Executor(c.layer)->PaintKit();
        const Vector2 at = c.uv2 ? hit.textureCoord2 : hit.textureCoord;
        const Vector2 other = c.uv2 ? hit.textureCoord : hit.textureCoord2;
        EXPECT_EQ(LayerPixelAt(kit, c.layerId, at), c.expected);
        // The mirrored position must stay clear. Without this check a kit that painted at both
        // coordinates would pass.
        EXPECT_EQ(LayerPixelAt(kit, c.layerId, other), Clear);
        paintEnd->Dispatch(c.category);
    }
    EXPECT_THAT(told, testing::ElementsAre("Lipstick_3", "Eyeshadow_3", "Cheek_3"));
    EXPECT_EQ(control->paintEffects, 3);
    EXPECT_EQ(control->paintEndEffects, 3);

    // This touch misses the quad. The callback still hears of it, which makes four entries, but no
    // paint effect plays, and the two ends that follow have no hit to finish.
    paint->Dispatch(Screen(0.02f, 0.02f), WeppMakeupCategory::Cheek); // beside the face
    paintEnd->Dispatch(WeppMakeupCategory::Cheek);
    paintEnd->Dispatch(WeppMakeupCategory::Cheek);
    EXPECT_EQ(control->paintEffects, 3);
    EXPECT_EQ(control->paintEndEffects, 3) << "no end effect without a hit since the last end";
    EXPECT_EQ(told.size(), 4u) << "the callback is told of every touch with an item";
}

TEST_F(MakeupControlTest, ClearingACategoryEmptiesOnlyItsCanvasLayer)
{
    control->Init(body);
    // The centre serves here because both uv sets agree there and the test asks whether a layer
    // holds paint, not where.
    const Vector2 touch = Screen(0.5f, 0.5f);
    const std::pair<WeppMakeupCategory, const char*> strokes[] = {
        {WeppMakeupCategory::Eyeshadow, "makeup/blue"},
        {WeppMakeupCategory::Eyeline, "makeup/green"},
        {WeppMakeupCategory::Lipstick, "makeup/red"},
        {WeppMakeupCategory::Cheek, "makeup/green"},
    };
    for (const auto& [category, texture] : strokes) {
        Choose(category, Item(category, 1, texture));
        paint->Dispatch(touch, category);
        paintEnd->Dispatch(category);
    }
    WeppMakeupPaintKit& eyes = *Executor(WeppMakeupPaintLayer::Head_Layer2)->PaintKit();
    WeppMakeupPaintKit& lips = *Executor(WeppMakeupPaintLayer::Head_Layer1)->PaintKit();
    WeppMakeupPaintKit& face = *Executor(WeppMakeupPaintLayer::Head)->PaintKit();
    // All four layers are shown to hold paint first. Otherwise the empty layers found later could
    // simply never have been painted.
    ASSERT_FALSE(IsEmpty(eyes, 0) || IsEmpty(eyes, 1) || IsEmpty(lips, 0) || IsEmpty(face, 2));

    // The clear signal is handled by the current executor, so the category has to be selected
    // before its clear is sent. The null item picks nothing new to paint.
    Choose(WeppMakeupCategory::Lipstick, nullptr);
    clear->Dispatch(WeppMakeupCategory::Lipstick);
    EXPECT_TRUE(IsEmpty(lips, 0));
    // The layer's pixels and the composed result are separate. This overlay's own texture was
    // clear, so once its only layer is emptied the composition must be clear again too.
    EXPECT_THAT(lips.TargetPixels(), testing::Each(Clear)) << "and recomposed";
    EXPECT_FALSE(IsEmpty(face, 2));
    EXPECT_FALSE(IsEmpty(eyes, 0));

    Choose(WeppMakeupCategory::Eyeline, nullptr);
    clear->Dispatch(WeppMakeupCategory::Eyeline);
    EXPECT_TRUE(IsEmpty(eyes, 1));
    EXPECT_FALSE(IsEmpty(eyes, 0)) << "the other layer of the same kit stays";
    EXPECT_EQ(control->faceEffects, 2);
}

TEST_F(MakeupControlTest, AnItemOfAnotherCategoryChangesTheBrushAndTheSameTexturePathKeepsThePattern)
{
    control->Init(body);
    Choose(WeppMakeupCategory::Eyeshadow, Item(WeppMakeupCategory::Eyeshadow, 1, "makeup/blue"));
    WeppMakeupPaintKit& kit = *Executor(WeppMakeupPaintLayer::Head_Layer2)->PaintKit();
    // The shared pointers are kept, not just their addresses. While these copies live, a new brush
    // cannot be created at the old one's address, so comparing pointers is a reliable test of
    // identity.
    const auto brush = kit.CurrentBrush;
    const auto pattern = kit.CurrentPattern;
    ASSERT_TRUE(brush && pattern && kit.CurrentPaintMask);
    EXPECT_EQ(brush->Size(), Vector2(8, 8));
    EXPECT_EQ(kit.CurrentCanvasLayer()->LayerId, 0);

    // The item's index differs but its texture path does not. The path, not the item, decides
    // whether a new pattern is made.
    control->SetItemData(Item(WeppMakeupCategory::Eyeshadow, 2, "makeup/blue"));
    EXPECT_EQ(kit.CurrentBrush, brush) << "same category, same texture: nothing changes";
    EXPECT_EQ(kit.CurrentPattern, pattern);

    // Eyeline shares the kit with Eyeshadow but has its own settings: a brush of 4 instead of 8,
    // canvas layer 1 instead of 0, and a mask.
    Choose(WeppMakeupCategory::Eyeline, Item(WeppMakeupCategory::Eyeline, 1, "makeup/green"));
    EXPECT_NE(kit.CurrentBrush, brush);
    EXPECT_EQ(kit.CurrentBrush->Size(), Vector2(4, 4));
    EXPECT_EQ(kit.CurrentCanvasLayer()->LayerId, 1);
    EXPECT_EQ(kit.CurrentPaintMask->MaskAlphas().front(), 200) << "the category's mask";
    EXPECT_EQ(kit.CurrentPattern->PatternPixels().front(), Color32(0, 255, 0, 255));

    control->SetCategoryData(data->GetCategoryData(WeppMakeupCategory::Hair));
    control->SetItemData(Item(WeppMakeupCategory::Hair, 1, "makeup/red"));
    EXPECT_EQ(kit.CurrentPattern->PatternPixels().front(), Color32(0, 255, 0, 255))
        << "a category without paint data leaves the kit as it was";
}

TEST_F(MakeupControlTest, TheChangeExecutorSwapsTheTextureAndClearingPutsTheFirstBack)
{
    Engine::SkinnedMeshRenderer* brow = Face("Brow");
    // The renderer and the category have to be in place before Init, which looks them up when it
    // makes the executors.
    body.renderers[WeppRoleRendererID::EyeBrow] = brow;
    auto eyebrow = Category(WeppMakeupCategory::Eyebrow, WeppMakeupPaintLayer::EyeBrow, -1);
    eyebrow->PaintData = std::make_shared<WeppMakeupCategoryPaintData_ChangeTexture>();
    data->categories.insert(data->categories.begin(), eyebrow);
    control->Init(body);
    auto* change = dynamic_cast<WeppMakeupControlChange*>(Executor(WeppMakeupPaintLayer::EyeBrow));
    ASSERT_NE(change, nullptr);
    // Keeping the first texture here gives the comparison at the end something to hold on to after
    // the material has switched to another one.
    const auto first = brow->GetMaterial()->MainTexture();

    Choose(WeppMakeupCategory::Eyebrow, Item(WeppMakeupCategory::Eyebrow, 2, "makeup/brow"));
    paint->Dispatch(Screen(0.5f, 0.5f), WeppMakeupCategory::Eyebrow);
    ASSERT_TRUE(change->Texture());
    EXPECT_EQ(brow->GetMaterial()->MainTexture(), change->Texture());
    EXPECT_NE(change->Texture(), textures["makeup/brow"]) << "a copy of the item's texture";
    EXPECT_THAT(change->Texture()->GetPixels32(), testing::Each(Color32(40, 20, 10, 255)));
    paintEnd->Dispatch(WeppMakeupCategory::Eyebrow);
    EXPECT_EQ(control->paintEndEffects, 1);

    clear->Dispatch(WeppMakeupCategory::Lipstick); // the change executor has no kit
    EXPECT_TRUE(Log().Contains(Engine::LogType::Warning,
                               "[Makeup<WeppMakeupControl>]->OnClear: executor of Lipstick is NOT a paint executor"));
    EXPECT_EQ(control->faceEffects, 0);
    clear->Dispatch(WeppMakeupCategory::Eyebrow);
    EXPECT_EQ(brow->GetMaterial()->MainTexture(), first);
    EXPECT_EQ(control->faceEffects, 1);

    // Selecting Cheek makes a paint executor current, so the clear for Eyecolor meets the wrong
    // kind. It logs a warning, and the effect count stays at the one from the eyebrow's clear.
    Choose(WeppMakeupCategory::Cheek, nullptr);
    clear->Dispatch(WeppMakeupCategory::Eyecolor); // a paint executor is current
    EXPECT_TRUE(Log().Contains(Engine::LogType::Warning,
                               "[Makeup<WeppMakeupControl>]->OnClear: executor of Eyecolor is NOT a change executor"));
    EXPECT_EQ(control->faceEffects, 1);

    // Hair is not the first category of its layer, so Init makes no executor for it. Calling
    // CreateExecutor directly is the way to see which kind it would get.
    auto executor = control->CreateExecutor(*data->GetCategoryData(WeppMakeupCategory::Hair), body);
    EXPECT_NE(dynamic_cast<WeppMakeupControlChange*>(executor.get()), nullptr)
        << "a category without paint data gets the change executor";
}

TEST_F(MakeupControlTest, PaintDirectlyStampsA2048BrushCentredOnTheTexturesCorner)
{
    Engine::SkinnedMeshRenderer* wide = Face("Wide");
    // The texture is wider than 1024, half the brush, so the stamp's edge falls inside it. Two
    // rows are enough to see that the stamp spans more than the first one.
    wide->SharedMaterial()->SetMainTexture(Solid(1040, 2, Skin));
    WeppMakeupControlPaint executor(wide->GetSceneObject(), "", true, nullptr, false);
    // The data goes in before the item, since the executor needs it to find the settings of the
    // item's category.
    executor.SetMakeupData(data);
    executor.OnCategoryItemChanged(Item(WeppMakeupCategory::Cheek, 1, "makeup/red"));
    executor.PaintDirectly();
    WeppMakeupPaintKit& kit = *executor.PaintKit();
    EXPECT_EQ(kit.CurrentBrush->Size(), Vector2(2048, 2048));
    EXPECT_FALSE(kit.IsPainting());
    // Cheek paints on canvas layer 2. Index 1023 is the last covered column of row 0, and 1040 +
    // 1023 is the same column in row 1.
    const auto& layer = kit.CanvasLayer(2)->LayerPixels;
    EXPECT_EQ(layer[0], Color32(255, 0, 0, 255));
    EXPECT_EQ(layer[1023].a, 255);
    EXPECT_EQ(layer[1024].a, 0) << "1024 pixels in each direction";
    EXPECT_EQ(layer[1040 + 1023].a, 255);
    EXPECT_EQ(kit.TargetTexture()->GetPixels32()[5], Color32(255, 0, 0, 255)) << "uploaded";
}

TEST_F(MakeupControlTest, ClearGivesTheCollidersBackAndTheEyelashComposesWithoutItsOrigin)
{
    Engine::SkinnedMeshRenderer* lash = Face("Lash");
    body.renderers[WeppRoleRendererID::Eyelash] = lash;
    data->categories.push_back(Category(WeppMakeupCategory::Eyelash, WeppMakeupPaintLayer::EyeLash, 0));
    // The eyes get a collider with a mesh of their own before Init, so the test can tell an
    // existing collider, which must survive, from those the executors add.
    auto own = std::make_shared<Engine::Mesh>(*Engine::Mesh::CreateQuad(1, 1));
    Engine::SkinnedMeshRenderer* eyes = Face("Eyes");
    body.renderers[WeppRoleRendererID::EyeBall] = eyes;
    eyes->GetSceneObject()->AddComponent<Engine::MeshCollider>()->SetSharedMesh(own);
    data->categories.push_back(Category(WeppMakeupCategory::Eyecolor, WeppMakeupPaintLayer::Eye, 0));
    control->Init(body);

    WeppMakeupPaintKit& lashKit = *Executor(WeppMakeupPaintLayer::EyeLash)->PaintKit();
    EXPECT_EQ(lashKit.MixMode(), QzPaintMode::NonMixOrigin);
    EXPECT_EQ(lash->GetSceneObject()->GetComponent<Engine::MeshCollider>()->SharedMesh(), lash->SharedMesh())
        << "not baked";
    EXPECT_EQ(eyes->GetSceneObject()->GetComponent<Engine::MeshCollider>()->SharedMesh(), own)
        << "a collider's own mesh stays";

    Choose(WeppMakeupCategory::Eyelash, Item(WeppMakeupCategory::Eyelash, 1, "makeup/red"));
    paint->Dispatch(Screen(0.5f, 0.5f), WeppMakeupCategory::Eyelash);
    // The centre of the screen falls on pixel 32 * 64 + 32 = 2080. It must be pure red, as the
    // lash texture's own colour is left out of the composition.
    EXPECT_EQ(lashKit.TargetPixels()[(Side / 2) * Side + Side / 2], Color32(255, 0, 0, 255));

    const auto painted = lashKit.TargetTexture();
    control->Clear();
    EXPECT_TRUE(control->ControlExecutorDic().empty());
    EXPECT_EQ(control->CurrControlExecutor(), nullptr);
    // The listeners are still attached after Clear, so a touch can arrive when no executor is
    // current. It has to pass without effect.
    paint->Dispatch(Screen(0.5f, 0.5f), WeppMakeupCategory::Eyelash); // ignored
    // A frame is stepped before the lookups, so the colliders are expected to be gone once it has
    // run.
    Step();
    EXPECT_EQ(head->GetSceneObject()->GetComponent<Engine::MeshCollider>(), nullptr) << "the added colliders go";
    EXPECT_EQ(lash->GetSceneObject()->GetComponent<Engine::MeshCollider>(), nullptr);
    ASSERT_NE(eyes->GetSceneObject()->GetComponent<Engine::MeshCollider>(), nullptr);
    EXPECT_EQ(eyes->GetSceneObject()->GetComponent<Engine::MeshCollider>()->SharedMesh(), own);
    EXPECT_EQ(lash->GetMaterial()->MainTexture(), painted) << "the painting stays on the face";
}

TEST(WeppMakeupControlPaintBlendColor, TheBlendColourTintsThePatternBeforeTheOverlay)
{
    // Declared before the runtime, the folder is destroyed after it, so the runtime's directories
    // exist for as long as it does.
    Testing::TempFolder folder;
    struct Case {
        Color32 blend;
        Color32 pattern;
        Color32 mix;
        Color32 expected;
    };
    // The numbers fit a tint of pattern * blend / 255 followed by an overlay. In the second row
    // 200 * 128 / 255 gives 100. Overlaid with 128, 100 gives 2 * 100 * 128 / 255 = 100, and 200
    // gives 255 - 2 * 55 * 127 / 255 = 201. The alpha is the 100 passed in the call.
    const Case cases[] = {
        {{255, 255, 255, 255}, {200, 50, 0, 255}, {100, 100, 100, 255}, {189, 39, 0, 100}}, // white: plain paint
        {{128, 255, 0, 255}, {200, 200, 200, 255}, {128, 128, 128, 255}, {100, 201, 0, 100}},
    };
    Engine::Runtime runtime(Engine::RuntimeOptions{folder.Path() / "data", folder.Path() / "assets"});
    auto material = std::make_shared<Engine::Material>("Standard");
    material->SetMainTexture(Solid(4, 4, Skin));
    auto* renderer = Engine::SceneObject::Create("Tint")->AddComponent<Engine::SkinnedMeshRenderer>();
    renderer->SetSharedMesh(Engine::Mesh::CreateQuad(1, 1));
    renderer->SetSharedMaterial(material);
    WeppMakeupControlPaintBlendColor executor(renderer->GetSceneObject(), "", true, nullptr, false);
    EXPECT_EQ(executor.MeshCollider()->SharedMesh(), renderer->SharedMesh()) << "always the unbaked mesh";
    EXPECT_EQ(executor.BlendColor(), Color32(255, 255, 255, 255));
    executor.PaintKit()->CurrentPattern =
        std::make_shared<WeppMakeupPattern>(nullptr, WeppMakeupPattern::FillMode::CanvasArea);
    for (const Case& c : cases) {
        // The same executor and the same PaintPixelFunc serve both rows, so the function has to
        // read the blend colour at the time of the call.
        executor.SetBlendColor(c.blend);
        EXPECT_EQ(executor.PaintKit()->PaintPixelFunc(Clear, 255, 100, c.mix, c.pattern), c.expected);
    }
    // With 0 as the second argument, where the rows above pass 255, the pixel underneath comes
    // back unchanged, its alpha of 4 included.
    EXPECT_EQ(executor.PaintPixelBlendColor({1, 2, 3, 4}, 0, 100, {}, {}), Color32(1, 2, 3, 4));
}

} // namespace
