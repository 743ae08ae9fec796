/*
 * Answers texts by key in the selected language, from one of two stores: a table with a column per
 * language, or the key and text pairs of a single-language file. The first lookup loads what is
 * needed through SetLanguage, LoadAndSelect and LoadDictionary; SelectLanguage then turns the
 * language's name into a column index. An index of -1 switches table lookups off and leaves the
 * single-language texts to answer. The Rules value given to an instance decides how repeated
 * selections and failed loads are handled.
 */
#include "studio/core/WeppLocalization.h"

#include "engine/core/Debug.h"
#include "engine/core/Utf8.h"
#include "engine/resources/Resources.h"
#include "engine/settings/StoredSettings.h"
#include "studio/core/GameByteReader.h"

#include <charconv>

namespace Quorvane::Localization {
namespace {

std::string StoredLanguage(std::string_view defaultValue)
{
    return Engine::StoredSettings::GetString(WeppLocalization::LANGUAGE_KEY, defaultValue);
}

void StoreLanguage(const std::string& language)
{
    Engine::StoredSettings::SetString(WeppLocalization::LANGUAGE_KEY, language);
}

} // namespace

// Replaces {0}, {1} and so on by the values and turns doubled braces into single ones: "{0} of
// {{1}}" with the one value "3" gives "3 of {1}". Inserted values are not scanned again, so braces
// inside them stay as they are.
std::string CompositeFormat(std::string_view format, const std::vector<std::string>& values)
{
    std::string out;
    out.reserve(format.size());
    bool faulty = false;
    for (size_t i = 0; i < format.size(); ++i) {
        const char ch = format[i];
        if ((ch == '{' || ch == '}') && i + 1 < format.size() && format[i + 1] == ch) {
            out += ch;
            ++i;
            continue;
        }
        if (ch == '{') {
            const size_t close = format.find('}', i);
            size_t index = 0;
            const char* first = format.data() + i + 1;
            const char* last = close == std::string_view::npos ? first : format.data() + close;
            auto [end, error] = std::from_chars(first, last, index);
            // The whole text between the braces must be a number with a value behind it. With one
            // value, "{}", "{1}" and "{0:x}" all fail here and are copied unchanged, with one
            // warning for the whole text.
            if (close != std::string_view::npos && error == std::errc() && end == last && index < values.size()) {
                out += values[index];
                i = close;
                continue;
            }
            faulty = true;
        } else if (ch == '}') {
            faulty = true;
        }
        out += ch;
    }
    if (faulty)
        Engine::Debug::LogWarning("WeppLocalization->Format: the text [" + std::string(format) +
                                  "] has a placeholder without a value or a stray brace; it is kept as written");
    return out;
}

// Tries up to four places in turn: the mobile key in the table, the mobile key in the
// single-language texts, then the plain key in both. Without a hit the key itself is the answer,
// so a missing text shows up as its key.
std::string LocalizationTables::Get(std::string_view key)
{
    EnsureLanguage();
    // The mobile variant first; a row too short for the column goes on to the key itself.
    m_variantKey.assign(key);
    m_variantKey += WeppLocalization::MOBILE_SUFFIX;
    auto variant = mLanguageIndex != -1 ? mDictionary.find(m_variantKey) : mDictionary.end();
    if (variant != mDictionary.end()) {
        if (static_cast<size_t>(mLanguageIndex) < variant->second.size())
            return variant->second[static_cast<size_t>(mLanguageIndex)];
    } else if (const std::string* text = OldText(m_variantKey)) {
        return *text;
    }

    // Cutting the buffer back to the key's length removes the suffix without building a second
    // string. The buffer is a member, so two lookups must not run on one instance at the same
    // time.
    m_variantKey.resize(key.size());
    if (mLanguageIndex != -1) {
        // A row for the plain key ends the search even when it is too short: with column index 2
        // and only two texts, the key is returned.
        if (auto row = mDictionary.find(m_variantKey); row != mDictionary.end())
            return static_cast<size_t>(mLanguageIndex) < row->second.size()
                       ? row->second[static_cast<size_t>(mLanguageIndex)]
                       : std::string(key);
    }
    const std::string* text = OldText(m_variantKey);
    return text ? *text : std::string(key);
}

// Asks only whether a row or text is there under either key, so it can be true where Get answers
// the key because the row has no text in the selected column.
bool LocalizationTables::Exists(std::string_view key)
{
    EnsureLanguage();
    m_variantKey.assign(key);
    m_variantKey += WeppLocalization::MOBILE_SUFFIX;
    if (mDictionary.count(m_variantKey) || mOldDictionary.count(m_variantKey))
        return true;
    m_variantKey.resize(key.size());
    return mDictionary.count(m_variantKey) || mOldDictionary.count(m_variantKey);
}

std::string LocalizationTables::Language()
{
    if (mLanguage.empty()) {
        const std::vector<std::string>& known = KnownLanguages();
        mLanguage = StoredLanguage(known.empty() ? WeppLocalization::DEFAULT_LANGUAGE : known.front());
        // mLanguage goes in by reference while Set and SelectLanguage may assign it; they assign
        // the same name back, so it keeps its value.
        LoadAndSelect(mLanguage);
    }
    return mLanguage;
}

void LocalizationTables::SetLanguage(const std::string& value)
{
    if (m_rules == Rules::Game) {
        if (value == mLanguage)
            return;
        mLanguage = value;
        if (!LoadAndSelect(value))
            LoadAndSelect(WeppLocalization::DEFAULT_LANGUAGE);
        return;
    }
    // A repeated name loads again only while no dictionary is loaded, which gives an earlier
    // failed load another try.
    if (value != mLanguage || !IsDictionaryLoaded()) {
        mLanguage = value;
        LoadAndSelect(value);
    }
}

const TableDictionary& LocalizationTables::Dictionary()
{
    EnsureLanguage();
    return mDictionary;
}

// Changes neither the column index nor the known languages; a later SelectLanguage finds a column
// only if the table has a "KEY" row. An empty table lowers the flag that EnsureLanguage tests.
void LocalizationTables::SetDictionary(TableDictionary dictionary)
{
    mDictionary = std::move(dictionary);
    localizationHasBeenSet = !mDictionary.empty();
}

const std::vector<std::string>& LocalizationTables::KnownLanguages()
{
    // Loading fills mLanguages but selects no column; that is left to LoadAndSelect.
    if (!localizationHasBeenSet)
        LoadDictionary(StoredLanguage(WeppLocalization::DEFAULT_LANGUAGE));
    return mLanguages;
}

// Tries the table of all languages first, then a file named after the language. The table is
// skipped once the flag is set, and an empty name has no file to fall back on.
bool LocalizationTables::LoadDictionary(const std::string& value)
{
    if (!localizationHasBeenSet) {
        const bool loaded = LoadCSV(LoadFile(WeppLocalization::TABLE_NAME), nullptr, false);
        if (loaded || m_rules == Rules::Game)
            localizationHasBeenSet = true;
        if (loaded)
            return true;
    }
    if (value.empty())
        return false;
    std::vector<uint8_t> bytes = LoadFile(value);
    if (bytes.empty()) {
        if (m_rules == Rules::Game)
            return false;
        // The default language's file stands in, yet Set records its texts under the requested
        // name.
        bytes = LoadFile(WeppLocalization::DEFAULT_LANGUAGE);
    }
    Set(value, bytes);
    return m_rules == Rules::Game || IsDictionaryLoaded();
}

bool LocalizationTables::LoadAndSelect(const std::string& value)
{
    if (!value.empty()) {
        if (mDictionary.empty() && !LoadDictionary(value))
            return false;
        if (SelectLanguage(value))
            return true;
    }
    // A single-language file fills no "KEY" row, so SelectLanguage fails for it; its texts still
    // count as a success.
    if (!mOldDictionary.empty())
        return true;
    mOldDictionary.clear();
    mDictionary.clear();
    // Only an empty name forgets the stored language here; a name that failed leaves the entry in
    // place.
    if (value.empty())
        Engine::StoredSettings::DeleteKey(WeppLocalization::LANGUAGE_KEY);
    return false;
}

bool LocalizationTables::SelectLanguage(const std::string& language)
{
    // Reset before the search, so a name without a column leaves table lookups off instead of on
    // the previous language.
    mLanguageIndex = -1;
    auto header = mDictionary.find("KEY");
    if (header == mDictionary.end())
        return false;
    const std::vector<std::string>& columns = header->second;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (columns[i] != language)
            continue;
        // Without this, texts of an earlier single-language file would go on answering for keys
        // the table lacks.
        mOldDictionary.clear();
        // Rows are stored without their key cell, the header included, so one position fits both.
        // For a header of KEY, language_en, language_fr the French index is 1, and a row of yes,
        // Yes, Oui holds "Oui" at 1.
        mLanguageIndex = static_cast<int32_t>(i);
        mLanguage = language;
        StoreLanguage(language);
        return true;
    }
    return false;
}

