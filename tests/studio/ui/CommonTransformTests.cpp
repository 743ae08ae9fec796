// The game's small transform, image and scroll helpers.

#include "studio/ui/CommonTransform.h"

#include "engine/ui/Layout.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Quorvane;
using Engine::SceneObject;
using Engine::Vector3;

namespace {

// Checks static helpers that find, reset, recolour and scroll scene objects. Each test builds a
// small hierarchy, calls the helper and reads the transform or image back. The helpers are also
// called with null or incomplete input, which must neither crash nor change anything.
class CommonTransformTest : public Testing::EngineTest {
protected:
    static SceneObject* Child(SceneObject* parent, const char* name)
    {
        SceneObject* o = SceneObject::Create(name);
        if (parent)
            o->GetTransform().SetParent(&parent->GetTransform(), false);
        return o;
    }
};

TEST_F(CommonTransformTest, GetChildSearchesEachChildsSubtreeBeforeTheNextChild)
{
    SceneObject* a = Child(nullptr, "A");
    SceneObject* b = Child(a, "B");
    SceneObject* deep = Child(b, "Target");
    // This direct child is nearer to A but was added after B, so a search that goes down through B
    // first meets the deeper one.
    Child(a, "Target");
    EXPECT_EQ(CommonTransform::GetChild(a, "Target"), deep);
    EXPECT_EQ(CommonTransform::GetChild(a, "B"), b);
    EXPECT_EQ(CommonTransform::GetChild(a, "A"), nullptr) << "the object itself is not searched";
    EXPECT_EQ(CommonTransform::GetChild(nullptr, "B"), nullptr);
    EXPECT_EQ(CommonTransform::GetSceneObjectPath(deep), "A/B/Target");
    EXPECT_EQ(CommonTransform::GetSceneObjectPath(a), "A");
    EXPECT_EQ(CommonTransform::GetSceneObjectPath(nullptr), "");
}

TEST_F(CommonTransformTest, ResetsPutTheTransformAtRestWithScaleOne)
{
    SceneObject* o = Child(nullptr, "O");
    o->GetTransform().SetLocalPosition({1, 2, 3});
    o->GetTransform().SetLocalEulerAngles({0, 0, 40});
    o->GetTransform().SetLocalScale({2, 2, 2});
    CommonTransform::SetTransformZero(&o->GetTransform());
    EXPECT_EQ(o->GetTransform().LocalPosition(), Vector3(0, 0, 0));
    EXPECT_NEAR(o->GetTransform().LocalEulerAngles().z, 0, 1e-4f);
    EXPECT_EQ(o->GetTransform().LocalScale(), Vector3(1, 1, 1));
    CommonTransform::SetTransformZero(nullptr);

    auto* image = o->AddComponent<Engine::Image>();
    image->SetColor({0.1f, 0.2f, 0.3f, 1});
    // Replaces the alpha alone: red, green and blue must come back as they were set.
    ImageExtensions::SetAlpha(image, 0.25f);
    EXPECT_EQ(image->GetColor(), Engine::Color(0.1f, 0.2f, 0.3f, 0.25f));
    ImageExtensions::SetAlpha(nullptr, 1);
}

TEST_F(CommonTransformTest, MoveToScrollElementShowsTheRowOfTheItem)
{
    SceneObject* view = Child(nullptr, "View");
    // The height of 400 gives the 200 that the expected positions start from.
    view->AddComponent<Engine::RectTransform>()->SetSizeDelta({300, 400});
    auto* scroll = view->AddComponent<Engine::ScrollRect>();
    SceneObject* content = Child(view, "Content");
    auto* panel = content->AddComponent<Engine::RectTransform>();
    auto* grid = content->AddComponent<Engine::GridLayoutGroup>();
    grid->SetCellSize({100, 90});
    // A cell height of 90 and a gap of 10 make one row step of 100.
    grid->SetSpacing({0, 10});
    struct Case {
        int perRow;
        int index;
        float y;
    };
    // Half the view's height, then a hundred a row, from one row before the item's.
    const Case cases[] = {{3, 7, 200 + 100}, {3, 6, 200 + 0}, {3, 1, 200 - 100}, {1, 4, 200 + 300}, {1, 0, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.perRow << " per row, item " << c.index);
        grid->SetConstraintCount(c.perRow);
        // Moved off its place before each case, to show that x is kept while y is set anew and z
        // goes to 0.
        content->GetTransform().SetLocalPosition({15, 0, 5});
        // Rows count from 0. With three per row, item 6 still belongs to row 1 and item 7 opens
        // row 2, giving 200 + (2 - 1) * 100 = 300. With one per row the index is the row itself,
        // so item 4 gives 200 + 3 * 100 = 500.
        ScrollRectExtend::MoveToScrollElement(scroll, panel, c.index);
        EXPECT_EQ(content->GetTransform().LocalPosition(), Vector3(15, c.y, 0));
    }
    content->GetTransform().SetLocalPosition({0, 0, 0});
    ScrollRectExtend::MoveToScrollElement(nullptr, panel, 3);
    SceneObject* bare = Child(nullptr, "Bare");
    // The panel passed in does have a grid, but the grid is looked for below the scroll view, and
    // this one has no children.
    ScrollRectExtend::MoveToScrollElement(bare->AddComponent<Engine::ScrollRect>(), panel, 3);
    EXPECT_EQ(content->GetTransform().LocalPosition(), Vector3(0, 0, 0)) << "no grid below the view";
}

} // namespace
