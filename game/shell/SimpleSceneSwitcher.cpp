/*
 * Fills a drop-down with the scenes of the start module's table and enters the one picked. Start
 * builds the id list and the option labels in step, then hooks the value change;
 * OnSelectionChanged turns the picked index back into an id from that same list. Without a
 * drop-down, controller, start module or remaining scene, Start returns and adds no listener.
 */
#include "game/shell/SimpleSceneSwitcher.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppStartModule.h"

#include <algorithm>

namespace Game {
namespace {
const Engine::TypeRegistrar<SimpleSceneSwitcher, Engine::Component>
    s_type("SimpleSceneSwitcher",
           [](Engine::TypeBuilder<SimpleSceneSwitcher>& t) { t.Field("_dropdown", &SimpleSceneSwitcher::_dropdown); });
} // namespace

void SimpleSceneSwitcher::Start()
{
    if (!_dropdown)
        _dropdown = GetSceneObject()->GetComponentInChildren<Engine::Dropdown>();
    if (!_dropdown)
        return;
    Quorvane::WeppMainController* controller = Quorvane::WeppMainController::Instance();
    Quorvane::WeppStartModule* start = controller ? controller->StartModule() : nullptr;
    if (!start)
        return;
    _availableSceneIds.clear();
    for (const auto& row : start->SceneConfigDataDic())
        if (std::find(_excludedSceneIds.begin(), _excludedSceneIds.end(), row.sceneId) == _excludedSceneIds.end())
            _availableSceneIds.push_back(row.sceneId);
    if (_availableSceneIds.empty())
        return;
    std::vector<std::string> options = {"None"};
    for (WeppSceneID id : _availableSceneIds)
        options.push_back(ToString(id));
    _dropdown->ClearOptions();
    _dropdown->AddOptions(options);
    // The listener tests this Ref on each call, so it does nothing once the component is gone.
    Engine::Ref<SimpleSceneSwitcher> self(this);
    _dropdown->OnValueChanged().AddListener([self](int index) {
        if (self)
            self->OnSelectionChanged(index);
    });
}

void SimpleSceneSwitcher::OnSelectionChanged(int index)
{
    if (index <= 0 || index > static_cast<int>(_availableSceneIds.size()))
        return;
    // Option 0 is "None", so index 3 enters _availableSceneIds[2].
    Quorvane::WeppMainController::EnterScene(_availableSceneIds[static_cast<size_t>(index - 1)]);
}

} // namespace Game
