/*
 * Both values follow one pattern: a getter goes through Read, which fills the cached member from
 * the record, and a setter changes the member first and then hands the value to Write. Both reach
 * the record through Model. Setting a step past the last guide also registers the notifications.
 */
#include "game/shell/GuideData.h"

#include "engine/core/Debug.h"
#include "studio/core/WeppGlobalRecordModel.h"
#include "studio/core/WeppMainController.h"
#include "studio/core/WeppPluginManager.h"
#include "studio/core/WeppRoot.h"

namespace Game {
namespace {

std::unique_ptr<GuideData> s_instance;

} // namespace

GuideData& GuideData::Instance()
{
    if (!s_instance)
        s_instance = std::make_unique<GuideData>();
    return *s_instance;
}

// Destroys the object, so a reference taken earlier from Instance() must not be used afterwards.
void GuideData::ResetInstance() { s_instance.reset(); }

GameRecordStateModel* GuideData::Model()
{
    // While no record is found the pointer stays null, and each call looks again.
    if (!stateModel)
        stateModel = Quorvane::WeppRoot::GetInstance<GameRecordStateModel>();
    return stateModel.get();
}

int GuideData::Read(const std::string& key, int& cache)
{
    // A negative cache means not read yet. The path without a record leaves it negative, so a
    // later call can still pick up the stored value.
    if (cache >= 0)
        return cache;
    GameRecordStateModel* model = Model();
    if (!model) {
        Engine::Debug::LogWarning("GuideData: no game record; " + key + " reads 0");
        return 0;
    }
    if (!model->HasKey(key))
        model->SetData(key, 0);
    cache = model->GetInt(key);
    return cache;
}

void GuideData::Write(const std::string& key, int value)
{
    if (GameRecordStateModel* model = Model())
        model->SetData(key, value);
    else
        Engine::Debug::LogWarning("GuideData: no game record; " + key + " is not stored");
}

int GuideData::CurGuide() { return Read(RecordCurGuideKey, curGuide); }

void GuideData::SetCurGuide(int value)
{
    curGuide = value;
    Write(RecordCurGuideKey, value);
    // The member already holds the new step, so a skip (100) gets past this test even if no record
    // took the write.
    if (CurGuide() <= GuideOverStep)
        return;
    if (auto record = Quorvane::WeppRoot::GetInstance<Quorvane::WeppGlobalRecordModel>())
        record->SetFirstTimeFlowOver(true);
    if (Quorvane::WeppPluginManager* plugins = Quorvane::WeppMainController::PluginManager())
        plugins->RegisterNotifications();
}

int GuideData::CurGuideTimes() { return Read(RecordPhotoSutdioTime, curGuideTimes); }

void GuideData::SetCurGuideTimes(int value)
{
    curGuideTimes = value;
    Write(RecordPhotoSutdioTime, value);
}

} // namespace Game
