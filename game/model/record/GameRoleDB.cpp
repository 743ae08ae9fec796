/*
 * Draws and edits the saved look of a character, and applies a body size to a built one. For a
 * random look, GameSources gathers what the running game offers into a RandomSources value, and
 * RandomRoleDB takes hair colour, home options and outfit from it. For a body size,
 * BodySizeBlendShape turns the size into one index and weight, which SetRoleBodySize writes to the
 * body first and then to the clothes. The overloads that take an entity look up its renderer and
 * worn items and pass them to the overloads that do the work.
 */
#include "game/model/record/GameRoleDB.h"

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "framework/core/CollectionExtensions.h"
#include "game/model/record/GameCreateRoleTool.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/model/salons/HairColorData.h"
#include "studio/characters/WeppRoleBody.h"
#include "studio/characters/WeppRoleDress.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppRoot.h"
#include "studio/resources/WeppDressItemLoader.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>

namespace Game {
namespace {

using Quorvane::WeppMakeupCategory;

std::string Lower(std::string text)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Here make reads the key out of an entry. Only the first match is updated, and a new entry is
// brace-built as {key, index}, so the list's element type must declare its fields in that order.
template <class List, class Key, class Make> void SetOrAppend(List& list, Key key, int index, Make make)
{
    for (auto& entry : list)
        if (make(entry) == key) {
            entry.index = index;
            return;
        }
    list.push_back({key, index});
}

// A draw from the hair colour numbers; a first draw at one of the avoided positions is drawn again
// once and the second draw kept.
std::optional<int> DrawHairColor(const std::vector<int>& colors, std::initializer_list<int> redrawAt)
{
    if (colors.empty())
        return std::nullopt;
    const int count = static_cast<int>(colors.size());
    // The upper bound is exclusive, so the result is a valid position. The redrawAt values are
    // compared with this position, not with the colour number stored there.
    int position = Engine::Random::Range(0, count);
    // The second draw is not checked, so an avoided position becomes rare but stays possible. With
    // 10 colours and {8}, position 8 needs two hits in a row, about 1 in 100 instead of 1 in 10.
    // This also lets the draw end when the list holds nothing but avoided positions.
    if (std::find(redrawAt.begin(), redrawAt.end(), position) != redrawAt.end())
        position = Engine::Random::Range(0, count);
    return colors[static_cast<size_t>(position)];
}

} // namespace

std::string GameCharacterMakeupData::ID() const
{
    // Sixteen characters hold any 32-bit int with its sign and terminator. Numbers above 999 are
    // not cut: 7 gives "007" and 1234 gives "1234".
    char number[16];
    std::snprintf(number, sizeof(number), "%03d", m_Index);
    return Quorvane::ToString(m_CurMakeupCategory) + "_" + number;
}

std::string GameRoleDB::GetCurMakeupIDByCategory(WeppMakeupCategory category) const
{
    for (const auto& entry : makeupData)
        if (entry.m_CurMakeupCategory == category)
            return entry.ID();
    return {};
}

std::string GameRoleDB::GetCurDressupIDByCategory(EDressupCategory category) const
{
    // Only the category word is lowered, not the stored ids, so an id matches only if it holds the
    // word in lower case. The search accepts the word anywhere in the id, and the order of
    // dressupData decides when several ids contain it.
    const std::string word = Lower(ToString(category));
    for (const auto& id : dressupData)
        if (id.find(word) != std::string::npos)
            return id;
    return {};
}

// Keeps one entry per category as long as entries are added through here. That matters because
// GetCurMakeupIDByCategory stops at the first match and would never reach a second entry.
void GameRoleDB::AddMakeupData(WeppMakeupCategory category, int index)
{
    for (auto& entry : makeupData)
        if (entry.m_CurMakeupCategory == category) {
            entry.m_Index = index;
            return;
        }
    makeupData.emplace_back(category, index);
}

void GameRoleDB::AddHomeData(HomeCategory category, int index)
{
    SetOrAppend(homeData, category, index, [](const GameCharacterHomeData& entry) { return entry.category; });
}

GameRoleDB::RandomSources GameRoleDB::GameSources()
{
    // Without a bound record the count stays at its default of 1, which puts a female look in the
    // low-count branch of RandomRoleDB.
    RandomSources sources;
    if (auto record = Quorvane::WeppRoot::GetInstance<GameRecordStateModel>())
        sources.createMissionCount = record->CreateMissionCount();
    else
        Engine::Debug::LogWarning("GameRoleDB->GameSources: game record NOT bound, mission count taken as 1");
    sources.hairColorIndexes = [](RoleGender gender) {
        return HairColorData::Instance().GetHairIndexByHairColor(gender);
    };
    sources.randomDress = [](RoleGender gender) { return GameCreateRoleTool::GetRandomDressData(gender); };
    return sources;
}

GameRoleDB GameRoleDB::RandomRoleDB(GameRoleID role) { return RandomRoleDB(role, GameSources()); }

// The steps depend on the gender. An Unknown gender gets no hair colour and no home options, yet
// still receives an outfit. The name member keeps its default, since RandomRoleName is a separate
// call.
GameRoleDB GameRoleDB::RandomRoleDB(GameRoleID role, const RandomSources& sources)
{
    GameRoleDB look;
    look.roleID = role;
    look.roleName = RoleUtils::IsGirl(role) ? "ChangleWepp" : "ChangleMark";
    const RoleGender gender = RoleUtils::Gender(role);
    std::vector<int> hairColors;
    if (gender != RoleGender::Unknown) {
        if (sources.hairColorIndexes)
            hairColors = sources.hairColorIndexes(gender);
        if (hairColors.empty())
            Engine::Debug::LogWarning("GameRoleDB->RandomRoleDB: NO hair colours, the look keeps its hair colour");
    }
    if (gender == RoleGender::Male) {
        // One drawn number serves hair, moustache and beard, so the three match. With no colours
        // the optional is empty and no make-up entry is added.
        if (auto color = DrawHairColor(hairColors, {8})) {
            look.AddMakeupData(WeppMakeupCategory::BoyHairColor, *color);
            look.AddMakeupData(WeppMakeupCategory::BoyMoustacheColor, *color);
            look.AddMakeupData(WeppMakeupCategory::BoyBeardColor, *color);
        }
        look.homeData = HomeServer::GetInstance().RandomHomeData(
            {HomeCategory::Boy_SkinColor, HomeCategory::Boy_EyeTexture, HomeCategory::Boy_BrowTexture});
    } else if (gender == RoleGender::Female) {
        if (auto color = DrawHairColor(hairColors, {8, 4}))
            look.AddMakeupData(WeppMakeupCategory::GirlHairColor, *color);
        // This assignment replaces the whole list, so it has to come before the AddHomeData calls
        // below, which overwrite or extend what it drew.
        look.homeData = HomeServer::GetInstance().RandomHomeData(
            {HomeCategory::Girl_SkinColor, HomeCategory::Girl_BrowTexture, HomeCategory::Girl_EyeTexture});
        // Up to a count of 9 the skin position is replaced by 0, 1 or 2, the first half of the
        // six-colour palette; from 10 on the drawn one stays. The skin bag has already moved on by
        // one either way.
        if (sources.createMissionCount <= 9)
            look.AddHomeData(HomeCategory::Girl_SkinColor, Engine::Random::Range(0, 3));
        // One position is shared by all four sizes: a draw of 4 stores index 4 for eyes, face,
        // mouth and nose. The bound of 6 matches the six entries in each of those tables in
        // HomeData.
        const int size = Engine::Random::Range(0, 6);
        for (HomeCategory category :
             {HomeCategory::EyeSize, HomeCategory::FaceSize, HomeCategory::MouthSize, HomeCategory::NoseSize})
            look.AddHomeData(category, size);
    }
    // Any gender other than Female asks for the male outfit, so the source is never called with
    // Unknown.
    if (sources.randomDress)
        look.dressupData = sources.randomDress(gender == RoleGender::Female ? RoleGender::Female : RoleGender::Male);
    return look;
}

std::string GameRoleDB::RandomRoleName(GameRoleID role)
{
    return Vostrel::IListExtensions::GetRandomItem(RoleUtils::IsGirl(role) ? GirlNames() : BoyNames());
}

RoleBodySize GameRoleDB::RandomBodySize()
{
    static const std::vector<RoleBodySize> sizes{RoleBodySize::None, RoleBodySize::Size1, RoleBodySize::Size2};
    return Vostrel::IListExtensions::GetRandomItem(sizes);
}

// For girls the size sets the strength of shape 0: 0, 40 or 80. For boys it selects the shape at
// full weight: Size2 gives {1, 100}, the other sizes {0, 100}.
std::pair<int, float> GameRoleDB::BodySizeBlendShape(bool isGirl, RoleBodySize size)
{
    if (isGirl)
        return {0, size == RoleBodySize::Size1 ? 40.0f : size == RoleBodySize::Size2 ? 80.0f : 0.0f};
    return {size == RoleBodySize::Size2 ? 1 : 0, 100.0f};
}

void GameRoleDB::SetRoleBodySize(bool isGirl, Engine::SkinnedMeshRenderer* body, const DressItemsOnLayer& itemsOnLayer,
                                 RoleBodySize size)
{
    const auto [index, weight] = BodySizeBlendShape(isGirl, size);
    // A missing body renderer is logged but does not stop the call, so the clothes below still get
    // the size.
    if (body)
        body->SetBlendShapeWeight(index, weight);
    else
        Engine::Debug::LogWarning("GameRoleDB->SetRoleBodySize: body renderer NOT exists!");
    // Clothes receive the same index and weight as the body so that they follow its shape. This
    // relies on their meshes keeping their blend shapes in the body's order.
    for (WeppDressCoverLayer layer : {WeppDressCoverLayer::Top_Underwear, WeppDressCoverLayer::Bottom_Pants,
                                      WeppDressCoverLayer::Dress, WeppDressCoverLayer::Bottom_Stocking})
        SetDressBlendShape(layer, itemsOnLayer, index, weight);
}

void GameRoleDB::SetDressBlendShape(WeppDressCoverLayer layer, const DressItemsOnLayer& itemsOnLayer, int index,
                                    float weight)
{
    if (!itemsOnLayer)
        return;
    for (const Quorvane::WeppDressItemModelSet* item : itemsOnLayer(layer)) {
        if (!item)
            continue;
        // The cast yields null for an empty handle or a renderer that is not skinned, and such
        // entries are skipped.
        for (const auto& handle : item->ItemRenderers)
            if (auto* renderer = dynamic_cast<Engine::SkinnedMeshRenderer*>(handle.Get()))
                renderer->SetBlendShapeWeight(index, weight);
    }
}

namespace {

// The model sets the character's dress holds on a layer; none for a null or gone character.
GameRoleDB::DressItemsOnLayer ItemsOnLayerOf(Quorvane::WeppRoleEntity* entity)
{
    // The lambda keeps this Ref rather than the raw pointer and tests it on each call, so a
    // character destroyed in the meantime gives an empty list.
    Engine::Ref<Quorvane::WeppRoleEntity> target(entity);
    return [target](WeppDressCoverLayer layer) {
        std::vector<const Quorvane::WeppDressItemModelSet*> items;
        Quorvane::WeppRoleDress* dress = target ? target->Dress() : nullptr;
        // The raw pointers carry no ownership. They are meant for use straight away, as
        // SetDressBlendShape does, and not for keeping.
        if (dress)
            for (const auto& item : dress->GetDressItemsByCoverLayer(layer))
                items.push_back(item.get());
        return items;
    };
}

} // namespace

void GameRoleDB::SetRoleBodySize(bool isGirl, Quorvane::WeppRoleEntity* entity, RoleBodySize size)
{
    if (!entity || !entity->GetSceneObject()) {
        Engine::Debug::LogWarning("GameRoleDB->SetRoleBodySize: role entity NOT exists!");
        return;
    }
    Quorvane::WeppRoleBody* body = entity->Body();
    // A character without a body part passes null on, which the other overload logs before it goes
    // on to the worn items.
    SetRoleBodySize(isGirl, body ? body->GetRenderer(WeppRoleRendererID::Body) : nullptr, ItemsOnLayerOf(entity), size);
}

void GameRoleDB::SetDressBlendShape(WeppDressCoverLayer layer, Quorvane::WeppRoleEntity* entity, int index,
                                    float weight)
{
    SetDressBlendShape(layer, ItemsOnLayerOf(entity), index, weight);
}

// The list is built on first use and lives until the program ends, so the returned reference can
// be kept.
const std::vector<std::string>& GameRoleDB::BoyNames()
{
    static const std::vector<std::string> names{
        "Wade",   "Dave",     "Seth",    "Ivan",      "Riley",  "Gilbert",  "Jorge",   "Dan",     "Brian",  "Roberto",
        "Ramon",  "Miles",    "Liam",    "Nathaniel", "Ethan",  "Lewis",    "Milton",  "Claude",  "Joshua", "Glen",
        "Harvey", "Blake",    "Antonio", "Connor",    "Julian", "Aidan",    "Harold",  "Conner",  "Peter",  "Hunter",
        "Eli",    "Alberto",  "Carlos",  "Shane",     "Aaron",  "Marlin",   "Paul",    "Ricardo", "Hector", "Alexis",
        "Adrian", "Kingston", "Douglas", "Gerald",    "Joey",   "Johnny",   "Charlie", "Scott",   "Martin", "Tristin",
        "Troy",   "Tommy",    "Rick",    "Victor",    "Jessie", "Neil",     "Ted",     "Nick",    "Wiley",  "Morris",
        "Clark",  "Stuart",   "Orlando", "Keith",     "Marion", "Marshall", "Kevin"};
    return names;
}

// Entries are not unique: "Olivia" and "Ella" each appear twice. "Riley" is also in BoyNames, so a
// name does not tell which list it came from.
const std::vector<std::string>& GameRoleDB::GirlNames()
{
    static const std::vector<std::string> names{
        "Olivia",   "Sophia",   "Ella",     "Emma",      "Ava",     "Isabella", "Mia",     "Amelia",   "Harper",
        "Evelyn",   "Abigail",  "Emily",    "Elizabeth", "Mila",    "Ella",     "Avery",   "Sofia",    "Camila",
        "Aria",     "Scarlett", "Victoria", "Madison",   "Luna",    "Grace",    "Chloe",   "Penelope", "Layla",
        "Riley",    "Zoey",     "Nora",     "Lily",      "Eleanor", "Hannah",   "Lillian", "Addison",  "Aubrey",
        "Ellie",    "Stella",   "Natalie",  "Zoe",       "Leah",    "Hazel",    "Violet",  "Aurora",   "Savannah",
        "Audrey",   "Brooklyn", "Bella",    "Claire",    "Skylar",  "Lucy",     "Paisley", "Everly",   "Anna",
        "Caroline", "Nova",     "Genesis",  "Emilia",    "Kennedy", "Samantha", "Maya",    "Willow",   "Kinsley",
        "Naomi",    "Aaliyah",  "Elena",    "Sarah",     "Olivia"};
    return names;
}

} // namespace Game
