#pragma once

// Spawns the reward stars of GenerateStarSingal at the bottom of the HUD and shares their value
// out. Sits on the gold score bar's object: a full bar spawns nothing more. The game's stars fly
// at once from the given local position; the idle-star routines place them in their slots
// (`starRange`, `y`) to wait for the player.

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "framework/kernel/GameView.h"
#include "platform/ioc/Signal.h"

#include <memory>
#include <string>
#include <vector>

namespace Game {

class GenerateStarSingal;
class GoldFlyToScoreBarFinishSignal;

class GameGenerateStarView : public Vostrel::GameView {
public:
    // The shares of `value` among `count` stars: equal when it divides evenly, otherwise the first
    // count - 1 get value / (count - 1) and the last the rest (10 over 3 is 5, 5, 0). They always
    // add up to `value`; no stars for a count of zero or less.
    static std::vector<int> ShareOut(int count, int value);

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void AddListeners() override;
    void RemoveListeners() override;

    void startGenerateStar(int count, int value, Engine::Vector3 position);
    // Hangs the star under m_ParentTransform, else under the object named ParentGameObjectName.
    void SetStarParent(Engine::SceneObject* star);

    static Engine::Routine ShowStarFlyWithLocalPostion(Engine::Ref<GameGenerateStarView> self, int count, int value,
                                                       Engine::Vector3 position);
    static Engine::Routine ShowStarFlyWithPos(Engine::Ref<GameGenerateStarView> self, int count, int value,
                                              Engine::Vector3 position);
    static Engine::Routine GenerateStar(Engine::Ref<GameGenerateStarView> self, int count, int value);
    static Engine::Routine GenerateArrayStar(Engine::Ref<GameGenerateStarView> self, int count, int value);

    std::shared_ptr<GenerateStarSingal> generateStarSingal;
    std::shared_ptr<GoldFlyToScoreBarFinishSignal> goldFlyToScoreBarFinishSignal;

    std::vector<Engine::Vector2> starRange;
    float y = 0.0f;
    std::string starPerfabName = "Gold";
    std::string ParentGameObjectName = "Anchor_Bottom";
    Engine::Ref<Engine::Transform> m_ParentTransform;
    std::vector<Engine::Ref<Engine::SceneObject>> stars;
    int allValue = 0;

private:
    enum class Placement { Local, World };
    static Engine::Routine FlyShares(Engine::Ref<GameGenerateStarView> self, int count, int value,
                                     Engine::Vector3 position, Placement placement);
    // A new star from the template, parented, with its "Gold" child's value set; null (logged)
    // when the template or its child is missing.
    Engine::SceneObject* SpawnStar(int value);
    void PlaceInSlot(Engine::SceneObject* star, int slot);

    Platform::Ioc::Connection m_generateConnection;
};

} // namespace Game
