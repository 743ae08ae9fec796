/*
 * Keeps the state of one mission: its tasks, its two characters with their portraits, and the
 * scene of its raw dating level. Completing a scene runs from MissionData::SetComplete into
 * TaskData::SetTaskComplete, which counts the task for the achievement and then hands its
 * experience to the receiver from ICupidExperience::Current. Portraits are cached; a missing one
 * is requested from the capture service and delivered later through the stored refresh callback.
 * Task and problem texts are held as localization keys and turned into words only when read.
 */
#include "game/model/missions/MissionData.h"

#include "game/model/cupid/CupidLevelControl.h"
#include "game/model/missions/CupidExperience.h"
#include "studio/core/WeppLocalization.h"

#include <algorithm>
#include <utility>

namespace Game {
namespace {

// The scenes that make a mission a gold mission, in the mission factory's order.
constexpr WeppSceneID GoldScenes[] = {WeppSceneID::Kiss, WeppSceneID::Spa, WeppSceneID::Hair};

// A scene's task icon: the girl's, then the boy's (the same name when they do not differ).
struct TaskIcon {
    WeppSceneID scene;
    const char* girl;
    const char* boy;
};
constexpr TaskIcon TaskIcons[] = {
    {WeppSceneID::Dance, "task_dance", "task_dance"},
    {WeppSceneID::DressUp, "task_du_girl", "task_du_boy"},
    {WeppSceneID::Gym, "task_gym", "task_gym"},
    {WeppSceneID::Kiss, "task_kiss", "task_kiss"},
    {WeppSceneID::Makeup, "task_mu_girl", "task_mu_boy"},
    {WeppSceneID::NailSalon, "task_nail", "task_nail"},
    {WeppSceneID::CoverShoot, "task_photoshot", "task_photoshot"},
    {WeppSceneID::Spa, "task_spa", "task_spa"},
    {WeppSceneID::Hair, "task_hair_salon", "task_hair_salon"},
};

// An empty key means "no text" and gives an empty string without a lookup.
std::string Localized(const std::string& key)
{
    return key.empty() ? std::string() : Quorvane::GameLocalization::Get(key);
}

// Removes the space character only, inner ones included: "Ann Lee" becomes "AnnLee". Tabs and
// other white space stay.
std::string WithoutBlanks(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// A function-local static is built on first use, so the receiver can be set or read from any point
// of the program's start-up.
std::shared_ptr<ICupidExperience>& TestReceiver()
{
    static std::shared_ptr<ICupidExperience> receiver;
    return receiver;
}

} // namespace

// The receiver is chosen anew on each call, so a change by SetForTest takes effect at the next
// completed task. Setting null brings the cupid level back.
ICupidExperience& ICupidExperience::Current()
{
    static CupidLevelExperience cupidLevel;
    return TestReceiver() ? *TestReceiver() : cupidLevel;
}

void ICupidExperience::SetForTest(std::shared_ptr<ICupidExperience> receiver) { TestReceiver() = std::move(receiver); }

// ---- TaskData ----

std::string TaskData::TaskName() const { return Localized(m_taskName); }

// The replacement word is a localization key of its own and is localized before it goes into the
// sentence.
std::string TaskData::SceneChildTask() const
{
    return Quorvane::Localization::CompositeFormat(Localized(m_childTask), {Localized(m_childReplaceTask)});
}

std::string TaskData::SceneIcon() const
{
    for (const TaskIcon& icon : TaskIcons)
        if (icon.scene == m_sceneID)
            return m_mainRoleIsGirl ? icon.girl : icon.boy;
    return {};
}

void TaskData::ResetData(std::string taskName, WeppSceneID sceneID, bool mainRoleIsGirl,
                         const std::vector<std::string>& itemList, std::string childTask, std::string replaceTask)
{
    m_taskName = std::move(taskName);
    m_sceneID = sceneID;
    m_mainRoleIsGirl = mainRoleIsGirl;
    m_completeState = ETaskCompleteState::Accepted;
    // On a task that never had items, an empty list leaves the optional null, and
    // CheckClickTaskItem then refuses any id.
    if (!itemList.empty())
        m_sceneItemIds = itemList;
    m_childTask = std::move(childTask);
    m_childReplaceTask = std::move(replaceTask);
}

bool TaskData::CheckClickTaskItem(const std::string& itemId) const
{
    // An empty id must be refused here, because find would report it at position 0 of any listed
    // id.
    if (itemId.empty() || !m_sceneItemIds)
        return false;
    // The match goes one way: a listed "lip_03" accepts "lip_03" and also "lip", but not
    // "lip_03b".
    return std::any_of(m_sceneItemIds->begin(), m_sceneItemIds->end(),
                       [&itemId](const std::string& listed) { return listed.find(itemId) != std::string::npos; });
}

void TaskData::SetChildTaskComplete(bool complete)
{
    // Setting the same value again returns early, so the tick animation is not asked for twice.
    if (m_sceneChildTaskComplete == complete)
        return;
    m_sceneChildTaskComplete = complete;
    m_playChildTaskAnim = true;
}

void TaskData::SetTaskComplete(bool noExp)
{
    // The old state has to be read before it is overwritten below; otherwise the finished task
    // would not be counted.
    if (m_completeState != ETaskCompleteState::Completed && MissionServices::countFinishedTask)
        MissionServices::countFinishedTask();
    m_playCompleteAnim = true;
    m_completeState = ETaskCompleteState::Completed;
    if (noExp)
        return;
    // The sub-task mark goes along with the experience call, so SetChildTaskComplete must run
    // before the task is completed for the mark to be seen.
    ICupidExperience::Current().CompeleteMission(ECompeleteMissionType::Task, m_sceneID, m_sceneChildTaskComplete);
}

// ---- MissionData ----

const MissionPlayerData* MissionData::GetPlayerDataByIndex(int index) const
{
    // With one or three players both indexes give null, not just the one out of range. The
    // returned pointer aims into m_players and is invalid once that list changes.
    if (m_players.size() != 2 || index < 0 || index > 1)
        return nullptr;
    return &m_players[static_cast<size_t>(index)];
}

GameRoleDB* MissionData::GetMainEntity() const
{
    const MissionPlayerData* player = GetPlayerDataByIndex(0);
    return player ? player->RoleDB() : nullptr;
}

GameRoleDB* MissionData::GetSecondEntity() const
{
    const MissionPlayerData* player = GetPlayerDataByIndex(1);
    return player ? player->RoleDB() : nullptr;
}

// The level is unparsed JSON, so each step down to sceneData.sceneID checks the type first and
// falls back to None. The integer is cast as it is, without a check that it names a known scene.
WeppSceneID MissionData::DateSceneID() const
{
    if (!dateGameMissionData.is_object())
        return WeppSceneID::None;
    const auto sceneData = dateGameMissionData.find("sceneData");
    if (sceneData == dateGameMissionData.end() || !sceneData->is_object())
        return WeppSceneID::None;
    const auto sceneID = sceneData->find("sceneID");
    if (sceneID == sceneData->end() || !sceneID->is_number_integer())
        return WeppSceneID::None;
    return static_cast<WeppSceneID>(sceneID->get<int32_t>());
}

std::string MissionData::Problem() const { return Localized(m_problem); }

// For "Ann Lee" and "Bo" the result is "AnnLee + Bo"; the blanks around the plus sign are added
// after the names are stripped.
std::string MissionData::GetBothEntityName() const
{
    const GameRoleDB* main = GetMainEntity();
    const GameRoleDB* second = GetSecondEntity();
    if (!main || !second)
        return {};
    return WithoutBlanks(main->name) + " + " + WithoutBlanks(second->name);
}

TaskData* MissionData::GetTaskDataBySceneID(WeppSceneID scene)
{
    auto it = std::find_if(m_taskDatas.begin(), m_taskDatas.end(),
                           [scene](const TaskData& task) { return task.m_sceneID == scene; });
    return it == m_taskDatas.end() ? nullptr : &*it;
}

const TaskData* MissionData::GetTaskDataBySceneID(WeppSceneID scene) const
{
    // Casting const away is acceptable only because the other overload just searches; it must not
    // start to modify the mission.
    return const_cast<MissionData*>(this)->GetTaskDataBySceneID(scene);
}

bool MissionData::CheckTaskComplete(WeppSceneID scene) const
{
    const TaskData* task = GetTaskDataBySceneID(scene);
    return task && task->m_completeState == ETaskCompleteState::Completed;
}

// Handles repeated tasks of one scene, whereas CheckTaskComplete looks at the first alone. Tasks
// already complete are skipped, since SetTaskComplete would earn their experience again.
void MissionData::SetComplete(WeppSceneID scene)
{
    for (TaskData& task : m_taskDatas)
        if (task.m_sceneID == scene && task.m_completeState != ETaskCompleteState::Completed)
            task.SetTaskComplete(false);
    // Checked even when no task changed in this call, so a repeated call on a finished mission
    // sets the closing line and clears the dialog flag again.
    if (MissionIsComplete()) {
        m_needShowDialog = false;
        m_completeDialog = "txt_task_ready";
    }
}

// Unlike SetComplete, this leaves the closing line and the dialog flag as they are.
void MissionData::SetAllTaskComplete(bool noExp)
{
    for (TaskData& task : m_taskDatas)
        if (task.m_completeState != ETaskCompleteState::Completed)
            task.SetTaskComplete(noExp);
}

// Experience and achievement counts already given are not taken back; completing a reopened task
// gives both again, the experience unless noExp is set.
void MissionData::ResetCompleteState()
{
    for (TaskData& task : m_taskDatas) {
        task.m_completeState = ETaskCompleteState::Accepted;
        task.m_playCompleteAnim = false;
        task.m_playChildTaskAnim = false;
        task.m_sceneChildTaskComplete = false;
    }
    m_needShowDialog = false;
}

bool MissionData::MissionIsComplete() const
{
    return std::all_of(m_taskDatas.begin(), m_taskDatas.end(),
                       [](const TaskData& task) { return task.m_completeState == ETaskCompleteState::Completed; });
}

// Looks at the scenes only, so the answer stays the same once the tasks are complete.
bool MissionData::IsGoldMission() const
{
    return std::any_of(m_taskDatas.begin(), m_taskDatas.end(), [](const TaskData& task) {
        return std::find(std::begin(GoldScenes), std::end(GoldScenes), task.m_sceneID) != std::end(GoldScenes);
    });
}

bool MissionData::CheckIsDressed(const std::string& dressId) const
{
    return m_dressedList && std::find(m_dressedList->begin(), m_dressedList->end(), dressId) != m_dressedList->end();
}

int MissionData::GetChildTaskCount() const
{
    return static_cast<int>(std::count_if(m_taskDatas.begin(), m_taskDatas.end(),
                                          [](const TaskData& task) { return task.HasChildTask(); }));
}

// The mark alone is not enough: a marked task without a sub-task is left out, which keeps this
// number from exceeding GetChildTaskCount.
int MissionData::GetChildTaskCompleteCount() const
{
    return static_cast<int>(std::count_if(m_taskDatas.begin(), m_taskDatas.end(), [](const TaskData& task) {
        return task.HasChildTask() && task.m_sceneChildTaskComplete;
    }));
}

MissionServices::Portrait MissionData::MainEntitySprite(MissionServices::PortraitCallback fresh)
{
    return EntitySprite(0, shouldGrabAvatar, std::move(fresh));
}

MissionServices::Portrait MissionData::SecondEntitySprite(MissionServices::PortraitCallback fresh)
{
    return EntitySprite(1, false, std::move(fresh));
}

// Returns a picture only from the cache. Otherwise it starts a capture and returns null, even if
// the service calls back before this method ends; the picture then reaches the caller through
// `fresh`.
MissionServices::Portrait MissionData::EntitySprite(int index, bool mustGrab, MissionServices::PortraitCallback fresh)
{
    const MissionPlayerData* player = GetPlayerDataByIndex(index);
    if (!player || !player->RoleDB())
        return nullptr;
    MissionServices::Portrait& cached = index == 0 ? m_mainHeadSprite : m_secondHeadSprite;
    if (cached && !mustGrab)
        return cached;

    // The cache, the callback and the flag are settled before the capture starts, because the
    // service may call back at once; clearing the cache afterwards would throw the new picture
    // away.
    cached.reset();
    (index == 0 ? m_mainRefresh : m_secondRefresh) = std::move(fresh);
    if (index == 0)
        shouldGrabAvatar = false;
    // One token serves both portraits and is made on the first capture. It holds a plain pointer
    // to this record, and captures keep only a weak reference to it.
    if (!m_liveness.self)
        m_liveness.self = std::make_shared<MissionData*>(this);
    if (MissionServices::captureCharacter) {
        std::weak_ptr<MissionData*> alive = m_liveness.self;
        MissionServices::captureCharacter(*player->RoleDB(), player->PlayerIsGirl(),
                                          [alive, index](MissionServices::Portrait picture) {
                                              // The lock fails once the record is destroyed or
                                              // disposed, and the late picture is dropped instead
                                              // of being written through a dead pointer.
                                              std::shared_ptr<MissionData*> self = alive.lock();
                                              if (!self)
                                                  return;
                                              if (index == 0)
                                                  (*self)->SetFirstEntitySprite(std::move(picture));
                                              else
                                                  (*self)->SetSecondEntitySprite(std::move(picture));
                                          });
    }
    return nullptr;
}

// The callback is kept after use. If a second request replaces it while a capture is running, both
// results go to the newer callback. A null picture is passed on too and leaves the cache empty, so
// the next request captures again.
void MissionData::SetFirstEntitySprite(MissionServices::Portrait picture)
{
    m_mainHeadSprite = std::move(picture);
    if (m_mainRefresh)
        m_mainRefresh(m_mainHeadSprite);
}

void MissionData::SetSecondEntitySprite(MissionServices::Portrait picture)
{
    m_secondHeadSprite = std::move(picture);
    if (m_secondRefresh)
        m_secondRefresh(m_secondHeadSprite);
}

// A disposed mission has no tasks and therefore counts as complete in MissionIsComplete.
void MissionData::Dispose()
{
    m_players.clear();
    m_taskDatas.clear();
    m_mainHeadSprite.reset();
    m_secondHeadSprite.reset();
    // Releasing the token cuts off captures still running. No new one can start, since
    // EntitySprite finds no player.
    m_liveness.self.reset();
}

} // namespace Game
