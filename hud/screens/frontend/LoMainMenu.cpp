/*
 * Builds the title menu under one clear root view, keeps its widgets in m_Widgets by slot, and
 * turns their releases into calls on HudFrontend and HudManager. The constructor counts the
 * waiting import files first; a question about them is marked as pending there and asked later by
 * Update. m_ToolsShown, the switch's toggle state and the slides of the start and tools panels
 * express one state, so ShowToolsPanel, HideToolsPanel and their callers have to change them
 * together. Choices that leave the menu slide the frames out and close the front-end screens
 * before the next screen opens.
 */
#include "hud/screens/frontend/LoMainMenu.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "game/core/file_exchange_types.h"
#include "game/core/game_session.h"
#include "game/files/filer_types.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIButtonText.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudFrontend.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"

// The constructor does all the building, so the layout returned here needs no further setup call.
HUD_LAYOUT(LAYOUT_MAIN_MENU, HUD_OPEN_LAYOUT, lo_main_menu_create) { return new LoMainMenu(); }

namespace {

constexpr int LAYER = 3;
// Shared by the two frame pieces and, with separate alpha values, by the icons of the about and
// options buttons.
constexpr float FRAME_TINT[4] = {1.0f, 0.75f, 0.25f, 1.0f};
constexpr float FOOTER_INK[4] = {1.0f, 0.9f, 0.7f, 1.0f};
// Behind the footer: it lies over whatever the title park shows there (orange on grass read at
// about 2 : 1).
constexpr float FOOTER_BACK[4] = {0.1f, 0.07f, 0.03f, 0.7f};
constexpr float FOOTER_SCALE = 0.7f;
constexpr float FOOTER_PAD[2] = {8.0f, 3.0f};
// From one icon's centre to the next. The buttons are 54 high, so 4 units stay free between them,
// and the column is three steps, 174 units, tall.
constexpr float ICON_STEP = 58.0f;
constexpr int MENU_BACKING = 25, MENU_BACKING_PRESSED = 26;  // the about and options discs
constexpr const char* CLOUD_YES = "HudFrontend_iCloud_Data_ImportDialogYes";
constexpr const char* CLOUD_NO = "HudFrontend_iCloud_Data_ImportDialogNo";
// The dialog is opened with this prefix and its answers arrive as the two ids below, which are the
// prefix followed by DialogYes or DialogNo. The three strings have to change together.
constexpr const char* IMPORT_PREFIX = "FEImportConfirmation";
constexpr const char* IMPORT_YES = "FEImportConfirmationDialogYes";
constexpr const char* IMPORT_NO = "FEImportConfirmationDialogNo";
// Below the player folder (platform/app/DocumentImport.h).
constexpr const char* IMPORT_FOLDER = "Inbox";
// Carried by the invisible view laid over the link, not by the text button under it; OnEvent
// matches it on release.
constexpr const char* PRIVACY_ID = "HudFrontend_privacy_policy";
// The privacy link along the bottom, right of the two round buttons: its centre and width.
constexpr float PRIVACY_X = 137.0f, PRIVACY_WIDTH = 90.0f;
// The credit line's backing over the bottom edge, below the band a loading tip takes.
constexpr float FOOTER_Y = 12.0f;
constexpr float FOOTER_GAP = 4.0f;     // from the privacy link and the corner frame
constexpr float CORNER_SIZE = 128.0f;  // the frame in the lower right corner

// Matches by the id's text instead of by slot, as the dialogs' answers come from widgets that are
// not in m_Widgets. A null sender or one without an id matches nothing.
bool id_is(GUIObject* sender, const char* id) {
    const char* own = sender != nullptr ? sender->GetId() : nullptr;
    return own != nullptr && std::strcmp(own, id) == 0;
}

// Spawns a view on the menu's layer and returns null if that fails. The anchors run 0, 1, 2 from
// left to right and from top to bottom; x and y place the view's centre relative to the anchor,
// with y growing upwards. A view 240 by 112 at (120, -56) on anchors 0, 0 therefore lies flush in
// the top left corner.
GUIView* make_view(GUIObject* parent, int horz, int vert, float x, float y, float w, float h, int region,
                   const float colour[4]) {
    GUIView* view = GUIView::FromObject(lo_box_spawn(GUITYPE_VIEW, LAYER));
    if (view == nullptr)
        return nullptr;
    if (parent != nullptr)
        view->SetParent(parent);
    view->SetHorzAnchor(horz);
    view->SetVertAnchor(vert);
    // A negative region leaves the view without a texture, so the colour alone decides its look:
    // clear for a pure holder, dark for the footer's backing.
    if (region >= 0)
        view->SetTexture(hud_ui_item(HUD_ITEM_UI_OTHER), region, false, true);
    view->SetSize(w, h);
    view->SetPositionXY(x, y);
    view->SetColorV(colour);
    // Set before the view is handed back, because callers start a named slide on it straight away.
    view->SetObjectAnimSet(hud_anim_set());
    return view;
}

// Makes one text row centred in the parent, y units above its middle. Null without the templates,
// so a caller has to accept an empty slot.
GUIButtonBar* make_list_button(GUIObject* parent, const char* label, const char* id, float y, float labelWidth) {
    if (g_HudTemplates == nullptr)
        return nullptr;
    HudTemplates& t = *g_HudTemplates;
    // The template object is shared and carries its settings from one Make call to the next;
    // without the reset this button would inherit the style of whatever was made before.
    t.Reset();
    t.SetListButtonSize(labelWidth, 26.0f);
    return t.MakeListButton(lo_box_spawn(GUITYPE_BUTTON_BAR, LAYER), parent, 1, 1, label, id, false, 0.0f, y);
}

// Accepts null, which lets the slides below run over slots whose widget could not be made.
void play(GUIObject* widget, const char* animation) {
    if (widget != nullptr)
        widget->PlayObjectAnim(animation);
}

}  // namespace

