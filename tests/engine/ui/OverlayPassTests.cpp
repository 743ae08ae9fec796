#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/GUI.h"
#include "tests/engine/ui/UITestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

class Drawer : public Component {
public:
    std::vector<std::string>* calls = nullptr;
    void OnGUI() override { calls->push_back(Name()); }
};
class Plain : public Component {};

using OverlayPassTest = Testing::UITest;

// Only types that override OnGUI are walked; they are called in hierarchy order while active.
TEST_F(OverlayPassTest, CallsDrawersInHierarchyOrder)
{
    std::vector<std::string> calls;
    auto add = [&](const char* name) {
        SceneObject* object = SceneObject::Create(name);
        object->AddComponent<Plain>();
        object->AddComponent<Drawer>()->calls = &calls;
        return object;
    };
    SceneObject* first = add("First");
    SceneObject* second = add("Second");
    SceneObject* third = add("Third");
    for (Component* c : Component::GUIDrawers().Ordered())
        EXPECT_EQ(dynamic_cast<Plain*>(c), nullptr) << "a type without OnGUI is not walked";
    second->GetTransform().SetSiblingIndex(0);
    third->GetTransform().SetParent(&second->GetTransform());
    first->SetActive(false);
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"Second", "Third"}));
}

// The canvases the frame lays out and draws are the ones a scan of the scenes finds, in its order.
TEST_F(OverlayPassTest, CanvasRegistryFollowsTheHierarchy)
{
    Canvas* back = MakeCanvas("Back");
    Canvas* nested = MakeCanvas("Nested");
    back->GetTransform().SetSiblingIndex(0);
    nested->GetTransform().SetParent(&m_canvas->GetTransform(), false);
    EXPECT_EQ(Canvas::Registry().Ordered(), FindObjectsOfType<Canvas>());
    Object::Destroy(back->GetSceneObject());
    Step();
    EXPECT_EQ(Canvas::Registry().Ordered(), FindObjectsOfType<Canvas>());
}

} // namespace
