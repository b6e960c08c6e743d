// The session's pass-through calls, defined from their list (game_session_forwards.inc): most
// hand the call to the game interface and its answer back; where the answer is a record, it is
// the session's own, kept for the screens to read.
#include "game/core/default_park.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/core/game_text.h"
#include "game/core/locator_preview.h"
#include "game/core/park_start.h"
#include "game/files/filer.h"
#include "game/files/track_design_preview.h"
#include "game/map/map.h"
#include "game/paint/sprite_preview.h"
#include "game/rides/research_texts.h"

namespace {

GameInterface& game() { return *g_GameInterface; }

}  // namespace

#define SESSION_FORWARD(R, NAME, PARAMS, QUAL, ARGS) \
    R GameSession::NAME PARAMS QUAL { return game().NAME ARGS; }
#define SESSION_CALL(R, NAME, PARAMS, QUAL, ...) \
    R GameSession::NAME PARAMS QUAL { return __VA_ARGS__; }
#define SESSION_CALL_THEN(R, NAME, PARAMS, QUAL, CALL, ...) \
    R GameSession::NAME PARAMS QUAL {                       \
        CALL;                                               \
        return __VA_ARGS__;                                 \
    }
#define SESSION_STATIC(R, NAME, PARAMS, ...) \
    R GameSession::NAME PARAMS { return __VA_ARGS__; }
#include "game/core/game_session_forwards.inc"
