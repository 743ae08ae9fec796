/*
 * Turns a template, given as a scene object or as an asset path, into an open AppModalView and
 * reports its opening and closing to listeners. Open takes the view from the object pool when the
 * pool knows the template and creates it otherwise; both ways end in Fail when no view results.
 * m_view marks the handle as in use: Open sets it, closing leaves it set, and Destroy clears it
 * after giving the object back.
 */
#include "framework/scenes/AppModalHandle.h"

#include "engine/scene/SceneFile.h"
#include "framework/kernel/GameApplication.h"

namespace Vostrel {

AppModalHandleBase::AppModalHandleBase() { Init(); }

AppModalHandleBase::AppModalHandleBase(Engine::SceneObject* templateObj) : templateObject(templateObj) { Init(); }

AppModalHandleBase::AppModalHandleBase(std::string path) : templatePath(std::move(path)) { Init(); }

void AppModalHandleBase::Init()
{
    // Both services are looked up here and may be null. Without a pool Open creates the view
    // itself; without an asset manager a path template cannot be loaded and Open fails.
    m_logger = EngineLogger::Default();
    GameApplication* app = GameApplication::Instance();
    m_assetManager = app ? app->AssetManager() : nullptr;
    m_objectPool = app ? app->GetComponent<ObjectPool>() : nullptr;
    m_maskType = IModalMaskType::Masked;
}

std::string AppModalHandleBase::Name() const
{
    // A handle made from a path has an empty name until CreateView has loaded the template; taking
    // the view from the pool does not load it.
    if (templateObject)
        return templateObject->Name();
    return m_loadedTemplate ? m_loadedTemplate->Name() : std::string();
}

void AppModalHandleBase::Open()
{
    if (m_view)
        return;
    bool pooled = m_objectPool && (templateObject ? m_objectPool->IsInPool(ObjectPool::Of(templateObject.Get()))
                                                  : templatePath && m_objectPool->IsInPool(*templatePath));
    AppModalView* view = pooled ? GetViewFromCache() : CreateView();
    // Fail has already logged the reason and fired the close event.
    if (!view)
        return;
    // The order matters from here on: the data is delivered before the view opens, and the
    // subscription is in place before view->Open(), so a close that happens during opening is
    // still reported.
    m_view = view;
    DeliverData(*view->GetSceneObject());
    m_viewSubscription = view->CloseCompleteEvent().Subscribe([this] { OnViewClosed(); });
    m_openHandlerEvent.Fire();
    view->Open();
}

AppModalView* AppModalHandleBase::Fail(const std::string& message, Engine::SceneObject* toDestroy)
{
    m_logger->LogError("AppModalHandle", message);
    if (toDestroy)
        Engine::Object::Destroy(toDestroy);
    // A failed open is reported as a completed close, so a listener waiting for the modal to end
    // is not left waiting. The open and close handler events do not fire for it.
    m_closeCompleteEvent.Fire(this);
    return nullptr;
}

AppModalView* AppModalHandleBase::CreateView()
{
    Engine::SceneObject* object = nullptr;
    if (templatePath) {
        m_loadedTemplate =
            m_assetManager ? m_assetManager->GetResource<Engine::TemplateAsset>(*templatePath, true) : nullptr;
        if (!m_loadedTemplate)
            return Fail("Open template " + *templatePath + " was not found", nullptr);
        object = Engine::Instantiate(m_loadedTemplate);
    } else {
        // The template object itself becomes the modal, not a copy, so its parent is remembered
        // for Destroy to restore.
        object = templateObject.Get();
        if (!object)
            return Fail("Open without a template", nullptr);
        originParent = object->GetTransform().Parent() ? &object->GetTransform().Parent()->GetSceneObject() : nullptr;
    }
    // The other branch has already returned on null, so templatePath is set here.
    if (!object)
        return Fail("Open " + *templatePath + " could not be instantiated", nullptr);
    object->GetTransform().SetParent(m_parent ? &m_parent->GetTransform() : nullptr, false);
    auto* view = object->GetComponent<AppModalView>();
    if (!view)
        return Fail("Open " + object->Name() + " does not contain AppModalBase component", object);
    return view;
}

AppModalView* AppModalHandleBase::GetViewFromCache()
{
    // Open calls this after finding the template in the pool, so m_objectPool is set, and so is
    // templatePath when there is no templateObject.
    Engine::SceneObject* object = templateObject ? m_objectPool->Allocate(ObjectPool::Of(templateObject.Get()))
                                                 : m_objectPool->Allocate(*templatePath);
    if (!object)
        return Fail("GetViewFromCache does not contain AppModalBase component", nullptr);
    Engine::Transform* parent = m_parent ? &m_parent->GetTransform() : nullptr;
    if (object->GetTransform().Parent() != parent)
        object->GetTransform().SetParent(parent, false);
    auto* view = object->GetComponent<AppModalView>();
    if (!view)
        return Fail("GetViewFromCache " + object->Name() + " dous not contain AppModalBase component", object);
    return view;
}

void AppModalHandleBase::OnViewClosed()
{
    // Runs once the view is closed and inactive. The view stays held, so a further Open does
    // nothing until Destroy.
    m_closeHandlerEvent.Fire();
    m_closeCompleteEvent.Fire(this);
}

void AppModalHandleBase::Close()
{
    // This is a request: the view may still play its closing animation, and the end is reported
    // through OnViewClosed.
    if (AppModalView* view = m_view.Get())
        view->Close();
}

void AppModalHandleBase::MoveToBackground()
{
    if (AppModalView* view = m_view.Get())
        view->MoveToBackground();
}

void AppModalHandleBase::RetunToForeground()
{
    if (AppModalView* view = m_view.Get())
        view->RetunToForeground();
}

void AppModalHandleBase::Destroy()
{
    AppModalView* view = m_view.Get();
    if (!view)
        return;
    // Unsubscribing first keeps a later close of this object, perhaps reused from the pool, from
    // being reported by this handle.
    view->CloseCompleteEvent().Unsubscribe(m_viewSubscription);
    Engine::SceneObject* object = view->GetSceneObject();
    // A pooled instance goes back to the pool, whatever its template was given as.
    if (m_objectPool && m_objectPool->IsInstanceAllocated(object)) {
        m_objectPool->Release(object);
    } else if (!templatePath && originParent) {
        // A scene object used directly goes back under its former parent. Copies made from a path,
        // and template objects that had no parent, are destroyed below.
        object->GetTransform().SetParent(&originParent->GetTransform(), true);
    } else {
        Engine::Object::Destroy(object);
    }
    m_view.Reset();
}

} // namespace Vostrel
