/*
 * Turns JSON into live object trees and live trees back into JSON. Build walks the data
 * recursively, making each object, its components and its children, while references are put off
 * as fixups in a ReadContext that run once the tree has a root. BuildScene and BuildObject wrap
 * this between SuspendActivation and ResumeActivation, so life-cycle calls come after the
 * references are set. WriteObject makes the reverse walk, and Instantiate copies an object by
 * writing it and building the result. The template source is shared by all builds.
 */
#include "engine/scene/SceneFile.h"

#include "engine/core/Debug.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tags.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine {
namespace {

// The function-local static is made on first use, so a source can be installed even while other
// statics are still being initialized.
SceneFile::TemplateSource& Templates()
{
    static SceneFile::TemplateSource source;
    return source;
}

// Reading: references wait until the whole tree exists, and resolve against its root.
class ReadContext final : public FieldContext {
public:
    void Defer(std::function<void()> fixup) override { m_fixups.push_back(std::move(fixup)); }
    // An empty path means the root itself, and an empty component type asks for the object rather
    // than a component. For "Panel/Icon" with "Image", the object is found below the root first,
    // then its Image is looked up. A failed lookup is logged and gives null; with no root there is
    // no message.
    Object* Resolve(std::string_view path, std::string_view componentType) override
    {
        SceneObject* root = m_root.Get();
        if (!root)
            return nullptr;
        SceneObject* target = root;
        if (!path.empty()) {
            Transform* t = root->GetTransform().Find(path);
            if (!t) {
                Debug::LogWarning(source + ": no object at '" + std::string(path) + "' for a reference");
                return nullptr;
            }
            target = &t->GetSceneObject();
        }
        if (componentType.empty())
            return target;
        Component* c = target->GetComponent(componentType);
        if (!c)
            Debug::LogWarning(source + ": '" + std::string(path) + "' has no " + std::string(componentType));
        return c;
    }
    void SetRoot(SceneObject* root) { m_root = root; }
    void RunFixups()
    {
        // The list is moved out before it runs, so a fixup that calls Defer adds to m_fixups and
        // not to the vector being looped over. What it adds waits for another RunFixups call.
        auto fixups = std::move(m_fixups);
        m_fixups.clear();
        for (auto& f : fixups)
            f();
    }

private:
    Ref<SceneObject> m_root;
    std::vector<std::function<void()>> m_fixups;
};

// Writing: objects inside the written tree are named by path, others by id.
class WriteContext final : public FieldContext {
public:
    explicit WriteContext(const SceneObject& root) : m_root(root) {}
    nlohmann::json Name(const Object* target) override
    {
        const SceneObject* object = dynamic_cast<const SceneObject*>(target);
        const Component* component = dynamic_cast<const Component*>(target);
        if (component)
            object = component->GetSceneObject();
        // Only a target inside the written tree can be found again by path in the copy; anything
        // else takes the base class's form.
        if (!object || !object->GetTransform().IsChildOf(m_root.GetTransform()))
            return FieldContext::Name(target);
        std::string path;
        // Walks up from the target and puts each parent's name in front: Icon gives "Icon", then
        // its parent Panel gives "Panel/Icon". The root's own name is left out, so Instantiate can
        // rename the copy without breaking its references.
        for (const Transform* t = &object->GetTransform(); t != &m_root.GetTransform(); t = t->Parent())
            path = path.empty() ? t->GetSceneObject().Name() : t->GetSceneObject().Name() + "/" + path;
        nlohmann::json out{{"ref", path}};
        if (component)
            out["component"] = component->TypeName();
        return out;
    }

private:
    const SceneObject& m_root;
};

// Where an object sits in its file ("objects[0].children[2]"), spelled out only for a message:
// a tree is built without one text made per object, component and child.
struct Where {
    // Points at the caller's Where, which lives on the stack. This holds because Build uses the
    // chain only while the calls that made it are still running; a stored Where would outlive its
    // outer links.
    const Where* outer = nullptr;
    const char* part = "";
    long index = -1; // none when negative

