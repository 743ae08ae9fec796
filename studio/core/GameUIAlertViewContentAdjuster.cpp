/*
 * Fills in an alert's texts and places its buttons: a single button is centred at x 0, and a pair
 * is spread to either side of it.
 */
#include "studio/core/GameUIAlertViewContentAdjuster.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"

namespace Quorvane {
namespace {

using Adjuster = GameUIAlertViewContentAdjuster;
const Engine::TypeRegistrar<Adjuster, Engine::Component> s_type("GameUIAlertViewContentAdjuster", [](auto& t) {
    t.Field("title", &Adjuster::title)
        .Field("message", &Adjuster::message)
        .Field("buttonOne", &Adjuster::buttonOne)
        .Field("buttonTwo", &Adjuster::buttonTwo)
        .Field("buttonOffsetX", &Adjuster::buttonOffsetX);
});

void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text)
{
    // A label that is not assigned is skipped, so an alert may do without some of them.
    if (label)
        label->SetText(text);
}

// The button a caption sits on: the caption's parent, or the caption itself at the root.
Engine::Transform* ButtonOf(const Engine::Ref<Engine::Text>& label)
{
    if (!label)
        return nullptr;
    // Working on the parent moves or hides the whole button, with the caption following along.
    Engine::Transform* parent = label->GetTransform().Parent();
    return parent ? parent : &label->GetTransform();
}

} // namespace

void GameUIAlertViewContentAdjuster::UpdateContent(const std::string& pTitle, const std::string& pMessage,
                                                   const std::string& pButtonOne, const std::string& pButtonTwo)
{
    SetText(title, pTitle);
    SetText(message, pMessage);
    SetText(buttonOne, pButtonOne);
    Engine::Transform* first = ButtonOf(buttonOne);
    Engine::Transform* second = ButtonOf(buttonTwo);
    // Read before anything moves. Both buttons take their y and z from the first, which keeps a
    // pair level; only x differs.
    const Engine::Vector3 at = first ? first->LocalPosition() : Engine::Vector3();
    // An empty second caption selects the layout with one button.
    if (pButtonTwo.empty()) {
        if (second)
            second->GetSceneObject().SetActive(false);
        if (first)
            first->SetLocalPosition({0, at.y, at.z});
        return;
    }
    SetText(buttonTwo, pButtonTwo);
    // With an offset of 80 the first button goes to x -80 and the second to x 80.
    if (first)
        first->SetLocalPosition({-buttonOffsetX, at.y, at.z});
    if (second)
        second->SetLocalPosition({buttonOffsetX, at.y, at.z});
}

} // namespace Quorvane
