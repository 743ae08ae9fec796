#pragma once

// The player's settings in the state row "settingsState": sound, music and vibration switches,
// the language, and free properties (among them the promotion flag "eligibleForPromotion").
// Every setter saves the row and answers the save's result.

#include "framework/data/SharedRecords.h"
#include "framework/data/StateModel.h"

#include <string>
#include <vector>

namespace Vostrel {

struct SettingsStateData : Data::IStateData {
    bool sound = true;
    bool music = true;
    bool vibration = true;
    std::string language;
    std::vector<GenericPropertyData> properties;

    std::string GetStateName() const override { return "settingsState"; }
    std::string ToLogString() const override;
    SettingsStateData Clone() const { return *this; }
    template <class V> void Fields(V& v)
    {
        v("sound", sound)("music", music)("vibration", vibration)("language", language)("properties", properties);
    }
};

class SettingsStateModel : public Data::StateModel<SettingsStateData> {
public:
    static constexpr const char* EligibleProperty = "eligibleForPromotion";

    bool SoundOn() const { return _data.sound; }
    bool MusicOn() const { return _data.music; }
    bool VibrationOn() const { return _data.vibration; }
    bool ToggleSound();
    bool ToggleMusic();
    bool ToogleVibration();
    const std::string& Language() const { return _data.language; }
    bool SetLanguage(std::string newLang);
    // True only for the text "true"; a missing property is added to the list as "False", unsaved.
    bool EligibleForPromotion();
    bool SetPromotionEligibility(bool isEligible);
};

} // namespace Vostrel
