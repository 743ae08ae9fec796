/*
 * Changes a scene step by step and checks two things after each step: that the kept screen equals
 * a full render, and how many pixels it took to get there. The fixture's set-up builds the scene
 * and draws it once, so a test starts with a screen already kept. A test then alters objects,
 * calls Frame, and reads m_drawn and SameAsWholeRender. Both are needed: equality alone would pass
 * if everything were redrawn each time, and a low count alone would pass with stale pixels.
 * Changes within a test pile up on one scene, so their order matters.
 */
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UITestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Engine;

namespace Testing {
namespace {

// A screen camera with a sprite under an overlay canvas of plain and textured images, a nested
// pair and a label. After each scripted change the kept screen is compared, byte for byte, with a
// whole render of the same frame into a second target.
class ScreenCacheTest : public UITest {
protected:
    // The base set-up has to run first, because the images are added to its m_canvas. The closing
    // Frame puts the finished scene into the kept screen, so that what a test draws next comes
    // from its own changes.
    void SetUp() override
    {
        UITest::SetUp();
        SceneObject* cameraObject = SceneObject::Create("Camera");
        cameraObject->GetTransform().SetPosition({0, 0, -10});
        m_camera = cameraObject->AddComponent<Camera>();
        m_camera->SetOrthographic(true);
        // Half the view's height: 4 world units cover 400 pixels, so one unit is 100 pixels.
        m_camera->SetOrthographicSize(2);
        m_camera->SetClearFlags(CameraClearFlags::SolidColor);
        m_camera->SetBackgroundColor({0.1f, 0.2f, 0.3f, 1});
        SceneObject* spriteObject = SceneObject::Create("Sprite");
        m_sprite = spriteObject->AddComponent<SpriteRenderer>();
        m_texture = std::make_shared<Texture2D>(4, 4);
        // Sixteen different texels, all within a byte: red runs 0 to 240, green 255 down to 120,
        // alpha 120 to 240. None is opaque, so drawing the texture twice over the same pixels
        // changes the result.
        std::vector<Color32> texels;
        for (int i = 0; i < 16; ++i)
            texels.push_back({static_cast<uint8_t>(i * 16), static_cast<uint8_t>(255 - i * 9), 90,
                              static_cast<uint8_t>(120 + i * 8)});
        m_texture->SetPixels32(texels);
        m_texture->Apply();
        m_sprite->SetSprite(Sprite::FromTexture(m_texture));

        m_plain = AddImage(m_canvas, "Plain", {50, 100}, {60, 40}, {0.9f, 0.3f, 0.2f, 0.7f});
        m_textured = AddImage(m_canvas, "Textured", {140, 260}, {70, 50});
        // Shares m_texture with the world sprite, so one write to the texture alters both a
        // camera-drawn and a canvas-drawn object.
        m_textured->SetSprite(Sprite::FromTexture(m_texture));
        m_parent = AddImage(m_canvas, "Parent", {100, 330}, {80, 60}, {0.2f, 0.8f, 0.4f, 1});
        AddImage(m_parent, "Child", {20, 20}, {30, 30}, {1, 1, 0, 0.5f});
        m_label = AddRect(m_canvas, "Label", {100, 200}, {180, 30})->AddComponent<Text>();
        m_label->SetFontSize(20);
        m_label->SetText("Cached frame");
        // The size must equal the screen's 200 by 400, since SameAsWholeRender walks both buffers
        // with one index.
        m_reference = std::make_unique<RenderTexture>(200, 400, 24, RenderTextureFormat::ARGB32);
        m_reference->Create();
        Frame();
    }

    // Runs a frame, renders the kept screen, then the whole screen into the reference target.
    void Frame()
    {
        // The scene steps once for both renders, so they show the same state and any difference
        // comes from the cache.
        Step(1);
        RenderSystem::RenderScreen();
        // Read before the second render, so that the count is the kept screen's and not the
        // reference's.
        m_drawn = RenderSystem::LastScreenDrawnPixels();
        RenderSystem::SetScreenCacheEnabled(false);
        RenderSystem::RenderScreen(m_reference.get());
        // Has to be switched back on, or the next Frame would not exercise the kept screen at all.
        RenderSystem::SetScreenCacheEnabled(true);
    }

