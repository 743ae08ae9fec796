#include "game/kiss/KissSceneModule.h"
