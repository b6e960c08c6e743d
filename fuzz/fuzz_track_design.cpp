// Ride design files on arbitrary bytes: the checksum is made right again (unless the first
// byte's bit 0 says otherwise), so mutations reach the decoder; a design that loads is
// measured on the scratch map, which must leave the park as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "fuzz/track_design_fuzz.h"
#include "game/files/track_design_preview.h"

namespace {

std::unique_ptr<GameState> s_Before;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    design_fuzz_new_park();
    s_Before = std::make_unique<GameState>();
    std::memcpy(s_Before.get(), &g_GameState, sizeof(GameState));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    std::vector<uint8_t> file(data + 1, data + size);
    if (!(data[0] & 1))
        design_fuzz_fix_checksum(file);
    if (!track_design_verify_checksum(file.data(), file.size()) || !track_design_decode(file.data(), file.size()))
        return 0;
    track_design_measure();
    if (std::memcmp(s_Before.get(), &g_GameState, sizeof(GameState)) != 0)
        std::abort();
    return 0;
}
