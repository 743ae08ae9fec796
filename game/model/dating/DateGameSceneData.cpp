/*
 * Builds the data of a dating mission: a scene, the level's timings, and the onlookers who stand,
 * sit or walk at the scene's watch points. Two tables feed it, each held by a singleton: the
 * scenes in DateGameSceneDB and the onlooker kinds in ObserverAattributes. GetMissionData takes a
 * scene, fetches timings from DateGameZelSynchronize, then gives each timing a free watch point
 * and a kind that fits it. DateGameSceneDB also keeps a bag of scene ids that random draws empty
 * before it is refilled, and stores it in the settings so it outlasts a restart.
 */
#include "game/model/dating/DateGameSceneData.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/settings/StoredSettings.h"
#include "game/model/dating/DateGameZelSynchronize.h"
#include "platform/json/JsonMapping.h"
#include "studio/core/WeppDebugSettingsData.h"

#include <algorithm>
#include <iterator>

namespace Game {

namespace {

using Dir = DateGameDir;
using Move = DateGameMove;
using Scene = WeppSceneID;
using Type = ObserverType;
using V = Engine::Vector3;

// The scenes most kinds may appear in: all but the home and the cinema.
const std::vector<Scene> SixScenes = {Scene::DateGame_Nightclub, Scene::DateGame_Park, Scene::DateGame_Restaurant,
                                      Scene::DateGame_School,    Scene::DateGame_GYM,  Scene::DateGame_Shopping};

// Takes the camera before the angle, because most points give a camera and no angle, while the
// SceneWatchPoint constructor wants the angle first. Swapping the two compiles without complaint,
// as both are vectors.
SceneWatchPoint Point(Dir dir, Move move, V position, V camera = {}, V angle = {})
{
    return SceneWatchPoint(dir, move, position, angle, camera);
}

// Points are added in the order listed. That order counts for missions with a given onlooker list,
// which take the first point that fits.
DateGameSceneData Scene_(Scene id, SceneKissRoleState couple, const char* sketch,
                         std::initializer_list<SceneWatchPoint> points)
{
    DateGameSceneData scene(id, couple, sketch);
    for (const SceneWatchPoint& point : points)
        scene.AddWatchPoint(point);
    return scene;
}

// Bare Stand and Seat are the couple's state from SceneKissRoleState, while Move::Stand and
// Move::Seat belong to an onlooker. Each scene has three or four points, which caps the onlookers
// a mission can hold, since a point is used once. A scene has at most one Move point, given by
// position alone.
std::vector<DateGameSceneData> SceneTable()
{
    using enum SceneKissRoleState;
    return {
        Scene_(Scene::DateGame_Nightclub, Stand, "location_bar",
               {Point(Dir::Left, Move::Stand, {1, 0, -2}, {0.38f, 0.96f, 0.65f}),
                Point(Dir::Right, Move::Stand, {-1, 0, -2}, {-0.38f, 0.96f, 0.65f}),
                Point(Dir::Left, Move::Move, {3, 0, -1})}),
        Scene_(Scene::DateGame_Park, Seat, "location_park",
               {Point(Dir::Left, Move::Stand, {1.35f, 0, -2.74f}, {0.47f, 0.97f, 0.75f}),
                Point(Dir::Right, Move::Stand, {-1.4f, 0, -3.2f}, {-0.05f, 0.97f, 0.75f}),
                Point(Dir::Right, Move::Seat, {-0.5f, 0, -2.65f}, {0.47f, 0.97f, 0.75f}, {0, -15, 0}),
                Point(Dir::Left, Move::Move, {3, 0, -1.5f})}),
        Scene_(Scene::DateGame_Restaurant, Seat, "location_restrant",
               {Point(Dir::Left, Move::Stand, {1.56f, 0, -2.56f}, {0.64f, 1.17f, 1.39f}),
                Point(Dir::Left, Move::Seat, {1.018f, 0, -4.3f}, {0.27f, 1.06f, 0.52f}),
                Point(Dir::Right, Move::Seat, {-0.99f, -0.02f, -2.629f}, {-0.21f, 1.06f, 0.52f}, {0, -10, 0})}),
        Scene_(Scene::DateGame_Cinema, Seat, "location_cinema",
               {Point(Dir::Left, Move::Seat, {0.7f, 0, -0.95f}, {0.26f, 0.96f, 0.73f}),
                Point(Dir::Left, Move::Seat, {0.5f, 0.25f, -1.9f}, {0.26f, 0.96f, 0.73f}),
                Point(Dir::Right, Move::Seat, {-0.5f, 0.2f, -1.9f}, {-0.26f, 0.96f, 0.73f}),
                Point(Dir::Right, Move::Seat, {-0.75f, 0, -0.95f}, {-0.26f, 0.96f, 0.73f})}),
        Scene_(Scene::DateGame_School, Stand, "location_school",
               {Point(Dir::Left, Move::Stand, {1.6f, 0, -0.39f}, {0.75f, 1.28f, 3.5f}),
                Point(Dir::Right, Move::Stand, {-1, 0, 0}, {0.3f, 1.28f, 3.5f}),
                Point(Dir::Right, Move::Stand_School, {0.7f, 0, 0}, {0.06f, 1.36f, 4.17f}),
                Point(Dir::Left, Move::Move, {3, 0, 1.15f})}),
        Scene_(Scene::DateGame_GYM, Stand, "location_GYM",
               {Point(Dir::Left, Move::Stand, {1.61f, 0, -1.41f}, {0.56f, 1.18f, 2.51f}),
                Point(Dir::Right, Move::Stand, {-0.91f, 0, -2.07f}, {-0.43f, 1.1f, 2.36f}),
                Point(Dir::Right, Move::Stand, {-1.65f, 0, -1.12f}, {-0.45f, 1.18f, 3})}),
        Scene_(Scene::DateGame_Home, Seat, "location_home",
               {Point(Dir::Left, Move::Seat, {1.33f, 0, -2.7f}, {0.624f, 0.84f, 0.41f}, {0, -15, 0}),
                Point(Dir::Right, Move::Seat, {-0.5f, 0, -2.3f}, {-0.05f, 0.84f, 0.41f}, {0, 10, 0}),
                Point(Dir::Right, Move::Seat, {-1.3f, 0, -2}, {-0.32f, 0.96f, 0.9f}, {0, 50, 0})}),
        Scene_(Scene::DateGame_Shopping, Stand, "location_shop",
               {Point(Dir::Left, Move::Stand, {1.35f, 0, -3.07f}, {0.5f, 1.12f, 0.57f}),
                Point(Dir::Right, Move::Stand, {-1.21f, 0, -3.05f}, {-0.5f, 1.12f, 0.57f}),
                Point(Dir::Left, Move::Move, {3, 0, -1.4f})}),
    };
}

// A plain aggregate, so the rows in Catalogue are filled by position: a new field in the middle
// would shift the values of each row.
struct KindRow {
    Type type;
    Move move;
    Dir dir;
    bool mirror;
    std::vector<Scene> scenes;
    ObserverAction action;
};

// Each kind has one row at most, so a search by type has a single answer. Girl_Sleep and
// Woman_Juice have names further down but no row here, so GetAttribute finds nothing for them and
// a random mission cannot pick them. A scene left out of a row keeps that kind out of random
// missions there.
std::vector<ObserverAttribute> Catalogue()
{
    using enum ObserverAction;
    const std::vector<Scene> restaurant = {Scene::DateGame_Restaurant};
    const std::vector<Scene> shopping = {Scene::DateGame_Shopping};
    // The last column groups kinds that must not appear together in a random mission: all eight
    // Talk rows share one action, as do the four PlayPhone rows. None sets no such bar.
    const KindRow rows[] = {
        {Type::Talk_Boy01_Boy01, Move::Stand, Dir::Left, true, SixScenes, Talk},
        {Type::Talk_Boy01_Girl01, Move::Stand, Dir::Left, true, SixScenes, Talk},
        {Type::Talk_Waiter_Boy01, Move::Stand, Dir::Left, true, restaurant, Talk},
        {Type::Talk_Waiter_Girl01, Move::Stand, Dir::Left, true, restaurant, Talk},
        {Type::Talk_Girl01_Boy01, Move::Stand, Dir::Left, true, SixScenes, Talk},
        {Type::Talk_Girl01_Girl01, Move::Stand, Dir::Left, true, SixScenes, Talk},
        {Type::Talk_Girl01Bag_Boy01, Move::Stand, Dir::Left, true, shopping, Talk},
        {Type::Talk_Girl01Bag_Girl01, Move::Stand, Dir::Left, true, shopping, Talk},
        {Type::Boy_Stand_PlayPhone, Move::Stand, Dir::Left, true, SixScenes, PlayPhone},
        {Type::Girl_Stand_PlayPhone, Move::Stand, Dir::Right, true, SixScenes, PlayPhone},
        {Type::Boy_Seat_PlayPhone,
         Move::Seat,
         Dir::Right,
         true,
         {Scene::DateGame_Park, Scene::DateGame_Cinema, Scene::DateGame_Home},
         PlayPhone},
        {Type::Girl_Seat_PlayPhone,
         Move::Seat,
         Dir::Left,
         true,
         {Scene::DateGame_Park, Scene::DateGame_Restaurant, Scene::DateGame_Home},
         PlayPhone},
        {Type::Girl_Stand_Wine, Move::Stand, Dir::Right, true, {Scene::DateGame_Nightclub}, None},
        {Type::Move_Girl_Wine, Move::Move, Dir::Left, false, {Scene::DateGame_Nightclub}, None},
        {Type::Boy_ReadBook, Move::Stand, Dir::Right, false, {Scene::DateGame_Park}, None},
        {Type::Girl_IceCream,
         Move::Stand,
         Dir::Left,
         true,
         {Scene::DateGame_Park, Scene::DateGame_Restaurant, Scene::DateGame_School, Scene::DateGame_Shopping},
         None},
        {Type::Move_Boy, Move::Move, Dir::Left, false, {Scene::DateGame_Park, Scene::DateGame_Shopping}, None},
        {Type::Move_Girl, Move::Move, Dir::Left, false, {Scene::DateGame_Park, Scene::DateGame_Shopping}, None},
        {Type::Boy_Pizza, Move::Seat, Dir::Right, true, restaurant, None},
        {Type::Girl_Coffee, Move::Seat, Dir::Left, true, restaurant, None},
        {Type::OldLady_Coffee, Move::Seat, Dir::Right, true, restaurant, None},
        {Type::Girl_Popcorn, Move::Seat, Dir::Right, true, {Scene::DateGame_Cinema}, None},
        {Type::Police_Sleep, Move::Seat, Dir::Right, true, {Scene::DateGame_Cinema}, None},
        {Type::Girl_CheerLeader, Move::Stand, Dir::Left, true, {Scene::DateGame_School}, None},
        {Type::Boy_Cabinet, Move::Stand_School, Dir::Right, false, {Scene::DateGame_School}, None},
        {Type::Move_OldLady, Move::Move, Dir::Left, false, {Scene::DateGame_School}, None},
        {Type::Girl_HuLaQuan, Move::Stand, Dir::Left, true, {Scene::DateGame_GYM}, None},
        {Type::Storng_Boy, Move::Stand, Dir::Right, true, {Scene::DateGame_GYM}, None},
        {Type::Fat_Boy, Move::Stand, Dir::Right, true, {Scene::DateGame_GYM}, None},
        {Type::OldLady_ReadBook, Move::Seat, Dir::Right, true, {Scene::DateGame_Park, Scene::DateGame_Home}, None},
        {Type::Police_Shop, Move::Stand, Dir::Right, true, shopping, None},
    };
    std::vector<ObserverAttribute> data;
    for (const KindRow& row : rows) {
        ObserverAttribute attribute(row.type, row.move, row.dir, row.mirror);
        // AddSceneIDs returns the attribute itself, so the action is set on the same object that
        // received the scenes.
        attribute.AddSceneIDs(row.scenes).action = row.action;
        data.push_back(std::move(attribute));
    }
    return data;
}

} // namespace

// Keeps the scenes list free of ids outside the dating range and of duplicates. A refused id is
// logged and the chain goes on with the same object.
ObserverAttribute& ObserverAttribute::AddSceneID(WeppSceneID id)
{
    if (!IsDateGameScene(id)) {
        Engine::Debug::LogError("Scene 越界 : " + std::to_string(static_cast<int>(id)));
        return *this;
    }
    if (!InScene(id))
        scenes.push_back(id);
    return *this;
}

ObserverAttribute& ObserverAttribute::AddSceneIDs(const std::vector<WeppSceneID>& ids)
{
    for (WeppSceneID id : ids)
        AddSceneID(id);
    return *this;
}

// Names the same eight scenes as SceneTable, so a scene added there needs adding here too.
ObserverAttribute& ObserverAttribute::AddAddSceneIDs()
{
    return AddSceneIDs({Scene::DateGame_Cinema, Scene::DateGame_GYM, Scene::DateGame_Home, Scene::DateGame_Nightclub,
                        Scene::DateGame_Park, Scene::DateGame_Restaurant, Scene::DateGame_Shopping,
                        Scene::DateGame_School});
}

bool ObserverAttribute::InScene(WeppSceneID id) const
{
    return std::find(scenes.begin(), scenes.end(), id) != scenes.end();
}

ObserverAattributes& ObserverAattributes::Instance()
{
    // Built at the first call, not at program start, since Catalogue reads SixScenes, which has to
    // be constructed by then. A call from another file's static initialiser could come too early.
    static ObserverAattributes instance;
    return instance;
}

ObserverAattributes::ObserverAattributes() : Data(Catalogue()) {}

// The first match in catalogue order wins. The caller gets a copy, so changing it leaves the
// catalogue as it was.
std::optional<ObserverAttribute>
ObserverAattributes::Find(const std::function<bool(const ObserverAttribute&)>& condition) const
{
    for (const ObserverAttribute& attribute : Data)
        if (condition(attribute))
            return attribute;
    return std::nullopt;
}

// Matches keep catalogue order and are copies; no match gives an empty list, which the caller has
// to test before picking an index.
std::vector<ObserverAttribute>
ObserverAattributes::FindAll(const std::function<bool(const ObserverAttribute&)>& condition) const
{
    std::vector<ObserverAttribute> found;
    for (const ObserverAttribute& attribute : Data)
        if (condition(attribute))
            found.push_back(attribute);
    return found;
}

std::optional<ObserverAttribute> DateGameObserverTypeExcention::GetAttribute(ObserverType type)
{
    return ObserverAattributes::Instance().Find([type](const ObserverAttribute& a) { return a.type == type; });
}

namespace {

// The kinds' enumeration names, by value.
constexpr std::string_view ObserverTypeNames[] = {"Boy_Stand_PlayPhone",
                                                  "Girl_Seat_PlayPhone",
                                                  "Boy_Seat_PlayPhone",
                                                  "Girl_Stand_PlayPhone",
                                                  "Move_Girl_Wine",
                                                  "Move_Boy",
                                                  "Move_Girl",
                                                  "Move_OldLady",
                                                  "Girl_Sleep",
                                                  "Girl_Coffee",
                                                  "Girl_Popcorn",
                                                  "Girl_IceCream",
                                                  "Girl_CheerLeader",
                                                  "Girl_HuLaQuan",
                                                  "Girl_Stand_Wine",
                                                  "Boy_Pizza",
                                                  "Boy_Cabinet",
                                                  "Boy_ReadBook",
                                                  "Fat_Boy",
                                                  "Storng_Boy",
                                                  "OldLady_Coffee",
                                                  "OldLady_ReadBook",
                                                  "Woman_Juice",
                                                  "Police_Shop",
                                                  "Police_Sleep",
                                                  "Talk_Waiter_Boy01",
                                                  "Talk_Waiter_Girl01",
                                                  "Talk_Boy01_Boy01",
                                                  "Talk_Boy01_Girl01",
                                                  "Talk_Girl01_Boy01",
                                                  "Talk_Girl01_Girl01",
                                                  "Talk_Girl01Bag_Boy01",
                                                  "Talk_Girl01Bag_Girl01"};

// The result is a view into the text passed in, so it lives no longer than that text. Only spaces
// and tabs are cut: in "  Boy_Pizza " the first kept index is 2 and the last 10, giving 10 - 2 + 1
// = 9 characters.
std::string_view Trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t");
    // A blank text has to leave here, because substr throws when its start is npos.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

std::string_view DateGameObserverTypeExcention::Name(ObserverType type)
{
    // The value serves as the index, so the names must stay in the enumeration's order. A negative
    // value turns into a huge index and gets the empty name as well.
    const auto index = static_cast<size_t>(type);
    return index < std::size(ObserverTypeNames) ? ObserverTypeNames[index] : std::string_view{};
}

// The reverse of Name: the position found becomes the value. The match is exact, including case,
// so the text has to be trimmed beforehand.
std::optional<ObserverType> DateGameObserverTypeExcention::Parse(std::string_view name)
{
    for (size_t i = 0; i < std::size(ObserverTypeNames); ++i)
        if (ObserverTypeNames[i] == name)
            return static_cast<ObserverType>(i);
    return std::nullopt;
}

// Splits a list such as "Move_Boy | Boy_Pizza" at the bars and keeps its order and any repeats. An
// unknown name is dropped and the later ones close up, so with "Move_Boy|x|Boy_Pizza" Boy_Pizza is
// second in the result, not third.
std::vector<ObserverType> DateGameObserverTypeExcention::ObserverTypes(std::string_view watcherType)
{
    std::vector<ObserverType> types;
    // A blank list means no onlookers and is no error, so it returns before the loop would log an
    // empty name.
    if (Trimmed(watcherType).empty())
        return types;
    size_t start = 0;
    // Equality is allowed so that an empty part after a last bar is seen: "Move_Boy|" has size 9,
    // the second pass starts at 9, finds an empty name and logs it. That pass sets start to 10 and
    // ends the loop.
    while (start <= watcherType.size()) {
        // Without a further bar, find gives npos and min turns it into the end of the text, which
        // makes the last name an ordinary part.
        const size_t bar = std::min(watcherType.find('|', start), watcherType.size());
        const std::string_view name = Trimmed(watcherType.substr(start, bar - start));
        if (std::optional<ObserverType> type = Parse(name))
            types.push_back(*type);
        else
            Engine::Debug::LogError("The onlooker list '" + std::string(watcherType) + "' names no onlooker kind '" +
                                    std::string(name) + "'; it is left out");
        start = bar + 1;
    }
    return types;
}

DateGameSceneDB& DateGameSceneDB::Instance()
{
    static DateGameSceneDB instance;
    return instance;
}

// Only the scene table is filled here; the bag waits for InitDateGameScene, so building the
// database does not touch the settings.
DateGameSceneDB::DateGameSceneDB() : _Data(SceneTable()) {}

// Takes a plain int because the bag and its stored form hold ints. The pointer leads into _Data,
// so it holds only while that list is not resized; null means no such scene.
const DateGameSceneData* DateGameSceneDB::Find(int id) const
{
    for (const DateGameSceneData& scene : _Data)
        if (static_cast<int>(scene.sceneID) == id)
            return &scene;
    return nullptr;
}

// Makes sure the bag has something to deal and runs before each use of it. The stored bag is read
// once per run; later calls only refill a bag that has become empty.
void DateGameSceneDB::InitDateGameScene()
{
    if (!m_bagLoaded) {
        m_bagLoaded = true;
        if (Engine::StoredSettings::HasKey(_Scenekey)) {
            std::vector<int> stored;
            if (Platform::Json::FromJson(Engine::StoredSettings::GetString(_Scenekey), stored))
                // Only ids of scenes the table holds can be dealt.
                std::copy_if(stored.begin(), stored.end(), std::back_inserter(_RandomScene),
                             [this](int id) { return Find(id) != nullptr; });
            // A shorter bag than the stored list means ids were filtered out: five stored and four
            // kept logs the error, and the four are still used.
            if (_RandomScene.size() != stored.size())
                Engine::Debug::LogError("The stored dating scene bag held ids that are no dating scene; "
                                        "they are left out");
        }
    }
    // A bag that is partly dealt stays as it is, so scenes already played do not come back before
    // the rest have been.
    if (!_RandomScene.empty())
        return;
    // DateGameStart and DateGameEnd only mark the range and are themselves left out. An id in
    // between without a row in the table is skipped.
    for (int id = static_cast<int>(Scene::DateGameStart) + 1; id < static_cast<int>(Scene::DateGameEnd); ++id)
        if (Find(id))
            _RandomScene.push_back(id);
}

// Draws without putting back: a full bag of eight scenes deals each once before any repeats. The
// last scene of one bag may still be the first of the next.
DateGameSceneData DateGameSceneDB::GetSceneData()
{
    InitDateGameScene();
    const size_t index = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(_RandomScene.size())));
    const int id = _RandomScene[index];
    _RandomScene.erase(_RandomScene.begin() + static_cast<std::ptrdiff_t>(index));
    // Stored after the removal, so a restart goes on with the remaining scenes. Once the last one
    // is dealt an empty list is stored, and the next InitDateGameScene fills the bag afresh.
    Engine::StoredSettings::SetString(_Scenekey, Platform::Json::ToJson(_RandomScene));
    Engine::StoredSettings::Save();
    // Find cannot give null here, because both places that fill the bag admit only ids it knows.
    // Another way of filling it has to keep to that.
    return *Find(id);
}

