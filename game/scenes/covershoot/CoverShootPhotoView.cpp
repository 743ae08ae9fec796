/*
 * Takes the photo for one slot of the cover shoot and flies it from the screen's centre to its
 * place. TakeShoot captures first and then waits for the flight, so a caller that waits on it
 * resumes when both are done. The texture is shared between this view and the photo dictionary in
 * CoverShootData, which is keyed by slot and decides whether the slot may still be shot. A copy is
 * also written to disk, and its path is kept.
 */
#include "game/scenes/covershoot/CoverShootPhotoView.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/model/covershoot/CoverShootData.h"
#include "game/scenes/covershoot/CSCoverShowSingal.h"
#include "platform/tween/Tweens.h"
#include "studio/core/WeppMainController.h"
#include "studio/ui/QzShot.h"
#include "studio/ui/QzTool.h"

namespace Game {
namespace {

const Engine::TypeRegistrar<CoverShootPhotoView, Engine::Component>
    s_type("CoverShootPhotoView", [](Engine::TypeBuilder<CoverShootPhotoView>& t) {
        t.Field("m_PhotoID", &CoverShootPhotoView::m_PhotoID)
            .Field("m_Selected", &CoverShootPhotoView::m_Selected)
            .Field("m_Photo", &CoverShootPhotoView::m_Photo);
    });

// The slot's controller, or the running one for a slot asked to shoot before its start.
// "shot_<time stamp>.png": shots taken within one second (three in a row, under a stepped
// clock) would share a name and the later would replace the earlier's file, so a name already
// in the cache folder moves on to the next stamp.
std::string FreeShotName()
{
    const std::string folder = Engine::Application::TemporaryCachePath();
    // With the clock at 500 and shot_500.png and shot_501.png present, the name becomes
    // shot_502.png.
    for (int64_t stamp = Quorvane::QzTool::GetTime();; ++stamp) {
        std::string name = "shot_" + std::to_string(stamp) + ".png";
        if (!Engine::Files::Exists(folder + "/" + name))
            return name;
    }
}

void SetTouch(Quorvane::WeppMainController* controller, bool enable)
{
    if (!controller)
        controller = Quorvane::WeppMainController::Instance();
    if (controller)
        controller->SetTouchEnable(enable);
}

} // namespace

void CoverShootPhotoView::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(m_CoverShowSingal);
}

void CoverShootPhotoView::Start()
{
    GameView::Start();
    m_MainControl = Quorvane::WeppMainController::Instance();
}

void CoverShootPhotoView::OnDisable()
{
    Component::OnDisable();
    // The image lets go of the sprite before the view drops its share of the texture. The entry in
    // PlayerPhotoDict keeps its own share, so the photo itself survives.
    if (Engine::Image* photo = m_Photo.Get())
        photo->SetSprite(nullptr);
    m_ShotTexture.reset();
}

Engine::Routine CoverShootPhotoView::TakeShoot(Engine::Ref<CoverShootPhotoView> self)
{
    if (!self)
        co_return;
    // The capture comes before the flight because the flight shows the sprite that the capture
    // sets, and would otherwise cover the scene being shot.
    self->CaptureScreenshot();
    Engine::RoutineHandle flight = self->StartRoutine(DelayMove(self));
    co_yield flight;
}

void CoverShootPhotoView::CaptureScreenshot()
{
    // Listeners hear true before the shot and false after it. No branch in between returns early,
    // so the false also follows a refused or failed shot.
    if (m_CoverShowSingal)
        m_CoverShowSingal->Dispatch(true);
    const std::shared_ptr<CoverShootData> data = contestData ? contestData : CoverShootData::Instance();
    // The first photo of a slot stays: a second shot is refused before anything is captured, and
    // m_ShotTexture and m_SavePath keep their values.
    if (data->PlayerPhotoDict.count(m_PhotoID) != 0) {
        Engine::Debug::LogError("CoverShootPhotoView->CaptureScreenshot: slot " +
                                std::to_string(static_cast<int>(m_PhotoID)) + " holds a photo already");
    } else if (std::shared_ptr<Engine::Texture2D> shot = GetScreenShotWithRatio(PhotoRatio)) {
        m_ShotTexture = shot;
        data->PlayerPhotoDict.emplace(m_PhotoID, shot);
        if (Engine::Image* photo = m_Photo.Get())
            photo->SetSprite(Quorvane::QzTool::TextureToSprite(shot));
        const std::string name = FreeShotName();
        m_SavePath = Quorvane::QzShot::SaveTexture(name, shot.get());
        // A failed write costs only the file; the photo remains in the dictionary and on the
        // image, with an empty path.
        if (m_SavePath.empty())
            Engine::Debug::LogError("CoverShootPhotoView->CaptureScreenshot: [" + name + "] could not be written");
    } else {
        Engine::Debug::LogError("CoverShootPhotoView->CaptureScreenshot: no photo taken");
    }
    if (m_CoverShowSingal)
        m_CoverShowSingal->Dispatch(false);
}

