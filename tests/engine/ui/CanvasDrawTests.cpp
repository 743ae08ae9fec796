#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UITestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

using namespace Engine;

namespace Testing {
namespace {

// Moves its graphic's parent the first time the graphic is drawn, as code run while a canvas is
// drawn may.
class MovesParentOnce : public BaseMeshEffect {
public:
    void ModifyMesh(UIGeometry& /*geometry*/) const override
    {
        if (m_moved)
            return;
        m_moved = true;
        Transform& parent = *GetTransform().Parent();
        parent.SetLocalPosition(parent.LocalPosition() + Vector3(13.25f, -4.5f, 0));
    }

private:
    mutable bool m_moved = false;
};

// Adds components to its own object the first time its graphic is drawn.
class AddsComponentsOnce : public BaseMeshEffect {
public:
    void ModifyMesh(UIGeometry& /*geometry*/) const override
    {
        if (m_added)
            return;
        m_added = true;
        for (int i = 0; i < 6; ++i)
            GetSceneObject()->AddComponent<Shadow>()->SetEnabled(false);
    }

private:
    mutable bool m_added = false;
};

using CanvasDrawTest = UITest;

// Code run while a graphic is drawn may add components to its object: the walk over the
// object's graphics goes on over the ones it listed, and each graphic is drawn once.
TEST_F(CanvasDrawTest, ComponentsAddedWhileDrawingLeaveTheWalkWhole)
{
    Image* first = AddImage(m_canvas, "First", {50, 50}, {10, 10});
    first->GetSceneObject()->AddComponent<AddsComponentsOnce>();
    AddImage(m_canvas, "Second", {80, 50}, {10, 10});
    UISystem::LayoutAll();
    for (int frame = 0; frame < 2; ++frame) {
        DrawList list;
        UISystem::DrawOverlay(list, {200, 400});
        EXPECT_EQ(list.Size(), 2u);
    }
    EXPECT_EQ(first->GetSceneObject()->GetComponents<Shadow>().size(), 6u);
}

// Each graphic's vertices are its geometry through its transform's world matrix, bit for bit,
// for siblings in a row under turned and scaled parents, and after a parent moved while its
// children were being drawn.
TEST_F(CanvasDrawTest, VerticesFollowEachTransformsWorldMatrixExactly)
{
    auto* left = AddRect(m_canvas, "Left", {60, 120}, {100, 100});
    left->GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, 17.5f));
    left->GetTransform().SetLocalScale({1.25f, 0.75f, 1});
    auto* right = AddRect(m_canvas, "Right", {140, 300}, {80, 80});
    right->GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, -33));
    RectTransform* leftRect = left->GetComponent<RectTransform>();
    RectTransform* rightRect = right->GetComponent<RectTransform>();
    std::vector<Image*> images = {
        AddImage(leftRect, "A", {10.3f, 20.7f}, {11, 13}),
        AddImage(leftRect, "B", {30.1f, 5.9f}, {7, 9}),
        AddImage(leftRect, "C", {-4.6f, 40.2f}, {17, 5}),
        AddImage(rightRect, "D", {3.3f, 3.7f}, {20, 20}),
    };
    images.push_back(AddImage(images[3], "E", {1.1f, 2.2f}, {5, 6}));
    images[1]->GetSceneObject()->AddComponent<MovesParentOnce>();
    UISystem::LayoutAll();
    // Only the first image is drawn before its parent moves.
    const Matrix4x4 firstBeforeTheMove = images[0]->GetTransform().LocalToWorldMatrix();

    DrawList list;
    UISystem::DrawOverlay(list, {200, 400});
    ASSERT_EQ(list.Size(), images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        SCOPED_TRACE(images[i]->GetSceneObject()->Name());
        UIGeometry geometry;
        images[i]->Populate(geometry);
        const Matrix4x4 world = i == 0 ? firstBeforeTheMove : images[i]->GetTransform().LocalToWorldMatrix();
        const std::vector<DrawVertex>& drawn = list.Batches()[i].vertices;
        ASSERT_EQ(drawn.size(), geometry.vertices.size());
        for (size_t v = 0; v < drawn.size(); ++v) {
            const Vector3 expected = world.MultiplyPoint3x4(geometry.vertices[v].position);
            EXPECT_EQ(std::memcmp(&drawn[v].position, &expected, sizeof expected), 0) << "vertex " << v;
        }
    }
}

// A graphic that says it is drawn as one quad makes just that quad, bit for bit: a screen render
// draws such a graphic again from what it says alone. Those that cannot say so decline.
TEST_F(CanvasDrawTest, GraphicsDrawnAsOneQuadSayWhichQuad)
{
    auto texture = std::make_shared<Texture2D>(16, 8);
    auto sprite = Sprite::Create(texture, {2, 1, 9, 5});
    auto bordered = Sprite::Create(texture, {0, 0, 16, 8}, {0.5f, 0.5f}, 100, {3, 2, 3, 2});
    struct Case {
        const char* name;
        std::function<Graphic*(SceneObject*)> make;
        bool quad;
    };
    auto image = [&](std::shared_ptr<Sprite> s, Image::Type type, bool preserveAspect) {
        return [=](SceneObject* o) -> Graphic* {
            auto* i = o->AddComponent<Image>();
            i->SetSprite(s);
            i->SetType(type);
            i->SetPreserveAspect(preserveAspect);
            return i;
        };
    };
    const std::vector<Case> cases = {
        {"plain", image(nullptr, Image::Type::Simple, false), true},
        {"sprite", image(sprite, Image::Type::Simple, false), true},
        {"tiled", image(sprite, Image::Type::Tiled, false), true},
        {"aspect kept without a sprite", image(nullptr, Image::Type::Simple, true), true},
        {"aspect kept", image(sprite, Image::Type::Simple, true), false},
        {"sliced", image(bordered, Image::Type::Sliced, false), false},
        {"filled", image(sprite, Image::Type::Filled, false), false},
        {"raw",
         [](SceneObject* o) -> Graphic* {
             auto* raw = o->AddComponent<RawImage>();
             raw->SetUvRect({0.25f, 0.125f, 0.5f, 0.375f});
             return raw;
         },
         true},
        {"text",
         [](SceneObject* o) -> Graphic* {
             auto* text = o->AddComponent<Text>();
             text->SetText("A");
             return text;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* object = AddRect(m_canvas, c.name, {60.5f, 70.25f}, {37.5f, 21});
        object->GetComponent<RectTransform>()->SetPivot({0.3f, 0.8f});
        Graphic* graphic = c.make(object);
        graphic->SetColor({0.25f, 0.5f, 0.75f, 0.6f});
        Rect rect, uv;
        ASSERT_EQ(graphic->DrawnAsQuad(rect, uv), c.quad);
        if (!c.quad)
            continue;
        UIGeometry drawn, said;
        graphic->Populate(drawn);
        said.AddQuad(rect, uv, graphic->GetColor());
        ASSERT_EQ(drawn.vertices.size(), said.vertices.size());
        EXPECT_EQ(std::memcmp(drawn.vertices.data(), said.vertices.data(), said.vertices.size() * sizeof(DrawVertex)),
                  0);
        EXPECT_EQ(drawn.indices, said.indices);
    }
}

} // namespace
} // namespace Testing