DateGameSceneData DateGameSceneDB::GetSceneData(WeppSceneID pId)
{
    // The bag has to be loaded before the erase below; otherwise a later load would bring the
    // chosen scene back into it.
    InitDateGameScene();
    if (const DateGameSceneData* scene = Find(static_cast<int>(pId))) {
        // A scene asked for by id counts as dealt, so the random draws that follow do not offer it
        // again until the bag is refilled.
        std::erase(_RandomScene, static_cast<int>(pId));
        return *scene;
    }
    Engine::Debug::LogError("No dating scene has the id " + std::to_string(static_cast<int>(pId)) +
                            "; a random scene is dealt");
    return GetSceneData();
}

namespace {

// A timing whose warning leaves too short a cycle for a walk across the scene.
bool ShortCycle(const DateGameObserverLevel& timing)
{
    // Short when the longest idle time is under the warning plus 5, or under one and a half
    // warnings. With a warning of 4, an idle time of 8 is short (4 > 3) and 10 is not. With a
    // warning of 12, 17 passes the first test (12 > 12 fails) but not the second: 29 < 30.
    return timing.warningTime > timing.idleTime_Max - 5 ||
           timing.idleTime_Max + timing.warningTime < 2.5f * timing.warningTime;
}

} // namespace

// Draws the onlookers at random. Each timing gives one onlooker at most, and a timing that finds
// no point or no kind is dropped, so observerDatas may be shorter than the level's list.
DateGameMissionData DateGameMissionData::GetMissionData(int pSceneLevel, WeppSceneID pSceneId)
{
    DateGameMissionData mission;
    mission.difficult = DateGameZelSynchronize::ClampDifficult(pSceneLevel);
    DateGameSceneDB& scenes = DateGameSceneDB::Instance();
    // A scene the caller names comes first, then the debug scene, which needs both god mode and
    // its own switch, and last the random bag.
    if (pSceneId != WeppSceneID::None)
        mission.sceneData = scenes.GetSceneData(pSceneId);
    else if (Quorvane::WeppDebugSettingsData::Instance().IsGodModeEnabled() && DebugOpenDesignatedScene)
        mission.sceneData = scenes.GetSceneData(DebugDesignatedScene);
    else
        mission.sceneData = scenes.GetSceneData();
    mission.sceneLevelData = DateGameZelSynchronize::Instance().LevelForMission(mission.difficult);

    // A copy, so that taking points out leaves the mission's own scene data complete.
    std::vector<SceneWatchPoint> pool = mission.sceneData.watchPoints;
    std::vector<ObserverType> usedTypes;
    std::vector<ObserverAction> usedActions;
    for (const DateGameObserverLevel& timing : mission.sceneLevelData.ObserverLevelList) {
        if (pool.empty()) {
            Engine::Debug::LogError("没有随机到观测点");
            continue;
        }
        // If only Move points are left for a short cycle the timing is given up. Without this test
        // the loop below would redraw forever, as it rejects just those points.
        if (ShortCycle(timing) && std::all_of(pool.begin(), pool.end(), [](const SceneWatchPoint& point) {
                return point.MoveState == DateGameMove::Move;
            }))
            continue;
        size_t index = 0;
        // Redraws until the point suits the timing; a timing that is not short takes the first
        // draw.
        do
            index = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())));
        while (ShortCycle(timing) && pool[index].MoveState == DateGameMove::Move);
        // Copied before the erase, which would otherwise leave the index on the next point. The
        // point is spent from here on, even if no kind fits it.
        const SceneWatchPoint point = pool[index];
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));

        const WeppSceneID sceneId = mission.sceneData.sceneID;
        std::vector<ObserverAttribute> candidates =
            ObserverAattributes::Instance().FindAll([&](const ObserverAttribute& kind) {
                // A kind has to match the point's movement and side, be allowed in the scene, and
                // share neither type nor action with an onlooker already placed. After
                // Boy_Stand_PlayPhone, Girl_Stand_PlayPhone is ruled out because both play with a
                // phone.
                return kind.moveState == point.MoveState && kind.RightDir(point.DirState) && kind.InScene(sceneId) &&
                       std::find(usedTypes.begin(), usedTypes.end(), kind.type) == usedTypes.end() &&
                       std::find(usedActions.begin(), usedActions.end(), kind.action) == usedActions.end();
            });
        if (candidates.empty()) {
            Engine::Debug::LogError("找不到指定的观察者");
            continue;
        }
        const ObserverAttribute& kind =
            candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
        mission.observerDatas.push_back({DateGameObserverData(kind.type), point, timing});
        usedTypes.push_back(kind.type);
        // None is kept out of the list on purpose. Were it added, the first kind without an action
        // would bar all the others, and Fat_Boy could not join Storng_Boy in the gym.
        if (kind.action != ObserverAction::None)
            usedActions.push_back(kind.action);
    }
    return mission;
}

