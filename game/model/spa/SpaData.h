#pragma once

// What every spa component reaches: the target points on the head texture that decide when a step
// is done, the free places of the mask step's cucumber slices, the spa character's face
// animations, two scene-wide flags, and the spa character and particle controls of the current
// visit. One instance, made on first use and kept for the rest of the run, across visits.
//
// Points are texture coordinates of the spa head (0 to 1 both ways, as a ray hit on the head's
// mesh collider reports them); they fit the generated head's layout. The cucumber places are local
// positions under the slices' parent in the interface.

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "game/model/spa/SpaCategory.h"
#include "studio/ui/QzAnimationData.h"

#include <array>
#include <memory>
#include <vector>

namespace Game {

// The spa scene's two controls; the spa scene defines them.
class SpaCharacterControl;
class SpaParticleControl;

// A set of points with the indices of those already done, each index at most once.
class SpaItemData {
public:
    SpaItemData() = default;
    template <size_t N>
    explicit SpaItemData(const std::array<Engine::Vector2, N>& points) : m_PosData(points.begin(), points.end())
    {
    }

    void Clear() { m_FinishedData.clear(); }
    bool IsFinished(int index) const;
    // Appends the index unless it is there already.
    void AddFinished(int index);
    bool IsAllFinished() const { return m_FinishedData.size() == m_PosData.size(); }

    std::vector<Engine::Vector2> m_PosData;
    std::vector<int> m_FinishedData;
};

class SpaData {
public:
    static constexpr int PimpleCount = 5;
    static const std::array<Engine::Vector2, PimpleCount> PimplePoints;
    static const std::array<Engine::Vector2, 2> PouchPoints;
    static const std::array<Engine::Vector2, 4> ConcealerPoints;
    // The cleanser's and the water's targets alike.
    static const std::array<Engine::Vector2, 6> CleanserPoints;

    static SpaData& Instance();
    static SpaCharacterControl* CharacterControl() { return Instance().m_CharacterControl.Get(); }
    static SpaParticleControl* Particle() { return Instance().m_Particle.Get(); }
    // The eight steps, Cleanser to Perfume.
    static std::array<SpaCategory, 8> GetCategory() { return SpaSteps(); }

    SpaData(const SpaData&) = delete;
    SpaData& operator=(const SpaData&) = delete;

    // The pimples, the eye-bag record and the concealer record from the tables.
    void InitSpaData();
    // Fresh lists of the six cleanser and water points.
    void InitCleanserData();
    // A fresh list of the two cucumber places for the current screen.
    void InitMaskData();
    bool IsCleaserFinished() const { return m_PaintPosList.empty(); }
    // At least one slice has taken its place (the list does not hold exactly 2).
    bool InCucumberState() const { return m_CucumberPos.size() != 2; }
    bool InCucumberFinished() const { return m_CucumberPos.empty(); }
    // Takes the first free place; the zero position, logged, when none is free.
    Engine::Vector3 GetCucumberPos();
    // Takes the free place nearest to the position (the first of equals); the zero position,
    // logged, when none is free.
    Engine::Vector3 GetCucumberNearPos(Engine::Vector3 position);

    Engine::Ref<SpaCharacterControl> m_CharacterControl;
    Engine::Ref<SpaParticleControl> m_Particle;
    std::shared_ptr<Quorvane::QzAnimationData> CA_Spa_Standby;
    std::shared_ptr<Quorvane::QzAnimationData> CA_Spa_CloseEyes;
    std::shared_ptr<Quorvane::QzAnimationData> CA_Spa_OpenEyes;
    std::shared_ptr<Quorvane::QzAnimationData> CA_Spa_Standby_Loop;
    std::shared_ptr<Quorvane::QzAnimationData> CA_Spa_See;
    std::shared_ptr<Quorvane::QzAnimationData> CA_Face_Pain;
    std::shared_ptr<Quorvane::QzAnimationData> CA_Face_Perfume;
    bool canDrag = true;
    bool isPasteMask = false;
    std::array<Engine::Vector2, PimpleCount> m_PimplePos{};
    SpaItemData m_PouchData;
    SpaItemData m_ConcealerData;
    std::vector<Engine::Vector2> m_PaintPosList;
    std::vector<Engine::Vector2> m_NozzlePos;
    std::vector<Engine::Vector3> m_CucumberPos;

private:
    SpaData();
};

// The spa character's idle source: from a new record the see pose, then two standbys, over and
// over.
class SpaAnimationData : public Quorvane::ISceneAnimationData {
public:
    // Fills both lists from the spa data.
    void Init();
    std::shared_ptr<Quorvane::QzAnimationData> GetNextAnimData() override;
    // A basic index other than the last one drawn (any index with a single entry).
    int getRandomIndex();

    std::vector<std::shared_ptr<Quorvane::QzAnimationData>> m_basicData;
    std::vector<std::shared_ptr<Quorvane::QzAnimationData>> m_poseData;
    int oldIndex = -1;
    int random_count = 0;
};

} // namespace Game
