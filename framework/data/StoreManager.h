#pragma once

// The virtual-currency store: buys catalogue items, item packs and item upgrades with the
// player's wallet. A purchase checks the item's restrictions, checks and takes its whole price
// (the cost list summed per currency first), and only then grants the item through
// CollectGameElementsSignal, whose command has put it into the wallet or inventory before the
// dispatch returns. Every answer is a promise that is settled before the call returns.

#include "framework/data/GameElementCommands.h"
#include "framework/data/InventoryStateModel.h"
#include "framework/data/ItemConfigModel.h"
#include "framework/data/ItemGroupConfigModel.h"
#include "framework/data/RestrictionVerifier.h"
#include "framework/data/RewardConfigModels.h"
#include "framework/kernel/Logger.h"
#include "platform/ioc/Signal.h"
#include "platform/promise/Promise.h"

#include <memory>
#include <string>
#include <vector>

namespace Vostrel {

// How the caller wants to pay.
enum class CurrencyType : int32_t { AutoDetect = 0, VirtualCurrency = 1 };
std::string EnumName(CurrencyType type);

enum class BuyItemResultCode : int32_t { Success = 0, RestrictionsNotMet = 1, InsufficientCurrency = 2, Error = 4 };
std::string EnumName(BuyItemResultCode code);

struct BuyItemResult {
    BuyItemResultCode resultCode = BuyItemResultCode::Success;
    BuyItemResult() = default;
    explicit BuyItemResult(BuyItemResultCode code) : resultCode(code) {}
};

// A bought item whose type is Reward; its configuration.
class RewardItemBoughtSignal : public Platform::Ioc::Signal<ItemConfigData> {};

class IStoreManager {
public:
    virtual ~IStoreManager() = default;
    virtual Platform::Promise<BuyItemResult> BuyItem(const std::string& itemId, CurrencyType currencyType) = 0;
    virtual Platform::Promise<BuyItemResult> BuyItemGroup(const std::string& itemGroupId) = 0;
    virtual bool AnyItemAvailableToBuy(CurrencyType currencyType) = 0;
};

class StoreManager : public IStoreManager {
public:
    static constexpr const char* Tag = "StoreManager";

    void DeclareInjections(Platform::Ioc::Injections& in)
    {
        in(itemConfigModel)(itemGroupConfigModel)(inventoryStateModel)(currencyStateModel)(rewardConfigModel)(restrictionVerifier)(collectGameElementsSignal)(rewardItemBoughtSignal)(logger);
    }

    // An unknown item, or one without costs, resolves Error.
    Platform::Promise<BuyItemResult> BuyItem(const std::string& itemId, CurrencyType currencyType) override;
    // A pack buys its pack-cost item (its only item, for a one-item pack) and then grants the
    // pack's items; an upgrade chain buys the item after the one in use (the first, when none is)
    // and moves the in-use mark to it.
    Platform::Promise<BuyItemResult> BuyItemGroup(const std::string& itemGroupId) override;
    // Whether some item the player does not own has a price and the wallet covers it. With
    // VirtualCurrency only items priced in currencies count.
    bool AnyItemAvailableToBuy(CurrencyType currencyType) override;

    // The primary costs when there are any, else the alternative costs (no second way to pay).
    BuyItemResult BuyItemWithVC(const ItemConfigData& itemConfigData);
    BuyItemResult BuyItemByCosts(const ItemConfigData& itemConfigData)
    {
        return BuyItemByCostArray(itemConfigData.id, itemConfigData.costs);
    }
    BuyItemResult BuyItemByAlternativeCosts(const ItemConfigData& itemConfigData)
    {
        return BuyItemByCostArray(itemConfigData.id, itemConfigData.alternativeCosts);
    }
    // Restrictions, then the whole price (summed per currency), then the grant. Nothing is taken
    // unless all of it can be, and nothing is granted unless all of it was taken.
    BuyItemResult BuyItemByCostArray(const std::string& itemId, const std::vector<GameElementData>& costs);
    void BuyItemPack(const ItemGroupConfigData& itemGroupData, const Platform::Promise<BuyItemResult>& promise);
    void BuyUpgrade(const ItemGroupConfigData& itemGroupData, const Platform::Promise<BuyItemResult>& promise);
    // The primary costs are covered, or else the alternative costs are.
    bool HasSufficientCurrencyForItem(const ItemConfigData& item);

    // The cost list with the amounts of each currency added up, in order of first appearance.
    static std::vector<GameElementData> SumPerCurrency(const std::vector<GameElementData>& costs);

    std::shared_ptr<ItemConfigModel> itemConfigModel;
    std::shared_ptr<ItemGroupConfigModel> itemGroupConfigModel;
    std::shared_ptr<InventoryStateModel> inventoryStateModel;
    std::shared_ptr<CurrencyStateModel> currencyStateModel;
    std::shared_ptr<RewardConfigModel> rewardConfigModel;
    std::shared_ptr<RestrictionVerifier> restrictionVerifier;
    std::shared_ptr<CollectGameElementsSignal> collectGameElementsSignal;
    std::shared_ptr<RewardItemBoughtSignal> rewardItemBoughtSignal;
    std::shared_ptr<ILogger> logger;

private:
    ILogger& Log() const;
    void Grant(const ItemConfigData& item);
};

} // namespace Vostrel
