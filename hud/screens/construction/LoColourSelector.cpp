/*
 * Builds a pop-up grid of colour swatches over a screen-sized catcher and routes touches on it to
 * the shared selector base. The constructor fixes the grid shape from the mode, then Build makes
 * the panel first because the highlight, entries and marker hang from it. Entries are stored by
 * colour number, not by cell, and EntryIndex turns an event's sender back into that number. Update
 * steps the close countdown and returns whether the layout is finished.
 */
#include "hud/screens/construction/LoColourSelector.h"

#include "gui/GUIButton.h"
#include "gui/GUIFrameView.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudColour.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenFrames.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"

HUD_LAYOUT(LAYOUT_COLOUR_SELECTOR, HUD_OPEN_SELECTOR, lo_colour_selector_create) {
    return new LoColourSelector(args.m_Prefix, args.m_A, args.m_B);
}

namespace {

constexpr const char* WORD = "ColourSelector";
constexpr int LAYER = 16;
constexpr int PANEL_REGION = 13;
constexpr int HIGHLIGHT_REGION = 133;
constexpr int MARKER_REGION = 23;
constexpr float FIRST_X = 12.0f;
constexpr float FIRST_Y = -12.0f;
constexpr float HIGHLIGHT_SIZE = 21.0f;
constexpr float MARKER_SIZE = 13.33f;
constexpr int BANNER_FIRST = 1;
constexpr int BANNER_LAST = 13;

}  // namespace

LoColourSelector::LoColourSelector(const char* prefix, int mode, int current)
    : LoPopupSelector(prefix, WORD, MAX_ENTRIES) {
    // Any mode other than MODE_BANNER falls back to the ride palette.
    m_Mode = mode == MODE_BANNER ? MODE_BANNER : MODE_RIDE;
    m_Columns = m_Mode == MODE_BANNER ? 7 : 8;
    m_Rows = m_Mode == MODE_BANNER ? 2 : 4;
    // On this early return m_Panel is not built, and AttachTo then does nothing.
    if (g_HudTemplates == nullptr || !PrefixUsable())
        return;
    Build(current);
}

LoColourSelector::~LoColourSelector() { ReleaseWidgets(); }

