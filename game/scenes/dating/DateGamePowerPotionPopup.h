#pragma once

// The popup before each dating level: the level's number and hard mark, the stock of love potions
// and the choice to use one for this level (or, with none left, a rewarded video that gives one).
// Closing it (close or play button, back key) starts the level: the stock loses the chosen potion
// and OnPowerPopupClose reports the choice, each exactly once however many closes arrive, and the
// potion-fly effect is left behind for the level loop. In the fourth tutorial task the potion must
// be chosen and stays chosen.

#include "engine/scene/Object.h"
#include "game/scenes/dating/DateGameProwerPotionFly.h"
#include "studio/core/WeppPublishing.h"
#include "studio/ui/WeppGenericPopupBase.h"
#include "studio/ui/WeppTweenBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Text;
}

namespace Game {

class GameGlobalData;
class GameRecordStateModel;

class DateGamePowerPotionPopup : public Quorvane::WeppGenericPopupBase, public Quorvane::IWeppLockableStateControl {
public:
    enum class PowerState : int { ShowNumber = 0, RV = 1, Add = 2 };

    static constexpr const char* UseKey = "power_popup_use";
    static constexpr const char* CloseKey = "close_power_popup";
    static constexpr const char* RvKey = "Power_Popup_RV";
    static constexpr float PlayButtonDelay = 1.5f;
    static constexpr float RvRequestGap = 0.5f;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void Init() override;
    void OnShowFinished() override;
    void CloseBtnClick() override;
    void ClosePopup() override;
    void OnButtonClickWithButtonId(WeppUIButtonID buttonId) override;
    void OnButtonClickWithButtonName(const std::string& buttonName) override;
    bool OnBackButtonPress() override;

    std::string GetRVKey() override { return RvKey; }
    void OnRvReleased() override;

    void InitPowerState();
    void InitUI();
    void PlayPower();
    // Toggles the choice; in the fourth tutorial task a chosen potion stays chosen.
    void UsePower();
    void ShowRV();

    bool UsePowerPotion() const { return usePowerPotion; }
    PowerState CurPowerState() const { return powerState; }

    // The clock of the ten-day rule and the video gap, in DateTime ticks; tests set their own.
    static inline std::function<int64_t()> NowTicks;

    std::shared_ptr<GameRecordStateModel> RecordStateModel;
    std::shared_ptr<GameGlobalData> gameGlobalData;
    std::shared_ptr<Quorvane::UpdateRvStatusSignal> refreshRvSignal;

    std::function<void(bool)> OnPowerPopupClose;

    // Set in the template.
    Engine::Ref<Engine::Text> Title_text;
    Engine::Ref<Engine::Text> Number_text;
    Engine::Ref<Engine::Text> Content_text;
    Engine::Ref<Engine::Text> PlayBtn_text;
    Engine::Ref<DateGameProwerPotionFly> flyEffect;
    Engine::Ref<DateGameProwerPotionReplayEffect> replayEffect;
    Engine::Ref<Engine::SceneObject> Hard_Root;
    Engine::Ref<Engine::SceneObject> potioncount_num;
    Engine::Ref<Engine::SceneObject> potioncount_RV;
    Engine::Ref<Engine::SceneObject> potioncount_add;
    Engine::Ref<Engine::SceneObject> potioncount_use;
    Engine::Ref<Engine::SceneObject> potionbg_up;
    Engine::Ref<Engine::SceneObject> potionbg_down;
    Engine::Ref<Engine::SceneObject> play_btn;
    Engine::Ref<Engine::SceneObject> m_CloseButton;
    Engine::Ref<Engine::SceneObject> popup_mask;
    Engine::Ref<Engine::SceneObject> handTip;
    Engine::Ref<Quorvane::WeppTweenScale> m_PowerButtonTweenScale;

    int _RVAddPowerNumber = 1;
    int powerNumber = 0;
    PowerState powerState = PowerState::ShowNumber;
    bool IsFourthTask = false;
    bool usePowerPotion = false;

private:
    bool m_closed = false;
    int64_t m_ShowRVTicks = INT64_MIN / 2;
    Platform::Ioc::Connection m_refreshConnection;
};

} // namespace Game
