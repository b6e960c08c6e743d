/*
 * Lays out a popup grid of buttons that each draw an entry from the caller's record, and hands
 * what happens on them to the shared selector base. The factory routes the source to one of two
 * layouts; both make the catcher and panel first and then add the buttons as children of the
 * panel. Events find their entry by comparing the sender with the kept button pointers, and the
 * base does the hovering, sounds and closing. Update finishes a drag selection, so it has to keep
 * running after the touch has ended.
 */
#include "hud/LoBasaltButtonSelector.h"

#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIFrameView.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudTemplates.h"
#include "hud/LoWarning.h"

// The build reads a registration from its one line.
// clang-format off
HUD_LAYOUT(LAYOUT_BASALT_BUTTON_SELECTOR, HUD_OPEN_BUTTON_SELECTOR | HUD_OPEN_BUTTON_SELECTOR_WITH_OBJECT, lo_basalt_button_selector_create) {
    // clang-format on
    const bool owner = args.m_Form == HUD_OPEN_BUTTON_SELECTOR_WITH_OBJECT;
    // The open arguments have one source slot, so the form decides whether it goes in as list or
    // as owner; the other stays null, as the constructor demands. m_A is the variant, m_B the
    // selected index.
    return new LoBasaltButtonSelector(args.m_Prefix, owner ? nullptr : args.m_Source, owner ? args.m_Source : nullptr,
                                      args.m_A, args.m_B);
}

namespace {

constexpr const char* WORD = "BasaltButtonSelector";
constexpr int LAYER = 16;
constexpr int PANEL_REGION = 2;
constexpr int FRAME_REGION = 133;
constexpr float NO_COLOUR[4] = {0.0f, 0.0f, 0.0f, 0.0f};
constexpr float GREYED[4] = {0.5f, 0.5f, 0.5f, 1.0f};
constexpr float WHITE[4] = {1.0f, 1.0f, 1.0f, 1.0f};
constexpr float FIRST_X = 16.5f;
constexpr float FIRST_Y = -14.0f;
constexpr float COLUMN_STEP = 25.0f;
constexpr float FRAME_WIDTH = 27.0f;
constexpr float FRAME_HEIGHT = 22.0f;

// The list's rows by its entry count: one more than the entries fill.
int list_rows(int count) {
    // Three rows is the minimum. Above that, 9 entries fill three rows of four and get 4, and 21
    // entries fill six and get 7, the ceiling.
    if (count <= 8)
        return 3;
    if (count <= 12)
        return 4;
    if (count <= 16)
        return 5;
    return count <= 20 ? 6 : 7;
}

// Any variant but 0 reads the second array. The index is not checked here, so callers keep it
// below ENTRIES.
const void* entry_of(const ButtonSelectorSource& source, int variant, int index) {
    return source.m_Entries[variant == 0 ? 0 : 1][index];
}

}  // namespace

LoBasaltButtonSelector::LoBasaltButtonSelector(const char* prefix, const ButtonSelectorSource* list,
                                               const ButtonSelectorSource* owner, int variant, int selected)
    : LoPopupSelector(prefix, WORD, MAX_ENTRIES) {
    // The builders dereference g_HudTemplates without a test of their own. Returning here leaves
    // panel and catcher null, which makes CloseIfEmpty close the selector at its next Update.
    if (g_HudTemplates == nullptr || !PrefixUsable() || (list == nullptr) == (owner == nullptr))
        return;
    if (list != nullptr)
        BuildFromList(*list, variant, selected);
    else
        BuildFromOwner(*owner, variant, selected);
}

// The base destructor can only reach its own ReleaseWidgets, so this class's version has to be
// called here.
LoBasaltButtonSelector::~LoBasaltButtonSelector() { ReleaseWidgets(); }

void LoBasaltButtonSelector::BuildFromList(const ButtonSelectorSource& list, int variant, int selected) {
    const int count = list.m_Count;
    const int rows = list_rows(count);
    // The spare row of list_rows adds no height: 8 entries give 3 rows and a height of 2 * 25 + 6
    // = 56.
    BuildCommon(112.0f, float(rows - 1) * 25.0f + 6.0f);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < LIST_COLUMNS; ++column) {
            const int j = row * LIST_COLUMNS + column;
            // m_Count can hold up to 255, so the second test keeps the read inside the array
            // whatever number of rows is used.
            if (j < count && j < ButtonSelectorSource::ENTRIES)
                AddButton(j, entry_of(list, variant, j), FIRST_X + COLUMN_STEP * float(column),
                          FIRST_Y - 25.0f * float(row), j == selected);
        }
}

void LoBasaltButtonSelector::BuildFromOwner(const ButtonSelectorSource& owner, int variant, int selected) {
    // m_Count is not read for an owner: variant 1 shows 2 * 2 = 4 entries, any other 2 * 7 = 14,
    // and a null entry gets its button too. The panel is then 58 or 183 wide.
    const int columns = variant == 1 ? 2 : 7;
    BuildCommon(float(columns) * 25.0f + 8.0f, 48.0f);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < columns; ++column) {
            const int i = row * columns + column;
            AddButton(i, entry_of(owner, variant, i), FIRST_X + COLUMN_STEP * float(column),
                      FIRST_Y - 20.0f * float(row), i == selected);
        }
}

