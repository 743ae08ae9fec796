/*
 * Keeps four remembered values in one state record, with a plain getter and setter for each. A
 * setter changes the value in memory first and then passes back what Save returns. It does not
 * compare old and new, so setting an equal value saves again.
 */
#pragma once

// What the rate-us prompt remembers, in the state row "rateUsState". Each setter saves.

#include "framework/core/DateTime.h"
#include "framework/data/DateTimeCodec.h"
#include "framework/data/StateModel.h"

#include <string>

namespace Vostrel {

struct RateUsStateData : Data::IStateData {
    int32_t satisfactionPoints = 0;
    bool neverShow = false;
    DateTime lastDisplayed;
    std::string lastUpdateVersion;

    std::string GetStateName() const override { return "rateUsState"; }
    // "RateUsState: " and the data's JSON text.
    std::string ToLogString() const override { return "RateUsState: " + Platform::Json::ToJson(*this); }
    // Through the JSON text, as the row stores it.
    RateUsStateData Clone() const
    {
        // A member missing from Fields would not reach the text, so the copy would hold that
        // member's default.
        RateUsStateData copy;
        Platform::Json::FromJson(Platform::Json::ToJson(*this), copy);
        return copy;
    }
    template <class V> void Fields(V& v)
    {
        v("satisfactionPoints", satisfactionPoints)("neverShow", neverShow)("lastDisplayed", lastDisplayed)(
            "lastUpdateVersion", lastUpdateVersion);
    }
};

class RateUsStateModel : public Data::StateModel<RateUsStateData> {
public:
    int32_t SatisfactionPoints() const { return _data.satisfactionPoints; }
    bool SetSatisfactionPoints(int32_t points)
    {
        _data.satisfactionPoints = points;
        return Save();
    }
    bool NeverShow() const { return _data.neverShow; }
    bool SetNeverShow(bool neverShow)
    {
        _data.neverShow = neverShow;
        return Save();
    }
    DateTime LastDisplayed() const { return _data.lastDisplayed; }
    bool SetLastDisplayed(DateTime when)
    {
        _data.lastDisplayed = when;
        return Save();
    }
    // The reference shows the live field: a later SetLastUpdateVersion changes what it reads, so
    // copy the string to keep the old version.
    const std::string& LastUpdateVersion() const { return _data.lastUpdateVersion; }
    bool SetLastUpdateVersion(std::string version)
    {
        _data.lastUpdateVersion = std::move(version);
        return Save();
    }
    bool ResetSatisfactionPoints() { return SetSatisfactionPoints(0); }
};

} // namespace Vostrel
