/*
 * Reads and changes the saved game record held in _data. Setters change a field and then call
 * Save, so each change is stored at once, while getters only look values up. Free-form values live
 * in four maps, one for each value type, and visited scenes and finished tips are kept as strings
 * of entries that each begin with a semicolon.
 */
#include "game/shell/GameRecordStateModel.h"

#include "studio/core/WeppLocalization.h"

#include <algorithm>

namespace Game {
namespace {

// Replaces the key's entry of one store.
template <class T> void Put(std::map<std::string, T>& store, const std::string& key, T value)
{
    // emplace does not overwrite an existing key, so the old entry has to go first.
    store.erase(key);
    store.emplace(key, std::move(value));
}

// A missing key gives 0, false or an empty string, the same as a stored one; HasKey tells them
// apart.
template <class T> T Find(const std::map<std::string, T>& store, const std::string& key)
{
    auto found = store.find(key);
    return found == store.end() ? T{} : found->second;
}

} // namespace

void GameRecordStateModel::SetCurrentStar(int value)
{
    // The inner max keeps the upper bound from falling below 0, which clamp requires. With maxStar
    // 5 a value of 7 becomes 5; with maxStar -1 it becomes 0.
    _data.currentStar = std::clamp(value, 0, std::max(0, _data.maxStar));
    Save();
}

void GameRecordStateModel::SetMaxStar(int value)
{
    _data.maxStar = value;
    // The new maximum is already in place, so setting the same count again clamps it: 8 stars
    // under a new maximum of 5 become 5.
    if (value < _data.currentStar)
        SetCurrentStar(_data.currentStar);
    Save();
}

void GameRecordStateModel::SetCharacterFans(int value)
{
    // Read before the overwrite, so going from 100 to 150 fans passes 100 on as the last count.
    const int previous = _data.characterFans;
    _data.characterFans = value;
    SetLastCharacterFans(previous);
    Save();
}

std::string GameRecordStateModel::CountryName() const { return Quorvane::GameLocalization::Get(_data.contryCode); }

// The other maps are not touched, so one key can hold an int and a float side by side, and GetInt
// does not see the float.
void GameRecordStateModel::SetData(const std::string& key, int value)
{
    Put(_data.intKeyValueDic, key, value);
    Save();
}

void GameRecordStateModel::SetData(const std::string& key, bool value)
{
    Put(_data.boolKeyValueDic, key, value);
    Save();
}

void GameRecordStateModel::SetData(const std::string& key, float value)
{
    Put(_data.floatKeyValueDic, key, value);
    Save();
}

void GameRecordStateModel::SetData(const std::string& key, const std::string& value)
{
    Put(_data.stringKeyValueDic, key, value);
    Save();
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
    // Returning when nothing changes keeps a visited scene from being added twice and skips the
    // save.
    if (first == isFirst)
        return;
    std::string entry = ";";
    entry += ToString(scene);
    std::string& scenes = _data.firstEnterScenes;
    if (!isFirst) {
        scenes += entry;
    } else {
        // After an erase the rest of the string moves up to the same index, so the search goes on
        // from there.
        for (size_t at = scenes.find(entry); at != std::string::npos; at = scenes.find(entry, at))
            scenes.erase(at, entry.size());
    }
    Save();
}

void GameRecordStateModel::SetFinishedPhotoGestureTips(const std::string& tip)
{
    // Tips are appended without a duplicate check: "a" and then "b" give ";a;b".
    _data.finishedPhotoGestureTips += ";" + tip;
    Save();
}

std::string GameRecordStateModel::GetRoleNameByRoleID(const std::string& roleIdName) const
{
    auto found = _data.roleNameDic.find(roleIdName);
    // An id without a stored name is returned as the name itself.
    return found == _data.roleNameDic.end() ? roleIdName : found->second;
}

GameData& GameData::Instance()
{
    // Built on the first call and shared by all callers, who get a reference to the same object.
    static GameData instance;
    return instance;
}

} // namespace Game
