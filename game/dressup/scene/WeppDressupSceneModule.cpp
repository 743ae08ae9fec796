#include "game/dressup/scene/WeppDressupSceneModule.h"