// Counts, builds, then decides whether to ask about waiting files. The question itself waits for
// the first Update, when the menu is complete; with 3 files waiting and the manager's flag still
// clear, m_ImportPending becomes 1 here and AskImport runs a frame later.
LoMainMenu::LoMainMenu() {
    ScanWaitingFiles();
    BuildWidgets();
    if (g_HudManager != nullptr && !g_HudManager->IsImportPromptShown()) {
        // The flag is kept by the manager, so it outlasts this menu. It is set even when nothing
        // is waiting, and while it stays set a newly built menu does not ask by itself;
        // SelectTab(1) still can.
        g_HudManager->SetImportPromptShown(true);
        if (m_WaitingFiles > 0)
            m_ImportPending = 1;
    }
}

LoMainMenu::~LoMainMenu() { ReleaseWidgets(); }

void LoMainMenu::ScanWaitingFiles() {
    // Cleared first, so that without a session the menu reads as having nothing to import.
    m_WaitingFiles = 0;
    if (g_GameSession == nullptr)
        return;
    // Scan, read, reset, in this order: the total has to be taken out of the status record before
    // the reset, and from then on m_WaitingFiles is the menu's own copy.
    g_GameSession->ScanImportFiles();
    // The total alone: the record also carries the per-kind counts it sums.
    const int32_t total = g_GameSession->GetImportStatus().m_Counts[FILE_IMPORT_COUNT_TOTAL];
    // A total of zero or below counts as none; a negative one would otherwise turn into a huge
    // unsigned number.
    m_WaitingFiles = total > 0 ? unsigned(total) : 0u;
    g_GameSession->ResetImportStatus();
}

// Updates the count alone. The widgets do not show it; the import question and the Import button
// read it when they need it.
void LoMainMenu::Refresh() { ScanWaitingFiles(); }

