/*
 * Settles which language the game runs in and passes its column name on to WeppLocalization.
 * LoadLanguage prefers the stored member name and otherwise asks the device, by locale text on
 * Android and by the engine's system language elsewhere. SetLanguage stores a new choice and
 * selects it at once. Both write the shared m_Language, while m_LanguageLoaded stops LoadLanguage
 * once the table is in.
 */
#include "studio/core/WeppLanguageSetting.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/settings/StoredSettings.h"
#include "studio/core/WeppCommonAndroid.h"
#include "studio/core/WeppLocalization.h"

#include <array>
#include <optional>
#include <utility>

namespace Quorvane {
namespace {

using Game::WeppLanguage;
using L = WeppLanguage;

// Must equal the number of WeppLanguage members, whose values run from 0 to 10 without a gap;
// MemberNamed casts each index below it to a member.
constexpr int MemberCount = 11;

// Tested in this order; the first beginning that matches wins.
const std::array<std::pair<const char*, WeppLanguage>, 11> s_deviceTexts{{
    {"zh_CN", L::ChineseSimplified},
    {"ja", L::Japanese},
    {"ko", L::Korean},
    {"zh_TW", L::ChineseTraditional},
    {"zh_HK", L::ChineseTraditional},
    {"ru", L::Russia},
    {"fr", L::French},
    {"it", L::Italien},
    {"de", L::German},
    {"es", L::Spanish},
    {"pt", L::Portuguese},
}};

std::optional<WeppLanguage> MemberNamed(const std::string& name)
{
    for (int i = 0; i < MemberCount; ++i)
        if (Game::ToString(static_cast<WeppLanguage>(i)) == name)
            return static_cast<WeppLanguage>(i);
    return std::nullopt;
}

} // namespace

std::string WeppLanguageSetting::GetLanguageName(WeppLanguage language)
{
    switch (language) {
    case L::ChineseSimplified:
        return "language_zh_hans";
    case L::Japanese:
        return "language_ja";
    case L::Korean:
        return "language_ko";
    case L::ChineseTraditional:
        return "language_zh_hant";
    case L::Russia:
        return "language_ru";
    case L::French:
        return "language_fr";
    case L::Italien:
        return "language_it";
    case L::German:
        return "language_de";
    case L::Spanish:
        return "language_es";
    case L::Portuguese:
        return "language_pt";
    // English comes here too, as does a value outside the enumeration.
    default:
        return Localization::WeppLocalization::DEFAULT_LANGUAGE;
    }
}

WeppLanguage WeppLanguageSetting::LanguageOfSystem(Engine::SystemLanguage language)
{
    using S = Engine::SystemLanguage;
    switch (language) {
    case S::Chinese:
        return L::ChineseSimplified;
    case S::Japanese:
        return L::Japanese;
    case S::Korean:
        return L::Korean;
    case S::French:
        return L::French;
    case S::German:
        return L::German;
    case S::Spanish:
        return L::Spanish;
    case S::Portuguese:
        return L::Portuguese;
    case S::Italian:
        return L::Italien;
    case S::Russian:
        return L::Russia;
    default:
        return L::English;
    }
}

// Only the beginning counts, so "fr_CA" gives French. The count limits the rows tried: "zh_TW" is
// the fourth row, so a count of 3 gives English and 4 gives ChineseTraditional. A count above the
// table's size is cut to it, and zero or less gives English.
WeppLanguage WeppLanguageSetting::LanguageOfDeviceText(const std::string& text, int count)
{
    for (int i = 0; i < count && i < static_cast<int>(s_deviceTexts.size()); ++i)
        if (text.starts_with(s_deviceTexts[static_cast<size_t>(i)].first))
            return s_deviceTexts[static_cast<size_t>(i)].second;
    return L::English;
}

WeppLanguage WeppLanguageSetting::GetDeviceLanguage()
{
    if (Engine::Application::Platform() == Engine::RuntimePlatform::Android)
        return LanguageOfDeviceText(WeppCommonAndroid::GetCurrentLanguage(), static_cast<int>(s_deviceTexts.size()));
    return LanguageOfSystem(Engine::Application::Language());
}

void WeppLanguageSetting::LoadLanguage()
{
    if (m_LanguageLoaded)
        return;
    m_Language = L::English;
    WeppLanguage language = L::English;
    if (Engine::StoredSettings::HasKey(SAVEKEY)) {
        const std::string stored = Engine::StoredSettings::GetString(SAVEKEY);
        if (std::optional<WeppLanguage> member = MemberNamed(stored))
            language = *member;
        else
            Engine::Debug::LogWarning("WeppLanguageSetting->LoadLanguage: the stored language [" + stored +
                                      "] is no language; English is used");
    } else {
        // The device's language is not stored, so a later start asks the device again until
        // SetLanguage has written a choice.
        language = GetDeviceLanguage();
    }
    m_Language = language;
    Localization::WeppLocalization::SetLanguage(GetLanguageName(language));
    // Stays false while the table is not loaded, which lets a later call go through the whole
    // choice again.
    m_LanguageLoaded = Localization::WeppLocalization::IsDictionaryLoaded();
}

void WeppLanguageSetting::SetLanguage(WeppLanguage language)
{
    // Stores the member name, such as "French", not the column name "language_fr", because
    // MemberNamed looks for member names.
    Engine::StoredSettings::SetString(SAVEKEY, Game::ToString(language));
    m_Language = language;
    Localization::WeppLocalization::SetLanguage(GetLanguageName(language));
}

// Leaves the stored choice and the selected column alone; the next LoadLanguage reads the choice
// back.
void WeppLanguageSetting::Reset()
{
    m_Language = L::English;
    m_LanguageLoaded = false;
}

} // namespace Quorvane
