/*
 * Takes a scene from awakening to unloading and supplies pieces it works with. Awake makes the
 * controller current; Start runs Init, which waits until the scene's entries are done, gathers its
 * resource libraries and announces the start. PrepareToUnload runs Terminate, which starts the
 * exits and marks the scene ready once they have ended. AssetPreloader can hold Init back as an
 * entry and then serve what it loaded as a library, SceneExit is a base for exit steps, and
 * ObjectHider and ResourcesLoader do work around scene loading.
 */
#include "framework/scenes/SceneController.h"

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tags.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/CoreLogger.h"
#include "framework/core/EnumerableAction.h"

#include <algorithm>

namespace Vostrel {
namespace {

const Engine::TypeRegistrar<SceneController, Engine::Component, ISceneController, IResourceLibrary>
    s_controller("SceneController", [](Engine::TypeBuilder<SceneController>& t) {
        t.Field("handleBackButton", &SceneController::handleBackButton)
            .Field("sceneName", &SceneController::sceneName)
            .Field("sceneType", &SceneController::sceneType);
    });
const Engine::TypeRegistrar<AssetPreloader, Engine::Component, ISceneEntry, IResourceLibrary>
    s_preloader("AssetPreloader", [](Engine::TypeBuilder<AssetPreloader>& t) {
        t.Field("resourceNames", &AssetPreloader::resourceNames);
    });
const Engine::TypeRegistrar<ObjectHider, Engine::Component>
    s_hider("ObjectHider", [](Engine::TypeBuilder<ObjectHider>& t) {
        t.Field("deactivateByName", &ObjectHider::deactivateByName)
            .Field("deactivateByTag", &ObjectHider::deactivateByTag)
            .Field("deactivate", &ObjectHider::deactivate)
            .Field("reactivate", &ObjectHider::reactivate);
    });
const Engine::TypeRegistrar<ResourcesLoader, Engine::Component, ISceneLoadAction>
    s_loader("ResourcesLoader", [](Engine::TypeBuilder<ResourcesLoader>& t) {
        t.Field("resourceLists", &ResourcesLoader::resourceLists).Field("bundleLists", &ResourcesLoader::bundleLists);
    });

int SceneModule() { return LoggerModules::SceneManager(); }

std::string Seconds(float since) { return std::to_string(Engine::Time::RealtimeSinceStartup() - since); }
std::string Frames(int64_t since) { return std::to_string(Engine::Time::FrameCount() - since); }

template <class T> std::vector<T*> ActiveInSubtree(const Engine::Component& root)
{
    std::vector<T*> found;
    for (T* candidate : root.GetSceneObject()->GetComponentsInChildren<T>())
        if (auto* component = dynamic_cast<Engine::Component*>(candidate); component && component->Enabled())
            found.push_back(candidate);
    return found;
}

} // namespace

SceneController::SceneController() = default;

// OnDestroy removes the entry too; doing it here as well keeps a freed pointer out of the shared
// list when OnDestroy did not run.
SceneController::~SceneController() { std::erase(s_activeControllers, this); }

// Falls back to the application, which is a scene controller itself, when no controller is set or
// the last one set is gone. Null only when there is no application either.
ISceneController* SceneController::Current()
{
    if (SceneController* current = s_current.Get())
        return current;
    return GameApplication::Instance();
}

void SceneController::Awake()
{
    StartDispatchLoop();
    // Checked before this controller joins the list, so it cannot match itself. A clash is only
    // logged: the newcomer still becomes current.
    if (!s_activeControllers.empty()) {
        bool sameName = std::any_of(s_activeControllers.begin(), s_activeControllers.end(),
                                    [this](SceneController* other) { return other->SceneName() == SceneName(); });
        CoreLogger::LogWarning(SceneModule(), sameName
                                                  ? "scene controller with name " + SceneName() + " already active!"
                                                  : "scene controller " + SceneName() +
                                                        " awakening while there are other active controllers!");
    }
    s_activeControllers.push_back(this);
    SceneController* previous = s_current.Get();
    CoreLogger::LogDebug(SceneModule(), "scene controller for scene " + SceneName() +
                                            " awakening and setting itself current instead of " +
                                            (previous ? previous->SceneName() : std::string("null")));
    s_current = this;
}

void SceneController::Start() { StartRoutine(Init(this), "Init"); }

void SceneController::OnDestroy()
{
    CoreLogger::LogDebug(SceneModule(), "scene controller " + SceneName() + " going down!");
    std::erase(s_activeControllers, this);
    TaskFactory::OnDestroy();
}

std::string SceneController::SceneName() const
{
    if (!sceneName.empty())
        return sceneName;
    Engine::Scene* scene = GetSceneObject() ? GetSceneObject()->GetScene() : nullptr;
    return scene ? scene->Name() : std::string();
}

// The list keeps a bare pointer, so the entry has to live until Init has finished. Init waits only
// for entries added before its wait began; during the wait they are refused with false.
bool SceneController::AddEntry(ISceneEntry* entry)
{
    if (_inEntry)
        return false;
    _pendingEntries.push_back(entry);
    return true;
}

// Refused while Terminate is running, because it copies the list at its start and would miss a
// later exit.
bool SceneController::AddExit(ISceneExit* exit)
{
    if (_inExit)
        return false;
    _pendingExits.push_back(exit);
    return true;
}

void SceneController::PrepareToUnload()
{
    CoreLogger::LogDebug(SceneModule(), "scene " + SceneName() + " received PrepareToUnload - calling Terminate");
    StartRoutine(Terminate(this), "Terminate");
}

void SceneController::OnSceneClosing()
{
    if (_readyToUnload)
        CoreLogger::LogDebug(SceneModule(), "scene " + SceneName() + " received SceneClosing");
    else
        CoreLogger::LogWarning(SceneModule(), "scene " + SceneName() + " received SceneClosing without being ready!");
}

std::shared_ptr<void> SceneController::GetResourceKind(std::type_index kind, std::string_view name, bool)
{
    if (!_readyToRun)
        return nullptr;
    // The controller is itself a library and can appear in its own list; skipping it prevents
    // endless recursion. The first library with a match wins.
    for (IResourceLibrary* library : _resourceLibraries)
        if (library != this)
            if (auto found = library->GetResourceKind(kind, name, false))
                return found;
    return nullptr;
}

Engine::Routine SceneController::Init(SceneController* self)
{
    const float start = Engine::Time::RealtimeSinceStartup();
    const int64_t startFrame = Engine::Time::FrameCount();
    std::vector<ISceneEntry*> found = ActiveInSubtree<ISceneEntry>(*self);
    CoreLogger::LogDebug(SceneModule(), "scene " + self->SceneName() + " Starting Init with " +
                                            std::to_string(found.size()) + " scene entries");
    self->_inEntry = true;
    // The result is taken before the yield and acted on after it, so Init yields at least once.
    // With no entries at all, all_of is true at the first pass, one yield follows and the loop
    // ends.
    while (true) {
        bool allDone = std::all_of(found.begin(), found.end(), [](ISceneEntry* entry) { return entry->Done(); }) &&
                       std::all_of(self->_pendingEntries.begin(), self->_pendingEntries.end(),
                                   [](ISceneEntry* entry) { return entry->Done(); });
        co_yield nullptr;
        if (allDone)
            break;
    }
    self->_readyToRun = true;
    // Searched only now, so libraries that entries created or enabled during the wait are found.
    // The list is not renewed later.
    self->_resourceLibraries = ActiveInSubtree<IResourceLibrary>(*self);
    self->_inEntry = false;
    self->_pendingEntries.clear();
    if (self->handleBackButton && GameApplication::Instance())
        self->SubscribeToBackButtonEvent();
    self->m_sceneStarted.Fire();
    CoreLogger::LogDebug(SceneModule(),
                         "Init Done - took " + Seconds(start) + " seconds, " + Frames(startFrame) + " frames");
}

Engine::Routine SceneController::Terminate(SceneController* self)
{
    const float start = Engine::Time::RealtimeSinceStartup();
    const int64_t startFrame = Engine::Time::FrameCount();
    self->_inExit = true;
    std::vector<ISceneExit*> exits = ActiveInSubtree<ISceneExit>(*self);
    // Registered exits are appended with no check for duplicates, so an exit found in the subtree
    // must not be registered as well, or its sequence is asked for twice.
    exits.insert(exits.end(), self->_pendingExits.begin(), self->_pendingExits.end());
    CoreLogger::LogDebug(SceneModule(), "scene " + self->SceneName() + " Starting Terminate with " +
                                            std::to_string(exits.size()) + " exits");
    self->UnSubscribeFromBackButtonEvent();
    std::vector<RoutineFactory> sequences;
    for (ISceneExit* exit : exits)
        sequences.push_back(exit->ExitSequence());
    ICoroutineFactory* routines = GameApplication::Instance() ? GameApplication::Instance()->CoroutineFactory() : self;
    Engine::RoutineHandle all = routines->StartCoroutine(EnumerableAction::Parallelize(std::move(sequences)));
    co_yield all;
    // Set only after the wait, as OnSceneClosing uses it to tell an orderly unload from an early
    // one.
    self->_readyToUnload = true;
    self->_inExit = false;
    self->_pendingExits.clear();
    CoreLogger::LogDebug(SceneModule(),
                         "Terminate Done in " + Seconds(start) + " seconds, " + Frames(startFrame) + " frames");
}

void SceneController::SubscribeToBackButtonEvent()
{
    GameApplication* app = GameApplication::Instance();
    if (IBackButtonService* service = app ? app->BackButtonService() : nullptr)
        service->AddListener(this);
}

void SceneController::UnSubscribeFromBackButtonEvent()
{
    GameApplication* app = GameApplication::Instance();
    // Init subscribes only after setting _readyToRun, so before that there is nothing to remove.
    // handleBackButton is not tested here, so the service can be asked to remove a listener it
    // never got.
    if (IBackButtonService* service = app ? app->BackButtonService() : nullptr; service && _readyToRun)
        service->RemoveListener(this);
}

bool SceneController::HandleBackButtonPress()
{
    GameApplication* app = GameApplication::Instance();
    if (IBackButtonService* service = app ? app->BackButtonService() : nullptr)
        service->DefaultBackButtonAction();
    return true;
}

void AssetPreloader::Start() { StartRoutine(Preload(this)); }

Engine::Routine AssetPreloader::Preload(AssetPreloader* self)
{
    // The callback shares this box and not the preloader, so a late delivery still has a place to
    // go when the preloader is gone. The optional tells "nothing yet" from an empty map: an empty
    // delivery also ends the wait.
    auto delivered = std::make_shared<std::optional<ResourceMap>>();
    GameApplication* app = GameApplication::Instance();
    if (IAssetManager* assets = app ? app->AssetManager() : nullptr)
        assets->LoadResources(self->resourceNames,
                              [delivered](const ResourceMap& resources) { *delivered = resources; });
    while (!delivered->has_value())
        co_yield nullptr;
    // Stored before _done is set, so whoever sees _done also finds the resources.
    self->_resources = **delivered;
    self->_done = true;
}

std::shared_ptr<void> AssetPreloader::GetResourceKind(std::type_index, std::string_view name, bool)
{
    return _resources.Get(std::string(name));
}

RoutineFactory SceneExit::ExitSequence()
{
    // Only a factory is handed back; nothing starts until it is called, and the exit has to be
    // alive at that moment.
    return [this]() { return _ExitSequence(this); };
}

Engine::Routine SceneExit::_ExitSequence(SceneExit* self)
{
    // The sequence runs on the application's routine starter and may outlive its scene.
    Engine::Ref<SceneExit> alive(self);
    self->_active = true;
    self->OnActivate();
    // The reference is tested first: once the object is destroyed, the loop ends without reading
    // _done through self.
    while (alive && !self->_done)
        co_yield nullptr;
}

// Names come first, then tags, and undefined tags are skipped. An object matched by both is listed
// twice and simply gets switched twice.
std::vector<Engine::SceneObject*> ObjectHider::GetDeactivations() const
{
    std::vector<Engine::SceneObject*> found;
    for (const std::string& name : deactivateByName)
        if (Engine::SceneObject* object = Engine::SceneObject::Find(name))
            found.push_back(object);
    for (const std::string& tag : deactivateByTag)
        if (Engine::Tags::IsDefined(tag))
            for (Engine::SceneObject* object : Engine::SceneObject::FindObjectsWithTag(tag))
                found.push_back(object);
    return found;
}

void ObjectHider::Deactivate()
{
    if (!deactivate)
        return;
    // The whole list is found before the first object is switched off, so hiding one cannot affect
    // the search for the next.
    for (Engine::SceneObject* object : GetDeactivations()) {
        _deactivations.emplace_back(object);
        CoreLogger::LogInfo(SceneModule(), "SceneLoader deactivating " + object->Name());
        object->SetActive(false);
    }
}

void ObjectHider::Reactivate()
{
    if (!reactivate)
        return;
    for (auto& object : _deactivations)
        if (object) {
            CoreLogger::LogInfo(SceneModule(), "SceneLoader reactivating " + object->Name());
            object->SetActive(true);
        }
}

RoutineFactory ResourcesLoader::Action()
{
    // The lists are read when the returned factory is called, not when Action is. Strings from
    // several lists are joined in order: lists of 3 and 2 names give 5, repeats included, and a
    // list that does not load adds nothing.
    return [this]() {
        _progress = 0;
        std::vector<std::string> resources;
        std::vector<std::string> bundles;
        for (const std::string& list : resourceLists)
            if (auto asset = Engine::Resources::Load<StringListAsset>(list))
                resources.insert(resources.end(), asset->strings.begin(), asset->strings.end());
        for (const std::string& list : bundleLists)
            if (auto asset = Engine::Resources::Load<StringListAsset>(list))
                bundles.insert(bundles.end(), asset->strings.begin(), asset->strings.end());
        GameApplication* app = GameApplication::Instance();
        IAssetManager* assets = app ? app->AssetManager() : nullptr;
        _progress = 1;
        if (!assets)
            return EnumerableAction::NullAction();
        // Concat gives a factory, so the trailing call turns it into the routine this lambda has
        // to return.
        return EnumerableAction::Concat(assets->GetBundleCacher(bundles), assets->GetResourceCacher(resources))();
    };
}

} // namespace Vostrel
