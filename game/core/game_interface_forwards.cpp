// The game interface's pass-through calls, defined from their list (game_interface_forwards.inc):
// each hands one call to the game code, the views or the preview cache, and its answer back.
#include "game/core/debug_option_list.h"
#include "game/core/debug_options.h"
#include "game/core/editor.h"
#include "game/core/editor_map_tools.h"
#include "game/core/finance.h"
#include "game/core/game_audio.h"
#include "game/core/game_config.h"
#include "game/core/game_init.h"
#include "game/core/game_interface.h"
#include "game/core/game_text.h"
#include "game/core/game_tick.h"
#include "game/core/list_models.h"
#include "game/core/list_models_staff.h"
#include "game/core/list_windows.h"
#include "game/core/locator.h"
#include "game/core/locator_edit.h"
#include "game/core/locator_info.h"
#include "game/core/locator_objects.h"
#include "game/core/locator_registry.h"
#include "game/core/locator_types.h"
#include "game/core/map_selection.h"
#include "game/core/news.h"
#include "game/core/park.h"
#include "game/core/park_start.h"
#include "game/core/screenshot.h"
#include "game/files/cloud_files.h"
#include "game/files/file_names.h"
#include "game/files/park_file.h"
#include "game/files/park_load.h"
#include "game/files/quick_dump.h"
#include "game/files/records.h"
#include "game/files/saved_games.h"
#include "game/files/scenario_list.h"
#include "game/files/track_design_index.h"
#include "game/files/track_design_place.h"
#include "game/files/track_design_preview.h"
#include "game/files/track_design_save.h"
#include "game/files/track_design_scenery.h"
#include "game/map/footpath_tool.h"
#include "game/map/land.h"
#include "game/map/land_ownership.h"
#include "game/map/park_map.h"
#include "game/map/ride_selector.h"
#include "game/map/scenery_clear.h"
#include "game/map/scenery_tool.h"
#include "game/map/water.h"
#include "game/paint/game_view_list.h"
#include "game/paint/sprite_preview_cache.h"
#include "game/peeps/peep_list_select.h"
#include "game/peeps/peep_pickup.h"
#include "game/peeps/staff_find.h"
#include "game/peeps/staff_patrol.h"
#include "game/rides/ride_commands.h"
#include "game/rides/ride_construction.h"
#include "game/rides/ride_table.h"

namespace {

// The tools tell a footpath's addition from the footpath by their own filter.
int hit_kind(const Locator& locator) {
    // The result mixes two sets of values in one int, a tool filter or a locator kind, so it suits
    // only callers that accept both. The pick kind is tested first because it overrides the
    // locator's own kind.
    return locator.m_PickKind == LOCATOR_PICK_PATH_ADDITION ? SCENERY_TOOL_FILTER_ADDITIONS : locator_kind(locator);
}

// Gives null unless the locator's flag is 1, the mark of one that names a tile element, so users
// of the result must be ready for null.
TileElement* element_named(const Locator& locator) {
    return locator.m_ElementFlag == 1 ? locator_element(locator) : nullptr;
}

}  // namespace

// PARAMS brings its own parentheses, so its commas don't split the macro's arguments, and QUAL is
// either empty or a qualifier such as const. The call comes last as variadic text so that commas
// outside parentheses survive too. With R as void the return is still valid, because C++ lets a
// void function return a void expression.
#define INTERFACE_CALL(R, NAME, PARAMS, QUAL, ...) \
    R GameInterface::NAME PARAMS QUAL { return __VA_ARGS__; }
// CALL finishes before the returned expression is evaluated, so the answer reflects the change
// just made. CALL is a single macro argument: a comma in it must sit inside parentheses, while the
// variadic part has no such limit.
#define INTERFACE_CALL_THEN(R, NAME, PARAMS, QUAL, CALL, ...) \
    R GameInterface::NAME PARAMS QUAL {                       \
        CALL;                                                 \
        return __VA_ARGS__;                                   \
    }
#include "game/core/game_interface_forwards.inc"