void LoBasaltButtonSelector::BuildCommon(float width, float height) {
    HudTemplates& t = *g_HudTemplates;
    t.Reset();
    const LoSelectorScreen sc = Screen();
    MakeCatcher(LAYER, WORD, sc.m_Width, sc.m_Height);
    t.SetPanelFrame(PANEL_REGION);
    m_Panel = t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), nullptr, 0, 2, nullptr, 0.0f, 0.0f, width, height);
    if (m_Panel == nullptr || !PointerMode())
        return;
    t.SetPanelFrame(FRAME_REGION);
    t.SetPanelColour(1.0f, 0.95f, 0.9f, 0.6f);
    // The y of -16 is FIRST_Y lowered by 2, the same drop the selected frame gets in AddButton and
    // the hover frame gets from OnEvent. Change all three together.
    m_HoverFrame = t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), m_Panel, 0, 0, nullptr, FIRST_X, -16.0f,
                               FRAME_WIDTH, FRAME_HEIGHT);
    // Hidden until the pointer first enters an entry, when OnGridEvent moves and shows it.
    if (m_HoverFrame != nullptr)
        m_HoverFrame->SetCanDraw(false);
}

void LoBasaltButtonSelector::AddButton(int index, const void* entry, float x, float y, bool selected) {
    if (m_Panel == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    // The selected frame is kept in no member; as a child of the panel it goes when the panel
    // does.
    if (selected) {
        t.SetPanelFrame(FRAME_REGION);
        t.SetPanelColour(1.0f, 0.95f, 0.9f, 1.0f);
        t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), m_Panel, 0, 0, nullptr, x, y - 2.0f, FRAME_WIDTH,
                    FRAME_HEIGHT);
    }
    GUIButtonBasaltDraw* button = GUIButtonBasaltDraw::FromObject(lo_box_spawn(GUITYPE_BUTTON_BASALT_DRAW, LAYER));
    if (button == nullptr)
        return;
    button->SetParent(m_Panel);
    button->SetHorzAnchor(0);
    button->SetVertAnchor(0);
    button->SetSize(25.0f, 20.0f);
    button->SetPositionXY(x, y);
    char id[ID_BYTES];
    FormatId(id, WORD, index);
    button->SetId(id);
    // No state has an image; they differ only in the colour passed.
    button->SetStateImage(GUI_BUTTON_STATE_NORMAL, nullptr, -1, false, NO_COLOUR);
    button->SetStateImage(GUI_BUTTON_STATE_DISABLED, nullptr, -1, false, GREYED);
    button->SetStateImage(GUI_BUTTON_STATE_DOWN, nullptr, -1, false, WHITE);
    button->SetObject(entry, false);
    button->SetFrameIndex(0);
    if (index >= 0 && index < MAX_ENTRIES) {
        m_Buttons[index] = button;
        // The count is the highest stored index plus one, so a button that failed to spawn leaves
        // a null slot inside the scanned range.
        if (index >= m_EntryCount)
            m_EntryCount = index + 1;
    }
}

void LoBasaltButtonSelector::ReleaseWidgets() {
    // Only forgotten here: the base destroys the panel and its children with it.
    m_HoverFrame = nullptr;  // children of the panel
    for (GUIButtonBasaltDraw*& button : m_Buttons)
        button = nullptr;
    LoPopupSelector::ReleaseWidgets();
}

int LoBasaltButtonSelector::EntryIndex(GUIObject* object) const {
    // Slots can be null, so a null object must be refused or it would match an empty one.
    for (int i = 0; i < m_EntryCount; ++i)
        if (object != nullptr && object == m_Buttons[i])
            return i;
    return -1;
}

void LoBasaltButtonSelector::OnEvent(GUIObject* sender, int eventType) {
    if (!HearsEvent(sender, eventType))
        return;
    const int entry = EntryIndex(sender);
    // Senders that are no entry are passed on too, with a null button and index -1, because the
    // base still has to react to the catcher.
    OnGridEvent(sender, eventType, entry >= 0 ? m_Buttons[entry] : nullptr, entry, m_HoverFrame, -2.0f);
}

void LoBasaltButtonSelector::OnTouchEnded(int, const MthVector2& position) {
    // Without drag select the release event does the closing, so the touch end is left alone.
    if (m_DragSelect)
        EndDragOver(m_Panel, position);
}

bool LoBasaltButtonSelector::Update(float dt) {
    HudLayout::Update(dt);
    CloseIfEmpty();
    HideHighlightOffEntries(m_HoverFrame, m_Buttons, m_EntryCount);
    // With -1 no entry keeps the selector open, since an index below zero is dealt with before the
    // comparison.
    StepCloseCountdown(-1);
    return IsFinished();
}

void LoBasaltButtonSelector::AttachTo(GUIObject* anchor, int side, float margin) {
    if (anchor == nullptr || m_Panel == nullptr)
        return;
    const LoSelectorScreen sc = Screen();
    const float s = sc.m_Scale;
    // Screen sizes are pixels while widgets are placed in GUI units: 1920 pixels at scale 2 become
    // a limit of 960. The whole screen counts, not the safe area.
    const LoSelectorLimits limits = {0.0f, 0.0f, sc.m_Width / s, sc.m_Height / s};
    ClampAndPlace(PlaceBeside(anchor, side, margin, limits.m_Top), limits);
}
