#pragma once

// String keys the game's screens share: texts, sprites, particles and sounds.

namespace Quorvane {

struct PlayerKey {
    static constexpr const char* Store_NoInternet = "Store_NoInternet";
    static constexpr const char* button_category_normal = "btn_item_normal";
    static constexpr const char* button_category_focus = "btn_item_focus";
    static constexpr const char* Nailsalon_Particle_001 = "particle/Particle_nail_star_001";
    static constexpr const char* Nailsalon_Particle_002 = "particle/Particle_nail_star_002";
    static constexpr const char* GameAudioType_Nail_Remove = "button_click_07";
};

} // namespace Quorvane
