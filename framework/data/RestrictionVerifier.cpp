/*
 * Hands each restriction to the state model that matches its type and collects those not met. The
 * loop does not stop at the first failure, so the signal carries the complete list in the order
 * given.
 */
#include "framework/data/RestrictionVerifier.h"

namespace Vostrel {

bool RestrictionVerifier::VerifyRestrictions(const std::vector<GameElementData>& restrictions)
{
    std::vector<GameElementData> failed;
    for (const GameElementData& restriction : restrictions) {
        // A type without a case keeps this true and passes, whereas a missing model counts as a
        // failed restriction.
        bool met = true;
        switch (restriction.type) {
        case GameElementType::Currency:
            met = currencyStateModel && currencyStateModel->VerifyRestriction(restriction);
            break;
        case GameElementType::Item:
            met = inventoryStateModel && inventoryStateModel->VerifyRestriction(restriction);
            break;
        case GameElementType::State:
            met = progressStateModel && progressStateModel->VerifyRestriction(restriction);
            break;
        }
        if (!met)
            failed.push_back(restriction);
    }
    if (failed.empty())
        return true;
    if (restrictionsNotMetSignal)
        restrictionsNotMetSignal->Dispatch(failed);
    return false;
}

} // namespace Vostrel
