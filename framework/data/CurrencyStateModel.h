#pragma once

// The player's wallet: one amount per currency key in the state row "currencyState", saved after
// every change and announced by signals. Listeners of the increasing and decreasing signals see
// the balance before the change, listeners of UpdateCurrencySignal after it. There is no clamp
// and no upper limit; the only floor is the sufficiency test before a decrease.

#include "framework/data/GameElementData.h"
#include "framework/data/ModelServices.h"
#include "framework/data/StateModel.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Signal.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vostrel {

enum class CurrenciesType : int32_t { energy = 0, hard = 1, soft = 2 };
std::string EnumName(CurrenciesType currency);

struct CurrencyStateData : Data::IStateData {
    std::vector<GameElementData> currencies;

    std::string GetStateName() const override { return "currencyState"; }
    std::string ToLogString() const override;
    CurrencyStateData Clone() const { return *this; }
    template <class V> void Fields(V& v) { v("currencies", currencies); }
};

class CurrencyIncreasingSignal : public Platform::Ioc::Signal<GameElementData> {};
class CurrencyDecreasingSignal : public Platform::Ioc::Signal<GameElementData> {};
// The wallet's live data, after a change.
class UpdateCurrencySignal : public Platform::Ioc::Signal<const CurrencyStateData&> {};
// The wallet's live data, when a currency without entry was tested.
class InsufficientCurrencySignal : public Platform::Ioc::Signal<const CurrencyStateData&> {};

class CurrencyStateModel : public Data::StateModel<CurrencyStateData> {
public:
    void DeclareInjections(Platform::Ioc::Injections& in)
    {
        StateModel::DeclareInjections(in);
        in(currencyDecreasingSignal)(currencyIncreasingSignal)(updateCurrencySignal)(insufficientCurrencySignal);
    }

    // A copy of the entry with that key, or nothing.
    std::optional<GameElementData> GetCurrency(std::string_view key) const;
    template <NamedEnum E> std::optional<GameElementData> GetCurrency(E key) const
    {
        return GetCurrency(EnumName(key));
    }
    // The amount held; 0 without entry.
    int GetCurrencyAmount(std::string_view key) const;
    template <NamedEnum E> int GetCurrencyAmount(E key) const { return GetCurrencyAmount(EnumName(key)); }
    // The first entry with that key (the type is not compared); -1 when none.
    int GetIndex(std::string_view key) const;
    int GetIndex(const GameElementData& currency) const { return GetIndex(currency.key); }

    // Adds the amount (a new entry when there is none; no sign check), then saves. Answers the
    // save's result.
    bool IncreaseCurrency(const GameElementData& amount);
    template <NamedEnum E> bool IncreaseCurrency(E key, int value)
    {
        return IncreaseCurrency(GameElementData::CreateCurrency(key, value));
    }
    // Each amount in order, then one more save; answers that save's result.
    bool IncreaseCurrency(const std::vector<GameElementData>& currencyAmounts);

    // Takes the amount when the wallet covers it. The row is saved in every case; the answer is
    // true only when the amount was taken and the row written.
    bool DecreaseCurrency(const GameElementData& amount);
    template <NamedEnum E> bool DecreaseCurrency(E key, int value)
    {
        return DecreaseCurrency(GameElementData::CreateCurrency(key, value));
    }
    // Each amount by itself, in order (not all-or-nothing), then one more save; true only when
    // every amount was taken and the last save worked.
    bool DecreaseCurrency(const std::vector<GameElementData>& currencyAmounts);

    // Whether the entry of the amount's key holds at least its value. A key without entry
    // dispatches InsufficientCurrencySignal and answers false.
    bool SufficientCurrency(const GameElementData& amount);
    template <NamedEnum E> bool SufficientCurrency(E key, int value)
    {
        return SufficientCurrency(GameElementData::CreateCurrency(key, value));
    }
    // Every amount passes, tested in order up to the first that fails; an empty list passes.
    bool SufficientCurrency(const std::vector<GameElementData>& currencyAmounts);

    // The amount held under the restriction's key is at least its value; its type is not read.
    bool VerifyRestriction(const GameElementData& restriction) const;

    std::shared_ptr<CurrencyDecreasingSignal> currencyDecreasingSignal;
    std::shared_ptr<CurrencyIncreasingSignal> currencyIncreasingSignal;
    std::shared_ptr<UpdateCurrencySignal> updateCurrencySignal;
    std::shared_ptr<InsufficientCurrencySignal> insufficientCurrencySignal;
};

// Bound to the increasing and decreasing signals; they do nothing of their own.
class CurrencyIncreasingCommand : public Platform::Ioc::Command {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) { in(amount)(analytics); }
    void Execute() override {}

    GameElementData amount;
    std::shared_ptr<Data::IGameAnalytics> analytics;
};

class CurrencyDecreasingCommand : public Platform::Ioc::Command {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) { in(amount)(analytics); }
    void Execute() override {}

    GameElementData amount;
    std::shared_ptr<Data::IGameAnalytics> analytics;
};

} // namespace Vostrel
