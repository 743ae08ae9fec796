// The stored-settings reader: any settings file loads (what cannot be read is kept aside), the
// store answers every kind of read, and what it saves reads back the same.

#include "engine/core/Files.h"
#include "engine/settings/StoredSettings.h"

#include "fuzz/FuzzSupport.h"

#include <cmath>
#include <cstdlib>

using Engine::SettingsStore;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto folder = Fuzz::ScratchFolder() / "settings";
    Engine::Files::DeleteDirectory(folder);
    Engine::Files::CreateDirectories(folder);
    if (!Engine::Files::WriteAllText(folder / SettingsStore::kFileName, Fuzz::Text(data, size)))
        return 0;

    SettingsStore store(folder);
    for (const char* key : {"a", "", "volume", "name"}) {
        (void)store.GetInt(key, 7);
        (void)store.GetFloat(key, 0.5f);
        (void)store.GetString(key, "x");
        (void)store.HasKey(key);
    }
    store.SetInt("fuzz", 1);
    try {
        store.Save();
    } catch (const Engine::StoredSettingsException&) {
        return 0; // the disk refused the write: the store's own, documented failure
    }

    // What was kept reads back as it was saved.
    SettingsStore reread(folder);
    if (reread.GetInt("fuzz") != 1)
        std::abort();
    for (const char* key : {"a", "volume", "name"}) {
        if (store.GetInt(key, 7) != reread.GetInt(key, 7) || store.GetString(key, "x") != reread.GetString(key, "x"))
            std::abort();
        const float before = store.GetFloat(key, 0.5f), after = reread.GetFloat(key, 0.5f);
        if (before != after && !(std::isnan(before) && std::isnan(after)))
            std::abort();
    }
    Fuzz::QuietLog::Forget();
    return 0;
}
