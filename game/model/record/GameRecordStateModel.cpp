/*
 * Keeps the player's saved record (stars, fan counts, typed key-value stores, visited scenes) and
 * builds the two 50-row fan rankings from it. Setters change the data and then call SaveChange.
 * SetCharacterFans moves the old total into the last count; both rankings place the player by that
 * last count but show the current one. GetLastRankList also writes the new position into the
 * shared RankCharacterDataView.
 */
#include "game/model/record/GameRecordStateModel.h"

#include "engine/core/Random.h"
#include "game/model/record/GameRoleStateModel.h"
#include "game/model/record/RankData.h"
#include "studio/core/WeppLocalization.h"
#include "studio/core/WeppRoot.h"

#include <cstdio>

#include <algorithm>

namespace Game {
namespace {

// Replaces the key's entry of one store.
template <class T> void Put(std::map<std::string, T>& store, const std::string& key, T value)
{
    // The erase is needed because emplace leaves an existing key's value untouched.
    store.erase(key);
    store.emplace(key, std::move(value));
}

template <class T> T Find(const std::map<std::string, T>& store, const std::string& key)
{
    auto found = store.find(key);
    // A missing key reads as 0, false or an empty string, the same as such a stored value; HasKey
    // tells the two apart.
    return found == store.end() ? T{} : found->second;
}

constexpr int RankRows = 50;

// "50head/01" to "50head/50".
std::string HeadPicture(int n)
{
    char text[16];
    std::snprintf(text, sizeof text, "50head/%02d", n);
    return text;
}

std::string RandomRivalName()
{
    const auto& names = RankPlayerNames();
    // Names are drawn independently, so two rivals may share one. The table must not be empty, as
    // there would be no index to draw.
    return names[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(names.size())))];
}

// The display name of the role the player plays now (the role state's current role).
std::string PlayerName(const GameRecordStateModel& record)
{
    auto roles = Quorvane::WeppRoot::GetInstance<GameRoleStateModel>();
    return record.GetRoleNameByRoleID(ToString(roles ? roles->curGameRoleId() : GameRoleID::Wepp));
}

// Row n with its head picture: the player's under the role's name, or a rival with a random name.
RankCharacterData RankRow(int n, bool mine, int fans, const GameRecordStateModel& record)
{
    RankCharacterData row;
    row.Level = n;
    row.avatarImage = HeadPicture(n);
    row.isMy = mine;
    row.Name = mine ? PlayerName(record) : RandomRivalName();
    row.fansNum = fans;
    return row;
}

} // namespace

void GameRecordStateModel::SetCurrentStar(int value)
{
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // With a maximum of 5, a value of 7 is stored as 5.
    _data.currentStar = std::clamp(value, 0, std::max(0, _data.maxStar));
    SaveChange();
}

void GameRecordStateModel::SetMaxStar(int value)
{
    _data.maxStar = value;
    // The new maximum is stored already, so passing the current stars through their own setter
    // clamps them: 5 stars under a new maximum of 3 become 3.
    if (value < _data.currentStar)
        SetCurrentStar(_data.currentStar);
    SaveChange();
}

void GameRecordStateModel::SetCharacterFans(int value)
{
    // Setting the same total twice makes the last and current counts equal, which loses the
    // earlier difference.
    const int previous = _data.characterFans;
    _data.characterFans = value;
    SetLastCharacterFans(previous);
    SaveChange();
}

std::string GameRecordStateModel::CountryName() const { return Quorvane::GameLocalization::Get(_data.contryCode); }

void GameRecordStateModel::SetData(const std::string& key, int value)
{
    Put(_data.intKeyValueDic, key, value);
    SaveChange();
}

void GameRecordStateModel::SetData(const std::string& key, bool value)
{
    Put(_data.boolKeyValueDic, key, value);
    SaveChange();
}

void GameRecordStateModel::SetData(const std::string& key, float value)
{
    Put(_data.floatKeyValueDic, key, value);
    SaveChange();
}

// Pass a std::string here: a bare string literal converts to bool first and selects the bool
// overload.
void GameRecordStateModel::SetData(const std::string& key, const std::string& value)
{
    Put(_data.stringKeyValueDic, key, value);
    SaveChange();
}