void LoColourSelector::Build(int current) {
    HudTemplates& t = *g_HudTemplates;
    t.Reset();
    const LoSelectorScreen sc = Screen();
    MakeCatcher(LAYER, WORD, sc.m_Width, sc.m_Height);
    t.SetPanelFrame(PANEL_REGION);
    // The ride panel comes to 8 * 20 + 4 = 164 by 84 units, the banner panel to 144 by 44.
    m_Panel = t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), nullptr, 0, 2, nullptr, 0.0f, 0.0f,
                          float(m_Columns) * CELL + 4.0f, float(m_Rows) * CELL + 4.0f);
    if (m_Panel == nullptr)
        return;
    if (PointerMode()) {
        t.SetPanelFrame(HIGHLIGHT_REGION);
        t.SetPanelColour(1.0f, 0.95f, 0.9f, 1.0f);
        m_Highlight = t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), m_Panel, 0, 0, nullptr, FIRST_X + 2.0f,
                                  FIRST_Y, HIGHLIGHT_SIZE, HIGHLIGHT_SIZE);
        if (m_Highlight != nullptr)
            m_Highlight->SetCanDraw(false);
    }
    const int first = m_Mode == MODE_BANNER ? BANNER_FIRST : 0;
    const int last = m_Mode == MODE_BANNER ? BANNER_LAST : MAX_ENTRIES - 1;
    for (int n = first; n <= last; ++n) {
        // The cell counts from the first colour of the palette. In banner mode colour 9 is cell 8,
        // so column 1 and row 1, placed at x 32 and y -32.
        const int cell = n - first;
        const float x = FIRST_X + CELL * float(cell % m_Columns);
        const float y = FIRST_Y - CELL * float(cell / m_Columns);
        GUIButton* entry = GUIButton::FromObject(lo_box_spawn(GUITYPE_BUTTON, LAYER));
        if (entry == nullptr)
            continue;
        screen_place(entry, m_Panel, 0, 0, x, y, CELL, CELL);
        char id[ID_BYTES];
        FormatId(id, WORD, n);
        entry->SetId(id);
        HudColour colour{};
        if (m_Mode == MODE_BANNER)
            hud_banner_colour(n, &colour);
        else
            hud_palette_colour(n, &colour);
        // The palette's alpha is ignored: both states are opaque, and the pressed one has half the
        // brightness.
        const float normal[4] = {colour.m_Rgba[0], colour.m_Rgba[1], colour.m_Rgba[2], 1.0f};
        const float pressed[4] = {normal[0] / 2.0f, normal[1] / 2.0f, normal[2] / 2.0f, 1.0f};
        entry->SetStateImage(GUI_BUTTON_STATE_NORMAL, hud_ui_item(HUD_ITEM_UI), SCREEN_FRAME_SWATCH, false, normal);
        entry->SetStateImage(GUI_BUTTON_STATE_DOWN, hud_ui_item(HUD_ITEM_UI), SCREEN_FRAME_SWATCH, false, pressed);
        m_Entries[n] = entry;
        // Only the current colour gets a marker, so a current value outside the palette leaves
        // m_Marker null.
        if (n != current)
            continue;
        GUIView* marker = screen_view(LAYER, m_Panel, 0, 0, x, y, MARKER_SIZE, MARKER_SIZE, SCREEN_INK_GOLD);
        if (marker == nullptr)
            continue;
        marker->SetTexture(hud_ui_item(HUD_ITEM_UI), MARKER_REGION, false, true);
        // The marker lies over its entry, so it must not take the touches meant for the entry.
        marker->SetCanCollide(false);
        m_Marker = marker;
    }
}

void LoColourSelector::ReleaseWidgets() {
    // Children of the panel.
    m_Highlight = nullptr;
    m_Marker = nullptr;
    // The pointers are dropped here, not freed, before the base class releases its own widgets.
    for (GUIButton*& entry : m_Entries)
        entry = nullptr;
    LoPopupSelector::ReleaseWidgets();
}

void LoColourSelector::AttachTo(GUIObject* anchor, int side, float margin) {
    if (anchor == nullptr || m_Panel == nullptr)
        return;
    const LoSelectorScreen sc = Screen();
    const float s = sc.m_Scale;
    // The limits are in layout units, hence the division by the scale: a width of 1280 at scale 2
    // gives 640.
    const LoSelectorLimits limits = {0.0f, 0.0f, sc.m_Width / s, sc.m_Height / s};
    ClampAndPlace(PlaceBeside(anchor, side, margin, limits.m_Top), limits);
}

int LoColourSelector::EntryIndex(GUIObject* object) const {
    if (object == nullptr)
        return -1;
    for (int n = 0; n < MAX_ENTRIES; ++n)
        if (m_Entries[n] != nullptr && object == static_cast<GUIObject*>(m_Entries[n]))
            return n;
    return -1;
}

void LoColourSelector::OnEvent(GUIObject* sender, int eventType) {
    if (!HearsEvent(sender, eventType))
        return;
    const int entry = EntryIndex(sender);
    // A sender that is no entry, such as the catcher, goes on with a null entry and index -1.
    OnGridEvent(sender, eventType, entry >= 0 ? m_Entries[entry] : nullptr, entry, m_Highlight, 0.0f);
}

void LoColourSelector::OnTouchEnded(int, const MthVector2& position) {
    if (m_DragSelect)
        EndDragOver(m_Panel, position);
}

bool LoColourSelector::Update(float dt) {
    HudLayout::Update(dt);
    CloseIfEmpty();
    HideHighlightOffEntries(m_Highlight, m_Entries, MAX_ENTRIES);
    StepCloseCountdown(-1);
    return IsFinished();
}