std::shared_ptr<Engine::Texture2D> CoverShootPhotoView::GetScreenShotWithRatio(float ratio, Engine::Camera* camera,
                                                                               Engine::TextureFormat /*format*/)
{
    const int screenWidth = Engine::Screen::Width();
    const int screenHeight = Engine::Screen::Height();
    // Written as a negated comparison so that a NaN ratio is refused as well as zero and negative
    // ones.
    if (screenWidth <= 0 || screenHeight <= 0 || !(ratio > 0))
        return nullptr;
    int width = screenWidth;
    int height = screenHeight;
    // The ratio is width over height, and the largest area of that shape that fits the screen is
    // taken. For 0.75, a 1920 x 1080 screen is wider, so the photo is 810 x 1080; a 1080 x 1920
    // screen is narrower, so it is 1080 x 1440.
    if (ratio < static_cast<float>(screenWidth) / static_cast<float>(screenHeight))
        width = static_cast<int>(static_cast<float>(screenHeight) * ratio);
    else
        height = static_cast<int>(static_cast<float>(screenWidth) / ratio);
    // The casts cut off fractions, so a tiny screen or an extreme ratio can leave a side of 0.
    if (width < 1 || height < 1) {
        Engine::Debug::LogError("CoverShootPhotoView->GetScreenShotWithRatio: a " + std::to_string(screenWidth) +
                                " x " + std::to_string(screenHeight) + " screen holds no photo");
        return nullptr;
    }
    // The area begins at the screen's origin and is not centred.
    return Quorvane::QzShot::GetScreenShotWithRect(
        Engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), camera,
        Engine::TextureFormat::RGB24);
}

Engine::Routine CoverShootPhotoView::DelayMove(Engine::Ref<CoverShootPhotoView> self)
{
    if (!self)
        co_return;
    Engine::Image* image = self->m_Photo.Get();
    Engine::SceneObject* photo = image ? image->GetSceneObject() : nullptr;
    // Touch is off for the whole flight, so that a tap cannot interfere with it.
    SetTouch(self->m_MainControl.Get(), false);
    if (photo) {
        const Engine::Vector3 centre(static_cast<float>(Engine::Screen::Width() / 2),
                                     static_cast<float>(Engine::Screen::Height() / 2), 0);
        // The position is set in world space to start at the screen's centre, whatever slot the
        // photo belongs to.
        photo->GetTransform().SetPosition(Quorvane::QzTool::GetScreenToUIWorldPos(centre));
        photo->GetTransform().SetLocalScale(Engine::Vector3::One());
        photo->SetActive(true);
        Platform::Tween::Scale(photo, Engine::Vector3::One() * 1.2f, 0.3f);
    }
    // Each wait matches the tween before it, so the stages follow one another; the whole flight
    // takes 0.3 + 0.3 + 0.25 + 0.25 = 1.1 seconds. The waits also run when there is no image,
    // which keeps the timing the same.
    co_yield Engine::WaitForSeconds{0.3f};
    // The view can be destroyed during a wait, so self is tested after each one before it is used.
    if (!self)
        co_return;
    if (photo)
        Platform::Tween::Scale(photo, Engine::Vector3::One(), 0.3f);
    co_yield Engine::WaitForSeconds{0.3f};
    if (!self)
        co_return;
    if (photo) {
        // Local zero is the photo's home under its parent. The move and the shrink to 0.3 last 0.5
        // seconds, spanning both half turns of 0.25 seconds, so the photo arrives upright.
        Platform::Tween::MoveLocal(photo, Engine::Vector3::Zero(), 0.5f);
        Platform::Tween::Scale(photo, Engine::Vector3::One() * 0.3f, 0.5f);
        Platform::Tween::RotateLocal(photo, {0, 0, 180}, 0.25f);
    }
    co_yield Engine::WaitForSeconds{0.25f};
    if (!self)
        co_return;
    if (photo)
        Platform::Tween::RotateLocal(photo, {0, 0, 360}, 0.25f);
    co_yield Engine::WaitForSeconds{0.25f};
    if (!self)
        co_return;
    Quorvane::QzTool::PlayParticle(self->GetSceneObject());
    // Touch comes back when the scene's shot is over.
    SetTouch(self->m_MainControl.Get(), false);
    self->SetSelectedEnable(true);
}

void CoverShootPhotoView::ClearImage()
{
    // Clears only what is shown. The slot's entry in PlayerPhotoDict stays, so CaptureScreenshot
    // goes on refusing the slot until that entry is removed.
    if (Engine::Image* photo = m_Photo.Get()) {
        photo->SetSprite(nullptr);
        photo->GetSceneObject()->SetActive(false);
    }
}

void CoverShootPhotoView::SetSelectedEnable(bool enable)
{
    if (Engine::SceneObject* mark = m_Selected.Get())
        mark->SetActive(enable);
}

} // namespace Game
