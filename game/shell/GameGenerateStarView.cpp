/*
 * Turns a request for count stars worth value into spawned prefabs that carry their share in the
 * GameGoldMoveView of their "Gold" child. The signal leads through startGenerateStar to FlyShares,
 * which spawns, places and launches the stars one after another; GenerateStar and
 * GenerateArrayStar park them in slots instead and record them in stars. SpawnStar is the common
 * step of both paths. The routines run over many frames, so they hold the view by Ref and test it
 * again before using it after a pause.
 */
#include "game/shell/GameGenerateStarView.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/shell/GameGoldMoveView.h"
#include "game/shell/GoldScoreBarView.h"
#include "game/shell/ProgressModule.h"
#include "studio/core/WeppAudio.h"
#include "studio/core/WeppLoad.h"
#include "studio/ui/CommonTransform.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<GameGenerateStarView, Engine::Component, Vostrel::GameView>
    s_type("GameGenerateStarView", [](Engine::TypeBuilder<GameGenerateStarView>& t) {
        t.Field("starRange", &GameGenerateStarView::starRange);
        t.Field("y", &GameGenerateStarView::y);
        t.Field("starPerfabName", &GameGenerateStarView::starPerfabName);
        t.Field("ParentGameObjectName", &GameGenerateStarView::ParentGameObjectName);
        t.Field("m_ParentTransform", &GameGenerateStarView::m_ParentTransform);
    });

// Compared with both the gold bar's value and allValue; reaching it stops startGenerateStar and
// GenerateArrayStar from spawning.
constexpr float FullValue = 100;

// Null for a null star, a missing "Gold" child or a child without the component. SpawnStar tests
// this before it returns a star, which is why FlyShares and GenerateArrayStar use the result
// unchecked.
GameGoldMoveView* GoldOf(Engine::SceneObject* star)
{
    Engine::SceneObject* gold = star ? Quorvane::CommonTransform::GetChild(star, "Gold") : nullptr;
    return gold ? gold->GetComponent<GameGoldMoveView>() : nullptr;
}

} // namespace

std::vector<int> GameGenerateStarView::ShareOut(int count, int value)
{
    if (count <= 0)
        return {};
    // This also takes every count of 1, since value % 1 is 0, so the divisions by count - 1 below
    // never divide by zero.
    if (value % count == 0)
        return std::vector<int>(static_cast<size_t>(count), value / count);
    // With 11 over 4, 11 / 3 gives 3, 3, 3 and 11 % 3 leaves 2 for the last star.
    std::vector<int> shares(static_cast<size_t>(count), value / (count - 1));
    shares.back() = value % (count - 1);
    return shares;
}

void GameGenerateStarView::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(generateStarSingal)(goldFlyToScoreBarFinishSignal);
}

void GameGenerateStarView::AddListeners()
{
    GameView::AddListeners();
    if (generateStarSingal)
        m_generateConnection =
            generateStarSingal->AddListener(*this, [this](int count, int value, Engine::Vector3 position) {
                startGenerateStar(count, value, position);
            });
    // One empty entry for each slot. Adding the listeners again forgets the stars recorded before.
    stars.assign(starRange.size(), Engine::Ref<Engine::SceneObject>());
}

void GameGenerateStarView::RemoveListeners()
{
    m_generateConnection.Disconnect();
    GameView::RemoveListeners();
}

void GameGenerateStarView::startGenerateStar(int count, int value, Engine::Vector3 position)
{
    if (auto* bar = GetSceneObject()->GetComponent<GoldScoreBarView>(); bar && bar->value >= FullValue)
        return;
    StartRoutine(ShowStarFlyWithLocalPostion(Engine::Ref<GameGenerateStarView>(this), count, value, position));
}

void GameGenerateStarView::SetStarParent(Engine::SceneObject* star)
{
    Engine::Transform* parent = m_ParentTransform.Get();
    if (!parent)
        if (Engine::SceneObject* named = Engine::SceneObject::Find(ParentGameObjectName))
            parent = &named->GetTransform();
    if (!parent) {
        // The star still flies and counts; it is placed in the scene's root space instead.
        Engine::Debug::LogWarning("GameGenerateStarView->SetStarParent: no [" + ParentGameObjectName +
                                  "]; the star stays at the scene root");
        return;
    }
    star->GetTransform().SetParent(parent, false);
}

Engine::SceneObject* GameGenerateStarView::SpawnStar(int value)
{
    Engine::SceneObject* star = Quorvane::WeppLoad::InstantiateOrCreateAssets<Engine::SceneObject>(starPerfabName);
    if (!star)
        return nullptr;
    // Parented before the callers place the star, because a local position is measured in the
    // parent's space.
    SetStarParent(star);
    GameGoldMoveView* gold = GoldOf(star);
    if (!gold) {
        Engine::Debug::LogError("GameGenerateStarView->SpawnStar: [" + starPerfabName +
                                "] has no \"Gold\" star; nothing is spawned");
        Engine::Object::Destroy(star);
        return nullptr;
    }
    gold->value = value;
    return star;
}

