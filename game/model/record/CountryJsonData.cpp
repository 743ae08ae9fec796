/*
 * Loads the country list from a JSON resource and answers look-ups by position, code, icon path
 * and group. The player's choice is stored in the game record as a position in that list, so the
 * order of the resource's entries matters to saved games. A separate pile of flag icons is filled
 * by InitSpecialCountry and emptied draw by draw through GetSpecialCountry, so the filling must
 * come first. GameCountryTool works independently of the list and derives a two-letter country
 * code from the Android language setting.
 */
#include "game/model/record/CountryJsonData.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "game/model/record/GameRecordStateModel.h"
#include "studio/core/WeppCommonAndroid.h"
#include "studio/core/WeppRoot.h"

#include <algorithm>
#include <cctype>

namespace Game {
namespace {

// Null until Instance is first called, and again after ResetInstance with null, in which case the
// next Instance call builds a new object.
std::unique_ptr<CountryJsonData>& Slot()
{
    static std::unique_ptr<CountryJsonData> instance;
    return instance;
}

std::string Lower(std::string text)
{
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF, which plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A member's text form: strings as they are, other values as JSON text, absent ones empty.
std::string TextOf(const Platform::Json::Value& element, const char* name)
{
    auto found = element.find(name);
    if (found == element.end() || found->is_null())
        return {};
    // A number 3 becomes "3", so codes and groups need not be quoted in the resource.
    return found->is_string() ? found->get<std::string>() : found->dump();
}

} // namespace

// Value 0 gives "A"; a value outside the groups gives its decimal text, such as "-1", which is no
// group letter.
std::string ToString(EGroupType group)
{
    const int value = static_cast<int>(group);
    if (value < 0 || value > static_cast<int>(EGroupType::G))
        return std::to_string(value);
    return std::string(1, static_cast<char>('A' + value));
}

// The icon path is built from m_code, as the parameter has already been moved from; m_code must
// therefore stay declared before m_iconPath. Code "US" gives "Flags/us".
CountryJsonInfo::CountryJsonInfo(std::string code, std::string en, std::string cn, std::string group)
    : m_code(std::move(code)), m_en(std::move(en)), m_cn(std::move(cn)), m_group(std::move(group)),
      m_iconPath("Flags/" + Lower(m_code))
{
}

// The record is fetched once, when the object is built, and kept; a record bound later is seen
// only after ResetInstance.
CountryJsonData& CountryJsonData::Instance()
{
    if (!Slot())
        Slot() = std::make_unique<CountryJsonData>(Quorvane::WeppRoot::GetInstance<GameRecordStateModel>());
    return *Slot();
}

// Destroys the previous object, so references and CountryJsonInfo pointers obtained from it end
// here.
void CountryJsonData::ResetInstance(std::unique_ptr<CountryJsonData> instance) { Slot() = std::move(instance); }

CountryJsonData::CountryJsonData(std::shared_ptr<GameRecordStateModel> record) : m_record(std::move(record))
{
    // A player who chose a country keeps it from one run to the next.
    if (m_record && !m_record->HasKey(RecordCountryKey))
        SetRecordCountryIndex(1);
    // The default index above is stored before the list is read, so it is not checked against the
    // list's length.
    LoadCountries();
}

// A missing or malformed resource is logged and leaves the list without new entries; look-ups then
// give null, empty text or index 0.
void CountryJsonData::LoadCountries()
{
    auto text = Engine::Resources::Load<Engine::TextAsset>(ResourceName);
    if (!text) {
        Engine::Debug::LogError("CountryJsonData->LoadCountries: resource [countryjson] NOT found; no countries");
        return;
    }
    auto json = Platform::Json::Parse(text->Text());
    if (!json || !json->is_array()) {
        Engine::Debug::LogError("CountryJsonData->LoadCountries: [countryjson] is NOT a JSON array; no countries");
        return;
    }
    for (const Platform::Json::Value& element : *json) {
        if (element.is_null())
            continue;
        // An entry that is not an object is treated like one without a code and skipped with the
        // same warning.
        const std::string code = element.is_object() ? TextOf(element, CountryJsonInfo::CODE) : std::string();
        if (code.empty()) {
            Engine::Debug::LogWarning("CountryJsonData->LoadCountries: an entry without a code is skipped");
            continue;
        }
        // Skipped entries take no position, so indexes count the accepted entries only. The
        // comparison is case-sensitive: "US" and "us" would both be kept and share one icon path.
        if (GetCountryInfoByCode(code)) {
            Engine::Debug::LogWarning("CountryJsonData->LoadCountries: code [" + code +
                                      "] ALREADY listed; the first entry is kept");
            continue;
        }
        m_countries.emplace_back(code, TextOf(element, CountryJsonInfo::EN), TextOf(element, CountryJsonInfo::CN),
                                 TextOf(element, CountryJsonInfo::GROUP));
    }
}

// The -1 that RecordCountryIndex gives for "no choice" ends up as null here, and as empty text in
// the name, icon and code getters.
const CountryJsonInfo* CountryJsonData::GetCountryInfoByIndex(int index) const
{
    if (index < 0 || index >= GetCountryCount())
        return nullptr;
    return &m_countries[static_cast<size_t>(index)];
}

const CountryJsonInfo* CountryJsonData::GetCountryInfoByCode(const std::string& code) const
{
    for (const CountryJsonInfo& info : m_countries)
        if (info.Code() == code)
            return &info;
    return nullptr;
}

std::string CountryJsonData::GetCountryName(int index) const
{
    const CountryJsonInfo* info = GetCountryInfoByIndex(index);
    return info ? info->En() : std::string();
}

std::string CountryJsonData::GetCountryIcon(int index) const
{
    const CountryJsonInfo* info = GetCountryInfoByIndex(index);
    return info ? info->IconPath() : std::string();
}

std::string CountryJsonData::GetCountryIcon(const std::string& code) const
{
    const CountryJsonInfo* info = GetCountryInfoByCode(code);
    return info ? info->IconPath() : std::string();
}

std::string CountryJsonData::GetCountryCode(int index) const
{
    const CountryJsonInfo* info = GetCountryInfoByIndex(index);
    return info ? info->Code() : std::string();
}

int CountryJsonData::RecordCountryIndex() const
{
    if (!m_record || !m_record->HasKey(RecordCountryKey))
        return -1;
    return m_record->GetInt(RecordCountryKey);
}

void CountryJsonData::SetRecordCountryIndex(int value)
{
    // The comparison needs the old value, so it comes before the write. The signal is also
    // dispatched before the new index is stored, and without a record it is dispatched for any
    // value but -1.
    if (value != RecordCountryIndex())
        CountryChangeSignal.Dispatch();
    if (m_record)
        m_record->SetData(RecordCountryKey, value);
}

// An unknown path gives 0, the same answer as for the first country, so callers cannot tell the
// two apart. CountryCodeToIndex does the same.
int CountryJsonData::CountryIconNameToIndex(const std::string& iconPath) const
{
    for (size_t i = 0; i < m_countries.size(); ++i)
        if (m_countries[i].IconPath() == iconPath)
            return static_cast<int>(i);
    return 0;
}

int CountryJsonData::CountryCodeToIndex(const std::string& code) const
{
    for (size_t i = 0; i < m_countries.size(); ++i)
        if (m_countries[i].Code() == code)
            return static_cast<int>(i);
    return 0;
}

int CountryJsonData::GetRandomCountryIndex() const { return Engine::Random::Range(0, GetCountryCount()); }

std::vector<const CountryJsonInfo*> CountryJsonData::GetCountryJsonInfoListByGroup(EGroupType group) const
{
    // Groups are compared as text, so a country belongs to the group only if its entry holds
    // exactly that capital letter.
    const std::string name = ToString(group);
    std::vector<const CountryJsonInfo*> list;
    for (const CountryJsonInfo& info : m_countries)
        if (info.Group() == name)
            list.push_back(&info);
    return list;
}

// Refills the pile from scratch, dropping what was left. It holds fourteen fixed icons plus one:
// the player's own, or "Flags/il" when the player's is already among them. Icons listed twice have
// 2 chances in 15 on the first draw.
void CountryJsonData::InitSpecialCountry()
{
    m_specialCountries = {"Flags/us", "Flags/us", "Flags/ru", "Flags/ru", "Flags/br", "Flags/br", "Flags/ca",
                          "Flags/cn", "Flags/fr", "Flags/de", "Flags/jp", "Flags/ro", "Flags/hu", "Flags/bg"};
    const std::string mine = GetRecordCountryIcon();
    const bool listed =
        std::find(m_specialCountries.begin(), m_specialCountries.end(), mine) != m_specialCountries.end();
    m_specialCountries.push_back(listed ? std::string("Flags/il") : mine);
}

// Draws without putting back: after fifteen draws the pile is empty, and an empty string is
// returned until InitSpecialCountry runs again.
std::string CountryJsonData::GetSpecialCountry()
{
    if (m_specialCountries.empty())
        return {};
    const int at = Engine::Random::Range(0, static_cast<int>(m_specialCountries.size()));
    // The text is moved out before the erase, which shifts the later entries down over this
    // position.
    std::string drawn = std::move(m_specialCountries[static_cast<size_t>(at)]);
    m_specialCountries.erase(m_specialCountries.begin() + at);
    return drawn;
}

GameCountryTool& GameCountryTool::Instance()
{
    static GameCountryTool instance;
    return instance;
}

std::string GameCountryTool::GetCountrySimpleName() const
{
    return Engine::Application::Platform() == Engine::RuntimePlatform::Android ? GetAndroidCountry() : "us";
}

// Takes the part between the first and second underscore: "pt_BR" gives "br", and "zh_CN_#Hans"
// gives "cn".
std::string GameCountryTool::GetAndroidCountry() const
{
    const std::string language = Quorvane::WeppCommonAndroid::GetCurrentLanguage();
    Engine::Debug::LogError("androidcountry:" + language);
    const size_t split = language.find('_');
    if (split == std::string::npos)
        return "us";
    const size_t end = language.find('_', split + 1);
    const std::string region =
        language.substr(split + 1, end == std::string::npos ? std::string::npos : end - split - 1);
    // Regions that do not begin with two letters, such as the numeric one in "es_419", fall back
    // to "us".
    if (region.size() < 2 || !std::isalpha(static_cast<unsigned char>(region[0])) ||
        !std::isalpha(static_cast<unsigned char>(region[1])))
        return "us";
    return Lower(region.substr(0, 2));
}

} // namespace Game