// Creates the widgets parent first, then places the footer, which needs the finished sizes.
// Without the engine, the templates or the root, it stops before anything else is made. Past the
// root, a widget that fails leaves its slot null and the rest are still built, which is why every
// later use of a slot tests it.
void LoMainMenu::BuildWidgets() {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr || g_HudTemplates == nullptr)
        return;
    const HelixEngineConfig& config = engine->GetConfig();
    const float s = screen_ui_scale();
    // The area between the safe margins, in interface units: 2400 pixels with 100 kept free on
    // each side at scale 2 give 1100 units.
    const float width =
        (float(config.m_ScreenWidth) - float(config.m_SafeAreaLeft) - float(config.m_SafeAreaRight)) / s;
    const float height =
        (float(config.m_ScreenHeight) - float(config.m_SafeAreaTop) - float(config.m_SafeAreaBottom)) / s;
    GUIView* root = make_view(nullptr, 1, 1, 0.0f, 0.0f, width, height, -1, SCREEN_INK_CLEAR);
    if ((m_Widgets[ROOT] = root) == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;

    if ((m_Widgets[TOP_FRAME] = make_view(root, 0, 0, 120.0f, -56.0f, 240.0f, 112.0f, 1, FRAME_TINT)) != nullptr)
        play(m_Widgets[TOP_FRAME], "SlideTopFrameIn");
    // The frame hangs from a holder in the corner that the slides move, so that it can give way
    // to the credit line (PlaceFooter) without the slides putting it back.
    if ((m_Widgets[CORNER_HOLDER] = make_view(root, 2, 2, -CORNER_SIZE / 2.0f, CORNER_SIZE / 2.0f, CORNER_SIZE,
                                              CORNER_SIZE, -1, SCREEN_INK_CLEAR)) != nullptr) {
        m_Widgets[BOTTOM_FRAME] =
            make_view(m_Widgets[CORNER_HOLDER], 1, 1, 0.0f, 0.0f, CORNER_SIZE, CORNER_SIZE, 2, FRAME_TINT);
        play(m_Widgets[CORNER_HOLDER], "SlideBotFrameIn");
    }
    if ((m_Widgets[LOGO] = make_view(m_Widgets[TOP_FRAME], 1, 1, 0.0f, 8.0f, 152.0f, 76.0f, 18, SCREEN_INK_WHITE)) !=
        nullptr)
        play(m_Widgets[LOGO], "SlideLogoIn");

    t.Reset();
    t.SetPanelFrame(13);
    GUIFrameView* start = t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), root, 1, 1, "MainMenuStartPanel", 0.0f,
                                      0.0f, 116.0f, 68.0f);
    if ((m_Widgets[START_PANEL] = start) != nullptr) {
        // Two rows 26 high at +16 and -16 leave 6 units between them and 5 to the panel's upper
        // and lower edges.
        m_Widgets[START_BUTTON] =
            make_list_button(start, hud_text("HUD_FRONTEND_START_PROGRESSION"), "MainMenuStart", 16.0f, 104.0f);
        m_Widgets[LOAD_BUTTON] =
            make_list_button(start, hud_text("HUD_FRONTEND_LOAD_PARK"), "MainMenuLoad", -16.0f, 104.0f);
    }

    t.Reset();
    GUIFrameView* column = GUIFrameView::FromObject(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER));
    if ((m_Widgets[ICON_COLUMN] = column) != nullptr) {
        column->SetParent(root);
        column->SetObjectAnimSet(hud_anim_set());
        // Flush with the top edge, since the centre lies half the column's height down. The
        // buttons inside are centred 29, 87 and 145 units below that edge.
        screen_place(column, nullptr, 2, 0, -58.0f, -1.5f * ICON_STEP, 112.0f, 3.0f * ICON_STEP);
        column->SetColorV(SCREEN_INK_CLEAR);
        // The three arrays run in parallel. Index 0 has to stay the tools switch, because the loop
        // makes that button alone a toggle.
        const int slots[3] = {TOOLS_SWITCH, SET1_BUTTON, SET2_BUTTON};
        const char* ids[3] = {"MainMenuTools", "MainMenuSet1", "MainMenuSet2"};
        const int icons[3] = {12, 10, 11};
        for (int i = 0; i < 3; ++i) {
            t.Reset();
            t.SetTextButtonSize(110.0f, 54.0f);
            GUIButtonFrame* button = t.MakeTextButton(lo_box_spawn(GUITYPE_BUTTON_FRAME, LAYER), column, 1, 0, nullptr,
                                                      ids[i], 0.0f, -29.0f - ICON_STEP * float(i));
            if ((m_Widgets[slots[i]] = button) == nullptr)
                continue;
            // The picture is a child of its button and has no slot: it moves with the button and
            // goes when the button goes.
            make_view(button, 1, 1, 0.0f, 0.0f, 106.0f, 50.0f, icons[i], SCREEN_INK_WHITE);
            if (i == 0) {
                button->SetToggle(true);
                button->SetToggleState(true);  // on: the panel is hidden
            }
        }
    }

    t.Reset();
    GUIFrameView* backdrop = GUIFrameView::FromObject(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER));
    if ((m_Widgets[BACKDROP] = backdrop) != nullptr) {
        backdrop->SetParent(root);
        backdrop->SetObjectAnimSet(hud_anim_set());
        // Wider than the root on both sides. Raised by 16 and 32 shorter, it ends at the top edge
        // and leaves the lowest 32 units uncovered, where the about, options and privacy row
        // stands.
        screen_place(backdrop, nullptr, 1, 1, 0.0f, 16.0f, 1.5f * width, height - 32.0f);
        backdrop->SetColorV(SCREEN_INK_CLEAR);
        backdrop->SetId("MainMenuBackdrop");
        // Takes no touches while the tools panel is hidden. ShowToolsPanel(true) switches them on,
        // and a release on the backdrop then hides the panel again.
        backdrop->SetCanCollide(false);
    }

    GUIFrameView* tools = GUIFrameView::FromObject(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER));
    if ((m_Widgets[TOOLS_PANEL] = tools) != nullptr) {
        tools->SetParent(root);
        tools->SetObjectAnimSet(hud_anim_set());
        // Covers 118 to 234 units from the right edge, which leaves 4 units to the icon column,
        // whose left side is at 114.
        screen_place(tools, nullptr, 2, 0, -176.0f, -70.0f, 116.0f, 132.0f);
        tools->SetColorV(SCREEN_INK_SHADE);
        const int slots[4] = {DESIGNER_BUTTON, EDITOR_BUTTON, IMPORT_BUTTON, EXPORT_BUTTON};
        const char* labels[4] = {hud_text("HUD_FRONTEND_ROLLERCOASTER_DESIGNER"),
                                 hud_text("HUD_FRONTEND_PARK_SCENARIO_EDITOR"), "Import", "Export"};
        const char* ids[4] = {"MainMenuDesigner", "MainMenuEditor", "MainMenuImport", "MainMenuExport"};
        // Their looks now: a hidden widget's first update never comes, and shown later each
        // button was a white box (its icon's plain quad, which the state look makes clear).
        for (int i = 0; i < 4; ++i)
            if ((m_Widgets[slots[i]] = make_list_button(tools, labels[i], ids[i], 48.0f - 32.0f * float(i), 108.0f)))
                m_Widgets[slots[i]]->RefreshState();
        // Starts the panel off in its slid-out state, undrawn so that this first slide is not
        // seen. ShowToolsPanel turns drawing on, and it stays on afterwards so that later slides
        // out are visible.
        play(tools, "SlideFEToolsOut");
        tools->SetCanDraw(false);
    }

    const int iconSlots[2] = {ABOUT_BUTTON, OPTIONS_BUTTON};
    const char* iconIds[2] = {"MainMenuAbout", "MainMenuOptions"};
    const int iconImages[2] = {21, 20};
    for (int i = 0; i < 2; ++i) {
        // The menu's own sheet: the main sheet's 20 and 21 are the minus and plus of the value rows.
        t.Reset();
        t.SetButtonImage(HUD_ITEM_UI_OTHER);
        t.SetButtonSize(30.0f, 30.0f);
        // One image fills all four icon frames; a press shows in the tint and in the second
        // backing frame.
        t.SetButtonFrames(iconImages[i], iconImages[i], iconImages[i], iconImages[i], MENU_BACKING,
                          MENU_BACKING_PRESSED, MENU_BACKING, MENU_BACKING);
        t.SetButtonIconTintNormal(FRAME_TINT[0], FRAME_TINT[1], FRAME_TINT[2], 1.0f);
        t.SetButtonIconTintPressed(0.6f, 0.4f, 0.1f, 1.0f);
        t.SetButtonIconTintDisabled(FRAME_TINT[0], FRAME_TINT[1], FRAME_TINT[2], 0.5f);
        t.SetButtonIconTintToggled(FRAME_TINT[0], FRAME_TINT[1], FRAME_TINT[2], 1.0f);
        // Centres at 20 and 56 with a width of 30: the second button ends at 71, clear of the
        // privacy link, which begins at 92.
        m_Widgets[iconSlots[i]] = t.MakeButton(lo_box_spawn(GUITYPE_BUTTON_ICON, LAYER), root, 0, 2, iconIds[i],
                                               20.0f + 36.0f * float(i), 20.0f);
    }

    GUIButtonText* privacy = GUIButtonText::FromObject(lo_box_spawn(GUITYPE_BUTTON_TEXT, LAYER));
    if ((m_Widgets[PRIVACY_BUTTON] = privacy) != nullptr) {
        // A text link: no backing (a text button's own quad is a white box). The states leave the
        // label's colour alone, since they would scale it by the clear button's alpha.
        for (int i = 0; i < HUD_STYLE_STATE_COUNT; ++i)
            privacy->SetStateImage(HUD_STYLE_BUTTON_STATES[i], nullptr, -1, false, SCREEN_INK_CLEAR, nullptr, nullptr);
        privacy->SetColorV(SCREEN_INK_CLEAR);
        privacy->SetParent(root);
        privacy->SetObjectAnimSet(hud_anim_set());
        screen_place(privacy, nullptr, 0, 2, PRIVACY_X, 20.0f, PRIVACY_WIDTH, 30.0f);
        if (GUIText* label = privacy->GetLabel()) {
            label->SetFont(hud_ui_item(HUD_ITEM_FONT_OUTLINED));
            label->SetHorzJustify(GUIText::JUSTIFY_CENTER);
            label->SetMaxWidth(true, 90.0f);
            label->SetColorV(SCREEN_INK_WHITE);
            label->SetText(hud_text("HUD_FRONTEND_PRIVACY_POLICY"));
        }
        // An invisible touch area the size of the link. Its release carries PRIVACY_ID; OnEvent
        // has no branch for the text button itself.
        GUIView* target = make_view(privacy, 1, 1, 0.0f, 0.0f, 90.0f, 30.0f, -1, SCREEN_INK_CLEAR);
        if ((m_Widgets[PRIVACY_TARGET] = target) != nullptr) {
            target->SetId(PRIVACY_ID);
            target->SetCanCollide(true);
        }
    }

    // A provisional size, kept if the text yields no vertices to measure.
    GUIView* backing = make_view(root, 1, 2, 0.0f, FOOTER_Y, 64.0f, 16.0f, -1, FOOTER_BACK);
    m_Widgets[FOOTER_BACKING] = backing;
    GUIText* footer = GUIText::FromObject(lo_box_spawn(GUITYPE_TEXT, LAYER));
    if ((m_Widgets[FOOTER] = footer) != nullptr) {
        footer->SetParent(backing != nullptr ? static_cast<GUIObject*>(backing) : root);
        footer->SetObjectAnimSet(hud_anim_set());
        footer->SetHorzAnchor(1);
        footer->SetVertAnchor(backing != nullptr ? 1 : 2);
        // If the backing could not be made, the text hangs from the root's bottom edge at the same
        // height the backing would have had.
        footer->SetPositionXY(0.0f, backing != nullptr ? 0.0f : 12.0f);
        footer->SetCharSize(FOOTER_SCALE, FOOTER_SCALE);
        footer->SetColorV(FOOTER_INK);
        footer->SetFont(hud_ui_item(HUD_ITEM_FONT_OUTLINED));
        footer->SetHorzJustify(GUIText::JUSTIFY_CENTER);
        footer->SetVertJustify(GUIText::JUSTIFY_CENTER);
        footer->SetMaxWidth(true, 256.0f);
        const char* text = hud_text("HUD_FRONTEND_CREDITS_COPYRIGHT_1");
        footer->SetText(text);
        // The backing fits the words as they are laid out, a little wider and taller.
        footer->RefreshLayout(true);
        // Read after RefreshLayout, which lays the new text out. The vertices are x, y pairs in
        // screen pixels, hence the division by the scale below.
        const float* v = footer->GetTextWorldVerts();
        const int n = footer->GetTextVertCount();
        HelixEngine* engine = HelixEngine::GetInstance();
        const float s = engine != nullptr && engine->GetUIScale() > 0.0f ? engine->GetUIScale() : 1.0f;
        // Inverted limits: the first vertex replaces them all, and with no vertices x1 stays below
        // x0 and the size is left alone.
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (int i = 0; v != nullptr && i < n; ++i) {
            x0 = std::min(x0, v[i * 2]);
            x1 = std::max(x1, v[i * 2]);
            y0 = std::min(y0, v[i * 2 + 1]);
            y1 = std::max(y1, v[i * 2 + 1]);
        }
        // Words 300 by 20 pixels at scale 2 give 150 + 16 by 10 + 6, a backing of 166 by 16 units.
        if (backing != nullptr && x1 > x0 && y1 > y0)
            backing->SetSize((x1 - x0) / s + 2.0f * FOOTER_PAD[0], (y1 - y0) / s + 2.0f * FOOTER_PAD[1]);
    }
    // Has to follow the measuring, because the placing works from the backing's width.
    PlaceFooter();
    m_ToolsShown = 0;
}

