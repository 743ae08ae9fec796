#pragma once

// The content of the two-button alert popup: its title, message and button captions. With one
// caption the first button sits in the middle and the second is hidden; with two they sit
// `buttonOffsetX` either side of the middle. Each caption's button is the caption's parent
// object. Missing labels are skipped.

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

#include <string>

namespace Quorvane {

class GameUIAlertViewContentAdjuster : public Engine::Component {
public:
    void UpdateContent(const std::string& pTitle, const std::string& pMessage, const std::string& pButtonOne,
                       const std::string& pButtonTwo);

    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::Text> message;
    Engine::Ref<Engine::Text> buttonOne;
    Engine::Ref<Engine::Text> buttonTwo;
    float buttonOffsetX = 112;
};

} // namespace Quorvane
