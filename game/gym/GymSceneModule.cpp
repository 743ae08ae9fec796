#include "game/gym/GymSceneModule.h"
