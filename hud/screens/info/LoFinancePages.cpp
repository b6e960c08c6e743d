/*
 * Lays out two tabs of the finance window from the record in m_Data and turns their events into
 * campaign windows, funding changes and category switches. Each builder refreshes the record with
 * FillData, keeps its widgets in m_Widgets slots, then calls UpdateTab and sets the height from
 * the rows it placed. The event handlers find the sender's slot again, so the slot offset ties a
 * widget to its campaign type or research category. Research choices go to g_GameSession, which
 * returns the record for the next redraw. The funding list is a separate layout whose answer
 * arrives through the research handler.
 */
#include "hud/screens/info/LoFinance.h"

// The marketing page (tab 4) and the research funding page (tab 5).

#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "engine/StringUtils.h"
#include "game/core/game_session.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"
#include "hud/screens/info/InfoWindowCommon.h"

namespace {

// Every start button gets this same name, so the name cannot tell which campaign was pressed;
// StartButtonType compares widget pointers instead.
constexpr const char* START_BUTTON_NAME = "FinanceStartCampaign";
constexpr const char* LEVEL_BUTTON_NAME = "FinanceResearchLevel";
// Filled in with the window's subject by info_subject_name. OpenResearchLevelPopup and
// OnResearchEvent must build the name the same way, or the list's answer is not recognised.
constexpr const char* LEVEL_POPUP_NAME = "FinanceResearchType%llX";
constexpr int TEXT_BYTES = 256;

// The research categories' label keys, category k = 1 to 7 at index k - 1.
constexpr const char* CATEGORY_KEYS[LoFinance::RESEARCH_CATEGORIES] = {
    "HELP_2080", "HELP_2081", "HELP_2082", "HELP_2083", "HELP_2084", "HELP_2085", "HUD_FINANCE_SCENERY_AND_THEMEING",
};

// Campaign titles and translated words vary in length, so each text gets a width limit together
// with auto scaling. Returns null when no text could be made, and the callers store that null in
// the slot as it is.
GUIText* make_text(int layer, GUIObject* parent, int horz, float x, float y, float size, const float ink[4],
                   int justify, float maxWidth, const char* shown) {
    GUIText* text = info_page_text(layer, parent, horz, GUI_ANCHOR_TOP, x, y, size, ink, justify);
    if (text == nullptr)
        return nullptr;
    text->SetMaxWidth(true, maxWidth);
    text->SetAutoScale(true, 0.1f);
    text->SetText(shown);
    return text;
}

// "<key>:" for a heading.
void caption(char (&out)[TEXT_BYTES], const char* key) { std::snprintf(out, sizeof out, "%s:", hud_text(key)); }

// A page's heading "<key>:" at its left edge, pale, `width` wide at the most.
GUIText* make_heading(int layer, GUIObject* body, const char* key, float y, float size, float width) {
    char text[TEXT_BYTES];
    caption(text, key);
    return make_text(layer, body, GUI_ANCHOR_LEFT, 4.0f, y, size, SCREEN_INK_PALE, GUIText::JUSTIFY_LEFT, width, text);
}

}  // namespace

// ---- Marketing (tab 4) ------------------------------------------------------------------------------

