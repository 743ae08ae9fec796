#pragma once

// A part of a character (its dress, its body): a view on the character's own object that knows
// the character it belongs to. The character adds its units and initialises each once.

#include "engine/scene/Object.h"
#include "framework/kernel/GameView.h"

#include <string>

namespace Quorvane {

class WeppRoleEntity;

class WeppRoleUnitBase : public Vostrel::GameView {
public:
    WeppRoleEntity* Owner() const;
    virtual void Init(WeppRoleEntity* owner);

protected:
    // "[<object name><<unit type>>]->", the start of the unit's log lines.
    std::string LogPrefix() const;

private:
    Engine::Ref<WeppRoleEntity> m_Owner;
};

} // namespace Quorvane
