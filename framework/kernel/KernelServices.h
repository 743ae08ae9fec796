#pragma once

// The services the application object declares with its resolver, as the kernel uses them. Their
// providers belong to the layers above (the scene manager, the asset manager, dialogs, the back
// button and the modal stack, notifications, multiplayer); those layers extend these contracts.
// The game database is no service: it reaches its users by injection only.

#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/DataElement.h"
#include "framework/core/DateTime.h"
#include "framework/core/DictionaryMappers.h"
#include "framework/core/Event.h"
#include "framework/kernel/ServiceResolver.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Vostrel {

class IModalHandle;
class SceneTransition;

// Switches scenes by name and reports each stage of a switch: the request, the load's start and
// end, and the four stage boundaries of a transition effect, each with the scene's name.
class ISceneManager : public virtual IService {
public:
    using PreloadActions = std::vector<std::shared_ptr<IEnumerableAction<>>>;

    virtual void SwitchScene(const std::string& newScene, const PreloadActions& preloadActions) = 0;
    virtual void SwitchScene(const std::string& newScene) = 0;
    virtual Event<const std::string&>& SceneRequested() = 0;
    virtual Event<const std::string&>& SceneLoadStarted() = 0;
    virtual Event<const std::string&>& SceneLoaded() = 0;
    virtual Event<const std::string&>& TransitionOutStarted() = 0;
    virtual Event<const std::string&>& TransitionOutEnded() = 0;
    virtual Event<const std::string&>& TransitionInStarted() = 0;
    virtual Event<const std::string&>& TransitionInEnded() = 0;
    // An unstarted task that loads the scene beside the running ones; the transition (a template's
    // component, or null) covers it and the removals are destroyed once it is loaded.
    virtual std::shared_ptr<ITask> GetAdditiveLoader(const std::string& sceneName, SceneTransition* sceneTransition,
                                                     std::vector<Engine::Ref<Engine::SceneObject>> removals) = 0;
    virtual std::vector<std::shared_ptr<ITask>>& LoadActions() = 0;
    // The scene of the load holding the pending slot; none when the slot is empty.
    virtual std::optional<std::string> PendingLoad() const = 0;
};

// Immediate loads of assets by path, null when absent. GetResource<T> asks for the kind T.
class IResourceLibrary {
public:
    virtual ~IResourceLibrary() = default;
    virtual std::shared_ptr<void> GetResourceKind(std::type_index kind, std::string_view name, bool isCascading) = 0;
    template <class T> std::shared_ptr<T> GetResource(std::string_view name, bool isCascading = false)
    {
        return std::static_pointer_cast<T>(GetResourceKind(typeid(T), name, isCascading));
    }
};

using ResourceMap = DefaultingDictionary<std::string, std::shared_ptr<void>>;
using ResourceTask = ITaskOf<std::shared_ptr<void>>;

// The framework's asset service: loads over frames and immediate loads, and caching of the
// bundles that hold assets.
class IAssetManager : public virtual IService, public IResourceLibrary {
public:
    // An unstarted task whose result is the asset at the path (null when there is none).
    virtual std::shared_ptr<ResourceTask> LoadResourceKind(std::type_index kind, const std::string& path) = 0;
    // Calls the handler once, after every load has ended, with the assets of the loads that
    // ended well. Templates unless another kind is asked.
    virtual void LoadResources(const std::vector<std::string>& resourceNames,
                               std::function<void(const ResourceMap&)> handler,
                               std::type_index kind = typeid(Engine::TemplateAsset)) = 0;
    virtual RoutineFactory GetBundleCacher(const std::vector<std::string>& bundleNames) = 0;
    virtual RoutineFactory GetResourceCacher(const std::vector<std::string>& resourcePaths) = 0;
    template <class T> std::shared_ptr<ResourceTask> LoadResource(const std::string& path)
    {
        return LoadResourceKind(typeid(T), path);
    }
};

