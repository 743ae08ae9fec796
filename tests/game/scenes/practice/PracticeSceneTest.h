/*
 * Builds a gtest fixture for practice scenes, parameterised by the scene's manager class and its
 * scene id. SetUp opens a mission for that id, installs an asset loader, makes the camera, the
 * character, the scene and then the panel, and ends with one frame. A derived fixture supplies
 * Clips and Actions, and may override Girl and Furnish, which SetUp and MakeScene call back. Scene
 * and panel share one record model, and the clips reported by the character's play callback are
 * kept with their game time. Tests drive it with Tap, TapBubbles and Seconds, while Revisit
 * replaces the scene alone.
 */
#pragma once

// A practice scene (gym, kiss) over a mission with the scene's task: the main character with a
// recording clip player, both camera rigs, both button sets, the practice panel with buttons of
// the given actions, and a "statesIcon" for bubbles to fly to. The scene's start (a frame) runs
// its set-up.

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/model/record/GameGlobalData.h"
#include "game/model/record/GameRecordStateModel.h"
#include "game/scenes/practice/ActionPlayAnimationButton.h"
#include "game/scenes/practice/PracticeUIButtonControl.h"
#include "game/scenes/practice/SmallBubbleButton.h"
#include "studio/characters/WeppRoleEntity.h"
#include "studio/core/WeppLoad.h"
#include "studio/ui/CameraFollow.h"
#include "studio/ui/QzCharacterAnimation.h"
#include "tests/game/shell/CurrentMission.h"
#include "tests/support/EngineTest.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace Testing {

// The scene with the character's sex chosen by the test.
template <class Manager> class PracticeScene : public Manager {
public:
    // Overrides the manager's virtual, so the answer comes from the test's flag below.
    bool IsGirl() const override { return girl; }
    // Must run before the scene's first frame, as in MakeScene. The members belong to a dependent
    // base class, so they need this-> to be found.
    void Prepare(Game::WeppSceneID id, Quorvane::WeppRoleEntity* role)
    {
        this->m_SceneID = id;
        this->m_CurRole = role;
    }
    void SetCupid(Quorvane::WeppRoleEntity* cupid) { this->m_CupidRole = cupid; }
    bool girl = true;
};

// A controller with a state per clip, each clip as long as given.
inline std::shared_ptr<Engine::AnimatorController> ControllerOf(const std::vector<std::pair<std::string, float>>& clips)
{
    auto controller = std::make_shared<Engine::AnimatorController>();
    Engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    // The state "empty" names no clip and stands first, so the clip states begin at index 1.
    layer.states.push_back({"empty", "", "", 1.0f, 1.0f, {}, {}});
    for (const auto& [name, length] : clips) {
        controller->Clips().push_back(Engine::AnimationClip::Create(name, length));
        // State and clip share one name, so a test can compare a state's name with the clip name
        // it listed: {"jump", 1.5f} gives a clip "jump" of length 1.5 and a state "jump".
        layer.states.push_back({name, "", name, 1.0f, 1.0f, {}, {}});
    }
    // The layer is copied in here, so its states have to be complete by now.
    controller->Layers().push_back(layer);
    return controller;
}

