// Game text expansion: a mixed set of texts of the kind the windows and news format
// every frame (numbers, money as hundredths, dates, nested names, colours), into game
// text and into display text.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "game/core/game_text.h"
#include "tests/support/LanguageFileBuilder.h"

namespace {

// The keys 0 to 5 are the text ids that args_for switches on and the loops count through, so a new
// text also needs the sixes below raised. Two literals are split after their first code because a
// hex escape takes in all the hex digits that follow: "\x8E" joined to "Cash" would swallow the C
// and the a.
const std::map<int, std::string> TEXTS = {
    {0, "Guests in park: \x7B"},
    {1,
     "\x8E"
     "Cash: \x7D  Loan: \x7D"},
    {2, "\x85"},
    {3, "\x82 is heading for \x82"},
    {4,
     "\x91"
     "Built \x85 - excitement \x7E, intensity \x7E"},
    {5, "Plain text of an ordinary window label without any code"},
};

// Builds the argument block for one text. The second parameter of the setters is a byte offset, so
// values are packed by width: two 32-bit ones at 0 and 4, three 16-bit ones at 0, 2 and 4. Text 5
// has no codes and keeps the cleared block.
GameTextArgs args_for(int id, uint16_t ride_name) {
    GameTextArgs args;
    game_text_args_clear(args);
    switch (id) {
    case 0: game_text_args_set_u32(args, 0, 12345); break;
    case 1:
        game_text_args_set_u32(args, 0, 1234567);
        game_text_args_set_u32(args, 4, 500000);
        break;
    case 2: game_text_args_set_u16(args, 0, 42); break;
    case 3:
        game_text_args_set_u16(args, 0, 0xA123);
        // The second name goes at offset 6, not 2; bytes 2 to 5 stay as the clear left them.
        game_text_args_set_u16(args, 6, ride_name);
        break;
    case 4:
        game_text_args_set_u16(args, 0, 17);
        game_text_args_set_u16(args, 2, 7321);
        game_text_args_set_u16(args, 4, 512);
        break;
    default: break;
    }
    return args;
}

// Loads the texts and fills one argument block per text.
void prepare(GameTextArgs (&args)[6]) {
    // Starts from an unloaded language and an empty user string table, so repeated calls by the
    // library set up the same state. The slot must be found before the blocks are filled, since
    // text 3 carries it as an argument.
    game_text_unload_language();
    set_game_language(0);
    const std::string file = make_language_file(TEXTS);
    load_language_file_bytes(file.data(), file.size());
    user_strings_clear_all();
    const uint16_t ride = user_string_find_slot("Corkscrew Coaster", 4);
    for (int i = 0; i < 6; ++i)
        args[i] = args_for(i, ride);
}

void BM_FormatMixed(benchmark::State& state) {
    GameTextArgs args[6];
    prepare(args);
    char out[512];
    for (auto _ : state) {
        for (int i = 0; i < 6; ++i) {
            // The arguments go in by pointer here, so the time covers the expansion without a copy
            // of the block.
            format_string(uint16_t(i), out, sizeof(out), &args[i]);
            benchmark::DoNotOptimize(out);
        }
    }
    // One item is one text, six per iteration.
    state.SetItemsProcessed(state.iterations() * 6);
}
BENCHMARK(BM_FormatMixed);

void BM_DisplayMixed(benchmark::State& state) {
    GameTextArgs args[6];
    prepare(args);
    char out[256];
    for (auto _ : state) {
        for (int i = 0; i < 6; ++i) {
            // get_string is given no argument block, so the text's own block is put in the shared
            // global just before the call. That copy is part of the measured time.
            g_CommonFormatArgs = args[i];
            get_string(uint16_t(i), out, sizeof(out));
            benchmark::DoNotOptimize(out);
        }
    }
    state.SetItemsProcessed(state.iterations() * 6);
}
BENCHMARK(BM_DisplayMixed);

}  // namespace
