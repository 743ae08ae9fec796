#pragma once

// The named parts of a character's body, and the one thing the make-up painters ask of a body:
// its worn renderer of a part. The character's body unit answers it; tests and tools may give a
// body of their own.

#include <cstdint>

namespace Engine {
class SkinnedMeshRenderer;
}

namespace Game {

enum class WeppRoleBoneID : int32_t { None = 0, Root = 1, Head = 2, Body = 3 };
enum class WeppRoleRendererID : int32_t {
    None = 0,
    Head = 1,
    Body = 2,
    Eyelash = 3,
    EyeBall = 4,
    EyeBrow = 5,
    EyeLine = 6
};

} // namespace Game

namespace Quorvane {

class IWeppRoleBody {
public:
    virtual ~IWeppRoleBody() = default;
    // The worn renderer of the part, or null while none is worn.
    virtual Engine::SkinnedMeshRenderer* GetRenderer(Game::WeppRoleRendererID id) const = 0;
};

} // namespace Quorvane