// Places a given list of onlookers in order, with no random choice of kind or point. The limits on
// repeated kinds, shared actions, allowed scenes and short cycles are not applied here: the list
// decides. Only an unknown scene id brings in chance, since GetSceneData then deals a random
// scene.
DateGameMissionData DateGameMissionData::GetMissionData(int pSceneLevel, WeppSceneID pSceneId,
                                                        const std::vector<ObserverType>& pObservers)
{
    DateGameMissionData mission;
    mission.difficult = pSceneLevel;
    mission.sceneData = DateGameSceneDB::Instance().GetSceneData(pSceneId);
    mission.sceneLevelData = DateGameZelSynchronize::Instance().LevelForMission(pSceneLevel);
    mission.isFlow = true;
    std::vector<SceneWatchPoint> pool = mission.sceneData.watchPoints;
    const std::vector<DateGameObserverLevel>& timings = mission.sceneLevelData.ObserverLevelList;
    // Onlooker i belongs to timing i, and the shorter list ends the loop: three timings and two
    // kinds place two onlookers at most. A skipped kind leaves its timing unused instead of
    // passing it on.
    for (size_t i = 0; i < timings.size() && i < pObservers.size(); ++i) {
        std::optional<ObserverAttribute> kind = DateGameObserverTypeExcention::GetAttribute(pObservers[i]);
        if (!kind) {
            Engine::Debug::LogError("The onlooker kind " + std::to_string(static_cast<int>(pObservers[i])) +
                                    " has no catalogue row; it is left out");
            continue;
        }
        // Takes the first free point in table order that fits, so the same list gives the same
        // places each time. A kind listed twice gets the next fitting point.
        auto point = std::find_if(pool.begin(), pool.end(), [&](const SceneWatchPoint& p) {
            return p.MoveState == kind->moveState && kind->RightDir(p.DirState);
        });
        // With no fitting point left the onlooker is dropped without a log entry.
        if (point == pool.end())
            continue;
        // The point is copied into the mission before the erase, which makes the iterator invalid.
        mission.observerDatas.push_back({DateGameObserverData(kind->type), *point, timings[i]});
        pool.erase(point);
    }
    return mission;
}

// Rebuilds the mission for another level in the same scene. The onlookers are drawn anew by the
// random overload, even for a mission made from a given list, and isFlow keeps its value. An
// unchanged level returns early and keeps the present onlookers.
void DateGameMissionData::ResetDifficult(int missionLevel)
{
    if (missionLevel == difficult)
        return;
    // Built complete before any member changes, because the call still reads the present scene id.
    DateGameMissionData fresh = GetMissionData(missionLevel, sceneData.sceneID);
    // Takes the level as passed in, not the clamped one in fresh, so calling again with the same
    // number is recognised at the top and does not redraw.
    difficult = missionLevel;
    sceneData = std::move(fresh.sceneData);
    sceneLevelData = std::move(fresh.sceneLevelData);
    observerDatas = std::move(fresh.observerDatas);
}

} // namespace Game