    // Gives one bool instead of asserting in the loop, so a mismatch is reported once, under the
    // name of the change being traced, and not once per pixel.
    bool SameAsWholeRender() const
    {
        const PixelBuffer& kept = RenderSystem::ScreenBuffer()->Pixels();
        const PixelBuffer& whole = m_reference->Pixels();
        for (int i = 0; i < 200 * 400; ++i)
            if (!(kept.Bytes()[i] == whole.Bytes()[i]))
                return false;
        return true;
    }

    Camera* m_camera = nullptr;
    SpriteRenderer* m_sprite = nullptr;
    std::shared_ptr<Texture2D> m_texture;
    Image* m_plain = nullptr;
    Image* m_textured = nullptr;
    Image* m_parent = nullptr;
    Text* m_label = nullptr;
    std::unique_ptr<RenderTexture> m_reference;
    // Overwritten by each Frame, including one called from inside a change, so it describes the
    // latest one only.
    int64_t m_drawn = 0;
};

TEST_F(ScreenCacheTest, KeptScreenMatchesAWholeRenderThroughChanges)
{
    constexpr int64_t Whole = 200 * 400;
    // What changes, and whether only part of the screen may be drawn again.
    struct Change {
        const char* name;
        std::function<void()> apply;
        // True sets an upper limit on the pixels drawn. False sets none, and does not demand that
        // the whole screen be drawn.
        bool partial;
    };
    auto rect = [](Component* c) { return c->GetComponent<RectTransform>(); };
    // Each entry starts from what the one before left: "enable" undoes "disable", and "reparent"
    // puts m_plain under a parent that has just been made active again. The destroy entry is last
    // because m_textured must not be used after it.
    const std::vector<Change> changes = {
        {"move",
         [&] {
             // The image is 60 by 40 and moves by 7 and 4, so its old and new places together span
             // 67 by 44, or 2948 pixels, well under the limit of 20000.
             rect(m_plain)->SetAnchoredPosition({57, 104});
         },
         true},
        {"recolour",
         [&] {
             m_plain->SetColor({0.1f, 0.5f, 1, 0.4f});
         },
         true},
        {"disable", [&] { m_textured->SetEnabled(false); }, true},
        {"enable", [&] { m_textured->SetEnabled(true); }, true},
        {"deactivate the parent", [&] { m_parent->GetSceneObject()->SetActive(false); }, false},
        {"activate the parent", [&] { m_parent->GetSceneObject()->SetActive(true); }, false},
        {"reparent", [&] { rect(m_plain)->GetTransform().SetParent(&m_parent->GetTransform(), false); }, false},
        {"text change", [&] { m_label->SetText("Changed text"); }, true},
        {"move the world sprite",
         [&] {
             // Moves the sprite 50 pixels right and 25 down on the screen.
             m_sprite->GetTransform().SetPosition({0.5f, -0.25f, 0});
         },
         false},
        {"texture pixels",
         [&] {
             m_texture->SetPixel(1, 2, Color::Blue());
             m_texture->Apply();
         },
         false},
        {"camera background",
         [&] {
             m_camera->SetBackgroundColor({0.6f, 0.1f, 0.3f, 1});
         },
         false},
        {"destroy", [&] { Object::Destroy(m_textured->GetSceneObject()); }, true},
    };
    // Nothing has changed since the set-up's frame. A count of zero also shows that rendering the
    // reference with the cache off did not discard the kept screen.
    Frame();
    EXPECT_EQ(m_drawn, 0) << "an unchanged frame draws nothing";
    EXPECT_TRUE(SameAsWholeRender());
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.apply();
        Frame();
        EXPECT_TRUE(SameAsWholeRender());
        EXPECT_GT(m_drawn, 0);
        if (change.partial) {
            // A quarter of the 80000 pixels, 20000, leaves room for damage somewhat larger than
            // the graphic itself, yet fails if the whole screen is drawn.
            EXPECT_LT(m_drawn, Whole / 4);
        }
    }
}

// The same screen with its canvases drawn over the screen or by the camera.
class ScreenCacheModeTest : public ScreenCacheTest, public ::testing::WithParamInterface<RenderMode> {
protected:
    // Sets mode and camera together, so a canvas switched back to overlay does not hold on to the
    // camera.
    void SetMode(Canvas* canvas, RenderMode mode)
    {
        canvas->SetRenderMode(mode);
        canvas->SetWorldCamera(mode == RenderMode::ScreenSpaceCamera ? m_camera : nullptr);
    }
};

// An unchanged graphic is drawn from the batch it was last drawn with: after each change of what
// a graphic shows, where, or in which order, the kept screen still matches a whole render and the
// change is drawn. Every change is undone or built on by the next, on overlapping, faded images.
TEST_P(ScreenCacheModeTest, GraphicsDrawnFromKeptBatchesShowEveryChange)
{
    const RenderMode mode = GetParam();
    // Used for the upper canvas alone, so during that one step the two canvases are in different
    // modes.
    const RenderMode other =
        mode == RenderMode::ScreenSpaceOverlay ? RenderMode::ScreenSpaceCamera : RenderMode::ScreenSpaceOverlay;
    Canvas* upper = MakeCanvas("Upper", 1);
    SetMode(m_canvas, mode);
    SetMode(upper, mode);
    // Cover, Over and Plain all overlap in x 50 to 80, y 85 to 115, and all are translucent. A
    // wrong order or a second blend there alters the pixels.
    Image* cover = AddImage(upper, "Cover", {60, 110}, {50, 50}, {0.3f, 0.3f, 0.9f, 0.6f});
    Image* over = AddImage(m_canvas, "Over", {70, 95}, {40, 40}, {0.9f, 0.9f, 0.1f, 0.5f});
    // The child added by the set-up, at index 0 because it was the parent's first.
    Image* child = m_parent->GetTransform().GetChild(0)->GetSceneObject().GetComponent<Image>();
    auto otherTexture = std::make_shared<Texture2D>(2, 2);
    otherTexture->Fill({0.8f, 0.4f, 0.2f, 0.9f});
    // Filled in by the "added in the middle" change and read by "destroyed at once", so those two
    // must keep their order.
    Image* added = nullptr;
    auto* raw = AddRect(m_parent, "Raw", {60, 10}, {20, 20})->AddComponent<RawImage>();
    auto rect = [](Component* c) { return c->GetComponent<RectTransform>(); };
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    const std::vector<Change> changes = {
        {"colour",
         [&] {
             m_plain->SetColor({0.1f, 0.5f, 1, 0.4f});
         }},
        {"renderer alpha", [&] { m_plain->SetRendererAlpha(0.5f); }},
        {"a child's colour",
         [&] {
             child->SetColor({0.9f, 0.1f, 0.6f, 0.8f});
         }},
        {"filled part-way",
         [&] {
             // The amount, method and origin changes that follow count on the image staying Filled
             // until "back to simple".
             m_textured->SetType(Image::Type::Filled);
             m_textured->SetFillAmount(0.4f);
         }},
        {"fill amount", [&] { m_textured->SetFillAmount(0.7f); }},
        {"fill method", [&] { m_textured->SetFillMethod(Image::FillMethod::Horizontal); }},
        {"fill origin", [&] { m_textured->SetFillOrigin(1); }},
        {"back to simple", [&] { m_textured->SetType(Image::Type::Simple); }},
        {"aspect kept", [&] { m_textured->SetPreserveAspect(true); }},
        {"aspect free", [&] { m_textured->SetPreserveAspect(false); }},
        {"override sprite", [&] { m_textured->SetOverrideSprite(Sprite::FromTexture(otherTexture)); }},
        {"no override sprite", [&] { m_textured->SetOverrideSprite(nullptr); }},
        {"raw image texture", [&] { raw->SetTexture(otherTexture); }},
        {"raw image uv",
         [&] {
             // Selects the right half of the texture, which is still a single colour here. The
             // picture stays the same, yet the step expects pixels to be drawn: an altered graphic
             // is redrawn even if its result is equal.
             raw->SetUvRect({0.5f, 0, 0.5f, 1});
         }},
        {"mask graphic hidden",
         [&] {
             m_parent->GetSceneObject()->AddComponent<Mask>();
             // Draws the mask with its graphic showing first, so that hiding it is a change to
             // something already kept. Without this frame the two edits would be drawn as one.
             Frame();
             m_parent->GetSceneObject()->GetComponent<Mask>()->SetShowMaskGraphic(false);
         }},
        {"mask gone", [&] { Object::DestroyImmediate(m_parent->GetSceneObject()->GetComponent<Mask>()); }},
        {"shadow", [&] { over->GetSceneObject()->AddComponent<Shadow>(); }},
        {"shadow offset",
         [&] {
             // Needs the Shadow added by the step before, and has to come before "shadow gone".
             over->GetComponent<Shadow>()->SetEffectDistance({3, -4});
         }},
        {"shadow colour",
         [&] {
             over->GetComponent<Shadow>()->SetEffectColor({0.5f, 0, 0.5f, 0.7f});
         }},
        {"shadow gone", [&] { Object::DestroyImmediate(over->GetComponent<Shadow>()); }},
        {"group alpha", [&] { m_parent->GetSceneObject()->AddComponent<CanvasGroup>()->SetAlpha(0.4f); }},
        {"group alpha again", [&] { m_parent->GetComponent<CanvasGroup>()->SetAlpha(0.7f); }},
        {"group under a group",
         [&] {
             child->GetSceneObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
             // Draws the child under its parent's group as well as its own, so that the flag set
             // next is a change in its own right.
             Frame();
             child->GetComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
         }},
        {"sprite", [&] { m_textured->SetSprite(Sprite::FromTexture(otherTexture)); }},
        {"texture content",
         [&] {
             // Both the raw image and m_textured use this texture by now, so one write has to show
             // in two graphics.
             otherTexture->SetPixel(1, 1, Color::Green());
             otherTexture->Apply();
         }},
        {"rect size",
         [&] {
             rect(m_textured)->SetSizeDelta({50, 70});
         }},
        {"pivot",
         [&] {
             // The anchored position stays while the pivot goes from the centre to the top left,
             // so the 50 by 70 rect shifts 25 right and 35 down.
             rect(m_textured)->SetPivot({0, 1});
         }},
        {"turn", [&] { m_textured->GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, 10)); }},
        {"parent's transform",
         [&] {
             // Reaches the child and the raw image too, although neither is edited itself.
             m_parent->GetTransform().SetLocalScale({1.25f, 0.75f, 1});
         }},
        {"parent", [&] { child->GetTransform().SetParent(&m_canvas->GetTransform(), false); }},
        {"back under its parent", [&] { child->GetTransform().SetParent(&m_parent->GetTransform(), false); }},
        {"inactive", [&] { child->GetSceneObject()->SetActive(false); }},
        {"active", [&] { child->GetSceneObject()->SetActive(true); }},
        {"parent inactive", [&] { m_parent->GetSceneObject()->SetActive(false); }},
        {"parent active", [&] { m_parent->GetSceneObject()->SetActive(true); }},
        {"disabled", [&] { over->SetEnabled(false); }},
        {"enabled", [&] { over->SetEnabled(true); }},
        {"sibling order", [&] { over->GetTransform().SetAsFirstSibling(); }},
        {"canvas sorting order", [&] { upper->SetSortingOrder(-1); }},
        {"the other mode", [&] { SetMode(upper, other); }},
        {"back to its mode", [&] { SetMode(upper, mode); }},
        {"clip", [&] { m_parent->GetSceneObject()->AddComponent<RectMask2D>(); }},
        {"clip resized",
         [&] {
             rect(m_parent)->SetSizeDelta({50, 40});
         }},
        {"added in the middle",
         [&] {
             added = AddImage(m_canvas, "Added", {45, 105}, {30, 30}, {0.2f, 0.9f, 0.9f, 0.7f});
             // A new image would otherwise come last. Index 1 puts it between Over, made first
             // sibling earlier, and Plain, and it overlaps both.
             added->GetTransform().SetSiblingIndex(1);
         }},
        {"moved to another canvas", [&] { m_plain->GetTransform().SetParent(&upper->GetTransform(), false); }},
        {"destroyed", [&] { Object::Destroy(cover->GetSceneObject()); }},
        {"destroyed at once", [&] { Object::DestroyImmediate(added->GetSceneObject()); }},
        {"a child destroyed", [&] { Object::Destroy(child->GetSceneObject()); }},
        {"a child destroyed at once",
         [&] {
             Image* last = AddImage(m_parent, "Last", {10, 10}, {12, 12}, {0.7f, 0.2f, 0.9f, 0.9f});
             // The image has to be drawn once before it goes. Created and destroyed between two
             // frames, it would leave nothing to draw and the count check would fail.
             Frame();
             Object::DestroyImmediate(last->GetSceneObject());
         }},
    };
    Frame();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.apply();
        Frame();
        EXPECT_GT(m_drawn, 0);
        EXPECT_TRUE(SameAsWholeRender());
        // A second frame with no edit shows that the change has settled and is not drawn again,
        // and gives the next change a clean starting point.
        Frame();
        EXPECT_EQ(m_drawn, 0) << "the frame after draws nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, ScreenCacheModeTest,
                         ::testing::Values(RenderMode::ScreenSpaceOverlay, RenderMode::ScreenSpaceCamera),
                         [](const ::testing::TestParamInfo<RenderMode>& info) {
                             // Names the two runs in the test output by mode; gtest needs these
                             // suffixes to be unique.
                             return info.param == RenderMode::ScreenSpaceOverlay ? "Overlay" : "Camera";
                         });