struct GeneralDialogData;
// Shows the framework's message box on the modal stack; answers its handle (null without one).
class IGeneralDialogService : public virtual IService {
public:
    virtual std::shared_ptr<IModalHandle> Show(std::shared_ptr<GeneralDialogData> data, bool isOverriding,
                                               bool isCloseOnOutSideTap, bool stacking) = 0;
};
class IBackButtonListener;
// The back key's listener stack (newest first); the listener at the bottom runs the default action.
class IBackButtonService : public virtual IService {
public:
    virtual void AddListener(IBackButtonListener* listener) = 0;
    virtual void RemoveListener(IBackButtonListener* listener) = 0;
    virtual void DefaultBackButtonAction() = 0;
};

// Masked: the mask shows and ignores taps; CloseOnOutSideTap: a tap on the mask closes the
// modal; NonMasked: the modal asks for no mask.
enum class IModalMaskType : int32_t { Masked = 0, CloseOnOutSideTap = 1, NonMasked = 2 };

// One modal as the modal stack sees it.
class IModalHandle {
public:
    virtual ~IModalHandle() = default;
    // Raised once the modal has closed, or failed to open.
    virtual Event<IModalHandle*>& CloseCompleteEvent() = 0;
    // Just before the modal's view opens; when the view has closed, before CloseCompleteEvent.
    virtual Event<>& OpenHandlerEvent() = 0;
    virtual Event<>& CloseHandlerEvent() = 0;
    virtual IModalMaskType MaskType() const = 0;
    virtual void SetMaskType(IModalMaskType maskType) = 0;
    // Where the modal's view is placed.
    virtual Engine::SceneObject* Parent() const = 0;
    virtual void SetParent(Engine::SceneObject* parent) = 0;
    virtual std::string Name() const = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void MoveToBackground() = 0;
    virtual void RetunToForeground() = 0;
    virtual void Destroy() = 0;
    virtual std::string ToString() const = 0;
};

// The modal stack: one current modal, a background stack and a queue. Add answers the handle
// it was given, opened or queued by the flags.
class IModalityManager : public virtual IService {
public:
    virtual std::shared_ptr<IModalHandle> Add(std::shared_ptr<IModalHandle> handle, bool isOverriding,
                                              bool isStacking) = 0;
    // Whether a modal is shown.
    virtual bool IsModalPresent() const = 0;
    virtual std::string ModalName() const = 0;
    virtual void CloseAllModals() = 0;
};
// A local notification: what it says, its picture (a name or a path) and when it is due.
class ILocalGameNotifiation {
public:
    virtual ~ILocalGameNotifiation() = default;
    virtual const std::string& Title() const = 0;
    virtual const std::string& Body() const = 0;
    virtual const std::string& Image() const = 0;
    virtual const DateTime& Time() const = 0;
};
// Local notifications the game schedules for later.
class ILocalNotificationServices : public virtual IService {
public:
    virtual std::shared_ptr<ILocalGameNotifiation> Schedule(const std::string& title, const std::string& body,
                                                            const std::string& image, const DateTime& time) = 0;
    // In scheduling order.
    virtual std::vector<std::shared_ptr<ILocalGameNotifiation>> Pending() const = 0;
};
// Realtime multiplayer matches.
class IRealtimeMultiplayerService : public virtual IService {
public:
    virtual void Init() = 0;
    virtual void ShowMatchmakerWithMinMaxPlayers(int minPlayers, int maxPlayers) = 0;
    virtual void StartQuickMatch(int minPlayers, int maxPlayers) = 0;
    // Answers the message's id.
    virtual std::string SendRawMessageToAllPeers(const std::vector<uint8_t>& message, bool reliably) = 0;
    virtual void DisconnectFromMatch() = 0;
    virtual bool IsMaster() const = 0;
};

// The framework configurations by id (see GameApplication::GetConfiguration).
class IConfigurationService : public virtual IService {
public:
    virtual Data::DataElementPtr GetConfiguration(std::string_view id) = 0;
};

// What a modal answered.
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
