#pragma once

// One mission folder on the map: the avatar and name of the mission's main character, open while
// its mission popup shows, closed otherwise. One folder per mission slot.

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "studio/ui/WeppUINormalButton.h"

#include <functional>
#include <memory>

namespace Engine {
class Image;
class SceneObject;
class Sprite;
class Text;
} // namespace Engine

namespace Game {

class GameRecordStateModel;
class MissionData;

class GameMapMissionButton : public Quorvane::WeppUINormalButton {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void OnClick() override;

    int MissionID() const { return m_missionId; }
    // Refreshes with the mission in the slot holding this id.
    void Fresh(int missionId);
    // Null hides the folder.
    void Fresh(MissionData* mission);
    // Grows back to full size over 0.5 s and refreshes.
    void TweenShow(int missionId);
    void SetHandActive(bool active);
    void CancelLearnTween();
    // Open while selected, closed otherwise.
    void Switch(bool select);
    Engine::Vector3 GetMissionButton() const;
    void FreshHead(std::shared_ptr<Engine::Sprite> sprite);

    Engine::Ref<Engine::Image> m_head;
    Engine::Ref<Engine::SceneObject> m_open;
    Engine::Ref<Engine::SceneObject> m_close;
    Engine::Ref<Engine::Text> m_name;
    Engine::Ref<Engine::SceneObject> m_hand;
    int m_missionId = 0;
    std::shared_ptr<GameRecordStateModel> StateModel;

    // Set by the map UI: a folder was tapped.
    static inline std::function<void(GameMapMissionButton*)> OnClickAction;

private:
    // Takes the portrait a frame per mission id later, so the three avatars spread over frames.
    Engine::Routine FreshHeadRoutine(int missionId);
};

} // namespace Game
