/*
 * Keeps one registry of location names and hands out locations that point into it. The named
 * factories and NameToEvent both go through Intern, so equal spellings give the same stored
 * address, while a spelling not seen before becomes a new entry. Events walks the same registry,
 * so it also reports names added at run time. The null popup handles at the end only write a log
 * line.
 */
#include "engine/core/Debug.h"
#include "publishing/sdk/LocationManager.h"

#include <deque>
#include <map>

namespace Vostrel::Publishing {
namespace {

// Names live in a deque so that their addresses, which are the locations' identity, never move.
struct Registry {
    std::deque<std::string> names;
    std::map<std::string, const std::string*, std::less<>> byName;

    Registry()
    {
        // These come first in Events; names interned later follow in the order they were first
        // asked for.
        for (const char* name : {"sessionStart", "moreApps", "MoreAppsInSeries", "SessionEnded", "SceneStart",
                                 "SceneEnd", "FocusGained", "FocusLost", "GameOver", "LevelStart", "LevelEnd",
                                 "GameStart", "RewardedAds", "interstitial", "BannerAds", "sceneTransitions"})
            Intern(name);
    }
    const std::string* Intern(const std::string& name)
    {
        // The lookup must come before the insertion: a second copy of a name would have another
        // address and no longer equal the first. Case counts, so "GameOver" and "gameover" are two
        // entries.
        auto found = byName.find(name);
        if (found != byName.end())
            return found->second;
        names.push_back(name);
        byName.emplace(name, &names.back());
        return &names.back();
    }
};

// Built on the first call, so a location requested during another file's static initialisation
// still finds the names in place.
Registry& R()
{
    static Registry registry;
    return registry;
}

} // namespace

ApplicationLocation ApplicationLocation::NameToEvent(const std::string& name)
{
    return ApplicationLocation(R().Intern(name));
}

std::vector<ApplicationLocation> ApplicationLocation::Events()
{
    std::vector<ApplicationLocation> out;
    for (const std::string& name : R().names)
        out.push_back(ApplicationLocation(&name));
    return out;
}

const std::string& ApplicationLocation::Name() const
{
    // Static because a reference is returned; it serves locations that hold no name.
    static const std::string empty;
    return m_name ? *m_name : empty;
}

// The literal must match the registry's list exactly, since a misspelt one would silently be
// interned as a further location. Method name and text can differ, as here and in Terminated.
ApplicationLocation ApplicationLocation::AppLoaded() { return NameToEvent("sessionStart"); }
ApplicationLocation ApplicationLocation::MoreApps() { return NameToEvent("moreApps"); }
ApplicationLocation ApplicationLocation::MoreAppsInSeries() { return NameToEvent("MoreAppsInSeries"); }
ApplicationLocation ApplicationLocation::Terminated() { return NameToEvent("SessionEnded"); }
ApplicationLocation ApplicationLocation::SceneStart() { return NameToEvent("SceneStart"); }
ApplicationLocation ApplicationLocation::SceneEnd() { return NameToEvent("SceneEnd"); }
ApplicationLocation ApplicationLocation::FocusGained() { return NameToEvent("FocusGained"); }
ApplicationLocation ApplicationLocation::FocusLost() { return NameToEvent("FocusLost"); }
ApplicationLocation ApplicationLocation::GameOver() { return NameToEvent("GameOver"); }
ApplicationLocation ApplicationLocation::LevelStart() { return NameToEvent("LevelStart"); }
ApplicationLocation ApplicationLocation::LevelEnd() { return NameToEvent("LevelEnd"); }
ApplicationLocation ApplicationLocation::GameStart() { return NameToEvent("GameStart"); }
ApplicationLocation ApplicationLocation::RewardedAds() { return NameToEvent("RewardedAds"); }
ApplicationLocation ApplicationLocation::Interstitial() { return NameToEvent("interstitial"); }
ApplicationLocation ApplicationLocation::BannerAds() { return NameToEvent("BannerAds"); }
ApplicationLocation ApplicationLocation::SceneTransitions() { return NameToEvent("sceneTransitions"); }

void NullPopupHandle::Open(float) { Engine::Debug::Log("NullPopupHandle.Open"); }

// The callback is dropped without being called, so nothing that waits for a result will run.
void NullPopupHandle::Open(std::function<void(const LocationResult&)>, float)
{
    Engine::Debug::Log("NullPopupHandle.Open");
}

} // namespace Vostrel::Publishing
