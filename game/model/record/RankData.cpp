/*
 * Fills the leaderboard's tables once, when RankData is constructed. Long tables are kept as runs
 * of a value and its count, or as a rule of steps, and the constructor expands them into plain
 * vectors indexed by position from 0. The names live in a separate function so that they can be
 * used without building the other tables. The flag deal in RankCharacterDataView walks
 * GameCountryGroups in order, so the order of its runs decides which group a position gets.
 */
#include "game/model/record/RankData.h"

#include <utility>

namespace Game {
namespace {

// Value and repeat count.
const std::pair<int, int> FansLevelRuns[] = {{23, 1}, {21, 2}, {20, 2}, {19, 3}, {18, 3}, {17, 4}, {16, 4}, {15, 3},
                                             {14, 5}, {13, 4}, {12, 4}, {11, 4}, {10, 5}, {9, 4},  {8, 4},  {7, 4},
                                             {6, 5},  {5, 5},  {4, 6},  {3, 7},  {2, 7},  {1, 9},  {0, 5}};

// Sorted from the highest score to the lowest, with equal neighbours allowed and a tail of 1s. The
// vector takes its length from this array, so adding a score needs no other change.
const int CountryScores[] = {
    363, 359, 346, 336, 328, 322, 316, 311, 308, 307, 306, 301, 296, 290, 285, 280, 275, 270, 265, 260, 255, 250,
    246, 241, 237, 232, 228, 224, 220, 216, 212, 208, 204, 201, 197, 193, 190, 186, 183, 180, 176, 173, 170, 167,
    164, 161, 158, 155, 152, 149, 147, 144, 141, 139, 136, 134, 131, 129, 127, 124, 122, 120, 118, 116, 114, 112,
    110, 108, 106, 104, 102, 100, 98,  97,  95,  93,  91,  90,  88,  87,  85,  84,  82,  81,  79,  78,  76,  75,
    74,  72,  71,  70,  69,  68,  66,  65,  64,  63,  62,  61,  60,  59,  58,  57,  56,  55,  54,  53,  52,  51,
    50,  49,  48,  48,  47,  46,  45,  44,  44,  42,  41,  40,  40,  39,  38,  38,  37,  36,  36,  35,  35,  34,
    33,  33,  32,  32,  31,  31,  30,  30,  29,  29,  28,  28,  27,  27,  26,  26,  26,  25,  25,  24,  24,  24,
    23,  23,  22,  22,  22,  21,  21,  21,  20,  20,  20,  19,  19,  19,  18,  18,  18,  18,  17,  17,  17,  17,
    16,  16,  16,  16,  1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,
};

// Group and run length, in position order: the best positions lean to A, the last ones to D.
const std::pair<EGroupType, int> GroupRuns[] = {
    {EGroupType::A, 6}, {EGroupType::B, 1}, {EGroupType::A, 1},  {EGroupType::B, 1}, {EGroupType::A, 1},
    {EGroupType::B, 3}, {EGroupType::A, 1}, {EGroupType::B, 8},  {EGroupType::C, 1}, {EGroupType::B, 1},
    {EGroupType::C, 1}, {EGroupType::B, 1}, {EGroupType::C, 1},  {EGroupType::B, 1}, {EGroupType::C, 2},
    {EGroupType::B, 1}, {EGroupType::C, 3}, {EGroupType::B, 1},  {EGroupType::C, 3}, {EGroupType::B, 1},
    {EGroupType::C, 4}, {EGroupType::B, 1}, {EGroupType::C, 17}, {EGroupType::D, 1}, {EGroupType::C, 1},
    {EGroupType::D, 1}, {EGroupType::C, 1}, {EGroupType::D, 1},  {EGroupType::C, 1}, {EGroupType::D, 1},
    {EGroupType::C, 1}, {EGroupType::D, 2}, {EGroupType::C, 1},  {EGroupType::D, 3}, {EGroupType::C, 1},
    {EGroupType::D, 4}, {EGroupType::C, 1}, {EGroupType::D, 5},  {EGroupType::C, 1}, {EGroupType::D, 6},
    {EGroupType::C, 1}, {EGroupType::D, 6}};

} // namespace

// The list is built on the first call and the same vector is returned after that, so a caller may
// keep the reference. RankData takes its own copy.
const std::vector<std::string>& RankPlayerNames()
{
    static const std::vector<std::string> names = {
        "Emma",      "Olivia",   "Ava",       "Sophia",  "Mia",      "Amelia",   "Harper",   "Evelyn",    "Abigail",
        "Emily",     "Ella",     "Elizabeth", "Camila",  "Luna",     "Sofia",    "Avery",    "Mila",      "Aria",
        "Scarlett",  "Penelope", "Layla",     "Chloe",   "Victoria", "Madison",  "Eleanor",  "Grace",     "Nora",
        "Riley",     "Zoey",     "Hannah",    "Hazel",   "Lily",     "Ellie",    "Violet",   "Lillian",   "Zoe",
        "Stella",    "Aurora",   "Natalie",   "Emilia",  "Emma",     "Everly",   "Leah",     "Aubrey",    "Willow",
        "Addison",   "Lucy",     "Audrey",    "Bella",   "Nova",     "Brooklyn", "Paisley",  "Savannah",  "Claire",
        "Skylar",    "Isla",     "Genesis",   "Naomi",   "Elena",    "Caroline", "Eliana",   "Anna",      "Maya",
        "Valentina", "Ruby ",    "Kennedy",   "Ivy",     "Ariana",   "Aaliyah",  "Cora",     "Madelyn",   "Alice",
        "Kinsley",   "Hailey",   "Gabriella", "Allison", "Gianna",   "Serenity", "Samantha", "Sarah",     "Grace",
        "Autumn",    "Quinn",    "Eva",       "Piper",   "Sophie",   "Sadie",    "Delilah",  "Josephine", "Nevaeh",
        "Adeline",   "Arya",     "Emery",     "Lydia",   "Clara",    "Vivian",   "Madeline", "Peyton",    "Julia",
    };
    return names;
}

// The tables are built on the first call, and C++ runs that construction once even when threads
// meet here.
RankData& RankData::Instance()
{
    static RankData instance;
    return instance;
}

// The flag paths and the country names are parallel lists of twelve: entry 0 is "Flags/us" and
// "USA", entry 11 "Flags/il" and "Israel". An entry added to one needs its partner at the same
// place in the other.
RankData::RankData()
    : GamePlayersName(RankPlayerNames()), GameCountryScores(std::begin(CountryScores), std::end(CountryScores)),
      GameCountrySimpleNames{"Flags/us", "Flags/ru", "Flags/br", "Flags/ca", "Flags/cn", "Flags/fr",
                             "Flags/de", "Flags/jp", "Flags/ro", "Flags/hu", "Flags/bg", "Flags/il"},
      GameCountryName{
          "USA",     "Russian Federation", "Brazil", "Canada", "China", "France", "Germany", "Japan", "Romania",
          "Hungary", "Bulgaria",           "Israel"}
{
    // The counts add up to 100. Entry 0 is 23, entries 1 and 2 are 21, and the last five are 0; no
    // run has the value 22.
    for (const auto& [value, count] : FansLevelRuns)
        GameFansLevelsNum.insert(GameFansLevelsNum.end(), static_cast<size_t>(count), value);
    // 1, 1, 1, then steps of 1 up to entry 21, of 2 up to 41, of 3 up to 61, of 4 up to 81 and of 5.
    GameShowsNum = {1, 1, 1};
    for (int entry = 3; entry < 100; ++entry) {
        // Entries count from 0 and each builds on the one before, so changing a step shifts all
        // later values. Entry 21 is 20, entry 41 is 60, entry 61 is 120, entry 81 is 200 and entry
        // 99 is 290.
        const int step = entry <= 21 ? 1 : entry <= 41 ? 2 : entry <= 61 ? 3 : entry <= 81 ? 4 : 5;
        GameShowsNum.push_back(GameShowsNum.back() + step);
    }
    // These counts must also add up to 100, one group per position: 9 of A, 20 of B, 41 of C and
    // 30 of D. Positions 0 to 5 are A and position 6 is the first B.
    for (const auto& [groupType, count] : GroupRuns)
        GameCountryGroups.insert(GameCountryGroups.end(), static_cast<size_t>(count), groupType);
}

} // namespace Game
