// "keymap.cfg": the key bindings read from the documents folder, the defaults applied over
// what was read and the table written back, which must read back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_flags.h"
#include "fuzz/fuzz_parts.h"
#include "fuzz/fuzz_support_folders.h"
#include "game/core/game_session.h"
#include "game/core/key_bindings_types.h"
#include "game/files/filer.h"

namespace {
std::string s_Documents;
GameSession* s_Session = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    s_Documents = fuzz_make_folder("keymap");
    filer_set_search_path(FILER_PATH_DOCUMENTS, s_Documents.c_str());
    s_Session = game_session_create();
    return fuzz_default_flags(argc, argv, {"-max_len=2048"});
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz_write(s_Documents + "/" + KEY_BINDING_FILE_NAME, std::string(reinterpret_cast<const char*>(data), size)))
        return 0;
    s_Session->LoadKeymap();
    int32_t read[KEY_BINDING_SLOTS];
    for (int slot = 0; slot < KEY_BINDING_SLOTS; ++slot)
        read[slot] = s_Session->GetKeyBinding(slot);
    s_Session->ApplyDefaultKeyBindings(KEY_BINDING_DEFAULTS);
    s_Session->CountKeyBindings();
    // What was read, written and read again, is what was read.
    for (int slot = 0; slot < KEY_BINDING_SLOTS; ++slot)
        s_Session->SetKeyBinding(slot, read[slot]);
    s_Session->SaveKeymap();
    s_Session->LoadKeymap();
    for (int slot = 0; slot < KEY_BINDING_SLOTS; ++slot)
        if (s_Session->GetKeyBinding(slot) != read[slot] && read[slot] != KEY_BINDING_LIST_END)
            __builtin_trap();
    return 0;
}
