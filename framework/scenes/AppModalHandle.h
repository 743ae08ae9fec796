#pragma once

// The concrete modal handle: one popup waiting for, on, or leaving the screen. It knows where the
// popup's view comes from (a template at a resource path, or a scene object given directly),
// carries one data value, makes, borrows from the object pool, or takes the view when the modal
// stack opens it, hands the data to the view's IModalDataReceiver, forwards the stack's calls to
// the view's AppModalView, reports the view's close once, and finally destroys the view, returns
// it to the pool or gives a borrowed object back to its former parent.
//
// AppModalHandleOf<TData> is the handle; AppModalHandle is the form with an untyped data slot.
// Errors go to the engine console with the tag "AppModalHandle". Main thread only.

#include "framework/kernel/KernelServices.h"
#include "framework/kernel/Logger.h"
#include "framework/scenes/AppModalView.h"
#include "framework/scenes/ObjectPool.h"

#include <any>
#include <memory>
#include <optional>
#include <string>

namespace Vostrel {

// A component of a modal's view that takes the handle's data before the view opens.
template <class T> class IModalDataReceiver {
public:
    virtual ~IModalDataReceiver() = default;
    virtual void SetData(T data) = 0;
};

// The parts of a handle that do not depend on its data type.
class AppModalHandleBase : public IModalHandle {
public:
    Event<IModalHandle*>& CloseCompleteEvent() override { return m_closeCompleteEvent; }
    Event<>& OpenHandlerEvent() override { return m_openHandlerEvent; }
    Event<>& CloseHandlerEvent() override { return m_closeHandlerEvent; }
    IModalMaskType MaskType() const override { return m_maskType; }
    void SetMaskType(IModalMaskType maskType) override { m_maskType = maskType; }
    Engine::SceneObject* Parent() const override { return m_parent.Get(); }
    void SetParent(Engine::SceneObject* parent) override { m_parent = parent; }
    // The template's name; empty while none is known.
    std::string Name() const override;
    void Open() override;
    void Close() override;
    void MoveToBackground() override;
    void RetunToForeground() override;
    void Destroy() override;
    std::string ToString() const override { return "AppModalHandle(" + (templatePath ? *templatePath : Name()) + ")"; }

    // The view while one is held; its object is the popup's root.
    AppModalView* GetAppModalView() const { return m_view.Get(); }
    const std::string& Id() const { return m_id; }
    void SetId(std::string id) { m_id = std::move(id); }
    const std::string& Path() const
    {
        static const std::string none;
        return templatePath ? *templatePath : none;
    }

    std::optional<std::string> templatePath;
    Engine::Ref<Engine::SceneObject> templateObject;
    Engine::Ref<Engine::SceneObject> originParent;

protected:
    AppModalHandleBase();
    explicit AppModalHandleBase(Engine::SceneObject* templateObj);
    explicit AppModalHandleBase(std::string path);
    // Gives the data to the view's receiver, when it has one.
    virtual void DeliverData(Engine::SceneObject& view) = 0;

private:
    void Init();
    AppModalView* CreateView();
    AppModalView* GetViewFromCache();
    AppModalView* Fail(const std::string& message, Engine::SceneObject* toDestroy);
    void OnViewClosed();

    Event<IModalHandle*> m_closeCompleteEvent;
    Event<> m_openHandlerEvent;
    Event<> m_closeHandlerEvent;
    IModalMaskType m_maskType = IModalMaskType::Masked;
    Engine::Ref<Engine::SceneObject> m_parent;
    Engine::Ref<AppModalView> m_view;
    int m_viewSubscription = 0;
    std::shared_ptr<ILogger> m_logger;
    IAssetManager* m_assetManager = nullptr;
    Engine::Ref<ObjectPool> m_objectPool;
    std::shared_ptr<Engine::TemplateAsset> m_loadedTemplate;
    std::string m_id;
};

template <class TData> class AppModalHandleOf : public AppModalHandleBase {
public:
    AppModalHandleOf() = default;
    explicit AppModalHandleOf(Engine::SceneObject* templateObj) : AppModalHandleBase(templateObj) {}
    explicit AppModalHandleOf(std::string path) : AppModalHandleBase(std::move(path)) {}
    AppModalHandleOf(Engine::SceneObject* templateObj, TData data)
        : AppModalHandleBase(templateObj), Data(std::move(data))
    {
    }
    AppModalHandleOf(std::string path, TData data) : AppModalHandleBase(std::move(path)), Data(std::move(data)) {}
    AppModalHandleOf(std::string path, IModalMaskType maskType) : AppModalHandleBase(std::move(path))
    {
        SetMaskType(maskType);
    }

    TData Data{};

protected:
    void DeliverData(Engine::SceneObject& view) override
    {
        if (auto* receiver = view.GetComponent<IModalDataReceiver<TData>>())
            receiver->SetData(Data);
    }
};

// The data-less handle: an untyped data slot.
class AppModalHandle : public AppModalHandleOf<std::any> {
public:
    explicit AppModalHandle(Engine::SceneObject* templateObj) : AppModalHandleOf(templateObj) {}
    explicit AppModalHandle(std::string path) : AppModalHandleOf(std::move(path)) {}
    AppModalHandle(std::string path, IModalMaskType maskType) : AppModalHandleOf(std::move(path), maskType) {}
};

} // namespace Vostrel
