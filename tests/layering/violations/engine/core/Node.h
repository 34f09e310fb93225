#include "game/C_GAME.h"
