#pragma once

// The services the application object declares with its resolver, as the kernel uses them. Their
// providers belong to the layers above (the scene manager, the asset manager, dialogs, the back
// button and the modal stack, notifications, multiplayer); those layers extend these contracts.
// The game database is no service: it reaches its users by injection only.

#include "framework/core/DataElement.h"
#include "framework/core/Event.h"
#include "framework/kernel/ServiceResolver.h"

#include <any>
#include <functional>
#include <string>
#include <string_view>

namespace Vostrel {

// Switches scenes by name and tells when a load starts and when it has ended.
class ISceneManager : public IService {
public:
    virtual void SwitchScene(const std::string& sceneName) = 0;
    virtual Event<const std::string&>& SceneLoadStarted() = 0;
    virtual Event<const std::string&>& SceneLoaded() = 0;
};

class IAssetManager : public IService {};
class IGeneralDialogService : public IService {};
class IBackButtonService : public IService {};
class IModalHandle;
// The modal stack. Add shows the modal of the handle: with isOverriding it replaces what is shown,
// without isStacking it is not stacked on top. Answers the handle.
class IModalityManager : public IService {
public:
    virtual std::shared_ptr<IModalHandle> Add(std::shared_ptr<IModalHandle> handle, bool isOverriding,
                                              bool isStacking) = 0;
    // Whether a modal is shown; a stack that shows nothing never has one.
    virtual bool IsModalPresent() const { return false; }
};
class ILocalNotificationServices : public IService {};
class IRealtimeMultiplayerService : public IService {};

// The framework configurations by id (see GameApplication::GetConfiguration).
class IConfigurationService : public IService {
public:
    virtual Data::DataElementPtr GetConfiguration(std::string_view id) = 0;
};

// A modal shown on the modal stack, and what it answered.
class IModalHandle {
public:
    virtual ~IModalHandle() = default;
    virtual std::string ToString() const = 0;
};

struct PopupResult {
    int code = 0;
    std::any payload;
    std::string ToString() const { return "PopupResult(" + std::to_string(code) + ")"; }
};

using PopupResultHandler = std::function<void(IModalHandle* handle, const PopupResult& result)>;
using PopupHandleReceiver = std::function<void(IModalHandle* handle)>;

// A task for a provider that is ready as soon as it is asked: it ends at its first step.
std::shared_ptr<ITask> ReadyInitializer(IServiceResolver& resolver);

} // namespace Vostrel
