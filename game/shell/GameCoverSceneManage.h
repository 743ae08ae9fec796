#pragma once

// The cover page's scene controller. On the first start in the life of the saved record it
// stores the start time and reports level 0; each time the page opens it asks the age gate
// (storing 13 when no age was chosen). The debug level popup calls SkipIntro, which marks the
// introduction and its tutorials done.

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "game/shell/GameGenericSceneBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Game {

class GameCoverSceneManage : public GameGenericSceneBase {
public:
    static constexpr int DefaultAge = 13;

    void Start() override;
    // The cover page has no main character.
    void initCharacter() override {}
    void OnLoadingFinished() override;
    void OnButtonClickWithButtonName(Quorvane::IWeppUIButton* button, const std::string& buttonName) override;
    void SkipIntro();

    // Local time in ticks of 100 ns since the start of year 1.
    static int64_t LocalNowTicks();
    // The DeltaDNA event "levelUp" for the given level: an empty skin name, the level as text and
    // as the user level.
    static void SendLevelUp(int level);
    // Opens the debug level popup of the dating half; the composition root installs it.
    static void SetDebugLevelPopup(std::function<void()> show);
    // Opens the installed debug level popup (the map opens it too); logs when none is.
    static void OpenDebugLevelPopup();

    Engine::Ref<Engine::SceneObject> m_IntroButton;
    std::string IntroEnterKey = "IntroEnterKey";
    bool hasPlayedIntro = false;

private:
};

} // namespace Game
