// The layout manager's pop-up selectors: the ids by which an opener recognises a selector's
// answer, and the operations that open and end the selectors.
#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonPanel.h"
#include "gui/GUIButtonParts.h"
#include "gui/GUIText.h"
#include "hud/HudLayout.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"

namespace {

constexpr size_t ID_BYTES = 256;

// One selector's naming: "<prefix><word><n>" for entries 0..count-1, "<prefix><word>None".
struct SelectorNames {
    const char* m_Word;
    int m_Count;
    const char* m_FakeWord;  // a second entry form (the speed selector's touch areas), or null
};

constexpr SelectorNames COLOUR_NAMES = {"ColourSelector", 32, nullptr};
constexpr SelectorNames TEXT_NAMES = {"TextSelector", TextSelectorEntryList::MAX_ENTRIES, nullptr};
constexpr SelectorNames BUTTON_NAMES = {"BasaltButtonSelector", 32, nullptr};
constexpr SelectorNames SPEED_NAMES = {"SpeedSelector", 4, "SpeedSelectorFake"};

// Formats one id; false when it would not fit the selector's 256-byte ids.
bool format_id(char (&out)[ID_BYTES], const char* prefix, const char* word, int index) {
    const int n = index < 0 ? std::snprintf(out, sizeof out, "%s%sNone", prefix, word)
                            : std::snprintf(out, sizeof out, "%s%s%d", prefix, word, index);
    return n >= 0 && size_t(n) < sizeof out;
}

// Every id of the selector fits.
bool prefix_fits(const char* prefix, const SelectorNames& names) {
    char id[ID_BYTES];
    return format_id(id, prefix, names.m_Word, -1) && format_id(id, prefix, names.m_Word, names.m_Count - 1) &&
           (names.m_FakeWord == nullptr || format_id(id, prefix, names.m_FakeWord, names.m_Count - 1));
}

// The prefix to open a selector with ("" for none), or null, with a line, when its ids would
// not hold it: a cut id could answer another screen.
const char* usable_prefix(const char* prefix, const SelectorNames& names, const char* selector) {
    if (prefix == nullptr)
        return "";
    if (prefix_fits(prefix, names))
        return prefix;
    engine_log("HudLayoutManager: prefix too long for a %s selector's ids, none opened", selector);
    return nullptr;
}

int selector_index(GUIObject* button, const char* prefix, const SelectorNames& names) {
    if (button == nullptr)
        return -1;
    if (prefix == nullptr)
        prefix = "";
    if (!prefix_fits(prefix, names))
        return -1;
    const char* id = button->GetId();
    char name[ID_BYTES];
    format_id(name, prefix, names.m_Word, -1);
    if (std::strcmp(id, name) == 0)
        return -2;
    for (int i = 0; i < names.m_Count; ++i) {
        format_id(name, prefix, names.m_Word, i);
        if (std::strcmp(id, name) == 0)
            return i;
        if (names.m_FakeWord != nullptr) {
            format_id(name, prefix, names.m_FakeWord, i);
            if (std::strcmp(id, name) == 0)
                return i;
        }
    }
    return -1;
}

// The rows a selector can name; more are left out with a line.
int entry_count(const TextSelectorEntryList* list) {
    if (list == nullptr)
        return 0;
    if (list->m_Count > TextSelectorEntryList::MAX_ENTRIES) {
        engine_log("HudLayoutManager: a text selector list of %d entries, the first %d kept", list->m_Count,
                   TextSelectorEntryList::MAX_ENTRIES);
        return TextSelectorEntryList::MAX_ENTRIES;
    }
    return list->m_Count;
}

// The selected row, or NO_SELECTION when none or past the rows.
int selected_entry(const TextSelectorEntryList* list, int count) {
    return list->m_Selected < count ? list->m_Selected : TextSelectorEntryList::NO_SELECTION;
}

// The entry's text, terminated within its field.
void entry_text(const TextSelectorEntry& entry, char (&out)[sizeof(TextSelectorEntry::m_Text)]) {
    std::memcpy(out, entry.m_Text, sizeof out);
    out[sizeof out - 1] = '\0';
}

// The label, and every state's own label text, so that a later state keeps it.
void set_bar_label(GUIButtonBar* bar, const char* text) {
    for (int state = 0; state < GUI_BUTTON_STATE_COUNT; ++state) {
        auto* record = dynamic_cast<GUIButtonLabelRecord*>(bar->GetStateRecord(state));
        if (record != nullptr && record->m_HasText)
            record->m_Text = text;
    }
    if (GUIText* label = bar->GetLabel())
        label->SetText(text);
}

}  // namespace

int HudLayoutManager::GetColourSelectorIndex(GUIObject* button, const char* prefix) {
    return selector_index(button, prefix, COLOUR_NAMES);
}