void LoFinance::BuildMarketingPage() {
    // A tab switch builds from the record as it is now.
    FillData();
    ShowTitle("HUD_FINANCE_MARKETING");
    GUIObject* body = m_Frame.m_Body;
    const float w = m_Width;
    m_Widgets[MARKETING_RUNNING_HEADER] =
        make_heading(m_Layer, body, "HUD_FINANCE_MARKETING_CAMPAIGNS_IN_OPERATION", -6.5f, 0.6f, w - 4.0f);
    char text[TEXT_BYTES];

    // y counts downwards from the top of the body, so every row placed makes it more negative.
    float y = -16.5f;
    int running = 0;
    // Without a record the loop does not run at all, and the page falls through to the "none" line
    // below.
    for (int type = 0; type < MARKETING_CAMPAIGN_COUNT && m_Data != nullptr; ++type) {
        const FinanceCampaignRow& row = m_Data->m_Campaigns[type];
        if (row.m_Running == 0)
            continue;
        char title[FINANCE_TITLE_BYTES];
        info_copy_field(title, row.m_Title);
        // One week left has a text key of its own; 0 or 2 and more take the plural key.
        std::snprintf(text, sizeof text, "%s (%d %s)", title, int(row.m_WeeksLeft),
                      hud_text(row.m_WeeksLeft == 1 ? "HUD_FINANCE_WEEK_REMAINING" : "HUD_FINANCE_WEEKS_REMAINING"));
        // Running lines fill their slots without gaps, by the count so far and not by type. If
        // only types 1 and 4 run, they land in MARKETING_RUNNING + 0 and + 1.
        m_Widgets[MARKETING_RUNNING + running] = make_text(m_Layer, body, GUI_ANCHOR_LEFT, 6.0f, y, 0.6f,
                                                           SCREEN_INK_DIM, GUIText::JUSTIFY_LEFT, w - 4.0f, text);
        ++running;
        y -= 9.0f;
    }
    // The placeholder takes the first running slot and one line of 9, which is why the height at
    // the end counts at least one line.
    if (running == 0) {
        m_Widgets[MARKETING_RUNNING] = make_text(m_Layer, body, GUI_ANCHOR_LEFT, 6.0f, y, 0.6f, SCREEN_INK_DIM,
                                                 GUIText::JUSTIFY_LEFT, w - 4.0f, hud_text("HUD_NONE"));
        y -= 9.0f;
    }

    // 10 below the last line.
    y -= 1.0f;
    m_Widgets[MARKETING_AVAILABLE_HEADER] =
        make_heading(m_Layer, body, "HUD_FINANCE_MARKETING_CAMPAIGNS_AVAILABLE", y, 0.6f, w - 4.0f);
    y -= 13.5f;
    // The start buttons stand a button apart; by touch a finger's height.
    const float step = screen_control_side(18.0f);
    int offered = 0;
    // Without the templates no button can be made, so offered stays 0 and the height leaves no
    // room for any.
    for (int type = 0; type < MARKETING_CAMPAIGN_COUNT && m_Data != nullptr && g_HudTemplates != nullptr; ++type) {
        const FinanceCampaignRow& row = m_Data->m_Campaigns[type];
        // A campaign that is neither running nor startable appears in neither list.
        if (row.m_Running != 0 || row.m_CanStart == 0)
            continue;
        char title[FINANCE_TITLE_BYTES];
        info_copy_field(title, row.m_Title);
        char cost[HUD_MONEY_TEXT_BYTES];
        format_money(cost, sizeof cost, row.m_WeeklyCost);
        std::snprintf(text, sizeof text, "%s (%s %s)", title, cost, hud_text("HUD_PER_WEEK"));
        HudTemplates& t = *g_HudTemplates;
        // The template object is shared by all builders and keeps its settings between calls, so
        // each widget starts from Reset before it picks a style and size.
        t.Reset();
        t.UseKeyButtonStyle();
        t.SetTextButtonSize(w - 8.0f, step);
        // The slot goes by campaign type, not by position on the page, because StartButtonType
        // reads the type back from it. Slots of campaigns that are not offered are left unfilled
        // here. The lambda takes text and y by reference, so it has to run before the loop moves
        // on.
        m_Widgets[MARKETING_START + type] = screen_make(GUITYPE_BUTTON_FRAME, m_Layer, [&](GUIObject* made) {
            return t.MakeTextButton(made, body, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, text, START_BUTTON_NAME, 0.0f, y);
        });
        ++offered;
        y -= step;
    }

    UpdateTab();
    // Follows the y steps above. With one campaign running, two offered and a step of 18 the
    // buttons sit at -40 and -58; the height is 26 + 9 + 36 = 71, which leaves 13 below the last
    // button's y.
    SetHeight(26.0f + 9.0f * float(running > 0 ? running : 1) + step * float(offered));
}

int LoFinance::StartButtonType(const GUIObject* object) const {
    // Unused slots hold null, so a null sender would otherwise match the first empty one and pass
    // for a real campaign.
    if (object == nullptr)
        return -1;
    for (int type = 0; type < MARKETING_CAMPAIGN_COUNT; ++type)
        if (m_Widgets[MARKETING_START + type] == object)
            return type;
    return -1;
}

