#pragma once

// Plays the framework's sounds by event list: one name of the list, picked at random, names the
// clip "Sounds/<name>" among the resources. Sounds play on one of two layers from an audio source
// per layer, on a "SoundManagerPlayer" object that survives scene loads. SoundMapping names the
// framework's standard interface sounds; the game ships it as the resource "CustomSoundMapping"
// or "SoundMapping".

#include "engine/resources/Resources.h"

#include <string>
#include <vector>

namespace Vostrel {

enum class SoundLayer : int32_t { Music = 0, Main = 1 };

class SoundMapping : public Engine::SettingsAsset {
public:
    std::vector<std::string> GeneralButtonClick{"general_button"};
    std::vector<std::string> MenuSlideIn{"menu_slide_in"};
    std::vector<std::string> MenuSlideOut{"menu_slide_out"};
    std::vector<std::string> MatchStart{"match_start"};
    std::vector<std::string> MatchEndList{"match_start"};

    // "CustomSoundMapping", else "SoundMapping"; null when neither resource exists.
    static std::shared_ptr<SoundMapping> Map();
    // "Sounds/" and one name of the list, picked at random; "" for an empty list.
    static std::string GetSoundClipPathForEventType(const std::vector<std::string>& names);
    static std::string GetSoundClipPathForEventType(const std::string& name) { return "Sounds/" + name; }
};

class SoundManager {
public:
    // Plays one sound of the list on the layer; a missing clip is logged and nothing plays.
    // Answers the clip path it chose.
    std::string PlaySound(const std::vector<std::string>& soundList, SoundLayer layer, bool isLooping);
};

} // namespace Vostrel