int GameRecordStateModel::GetInt(const std::string& key) const { return Find(_data.intKeyValueDic, key); }
bool GameRecordStateModel::GetBool(const std::string& key) const { return Find(_data.boolKeyValueDic, key); }
float GameRecordStateModel::GetFloat(const std::string& key) const { return Find(_data.floatKeyValueDic, key); }
std::string GameRecordStateModel::GetString(const std::string& key) const { return Find(_data.stringKeyValueDic, key); }

bool GameRecordStateModel::HasKey(const std::string& key) const
{
    return _data.stringKeyValueDic.contains(key) || _data.intKeyValueDic.contains(key) ||
           _data.floatKeyValueDic.contains(key) || _data.boolKeyValueDic.contains(key);
}

bool GameRecordStateModel::firstEnterScene(WeppSceneID scene) const
{
    return _data.firstEnterScenes.find(ToString(scene)) == std::string::npos;
}

void GameRecordStateModel::SetFirstEnteredScene(WeppSceneID scene, bool isFirst)
{
    const bool first = firstEnterScene(scene);
    if (first == isFirst)
        return;
    std::string entry = ";";
    entry += ToString(scene);
    std::string& scenes = _data.firstEnterScenes;
    if (!isFirst) {
        scenes += entry;
    } else {
        // The search resumes at the same position because erasing pulls the following text into
        // it.
        for (size_t at = scenes.find(entry); at != std::string::npos; at = scenes.find(entry, at))
            scenes.erase(at, entry.size());
    }
    SaveChange();
}

void GameRecordStateModel::SetFinishedPhotoGestureTips(const std::string& tip)
{
    _data.finishedPhotoGestureTips += ";" + tip;
    SaveChange();
}

std::string GameRecordStateModel::GetRoleNameByRoleID(const std::string& roleIdName) const
{
    auto found = _data.roleNameDic.find(roleIdName);
    return found == _data.roleNameDic.end() ? roleIdName : found->second;
}

std::vector<RankCharacterData> GameRecordStateModel::GetLastRankList() const
{
    RankCharacterDataView& view = RankCharacterDataView::Instance();
    // RankRows doubles as the "not found yet" mark, so the first row below the current total sets
    // the index and later rows leave it alone.
    view.CharacterCurIndex = RankRows;
    bool placed = false;
    std::vector<RankCharacterData> rows;
    rows.reserve(RankRows);
    for (int n = 1; n <= RankRows; ++n) {
        // Rival totals fall from 9000 in row 1 to 180 in row 50. With 1000 last fans and 1500 now,
        // the player takes row 46 (900 is the first total below 1000) showing 1500, while
        // CharacterCurIndex becomes 43 (1440). A player who beats no row gets row 50.
        const int fans = 9180 - 180 * n;
        if (view.CharacterCurIndex == RankRows && fans < _data.characterFans)
            view.CharacterCurIndex = n;
        const bool mine = !placed && (fans < _data.lastCharacterFans || n == RankRows);
        placed = placed || mine;
        rows.push_back(RankRow(n, mine, mine ? _data.characterFans : fans, *this));
    }
    view.isLevelChanged = view.CharacterCurIndex != _data.characterLastIndex;
    return rows;
}

std::vector<RankCharacterData> GameRecordStateModel::GetRandomRankList() const
{
    std::vector<RankCharacterData> rows;
    rows.reserve(RankRows);
    for (int n = 1; n <= RankRows; ++n) {
        const bool mine = n == RankRows;
        // Rivals run from 1000 to 9640 fans, and the player enters as the last row with the old
        // total.
        rows.push_back(RankRow(n, mine, mine ? _data.lastCharacterFans : 180 * n + 820, *this));
    }
    std::sort(rows.begin(), rows.end(),
              [](const RankCharacterData& a, const RankCharacterData& b) { return a.fansNum > b.fansNum; });
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].Level = static_cast<int>(i) + 1;
        // Replaced after the sort so that the old total still decides the place. With 1050 last
        // fans the player ranks 49th, above the 1000 rival, whatever the current total. Level is
        // renumbered, but head pictures stay with their rows.
        if (rows[i].isMy)
            rows[i].fansNum = _data.characterFans;
    }
    return rows;
}

GameData& GameData::Instance()
{
    static GameData instance;
    return instance;
}

} // namespace Game
