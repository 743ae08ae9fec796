#pragma once

// Scene navigation for one run of the game (the open scene, the one before it, where back leads)
// and the rule whether an interstitial may be shown between two scenes. The game derives its own
// global data from it and binds one instance under both types.

#include "platform/ioc/InjectionBinder.h"
#include "studio/core/WeppGlobalRecordModel.h"
#include "studio/core/WeppIds.h"

#include <memory>

namespace Quorvane {

class WeppGlobalData {
public:
    WeppGlobalData() { ResetScenes(); }
    virtual ~WeppGlobalData() = default;

    void DeclareInjections(Platform::Ioc::Injections& in) { in(globalRecordModel); }

    // The scene a running switch is entering, from the start of the switch on.
    static inline Game::WeppSceneID EnterSceneID = Game::WeppSceneID::None;
    // Set on the first press of the cover page's start button.
    static inline bool m_GamePlayIsStarted = false;

    std::shared_ptr<WeppGlobalRecordModel> globalRecordModel;

    // No current and no front scene.
    virtual void Init() { ResetScenes(); }
    // True unless the switch leaves the cover page.
    virtual bool CanShowInterstitialBetweenScene(Game::WeppSceneID prevSceneId, Game::WeppSceneID /*nextSceneId*/)
    {
        return prevSceneId != Game::WeppSceneID::CoverPage;
    }
    virtual void ClearRvRelease() {}

    Game::WeppSceneID CurSceneID() const { return m_curSceneID; }
    // The scene that was current becomes the front scene.
    void SetCurSceneID(Game::WeppSceneID id)
    {
        m_frontSceneID = m_curSceneID;
        m_curSceneID = id;
    }
    Game::WeppSceneID FrontSceneID() const { return m_frontSceneID; }
    Game::WeppSceneID BackToSceneID() const { return m_BackToSceneID; }
    void SetBackToSceneID(Game::WeppSceneID id) { m_BackToSceneID = id; }

private:
    void ResetScenes()
    {
        m_curSceneID = Game::WeppSceneID::None;
        m_frontSceneID = Game::WeppSceneID::None;
    }

    Game::WeppSceneID m_curSceneID = Game::WeppSceneID::None;
    Game::WeppSceneID m_frontSceneID = Game::WeppSceneID::None;
    Game::WeppSceneID m_BackToSceneID = Game::WeppSceneID::None;
};

} // namespace Quorvane