template <class Manager, Game::WeppSceneID Id> class PracticeSceneTest : public EngineTest {
protected:
    using Scene = PracticeScene<Manager>;

    // The clips of the character's, the rigs' and the props' controllers.
    virtual std::vector<std::pair<std::string, float>> Clips() const = 0;
    // The actions of the panel's buttons.
    virtual std::vector<Game::ActionType> Actions() const = 0;
    // Decides both which controller path the loader answers and the scene's girl flag, so the two
    // agree.
    virtual bool Girl() const { return true; }
    // The scene's own fields, before its start.
    virtual void Furnish(Scene&) {}

    void SetUp() override
    {
        EngineTest::SetUp();
        // A mission whose one open task is the scene's until it is complete.
        m_missions.Put({OpenTask(Id)});
        // Seeds the engine's global generator. The panel has its own generator, seeded further
        // down; both are fixed so that a run repeats.
        Engine::Random::InitState(11);
        // Made before the loader is installed, because the loader hands out this one shared
        // controller.
        m_controller = ControllerOf(Clips());
        // The lambda captures the fixture, so TearDown has to remove it before the fixture dies.
        Quorvane::WeppLoad::SetAssetLoader(
            [this](std::type_index kind, std::string_view path) -> std::shared_ptr<void> {
                // The controller is converted to the base class named by the requested kind before
                // it becomes a shared_ptr<void>. The void pointer keeps a bare address, which has
                // to be that of the base for the caller's cast back to be right. The path of the
                // other sex is answered with null.
                if (kind == typeid(Engine::RuntimeAnimatorController) &&
                    path == (Girl() ? Manager::GirlAnimatorPath : Manager::BoyAnimatorPath))
                    return std::shared_ptr<Engine::RuntimeAnimatorController>(m_controller);
                if (kind == typeid(Engine::TemplateAsset) && path == Game::PracticeUIButtonControl::BubbleTemplate)
                    return std::make_shared<Engine::TemplateAsset>(
                        std::string(path),
                        nlohmann::json{{"name", "SmallBubble"},
                                       {"components", {{{"type", "Image"}}, {{"type", "SmallBubbleButton"}}}}});
                return nullptr;
            });
        Engine::SceneObject* eye = Engine::SceneObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<Engine::Camera>();
        // Bubbles look up their flight target by this name; without it a tapped bubble stays where
        // it is.
        Engine::SceneObject::Create(Game::SmallBubbleButton::TargetName)->GetTransform().SetPosition({300, 800, 0});

        Engine::SceneObject* body = Engine::SceneObject::Create("Wepp");
        m_role = body->AddComponent<Quorvane::WeppRoleEntity>();
        Engine::SceneObject* model = Engine::SceneObject::Create("model");
        model->GetTransform().SetParent(&body->GetTransform(), false);
        // The animator and the clip player sit on the child "model", not on the body that carries
        // the role.
        model->AddComponent<Engine::Animator>();
        m_animation = model->AddComponent<Quorvane::QzCharacterAnimation>();
        // Keeps one entry per play request, in call order, for TimesOf and Played.
        m_animation->m_OnPlayAnimation = [this](std::shared_ptr<Quorvane::QzAnimationData> data) {
            m_plays.push_back({Engine::Time::GameTime(), data->AnimName});
        };

        // Comes after the role, which MakeScene passes on, and before any frame, so the scene does
        // not start until the Step below.
        MakeScene();

        Engine::SceneObject* panel = Engine::SceneObject::Create("PracticePanel");
        m_panel = panel->AddComponent<Game::PracticeUIButtonControl>();
        // The same object that MakeScene gave the scene, so both work on one saved game.
        m_panel->gameRecordStateModel = m_record;
        m_panel->m_random.Seed(11);
        for (Game::ActionType type : Actions()) {
            Engine::SceneObject* object = Engine::SceneObject::Create("Action" + std::string(ToString(type)));
            object->GetTransform().SetParent(&panel->GetTransform(), false);
            object->AddComponent<Game::ActionPlayAnimationButton>()->m_GymType = type;
        }
        this->Step(); // the scene's start sets the character up
    }
    void TearDown() override
    {
        Quorvane::WeppLoad::SetAssetLoader(nullptr);
        EngineTest::TearDown();
    }
    // The call is qualified because inside the class the plain name finds this member, which takes
    // no arguments.
    size_t NextTaps() { return Testing::NextTaps(this->Log()); }

    // A new scene over the same character, panel and rigs, as a new visit.
    void MakeScene()
    {
        m_scene = Engine::SceneObject::Create("Practice")->AddComponent<Scene>();
        m_scene->gameGlobalData = std::make_shared<Game::GameGlobalData>();
        m_scene->recordStateModel = m_record;
        // The rigs are made on the first call only, so a revisit gets them as the earlier scene
        // left them. One test covers both, since they are made together.
        if (!m_girlRig) {
            m_girlRig = Rig("girl_camera");
            m_boyRig = Rig("boy_camera");
        }
        m_scene->girlCameraFollow = m_girlRig;
        m_scene->boyCameraFollow = m_boyRig;
        // These four are made anew for each scene, unlike the rigs.
        m_scene->girlUIButton = Hidden("girlUIButton");
        m_scene->boyUIButton = Hidden("boyUIButton");
        m_scene->handTipNextButton = Hidden("handTipNextButton");
        m_scene->nextButton = Hidden("ButtonNext");
        m_scene->Prepare(Id, m_role);
        m_scene->girl = Girl();
        // Called last, so a derived fixture can replace any field set above.
        Furnish(*m_scene);
    }
    // The scene left and entered again.
    void Revisit()
    {
        // The old scene goes at once and shares no frame with the new one. Until MakeScene assigns
        // it again, m_scene must not be used. The record and m_plays carry over.
        Engine::Object::DestroyImmediate(m_scene->GetSceneObject());
        MakeScene();
        this->Step();
    }

    Quorvane::CameraFollow* Rig(const char* name)
    {
        Engine::SceneObject* rig = Engine::SceneObject::Create(name);
        for (const char* child : {"camera", "cameratarget"})
            Engine::SceneObject::Create(child)->GetTransform().SetParent(&rig->GetTransform(), false);
        auto* follow = rig->AddComponent<Quorvane::CameraFollow>();
        follow->camAnim = Animated(rig);
        // Hidden once complete, so a rig found active was switched on later.
        rig->SetActive(false);
        return follow;
    }
    // An animator over the test's clips on the object.
    Engine::Animator* Animated(Engine::SceneObject* object)
    {
        auto* animator = object->AddComponent<Engine::Animator>();
        // Each animator gets a controller of its own, apart from the character's shared
        // m_controller.
        animator->SetRuntimeController(ControllerOf(Clips()));
        return animator;
    }
    static Engine::SceneObject* Hidden(const char* name)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->SetActive(false);
        return object;
    }
    // Layer 0 is the one layer that ControllerOf makes.
    static std::string StateOf(Engine::Animator* animator) { return animator->GetCurrentAnimatorStateInfo(0).name; }
    static std::string RigState(Quorvane::CameraFollow* rig)
    {
        return StateOf(rig->GetSceneObject()->GetComponent<Engine::Animator>());
    }
    // Turns seconds into frames at 60 a second, rounded to the nearest: 0.33 gives 19.8 and so 20
    // frames, where a plain cast would give 19.
    void Seconds(float seconds) { this->Step(static_cast<int>(std::lround(seconds * 60.0f))); }
    // Returns the first button of the line-up with this action, or null when the action was not
    // dealt.
    Game::ActionPlayAnimationButton* Shown(Game::ActionType type) const
    {
        for (const auto& button : m_panel->LineUp())
            if (button->GymType() == type)
                return button.Get();
        return nullptr;
    }
    // The line-up is random; re-deal it until the action is shown.
    Game::ActionPlayAnimationButton* Deal(Game::ActionType type)
    {
        // Tries the seeds from 0 up, so the result repeats. An action already shown is not dealt
        // again, and null comes back if 200 deals miss it.
        for (int seed = 0; !Shown(type) && seed < 200; ++seed) {
            m_panel->m_random.Seed(seed);
            m_panel->Init();
        }
        return Shown(type);
    }
    // Goes straight to the scene's handler, past the button's own OnButtonClick, so the enabled
    // and fill checks made there do not apply.
    void Tap(Game::ActionPlayAnimationButton* button, const std::string& name = "Action")
    {
        m_scene->OnButtonClickWithButtonName(button, name);
    }
    // Taps every live bubble of the burst, one a frame.
    void TapBubbles()
    {
        // An entry whose bubble is gone yields null; it is skipped and costs no frame.
        for (const auto& bubble : m_panel->Bubbles())
            if (Game::SmallBubbleButton* live = bubble.Get()) {
                Engine::PointerEventData tap;
                live->OnPointerClick(tap);
                this->Step();
            }
    }
    // Gives the start times of one clip in play order, empty if it was not played.
    std::vector<float> TimesOf(const std::string& clip) const
    {
        std::vector<float> times;
        for (const auto& [time, name] : m_plays)
            if (name == clip)
                times.push_back(time);
        return times;
    }
    std::vector<std::string> Played() const
    {
        std::vector<std::string> names;
        for (const auto& play : m_plays)
            names.push_back(play.second);
        return names;
    }

    std::shared_ptr<Engine::AnimatorController> m_controller;
    // Lives as long as the fixture, so a revisit sees what the earlier scene saved.
    std::shared_ptr<Game::GameRecordStateModel> m_record = std::make_shared<Game::GameRecordStateModel>();
    Quorvane::WeppRoleEntity* m_role = nullptr;
    Quorvane::QzCharacterAnimation* m_animation = nullptr;
    Scene* m_scene = nullptr;
    Quorvane::CameraFollow* m_girlRig = nullptr;
    Quorvane::CameraFollow* m_boyRig = nullptr;
    Game::PracticeUIButtonControl* m_panel = nullptr;
    // Pairs of game time and clip name. Nothing here clears them, so entries from before a revisit
    // remain.
    std::vector<std::pair<float, std::string>> m_plays;
    CurrentMission m_missions;
};

} // namespace Testing
