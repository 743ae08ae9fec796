#pragma once

// The game's enumerations of scenes, common buttons, sounds, languages and text styles, which the
// studio layer reads by value, with their member names for log lines.

#include <cstdint>
#include <optional>
#include <string>

namespace Game {

enum class WeppSceneID : int32_t {
    None = 0,
    CoverPage = 1,
    Map = 2,
    BasicSceneStart = 3,
    DressUp = 4,
    Makeup = 5,
    NailSalon = 6,
    Spa = 7,
    CoverShoot = 8,
    Gym = 9,
    Kiss = 10,
    Dance = 11,
    Hair = 12,
    BasicSceneEnd = 13,
    DateGameStart = 100,
    DateGame_Park = 101,
    DateGame_Nightclub = 102,
    DateGame_Home = 103,
    DateGame_Cinema = 104,
    DateGame_Restaurant = 105,
    DateGame_School = 106,
    DateGame_GYM = 107,
    DateGame_Shopping = 108,
    DateGameEnd = 200,
};

// Scenes between the range markers: the basic scenes (4 to 12) and the dating scenes (101 to 108).
// The markers themselves name no scene.
constexpr bool IsBasicScene(WeppSceneID id)
{
    return id > WeppSceneID::BasicSceneStart && id < WeppSceneID::BasicSceneEnd;
}
constexpr bool IsDateGameScene(WeppSceneID id)
{
    return id > WeppSceneID::DateGameStart && id < WeppSceneID::DateGameEnd && id <= WeppSceneID::DateGame_Shopping;
}

enum class WeppUIButtonID : int32_t {
    None = 0,
    Common_Back = 1,
    Common_Ok = 2,
    Common_Complete = 3,
    Common_Next = 4,
    Popup_Close = 100,
    Popup_Replay = 101,
};

enum class WeppAudioID : int32_t {
    None = 0,
    Button_Click_01 = 1001,
    Button_Click_02 = 1002,
    Button_Click_03 = 1003,
    Button_Click_04 = 1004,
    Button_Click_05 = 1005,
    Button_Click_06 = 1006,
    Button_Click_07 = 1007,
    Button_Click_08 = 1008,
    bgm_activites_music = 3001,
    bgm_cover_map_music = 3002,
    bgm_dategame_music = 3003,
    bgm_gym_club_music = 3004,
};

// The languages the game's texts come in; the localization module selects one.
enum class WeppLanguage : int32_t {
    English = 0,
    ChineseSimplified = 1,
    Japanese = 2,
    Korean = 3,
    ChineseTraditional = 4,
    Russia = 5,
    French = 6,
    Italien = 7,
    German = 8,
    Spanish = 9,
    Portuguese = 10,
};

// The house text styles of the font manager.
enum class GameFontStyle : int32_t { None = 0, Title = 1, Text = 2, PhotoText = 3 };

// The member's name; the number as text for a value without a member.
std::string ToString(WeppSceneID id);
std::string ToString(WeppUIButtonID id);
std::string ToString(WeppAudioID id);
std::string ToString(WeppLanguage language);
std::string ToString(GameFontStyle style);

// The scene id whose member name is `name` ("Makeup"), or nothing.
std::optional<WeppSceneID> ParseSceneID(const std::string& name);

} // namespace Game