// Senders that are not start buttons drop out at once. A press only clicks and marks the press as
// active; the campaign window opens on release.
void LoFinance::OnMarketingEvent(GUIObject* sender, int eventType) {
    const int type = StartButtonType(sender);
    if (type < 0 || g_HudManager == nullptr)
        return;
    if (eventType == GUI_EVENT_PRESS) {
        m_CampaignPressActive = true;
        g_HudManager->PlayClickSound();
    } else if (eventType == GUI_EVENT_TOUCH_LEAVE) {
        m_CampaignPressActive = false;
    } else if (eventType == GUI_EVENT_RELEASE) {
        // Cleared before the layout manager is checked, so the mark does not outlive the press
        // when no window can be opened.
        m_CampaignPressActive = false;
        g_HudManager->PlayReleaseSoundPanned();
        if (g_HudLayoutManager == nullptr)
            return;
        // One campaign window at a time: the same campaign again raises it.
        HudLayout* open = g_HudLayoutManager->FindLayout(LAYOUT_FINANCE_CAMPAIGN);
        // All three conditions are needed: m_LastCampaignType still holds the old type after its
        // window has closed, so alone it does not prove that there is a window to raise.
        if (open != nullptr && !open->IsFinished() && type == m_LastCampaignType) {
            open->Highlight();
            return;
        }
        // A window for another campaign, or one that is already finishing, is closed first. The
        // type is then remembered for the next release and passed on as the layout's argument.
        g_HudLayoutManager->CloseLayoutsOfType(LAYOUT_FINANCE_CAMPAIGN);
        m_LastCampaignType = type;
        g_HudLayoutManager->OpenLayoutWithArg(LAYOUT_FINANCE_CAMPAIGN, type, false);
    }
}

// Tests the pointer's present position against the start button slots, so it works without any
// event having arrived.
bool LoFinance::IsPointerOverCampaignButton() const {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr)
        return false;
    const MthVector2 at = engine->GetPointerPosition();
    for (int type = 0; type < MARKETING_CAMPAIGN_COUNT; ++type)
        if (hud_widget_covers(m_Widgets[MARKETING_START + type], at))
            return true;
    return false;
}

// ---- Research funding (tab 5) -----------------------------------------------------------------------