// Places the credit line and then the corner frame from the current widths. With a backing 180
// wide and a root 800 wide, the middle, 400, is right of the clear position, 276, and the line is
// centred. In a root 480 wide the middle is 240, so the line moves 36 units to the right.
void LoMainMenu::PlaceFooter() {
    GUIObject* backing = m_Widgets[FOOTER_BACKING];
    GUIObject* root = m_Widgets[ROOT];
    if (backing == nullptr || root == nullptr)
        return;
    // Centred along the bottom; in a narrow window as near the middle as it stands clear of the
    // privacy link, on the same low row. Raised a row above the link, it lay where the loading
    // tip stands and the tip covered it.
    const float middle = root->GetWidth() / 2.0f;
    const float clear = PRIVACY_X + PRIVACY_WIDTH / 2.0f + FOOTER_GAP + backing->GetWidth() / 2.0f;
    const float centre = std::max(middle, clear);
    // The backing is anchored to the root's middle, so the position is the distance from there,
    // not from the left edge.
    backing->SetPositionXY(centre - middle, FOOTER_Y);
    // The corner frame, a decoration, gives way to the right where the line would reach it
    // (a window 720 wide): it stands a little out of the window rather than under the line.
    if (GUIObject* corner = m_Widgets[BOTTOM_FRAME]) {
        // In the 480 example the line with its gap ends at 370 and the frame begins at 352, so the
        // frame moves 18 units. The zero limit keeps it from moving left, and since the position
        // is set rather than added to, repeated calls do not drift.
        const float lineRight = centre + backing->GetWidth() / 2.0f + FOOTER_GAP;
        const float shift = std::max(0.0f, lineRight - (root->GetWidth() - CORNER_SIZE));
        corner->SetPositionXY(shift, 0.0f);
    }
}

