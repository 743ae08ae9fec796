/*
 * Acts directly on the engine objects it is handed. The lookups walk the transform hierarchy in
 * opposite directions: down through the children to find a name, up through the parents to build a
 * path. The scroll helper takes its measures from the grid and the panel's parent, then moves the
 * content panel itself.
 */
#include "studio/ui/CommonTransform.h"

#include "engine/ui/Layout.h"

#include <vector>

namespace Quorvane {

void CommonTransform::SetPositionZero(Engine::Transform* transform)
{
    if (transform)
        transform->SetLocalPosition({0, 0, 0});
}

void CommonTransform::SetRotationZero(Engine::Transform* transform)
{
    if (transform)
        transform->SetLocalEulerAngles({0, 0, 0});
}

void CommonTransform::SetScaleZero(Engine::Transform* transform)
{
    if (transform)
        transform->SetLocalScale({1, 1, 1});
}

void CommonTransform::SetTransformZero(Engine::Transform* transform)
{
    SetPositionZero(transform);
    SetRotationZero(transform);
    SetScaleZero(transform);
}

// Looks only below `object`, whose own name is not compared. Null means that no descendant has the
// name.
Engine::SceneObject* CommonTransform::GetChild(Engine::SceneObject* object, std::string_view name)
{
    if (!object)
        return nullptr;
    const Engine::Transform& transform = object->GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        Engine::SceneObject& child = transform.GetChild(i)->GetSceneObject();
        if (child.Name() == name)
            return &child;
        if (Engine::SceneObject* found = GetChild(&child, name))
            return found;
    }
    return nullptr;
}

std::string CommonTransform::GetSceneObjectPath(Engine::SceneObject* object)
{
    if (!object)
        return {};
    // The climb runs from the object to its topmost ancestor, so the chain is the path backwards
    // and is read from its end.
    std::vector<const Engine::SceneObject*> chain;
    for (const Engine::Transform* t = &object->GetTransform(); t; t = t->Parent())
        chain.push_back(&t->GetSceneObject());
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty())
            path += '/';
        path += (*it)->Name();
    }
    return path;
}

void ImageExtensions::SetAlpha(Engine::Image* image, float alpha)
{
    if (!image)
        return;
    Engine::Color c = image->GetColor();
    c.a = alpha;
    image->SetColor(c);
}

void ScrollRectExtend::MoveToScrollElement(Engine::ScrollRect* scrollView, Engine::RectTransform* contentPanel,
                                           int index)
{
    if (!scrollView || !contentPanel)
        return;
    auto* grid = scrollView->GetSceneObject()->GetComponentInChildren<Engine::GridLayoutGroup>(true);
    Engine::Transform* parent = contentPanel->GetTransform().Parent();
    auto* parentRect = parent ? parent->GetSceneObject().GetComponent<Engine::RectTransform>() : nullptr;
    if (!grid || !parentRect)
        return;
    const int perRow = grid->ConstraintCount();
    // Turns an item number counted from 1 into a row counted from 0: with 3 per row, 1 to 3 give 0
    // and 4 to 6 give 1. With one per row the index passes unchanged.
    if (perRow != 1)
        index = index % perRow == 0 ? index / perRow - 1 : index / perRow;
    const Engine::Vector3 at = contentPanel->GetTransform().LocalPosition();
    // With one item per row, a parent 600 high, cells of 100 and spacing of 10, index 3 gives 300
    // + 110 * 2 = 520.
    const float y =
        parentRect->GetRect().height * 0.5f + (grid->CellSize().y + grid->Spacing().y) * static_cast<float>(index - 1);
    contentPanel->GetTransform().SetLocalPosition({at.x, y, 0});
}

} // namespace Quorvane