void LocalizationTables::Load(const Engine::TextAsset* asset)
{
    if (!asset)
        return;
    GameByteReader reader(asset);
    Set(asset->Name(), reader.ReadDictionary());
}

void LocalizationTables::Set(const std::string& languageName, const std::vector<uint8_t>& bytes)
{
    GameByteReader reader(bytes);
    Set(languageName, reader.ReadDictionary());
}

void LocalizationTables::Set(const std::string& languageName, TextDictionary dictionary)
{
    mLanguage = languageName;
    StoreLanguage(languageName);
    mOldDictionary = std::move(dictionary);
    // mDictionary is not cleared here; the index of -1 is what keeps Get from reading a table
    // still held there.
    mLanguageIndex = -1;
    mLanguages = {languageName};
    if (m_rules == Rules::Studio)
        localizationHasBeenSet = !mOldDictionary.empty();
}

bool LocalizationTables::LoadCSV(const Engine::TextAsset* asset, bool merge)
{
    return asset && LoadCSV(asset->Bytes(), asset, merge);
}

bool LocalizationTables::LoadCSV(const std::vector<uint8_t>& bytes, const Engine::TextAsset* asset, bool merge)
{
    if (bytes.empty())
        return false;
    const std::string name = asset ? asset->Name() : std::string(WeppLocalization::TABLE_NAME);
    GameByteReader reader(bytes);
    GameBetterList<std::string>* header = reader.ReadCSV();
    // A usable header needs the key cell and at least one language. The check comes before any
    // clearing, so a bad header leaves the loaded table as it was.
    if (!header || header->size < 2) {
        Engine::Debug::LogWarning("WeppLocalization->LoadCSV: the table [" + name +
                                  "] has no header of keys and languages; it is not used");
        return false;
    }

    // A merge keeps the old rows only when the number of languages is equal: with three known, a
    // header of four cells keeps them and one of five clears them. Replacing rows is expected in a
    // merge, so duplicates are reported only otherwise.
    const bool keep = merge && static_cast<size_t>(header->size - 1) == mLanguages.size();
    if (!keep)
        mDictionary.clear();
    const bool warnOnDuplicate = !keep;

    (*header)[0] = "KEY";
    mLanguages.assign(header->buffer.begin() + 1, header->buffer.begin() + header->size);
    // The header goes in like any other row, under "KEY" whatever its first cell said, because
    // SelectLanguage looks for it there.
    AddCSV(*header, warnOnDuplicate);
    // Rows may hold fewer texts than there are languages (those languages have none); more texts
    // than languages, a file that is no text, or one that stops inside a row, are damage.
    const int columns = header->size;
    int rowNumber = 1;
    while (GameBetterList<std::string>* row = reader.ReadCSV()) {
        ++rowNumber;
        // The header counts as row 1, so the first row of texts is 2. A row that is too long is
        // still stored; its extra texts have no language column.
        if (row->size > columns)
            Engine::Debug::LogWarning("WeppLocalization->LoadCSV: the table [" + name + "] row " +
                                      std::to_string(rowNumber) + " [" + (*row)[0] + "] has " +
                                      std::to_string(row->size) + " columns of " + std::to_string(columns));
        AddCSV(*row, warnOnDuplicate);
    }
    // The decoded text serves only these checks: a warning does not undo the load, and the result
    // stays true. Reading bytes.back() relies on the empty check at the top.
    const std::u32string text =
        Engine::Utf8::Decode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (text.find(U'\0') != std::u32string::npos || text.find(Engine::Utf8::InvalidByte) != std::u32string::npos)
        Engine::Debug::LogWarning("WeppLocalization->LoadCSV: the table [" + name + "] is not UTF-8 text");
    else if (bytes.back() != '\n' && bytes.back() != '\r')
        Engine::Debug::LogWarning("WeppLocalization->LoadCSV: the table [" + name +
                                  "] stops inside its last row; it may be cut short");
    return true;
}

