/*
 * Changes one field of the row in memory, then saves the whole row and passes on the result. A
 * failed save does not undo the change here.
 */
#include "framework/data/SettingsStateModel.h"

#include "framework/core/CollectionExtensions.h"
#include "framework/core/TextForm.h"

namespace Vostrel {

std::string SettingsStateData::ToLogString() const
{
    return "SettingsStateData: Sound:" + ToText(sound) + ", Music:" + ToText(music) +
           ", Vibration:" + ToText(vibration) + ", Language:" + language +
           ", Properties:" + ICollectionExtensions::ArrayString(properties);
}

bool SettingsStateModel::ToggleSound()
{
    _data.sound = !_data.sound;
    return Save();
}

bool SettingsStateModel::ToggleMusic()
{
    _data.music = !_data.music;
    return Save();
}

bool SettingsStateModel::ToogleVibration()
{
    _data.vibration = !_data.vibration;
    return Save();
}

bool SettingsStateModel::SetLanguage(std::string newLang)
{
    _data.language = std::move(newLang);
    return Save();
}

// Not const, because looking up a missing property appends it to the list.
bool SettingsStateModel::EligibleForPromotion()
{
    return GenericPropertyListExtensions::GetBoolProperty(_data.properties, EligibleProperty);
}

bool SettingsStateModel::SetPromotionEligibility(bool isEligible)
{
    // Stored as the text "true" or "false"; EligibleForPromotion compares with exactly "true", so
    // the spelling matters.
    GenericPropertyListExtensions::SetProperty(_data.properties, EligibleProperty, isEligible);
    return Save();
}

} // namespace Vostrel
