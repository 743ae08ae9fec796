#pragma once

// The localization tables every text of the game is read from. The multi-language table
// "GameLocalization" (a CSV text resource: a header of language column names, then one row per
// text key) is loaded on first use and one of its columns is selected; a language the table lacks
// falls back to a single-language key/value file named after the language, then to
// "language_en". A key with a row under "<key> Mobile" answers with that row's text. A key found
// nowhere answers with itself. The selected name is stored under "Language", so the next run
// starts in it. All state is class-wide and main-thread only.
//
// WeppLocalization is the studio's entry point; GameLocalization is a second one with its own
// separate tables and slightly different loading rules (below), whose texts are answered by
// WeppLocalization.

#include "framework/core/TextForm.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {
class TextAsset;
}

namespace Quorvane {

template <class T> class GameBetterList;

namespace Localization {

// Loads a text file by name in place of the built-in resources; no file gives no bytes.
using LoadFunction = std::function<std::vector<uint8_t>(const std::string& path)>;
using TextDictionary = std::unordered_map<std::string, std::string>;
using TableDictionary = std::unordered_map<std::string, std::vector<std::string>>;

// Fills "{0}", "{1}", ... of `format` with the values in order; "{{" and "}}" write braces. A
// placeholder without a value, or a brace that is neither, is kept as written and logged.
std::string CompositeFormat(std::string_view format, const std::vector<std::string>& values);

// One set of tables: the state both entry points keep, each in its own copy.
class LocalizationTables {
public:
    // Studio: WeppLocalization's loading rules. Game: GameLocalization's (see there).
    enum class Rules { Studio, Game };
    explicit LocalizationTables(Rules rules) : m_rules(rules) {}

    std::string Get(std::string_view key);
    bool Exists(std::string_view key);
    std::string Language();
    void SetLanguage(const std::string& value);
    bool IsDictionaryLoaded() const { return !mDictionary.empty() || !mOldDictionary.empty(); }
    const TableDictionary& Dictionary();
    void SetDictionary(TableDictionary dictionary);
    const std::vector<std::string>& KnownLanguages();
    bool LoadDictionary(const std::string& value);
    bool LoadAndSelect(const std::string& value);
    bool SelectLanguage(const std::string& language);
    void Load(const Engine::TextAsset* asset);
    void Set(const std::string& languageName, const std::vector<uint8_t>& bytes);
    void Set(const std::string& languageName, TextDictionary dictionary);
    bool LoadCSV(const Engine::TextAsset* asset, bool merge);
    bool LoadCSV(const std::vector<uint8_t>& bytes, const Engine::TextAsset* asset, bool merge);
    void AddCSV(const GameBetterList<std::string>& row, bool warnOnDuplicate);

    LoadFunction loadFunction;
    bool localizationHasBeenSet = false;

private:
    // The stored "Language" on first use.
    void EnsureLanguage();
    std::vector<uint8_t> LoadFile(const std::string& path) const;
    // The key/value table's text; null when it lacks the key.
    const std::string* OldText(const std::string& key) const;

