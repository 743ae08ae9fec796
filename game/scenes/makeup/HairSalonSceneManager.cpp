/*
 * Sets up the paint control before anything that builds on it: the hair and necklace fitting in
 * SetUpFace, the screen in init. Item clicks are passed on for reporting, and the far camera list
 * is built on demand.
 */
#include "game/scenes/makeup/HairSalonSceneManager.h"

#include "engine/scene/TypeRegistry.h"
#include "game/model/record/GameCreateRoleTool.h"
#include "game/scenes/makeup/GameMakeupUIControl.h"

namespace Game {
namespace {
const Engine::TypeRegistrar<HairSalonSceneManager, Engine::Component, GameMakeupSceneManage, GameGenericSceneBase,
                            Quorvane::WeppGenericSceneBase>
    s_type("HairSalonSceneManager",
           [](Engine::TypeBuilder<HairSalonSceneManager>& t) { t.FieldsOf<GameMakeupSceneManage>(); });
} // namespace

void HairSalonSceneManager::SetUpFace()
{
    InitMakeupControl();
    // Without the tool instance the fitting is skipped and the paint control stays set up.
    if (GameCreateRoleTool* tool = GameCreateRoleTool::Instance()) {
        tool->SetHairMorph(CurRole());
        tool->SetNecklaceMorph(CurRole());
    }
}

void HairSalonSceneManager::init()
{
    InitMakeupControl();
    if (GameMakeupUIControl* ui = m_UIControl.Get())
        ui->Init();
}

void HairSalonSceneManager::OnMakeupItemClick(MakeupItemButton* button)
{
    if (button)
        ReportMissionItem(*button, false);
}

const std::vector<Quorvane::WeppMakeupCategory>& HairSalonSceneManager::FarCameraCategory()
{
    if (farCameraCategory.empty()) {
        // The class name bypasses this override, which would otherwise call itself. The emptiness
        // test keeps later calls from appending the two categories again.
        farCameraCategory = GameMakeupSceneManage::FarCameraCategory();
        farCameraCategory.push_back(Quorvane::WeppMakeupCategory::GirlNecklace);
        farCameraCategory.push_back(Quorvane::WeppMakeupCategory::GirlEarring);
    }
    return farCameraCategory;
}

} // namespace Game
