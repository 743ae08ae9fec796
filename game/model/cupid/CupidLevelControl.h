#pragma once

// The cupid level: finished tasks and missions earn experience that raises the player's level;
// each level reached stores a level-up record whose gifts unlock level-locked dress, make-up and
// nail items. The control reads its eight configurations once, builds the lock type of every item
// and the gift pools once per run, and keeps the "new" marks of won items and their categories.
// Its saved state is the game record's; category marks live in memory only.

#include "framework/core/Singleton.h"
#include "game/model/cupid/CupidLevelConfigs.h"
#include "game/model/missions/CupidExperience.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/model/salons/GameMakeupData.h"
#include "platform/ioc/Signal.h"
#include "studio/core/WeppIds.h"
#include "studio/ui/SingletonBase.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class SkinnedMeshRenderer;
}

namespace Game {

class MissionData;

// What the blend-shape rules need of a dressed character: its worn item ids and the renderers of
// one worn item (empty when the item is not worn).
class ICupidDressedRole {
public:
    virtual ~ICupidDressedRole() = default;
    virtual std::vector<std::string> GetAllDressIds() const = 0;
    virtual std::vector<Engine::SkinnedMeshRenderer*> GetItemRenderers(const std::string& itemId) const = 0;
};

class CupidBlendShapesConfig {
public:
    std::vector<CupidBlendShapeInfo> blend_shapes;
    template <class V> void Fields(V& v) { v("blend_shapes", blend_shapes); }

    // The rules whose suit and partner are both worn; else the last "other" rule of a worn suit.
    std::vector<const CupidBlendShapeInfo*> GetActiveShapeInfo(const ICupidDressedRole& role) const;
    void SetCupidBlendShape(const ICupidDressedRole* role) const;
    // Parameter i sets blend shape i on every renderer.
    static void SetBlendShapeInfo(const CupidBlendShapeInfo& info,
                                  const std::vector<Engine::SkinnedMeshRenderer*>& renderers);
};

// Gift lists by gift category key, in the order the keys were first added.
using CupidGiftDictionary = std::vector<std::pair<std::string, std::vector<CupidGiftPtr>>>;

class CupidLevelControl : public Vostrel::Singleton<CupidLevelControl, Quorvane::SingletonBase> {
public:
    // Loads the eight configurations, then builds the item-colour and random-category indexes.
    void Init() override;

    // The text asset mapped onto a new T; null when missing or unreadable (logged). A member that
    // is missing, of the wrong kind or out of its range is read as its default, one warning each.
    template <class T> static std::shared_ptr<T> LoadConfig(const std::string& configName);

    CupidLevelConfig* LevelConfig() const { return m_cupidLevelConfig.get(); }
    CupidLevelItemUnlockConfig* ItemUnlockConfig() const { return m_cupidLevelItemUnlockCOnfig.get(); }
    GameCouplesNameConfig* CouplesNameConfig() const { return m_couplesNameConfig.get(); }
    Game::MissionConfig* MissionConfig() const { return m_missionConfig.get(); }
    Game::ItemColorConfig* ItemColorConfig() const { return m_itemColorConfig.get(); }
    Game::RandomCategoryConfig* RandomCategoryConfig() const { return m_randomCategoryConfig.get(); }
    CupidBlendShapesConfig* BlendShapeConfig() const { return m_cupidBlendShapeConfig.get(); }
    CupidUnlockRatePool* UnlockRatePool() const { return m_unlockRatePool.get(); }
    // The record bound in the studio root, fetched on every call (a test may supply its own).
    std::shared_ptr<GameRecordStateModel> RecordStateModel() const;
    void SetRecordProvider(std::function<std::shared_ptr<GameRecordStateModel>()> provider)
    {
        m_recordProvider = std::move(provider);
    }
    // The studio hub's level-up signal, dispatched once per CompeleteMission that gains one level
    // or more.
    static Platform::Ioc::Signal<>& cupidLevelUpSignal();

