#include "game/covershoot/data/CoverShootData.h"
