#include "game/covershoot/scene/WeppCoverShootModule.h"
