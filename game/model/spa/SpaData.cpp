/*
 * Holds the spa's target points and hands out the state that the steps use up as they progress.
 * The constant point tables are copied into working lists by the Init methods, so a step can be
 * started afresh without touching the tables. Progress is read from those lists: finished indices
 * pile up in a SpaItemData, while cucumber places are removed as they are taken. The single
 * instance also owns the face clips, which SpaAnimationData shares for its idle sequence.
 */
#include "game/model/spa/SpaData.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/model/record/GameGlobalData.h"

#include <algorithm>

namespace Game {
namespace {

std::shared_ptr<Quorvane::QzAnimationData> Clip(const char* name, const char* sound, Engine::WrapMode mode)
{
    return std::make_shared<Quorvane::QzAnimationData>(name, sound, mode);
}

// Copies the place before erasing it, since the erase shifts later elements down and would
// invalidate a reference. The index must be within the list; both callers rule out an empty one
// first.
Engine::Vector3 TakeCucumberPlace(std::vector<Engine::Vector3>& places, size_t index)
{
    const Engine::Vector3 place = places[index];
    places.erase(places.begin() + static_cast<std::ptrdiff_t>(index));
    return place;
}

} // namespace

const std::array<Engine::Vector2, SpaData::PimpleCount> SpaData::PimplePoints{{
    {0.376953125f, 0.427734375f},
    {0.552734375f, 0.45703125f},
    {0.66015625f, 0.494140625f},
    {0.271484375f, 0.47265625f},
    {0.494140625f, 0.71875f},
}};

const std::array<Engine::Vector2, 2> SpaData::PouchPoints{{{0.2798474f, 0.5024335f}, {0.59886f, 0.5086505f}}};

const std::array<Engine::Vector2, 4> SpaData::ConcealerPoints{{
    {0.3559975f, 0.4398756f},
    {0.2957637f, 0.4176207f},
    {0.5719718f, 0.4455971f},
    {0.6500984f, 0.43379f},
}};

const std::array<Engine::Vector2, 6> SpaData::CleanserPoints{{
    {0.34765625f, 0.75390625f},
    {0.60546875f, 0.759765625f},
    {0.482421875f, 0.5390625f},
    {0.251953125f, 0.435546875f},
    {0.494140625f, 0.302734375f},
    {0.716796875f, 0.435546875f},
}};

bool SpaItemData::IsFinished(int index) const
{
    return std::find(m_FinishedData.begin(), m_FinishedData.end(), index) != m_FinishedData.end();
}

// IsAllFinished compares only the two list sizes, so a repeated index would end the step too
// early. The index is not checked against the points; one outside them would count as well.
void SpaItemData::AddFinished(int index)
{
    if (!IsFinished(index))
        m_FinishedData.push_back(index);
}

SpaData& SpaData::Instance()
{
    static SpaData instance;
    return instance;
}

SpaData::SpaData()
    : CA_Spa_Standby(Clip("face_standby", "", Engine::WrapMode::Once)),
      CA_Spa_CloseEyes(Clip("face_close_eye", "", Engine::WrapMode::Once)),
      CA_Spa_OpenEyes(Clip("face_open_eye", "", Engine::WrapMode::Once)),
      CA_Spa_Standby_Loop(Clip("face_standby_loop", "", Engine::WrapMode::Loop)),
      CA_Spa_See(Clip("face_see", "", Engine::WrapMode::Once)),
      CA_Face_Pain(Clip("face_pain", "voice/player@face_pain", Engine::WrapMode::Once)),
      CA_Face_Perfume(Clip("face_perfume", "voice/player@face_perfume", Engine::WrapMode::Once))
{
    InitSpaData();
}

// Replacing both records also drops their finished indices, so this restarts the pouch and
// concealer progress. The constructor runs it once; the instance outlives a visit, so later resets
// need a call of their own.
void SpaData::InitSpaData()
{
    m_PimplePos = PimplePoints;
    m_PouchData = SpaItemData(PouchPoints);
    m_ConcealerData = SpaItemData(ConcealerPoints);
}

// IsCleaserFinished tests for an empty paint list, so until this has run the step already reads as
// finished.
void SpaData::InitCleanserData()
{
    m_PaintPosList.assign(CleanserPoints.begin(), CleanserPoints.end());
    m_NozzlePos.assign(CleanserPoints.begin(), CleanserPoints.end());
}

// Both places share one height, which depends on the screen. Before the first call the list is
// empty, and InCucumberState and InCucumberFinished both return true.
void SpaData::InitMaskData()
{
    const float y = GameGlobalData::IsIphoneX() ? 330.0f : 364.0f;
    m_CucumberPos = {{-185.0f, y, 0.0f}, {-363.0f, y, 0.0f}};
}

Engine::Vector3 SpaData::GetCucumberPos()
{
    if (m_CucumberPos.empty()) {
        Engine::Debug::LogError(" GetCucumberPos null");
        return {};
    }
    return TakeCucumberPlace(m_CucumberPos, 0);
}

Engine::Vector3 SpaData::GetCucumberNearPos(Engine::Vector3 position)
{
    if (m_CucumberPos.empty()) {
        Engine::Debug::LogError(" GetCucumberPos null");
        return {};
    }
    size_t nearest = 0;
    float best = Engine::Vector3::Distance(position, m_CucumberPos[0]);
    for (size_t i = 1; i < m_CucumberPos.size(); ++i) {
        const float distance = Engine::Vector3::Distance(position, m_CucumberPos[i]);
        // The strict comparison keeps the earlier place on a tie.
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return TakeCucumberPlace(m_CucumberPos, nearest);
}

void SpaAnimationData::Init()
{
    const SpaData& data = SpaData::Instance();
    m_basicData = {data.CA_Spa_Standby};
    m_poseData = {data.CA_Spa_See};
}

// The counter starts at 0, so the calls run: see pose (counter set to 2), standby (1), standby
// (0), see pose again. An empty list gives null, yet the counter still moves on.
std::shared_ptr<Quorvane::QzAnimationData> SpaAnimationData::GetNextAnimData()
{
    if (random_count <= 0) {
        random_count = 2;
        return m_poseData.empty() ? nullptr : m_poseData.front();
    }
    --random_count;
    if (m_basicData.empty())
        return nullptr;
    return m_basicData[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(m_basicData.size())))];
}

int SpaAnimationData::getRandomIndex()
{
    const int count = static_cast<int>(m_basicData.size());
    if (count <= 0)
        return -1;
    // The old index starts at -1, so the first draw is never rejected. With two or more entries
    // the loop redraws until the index differs from the last one.
    int index = Engine::Random::Range(0, count);
    // With one entry there is no other index to draw.
    while (count > 1 && index == oldIndex)
        index = Engine::Random::Range(0, count);
    oldIndex = index;
    return index;
}

} // namespace Game
