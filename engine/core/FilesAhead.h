#pragma once

// Files read whole ahead of need, on a helper thread (see WorkAhead): a later ReadAllText or
// ReadAllBytes of one of them takes the bytes read then, when the file on the disk is still the
// one that was read (its stamp is the same), and reads the disk as ever otherwise. A path under a
// mount is answered by the mount first, as always. Nothing is logged for a file the helper cannot
// read: the read that needs it reports it.

#include "engine/core/Files.h"

#include <vector>

namespace Engine::Files {

void ReadAhead(const std::vector<Path>& files);
// The regular files in the folder and below it.
void ReadFolderAhead(const Path& folder);

} // namespace Engine::Files
