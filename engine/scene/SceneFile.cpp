#include "engine/scene/SceneFile.h"

#include "engine/core/Debug.h"
#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tags.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine {
namespace {

SceneFile::TemplateSource& Templates()
{
    static SceneFile::TemplateSource source;
    return source;
}

// Reading: references wait until the whole tree exists, and resolve against its root.
class ReadContext final : public FieldContext {
public:
    void Defer(std::function<void()> fixup) override { m_fixups.push_back(std::move(fixup)); }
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
        if (!object || !object->GetTransform().IsChildOf(m_root.GetTransform()))
            return FieldContext::Name(target);
        std::string path;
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

int ReadLayer(const nlohmann::json& value, const std::string& source)
{
    if (value.is_number_integer())
        return value.get<int>();
    if (value.is_string()) {
        int layer = LayerMask::NameToLayer(value.get<std::string>());
        if (layer >= 0)
            return layer;
    }
    Debug::LogWarning(source + ": unknown layer " + value.dump());
    return 0;
}

void ReadPlacement(const nlohmann::json& data, SceneObject& object, ReadContext& ctx)
{
    Transform& t = object.GetTransform();
    if (data.contains("position")) {
        Vector3 p;
        if (FieldCodec<Vector3>::Read(data["position"], p, ctx))
            t.SetLocalPosition(p);
    }
    if (data.contains("rotation")) {
        Quaternion q;
        if (FieldCodec<Quaternion>::Read(data["rotation"], q, ctx))
            t.SetLocalRotation(q);
    }
    if (data.contains("scale")) {
        Vector3 s;
        if (FieldCodec<Vector3>::Read(data["scale"], s, ctx))
            t.SetLocalScale(s);
    }
}

SceneObject* Build(const nlohmann::json& data, Scene* scene, Transform* parent, ReadContext& ctx, int depth);

SceneObject* BuildFromTemplate(const nlohmann::json& data, Scene* scene, Transform* parent, ReadContext& ctx,
                               int depth)
{
    std::string path = data["template"].is_string() ? data["template"].get<std::string>() : "";
    const nlohmann::json* templ = Templates() ? Templates()(path) : nullptr;
    if (!templ) {
        Debug::LogError(ctx.source + ": template '" + path + "' not found");
        return nullptr;
    }
    // The template's own references resolve inside the template.
    ReadContext inner;
    inner.source = path;
    SceneObject* object = Build(*templ, scene, parent, inner, depth + 1);
    if (!object)
        return nullptr;
    inner.SetRoot(object);
    inner.RunFixups();
    if (data.contains("name") && data["name"].is_string())
        object->SetName(data["name"].get<std::string>());
    if (data.contains("active") && data["active"].is_boolean())
        object->SetActive(data["active"].get<bool>());
    ReadPlacement(data, *object, ctx);
    return object;
}

constexpr int MaxDepth = 64;

SceneObject* Build(const nlohmann::json& data, Scene* scene, Transform* parent, ReadContext& ctx, int depth)
{
    if (!data.is_object()) {
        Debug::LogError(ctx.source + ": an object must be a JSON object");
        return nullptr;
    }
    if (depth > MaxDepth) {
        Debug::LogError(ctx.source + ": objects nest too deep (a template that contains itself?)");
        return nullptr;
    }
    if (data.contains("template"))
        return BuildFromTemplate(data, scene, parent, ctx, depth);

    SceneObject* object = SceneObject::CreateIn(scene, data.value("name", std::string(SceneObject::DefaultName)));
    if (!object)
        return nullptr;
    if (parent)
        object->GetTransform().SetParent(parent, false);
    if (data.contains("tag") && data["tag"].is_string())
        object->SetTag(data["tag"].get<std::string>());
    if (data.contains("layer"))
        object->SetLayer(ReadLayer(data["layer"], ctx.source));
    if (data.contains("active") && data["active"].is_boolean())
        object->SetActive(data["active"].get<bool>());
    ReadPlacement(data, *object, ctx);

    if (data.contains("components") && data["components"].is_array()) {
        for (const auto& entry : data["components"]) {
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
                Debug::LogWarning(ctx.source + ": a component entry of '" + object->Name() + "' has no type");
                continue;
            }
            std::string type = entry["type"].get<std::string>();
            const TypeInfo* info = TypeRegistry::Instance().Find(type);
            Component* component = object->AddComponent(type);
            if (!component || !info)
                continue;
            if (entry.contains("enabled") && entry["enabled"].is_boolean())
                component->SetEnabled(entry["enabled"].get<bool>());
            if (entry.contains("fields")) {
                // Field accessors take the most derived object.
                TypeRegistry::Instance().ReadFields(*info, dynamic_cast<void*>(component), entry["fields"], ctx);
            }
        }
    }
    if (data.contains("children") && data["children"].is_array())
        for (const auto& child : data["children"])
            Build(child, scene, &object->GetTransform(), ctx, depth + 1);
    return object;
}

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
    for (const auto& c : object.Components()) {
        if (c->IsDestroying())
            continue;
        const Component& component = *c;
        const TypeInfo* info = TypeRegistry::Instance().Find(typeid(component));
        if (!info) {
            Debug::LogWarning("Copy of '" + object.Name() + "': " + c->TypeName() +
                              " is not a registered type and is left out");
            continue;
        }
        nlohmann::json entry{{"type", info->name}};
        if (!c->Enabled())
            entry["enabled"] = false;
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
    for (const auto& data : file["objects"]) {
        ReadContext ctx;
        ctx.source = source;
        if (SceneObject* root = Build(data, &scene, nullptr, ctx, 0)) {
            ctx.SetRoot(root);
            ctx.RunFixups();
            roots.push_back(root);
        }
    }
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
    SceneObject* root = Build(object, scene, parent, ctx, 0);
    if (root) {
        ctx.SetRoot(root);
        ctx.RunFixups();
    }
    runtime.ResumeActivation(root ? std::vector<SceneObject*>{root} : std::vector<SceneObject*>{});
    return root;
}

nlohmann::json Write(const SceneObject& object)
{
    WriteContext ctx(object);
    return WriteObject(object, ctx);
}

} // namespace SceneFile

SceneObject* Instantiate(const SceneObject& original, Transform* parent, bool worldPositionStays)
{
    nlohmann::json data = SceneFile::Write(original);
    data["name"] = original.Name() + "(Clone)";
    Vector3 worldPosition = original.GetTransform().Position();
    Quaternion worldRotation = original.GetTransform().Rotation();
    SceneObject* copy = SceneFile::BuildObject(data, parent, "copy of '" + original.Name() + "'");
    if (copy && worldPositionStays)
        copy->GetTransform().SetPositionAndRotation(worldPosition, worldRotation);
    return copy;
}

SceneObject* Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation, Transform* parent)
{
    SceneObject* copy = Instantiate(original, parent, false);
    if (copy)
        copy->GetTransform().SetPositionAndRotation(position, rotation);
    return copy;
}

} // namespace Engine