// Once the root is destroyed the slots point at dead widgets, so all of them are cleared; a null
// slot matches no sender in Is and is skipped by play.
void LoMainMenu::ReleaseWidgets() {
    lo_box_destroy(m_Widgets[ROOT]);  // the rest are its descendants
    for (GUIObject*& widget : m_Widgets)
        widget = nullptr;
}

// Gives the root its new size and then calls PlaceFooter, whose offsets are worked out from the
// root's width and would otherwise stay those of the old window.
void LoMainMenu::OnScreenResized() {
    HelixEngine* engine = HelixEngine::GetInstance();
    GUIView* root = GUIView::FromObject(m_Widgets[ROOT]);
    if (engine == nullptr || root == nullptr)
        return;
    const HelixEngineConfig& config = engine->GetConfig();
    const float s = screen_ui_scale();
    root->SetSize((float(config.m_ScreenWidth) - float(config.m_SafeAreaLeft) - float(config.m_SafeAreaRight)) / s,
                  (float(config.m_ScreenHeight) - float(config.m_SafeAreaTop) - float(config.m_SafeAreaBottom)) / s);
    PlaceFooter();
}

bool LoMainMenu::Update(float dt) {
    const bool finished = HudLayout::Update(dt);
    // AskImport clears the flag itself, so one mark leads to one question.
    if (m_ImportPending != 0)
        AskImport();
    // While the tools panel slides in or out it passes under the pointer at the icon column: its
    // buttons take a touch only once it rests shown, so a quick second click reaches the switch
    // (or the backdrop) it was meant for instead of a tool sliding by.
    if (GUIObject* tools = m_Widgets[TOOLS_PANEL]) {
        // Worked out anew each frame. HideToolsPanel clears m_ToolsShown at once, so the four
        // buttons stop taking touches from the next Update, while the panel is still sliding.
        const bool resting = m_ToolsShown != 0 && !tools->IsObjectAnimPlaying();
        for (int slot : {DESIGNER_BUTTON, EDITOR_BUTTON, IMPORT_BUTTON, EXPORT_BUTTON})
            if (m_Widgets[slot] != nullptr)
                m_Widgets[slot]->SetCanCollide(resting);
    }
    return finished;
}

