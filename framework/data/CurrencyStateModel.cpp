/*
 * Tests and changes the currency amounts in _data. Look-ups by key go through GetIndex, whose -1
 * for a missing key each caller turns into its own answer: no value, 0 or a refusal. A single
 * change runs in a fixed order: announce it, alter _data, dispatch the updated wallet, save. The
 * list overloads repeat the single ones and then save once more.
 */
#include "framework/data/CurrencyStateModel.h"

#include "framework/core/CollectionExtensions.h"

namespace Vostrel {

std::string EnumName(CurrenciesType currency)
{
    switch (currency) {
    case CurrenciesType::energy:
        return "energy";
    case CurrenciesType::hard:
        return "hard";
    case CurrenciesType::soft:
        return "soft";
    }
    // A value outside the enumerators gives its number, so 7 becomes "7".
    return std::to_string(static_cast<int32_t>(currency));
}

std::string CurrencyStateData::ToLogString() const
{
    return "CurrencyStateData: Currencies:" + ICollectionExtensions::ArrayString(currencies);
}

std::optional<GameElementData> CurrencyStateModel::GetCurrency(std::string_view key) const
{
    const int index = GetIndex(key);
    if (index < 0)
        return std::nullopt;
    return _data.currencies[static_cast<size_t>(index)];
}

int CurrencyStateModel::GetCurrencyAmount(std::string_view key) const
{
    const int index = GetIndex(key);
    return index < 0 ? 0 : _data.currencies[static_cast<size_t>(index)].value;
}

int CurrencyStateModel::GetIndex(std::string_view key) const
{
    return GameElementListExtensions::GetIndex(_data.currencies, key);
}

bool CurrencyStateModel::IncreaseCurrency(const GameElementData& amount)
{
    if (currencyIncreasingSignal)
        currencyIncreasingSignal->Dispatch(amount);
    GameElementListExtensions::Increase(_data.currencies, amount);
    // Dispatched ahead of the save, so listeners see the new balance even when Save then fails.
    if (updateCurrencySignal)
        updateCurrencySignal->Dispatch(_data);
    return Save();
}

bool CurrencyStateModel::IncreaseCurrency(const std::vector<GameElementData>& currencyAmounts)
{
    for (const GameElementData& amount : currencyAmounts)
        IncreaseCurrency(amount);
    // The single calls' results are dropped, and an empty list still saves.
    return Save();
}

bool CurrencyStateModel::DecreaseCurrency(const GameElementData& amount)
{
    bool taken = false;
    if (SufficientCurrency(amount)) {
        if (currencyDecreasingSignal)
            currencyDecreasingSignal->Dispatch(amount);
        // Looked up after the dispatch: a listener may have changed the wallet.
        const int index = GetIndex(amount.key);
        if (index >= 0)
            taken = _data.currencies[static_cast<size_t>(index)].Subtract(amount);
        if (updateCurrencySignal)
            updateCurrencySignal->Dispatch(_data);
    }
    // Saved before the && below, which would skip the call whenever nothing was taken.
    const bool saved = Save();
    return taken && saved;
}

bool CurrencyStateModel::DecreaseCurrency(const std::vector<GameElementData>& currencyAmounts)
{
    bool allTaken = true;
    // The call stands left of && so that one refusal does not skip the later amounts: without an
    // entry for "hard", a list of hard 5 and soft 3 still tries soft 3, then answers false.
    for (const GameElementData& amount : currencyAmounts)
        allTaken = DecreaseCurrency(amount) && allTaken;
    const bool saved = Save();
    return allTaken && saved;
}

bool CurrencyStateModel::SufficientCurrency(const GameElementData& amount)
{
    const int index = GetIndex(amount.key);
    if (index < 0) {
        if (insufficientCurrencySignal)
            insufficientCurrencySignal->Dispatch(_data);
        return false;
    }
    return _data.currencies[static_cast<size_t>(index)].value >= amount.value;
}

bool CurrencyStateModel::SufficientCurrency(const std::vector<GameElementData>& currencyAmounts)
{
    for (const GameElementData& amount : currencyAmounts)
        if (!SufficientCurrency(amount))
            return false;
    return true;
}

// A missing key counts as 0, so a restriction of 0 passes here where SufficientCurrency refuses
// it, and no signal is dispatched.
bool CurrencyStateModel::VerifyRestriction(const GameElementData& restriction) const
{
    return GetCurrencyAmount(restriction.key) >= restriction.value;
}

} // namespace Vostrel
