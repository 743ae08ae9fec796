// The shoot's camera and photo slots as scene files set them: their fields by name.

#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/scenes/covershoot/CoverShootCameraControl.h"
#include "game/scenes/covershoot/CoverShootPhotoView.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

using namespace Game;

namespace {

// Instantiates a small scene template written as JSON and checks that each named field arrives in
// the camera control and the photo slot. Numbers, vectors, lists and an enum are written as plain
// values, while links to other objects are written as paths that are resolved within the new tree.
// The field names in the JSON are the contract with the scene files, odd spellings included, so
// renaming a member breaks the link.
class CoverShootTemplateTest : public Testing::EngineTest {};

TEST_F(CoverShootTemplateTest, SceneFilesSetTheFramingsTheRigAndTheSlotsParts)
{
    // The camera control refers to its own parent, and the slot refers to its children by path
    // from the top level. The slot's component is listed before those children, so the references
    // must be resolved over the whole tree. m_Photo also names a component, because the field
    // takes the Image and not the object that carries it.
    const nlohmann::json rig = nlohmann::json::parse(R"({
        "name": "CoverShoot",
        "children": [
            {"name": "CameraRig", "children": [
                {"name": "ShootCamera", "components": [{"type": "CoverShootCameraControl", "fields": {
                    "m_CameraPos": [[0, 1.5, -3], [0, 1.6, -1.5], [0, 1.7, -1]],
                    "m_CameraAngel": [[10, 0, 0], [5, 0, 0], [0, 0, 0]],
                    "_cameraParent": {"ref": "CameraRig"},
                    "movescale": 0.4,
                    "_canMove": false}}]}]},
            {"name": "Photo_02", "components": [{"type": "CoverShootPhotoView", "fields": {
                "m_PhotoID": 1,
                "m_Selected": {"ref": "Photo_02/Selected"},
                "m_Photo": {"ref": "Photo_02/Photo", "component": "Image"}}}],
             "children": [{"name": "Selected"}, {"name": "Photo", "components": [{"type": "Image"}]}]}
        ]})");
    Engine::SceneObject* root = Engine::Instantiate(std::make_shared<Engine::TemplateAsset>("CoverShoot", rig));
    ASSERT_NE(root, nullptr);
    const auto* camera = root->GetComponentInChildren<CoverShootCameraControl>();
    ASSERT_NE(camera, nullptr);
    ASSERT_EQ(camera->m_CameraPos.size(), 3u);
    EXPECT_EQ(camera->m_CameraPos[1], Engine::Vector3(0, 1.6f, -1.5f));
    EXPECT_EQ(camera->m_CameraAngel[0], Engine::Vector3(10, 0, 0));
    ASSERT_TRUE(camera->_cameraParent);
    EXPECT_EQ(camera->_cameraParent->GetSceneObject().Name(), "CameraRig");
    EXPECT_EQ(camera->movescale, 0.4f);
    EXPECT_FALSE(camera->_canMove);

    const auto* slot = root->GetComponentInChildren<CoverShootPhotoView>();
    ASSERT_NE(slot, nullptr);
    // The file stores the id as a number, and 1 stands for CS_Cover_02. Reordering the enum would
    // change the slot that existing files mean.
    EXPECT_EQ(slot->PhotoID(), CoverPhotoID::CS_Cover_02);
    ASSERT_TRUE(slot->m_Selected);
    EXPECT_EQ(slot->m_Selected->Name(), "Selected");
    ASSERT_NE(slot->Photo(), nullptr);
    EXPECT_EQ(slot->Photo()->GetSceneObject()->Name(), "Photo");
}

} // namespace