// x is drawn at random from the slot's own range, while y is the same for all slots. A slot beyond
// starRange gets the range 0 to 0 and is not recorded.
void GameGenerateStarView::PlaceInSlot(Engine::SceneObject* star, int slot)
{
    const size_t i = static_cast<size_t>(slot);
    const Engine::Vector2 range = i < starRange.size() ? starRange[i] : Engine::Vector2{};
    star->GetTransform().SetLocalPosition({Engine::Random::Range(range.x, range.y), y, 0.0f});
    star->GetTransform().SetAsLastSibling();
    if (i < stars.size())
        stars[i] = star;
}

Engine::Routine GameGenerateStarView::ShowStarFlyWithLocalPostion(Engine::Ref<GameGenerateStarView> self, int count,
                                                                  int value, Engine::Vector3 position)
{
    return FlyShares(self, count, value, position, Placement::Local);
}

Engine::Routine GameGenerateStarView::ShowStarFlyWithPos(Engine::Ref<GameGenerateStarView> self, int count, int value,
                                                         Engine::Vector3 position)
{
    return FlyShares(self, count, value, position, Placement::World);
}

Engine::Routine GameGenerateStarView::FlyShares(Engine::Ref<GameGenerateStarView> self, int count, int value,
                                                Engine::Vector3 position, Placement placement)
{
    const std::vector<int> shares = ShareOut(count, value);
    // A share of 0 still spawns a star, so 10 over 3 sends out stars worth 5, 5 and 0.
    for (int share : shares) {
        if (!self)
            co_return;
        if (Engine::SceneObject* star = self->SpawnStar(share)) {
            Engine::Transform& t = star->GetTransform();
            if (placement == Placement::Local)
                t.SetLocalPosition(position);
            else
                t.SetPosition(position);
            t.SetLocalScale(Engine::Vector3::One());
            t.SetAsLastSibling();
            GoldOf(star)->FlyToTarget();
        }
        co_yield Engine::WaitForSeconds{Engine::Random::Range(0.1f, 0.3f)};
    }
}

// Each star carries the full value: count 3 with value 20 puts 60 into the slots. A caller with a
// total must split it first, as GenerateArrayStar does.
Engine::Routine GameGenerateStarView::GenerateStar(Engine::Ref<GameGenerateStarView> self, int count, int value)
{
    for (int i = 0; i < count; ++i) {
        if (!self)
            co_return;
        if (static_cast<size_t>(i) >= self->starRange.size()) {
            Engine::Debug::LogWarning(
                "GameGenerateStarView->GenerateStar: more stars than slots; the rest are dropped");
            co_return;
        }
        if (Engine::SceneObject* star = self->SpawnStar(value)) {
            star->GetTransform().SetLocalScale(Engine::Vector3::One());
            self->PlaceInSlot(star, i);
        }
        co_yield Engine::WaitForSeconds{Engine::Random::Range(0.4f, 0.61f)};
    }
}

Engine::Routine GameGenerateStarView::GenerateArrayStar(Engine::Ref<GameGenerateStarView> self, int count, int value)
{
    // allValue is tested before this batch is added: at 90 a batch of 30 still passes and makes it
    // 120, and the next call ends here. A count of zero must also stop here, because value % count
    // divides by it.
    if (!self || self->allValue >= FullValue || count <= 0)
        co_return;
    self->allValue += value;
    if (value % count == 0) {
        Engine::Routine even = GenerateStar(self, count, value / count);
        co_yield std::move(even);
        co_return;
    }
    const std::vector<int> shares = ShareOut(count, value);
    for (size_t i = 0; i < shares.size(); ++i) {
        if (!self)
            co_return;
        if (i >= self->starRange.size()) {
            Engine::Debug::LogWarning(
                "GameGenerateStarView->GenerateArrayStar: more stars than slots; the rest are dropped");
            co_return;
        }
        // Held by Ref because the star may be destroyed during the pause that precedes its sound.
        Engine::Ref<Engine::SceneObject> star(self->SpawnStar(shares[i]));
        if (star) {
            GameGoldMoveView* gold = GoldOf(star.Get());
            // Slots 0 and 1 keep the normal facing; from slot 2 on the star is flipped in x.
            const bool mirrored = i > 1;
            gold->isLeft = mirrored;
            const Engine::Vector3 scale = mirrored ? Engine::Vector3{-1, 1, 1} : Engine::Vector3::One();
            star->GetTransform().SetLocalScale(scale);
            // An image below the star gets the same flip, and -1 times -1 is 1, so the picture
            // itself is not mirrored.
            if (mirrored)
                if (auto* image = star->GetComponentInChildren<Engine::Image>())
                    image->GetTransform().SetLocalScale(scale);
            self->PlaceInSlot(star.Get(), static_cast<int>(i));
        }
        co_yield Engine::WaitForSeconds{Engine::Random::Range(0.4f, 0.61f)};
        if (star && self)
            Quorvane::WeppAudio::PlayOnTarget(star.Get(), WeppAudioID::Button_Click_05, false);
    }
}

} // namespace Game
