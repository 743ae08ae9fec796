#pragma once

// Checks restrictions (conditions on the player's holdings) by their type: currencies with the
// wallet, items with the inventory, progress values with the progress state. Elements of any
// other type are ignored. Failing restrictions are announced together.

#include "framework/data/CurrencyStateModel.h"
#include "framework/data/InventoryStateModel.h"
#include "framework/data/ProgressStateModel.h"
#include "platform/ioc/Signal.h"

#include <memory>
#include <vector>

namespace Vostrel {

// The restrictions that failed a check.
class RestrictionsNotMetSignal : public Platform::Ioc::Signal<std::vector<GameElementData>> {};

class RestrictionVerifier {
public:
    void DeclareInjections(Platform::Ioc::Injections& in)
    {
        in(currencyStateModel)(inventoryStateModel)(progressStateModel)(restrictionsNotMetSignal);
    }

    // True when none fails (an empty list passes); otherwise dispatches the failing ones.
    bool VerifyRestrictions(const std::vector<GameElementData>& restrictions);

    std::shared_ptr<CurrencyStateModel> currencyStateModel;
    std::shared_ptr<InventoryStateModel> inventoryStateModel;
    std::shared_ptr<ProgressStateModel> progressStateModel;
    std::shared_ptr<RestrictionsNotMetSignal> restrictionsNotMetSignal;
};

} // namespace Vostrel
