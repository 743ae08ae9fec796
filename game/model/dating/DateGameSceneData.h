#pragma once

// The fixed description of the dating scenes and their onlookers: the eight scenes with the
// couple's pose, the picture standing for the scene and the watch points where onlookers stand;
// the catalogue of onlooker kinds (pose, the way the art faces, mirroring, scenes, action); and
// the records a dating mission saves (scene, level row and the placed onlookers). Enumerations
// are saved as their numbers.

#include "engine/core/Math.h"
#include "game/model/dating/DateGameSceneLevel.h"
#include "studio/core/WeppIds.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

enum class DateGameDir : int32_t { Left = 0, Right = 1 };
// Move walks across the scene; Stand_School stands at the school's lockers; Test is used by no
// scene or kind.
enum class DateGameMove : int32_t { Stand = 0, Seat = 1, Move = 2, Stand_School = 3, Test = 4 };
// What an onlooker does that must not repeat within one level.
enum class ObserverAction : int32_t { None = 0, Talk = 1, PlayPhone = 2 };
enum class SceneKissRoleState : int32_t { Stand = 0, Seat = 1 };

enum class ObserverType : int32_t {
    Boy_Stand_PlayPhone = 0,
    Girl_Seat_PlayPhone = 1,
    Boy_Seat_PlayPhone = 2,
    Girl_Stand_PlayPhone = 3,
    Move_Girl_Wine = 4,
    Move_Boy = 5,
    Move_Girl = 6,
    Move_OldLady = 7,
    Girl_Sleep = 8,
    Girl_Coffee = 9,
    Girl_Popcorn = 10,
    Girl_IceCream = 11,
    Girl_CheerLeader = 12,
    Girl_HuLaQuan = 13,
    Girl_Stand_Wine = 14,
    Boy_Pizza = 15,
    Boy_Cabinet = 16,
    Boy_ReadBook = 17,
    Fat_Boy = 18,
    Storng_Boy = 19,
    OldLady_Coffee = 20,
    OldLady_ReadBook = 21,
    Woman_Juice = 22,
    Police_Shop = 23,
    Police_Sleep = 24,
    Talk_Waiter_Boy01 = 25,
    Talk_Waiter_Girl01 = 26,
    Talk_Boy01_Boy01 = 27,
    Talk_Boy01_Girl01 = 28,
    Talk_Girl01_Boy01 = 29,
    Talk_Girl01_Girl01 = 30,
    Talk_Girl01Bag_Boy01 = 31,
    Talk_Girl01Bag_Girl01 = 32,
};

// A place for an onlooker: its object's position and rotation (Euler degrees) in the scene's
// onlooker root, and where the camera moves when this onlooker catches the couple (all zero: no
// camera move).
struct SceneWatchPoint {
    DateGameDir DirState = DateGameDir::Left;
    DateGameMove MoveState = DateGameMove::Stand;
    Engine::Vector3 localPosition;
    Engine::Vector3 localAngle;
    Engine::Vector3 cameraPos;

    SceneWatchPoint() = default;
    SceneWatchPoint(DateGameDir dir, DateGameMove move, Engine::Vector3 position, Engine::Vector3 angle,
                    Engine::Vector3 camera)
        : DirState(dir), MoveState(move), localPosition(position), localAngle(angle), cameraPos(camera)
    {
    }

    template <class V> void Fields(V& v)
    {
        v("DirState", DirState)("MoveState", MoveState)("localPosition", localPosition)("localAngle", localAngle)(
            "cameraPos", cameraPos);
    }
};

struct DateGameSceneData {
    WeppSceneID sceneID = WeppSceneID::None;
    SceneKissRoleState roleState = SceneKissRoleState::Stand;
    // The scene's picture in the folder "mission_pop".
    std::string sketchPath;
    std::vector<SceneWatchPoint> watchPoints;

    DateGameSceneData() = default;
    DateGameSceneData(WeppSceneID id, SceneKissRoleState state, std::string sketch)
        : sceneID(id), roleState(state), sketchPath(std::move(sketch))
    {
    }
    void AddWatchPoint(const SceneWatchPoint& point) { watchPoints.push_back(point); }

    template <class V> void Fields(V& v)
    {
        v("sceneID", sceneID)("roleState", roleState)("sketchPath", sketchPath)("watchPoints", watchPoints);
    }
};

// One onlooker kind of the catalogue: its pose, the way its art faces (and whether the art may be
// mirrored to face the other way), the dating scenes it may appear in and its action.
struct ObserverAttribute {
    ObserverType type = ObserverType::Boy_Stand_PlayPhone;
    DateGameMove moveState = DateGameMove::Stand;
    DateGameDir DirState = DateGameDir::Left;
    std::vector<WeppSceneID> scenes;
    bool isMirror = false;
    ObserverAction action = ObserverAction::None;

    ObserverAttribute(ObserverType kind, DateGameMove move, DateGameDir dir, bool mirror)
        : type(kind), moveState(move), DirState(dir), isMirror(mirror)
    {
    }
    // Adds a dating scene once; any other id is refused with an error line.
    ObserverAttribute& AddSceneID(WeppSceneID id);
    ObserverAttribute& AddSceneIDs(const std::vector<WeppSceneID>& ids);
    // All eight dating scenes.
    ObserverAttribute& AddAddSceneIDs();
    // The kind can face that way: its art does, or may be mirrored.
    bool RightDir(DateGameDir dir) const { return dir == DirState || isMirror; }
    bool InScene(WeppSceneID id) const;
};

