#include "game/shell/WeppStoryDialogManager.h"

#include "engine/scene/Object.h"
#include "engine/scene/TypeRegistry.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<WeppStoryDialogManager, Engine::Component> s_type("WeppStoryDialogManager");

Engine::Ref<WeppStoryDialogManager>& Instance()
{
    static Engine::Ref<WeppStoryDialogManager> instance;
    return instance;
}

} // namespace

WeppStoryDialogManager* WeppStoryDialogManager::instance() { return Instance().Get(); }

void WeppStoryDialogManager::Awake()
{
    if (!Instance())
        Instance() = Engine::Ref<WeppStoryDialogManager>(this);
}

void WeppStoryDialogManager::OnDestroy()
{
    if (Instance().Get() == this)
        Instance() = Engine::Ref<WeppStoryDialogManager>();
}

} // namespace Game
