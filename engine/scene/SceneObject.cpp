/*
 * Builds scene objects, hangs components on them and looks both up. New objects and components are
 * handed to their owner at once, the scene or the component list, and callers get plain pointers
 * that own nothing. Changes to the active flag or the component list are stamped on the transform
 * and then passed to the runtime, when one exists, so it can bring activation up to date. The
 * static searches share one depth-first walk over the loaded scenes, so their cost grows with the
 * number of objects.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Debug.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tags.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine {

SceneObject::SceneObject(std::string name, Scene* scene) : m_name(std::move(name)), m_scene(scene), m_transform(*this)
{
}

SceneObject::~SceneObject()
{
    // Children go first, then components in reverse order, so nothing outlives what it hangs on.
    while (!m_transform.m_children.empty())
        m_transform.m_children.pop_back();
    // This runs in the destructor's body, while the name, tag, scene and transform members are
    // still alive for a component's destructor to reach.
    while (!m_components.empty())
        m_components.pop_back();
}

SceneObject* SceneObject::Create(std::string name) { return CreateIn(nullptr, std::move(name)); }

// Returns null when no runtime exists, since the scene that would own the object comes from it.
// The scene takes the unique_ptr, so the plain pointer is read out before the move.
SceneObject* SceneObject::CreateIn(Scene* scene, std::string name)
{
    if (!Runtime::Exists()) {
        Debug::LogError("SceneObject::Create: no engine runtime is running");
        return nullptr;
    }
    if (!scene)
        scene = Runtime::Current().ActiveScene();
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name), scene));
    SceneObject* raw = object.get();
    scene->Adopt(std::move(object));
    return raw;
}

// Relabels this object and its whole subtree; ownership does not move here. SetParent calls it
// once the object already sits under a parent from another scene.
void SceneObject::MoveToScene(Scene* scene)
{
    m_scene = scene;
    for (auto& child : m_transform.m_children)
        child->MoveToScene(scene);
}

bool SceneObject::SetTag(std::string_view tag)
{
    if (!Tags::IsDefined(tag)) {
        Debug::LogError("Tag: " + std::string(tag) + " is not defined.");
        return false;
    }
    m_tag = std::string(tag);
    return true;
}

void SceneObject::SetLayer(int layer)
{
    if (layer < 0 || layer > 31) {
        Debug::LogError("A game object can only be in one layer. The layer needs to be in the range [0...31]");
        return;
    }
    m_layer = layer;
}

// One inactive ancestor is enough for false: an object whose own flag is true under a parent
// switched off is inactive here, though ActiveSelf still says true.
bool SceneObject::ActiveInHierarchy() const
{
    for (const SceneObject* o = this; o; o = o->m_transform.m_parent)
        if (!o->m_activeSelf)
            return false;
    return true;
}

void SceneObject::SetActive(bool active)
{
    if (m_activeSelf == active)
        return;
    // The flag is written before RefreshActivation, so that ActiveInHierarchy already gives the
    // new answer while the runtime works through the change.
    m_activeSelf = active;
    m_transform.NoteChange();
    if (Runtime::Exists())
        Runtime::Current().RefreshActivation(*this);
}

Component* SceneObject::AddComponent(std::string_view typeName)
{
    auto component = TypeRegistry::Instance().CreateAs<Component>(typeName);
    if (!component) {
        Debug::LogError("AddComponent: cannot add '" + std::string(typeName) + "' to '" + m_name + "'");
        return nullptr;
    }
    // Attach tests the hooks for GUIHook, so they have to be set before it runs.
    component->SetFrameHooks(TypeRegistry::Instance().Find(typeName)->frameHooks);
    return Attach(std::move(component));
}

// Takes ownership and returns the same component, or null for null. The owner is set and the
// component listed before the runtime hears of it, so code run from RefreshComponent can already
// find it through its object.
Component* SceneObject::Attach(std::unique_ptr<Component> component)
{
    if (!component)
        return nullptr;
    Component* raw = component.get();
    raw->m_owner = this;
    m_components.push_back(std::move(component));
    Hierarchy::Touch();
    m_transform.NoteChange();
    // The m_drawsGUI flag records that the component is on the drawers list, which keeps it from
    // being added twice.
    if ((raw->m_frameHooks & Component::GUIHook) && !raw->m_drawsGUI) {
        raw->m_drawsGUI = true;
        Component::GUIDrawers().Add(raw);
    }
    if (Runtime::Exists())
        Runtime::Current().RefreshComponent(*raw, ActiveInHierarchy() && !m_destroying, false);
    return raw;
}

// A registered name matches a component of exactly that type or one whose type implements it; a
// name the registry does not know is compared with each component's own TypeName. Components being
// destroyed are passed over.
Component* SceneObject::GetComponent(std::string_view typeName) const
{
    const TypeInfo* info = TypeRegistry::Instance().Find(typeName);
    for (const auto& c : m_components) {
        if (c->IsDestroying())
            continue;
        if (info) {
            const Component& component = *c;
            // typeid on a reference to a polymorphic object gives its most derived type, not
            // Component.
            const TypeInfo* own = TypeRegistry::Instance().Find(typeid(component));
            if (own == info || (own && own->Implements(info->type)))
                return c.get();
        } else if (c->TypeName() == typeName) {
            return c.get();
        }
    }
    return nullptr;
}

namespace {
// Appends the object, then its children in sibling order. Stopping at an inactive object loses
// nothing, as everything below it is inactive too; an object being destroyed hides its subtree
// even when inactive ones are wanted.
void Collect(SceneObject* object, bool includeInactive, std::vector<SceneObject*>& out)
{
    if (object->IsDestroying() || (!includeInactive && !object->ActiveInHierarchy()))
        return;
    out.push_back(object);
    Transform& t = object->GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i)
        Collect(&t.GetChild(i)->GetSceneObject(), includeInactive, out);
}
} // namespace

std::vector<SceneObject*> SceneObject::AllObjects(bool includeInactive)
{
    std::vector<SceneObject*> out;
    if (!Runtime::Exists())
        return out;
    auto& runtime = Runtime::Current();
    for (const auto& scene : runtime.LoadedScenes())
        for (SceneObject* root : scene->GetRootObjects())
            Collect(root, includeInactive, out);
    // Persistent objects come last, so a search by name or tag prefers a match in a loaded scene.
    for (SceneObject* root : runtime.PersistentScene()->GetRootObjects())
        Collect(root, includeInactive, out);
    return out;
}

SceneObject* SceneObject::Find(std::string_view name)
{
    // A path ("Canvas/Panel") names a root and its descendants.
    if (name.find('/') != std::string_view::npos) {
        size_t slash = name.find('/');
        // "Canvas/Panel/Title" looks for a root "Canvas" and then "Panel/Title" below it. If the
        // rest is not found under one root, the next root of the same name is tried. The target's
        // active state is tested separately because Transform::Find ignores it.
        std::string_view rootName = name.substr(0, slash);
        for (SceneObject* o : AllObjects(false))
            if (!o->GetTransform().Parent() && o->Name() == rootName)
                if (Transform* t = o->GetTransform().Find(name.substr(slash + 1)))
                    if (t->GetSceneObject().ActiveInHierarchy())
                        return &t->GetSceneObject();
        return nullptr;
    }
    for (SceneObject* o : AllObjects(false))
        if (o->Name() == name)
            return o;
    return nullptr;
}

SceneObject* SceneObject::FindWithTag(std::string_view tag)
{
    if (!Tags::IsDefined(tag)) {
        Debug::LogError("Tag: " + std::string(tag) + " is not defined.");
        return nullptr;
    }
    for (SceneObject* o : AllObjects(false))
        if (o->CompareTag(tag))
            return o;
    return nullptr;
}

std::vector<SceneObject*> SceneObject::FindObjectsWithTag(std::string_view tag)
{
    std::vector<SceneObject*> out;
    if (!Tags::IsDefined(tag)) {
        Debug::LogError("Tag: " + std::string(tag) + " is not defined.");
        return out;
    }
    for (SceneObject* o : AllObjects(false))
        if (o->CompareTag(tag))
            out.push_back(o);
    return out;
}

} // namespace Engine