// The catalogue of onlooker kinds, built on first use and never changed. Girl_Sleep and
// Woman_Juice have no row.
class ObserverAattributes {
public:
    static ObserverAattributes& Instance();
    std::optional<ObserverAttribute> Find(const std::function<bool(const ObserverAttribute&)>& condition) const;
    std::vector<ObserverAttribute> FindAll(const std::function<bool(const ObserverAttribute&)>& condition) const;

private:
    ObserverAattributes();
    std::vector<ObserverAttribute> Data;
};

struct DateGameObserverTypeExcention {
    // The kind's first catalogue row, or nothing for a kind without one.
    static std::optional<ObserverAttribute> GetAttribute(ObserverType type);
    // The kind of that enumeration name, or nothing.
    static std::optional<ObserverType> Parse(std::string_view name);
    // The kind's enumeration name; "" for a value that is no kind.
    static std::string_view Name(ObserverType type);
    // The kinds of a mission row's "watcherType": names joined by "|", blanks around a name
    // ignored. A name that is no kind is left out, with an error line; an empty text has none.
    static std::vector<ObserverType> ObserverTypes(std::string_view watcherType);
};

struct DateGameObserverData {
    ObserverType observerType = ObserverType::Boy_Stand_PlayPhone;

    DateGameObserverData() = default;
    explicit DateGameObserverData(ObserverType type) : observerType(type) {}
    std::optional<ObserverAttribute> observerInfo() const
    {
        return DateGameObserverTypeExcention::GetAttribute(observerType);
    }

    template <class V> void Fields(V& v) { v("observerType", observerType); }
};

// One placed onlooker of a dating mission: its kind, its watch point and its timings.
struct DateGameMissionObserverData {
    DateGameObserverData ObserverData;
    SceneWatchPoint watchPoint;
    DateGameObserverLevel observerLevel;

    template <class V> void Fields(V& v)
    {
        v("ObserverData", ObserverData)("watchPoint", watchPoint)("observerLevel", observerLevel);
    }
};

// What a dating mission plays: the scene, the level row, the onlookers in the order of the row's
// timings (those that found no place left out) and the level number used.
struct DateGameMissionData {
    DateGameSceneData sceneData;
    DateGameSceneLevel sceneLevelData;
    std::vector<DateGameMissionObserverData> observerDatas;
    int difficult = 0;
    // Set for missions built from a designed onlooker list.
    bool isFlow = false;

    // Developer switches: with god mode on, random missions play the designated scene.
    static inline bool DebugOpenDesignatedScene = false;
    static inline WeppSceneID DebugDesignatedScene = WeppSceneID::DateGame_Park;

    // A mission of that level (clamped as the level table does) in that scene (None: a random
    // one), each of the level row's onlookers on a random free watch point of its pose, as a
    // random kind of the scene that faces that way. No kind and no action (talking, phoning)
    // comes twice; an onlooker that finds no point or no kind is left out, with an error line.
    // A short watch cycle never walks across the scene.
    static DateGameMissionData GetMissionData(int pSceneLevel, WeppSceneID pSceneId);
    // A mission whose onlookers are the given kinds in order (as many as the row has timings),
    // each on the first free point of its pose that it can face; a kind without a catalogue row
    // or a point is left out. The level is not clamped.
    static DateGameMissionData GetMissionData(int pSceneLevel, WeppSceneID pSceneId,
                                              const std::vector<ObserverType>& pObservers);

    // Brings a stored mission to the player's mission level: at another level, that level
    // (unclamped) with random onlookers in the stored scene; nothing changes at the same level.
    void ResetDifficult(int missionLevel);

    template <class V> void Fields(V& v)
    {
        v("sceneData", sceneData)("sceneLevelData", sceneLevelData)("observerDatas", observerDatas)(
            "difficult", difficult)("isFlow", isFlow);
    }
};

// The eight dating scenes, and the bag that deals them in random order without repeats: a new
// cycle of all eight starts when the bag is empty, and the bag is kept in the stored settings
// (as a JSON integer array) so that a cycle survives a restart. One instance per run of the game;
// the bag is read from the settings when first needed.
class DateGameSceneDB {
public:
    static constexpr const char* _Scenekey = "DateGameSceneDB_RandomScene_Key";

    static DateGameSceneDB& Instance();
    DateGameSceneDB();

    const std::vector<DateGameSceneData>& Data() const { return _Data; }
    // Deals a random scene from the bag and stores the bag.
    DateGameSceneData GetSceneData();
    // The scene of that id, taken out of the bag (stored at the next deal). An id without a scene
    // deals a random one, with an error line.
    DateGameSceneData GetSceneData(WeppSceneID pId);
    const std::vector<int>& Bag() const { return _RandomScene; }

private:
    void InitDateGameScene();
    // The table's first scene of that id, or null.
    const DateGameSceneData* Find(int id) const;

    std::vector<DateGameSceneData> _Data;
    std::vector<int> _RandomScene;
    bool m_bagLoaded = false;
};

} // namespace Game