// The cast holds because BuildWidgets puts nothing but the framed text button into this slot; an
// empty slot gives null.
GUIButton* LoMainMenu::ToolsSwitch() const { return static_cast<GUIButton*>(m_Widgets[TOOLS_SWITCH]); }

void LoMainMenu::ShowImportHelp() {
    // The player folder's "Inbox" is watched by the desktop host while the game runs; the
    // help names it in full, since a player cannot guess where the player folder lies.
    const char* folder = GameSession::GetSearchPathFolder(FILER_PATH_DOCUMENTS);
    if (folder == nullptr || folder[0] == '\0') {
        g_HudManager->ShowDialog(hud_text("HUD_EXPORT_HELP"));
        return;
    }
    char text[1024];
    std::snprintf(text, sizeof text, "%s\n\n%s/%s", hud_text("HUD_EXPORT_HELP"), folder, IMPORT_FOLDER);
    g_HudManager->ShowDialog(text);
}

void LoMainMenu::AskImport() {
    // Cleared before anything can return, so that a missing manager does not make Update try again
    // every frame.
    m_ImportPending = 0;
    // Brings the tools into view behind the question, leaving the backdrop without touches.
    if (m_ToolsShown == 0 && ToolsSwitch() != nullptr)
        ShowToolsPanel(false);
    if (g_HudManager == nullptr)
        return;
    char question[256];
    // The number chooses the word: 1 takes the singular text, 3 the plural. The answer comes back
    // through OnEvent as IMPORT_YES or IMPORT_NO.
    std::snprintf(question, sizeof question, "%s %d %s", hud_text("HUD_IMPORT_IMPORT"), int(m_WaitingFiles),
                  hud_text(m_WaitingFiles == 1 ? "HUD_IMPORT_FILE" : "HUD_IMPORT_FILES"));
    g_HudManager->ShowYesNoDialog(question, IMPORT_PREFIX, 2);
}

