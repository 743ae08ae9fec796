#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace Engine;

namespace {

// An interface that is not a component, so a cast to it moves the pointer to a second base.
class Pressable {
public:
    virtual ~Pressable() = default;
    virtual int Presses() const = 0;
};

class Widget : public Component {};
class Knob : public Widget, public Pressable {
public:
    int Presses() const override { return 3; }
};
class Dial final : public Knob {};
class Label : public Component {};
// Many kinds, so that kinds share the places a lookup remembers its answers in.
template <int N> class Numbered : public Component {
};

template <class T> std::vector<T*> CastScan(const SceneObject& object)
{
    std::vector<T*> out;
    for (const auto& c : object.Components())
        if (!c->IsDestroying())
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
    return out;
}

using ComponentLookupTest = Testing::EngineTest;

// Every lookup of a kind answers what a cast of each component answers, whichever kinds were
// looked up before and on whichever objects: the first answer for a kind is remembered, so a
// wrong one would repeat on every later lookup.
TEST_F(ComponentLookupTest, AnswersWhatACastFindsWhateverWasAskedBefore)
{
    std::vector<SceneObject*> objects;
    objects.push_back(SceneObject::Create("Mixed"));
    objects.back()->AddComponent<Label>();
    objects.back()->AddComponent<Knob>();
    objects.back()->AddComponent<Dial>();
    objects.back()->AddComponent<Widget>();
    objects.push_back(SceneObject::Create("Numbered"));
    [&]<int... N>(std::integer_sequence<int, N...>) { (objects.back()->AddComponent<Numbered<N>>(), ...); }
    (std::make_integer_sequence<int, 80>{});
    objects.push_back(SceneObject::Create("Plain"));
    objects.back()->AddComponent<Widget>();

    auto check = [&]<class T>(const char* kind) {
        for (SceneObject* o : objects) {
            SCOPED_TRACE(std::string(kind) + " on " + o->Name());
            const std::vector<T*> expected = CastScan<T>(*o);
            EXPECT_EQ(o->GetComponents<T>(), expected);
            EXPECT_EQ(o->GetComponent<T>(), expected.empty() ? nullptr : expected.front());
            std::vector<T*> visited;
            o->ForEachComponent<T>([&](T* t) { visited.push_back(t); });
            EXPECT_EQ(visited, expected);
        }
    };
    for (int round = 0; round < 2; ++round) {
        check.operator()<Component>("Component");
        check.operator()<Widget>("Widget");
        check.operator()<Pressable>("Pressable");
        check.operator()<Knob>("Knob");
        check.operator()<Dial>("Dial");
        check.operator()<Label>("Label");
        [&]<int... N>(std::integer_sequence<int, N...>) { (check.operator()<Numbered<N * 7>>("Numbered"), ...); }
        (std::make_integer_sequence<int, 12>{});
    }
    // The interface found is the one the component implements.
    EXPECT_EQ(objects[0]->GetComponent<Pressable>()->Presses(), 3);
    EXPECT_EQ(objects[0]->GetComponentInChildren<Pressable>(), objects[0]->GetComponent<Pressable>());
}

// A component being destroyed is skipped, by the first lookup of its kind or a later one.
TEST_F(ComponentLookupTest, SkipsAComponentBeingDestroyed)
{
    SceneObject* object = SceneObject::Create("Object");
    auto* first = object->AddComponent<Knob>();
    auto* second = object->AddComponent<Knob>();
    EXPECT_EQ(object->GetComponent<Pressable>(), static_cast<Pressable*>(first));
    Object::Destroy(first);
    EXPECT_EQ(object->GetComponent<Pressable>(), static_cast<Pressable*>(second));
    EXPECT_EQ(object->GetComponents<Widget>(), std::vector<Widget*>{second});
}

} // namespace
