// "tracks.idx" on arbitrary bytes: an index is held only when it walks whole, and every
// list and name look-up over it stays inside it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "game/files/track_design_index.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!track_design_index_load_bytes(data, size))
        return 0;
    const int users = track_design_list_user();
    for (int i = 0; i < users; ++i)
        if (std::strlen(track_design_name_at(i)) >= size)
            std::abort();
    for (int type = 0; type < 256; type += 37)
        track_design_list_for_ride_type(type, 0);
    return 0;
}
