#pragma once

// Ready-made buttons of the settings corner and the debug screens: the privacy-policy and
// terms-of-use pages, the sound switch, and the debug reset. Each replaces the studio button's
// click, so only the reset button sends the shared click signal.

#include "engine/ui/Text.h"
#include "studio/ui/WeppUINormalButton.h"

#include <memory>

namespace Quorvane {

class WeppPrivacyPolicyButton : public WeppUINormalButton {
public:
    void OnClick() override;
};

class WeppTermsOfUseButton : public WeppUINormalButton {
public:
    void OnClick() override;
};

// The studio audio's master switch, showing OnSprite while sound is on and OffSprite while off,
// each at its native size. The image defaults to the one on the button's object.
class WeppScoundButton : public WeppUINormalButton {
public:
    void Start() override;
    void OnClick() override;
    void UpdateSprite();

    Engine::Ref<Engine::Image> m_IconImage;
    std::shared_ptr<Engine::Sprite> OnSprite;
    std::shared_ptr<Engine::Sprite> OffSprite;
};

// A debug tool that starts the game afresh: with god mode on, a tap deletes every stored setting,
// the downloaded bundles and the game database folder, shows "Restart" and stops all input until
// the application restarts. Without god mode it hides itself as soon as it registers.
class WeppResetButton : public WeppUINormalButton {
public:
    static constexpr const char* DatabaseFolder = "/DB/";

    void OnRegister() override;
    void OnClick() override;

    Engine::Ref<Engine::Text> nameText;

private:
    void ResetGame();
};

} // namespace Quorvane