    Rules m_rules;
    std::vector<std::string> mLanguages;
    TextDictionary mOldDictionary;
    TableDictionary mDictionary;
    int32_t mLanguageIndex = -1;
    std::string mLanguage;
    // "<key> Mobile" is built here, so a look-up allocates nothing once the buffer has grown.
    std::string m_variantKey;
    // Files found empty, told once each.
    mutable std::set<std::string> m_toldEmpty;
};

// The operations both entry points share, each over its owner's own tables.
template <class Owner> class LocalizationEntry {
public:
    static void SetLoadFunction(LoadFunction function) { Owner::Tables().loadFunction = std::move(function); }
    static bool localizationHasBeenSet() { return Owner::Tables().localizationHasBeenSet; }
    static std::string Localize(std::string_view key) { return Owner::Get(key); }
    static bool isActive() { return true; }
    static bool Exists(std::string_view key) { return Owner::Tables().Exists(key); }

    // Reading selects the stored language, or the first known one, when none is current yet.
    static std::string language() { return Owner::Tables().Language(); }
    static void SetLanguage(const std::string& value) { Owner::Tables().SetLanguage(value); }
    static const TableDictionary& dictionary() { return Owner::Tables().Dictionary(); }
    static void SetDictionary(TableDictionary value) { Owner::Tables().SetDictionary(std::move(value)); }
    static const std::vector<std::string>& knownLanguages() { return Owner::Tables().KnownLanguages(); }

    static bool LoadDictionary(const std::string& value) { return Owner::Tables().LoadDictionary(value); }
    static bool LoadAndSelect(const std::string& value) { return Owner::Tables().LoadAndSelect(value); }
    static bool SelectLanguage(const std::string& language) { return Owner::Tables().SelectLanguage(language); }
    // Reads the asset as a key/value file named after the asset.
    static void Load(const Engine::TextAsset* asset) { Owner::Tables().Load(asset); }
    static void Set(const std::string& languageName, const std::vector<uint8_t>& bytes)
    {
        Owner::Tables().Set(languageName, bytes);
    }
    static void Set(const std::string& languageName, TextDictionary dictionary)
    {
        Owner::Tables().Set(languageName, std::move(dictionary));
    }
    static bool LoadCSV(const Engine::TextAsset* asset, bool merge = false)
    {
        return Owner::Tables().LoadCSV(asset, merge);
    }
    static bool LoadCSV(const std::vector<uint8_t>& bytes, bool merge = false)
    {
        return Owner::Tables().LoadCSV(bytes, nullptr, merge);
    }
    static bool LoadCSV(const std::vector<uint8_t>& bytes, const Engine::TextAsset* asset, bool merge)
    {
        return Owner::Tables().LoadCSV(bytes, asset, merge);
    }
    static void AddCSV(const GameBetterList<std::string>& row, bool warnOnDuplicate)
    {
        Owner::Tables().AddCSV(row, warnOnDuplicate);
    }

    // Forgets the tables and the load function, as a new process starts.
    static void Reset() { Owner::Tables() = LocalizationTables(Owner::Rules); }
};

class WeppLocalization : public LocalizationEntry<WeppLocalization> {
public:
    static constexpr const char* DEFAULT_LANGUAGE = "language_en";
    static constexpr const char* TABLE_NAME = "GameLocalization";
    static constexpr std::string_view MOBILE_SUFFIX = " Mobile";
    static constexpr const char* LANGUAGE_KEY = "Language";

    // The text of the key in the current language, or the key itself.
    static std::string Get(std::string_view key) { return Tables().Get(key); }
    // Get(key) with "{0}", "{1}", ... filled with the values' texts.
    template <class... Values> static std::string Format(std::string_view key, const Values&... values)
    {
        return CompositeFormat(Get(key), {Vostrel::ToText(values)...});
    }
    static bool IsDictionaryLoaded() { return Tables().IsDictionaryLoaded(); }

private:
    friend class LocalizationEntry<WeppLocalization>;
    static constexpr LocalizationTables::Rules Rules = LocalizationTables::Rules::Studio;
    static LocalizationTables& Tables();
};

} // namespace Localization

// The second entry point: the same loading operations over tables of its own. Its texts come from
// WeppLocalization. Setting the language acts only on a new name and falls back to "language_en"
// when the name cannot be selected; loading marks the tables set after the first attempt whether
// the table loads or not, and a missing key/value file has no "language_en" fall-back.
class GameLocalization : public Localization::LocalizationEntry<GameLocalization> {
public:
    static std::string Get(std::string_view key) { return Localization::WeppLocalization::Get(key); }
    template <class... Values> static std::string Format(std::string_view key, const Values&... values)
    {
        return Localization::WeppLocalization::Format(key, values...);
    }

private:
    friend class Localization::LocalizationEntry<GameLocalization>;
    static constexpr Localization::LocalizationTables::Rules Rules = Localization::LocalizationTables::Rules::Game;
    static Localization::LocalizationTables& Tables();
};

} // namespace Quorvane
