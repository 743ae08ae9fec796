/*
 * These helpers search, print, empty, align and re-layer parts of the scene tree and tell engine
 * components from others. The downward traversals all go through ChildWalk, which fetches the
 * child count at each step, so what a loop body does to the tree matters.
 */
#include "framework/core/SceneGraphExtensions.h"

#include <cstring>

namespace Vostrel {

Engine::Transform* TransformExtensions::FindNode(Engine::Transform& _this, std::string_view name, bool recursive)
{
    if (_this.GetSceneObject().Name() == name)
        return &_this;
    if (!recursive)
        return nullptr;
    for (Engine::Transform* child : ChildWalk(_this))
        if (Engine::Transform* found = FindNode(*child, name, true))
            return found;
    return nullptr;
}

std::string TransformExtensions::GetPath(Engine::Transform& _this)
{
    // The chain is gathered from the node up to the root and then read backwards; node B under A
    // under R gives "R\n\tA\n\t\tB\n".
    std::vector<Engine::Transform*> chain;
    for (Engine::Transform* node = &_this; node; node = node->Parent())
        chain.push_back(node);
    std::string path;
    size_t depth = 0;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it, ++depth) {
        path.append(depth, '\t');
        path += (*it)->GetSceneObject().Name();
        path.push_back('\n');
    }
    return path;
}

Engine::Transform& TransformExtensions::RemoveAllChildren(Engine::Transform& transform)
{
    // Walking by index works because destruction is deferred: the child count does not shrink
    // while the loop advances.
    for (Engine::Transform* child : ChildWalk(transform))
        Engine::Object::Destroy(&child->GetSceneObject());
    return transform;
}

void TransformExtensions::AlignLocalTo(Engine::Transform& _this, const Engine::Transform& other)
{
    _this.SetLocalPosition(other.LocalPosition());
    _this.SetLocalRotation(other.LocalRotation());
    _this.SetLocalScale(other.LocalScale());
    // A differing child count ends the descent for this pair alone; its own pose is already
    // copied, and sibling branches continue.
    if (_this.ChildCount() != other.ChildCount())
        return;
    for (int i = 0; i < _this.ChildCount(); ++i)
        AlignLocalTo(*_this.GetChild(i), *other.GetChild(i));
}

void GameObjectExtensions::MoveToLayer(Engine::SceneObject& _this, int32_t layer)
{
    std::vector<Engine::SceneObject*> stack = {&_this};
    while (!stack.empty()) {
        Engine::SceneObject* object = stack.back();
        stack.pop_back();
        object->SetLayer(layer);
        for (Engine::Transform* child : ChildWalk(object->GetTransform()))
            stack.push_back(&child->GetSceneObject());
    }
}

Engine::SceneObject& GameObjectExtensions::KeepAcrossSceneLoads(Engine::SceneObject& go)
{
    Engine::Runtime::Current().DontDestroyOnLoad(&go);
    return go;
}

bool GameObjectExtensions::IsEngineComponent(const Engine::Component& component)
{
    // Engine kinds live in namespace Engine, whose mangled names begin "N6Engine".
    const char* name = typeid(component).name();
    // The 6 is the length of "Engine", so Engine::Camera, mangled as "N6Engine6CameraE", matches
    // in its first 8 characters.
    return std::strncmp(name, "N6Engine", 8) == 0;
}

} // namespace Vostrel
