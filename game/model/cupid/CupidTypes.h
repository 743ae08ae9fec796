#pragma once

// The names the cupid levels share with the salons: the nail categories and items (roles and
// dress-up categories are the shell's). The gift records of the cupid levels live
// here too: one dress, make-up, nail or potion gift each.

#include "game/model/dressup/GameDressupData.h"
#include "game/model/salons/NailItemData.h"
#include "studio/characters/WeppMakeupData.h"
#include "studio/resources/WeppRoleHolders.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class Image;
}

namespace Game {

// The number with at least three digits ("007").
std::string FormatD3(int number);

enum class EGiftType : int32_t { Dressup = 0, Makeup = 1, Nail = 2, Potion = 3 };

class CupidLevelGiftDataBase {
public:
    explicit CupidLevelGiftDataBase(EGiftType type) : m_giftType(type) {}
    virtual ~CupidLevelGiftDataBase() = default;
    // The gift's icon into the image.
    virtual void LoadIconImage(Engine::Image& image) const = 0;
    virtual bool IsUnlock() const = 0;
    virtual std::string GetID() const = 0;
    virtual bool IsCupidDress() const = 0;
    EGiftType GetGiftType() const { return m_giftType; }
    virtual int GetPrice() const { return 0; }
    // The dress item holder of a dress gift; null for the others.
    virtual Quorvane::WeppRoleDressItemHolder* GetItemHolder() const { return nullptr; }

protected:
    EGiftType m_giftType;
};

class CupidLevelGiftDressData final : public CupidLevelGiftDataBase {
public:
    explicit CupidLevelGiftDressData(Quorvane::WeppRoleDressItemHolder* holder)
        : CupidLevelGiftDataBase(EGiftType::Dressup), m_id(holder ? holder->id : std::string()),
          m_price(holder ? holder->price : 0), m_holder(holder)
    {
    }
    // The linked dress item's icon; without a material on its first sprite the image has none.
    void LoadIconImage(Engine::Image& image) const override;
    bool IsUnlock() const override { return false; }
    std::string GetID() const override { return m_id; }
    bool IsCupidDress() const override { return m_id.find("cupid") != std::string::npos; }
    int GetPrice() const override { return m_price; }
    Quorvane::WeppRoleDressItemHolder* GetItemHolder() const override { return m_holder; }

private:
    std::string m_id;
    int m_price;
    Quorvane::WeppRoleDressItemHolder* m_holder;
};

// A make-up item; its icon is the item's first icon.
class CupidLevelGiftMuData final : public CupidLevelGiftDataBase {
public:
    explicit CupidLevelGiftMuData(std::shared_ptr<const Quorvane::WeppMakeupItemData> item)
        : CupidLevelGiftDataBase(EGiftType::Makeup), m_item(std::move(item))
    {
    }
    void LoadIconImage(Engine::Image& image) const override;
    // Make-up gifts keep no lock state of their own: the error is logged and the answer is false.
    bool IsUnlock() const override;
    std::string GetID() const override { return m_item ? m_item->m_id : std::string(); }
    bool IsCupidDress() const override { return false; }

private:
    std::shared_ptr<const Quorvane::WeppMakeupItemData> m_item;
};

// A nail item; its icon is the item's sprite.
class CupidLevelGiftNailData final : public CupidLevelGiftDataBase {
public:
    explicit CupidLevelGiftNailData(NailItemData item)
        : CupidLevelGiftDataBase(EGiftType::Nail), m_item(std::move(item))
    {
    }
    void LoadIconImage(Engine::Image& image) const override;
    bool IsUnlock() const override { return false; }
    std::string GetID() const override { return m_item.id; }
    bool IsCupidDress() const override { return false; }
    const NailItemData& Item() const { return m_item; }

private:
    NailItemData m_item;
};

class CupidLevelGiftPotionData final : public CupidLevelGiftDataBase {
public:
    CupidLevelGiftPotionData() : CupidLevelGiftDataBase(EGiftType::Potion) {}
    static constexpr const char* IconSprite = "icon_bounspotion";
    void LoadIconImage(Engine::Image& image) const override;
    bool IsUnlock() const override { return false; }
    std::string GetID() const override { return "potion"; }
    bool IsCupidDress() const override { return false; }
};

using CupidGiftPtr = std::shared_ptr<CupidLevelGiftDataBase>;

} // namespace Game