// Swaps the panels: the tools slide in while the start panel slides out. The switch is set off,
// since on stands for hidden. The argument tells whether a tap beside the panel may close it
// again, which holds when the player opened it and not when AskImport did.
void LoMainMenu::ShowToolsPanel(bool collidingBackdrop) {
    if (GUIButton* toggle = ToolsSwitch()) {
        toggle->SetEnabled(true);
        toggle->SetToggleState(false);
    }
    if (m_Widgets[TOOLS_PANEL] != nullptr) {
        m_Widgets[TOOLS_PANEL]->SetCanDraw(true);
        play(m_Widgets[TOOLS_PANEL], "SlideFEToolsIn");
    }
    m_ToolsShown = 1;
    play(m_Widgets[START_PANEL], "SlideFEToolsOut");
    if (collidingBackdrop && m_Widgets[BACKDROP] != nullptr)
        m_Widgets[BACKDROP]->SetCanCollide(true);
}

// The reverse of ShowToolsPanel, except that it leaves the switch alone: a tap on the switch has
// already changed it, and the other callers set it on themselves.
void LoMainMenu::HideToolsPanel() {
    play(m_Widgets[TOOLS_PANEL], "SlideFEToolsOut");
    m_ToolsShown = 0;
    play(m_Widgets[START_PANEL], "SlideFEToolsIn");
    if (m_Widgets[BACKDROP] != nullptr)
        m_Widgets[BACKDROP]->SetCanCollide(false);
}

// Values other than 1 and 2 are ignored. For 1 the files are counted again first, so that the
// question Update asks names the new number.
void LoMainMenu::SelectTab(int tab) {
    if (tab == 1) {
        Refresh();
        m_ImportPending = 1;
        if (HudFrontend* frontend = HudFrontend::Instance())
            frontend->AlphaIn();
    } else if (tab == 2) {
        if (GUIButton* toggle = ToolsSwitch()) {
            toggle->SetEnabled(true);
            toggle->SetToggleState(true);
        }
        HideToolsPanel();
    }
}

void LoMainMenu::CloseOptions() {
    if (g_HudLayoutManager == nullptr)
        return;
    // Marked finished, each open one: the manager removes them.
    for (int slot = 0; slot < HudLayoutManager::LAYOUT_SLOTS; ++slot) {
        HudLayout* layout = g_HudLayoutManager->GetLayout(slot);
        if (layout != nullptr && layout->GetLayoutId() == LAYOUT_OPTIONS)
            layout->MarkFinished();
    }
}

// Mirrors the three slides that BuildWidgets starts. The corner's holder moves, not the frame, so
// the shift set by PlaceFooter is kept.
void LoMainMenu::SlideFramesOut() {
    play(m_Widgets[LOGO], "SlideLogoOut");
    play(m_Widgets[TOP_FRAME], "SlideTopFrameOut");
    play(m_Widgets[CORNER_HOLDER], "SlideBotFrameOut");
}

// Run before the next screen is opened, because it closes the front-end screens. The callers touch
// no widget afterwards, just the front end they already hold.
void LoMainMenu::Leave() {
    if (g_HudManager != nullptr)
        g_HudManager->PlayReleaseSoundPanned();
    CloseOptions();
    SlideFramesOut();
    if (HudFrontend* frontend = HudFrontend::Instance())
        frontend->CloseFrontEndScreens();
}