void LoFinance::BuildResearchPage() {
    FillData();
    // Set before the toggles are made, since SetButtonSize below takes both sides from here.
    m_ToggleSize[0] = m_ToggleSize[1] = 14.0f;
    ShowTitle("HUD_FINANCE_RESEARCH_FUNDING_C");
    GUIObject* body = m_Frame.m_Body;
    const float w = m_Width;
    m_Widgets[RESEARCH_HEADING] = make_heading(m_Layer, body, "HUD_FINANCE_RESEARCH_FUNDING", -8.0f, 0.8f, w - 4.0f);

    if (g_HudTemplates != nullptr) {
        HudTemplates& t = *g_HudTemplates;
        t.Reset();
        t.UseFileListButtonStyle();
        t.SetListButtonSize(128.0f, screen_control_side(18.0f));
        // Made with an empty label, like the cost text further down; UpdateResearchPage fills in
        // both from the record.
        m_Widgets[RESEARCH_LEVEL] = screen_make(GUITYPE_BUTTON_BAR, m_Layer, [&](GUIObject* made) {
            return t.MakeListButton(made, body, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, "", LEVEL_BUTTON_NAME, false, 68.0f,
                                    -23.0f);
        });
    }
    char text[TEXT_BYTES];
    caption(text, "HUD_COST");
    m_Widgets[RESEARCH_COST_LABEL] = make_text(m_Layer, body, GUI_ANCHOR_RIGHT, -128.0f, -23.0f, 0.65f, SCREEN_INK_PALE,
                                               GUIText::JUSTIFY_RIGHT, w - 136.0f, text);
    m_Widgets[RESEARCH_COST] = make_text(m_Layer, body, GUI_ANCHOR_RIGHT, -124.0f, -23.0f, 0.65f, SCREEN_INK_DIM,
                                         GUIText::JUSTIFY_LEFT, 124.0f, "");
    m_Widgets[RESEARCH_PRIORITIES] =
        make_heading(m_Layer, body, "HUD_FINANCE_RESEARCH_PRIORITIES", -42.0f, 0.65f, w - 4.0f);

    int shown = 0;
    for (int c = 0; c < RESEARCH_CATEGORIES; ++c) {
        // Written for skipped categories too: UpdateResearchPage compares these flags with a newer
        // record to see whether the rows on screen still fit it.
        m_ResearchCategories[c] = m_Data != nullptr && m_Data->m_CategoryHasItems[c] != 0;
        if (!m_ResearchCategories[c])
            continue;
        // Rows close up over skipped categories while slots do not. If only c = 0 and c = 3 have
        // items, they stand at -55 and -69 but use RESEARCH_TOGGLE + 0 and + 3.
        const float y = -55.0f - 14.0f * float(shown);
        if (g_HudTemplates != nullptr) {
            HudTemplates& t = *g_HudTemplates;
            t.Reset();
            t.SetButtonSize(m_ToggleSize[0], m_ToggleSize[1]);
            char name[32];
            std::snprintf(name, sizeof name, "FinanceRes%d", c + 1);
            GUIButtonIcon* toggle = screen_make(GUITYPE_BUTTON_ICON, m_Layer, [&](GUIObject* made) {
                return t.MakeToggleButton(made, body, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, name, 11.0f, y);
            });
            // m_Data cannot be null here, because a category is only reached when the record says
            // it has items.
            if (toggle != nullptr)
                toggle->SetToggleState(m_Data->m_CategorySelected[c] != 0);
            m_Widgets[RESEARCH_TOGGLE + c] = toggle;
        }
        m_Widgets[RESEARCH_TOGGLE_LABEL + c] =
            make_text(m_Layer, body, GUI_ANCHOR_LEFT, 20.0f, y, m_ResearchLabelScale, SCREEN_INK_DIM,
                      GUIText::JUSTIFY_LEFT, w - 26.0f, hud_text(CATEGORY_KEYS[c]));
        ++shown;
    }

    UpdateTab();
    // With three rows the last stands at -83 and the height is 50 + 42 = 92, so 9 remain below it.
    SetHeight(50.0f + 14.0f * float(shown));
}

void LoFinance::UpdateResearchPage() {
    FillData();
    if (m_Data == nullptr)
        return;
    for (int c = 0; c < RESEARCH_CATEGORIES; ++c) {
        // The rebuild stores the new flags, so the next update finds them equal and does not
        // rebuild again. BuildResearchPage ends in UpdateTab itself, so this pass has nothing left
        // to do and must not go on with the cleared widgets.
        if ((m_Data->m_CategoryHasItems[c] != 0) != m_ResearchCategories[c]) {
            // A category finished (or came back): the toggles are laid out again.
            ClearTab();
            BuildTab();
            return;
        }
    }
    char cost[HUD_MONEY_TEXT_BYTES];
    format_money(cost, sizeof cost, m_Data->m_FundingCost);
    char shown[TEXT_BYTES];
    std::snprintf(shown, sizeof shown, "%s %s", cost, hud_text("HUD_PER_MONTH"));
    if (GUIText* text = GUIText::FromObject(m_Widgets[RESEARCH_COST]))
        text->SetText(shown);
    // The selected index is checked against the entry count before it is used; when it is out of
    // range the button keeps the label it had.
    const DropdownList& levels = m_Data->m_FundingList;
    if (m_Widgets[RESEARCH_LEVEL] != nullptr && g_HudTemplates != nullptr &&
        levels.m_Selected < screen_dropdown_count(levels)) {
        char label[DROPDOWN_TEXT_BYTES];
        info_copy_field(label, levels.m_Entries[levels.m_Selected].m_Text);
        g_HudTemplates->SetListButtonLabel(m_Widgets[RESEARCH_LEVEL], label);
    }
}