    std::string Text() const
    {
        std::string text = outer ? outer->Text() + "." : std::string();
        text += part;
        if (index >= 0) {
            text += '[';
            text += std::to_string(index);
            text += ']';
        }
        return text;
    }
};

// Where a member sits in the file, for messages: "Scenes/Main.json: objects[0].children[2]".
std::string Place(const ReadContext& ctx, const Where& where) { return ctx.source + ": " + where.Text(); }

// Takes a number from 0 to 31 or a layer name; 5 is returned as it is, while 32 is neither and
// ends as layer 0 with a warning. The place is passed as a callable, so its text is made only when
// there is something to log.
template <class At> int ReadLayer(const nlohmann::json& value, const At& at)
{
    if (std::optional<int> layer = JsonAs<int>(value); layer && *layer >= 0 && *layer <= 31)
        return *layer;
    if (value.is_string()) {
        int layer = LayerMask::NameToLayer(value.get<std::string>());
        if (layer >= 0)
            return layer;
    }
    Debug::LogWarning(at() + ".layer: unknown layer " + JsonDescribe(value));
    return 0;
}

// A member that is absent or unreadable leaves that part of the transform as it was.
// BuildFromTemplate relies on this: an entry giving only "position" keeps the template's rotation
// and scale.
void ReadPlacement(const nlohmann::json& data, SceneObject& object, ReadContext& ctx, const Where& where)
{
    Transform& t = object.GetTransform();
    auto read = [&](const char* key, auto& out) {
        const auto member = data.find(key);
        if (member == data.end())
            return false;
        // The codec is chosen by the type of the output variable, so the same lambda reads both
        // vectors and the rotation.
        if (FieldCodec<std::decay_t<decltype(out)>>::Read(*member, out, ctx))
            return true;
        Debug::LogWarning(Place(ctx, where) + "." + key + ": " + JsonDescribe(*member) + " is not a list of numbers");
        return false;
    };
    Vector3 p;
    if (read("position", p))
        t.SetLocalPosition(p);
    Quaternion q;
    if (read("rotation", q))
        t.SetLocalRotation(q);
    Vector3 scale;
    if (read("scale", scale))
        t.SetLocalScale(scale);
}

// Declared ahead because Build and BuildFromTemplate call each other.
SceneObject* Build(const nlohmann::json& data, Scene* scene, Transform* parent, ReadContext& ctx, int depth,
                   const Where& where);

// Builds the template as a full tree in place of the entry, then lays the entry's name, active
// flag and placement over it. Other members of the entry, such as "components" or "children", are
// not read. With no source installed, every template counts as not found.
SceneObject* BuildFromTemplate(const nlohmann::json& data, Scene* scene, Transform* parent, ReadContext& ctx, int depth,
                               const Where& where)
{
    const auto at = [&] { return Place(ctx, where); };
    std::string path = JsonValue(data, "template", std::string(), at);
    const nlohmann::json* templ = Templates() ? Templates()(path) : nullptr;
    if (!templ) {
        Debug::LogError(at() + ": template '" + path + "' not found");
        return nullptr;
    }
    // The template's own references resolve inside the template.
    ReadContext inner;
    // Messages about the template's content then name the template, not the file that uses it.
    inner.source = path;
    // Using a template costs a level of depth, which is what stops a template that contains
    // itself. The parent is passed on, so the result sits where the entry stood.
    SceneObject* object = Build(*templ, scene, parent, inner, depth + 1, Where{nullptr, "template"});
    if (!object)
        return nullptr;
    // Runs before control returns to the outer tree, whose own fixups still wait in ctx. Those run
    // later from the outer root, so they can also point at objects this template created.
    inner.SetRoot(object);
    inner.RunFixups();
    if (data.contains("name"))
        object->SetName(JsonValue(data, "name", object->Name(), at));
    if (data.contains("active"))
        object->SetActive(JsonValue(data, "active", object->ActiveSelf(), at));
    // Uses the outer context, since these values come from the entry and a warning should name its
    // file.
    ReadPlacement(data, *object, ctx, where);
    return object;
}

// The root is at depth 0, so levels 0 to 64 are built and 65 is refused.
constexpr int MaxDepth = 64;

// Builds one object and everything below it, and returns null when the object itself cannot be
// made. Callers must have suspended activation and must run the context's fixups afterwards,
// because references are not yet set on return.
SceneObject* Build(const nlohmann::json& data, Scene* scene, Transform* parent, ReadContext& ctx, int depth,
                   const Where& where)
{
    const auto at = [&] { return Place(ctx, where); };
    if (!data.is_object()) {
        Debug::LogError(at() + ": an object must be a JSON object");
        return nullptr;
    }
    if (depth > MaxDepth) {
        Debug::LogError(at() + ": objects nest too deep (a template that contains itself?)");
        return nullptr;
    }
    if (data.contains("template"))
        return BuildFromTemplate(data, scene, parent, ctx, depth, where);

    SceneObject* object =
        SceneObject::CreateIn(scene, JsonValue(data, "name", std::string(SceneObject::DefaultName), at));
    if (!object)
        return nullptr;
    // Parenting comes before ReadPlacement, whose values are local to the parent.
    if (parent)
        object->GetTransform().SetParent(parent, false);
    if (data.contains("tag"))
        object->SetTag(JsonValue(data, "tag", object->Tag(), at));
    if (const auto layer = data.find("layer"); layer != data.end())
        object->SetLayer(ReadLayer(*layer, at));
    // The current value is the fallback, so a member of the wrong type changes nothing.
    if (data.contains("active"))
        object->SetActive(JsonValue(data, "active", object->ActiveSelf(), at));
    ReadPlacement(data, *object, ctx, where);

    const auto components = data.find("components");
    if (components != data.end() && components->is_array()) {
        for (size_t i = 0; i < components->size(); ++i) {
            const nlohmann::json& entry = (*components)[i];
            const auto entryAt = [&] { return at() + ".components[" + std::to_string(i) + "]"; };
            const std::string type = JsonValue(entry, "type", std::string(), entryAt);
            if (type.empty()) {
                Debug::LogWarning(entryAt() + ": a component entry of '" + object->Name() + "' has no type");
                continue;
            }
            // The type info is needed to read the fields, the component to hold them. If either is
            // missing, this entry is skipped and the remaining ones are still built.
            const TypeInfo* info = TypeRegistry::Instance().Find(type);
            Component* component = object->AddComponent(type);
            if (!component || !info)
                continue;
            if (entry.contains("enabled"))
                component->SetEnabled(JsonValue(entry, "enabled", component->Enabled(), entryAt));
            const auto fields = entry.find("fields");
            if (fields != entry.end() && !fields->is_object())
                Debug::LogWarning(entryAt() + ".fields: " + JsonDescribe(*fields) + " is not an object of fields; " +
                                  type + " of '" + object->Name() + "' keeps its defaults");
            else if (fields != entry.end())
                // Field accessors take the most derived object.
                TypeRegistry::Instance().ReadFields(*info, dynamic_cast<void*>(component), *fields, ctx);
        }
    } else if (components != data.end()) {
        Debug::LogWarning(at() + ".components: " + JsonDescribe(*components) + " is not a list; '" + object->Name() +
                          "' gets no components");
    }
    const auto children = data.find("children");
    // Children share the context, so their references join the same list and resolve from the top
    // of the tree, not from this object. A child that fails is left out and its siblings are still
    // built.
    if (children != data.end() && children->is_array())
        for (size_t i = 0; i < children->size(); ++i)
            Build((*children)[i], scene, &object->GetTransform(), ctx, depth + 1,
                  Where{&where, "children", static_cast<long>(i)});
    else if (children != data.end())
        Debug::LogWarning(at() + ".children: " + JsonDescribe(*children) + " is not a list; '" + object->Name() +
                          "' gets no children");
    return object;
}

// Leaves out values a new object is taken to have already: tag "Untagged", layer 0, active,
// enabled. Placement is always written, in local terms, so the data can be built under a different
// parent.
nlohmann::json WriteObject(const SceneObject& object, WriteContext& ctx)
{
    nlohmann::json out = nlohmann::json::object();
    out["name"] = object.Name();
    if (object.Tag() != "Untagged")
        out["tag"] = object.Tag();
    if (object.Layer() != 0)
        out["layer"] = object.Layer();
    if (!object.ActiveSelf())
        out["active"] = false;
    const Transform& t = object.GetTransform();
    out["position"] = FieldCodec<Vector3>::Write(t.LocalPosition(), ctx);
    out["rotation"] = FieldCodec<Quaternion>::Write(t.LocalRotation(), ctx);
    out["scale"] = FieldCodec<Vector3>::Write(t.LocalScale(), ctx);
    nlohmann::json components = nlohmann::json::array();
    // A component already marked for destruction must not come back to life in a copy.
    for (const auto& c : object.Components()) {
        if (c->IsDestroying())
            continue;
        const Component& component = *c;
        // typeid on a reference gives the component's real class, not Component, and so finds the
        // info of the derived type.
        const TypeInfo* info = TypeRegistry::Instance().Find(typeid(component));
        if (!info) {
            Debug::LogWarning("Copy of '" + object.Name() + "': " + c->TypeName() +
                              " is not a registered type and is left out");
            continue;
        }
        nlohmann::json entry{{"type", info->name}};
        if (!c->Enabled())
            entry["enabled"] = false;
        // The cast gives the address of the whole object, which can differ from that of its
        // Component part under multiple inheritance.
        entry["fields"] = TypeRegistry::Instance().WriteFields(*info, dynamic_cast<const void*>(c.get()), ctx);
        components.push_back(std::move(entry));
    }
    out["components"] = std::move(components);
    nlohmann::json children = nlohmann::json::array();
    for (int i = 0; i < t.ChildCount(); ++i)
        children.push_back(WriteObject(t.GetChild(i)->GetSceneObject(), ctx));
    if (!children.empty())
        out["children"] = std::move(children);
    return out;
}

} // namespace

