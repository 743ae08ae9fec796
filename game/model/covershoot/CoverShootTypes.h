#pragma once

// The cover shoot's enumerations. The shoot type (girls, training, boys) lives with the game's
// global data, which carries the current one between scenes.

#include "game/model/record/GameGlobalData.h"

#include <cstdint>
#include <string>

namespace Game {

enum class CoverShootStep : int32_t { SelectPhoto = 0, FilterSticker = 1, Uploaing = 2, Preview = 3 };

enum class ContestStep : int32_t {
    None = 0,
    SelectScene = 1,
    Catwalk = 2,
    ApplyFilter = 3,
    Sticker = 4,
    Vote = 5,
    Result = 6,
};

enum class CoverPhotoID : int32_t { CS_Cover_01 = 0, CS_Cover_02 = 1, CS_Cover_03 = 2 };

enum class CoverEditCategory : int32_t { BG = 0, Sticker = 1, Dec = 2, Cover = 3 };

enum class GameInstaFilterType : int32_t {
    IF_Lordkelvin = 0,
    IF_Inkwell = 1,
    IF_Sutro = 2,
    IF_Sepia = 3,
    IF_Xproii = 4,
    IF_Sierra = 5,
    IF_Lomofi = 6,
    IF_Earlybird = 7,
    IF_Rise = 8,
    IF_Toaster = 9,
    IF_Brannan = 10,
    IF_Amaro = 11,
    IF_Walden = 12,
    IF_Hefe = 13,
    IF_Valencia = 14,
    IF_Nashville = 15,
    IF_1977 = 16,
    IF_Hudson = 17,
};

constexpr int GameInstaFilterCount = 18;

// The member's name, as log lines spell it; the number for a value outside the enumeration.
inline std::string ToString(CoverShootType type)
{
    switch (type) {
    case CoverShootType::Girls:
        return "Girls";
    case CoverShootType::Training:
        return "Training";
    case CoverShootType::Boys:
        return "Boys";
    }
    return std::to_string(static_cast<int>(type));
}

} // namespace Game
