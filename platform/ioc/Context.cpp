/*
 * Ties the two binders to a place in the tree of contexts and tracks the registered views. The
 * constructor picks the cross-context store, joins the root or becomes it, then adds the standard
 * bindings, so they exist before a derived constructor runs. Contexts point to each other without
 * owning, which is why the destructor clears the links on both sides.
 */
#include "platform/ioc/Context.h"

#include "engine/scene/SceneObject.h"
#include "platform/ioc/View.h"

#include <algorithm>

namespace Platform::Ioc {

namespace {
// A new root gets a cross-context store of its own; a child shares the root's.
std::shared_ptr<BindingStore> CrossStoreFor(Context* root)
{
    return root ? root->GetInjectionBinder().CrossContextStore() : std::make_shared<BindingStore>();
}
} // namespace

// The store is chosen while s_firstContext still names the earlier root, so the first context sees
// null and gets a new store.
Context::Context(Engine::Component& contextView)
    : m_contextView(&contextView), m_injectionBinder(CrossStoreFor(s_firstContext)), m_commandBinder(m_injectionBinder)
{
    if (!s_firstContext)
        s_firstContext = this;
    else
        s_firstContext->AddContext(*this);

    m_injectionBinder.Bind<Context>().ToValue(this);
    m_injectionBinder.Bind<CommandBinder>().ToValue(&m_commandBinder);
    m_injectionBinder.Bind<Engine::SceneObject>()
        .ToValue(contextView.GetSceneObject())
        .ToName(ContextKeys::ContextView);
}

Context::~Context()
{
    if (s_firstContext == this)
        s_firstContext = nullptr;
    if (m_parent)
        m_parent->RemoveContext(*this);
    // Children live on without a parent and still share ownership of the old root's cross-context
    // store.
    for (Context* child : m_children)
        child->m_parent = nullptr;
}

Context& Context::Start()
{
    if (m_started)
        return *this;
    // Set before the hooks, so a Start called from inside one returns at once.
    m_started = true;
    addCoreComponents();
    mapBindings();
    return *this;
}

void Context::AddContext(Context& child)
{
    if (&child == this || child.m_parent == this)
        return;
    if (child.m_parent)
        child.m_parent->RemoveContext(child);
    child.m_parent = this;
    m_children.push_back(&child);
}

void Context::RemoveContext(Context& child)
{
    if (&child == this) {
        if (s_firstContext == this)
            s_firstContext = nullptr;
        return;
    }
    if (child.m_parent != this)
        return;
    child.m_parent = nullptr;
    std::erase(m_children, &child);
}

void Context::AddView(View& view)
{
    if (HasView(view))
        return;
    // Injections are filled before the view is flagged and listed.
    GetInjector().Inject(view);
    view.SetRegisteredWithContext(true);
    m_views.emplace_back(&view);
}

void Context::RemoveView(View& view)
{
    auto it =
        std::find_if(m_views.begin(), m_views.end(), [&](const Engine::Ref<View>& v) { return v.Get() == &view; });
    if (it == m_views.end())
        return;
    m_views.erase(it);
    view.SetRegisteredWithContext(false);
}

bool Context::HasView(const View& view) const
{
    return std::any_of(m_views.begin(), m_views.end(), [&](const Engine::Ref<View>& v) { return v.Get() == &view; });
}

size_t Context::ViewCount() const
{
    // A destroyed view can still have an entry in the list, so only live ones are counted.
    return static_cast<size_t>(
        std::count_if(m_views.begin(), m_views.end(), [](const Engine::Ref<View>& v) { return v.IsAlive(); }));
}

} // namespace Platform::Ioc
