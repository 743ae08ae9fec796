#pragma once

// The game's own country list, read from the text resource "countryjson" (a JSON array of
// {"code", "en", "cn", "group"}), with the player's chosen country kept as a position in that list
// in the game record. It offers random and per-group picks for the simulated rankings, and a
// draw without replacement of "special" countries. GameCountryTool reads a two-letter country code
// from the device language. Both are single instances made on first use and kept for the run.

#include "platform/ioc/Signal.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Game {

class GameRecordStateModel;

enum class EGroupType : int32_t { A = 0, B = 1, C = 2, D = 3, E = 4, F = 5, G = 6 };
// "A" to "G"; the number as text for another value.
std::string ToString(EGroupType group);

class CountryJsonInfo {
public:
    static constexpr const char* CODE = "code";
    static constexpr const char* EN = "en";
    static constexpr const char* CN = "cn";
    static constexpr const char* GROUP = "group";
    static constexpr const char* FLAG_PATH = "Flags/{0}";

    CountryJsonInfo(std::string code, std::string en, std::string cn, std::string group);

    const std::string& Code() const { return m_code; }
    const std::string& En() const { return m_en; }
    const std::string& Cn() const { return m_cn; }
    const std::string& Group() const { return m_group; }
    // "Flags/" and the code in lower case.
    const std::string& IconPath() const { return m_iconPath; }

private:
    std::string m_code;
    std::string m_en;
    std::string m_cn;
    std::string m_group;
    std::string m_iconPath;
};

class CountryJsonData {
public:
    static constexpr const char* ResourceName = "countryjson";
    static constexpr const char* RecordCountryKey = "Record_Country_index";

    // Made with the studio root's game record on first use.
    static CountryJsonData& Instance();
    // Replaces the single instance (null: the next use makes a new one).
    static void ResetInstance(std::unique_ptr<CountryJsonData> instance = nullptr);

    // Stores 1 as the recorded country when the record has none yet, then reads the list. A
    // missing resource, text that is no JSON array, or elements without a text "code" leave those
    // entries out, logged; a repeated code keeps its first entry.
    explicit CountryJsonData(std::shared_ptr<GameRecordStateModel> record);

    int GetCountryCount() const { return static_cast<int>(m_countries.size()); }
    // Null outside 0 .. count - 1.
    const CountryJsonInfo* GetCountryInfoByIndex(int index) const;
    const CountryJsonInfo* GetCountryInfoByCode(const std::string& code) const;
    // The entry's English name, flag path or code; empty without such an entry.
    std::string GetCountryName(int index) const;
    std::string GetCountryIcon(int index) const;
    std::string GetCountryIcon(const std::string& code) const;
    std::string GetCountryCode(int index) const;

    // The recorded position, or -1 when the record holds none. Setting a different value tells
    // CountryChangeSignal; every set stores the value, which saves the record.
    int RecordCountryIndex() const;
    void SetRecordCountryIndex(int value);
    std::string GetRecordCountryName() const { return GetCountryName(RecordCountryIndex()); }
    std::string GetRecordCountryIcon() const { return GetCountryIcon(RecordCountryIndex()); }
    std::string RecordCountryCode() const { return GetCountryCode(RecordCountryIndex()); }

    // The first position with that flag path or code; 0, as for the first entry, when none has it.
    int CountryIconNameToIndex(const std::string& iconPath) const;
    int CountryCodeToIndex(const std::string& code) const;

    // A uniformly random position (0 for an empty list), and its flag path or code.
    int GetRandomCountryIndex() const;
    std::string GetRandomCountryIcon() const { return GetCountryIcon(GetRandomCountryIndex()); }
    std::string GetRadnomCountryCode() const { return GetCountryCode(GetRandomCountryIndex()); }

    // The entries of a group, in file order.
    std::vector<const CountryJsonInfo*> GetCountryJsonInfoListByGroup(EGroupType group) const;
    // The "US" entry, or null.
    const CountryJsonInfo* GetDefaultJsonInfo() const { return GetCountryInfoByCode("US"); }

    // Fifteen flag paths to draw from: the United States, Russia and Brazil twice, eight more once,
    // and the player's flag (Israel's when the player's flag is already in).
    void InitSpecialCountry();
    // Draws one without replacement; empty when the list is used up or was never built.
    std::string GetSpecialCountry();

    Platform::Ioc::Signal<> CountryChangeSignal;

private:
    void LoadCountries();

    std::shared_ptr<GameRecordStateModel> m_record;
    std::vector<CountryJsonInfo> m_countries;
    std::vector<std::string> m_specialCountries;
};

class GameCountryTool {
public:
    static GameCountryTool& Instance();

    // The device country on Android, "us" on every other platform.
    std::string GetCountrySimpleName() const;
    // The region of the device language that the studio's Android plug-in reports ("en_US" gives
    // "us") in lower case; "us" when the text has no region part of at least two letters, as for
    // the plug-in's default "en-US".
    std::string GetAndroidCountry() const;
};

} // namespace Game