    // --- Experience, levels and gifts.
    void CompeleteMission(ECompeleteMissionType type, WeppSceneID scene, bool hasGoldTask);
    int GetPreFillBonus(const MissionData* mission) const;
    static bool IsGoldGift(int) { return true; }
    float GetCurExpProgress() const;
    std::string GetCurExpProgressText() const;
    float GetPreExpProgress(const CupidLevelUpData& data) const;
    std::string GetPreExpProgressText() const;
    std::string GetTweenProgressText(float value, int level) const;
    static std::string GetTweenProgressText(int curValue, int maxValue);
    float GetLovePotionEffect() const { return m_cupidLevelConfig ? m_cupidLevelConfig->GetLovePotion() : 0.0f; }
    int GetMissionLevel() const;
    std::vector<std::string> RandomLevelUpGift(int giftCount);
    // Draws the record's gifts once; a record that holds gifts keeps them.
    void RandomGifts(CupidLevelUpData& data);
    std::vector<std::string> RandomTimeBonusGift(int giftCount);
    CupidGiftPtr GetCupidLevelGiftDataById(const std::string& id) const;
    void RemoveLevelUpGift(const std::vector<std::string>& ids);
    // 0 while no rewarded video is ready, else at most 2.
    int ShowCupidRVItemBoxCount(bool rvReady) const;
    std::string RandomCupidRVItem() const;
    std::shared_ptr<CupidLevelGiftDressData> GetCupidRvItemGiftDress(const std::string& id) const;
    void AddGainItem(const std::string& id);
    void AddIgnoreGift();

    // --- Item locks, ownership and "new" marks.
    // Builds lock types and gift pools from the characters' common dress scene holder, once; a
    // null holder leaves the build for a later call.
    void InitGameItemData(const Quorvane::WeppRoleDressSceneHolder* commonSceneHolder);
    // The same from the holder's item lists by holder key.
    void InitGameItemData(const Quorvane::WeppCategoryItemMap& categoryItems);
    Quorvane::WeppLockType GetItemLockType(const std::string& id) const;
    Quorvane::WeppLockType GetWeppLockType(GameRoleID role, EDressupCategory category, int position) const;
    Quorvane::WeppLockType GetWeppLockType(GameRoleID role, NailCategory category, int position) const;
    Quorvane::WeppLockType GetWeppLockType(GameRoleID role, Quorvane::WeppMakeupCategory category, int position) const;
    bool CheckItemIsGain(const std::string& id) const;
    bool CheckCupidRvItemIsGain(const std::string& id) const;
    void AddNewItemList(const std::vector<std::string>& ids);
    void RemoveNewItemList(const std::string& id);
    void RemoveNewItemList(const std::vector<std::string>& ids);
    bool CheckIsNewItem(const std::string& id) const;
    bool CheckIsNewCategoryDressUp(EDressupCategory category, GameRoleID role) const;
    bool CheckIsNewCategoryMakeUp(Quorvane::WeppMakeupCategory category) const;
    bool CheckIsNewCategoryNail(NailCategory category) const;
    void ResetCategoryNewFlag(EDressupCategory category, GameRoleID role);
    void ResetCategoryNewFlag(NailCategory category);
    void ResetCategoryNewFlag(Quorvane::WeppMakeupCategory category);
    void ResetCategoryBySceneType(WeppSceneID scene, GameRoleID role);
    bool GetNewDressCategory(GameRoleID role, EDressupCategory& category) const;
    bool GetNewMakeUpCategory(Quorvane::WeppMakeupCategory& category) const;
    bool GetNewNailCategory(NailCategory& category) const;
    bool GetDressCategoryById(const std::string& id, EDressupCategory& category, GameRoleID& role) const;
    bool GetMakeUpCategoryById(const std::string& id, Quorvane::WeppMakeupCategory& category) const;
    static bool GetNailCategoryById(const std::string& id, NailCategory& category);
    bool GetNewCupidItemFlagActiveState() const;
    void ResetCupidNewFlag();
    void ResetNewCuipdItem() { m_showNewCupidItem = false; }
    static std::string GetDressUpKey(EDressupCategory category, GameRoleID role);

