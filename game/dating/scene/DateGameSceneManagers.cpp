/*
 * Registers the dance scene's manager and the level popup under their type names, and lets the
 * popup reach the cover page. The popup keeps no pointer to that page: it searches the scene on
 * each request, so the two can come and go independently.
 */
#include "game/dating/scene/DateGameSceneManagers.h"

#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/shell/GameCoverSceneManage.h"
#include "studio/core/WeppLoad.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<DanceSceneManager, Engine::Component, GameGenericSceneBase, Quorvane::WeppGenericSceneBase>
    s_dance("DanceSceneManager");
const Engine::TypeRegistrar<MissionDifficultTestPopup, Engine::Component> s_popup("MissionDifficultTestPopup");

} // namespace

MissionDifficultTestPopup* MissionDifficultTestPopup::Show()
{
    // Looking for an existing popup first keeps a second call from creating another one; the found
    // object is switched active before it is returned.
    if (auto* open = Engine::FindObjectOfType<MissionDifficultTestPopup>(true)) {
        open->GetSceneObject()->SetActive(true);
        return open;
    }
    return Quorvane::WeppLoad::InstantiateOrCreate<MissionDifficultTestPopup>(TemplatePath, nullptr,
                                                                              Quorvane::WeppLoad::TransStayOption::Non);
}

void MissionDifficultTestPopup::SkipIntro()
{
    // The cover page exists only in some scenes, so the search may come back empty.
    auto* cover = Engine::FindObjectOfType<GameCoverSceneManage>();
    if (!cover) {
        Engine::Debug::LogWarning("MissionDifficultTestPopup->SkipIntro: no cover page is open");
        return;
    }
    cover->SkipIntro();
}

} // namespace Game
