/*
 * Forwards to the Register functions of DrawLine and Player.
 */
#include "game/player/player_types.h"

#include "game/player/draw_line.h"
#include "game/player/player.h"

void RegisterPlayerTypes() {
    DrawLine::Register();
    Player::Register();
}