// Opens the list of funding levels under the level button. With dragSelect the list is worked by
// the press that opened it, and the release ends the drag in OnResearchEvent.
void LoFinance::OpenResearchLevelPopup(bool dragSelect) {
    GUIObject* button = m_Widgets[RESEARCH_LEVEL];
    if (g_HudLayoutManager == nullptr || button == nullptr || m_Data == nullptr)
        return;
    g_HudLayoutManager->CloseLayoutsOfType(LAYOUT_TEXT_SELECTOR);
    char name[64];
    info_subject_name(name, sizeof name, LEVEL_POPUP_NAME, GetSubject());
    // Reset before the list opens, so that a true value in OnResearchEvent can only come from this
    // list and not from an earlier one.
    m_LevelPopupAnswered = false;
    HudLayout* selector = g_HudLayoutManager->OpenLayoutWithString(LAYOUT_TEXT_SELECTOR, name, false);
    if (selector == nullptr)
        return;
    selector->SetWidthFrom(button);
    selector->SetDragSelect(dragSelect);
    const DropdownList& levels = m_Data->m_FundingList;
    const int count = screen_dropdown_count(levels);
    for (int i = 0; i < count; ++i) {
        char text[DROPDOWN_TEXT_BYTES];
        info_copy_field(text, levels.m_Entries[i].m_Text);
        selector->AddEntry(text, levels.m_Entries[i].m_Flag == 0, levels.m_Selected);
    }
    selector->AttachTo(button, 2, 0.0f);
}

int LoFinance::ResearchToggleCategory(const GUIObject* object) const {
    // As with the start buttons, null has to be refused because categories without items leave
    // their slots empty.
    if (object == nullptr)
        return -1;
    // Answers 1 to RESEARCH_CATEGORIES, never 0, so callers test for more than 0.
    for (int c = 0; c < RESEARCH_CATEGORIES; ++c)
        if (m_Widgets[RESEARCH_TOGGLE + c] == object)
            return c + 1;
    return -1;
}

// Serves three kinds of sender: the level button, the category toggles and, for what is left on
// release, the funding list. With the pointer the list opens on press and is dragged; by touch it
// opens on release.
void LoFinance::OnResearchEvent(GUIObject* sender, int eventType) {
    if (g_HudManager == nullptr || sender == nullptr)
        return;
    GUIObject* level = m_Widgets[RESEARCH_LEVEL];
    const int category = ResearchToggleCategory(sender);
    if (eventType == GUI_EVENT_PRESS) {
        if (sender == level || category > 0)
            g_HudManager->PlayClickSound();
        if (sender == level && screen_pointer_mode()) {
            m_HeldWidget = RESEARCH_LEVEL;
            OpenResearchLevelPopup(true);
        }
        return;
    }
    if (eventType != GUI_EVENT_RELEASE)
        return;
    if (sender == level) {
        g_HudManager->PlayReleaseSoundPanned();
        if (!screen_pointer_mode()) {
            OpenResearchLevelPopup(false);
        } else {
            if (g_HudLayoutManager != nullptr)
                g_HudLayoutManager->EndTextSelectorDrag();
            // The release came after the list's answer and lit the button again.
            if (m_LevelPopupAnswered)
                g_HudManager->ButtonSetOff(level);
        }
        return;
    }
    if (category > 0) {
        g_HudManager->PlayReleaseSoundPanned();
        auto* toggle = dynamic_cast<GUIButton*>(sender);
        // The category counts from 1 and the button codes from BUTTON_CATEGORY_FIRST, so category
        // 3 sends BUTTON_CATEGORY_FIRST + 2 with the toggle's state. The returned record replaces
        // the old one before the redraw.
        if (g_GameSession != nullptr && toggle != nullptr)
            m_Data = g_GameSession->FinanceToggle(BUTTON_CATEGORY_FIRST + category - 1, toggle->GetToggleState());
        UpdateTab();
        return;
    }
    char name[64];
    info_subject_name(name, sizeof name, LEVEL_POPUP_NAME, GetSubject());
    // Without a record the count is 0, so there is no entry an answer could stand for.
    const int count = m_Data != nullptr ? screen_dropdown_count(m_Data->m_FundingList) : 0;
    const int n = info_list_answer(sender, name, count, "LoFinance: research level");
    // -1 means the event was no answer to this list. Other negative results still count as an
    // answer: they change no funding but put the level button out.
    if (n == -1)
        return;
    m_LevelPopupAnswered = true;
    if (n >= 0 && level != nullptr && g_GameSession != nullptr) {
        m_Data = g_GameSession->FinanceMenuChoice(BUTTON_FUNDING, n);
        UpdateTab();
    }
    g_HudManager->ButtonSetOff(level);
}
