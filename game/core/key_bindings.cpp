// The game session's key-binding table and "keymap.cfg".
#include "game/core/key_bindings_types.h"

#include "engine/EngineLog.h"
#include "game/core/game_session.h"
#include "game/core/le_fields.h"
#include "game/files/filer.h"

// Each pair gives a slot and the key code it gets, with modifier bits OR-ed in: slot 37 holds
// 0x4000 | 0x55 = 0x4055, Ctrl with U. The closing pair is required, because
// ApplyDefaultKeyBindings receives a bare pointer and has no other way to find the end. Slots 39
// to 63 have no default.
const KeyBindingPair KEY_BINDING_DEFAULTS[] = {
    {0, 8},                      // Backspace
    {1, KEY_BINDING_SHIFT | 8},  // Shift + Backspace
    {2, 112},                    // F1 to F6
    {3, 113},
    {4, 114},
    {5, 115},
    {6, 116},
    {7, 117},
    {8, 27},   // Escape
    {9, 19},   // Pause
    {10, 33},  // Page up, Page down
    {11, 34},
    {12, 13},  // Return
    {13, 'Z'},
    {14, '1'},
    {15, 'H'},
    {16, 'V'},
    {17, '3'},
    {18, '4'},
    {19, '5'},
    {20, '6'},
    {21, '8'},
    {22, '9'},
    {23, '0'},
    {24, 'F'},
    {25, 'D'},
    {26, 'R'},
    {27, 'P'},
    {28, 'G'},
    {29, 'S'},
    {30, 'M'},
    {31, 9},  // Tab
    {32, 'W'},
    {33, 'A'},
    {34, KEY_BINDING_SHIFT | 'A'},
    {35, 187},  // the equals key
    {36, 189},  // the minus key
    {37, KEY_BINDING_CTRL | 'U'},
    {38, KEY_BINDING_SHIFT | 'U'},
    {KEY_BINDING_LIST_END, KEY_BINDING_LIST_END},
};

namespace {

bool slot_valid(int32_t slot) { return slot >= 0 && slot < KEY_BINDING_SLOTS; }

}  // namespace

void GameSession::LoadKeymap() {
    // Everything is unbound first, since the file stores bound slots only and says nothing about
    // the others.
    for (int32_t& value : m_KeyBindings)
        value = KEY_BINDING_NONE;
    FilerHandle* in = filer_open_read(KEY_BINDING_FILE_NAME, FILER_PATH_DOCUMENTS, true);
    // A player who never made a key map gets the keys the reset gives, not a keyboard that
    // does nothing; a file, even one that binds nothing, is the player's own.
    if (in == nullptr)
        ApplyDefaultKeyBindings(KEY_BINDING_DEFAULTS);
    if (in != nullptr) {
        // A short read ends the file at its last whole record.
        uint8_t record[KEY_BINDING_RECORD_BYTES];
        const int32_t size = filer_size(in);
        if (size > KEY_BINDING_FILE_CAP)
            engine_warn("Key bindings: \"%s\" is larger than %d bytes, refused unread", KEY_BINDING_FILE_NAME,
                        int(KEY_BINDING_FILE_CAP));
        // The size is tested before the read, so an oversized file is not read at all. It leaves
        // the slots unbound, as the defaults are for a missing file.
        while (size <= KEY_BINDING_FILE_CAP && filer_read(in, sizeof record, record) == int32_t(sizeof record)) {
            const int32_t slot = int32_t(read_le32(record));
            if (slot == KEY_BINDING_LIST_END)
                break;
            // A record with a slot outside 0 to 63 is skipped and reading goes on. When a slot
            // occurs twice, the later record wins.
            if (slot_valid(slot))
                m_KeyBindings[slot] = int32_t(read_le32(record + 4));
        }
        filer_close(in);
    }
    // ApplyDefaultKeyBindings above may have set the flag. Clearing it here means that defaults
    // alone do not create a file; the first real change saves the whole table.
    m_KeyBindingsDirty = 0;
}

void GameSession::SaveKeymap() {
    if (!m_KeyBindingsDirty)
        return;
    m_KeyBindingsDirty = 0;
    // Room for 64 slots and the end record, 65 * 8 = 520 bytes, so the loop below needs no bounds
    // check.
    uint8_t bytes[(KEY_BINDING_SLOTS + 1) * KEY_BINDING_RECORD_BYTES];
    uint32_t length = 0;
    for (int slot = 0; slot < KEY_BINDING_SLOTS; ++slot) {
        if (m_KeyBindings[slot] == KEY_BINDING_NONE)
            continue;
        write_le32(bytes + length, uint32_t(slot));
        write_le32(bytes + length + 4, uint32_t(m_KeyBindings[slot]));
        length += KEY_BINDING_RECORD_BYTES;
    }
    // LoadKeymap stops at this record. With two slots bound it starts at byte 16 and the file is
    // 24 bytes long.
    write_le32(bytes + length, uint32_t(KEY_BINDING_LIST_END));
    write_le32(bytes + length + 4, uint32_t(KEY_BINDING_LIST_END));
    length += KEY_BINDING_RECORD_BYTES;

    // The write handle replaces the file only when every byte is written.
    FilerHandle* out = filer_open_write(KEY_BINDING_FILE_NAME, FILER_PATH_DOCUMENTS, true);
    if (!out) {
        engine_warn("Key bindings: %s cannot be written: %s", KEY_BINDING_FILE_NAME, filer_write_error());
        return;
    }
    const bool written = filer_write(out, length, bytes) == int32_t(length);
    // The close comes first in the condition so that it runs after a short write too; swapped, the
    // handle would stay open.
    if (!filer_close(out) || !written)
        engine_warn("Key bindings: writing %s failed, the old file is kept: %s", KEY_BINDING_FILE_NAME,
                    filer_write_error());
}

int32_t GameSession::GetKeyBinding(int slot) const {
    // As unsigned, a negative slot becomes a huge number, so one comparison rejects both ends of
    // the range.
    const uint32_t index = uint32_t(slot);
    return index < uint32_t(KEY_BINDING_SLOTS) ? m_KeyBindings[index] : KEY_BINDING_NONE;
}

void GameSession::SetKeyBinding(int slot, int32_t value) {
    if (!slot_valid(slot))
        return;
    m_KeyBindings[slot] = value;
    m_KeyBindingsDirty = 1;
}

// This only unbinds. The standard keys come back through a following ApplyDefaultKeyBindings.
void GameSession::ResetKeyBindings() {
    for (int32_t& value : m_KeyBindings)
        value = KEY_BINDING_NONE;
    m_KeyBindingsDirty = 1;
}

void GameSession::ApplyDefaultKeyBindings(const KeyBindingPair* list) {
    if (!list)
        return;
    // Slots the list does not name keep their present binding.
    for (const KeyBindingPair* pair = list; pair->m_Slot != KEY_BINDING_LIST_END; ++pair) {
        if (!slot_valid(pair->m_Slot))
            continue;
        m_KeyBindings[pair->m_Slot] = pair->m_Value;
        m_KeyBindingsDirty = 1;
    }
}

int GameSession::CountKeyBindings() const {
    int count = 0;
    for (const int32_t value : m_KeyBindings)
        if (value != KEY_BINDING_NONE)
            ++count;
    return count;
}
