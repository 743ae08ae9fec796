#pragma once

// The character animation entries the dress-up poses name: one shared, read-only request per
// clip, played once from its start, loaded on demand from "<model>@<clip>". The girl's model is
// "player" and the boy's "player01".

#include "studio/ui/QzAnimationData.h"

#include <memory>
#include <string>

namespace Game {

namespace AnimationConfigDetail {
inline std::shared_ptr<const Quorvane::QzAnimationData> Make(const std::string& clip, const std::string& model)
{
    return std::make_shared<const Quorvane::QzAnimationData>(clip, "", Engine::WrapMode::Once, 0.0f,
                                                             model + "@" + clip);
}
} // namespace AnimationConfigDetail

class AnimationConfig {
public:
    using Entry = std::shared_ptr<const Quorvane::QzAnimationData>;

    static inline const Entry DU_STANDBY_PLAYER = AnimationConfigDetail::Make("du_standby", "player");
    static inline const Entry DU_POSE01_PLAYER = AnimationConfigDetail::Make("du_pose01", "player");
    static inline const Entry DU_POSE02_PLAYER = AnimationConfigDetail::Make("du_pose02", "player");
    static inline const Entry DU_POSE03_PLAYER = AnimationConfigDetail::Make("du_pose03", "player");
    static inline const Entry DU_TOP_PLAYER = AnimationConfigDetail::Make("du_top", "player");
    static inline const Entry DU_BOTTOM_PLAYER = AnimationConfigDetail::Make("du_bottom", "player");
    static inline const Entry DU_STANDBY_PLAYER01 = AnimationConfigDetail::Make("du_standby", "player01");
    static inline const Entry DU_OK_PLAYER01 = AnimationConfigDetail::Make("du_ok", "player01");
    static inline const Entry DU_SHOES_PLAYER01 = AnimationConfigDetail::Make("du_shoes", "player01");
    static inline const Entry DU_TOP_PLAYER01 = AnimationConfigDetail::Make("du_top", "player01");
};

} // namespace Game