// A world canvas seen by two cameras is drawn by each from its own distance: the kept screen
// shows both views through a change, as a whole render does, and an unchanged frame draws nothing.
TEST_F(ScreenCacheTest, WorldCanvasSeenByTwoCamerasShowsBothViews)
{
    SceneObject* secondObject = SceneObject::Create("Second camera");
    secondObject->GetTransform().SetPosition({0.25f, 0.5f, -6});
    auto* second = secondObject->AddComponent<Camera>();
    second->SetOrthographic(true);
    // 3 units over 400 pixels make about 133 pixels a unit against the first camera's 100, so the
    // 90 by 70 image appears at about 120 by 93 in this view.
    second->SetOrthographicSize(1.5f);
    // Clears depth only, so the first camera's picture stays visible beneath this view in the left
    // half of the screen.
    second->SetClearFlags(CameraClearFlags::Depth);
    second->SetRect({0, 0, 0.5f, 1});
    second->SetDepth(1);
    Canvas* world = MakeCanvas("World");
    world->SetRenderMode(RenderMode::WorldSpace);
    world->GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
    world->GetComponent<RectTransform>()->SetSizeDelta({200, 200});
    Image* image = AddImage(world, "Seen twice", {60, 120}, {90, 70}, {0.7f, 0.2f, 0.9f, 0.6f});
    // The first frame takes in the new camera and canvas; the second, with nothing changed, is the
    // one that must draw nothing.
    Frame();
    Frame();
    EXPECT_EQ(m_drawn, 0);
    image->SetColor({0.2f, 0.9f, 0.3f, 0.8f});
    Frame();
    EXPECT_GT(m_drawn, 0);
    EXPECT_TRUE(SameAsWholeRender());
    Frame();
    EXPECT_EQ(m_drawn, 0);
    EXPECT_TRUE(SameAsWholeRender());
}

