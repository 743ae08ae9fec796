#pragma once

// The time-bonus counter on the map: how many seconds of the maximum the dating wins have filled.
// Its click goes to the map scene under the button key "GiftProgress".

#include "studio/ui/WeppUINormalButton.h"

#include <memory>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Game {

class GameRecordStateModel;

class GameMapGiftProgress : public Quorvane::WeppUINormalButton {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void OnClick() override;
    // Fill = counter / maximum; text "counter/maximum".
    void Fresh();
    // Shows the given count of the maximum.
    void Fresh(int count, int max);

    Engine::Ref<Engine::Text> m_progresText;
    Engine::Ref<Engine::Image> m_progress;
    std::shared_ptr<GameRecordStateModel> StateModel;
};

} // namespace Game
