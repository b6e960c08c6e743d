/*
 * Holds the row-independent half of the list windows: the frame with its tab row, the title, and
 * the step from a listed entry to that object's own window. Widgets are recorded in one fixed
 * table, frame parts first and tab buttons from TAB_SLOT on.
 */
#include "hud/screens/info/LoInfoList.h"

#include "game/core/game_session.h"
#include "game/core/locator_types.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "hud/HudManager.h"
#include "hud/HudTemplates.h"

LoInfoListFrame::LoInfoListFrame(int slots, int tabs, float width, float height)
    : m_Width(width),
      m_Height(height),
      m_SlotCount(slots < TABLE_SLOTS ? slots : TABLE_SLOTS),
      m_TabCount(tabs < TAB_MAX ? tabs : TAB_MAX) {
    if (g_HudManager != nullptr)
        g_HudManager->PlayWindowSound();
    SetCategory(HUD_CATEGORY_INFO);
}

bool LoInfoListFrame::NoMoney() { return g_GameSession != nullptr && g_GameSession->GetStatus().m_NoMoney != 0; }

void LoInfoListFrame::TakeTabPictures(const ObjectPreviewRecord* records) {
    if (records != nullptr)
        info_tab_pictures(records, m_TabCount, m_TabPictures, sizeof m_TabPictures[0]);
}

bool LoInfoListFrame::BuildListFrame(int placement, bool strip, float width, float height, const char* tabName) {
    m_Layer = AcquireInfoLayer();
    if (g_HudTemplates == nullptr)
        return false;
    HudTemplates& t = *g_HudTemplates;
    if (t.BuildDragLayoutFrame(m_Frame, m_Layer, placement, true, strip, true, false, width, height) == nullptr)
        return false;
    info_frame_slots(m_Frame, m_Widgets);
    t.UseRoundButtonStyle();
    // The tab row is handed m_TabPictures itself, the array TakeTabPictures fills, with the record
    // size as its stride.
    m_Tabs.Build(m_Layer, m_Frame.m_Main, m_TabCount, tabName, m_TabPictures, sizeof(SpritePreviewRecord), 0u);
    info_tab_slots(m_Tabs, m_TabCount, &m_Widgets[TAB_SLOT]);
    return true;
}

void LoInfoListFrame::ShowListTitle(const char* text, size_t capacity) {
    info_show_title(m_Frame.m_Title, text, capacity, m_Width);
    if (g_HudTemplates != nullptr)
        g_HudTemplates->SetDragLayoutSize(m_Frame, m_Width, m_Height);
}

void LoInfoListFrame::OpenListed(uint8_t infoType, int index, uint8_t kind, InfoWindowOpener open) {
    // A negative index must stop here: cast to uint32_t, -1 would become 4294967295.
    if (index < 0 || g_GameSession == nullptr)
        return;
    // A copy: the session's record is overwritten by the next look-up.
    const PickResult& result = g_GameSession->LocatorFromTypeAndIndex(infoType, uint32_t(index));
    Locator locator = result.m_Locator;
    if (result.m_HitType == LOCATOR_HIT_NONE || locator_kind(locator) != kind)
        return;
    // The opener receives a pointer to this local copy, which is valid only for the length of the
    // call.
    info_raise_or_open(info_locator_subject(locator), open, &locator);
}
