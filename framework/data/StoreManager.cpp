/*
 * Sells single items, packs and upgrades by taking the price from the wallet model and then
 * signalling the grant. Pack and upgrade purchases both pay through BuyItem, which picks a cost
 * list and hands it to BuyItemByCostArray, where restrictions, price and payment are handled in
 * that order. The result travels back through the promises unchanged, so the caller learns why a
 * purchase failed. The availability query adds up costs the same way as the payment, but takes
 * nothing and leaves restrictions out of its answer.
 */
#include "framework/data/StoreManager.h"

#include "engine/core/Debug.h"

#include <algorithm>

namespace Vostrel {

std::string EnumName(CurrencyType type)
{
    return type == CurrencyType::AutoDetect        ? "AutoDetect"
           : type == CurrencyType::VirtualCurrency ? "VirtualCurrency"
                                                   : std::to_string(static_cast<int32_t>(type));
}

std::string EnumName(BuyItemResultCode code)
{
    // There is no default label, so a compiler can warn when a new code lacks a name. A value
    // outside the enumerators, such as 3, falls through to its number as text.
    switch (code) {
    case BuyItemResultCode::Success:
        return "Success";
    case BuyItemResultCode::RestrictionsNotMet:
        return "RestrictionsNotMet";
    case BuyItemResultCode::InsufficientCurrency:
        return "InsufficientCurrency";
    case BuyItemResultCode::Error:
        return "Error";
    }
    return std::to_string(static_cast<int32_t>(code));
}

// Without an injected logger the messages go to the engine's default one, so callers need no null
// check.
ILogger& StoreManager::Log() const { return logger ? *logger : static_cast<ILogger&>(*EngineLogger::Default()); }

Platform::Promise<BuyItemResult> StoreManager::BuyItem(const std::string& itemId, CurrencyType currencyType)
{
    Platform::Promise<BuyItemResult> promise;
    std::optional<ItemConfigData> item = itemConfigModel ? itemConfigModel->GetItem(itemId) : std::nullopt;
    if (!item) {
        Log().LogError(Tag, "Attempted to purchase an item that does not exist: " + itemId);
        promise.Resolve(BuyItemResult(BuyItemResultCode::Error));
        return promise;
    }
    // AutoDetect goes on only when the item has costs. VirtualCurrency goes on regardless, and
    // BuyItemWithVC then answers Error itself for an item without any.
    if (currencyType == CurrencyType::VirtualCurrency || ItemConfigModel::HasAnyCosts(*item)) {
        promise.Resolve(BuyItemWithVC(*item));
    } else {
        Engine::Debug::LogError("Attempted to purchase an item with no defined costs");
        promise.Resolve(BuyItemResult(BuyItemResultCode::Error));
    }
    return promise;
}

BuyItemResult StoreManager::BuyItemWithVC(const ItemConfigData& itemConfigData)
{
    if (!itemConfigData.costs.empty())
        return BuyItemByCosts(itemConfigData);
    if (!itemConfigData.alternativeCosts.empty())
        return BuyItemByAlternativeCosts(itemConfigData);
    return BuyItemResult(BuyItemResultCode::Error);
}

std::vector<GameElementData> StoreManager::SumPerCurrency(const std::vector<GameElementData>& costs)
{
    // Costs of 30 gold, 5 gems and 20 gold become 50 gold and 5 gems. Checked entry by entry, a
    // wallet of 40 gold could seem to cover both the 30 and the 20; the sum of 50 shows that it
    // does not.
    std::vector<GameElementData> sums;
    for (const GameElementData& cost : costs) {
        auto same = std::find(sums.begin(), sums.end(), cost); // same type and key
        if (same == sums.end())
            sums.push_back(cost);
        else
            same->value += cost.value;
    }
    return sums;
}

BuyItemResult StoreManager::BuyItemByCostArray(const std::string& itemId, const std::vector<GameElementData>& costs)
{
    // Restrictions are judged before the price, so a blocked item answers RestrictionsNotMet even
    // when the wallet is short too. Without a config model the list is empty, and without a
    // verifier this step is passed over.
    const std::vector<GameElementData> restrictions =
        itemConfigModel ? itemConfigModel->GetRestrictions(itemId) : std::vector<GameElementData>();
    if (restrictionVerifier && !restrictionVerifier->VerifyRestrictions(restrictions)) {
        Log().Log(Tag, "StoreManager.BuyItemByCostArray - Restrictions not met for item - " + itemId);
        return BuyItemResult(BuyItemResultCode::RestrictionsNotMet);
    }
    // The check and the payment below both use this summed list, so they judge the same amounts.
    const std::vector<GameElementData> price = SumPerCurrency(costs);
    // A price the wallet would refuse part of is no price: nothing is taken.
    for (const GameElementData& amount : price) {
        if (amount.type != GameElementType::Currency || amount.value < 0) {
            Log().LogError(Tag, "BuyItemByCostArray - item " + itemId +
                                    " has a cost that cannot be paid: " + amount.ToString());
            return BuyItemResult(BuyItemResultCode::Error);
        }
    }
    // A shortage gets a code of its own here, apart from a payment that fails below and answers
    // Error. A missing wallet model counts as a shortage.
    if (!currencyStateModel || !currencyStateModel->SufficientCurrency(price)) {
        Log().Log(Tag, "StoreManager.BuyItemByCostArray - Insufficient currency for item - " + itemId);
        return BuyItemResult(BuyItemResultCode::InsufficientCurrency);
    }
    if (!currencyStateModel->DecreaseCurrency(price)) {
        Log().LogError(Tag, "BuyItemByCostArray - the payment for item " + itemId +
                                " did not go through; the item is not granted");
        return BuyItemResult(BuyItemResultCode::Error);
    }
    // Only the id and the costs were passed in, so the configuration that the grant needs is
    // looked up by id.
    std::optional<ItemConfigData> item = itemConfigModel->GetItem(itemId);
    if (item)
        Grant(*item);
    return BuyItemResult(BuyItemResultCode::Success);
}

void StoreManager::Grant(const ItemConfigData& item)
{
    // The item is collected before the reward signal goes out, so reward listeners run when it has
    // already been handed over. A signal that was not injected is skipped.
    if (collectGameElementsSignal)
        collectGameElementsSignal->Dispatch({ItemConfigModel::ToGameElement(item)});
    if (item.itemType == ItemType::Reward && rewardItemBoughtSignal)
        rewardItemBoughtSignal->Dispatch(item);
}

Platform::Promise<BuyItemResult> StoreManager::BuyItemGroup(const std::string& itemGroupId)
{
    // Every branch has to settle this promise. The two helpers take it over and resolve it on
    // their early exits as well as after BuyItem; a new exit without a Resolve would leave the
    // caller waiting.
    Platform::Promise<BuyItemResult> promise;
    std::optional<ItemGroupConfigData> group =
        itemGroupConfigModel ? itemGroupConfigModel->GetGroup(itemGroupId) : std::nullopt;
    if (!group) {
        Log().LogError(Tag, "Attempted to buy a non existing group with id " + itemGroupId);
        promise.Resolve(BuyItemResult(BuyItemResultCode::Error));
    } else if (group->type == ItemGroupConfigType::Upgrades) {
        BuyUpgrade(*group, promise);
    } else {
        BuyItemPack(*group, promise);
    }
    return promise;
}

void StoreManager::BuyItemPack(const ItemGroupConfigData& itemGroupData,
                               const Platform::Promise<BuyItemResult>& promise)
{
    if (itemGroupData.items.empty()) {
        Log().LogError(Tag, "BuyItemPack - Group contains no items");
        promise.Resolve(BuyItemResult(BuyItemResultCode::Error));
        return;
    }
    // A one-item pack is that item: buying it grants it, and nothing is granted again.
    if (itemGroupData.items.size() == 1) {
        BuyItem(itemGroupData.items.front(), CurrencyType::AutoDetect).Then([promise](const BuyItemResult& result) {
            promise.Resolve(result);
        });
        return;
    }
    // One purchase of this separate item pays for the whole pack, so the prices of the single
    // items play no part.
    std::optional<ItemConfigData> packCost = itemGroupConfigModel->GetPackCost(itemGroupData.id);
    if (!packCost) {
        Log().LogError(Tag, "Cannot find Pack cost - item groups with more than one item require a pack cost item");
        promise.Resolve(BuyItemResult(BuyItemResultCode::Error));
        return;
    }
    // The callback holds its own copy of the ids and does not depend on the group, which is a
    // local of BuyItemGroup.
    const std::vector<std::string> itemIds = itemGroupData.items;
    BuyItem(packCost->id, CurrencyType::AutoDetect).Then([this, itemIds, promise](const BuyItemResult& result) {
        if (result.resultCode == BuyItemResultCode::Success) {
            for (const std::string& itemId : itemIds) {
                std::optional<ItemConfigData> item = itemConfigModel->GetItem(itemId);
                // BuyItem has already granted the item that carries the price. For a pack listing
                // a sword, a shield and a PackCost item, the loop hands out the sword and the
                // shield. An id without a configuration is skipped, and the rest still go out.
                if (!item || item->itemType == ItemType::PackCost)
                    continue;
                // This goes to the collect signal directly and not through Grant, so a Reward item
                // inside a pack raises no rewardItemBoughtSignal.
                if (collectGameElementsSignal)
                    collectGameElementsSignal->Dispatch({ItemConfigModel::ToGameElement(*item)});
            }
        } else {
            Log().Log(Tag, "BuyItemPack - Will not collect game elements since buy attempt failed. Result code: " +
                               EnumName(result.resultCode));
        }
        promise.Resolve(result);
    });
}

void StoreManager::BuyUpgrade(const ItemGroupConfigData& itemGroupData, const Platform::Promise<BuyItemResult>& promise)
{
    // An empty id means that no item of the group is in use yet. In a chain of A, B and C, nothing
    // in use leads to A and B in use leads to C; with C in use there is no next item, and the
    // purchase ends in Error before anything is paid.
    const std::string current = itemGroupConfigModel->GetUsedItemId(itemGroupData);
    std::string chosen;
    if (current.empty()) {
        chosen = itemGroupData.items.empty() ? std::string() : itemGroupData.items.front();
    } else {
        chosen = itemGroupConfigModel->GetNextUpgradeItemId(current, itemGroupData.id);
        if (chosen.empty()) {
            Log().LogError(Tag,
                           "Cannot upgrade item since - no upgrade available for item in group " + itemGroupData.id);
            promise.Resolve(BuyItemResult(BuyItemResultCode::Error));
            return;
        }
    }
    // BuyItem has granted the new item by the time this runs, so the in-use mark is set on an item
    // the player has received. The old mark is cleared first, so the two are not marked together.
    // After a failed purchase the old item keeps its mark.
    BuyItem(chosen, CurrencyType::AutoDetect).Then([this, current, chosen, promise](const BuyItemResult& result) {
        if (result.resultCode == BuyItemResultCode::Success) {
            if (!current.empty())
                inventoryStateModel->SetItemUnUsed(current);
            inventoryStateModel->SetItemInUse(chosen);
        } else {
            Log().Log(Tag, "BuyUpgrade - Will not collect item since buy attempt failed. Result code: " +
                               EnumName(result.resultCode));
        }
        promise.Resolve(result);
    });
}

bool StoreManager::AnyItemAvailableToBuy(CurrencyType currencyType)
{
    if (!itemConfigModel)
        return false;
    // This is a local vector, so the filters below can erase from it without touching the
    // catalogue.
    std::vector<ItemConfigData> items = itemConfigModel->GetAllItems();
    // Owned items are never offered, whatever their quantity.
    if (inventoryStateModel) {
        const InventoryStateData inventory = inventoryStateModel->GetState();
        std::erase_if(items, [&](const ItemConfigData& item) {
            return std::any_of(inventory.items.begin(), inventory.items.end(),
                               [&](const ItemData& owned) { return owned.itemConfigId == item.id; });
        });
    }
    if (currencyType == CurrencyType::VirtualCurrency) {
        // A single cost that is no currency, in either list, drops the item, even if the other
        // list is all currency. Items without costs pass this filter and are turned away by
        // HasAnyCosts in the loop below.
        auto notVirtual = [](const GameElementData& cost) { return cost.type != GameElementType::Currency; };
        std::erase_if(items, [&](const ItemConfigData& item) {
            return std::any_of(item.costs.begin(), item.costs.end(), notVirtual) ||
                   std::any_of(item.alternativeCosts.begin(), item.alternativeCosts.end(), notVirtual);
        });
    }
    for (const ItemConfigData& item : items)
        if (ItemConfigModel::HasAnyCosts(item) && HasSufficientCurrencyForItem(item))
            return true;
    return false;
}

bool StoreManager::HasSufficientCurrencyForItem(const ItemConfigData& item)
{
    if (!currencyStateModel)
        return false;
    // The test for an empty list means that only a real price can count as covered. With costs of
    // 100 gold or else 5 gems, a wallet of 20 gold and 6 gems fails here but passes on the
    // alternative.
    if (!item.costs.empty() && currencyStateModel->SufficientCurrency(SumPerCurrency(item.costs)))
        return true;
    return !item.alternativeCosts.empty() &&
           currencyStateModel->SufficientCurrency(SumPerCurrency(item.alternativeCosts));
}

} // namespace Vostrel
