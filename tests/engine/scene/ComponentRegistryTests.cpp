/*
 * Checks that a registry filled by the components themselves gives the same result as a full scan
 * of the scenes, through a chain of hierarchy edits. Each Member joins one shared registry on
 * construction and leaves it on destruction. The edits run in table order on the same objects, so
 * each starts from the state the one before it left.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Engine;

namespace {

class Member : public Component {
public:
    // Membership follows the component's lifetime, not its activation, so a deactivated Member is
    // still registered when Ordered() is compared.
    Member() { Registry().Add(this); }
    ~Member() override { Registry().Remove(this); }
    static ComponentRegistry<Member>& Registry()
    {
        static ComponentRegistry<Member> members;
        return members;
    }
};

using ComponentRegistryTest = Testing::EngineTest;

// After every edit of the hierarchy the registry answers exactly what a scan of the scenes finds.
TEST_F(ComponentRegistryTest, AnswersWhatTheSceneScanFindsAfterEachEdit)
{
    std::vector<SceneObject*> o;
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        o.push_back(SceneObject::Create(name));
        o.back()->AddComponent<Member>();
    }
    o[4]->AddComponent<Member>(); // two on one object keep their attachment order
    // Order matters: D goes under E before E is deactivated, and the comparison after a deferred
    // Destroy runs before the step that ends the frame.
    const std::vector<std::pair<const char*, std::function<void()>>> edits = {
        {"made", [] {}},
        // Its parent's second component still comes before it.
        {"child under a later root", [&] { o[3]->GetTransform().SetParent(&o[4]->GetTransform()); }},
        {"root moved first", [&] { o[2]->GetTransform().SetSiblingIndex(0); }},
        {"object deactivated", [&] { o[1]->SetActive(false); }},
        {"parent deactivated", [&] { o[4]->SetActive(false); }},
        {"reactivated",
         [&] {
             o[4]->SetActive(true);
             o[1]->SetActive(true);
         }},
        {"kept across loads", [&] { Runtime().DontDestroyOnLoad(o[2]); }},
        {"component destroyed", [&] { Object::Destroy(o[4]->GetComponents<Member>()[0]); }},
        {"object destroyed", [&] { Object::Destroy(o[1]); }},
        {"frame ended", [&] { Step(); }},
        {"added late", [&] { SceneObject::Create("F")->AddComponent<Member>(); }},
        {"child reparented to the root", [&] { o[3]->GetTransform().SetParent(nullptr); }},
    };
    for (const auto& [what, edit] : edits) {
        SCOPED_TRACE(what);
        edit();
        // Comparing vectors checks the order as well as the members.
        EXPECT_EQ(Member::Registry().Ordered(), FindObjectsOfType<Member>());
    }
}

} // namespace
