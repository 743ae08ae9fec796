#include "framework/core/QvPlayerPrefs.h"

#include "engine/core/Debug.h"
#include "engine/settings/StoredSettings.h"

namespace Vostrel {
namespace {

// Runs a store operation; the store's own failure is logged and `fallback` answered.
template <class T, class F> T Guarded(F operation, T fallback)
{
    try {
        return operation();
    } catch (const Engine::StoredSettingsException& failure) {
        Engine::Debug::Log(std::string("Engine::StoredSettingsException: ") + failure.what());
        return fallback;
    }
}

template <class F> void Guarded(F operation)
{
    try {
        operation();
    } catch (const Engine::StoredSettingsException& failure) {
        Engine::Debug::Log(std::string("Engine::StoredSettingsException: ") + failure.what());
    }
}

} // namespace

bool QvPlayerPrefs::HasKey(std::string_view key) { return Engine::StoredSettings::HasKey(key); }
void QvPlayerPrefs::DeleteKey(std::string_view key) { Engine::StoredSettings::DeleteKey(key); }
void QvPlayerPrefs::DeleteAll() { Engine::StoredSettings::DeleteAll(); }
void QvPlayerPrefs::Save()
{
    Guarded([]() { Engine::StoredSettings::Store().Save(); });
}

void QvPlayerPrefs::SetValue(std::string_view key, int value)
{
    Guarded([&]() { Engine::StoredSettings::SetInt(key, value); });
}

int QvPlayerPrefs::GetValue(std::string_view key, int defaultv)
{
    return Guarded([&]() { return Engine::StoredSettings::GetInt(key, defaultv); }, defaultv);
}

void QvPlayerPrefs::SetValue(std::string_view key, bool value)
{
    Guarded([&]() { Engine::StoredSettings::SetInt(key, value ? 1 : 0); });
}

bool QvPlayerPrefs::GetValue(std::string_view key, bool defaultv)
{
    return Guarded([&]() { return Engine::StoredSettings::GetInt(key, defaultv ? 1 : 0) == 1; }, defaultv);
}

void QvPlayerPrefs::SetValue(std::string_view key, float value)
{
    Guarded([&]() { Engine::StoredSettings::SetFloat(key, value); });
}

float QvPlayerPrefs::GetValue(std::string_view key, float defaultv)
{
    return Guarded([&]() { return Engine::StoredSettings::GetFloat(key, defaultv); }, defaultv);
}

void QvPlayerPrefs::SetValue(std::string_view key, std::string_view value)
{
    Guarded([&]() { Engine::StoredSettings::SetString(key, value); });
}

std::string QvPlayerPrefs::GetValue(std::string_view key, std::string_view defaultv)
{
    return Guarded([&]() { return Engine::StoredSettings::GetString(key, defaultv); }, std::string(defaultv));
}

} // namespace Vostrel