    // --- Blend shapes.
    void AdjustCupidModelBlendShape(const ICupidDressedRole* role) const;

    const CupidGiftDictionary& DressCategoryItems() const { return m_dressCategoryItemsDic; }
    const CupidGiftDictionary& MakeupCategoryItems() const { return m_makeupCategoryItemsDic; }
    const CupidGiftDictionary& NailCategoryItems() const { return m_nailCategoryItemsDic; }
    const std::vector<CupidGiftPtr>& TimeBonusGiftPool() const { return m_cupidTimeBonusGiftPool; }
    const std::vector<std::shared_ptr<CupidLevelGiftDressData>>& CupidSuitRvPool() const { return m_cupidSuitRvPool; }
    const std::vector<std::shared_ptr<CupidLevelGiftDressData>>& CupidDressList() const { return m_cupidDressList; }
    // Forgets the items InitGameItemData read, so that its next call reads them again: they point
    // at the dress holders of one run of the engine.
    void ResetGameItemData();

    // The debug game-speed factor.
    static inline float m_speed = 1.0f;

private:
    int Need(int level) const;
    std::vector<std::string> NewItems() const;
    void SaveNewItems(std::vector<std::string> items);
    const std::vector<CupidGiftPtr>* FindGiftList(const std::string& key) const;

    std::shared_ptr<CupidLevelConfig> m_cupidLevelConfig;
    std::shared_ptr<CupidLevelItemUnlockConfig> m_cupidLevelItemUnlockCOnfig;
    std::shared_ptr<GameCouplesNameConfig> m_couplesNameConfig;
    std::shared_ptr<Game::MissionConfig> m_missionConfig;
    std::shared_ptr<Game::ItemColorConfig> m_itemColorConfig;
    std::shared_ptr<Game::RandomCategoryConfig> m_randomCategoryConfig;
    std::shared_ptr<CupidBlendShapesConfig> m_cupidBlendShapeConfig;
    std::shared_ptr<CupidUnlockRatePool> m_unlockRatePool;
    std::function<std::shared_ptr<GameRecordStateModel>()> m_recordProvider;

    CupidGiftDictionary m_dressCategoryItemsDic;
    CupidGiftDictionary m_makeupCategoryItemsDic;
    CupidGiftDictionary m_nailCategoryItemsDic;
    std::vector<CupidGiftPtr> m_cupidTimeBonusGiftPool;
    std::vector<std::shared_ptr<CupidLevelGiftDressData>> m_cupidSuitRvPool;
    std::vector<std::shared_ptr<CupidLevelGiftDressData>> m_cupidDressList;

    std::map<std::string, Quorvane::WeppLockType> m_itemLockTypeDic;
    bool m_initGameData = false;
    std::vector<std::string> m_newItemNameList;
    std::map<std::string, bool> m_dressCategoryIsNewDic;
    std::map<Quorvane::WeppMakeupCategory, bool> m_makeUpCategoryIsNewDic;
    std::map<NailCategory, bool> m_nailCategoryIsNewDic;
    bool m_showNewCupidItem = false;
    std::unique_ptr<GameMakeupData> m_makeupData;
    const Quorvane::WeppRoleDressItemList* ItemsOf(const std::string& holderKey) const;
    Quorvane::WeppCategoryItemMap m_categoryItems;
};

// The cupid level as the mission records' receiver of finished tasks and missions.
class CupidLevelExperience : public ICupidExperience {
public:
    void CompeleteMission(ECompeleteMissionType type, WeppSceneID scene, bool hasGoldTask) override
    {
        CupidLevelControl::GetInstance().CompeleteMission(type, scene, hasGoldTask);
    }
};

} // namespace Game