int HudLayoutManager::GetTextSelectorIndex(GUIObject* button, const char* prefix) {
    return selector_index(button, prefix, TEXT_NAMES);
}

int HudLayoutManager::GetButtonSelectorIndex(GUIObject* button, const char* prefix) {
    return selector_index(button, prefix, BUTTON_NAMES);
}

int HudLayoutManager::GetSpeedSelectorIndex(GUIObject* button, const char* prefix) {
    return selector_index(button, prefix, SPEED_NAMES);
}

void HudLayoutManager::OpenTextSelector(GUIObject* anchor, const char* prefix, const TextSelectorEntryList* list,
                                        bool dragSelect, float width) {
    prefix = usable_prefix(prefix, TEXT_NAMES, "text");
    if (prefix == nullptr)
        return;
    CloseLayoutsOfType(LAYOUT_TEXT_SELECTOR);
    const int count = entry_count(list);
    if (count == 0)
        return;
    HudLayout* selector = OpenLayoutWithString(LAYOUT_TEXT_SELECTOR, prefix, false);
    if (selector == nullptr)
        return;
    if (width > 0.0f)
        selector->SetWidth(width);
    else
        selector->SetWidthFrom(anchor);
    selector->SetDragSelect(dragSelect);
    const int selected = selected_entry(list, count);
    for (int i = 0; i < count; ++i) {
        char text[sizeof(TextSelectorEntry::m_Text)];
        entry_text(list->m_Entries[i], text);
        selector->AddEntry(text, list->m_Entries[i].m_Disabled == 0, selected);
    }
    selector->AttachTo(anchor, 2, 0.0f);
}

namespace {

void open_colour_selector(HudLayoutManager& manager, GUIObject* anchor, const char* prefix, int palette, int colour,
                          bool dragSelect) {
    prefix = usable_prefix(prefix, COLOUR_NAMES, "colour");
    if (prefix == nullptr)
        return;
    manager.CloseLayoutsOfType(LAYOUT_COLOUR_SELECTOR);
    HudLayout* selector = manager.OpenSelector(LAYOUT_COLOUR_SELECTOR, prefix, palette, colour, false);
    if (selector == nullptr)
        return;
    selector->AttachTo(anchor, 2, 0.0f);
    selector->SetDragSelect(dragSelect);
}

void end_drag(const HudLayoutManager& manager, int type) {
    if (HudLayout* selector = manager.FindLayout(type))
        selector->SetDragSelect(false);
}

}  // namespace

void HudLayoutManager::OpenColourSelector(GUIObject* anchor, const char* prefix, int colour, bool dragSelect) {
    open_colour_selector(*this, anchor, prefix, 0, colour, dragSelect);
}

void HudLayoutManager::OpenBannerColourSelector(GUIObject* anchor, const char* prefix, int colour, bool dragSelect) {
    open_colour_selector(*this, anchor, prefix, 1, colour, dragSelect);
}

void HudLayoutManager::EndTextSelectorDrag() { end_drag(*this, LAYOUT_TEXT_SELECTOR); }
void HudLayoutManager::EndColourSelectorDrag() { end_drag(*this, LAYOUT_COLOUR_SELECTOR); }
void HudLayoutManager::EndButtonSelectorDrag() { end_drag(*this, LAYOUT_BASALT_BUTTON_SELECTOR); }

int HudLayoutManager::NextEnabledEntry(const TextSelectorEntryList* list, int index) {
    const int count = entry_count(list);
    int at = index;
    // One full cycle at most: with every other entry disabled the search ends where it began.
    for (int step = 0; step < count; ++step) {
        at = at + 1 >= count || at + 1 < 0 ? 0 : at + 1;
        if (list->m_Entries[at].m_Disabled == 0)
            return at;
    }
    return index;
}

void HudLayoutManager::ShowSelectedEntryOnButton(GUIObject* button, const TextSelectorEntryList* list) {
    GUIButtonBar* bar =
        button != nullptr && button->GetTypeId() == GUITYPE_BUTTON_BAR ? GUIButtonBar::FromObject(button) : nullptr;
    if (bar == nullptr)
        return;
    const int count = entry_count(list);
    const int selected = count > 0 ? selected_entry(list, count) : TextSelectorEntryList::NO_SELECTION;
    if (selected != TextSelectorEntryList::NO_SELECTION) {
        char text[sizeof(TextSelectorEntry::m_Text)];
        entry_text(list->m_Entries[selected], text);
        bar->SetEnabled(true);
        set_bar_label(bar, text);
        return;
    }
    bar->SetEnabled(false);
    set_bar_label(bar, count > 0 ? "No selected entry" : "No entries");
}
