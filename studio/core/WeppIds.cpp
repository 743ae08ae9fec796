/*
 * Gives the game's enumerations their names as text through constant tables, one per enumeration,
 * and finds a scene by such a name. Each ToString overload hands its table to one shared search,
 * and ParseSceneID goes the other way by naming values until one matches. Nothing here changes
 * after start-up, so the order of calls does not matter.
 */
#include "studio/core/WeppIds.h"

#include <array>
#include <utility>

namespace Game {
namespace {

// A linear scan in which the first row with the value wins. A value outside the table becomes its
// number: Makeup gives "Makeup", while a scene value of 14 gives "14".
template <class E, size_t N> std::string NameIn(const std::array<std::pair<E, const char*>, N>& names, E id)
{
    for (const auto& [value, name] : names)
        if (value == id)
            return name;
    return std::to_string(static_cast<int32_t>(id));
}

using S = WeppSceneID;
// The row count is part of the type, so a new member needs both its row and a higher count; a row
// too many does not compile. A member left without a row would read as its number.
const std::array<std::pair<S, const char*>, 24> s_sceneNames{{
    {S::None, "None"},
    {S::CoverPage, "CoverPage"},
    {S::Map, "Map"},
    {S::BasicSceneStart, "BasicSceneStart"},
    {S::DressUp, "DressUp"},
    {S::Makeup, "Makeup"},
    {S::NailSalon, "NailSalon"},
    {S::Spa, "Spa"},
    {S::CoverShoot, "CoverShoot"},
    {S::Gym, "Gym"},
    {S::Kiss, "Kiss"},
    {S::Dance, "Dance"},
    {S::Hair, "Hair"},
    {S::BasicSceneEnd, "BasicSceneEnd"},
    {S::DateGameStart, "DateGameStart"},
    {S::DateGame_Park, "DateGame_Park"},
    {S::DateGame_Nightclub, "DateGame_Nightclub"},
    {S::DateGame_Home, "DateGame_Home"},
    {S::DateGame_Cinema, "DateGame_Cinema"},
    {S::DateGame_Restaurant, "DateGame_Restaurant"},
    {S::DateGame_School, "DateGame_School"},
    {S::DateGame_GYM, "DateGame_GYM"},
    {S::DateGame_Shopping, "DateGame_Shopping"},
    {S::DateGameEnd, "DateGameEnd"},
}};

using B = WeppUIButtonID;
const std::array<std::pair<B, const char*>, 7> s_buttonNames{{
    {B::None, "None"},
    {B::Common_Back, "Common_Back"},
    {B::Common_Ok, "Common_Ok"},
    {B::Common_Complete, "Common_Complete"},
    {B::Common_Next, "Common_Next"},
    {B::Popup_Close, "Popup_Close"},
    {B::Popup_Replay, "Popup_Replay"},
}};

const std::array<std::pair<WeppAudioID, const char*>, 13> s_audioNames{{
    {WeppAudioID::None, "None"},
    {WeppAudioID::Button_Click_01, "Button_Click_01"},
    {WeppAudioID::Button_Click_02, "Button_Click_02"},
    {WeppAudioID::Button_Click_03, "Button_Click_03"},
    {WeppAudioID::Button_Click_04, "Button_Click_04"},
    {WeppAudioID::Button_Click_05, "Button_Click_05"},
    {WeppAudioID::Button_Click_06, "Button_Click_06"},
    {WeppAudioID::Button_Click_07, "Button_Click_07"},
    {WeppAudioID::Button_Click_08, "Button_Click_08"},
    {WeppAudioID::bgm_activites_music, "bgm_activites_music"},
    {WeppAudioID::bgm_cover_map_music, "bgm_cover_map_music"},
    {WeppAudioID::bgm_dategame_music, "bgm_dategame_music"},
    {WeppAudioID::bgm_gym_club_music, "bgm_gym_club_music"},
}};

using L = WeppLanguage;
// These spellings are also save data: WeppLanguageSetting stores them as the player's choice and
// compares them exactly, so changing one makes a choice stored earlier unreadable.
const std::array<std::pair<L, const char*>, 11> s_languageNames{{
    {L::English, "English"},
    {L::ChineseSimplified, "ChineseSimplified"},
    {L::Japanese, "Japanese"},
    {L::Korean, "Korean"},
    {L::ChineseTraditional, "ChineseTraditional"},
    {L::Russia, "Russia"},
    {L::French, "French"},
    {L::Italien, "Italien"},
    {L::German, "German"},
    {L::Spanish, "Spanish"},
    {L::Portuguese, "Portuguese"},
}};

const std::array<std::pair<GameFontStyle, const char*>, 4> s_fontStyleNames{{
    {GameFontStyle::None, "None"},
    {GameFontStyle::Title, "Title"},
    {GameFontStyle::Text, "Text"},
    {GameFontStyle::PhotoText, "PhotoText"},
}};

} // namespace

std::string ToString(WeppSceneID id) { return NameIn(s_sceneNames, id); }
std::string ToString(WeppUIButtonID id) { return NameIn(s_buttonNames, id); }
std::string ToString(WeppAudioID id) { return NameIn(s_audioNames, id); }
std::string ToString(WeppLanguage language) { return NameIn(s_languageNames, language); }
std::string ToString(GameFontStyle style) { return NameIn(s_fontStyleNames, style); }

// Tries the values from None (0) to DateGameEnd (200) and compares each text exactly, case
// included: "Makeup" is found at 5, "makeup" is not. A scene added above DateGameEnd would need a
// higher end for the loop.
std::optional<WeppSceneID> ParseSceneID(const std::string& name)
{
    for (int32_t value = static_cast<int32_t>(WeppSceneID::None);
         value <= static_cast<int32_t>(WeppSceneID::DateGameEnd); ++value)
        if (ToString(static_cast<WeppSceneID>(value)) == name)
            return static_cast<WeppSceneID>(value);
    return std::nullopt;
}

} // namespace Game