// Sorts events in a fixed order: input refused, menu faded, press, release. The dialogs' answers
// are handled before the test for a front end, as they need just the engine, the session or the
// manager. A press makes a sound and nothing more; the choices act on release.
void LoMainMenu::OnEvent(GUIObject* sender, int eventType) {
    if (!AcceptsInput() || sender == nullptr)
        return;
    HudLayout::OnEvent(sender, eventType);
    HudManager* hud = g_HudManager;
    HudFrontend* frontend = HudFrontend::Instance();
    // A faded menu's buttons are not there for the player: the press that brings it back is
    // no choice (the dialogs' answers come from their own screens and still count).
    GUIObject* root = m_Widgets[ROOT];
    if (frontend != nullptr && frontend->SwallowsMenuInput() && root != nullptr &&
        (sender == root || root->IsAncestorOf(sender)))
        return;
    if (eventType == GUI_EVENT_PRESS) {
        // The backdrop and the privacy link are left out, so a press on them is silent.
        for (int slot : {START_BUTTON, LOAD_BUTTON, TOOLS_SWITCH, SET1_BUTTON, SET2_BUTTON, DESIGNER_BUTTON,
                         EDITOR_BUTTON, IMPORT_BUTTON, EXPORT_BUTTON, ABOUT_BUTTON, OPTIONS_BUTTON})
            if (Is(sender, slot) && hud != nullptr)
                hud->PlayClickSound();
        return;
    }
    if (eventType != GUI_EVENT_RELEASE)
        return;
    if (const char* id = sender->GetId())
        engine_log("Object Id %s", id);
    HelixEngine* engine = HelixEngine::GetInstance();
    if (id_is(sender, CLOUD_YES) || id_is(sender, CLOUD_NO)) {
        if (engine != nullptr) {
            // Cleared for either answer, so a No also settles the question; the download follows a
            // Yes alone.
            engine->CloudSetNewChanges(false);
            if (id_is(sender, CLOUD_YES))
                engine->CloudDownloadAllSaves();
        }
        // After the download call, so that the list of saved games is read again with what it
        // brought.
        if (id_is(sender, CLOUD_YES) && g_GameSession != nullptr)
            g_GameSession->RefreshSavedGames();
        return;
    }
    if (id_is(sender, IMPORT_YES) || id_is(sender, IMPORT_NO)) {
        if (hud != nullptr) {
            if (id_is(sender, IMPORT_YES))
                hud->ResetImport();
            else
                hud->SkipImport();
        }
        return;
    }
    if (frontend == nullptr)
        return;
    if (id_is(sender, PRIVACY_ID)) {
        frontend->OpenPrivacyPolicy();
        return;
    }
    // While the scenario picker is open the two set buttons do nothing: they match no later branch
    // either. The start button is not held back.
    const bool pickerOpen =
        g_HudLayoutManager != nullptr && g_HudLayoutManager->IsLayoutOpen(LAYOUT_LOAD_SCENARIO_PROGRESSION);
    if (Is(sender, START_BUTTON) || ((Is(sender, SET1_BUTTON) || Is(sender, SET2_BUTTON)) && !pickerOpen)) {
        // 0 is the start button's set, 1 and 2 those of the icon column.
        const int set = Is(sender, START_BUTTON) ? 0 : (Is(sender, SET1_BUTTON) ? 1 : 2);
        Leave();  // this menu is closing from here on
        frontend->OpenScenarioPicker(set);
    } else if (Is(sender, LOAD_BUTTON)) {
        Leave();
        frontend->OpenLoadGame();
    } else if (Is(sender, ABOUT_BUTTON)) {
        if (hud != nullptr)
            hud->PlayReleaseSoundPanned();
        CloseOptions();
        frontend->OpenAboutPage();
    } else if (Is(sender, TOOLS_SWITCH)) {
        if (hud != nullptr)
            hud->PlayReleaseSoundPanned();
        CloseOptions();
        GUIButton* toggle = ToolsSwitch();
        // Reads the state as the tap left it. The switch starts on with the panel hidden, so the
        // first tap finds it off and shows the panel.
        if (toggle != nullptr && toggle->GetToggleState())
            HideToolsPanel();
        else
            ShowToolsPanel(true);
    } else if (Is(sender, BACKDROP)) {
        CloseOptions();
        // The tap hit the backdrop, not the switch, so the switch has to be set on by hand to
        // agree with the hidden panel.
        if (GUIButton* toggle = ToolsSwitch())
            toggle->SetToggleState(true);
        HideToolsPanel();
    } else if (Is(sender, DESIGNER_BUTTON) || Is(sender, EDITOR_BUTTON) || Is(sender, EXPORT_BUTTON)) {
        if (hud != nullptr)
            hud->PlayReleaseSoundPanned();
        CloseOptions();
        if (Is(sender, DESIGNER_BUTTON))
            frontend->RequestTrackDesigner();
        else if (Is(sender, EDITOR_BUTTON))
            frontend->RequestScenarioEditor();
        else
            frontend->RequestExport();
    } else if (Is(sender, IMPORT_BUTTON)) {
        if (hud == nullptr)
            return;
        hud->PlayReleaseSoundPanned();
        CloseOptions();
        // The count from the last scan, made by the constructor or Refresh; the folder is not read
        // again here.
        if (m_WaitingFiles == 0) {
            ShowImportHelp();
        } else {
            // At most 25 characters with the longest int, so the buffer is large enough.
            char question[64];
            std::snprintf(question, sizeof question, "Import %d Files?", int(m_WaitingFiles));
            hud->ShowYesNoDialog(question, IMPORT_PREFIX, 2);
        }
    } else if (Is(sender, OPTIONS_BUTTON)) {
        if (hud != nullptr)
            hud->PlayReleaseSoundPanned();
        // Not Leave: that would mark an open options window finished, while here an open one is
        // closed directly and a missing one opened. If opening fails, the front end is told which
        // screen was refused.
        SlideFramesOut();
        frontend->CloseFrontEndScreens();
        if (g_HudLayoutManager == nullptr)
            return;
        if (HudLayout* options = g_HudLayoutManager->FindLayout(LAYOUT_OPTIONS))
            options->CloseNow();
        else if (g_HudLayoutManager->OpenLayout(LAYOUT_OPTIONS, false) == nullptr)
            frontend->ScreenRefused(LAYOUT_OPTIONS);
    }
}
