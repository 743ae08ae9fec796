#pragma once

namespace Quorvane {

// The resource layer's hooks into the studio core: templates loaded through WeppLoad go through
// the resource manager, whatever the engine loads by path (template and scene fields) that the
// configuration names comes from the loaded bundles, the resource log follows the debug settings, and the holders'
// ownership questions reach the dress state model bound in the studio root. The composition root runs it once at
// start-up, before anything loads through WeppLoad; running it again changes nothing.
void InstallResourceManagerHooks();

} // namespace Quorvane
