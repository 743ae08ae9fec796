#pragma once

// The names the cupid levels share with the salons: the nail categories and items (roles and
// dress-up categories are the shell's). The gift records of the cupid levels live
// here too: one dress, make-up, nail or potion gift each.

#include "game/dressup/cupid/NailItemData.h"
#include "game/dressup/data/GameDressupData.h"
#include "studio/characters/WeppMakeupData.h"
#include "studio/resources/WeppRoleHolders.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Game {

// The number with at least three digits ("007").
std::string FormatD3(int number);

enum class EGiftType : int32_t { Dressup = 0, Makeup = 1, Nail = 2, Potion = 3 };

class CupidLevelGiftDataBase {
public:
    explicit CupidLevelGiftDataBase(EGiftType type) : m_giftType(type) {}
    virtual ~CupidLevelGiftDataBase() = default;
    virtual std::string GetID() const = 0;
    virtual bool IsCupidDress() const { return false; }
    virtual int GetPrice() const { return 0; }
    EGiftType GetGiftType() const { return m_giftType; }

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
    std::string GetID() const override { return m_id; }
    bool IsCupidDress() const override { return m_id.find("cupid") != std::string::npos; }
    int GetPrice() const override { return m_price; }
    Quorvane::WeppRoleDressItemHolder* GetItemHolder() const { return m_holder; }

private:
    std::string m_id;
    int m_price;
    Quorvane::WeppRoleDressItemHolder* m_holder;
};

// A gift known by its id alone: a make-up or a nail item.
class CupidLevelGiftIdData : public CupidLevelGiftDataBase {
public:
    CupidLevelGiftIdData(EGiftType type, std::string id) : CupidLevelGiftDataBase(type), m_id(std::move(id)) {}
    std::string GetID() const override { return m_id; }

private:
    std::string m_id;
};

class CupidLevelGiftMuData final : public CupidLevelGiftIdData {
public:
    explicit CupidLevelGiftMuData(std::string id) : CupidLevelGiftIdData(EGiftType::Makeup, std::move(id)) {}
};

class CupidLevelGiftNailData final : public CupidLevelGiftIdData {
public:
    explicit CupidLevelGiftNailData(std::string id) : CupidLevelGiftIdData(EGiftType::Nail, std::move(id)) {}
};

class CupidLevelGiftPotionData final : public CupidLevelGiftDataBase {
public:
    CupidLevelGiftPotionData() : CupidLevelGiftDataBase(EGiftType::Potion) {}
    std::string GetID() const override { return "potion"; }
};

using CupidGiftPtr = std::shared_ptr<CupidLevelGiftDataBase>;

} // namespace Game
