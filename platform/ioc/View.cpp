/*
 * Links a view to a context by walking the transform chain from the view's own object to the root,
 * and unlinks it by the same walk. Awake and Start add, OnDestroy removes, and all three go
 * through BubbleToContext. The registered flag keeps Start from adding a view twice and OnDestroy
 * from removing one that never joined; the walk only reads it.
 */
#include "platform/ioc/View.h"

#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Platform::Ioc {

void View::Awake()
{
    if (m_autoRegisterWithContext && !m_registeredWithContext)
        BubbleToContext(Bubble::Add, false);
}

void View::Start()
{
    if (m_autoRegisterWithContext && !m_registeredWithContext)
        BubbleToContext(Bubble::Add, true);
}

void View::OnDestroy()
{
    if (m_registeredWithContext)
        BubbleToContext(Bubble::Remove, true);
}

bool View::BubbleToContext(Bubble bubble, bool finalTry)
{
    for (Engine::Transform* t = &GetTransform(); t; t = t->Parent()) {
        for (const auto& component : t->GetSceneObject().Components()) {
            // A context view that is being destroyed still takes its views' removals.
            if (bubble == Bubble::Add && component->IsDestroying())
                continue;
            auto* anchor = dynamic_cast<IContextView*>(component.get());
            Context* context = anchor ? anchor->context() : nullptr;
            // An anchor without a context does not end the walk, so a view below it can still join
            // one higher up.
            if (!context)
                continue;
            if (bubble == Bubble::Add)
                context->AddView(*this);
            else
                context->RemoveView(*this);
            return true;
        }
    }
    // Only the try from Start warns, since Awake's miss may still be made good.
    if (bubble == Bubble::Add && finalTry && m_requiresContext) {
        const Engine::SceneObject* object = GetSceneObject();
        Engine::Debug::LogWarning(TypeName() + " on \"" + (object ? object->Name() : std::string()) +
                                  "\" found no context; it stays without injections");
    }
    return false;
}

ContextView::ContextView() = default;

// Defined here because deleting the owned Context needs its full type, and the class definition
// sees only a forward declaration.
ContextView::~ContextView() = default;

void ContextView::OnDestroy()
{
    // Cleared before the context is destroyed, so context() gives null rather than a dying object
    // while its destructor runs.
    m_context = nullptr;
    m_owned.reset();
}

} // namespace Platform::Ioc
