#pragma once
// The news screens in a played fixture park: the HUD harness with the main bars and the
// windows a message opens stood in by stubs (the park window is the real one), HudGame made,
// view 0 over the screen, and news records made as the game makes them.

#include <cstring>
#include <string>

#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/core/news.h"
#include "game/paint/game_view_list.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "tests/hud/screens/frontend/MainBarHarness.h"
#include "tests/support/HudHarness.h"
#include "tests/support/StubLayout.h"

class MessageHarness : public PlayedParkHarness {
protected:
    MessageHarness() {
        StubMainBarsAndWindows(
            {LAYOUT_INFO_RIDE, LAYOUT_INFO_VISITOR, LAYOUT_INFO_STAFF, LAYOUT_LIST_GUEST, LAYOUT_FINANCE});
    }
    void PlayPark() {
        StartPlayedPark(false);
        ASSERT_NE(Hud()->GetHudGame(), nullptr);
    }
    // A message of the kind as the game hands it over: kinds 1 to 3 name a person or ride with
    // index `subject` that can be shown and located, 5 a map position, 6 a research item (a
    // ride from 0x10000 up).
    static NewsDisplayRecord Message(uint8_t kind, uint32_t subject, const char* text = "News of the park") {
        NewsDisplayRecord r;
        news_build_display_record(nullptr, &r);
        r.m_Type = kind;
        r.m_Subject = subject;
        r.m_Year = 1;
        r.m_Month = 3;
        r.m_Day = 7;
        r.m_TextColour = 1;  // a text without a colour code
        std::strncpy(r.m_Text, text, sizeof r.m_Text - 1);
        switch (kind) {
        case 1:
        case 2:
        case 3:
            r.m_Locator.m_Id = uint64_t(subject) << 8 | (kind == 1 ? LOCATOR_KIND_RIDE : LOCATOR_KIND_PERSON);
            r.m_LocateFlag = r.m_SubjectFlag = 1;
            if (kind == 2) {
                r.m_GuestPreview = NewsGuestPreview{{1, 1, 3, 10}, subject, 1};
            }
            break;
        case 5:
            r.m_Locator.m_Id = uint64_t(subject) << 8 | LOCATOR_KIND_MAP_POSITION;
            r.m_LocateFlag = 1;
            break;
        case 6:
            r.m_SubjectFlag = 1;
            r.m_ResearchItem = uint8_t(subject);
            if (subject >= 0x10000) {
                r.m_ResearchRideType = uint8_t(subject >> 8);
                r.m_ResearchRideFlag = 1;
            }
            break;
        case 10: break;
        default: r.m_SubjectFlag = 1; break;
        }
        return r;
    }
    static NewsDisplayRecord Read(NewsDisplayRecord r) {
        r.m_Flags |= NEWS_FLAG_READ;
        // The game gives a read item neither jump nor subject.
        r.m_LocateFlag = r.m_SubjectFlag = 0;
        std::memset(&r.m_Locator, 0xFF, sizeof r.m_Locator);
        r.m_GuestPreview = NewsGuestPreview{};
        return r;
    }
    // The stub of the type opened last, or null.
    static StubLayout* LastStub(int type) {
        StubLayout* last = nullptr;
        for (StubLayout* stub : StubLayout::Alive())
            if (stub->GetLayoutId() == type && !stub->IsFinished())
                last = stub;
        return last;
    }
    // `count` messages into the archive, through the game's own queue.
    static void Archive(int count, uint8_t kind = 4, uint32_t subject = 0) {
        for (int i = 0; i < count; ++i) {
            news_add_item(kind, NEWS_STRING_SCENARIO_COMPLETED, subject);
            news_archive_head();
        }
    }
};
