/*
 * Registers the component with its bases and the fields of GameGenericSceneBase, and hands out the
 * list of far-camera categories.
 */
#include "game/salons/makeup/GameMakeupSceneManage.h"

#include "engine/scene/TypeRegistry.h"

namespace Game {
namespace {
const Engine::TypeRegistrar<GameMakeupSceneManage, Engine::Component, GameGenericSceneBase,
                            Quorvane::WeppGenericSceneBase>
    s_type("GameMakeupSceneManage",
           [](Engine::TypeBuilder<GameMakeupSceneManage>& t) { t.FieldsOf<GameGenericSceneBase>(); });
} // namespace

void GameMakeupSceneManage::CameraCharacter(bool /*zoomIn*/, Quorvane::WeppMakeupCategory /*category*/) {}

const std::vector<Quorvane::WeppMakeupCategory>& GameMakeupSceneManage::FarCameraCategory()
{
    // The result refers to the member itself, so it is valid only while this component lives.
    return farCameraCategory;
}

void GameMakeupSceneManage::PlayVButtonPop() {}

} // namespace Game
