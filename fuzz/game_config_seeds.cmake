# Seed corpus of the options-file fuzz target (the first byte picks the version mode).
set(seeds ${CMAKE_BINARY_DIR}/fuzz/corpus/fuzz_game_config)
string(ASCII 1 2 3 old_version)
string(ASCII 4 65 66 67 68 69 70 71 72 current_options)
string(ASCII 5 40 3 23 32 raw_short)
file(WRITE ${seeds}/old_version.bin "${old_version}")
file(WRITE ${seeds}/current_options.bin "${current_options}")
file(WRITE ${seeds}/raw_short.bin "${raw_short}")