namespace SceneFile {

void SetTemplateSource(TemplateSource source) { Templates() = std::move(source); }

// Roots that fail to build are skipped and do not appear in the result. An empty JSON object
// counts as a scene with nothing in it and logs no error.
std::vector<SceneObject*> BuildScene(const nlohmann::json& file, Scene& scene, const std::string& source)
{
    std::vector<SceneObject*> roots;
    if (!file.is_object() || !file.contains("objects") || !file["objects"].is_array()) {
        if (!(file.is_object() && file.empty()))
            Debug::LogError(source + ": a scene file needs an \"objects\" list");
        return roots;
    }
    auto& runtime = Runtime::Current();
    runtime.SuspendActivation();
    const nlohmann::json& objects = file["objects"];
    for (size_t i = 0; i < objects.size(); ++i) {
        // Each root gets its own context, so a reference path is searched only within that root's
        // tree.
        ReadContext ctx;
        ctx.source = source;
        if (SceneObject* root =
                Build(objects[i], &scene, nullptr, ctx, 0, Where{nullptr, "objects", static_cast<long>(i)})) {
            ctx.SetRoot(root);
            ctx.RunFixups();
            roots.push_back(root);
        }
    }
    // Comes after the loop, so no life-cycle call runs while later roots are still unbuilt.
    runtime.ResumeActivation(roots);
    return roots;
}

SceneObject* BuildObject(const nlohmann::json& object, Transform* parent, const std::string& source)
{
    if (!Runtime::Exists())
        return nullptr;
    auto& runtime = Runtime::Current();
    Scene* scene = parent ? parent->GetSceneObject().GetScene() : runtime.ActiveScene();
    ReadContext ctx;
    ctx.source = source;
    runtime.SuspendActivation();
    SceneObject* root = Build(object, scene, parent, ctx, 0, Where{nullptr, "(root)"});
    if (root) {
        ctx.SetRoot(root);
        ctx.RunFixups();
    }
    // Must be reached even when the build failed, with an empty list, to balance the suspend
    // count.
    runtime.ResumeActivation(root ? std::vector<SceneObject*>{root} : std::vector<SceneObject*>{});
    return root;
}

nlohmann::json Write(const SceneObject& object)
{
    WriteContext ctx(object);
    return WriteObject(object, ctx);
}

} // namespace SceneFile

// Copies by a round trip through JSON, so only what Write records reaches the copy. By default the
// original's local placement is reused: local (1, 0, 0) stays (1, 0, 0) under the new parent.
SceneObject* Instantiate(const SceneObject& original, Transform* parent, bool worldPositionStays)
{
    nlohmann::json data = SceneFile::Write(original);
    data["name"] = original.Name() + "(Clone)";
    // Read before building, because the copy's life-cycle calls run inside BuildObject and could
    // move the original.
    Vector3 worldPosition = original.GetTransform().Position();
    Quaternion worldRotation = original.GetTransform().Rotation();
    SceneObject* copy = SceneFile::BuildObject(data, parent, "copy of '" + original.Name() + "'");
    if (copy && worldPositionStays)
        copy->GetTransform().SetPositionAndRotation(worldPosition, worldRotation);
    return copy;
}

// Passes false, since the pose kept by the other overload would be replaced at once by the one
// given here.
SceneObject* Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation, Transform* parent)
{
    SceneObject* copy = Instantiate(original, parent, false);
    if (copy)
        copy->GetTransform().SetPositionAndRotation(position, rotation);
    return copy;
}

} // namespace Engine
