#pragma once

// The simple rank popup: 50 rows with fixed fan counts, the player first and random rivals after,
// one row added per frame from a row template.

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/kernel/GameView.h"
#include "game/shell/GameCommonButtons.h"

#include <memory>
#include <string>
#include <vector>

namespace Game {

class GameGlobalData;
class GameRecordStateModel;

struct GameRankData {
    int m_rank = 0;
    int m_head = 0; // the head picture number
    std::string m_name;
    int m_fans = 0;
};

// A row of the simple popup; absent parts are skipped.
class RankItem : public Vostrel::GameView {
public:
    // The medal of rows 1 to 3 (a copy of "ranking_1st", "ranking_2nd", "ranking_3rd"), or the number.
    void SetRank(int index);
    // A copy of the head picture "50head/NN".
    void SetHead(int index);
    void SetFans(int value);
    void SetRoleName(const std::string& name);

    Engine::Ref<Engine::SceneObject> m_bg1;
    Engine::Ref<Engine::Image> m_rankImg;
    Engine::Ref<Engine::Text> m_rankText;
    Engine::Ref<Engine::Image> m_headIcon;
    Engine::Ref<Engine::Text> m_name;
    Engine::Ref<Engine::Text> m_fans;
};

class RankPopup : public CommonGenericPopup {
public:
    static constexpr int Rows = 50;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Start() override;

    const std::vector<GameRankData>& RankList() const { return m_rankList; }
    const std::vector<Engine::Ref<RankItem>>& ItemList() const { return m_itemList; }

    // Named after the type it holds.
    std::shared_ptr<class Game::GameGlobalData> GameGlobalData;
    std::shared_ptr<GameRecordStateModel> recordStateModuel;

    Engine::Ref<Engine::SceneObject> m_parent;
    Engine::Ref<RankItem> m_template;
    Engine::Ref<Engine::SceneObject> m_grid;

private:
    void BuildRankList();
    static Engine::Routine LoadItems(Engine::Ref<RankPopup> self);

    std::vector<GameRankData> m_rankList;
    std::vector<Engine::Ref<RankItem>> m_itemList;
};

} // namespace Game