// Many small changes scattered over the screen, some of whose damaged rects overlap or touch,
// across the cells the damage is looked up by: faded tiles blended twice anywhere would show.
TEST_F(ScreenCacheTest, ScatteredChangesMatchAWholeRender)
{
    std::vector<RectTransform*> tiles;
    for (int i = 0; i < 300; ++i) {
        // Twenty columns by fifteen rows, with x from 7 to 187.5 and y from 5 to 362. The
        // fractional spacing puts tile edges at varying places within a pixel.
        const Vector2 at{7 + static_cast<float>(i % 20) * 9.5f, 5 + static_cast<float>(i / 20) * 25.5f};
        Image* tile = AddImage(m_canvas, "Tile", at, {5, 6}, {static_cast<float>(i % 5) / 5, 0.6f, 0.9f, 0.55f});
        if (i % 4 == 0)
            tile->SetSprite(Sprite::FromTexture(m_texture));
        tiles.push_back(tile->GetComponent<RectTransform>());
    }
    // Puts the tiles into the kept screen, so that the first move is not also their first drawing.
    Frame();
    struct Move {
        const char* name;
        // Stride through the tile list: 7 moves tiles 0, 7, 14 and so on, while 20, the width of
        // the grid, picks out the first column.
        int every;
        Vector2 by;
    };
    // Leaving earlier shifts aside, a tile spanning x 4.5 to 9.5 moved by 4.5 ends at 14, just
    // where its neighbour began. A column tile spanning y 2 to 8 moved by 20 ends at 28, past the
    // next row's start at 27.5. So damage touches in one case and overlaps in the other.
    const Move moves[] = {{"one in seven, sideways", 7, {1, 0}},
                          {"one in three, diagonally by part of a pixel", 3, {0.5f, 1.25f}},
                          {"neighbours, into each other", 1, {4.5f, 0}},
                          {"one in seven, back", 7, {-1, 0}},
                          // Damage joined into columns that grow across cells row by row, then
                          // wider, then into their neighbours.
                          {"a column, down into the next row", 20, {0, 20}},
                          {"a column, sideways by part of a pixel", 20, {1.5f, 0}},
                          {"one in three, down and aside", 3, {2.5f, -19.5f}}};
    for (const Move& move : moves) {
        SCOPED_TRACE(move.name);
        for (size_t i = 0; i < tiles.size(); i += static_cast<size_t>(move.every))
            tiles[i]->SetAnchoredPosition(tiles[i]->AnchoredPosition() + move.by);
        Frame();
        EXPECT_GT(m_drawn, 0);
        EXPECT_TRUE(SameAsWholeRender());
    }
}

