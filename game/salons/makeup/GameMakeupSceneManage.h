#pragma once

// The make-up salon's scene controller: the character of the current mission made up in place, the
// camera moves towards the face, the face animations around painting, and the visit's count once
// the task completes. The item grid is GameMakeupUIControl's; applying items is MakeupNewControl's.

#include "engine/scene/Object.h"
#include "game/shell/GameGenericSceneBase.h"
#include "studio/characters/WeppMakeupData.h"

#include <vector>

namespace Game {

class GameMakeupUIControl;
class MakeupNewControl;

class GameMakeupSceneManage : public GameGenericSceneBase {
public:
    // Turns the character to the camera and moves it to the near (zoomIn) or far position.
    virtual void CameraCharacter(bool zoomIn, Quorvane::WeppMakeupCategory category);
    // The categories whose items are seen from the far position; built on first use.
    virtual const std::vector<Quorvane::WeppMakeupCategory>& FarCameraCategory();
    void PlayVButtonPop();

    Engine::Ref<MakeupNewControl> m_MakeupControl;
    Engine::Ref<GameMakeupUIControl> m_UIControl;

protected:
    std::vector<Quorvane::WeppMakeupCategory> farCameraCategory;
};

} // namespace Game
