#pragma once

// When energy was last charged, in the state row "energyState". The energy system writes and
// parses the text; a new row holds the zero date-time in the en-US general form, which the
// row-date reader (Data::ParseRowDate) also reads.

#include "framework/data/DateTimeCodec.h"
#include "framework/data/StateModel.h"
#include "platform/ioc/Signal.h"

#include <string>

namespace Vostrel {

struct EnergyStateData : Data::IStateData {
    std::string lastChargeTime = DateTime::MinValue().ToString();

    std::string GetStateName() const override { return "energyState"; }
    std::string ToLogString() const override { return "lastChargeTime:" + lastChargeTime; }
    EnergyStateData Clone() const { return *this; }
    template <class V> void Fields(V& v) { v("lastChargeTime", lastChargeTime); }
};

class EnergyStateModel : public Data::StateModel<EnergyStateData> {
public:
    const std::string& LastChargeTime() const { return _data.lastChargeTime; }
    bool SetLastChargeTime(std::string time)
    {
        _data.lastChargeTime = std::move(time);
        return Save();
    }
};

// Dispatched by the energy system.
class EnergyChargeCompleteSignal : public Platform::Ioc::Signal<> {};
class EnergyConsumedCompleteSignal : public Platform::Ioc::Signal<> {};

} // namespace Vostrel