// Skips a row without a key or without a text cell. For a repeated key the later row replaces the
// earlier one, with or without the warning.
void LocalizationTables::AddCSV(const GameBetterList<std::string>& row, bool warnOnDuplicate)
{
    if (row.size < 2 || row[0].empty())
        return;
    const std::string& key = row[0];
    std::vector<std::string> texts(row.buffer.begin() + 1, row.buffer.begin() + row.size);
    auto found = mDictionary.find(key);
    if (found != mDictionary.end()) {
        found->second = std::move(texts);
        if (warnOnDuplicate)
            Engine::Debug::LogWarning("Localization key '" + key + "' is already present");
        return;
    }
    try {
        mDictionary.emplace(key, std::move(texts));
    } catch (const std::exception& e) {
        Engine::Debug::LogError("Unable to add '" + key + "' to the Localization dictionary.\n" + e.what());
    }
}

void LocalizationTables::EnsureLanguage()
{
    if (!localizationHasBeenSet)
        SetLanguage(StoredLanguage(WeppLocalization::DEFAULT_LANGUAGE));
}

std::vector<uint8_t> LocalizationTables::LoadFile(const std::string& path) const
{
    // An installed loadFunction replaces the built-in resources entirely; they are not asked when
    // it answers nothing or throws.
    if (loadFunction) {
        try {
            return loadFunction(path);
        } catch (...) {
            Engine::Debug::LogError("WeppLocalization->LoadFile: loading [" + path +
                                    "] failed: " + Engine::Debug::DescribeCurrentException() + "; it reads as empty");
            return {};
        }
    }
    std::shared_ptr<Engine::TextAsset> asset = Engine::Resources::Load<Engine::TextAsset>(path);
    // The insert succeeds only the first time for a path, so an empty file is reported once per
    // instance however often it is read.
    if (asset && asset->Bytes().empty() && m_toldEmpty.insert(path).second)
        Engine::Debug::LogWarning("WeppLocalization->LoadFile: [" + path + "] is empty");
    return asset ? asset->Bytes() : std::vector<uint8_t>{};
}

// The pointer leads into mOldDictionary and holds only until that is changed, so Get copies the
// text out at once.
const std::string* LocalizationTables::OldText(const std::string& key) const
{
    if (mOldDictionary.empty())
        return nullptr;
    auto found = mOldDictionary.find(key);
    return found != mOldDictionary.end() ? &found->second : nullptr;
}

LocalizationTables& WeppLocalization::Tables()
{
    static LocalizationTables tables(Rules);
    return tables;
}

} // namespace Quorvane::Localization

namespace Quorvane {

// A second instance beside WeppLocalization's, with its own dictionaries and selected column. Both
// read and write the stored language under the same LANGUAGE_KEY, so a selection in one is what
// the other finds when it next reads that entry.
Localization::LocalizationTables& GameLocalization::Tables()
{
    static Localization::LocalizationTables tables(Rules);
    return tables;
}

} // namespace Quorvane
