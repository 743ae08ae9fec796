#pragma once

// One of the cover shoot's three photo slots. A shot reads the main camera's view at the cover's
// aspect (0.877551 wide to 1 high, the largest such rectangle from the screen's lower-left
// corner), keeps it as the slot's texture and in CoverShootData's photos, writes it as
// "shot_<time stamp>.png" into the temporary cache folder (the next free stamp when another shot
// has the name), and flies the photo from the screen's centre into the slot. The slot drops its
// texture when disabled.

#include "engine/render/Texture2D.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "framework/kernel/GameView.h"
#include "game/model/covershoot/CoverShootTypes.h"

#include <memory>
#include <string>

namespace Engine {
class Camera;
class Image;
class SceneObject;
} // namespace Engine

namespace Quorvane {
class WeppMainController;
}

namespace Game {

class CSCoverShowSingal;
class CoverShootData;

class CoverShootPhotoView : public Vostrel::GameView {
public:
    static constexpr float PhotoRatio = 0.877551f;

    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void Start() override;
    void OnDisable() override;

    // Captures, then flies the photo in; ends when the flight has.
    static Engine::Routine TakeShoot(Engine::Ref<CoverShootPhotoView> self);
    // Reads the screen into the slot, the shared photos and a PNG file. A slot that holds a photo
    // already keeps it and takes no second one (logged).
    void CaptureScreenshot();
    // The largest rectangle of width : height `ratio` inside the screen, from its lower-left corner,
    // rendered by the camera (the main camera when none) into an RGB texture without mipmaps. The
    // format argument is not used.
    static std::shared_ptr<Engine::Texture2D>
    GetScreenShotWithRatio(float ratio, Engine::Camera* camera = nullptr,
                           Engine::TextureFormat format = Engine::TextureFormat::RGB24);
    // The flight from the screen's centre into the slot, with touch off; shows the selection mark.
    static Engine::Routine DelayMove(Engine::Ref<CoverShootPhotoView> self);
    void ClearImage();
    void SetSelectedEnable(bool enable);

    Engine::Image* Photo() const { return m_Photo.Get(); }
    CoverPhotoID PhotoID() const { return m_PhotoID; }
    const std::string& SavePath() const { return m_SavePath; }
    void SetSavePath(std::string path) { m_SavePath = std::move(path); }
    const std::shared_ptr<Engine::Texture2D>& ShotTexture() const { return m_ShotTexture; }

    // Set in the scene.
    CoverPhotoID m_PhotoID = CoverPhotoID::CS_Cover_01;
    Engine::Ref<Engine::SceneObject> m_Selected;
    Engine::Ref<Engine::Image> m_Photo;

    Engine::Ref<Quorvane::WeppMainController> m_MainControl;
    std::shared_ptr<CSCoverShowSingal> m_CoverShowSingal;
    // The shared data; the process-wide instance unless injected.
    std::shared_ptr<CoverShootData> contestData;

private:
    std::shared_ptr<Engine::Texture2D> m_ShotTexture;
    std::string m_SavePath;
};

} // namespace Game
