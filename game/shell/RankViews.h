#pragma once

// The row views of the rank popups: a leaderboard row, a country row, a category tab button and a
// debug-panel row. Scene references may be absent; the views skip what their object lacks.

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/kernel/GameView.h"
#include "game/model/record/RankCharacterData.h"
#include "game/shell/GameCountryScore.h"
#include "studio/ui/WeppUINormalButton.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Game {

class GameGlobalData;
class GameRecordStateModel;

// Sets `image` to the sprite at `path` (logged and unchanged when there is none).
void SetRankSprite(Engine::Image* image, const std::string& path, bool nativeSize);
// Shows or hides the object of a scene reference that may be absent.
void SetShown(Engine::Component* component, bool shown);
void SetShown(Engine::SceneObject* object, bool shown);

// A leaderboard row: position (medal sprites for 1 to 3), name, fans and head picture; the
// player's own row is highlighted and shows the player's portrait.
class RankItemButton : public Quorvane::WeppUINormalButton {
public:
    static constexpr const char* ResourceName = "RankItem";

    // The player's portrait for the own row: by default the live portrait grabber's last capture;
    // a test may set its own. Without a portrait the row keeps its head picture.
    static inline std::function<std::shared_ptr<Engine::Sprite>()> PlayerHeadSource;
    static std::shared_ptr<Engine::Sprite> PlayerHead();

    // A row made from the "RankItem" template (or an empty object) under `parent`, at rest pose.
    static RankItemButton* Create(Engine::Transform* parent, const RankCharacterData& row);

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void OnClick() override { WeppUINormalButton::OnClick(); }

    void SetData();
    void SetNumber();
    void UpdateName(const std::string& name);
    void OnVideoButtonClick() {}

    int Index() const { return m_Index; }
    void SetIndex(int value) { m_Index = value; }

    std::shared_ptr<GameGlobalData> globalData;
    std::shared_ptr<GameRecordStateModel> recordStateModel;

    Engine::Ref<Engine::Image> bgImage1;
    Engine::Ref<Engine::Image> bgImage;
    Engine::Ref<Engine::Image> rankIcon;
    Engine::Ref<Engine::Text> rankText;
    Engine::Ref<Engine::Image> Country;
    Engine::Ref<Engine::Image> headIcon;
    Engine::Ref<Engine::Image> headBg;
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Text> scoreText;
    Engine::Ref<Engine::SceneObject> videoNew;
    Engine::Ref<Quorvane::WeppUINormalButton> videoButton;

    int level = 0;
    RankCharacterData MyData;
    int videoDataIndex = 0;

private:
    int m_Index = 0;
    int m_videoClick = 0;
};

// A country row: flag, name, score and position (medal icons for 1 to 3).
class CountryItemButtton : public Vostrel::GameView {
public:
    static constexpr const char* ResourceName = "RankContryItem";

    static CountryItemButtton* Create(Engine::Transform* parent, const CountryData& data);

    void Start() override;
    void SetData(const CountryData& data);
    void SetNumber();
    void RefreshCountry();

    const CountryData& GetCountryData() const { return m_CountryData; }
    int Index() const { return m_Index; }
    void SetIndex(int value) { m_Index = value; }

    Engine::Ref<Engine::Image> m_FlagImage;
    Engine::Ref<Engine::Text> m_CountryText;
    Engine::Ref<Engine::Text> m_ScoreText;
    Engine::Ref<Engine::Image> rankIcon;
    Engine::Ref<Engine::Text> rankText;
    Engine::Ref<Engine::Image> m_Bg;
    Engine::Ref<Engine::Text> m_UpScore;
    std::shared_ptr<Engine::Sprite> commonSpr;
    std::shared_ptr<Engine::Sprite> focusSpr;

private:
    CountryData m_CountryData;
    int m_Index = 0;
};

enum class RankButtonCategory : int32_t { Gymnast = 0, Country = 1, Achievement = 2, Trophy = 3, None = 4 };

// A category tab: its icons take the focus or normal sprites, its text brown or white.
class RankCategoryButton : public Quorvane::WeppUINormalButton {
public:
    static constexpr Engine::Color SelectedTextColor{0.5686275f, 0.3764706f, 0.12156863f, 1.0f};

    void SetSelect(bool select);
    void OnClick() override;

    std::function<void(RankCategoryButton*)> onButtonClick;
    std::vector<std::shared_ptr<Engine::Sprite>> m_NormalSprites;
    std::vector<std::shared_ptr<Engine::Sprite>> m_FocusSprites;
    std::vector<Engine::Ref<Engine::Image>> m_Icons;
    Engine::Ref<Engine::Text> m_Text;
    RankButtonCategory m_category = RankButtonCategory::None;
    bool isSelect = false;
};

// A row of the debug panel: a test-mode score change.
class DebugItem : public Vostrel::GameView {
public:
    static constexpr const char* ResourceName = "DebugItem";

    void SetData(const std::string& flagName, int score, const std::string& countryGroup);

    Engine::Ref<Engine::Image> m_Flag;
    Engine::Ref<Engine::Text> m_Score;
    Engine::Ref<Engine::Text> m_Group;
    Engine::Ref<Engine::Text> m_Code;
};

} // namespace Game