// A wide change that joins a tall one makes one damaged rect over a third change far from both,
// in other cells of the lookup grid: that change is taken in and drawn once, not twice.
TEST_F(ScreenCacheTest, DamageJoinedAcrossCellsDrawsEachPixelOnce)
{
    // Tall covers x 9 to 15, y 50 to 200, and Wide covers x 10 to 110, y 49 to 55, so they cross
    // near the lower left. The rect around both holds Far, at x 56 to 64, y 176 to 184, which
    // touches neither. Far is listed between them, so that it comes before the change that joins
    // the other two.
    std::vector<RectTransform*> moved = {
        AddImage(m_canvas, "Tall", {12, 125}, {6, 150}, {0.9f, 0.2f, 0.1f, 0.5f})->GetRectTransform(),
        AddImage(m_canvas, "Far", {60, 180}, {8, 8}, {0.1f, 0.9f, 0.3f, 0.5f})->GetRectTransform(),
        AddImage(m_canvas, "Wide", {60, 52}, {100, 6}, {0.2f, 0.3f, 0.9f, 0.5f})->GetRectTransform(),
    };
    Frame();
    for (RectTransform* rect : moved)
        rect->SetAnchoredPosition(rect->AnchoredPosition() + Vector2(1, 0));
    Frame();
    EXPECT_GT(m_drawn, 0);
    // With the one-pixel move the joined rect is about 102 by 151, or 15402 pixels, against a
    // limit of 40000.
    EXPECT_LT(m_drawn, 200 * 400 / 2);
    EXPECT_TRUE(SameAsWholeRender());
}

// A write into the screen from outside the render makes the next render draw it whole.
TEST_F(ScreenCacheTest, OutsideWriteToTheScreenDrawsItWhole)
{
    // The scene itself is unchanged, so if the write went unnoticed the next frame would draw
    // nothing and the red would stay.
    RenderSystem::ScreenBuffer()->MutablePixels().FillRect({0, 0, 200, 400}, Color::Red());
    Frame();
    EXPECT_EQ(m_drawn, 200 * 400);
    EXPECT_TRUE(SameAsWholeRender());
}

} // namespace
} // namespace Testing
