#pragma once

// What the composition root puts together, registered in code: the root context ("MainContext")
// and the game-level context ("GameContext", with the first scene load's session start rebound
// into it), which the kernel makes by name, and the optional publishing and social providers that
// configuration data may bind by name; and it installs the studio resource layer's hooks into the
// studio core. The program calls Register once before it loads its first scene; a second call
// changes nothing.

namespace Vostrel::Composition {

void Register();

} // namespace Vostrel::Composition
