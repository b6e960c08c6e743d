// The layout manager's selector operations: decoding a selector's answer by id, opening the
// text and colour selectors (a recording stand-in takes their types), the next enabled entry
// and a bar button showing the selected entry.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gui/GUIBarView.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "hud/HudLayoutManager.h"
#include "tests/support/HudHarness.h"

namespace {

// A stand-in for the selector screens: it records the selector calls it receives.
class RecordingSelector : public StubLayout {
public:
    using StubLayout::StubLayout;

    // The list is static because the registry creates the selector through a plain function, and
    // the opening call has already used it before a test can find the instance. It also outlives
    // each test, hence the clearing in SetUp.
    static std::vector<std::string>& Calls() {
        static std::vector<std::string> calls;
        return calls;
    }
    static HudLayout* Create(const HudLayoutArgs& args) { return new RecordingSelector(args, StubLayoutShape{}); }

    // A null object is recorded under another text, so an expected "width" also checks that an
    // object was passed.
    void SetWidthFrom(GUIObject* object) override { Calls().push_back(object != nullptr ? "width" : "width null"); }
    void SetDragSelect(bool on) override { Calls().push_back(std::string("drag ") + (on ? "1" : "0")); }
    // Text, enabled flag and selected index in one string: an enabled Red in a list whose entry 2
    // is selected gives "add Red 1 2".
    void AddEntry(const char* text, bool enabled, int selected) override {
        Calls().push_back("add " + std::string(text) + " " + (enabled ? "1" : "0") + " " + std::to_string(selected));
    }
    // The margin is cut to a whole number so that the text compares exactly, as in "attach
    // MainPick 2 0".
    void AttachTo(GUIObject* anchor, int side, float margin) override {
        Calls().push_back("attach " + std::string(anchor != nullptr ? anchor->GetId() : "null") + " " +
                          std::to_string(side) + " " + std::to_string(int(margin)));
    }
};

// The bool of each pair means disabled, the reverse of the flag AddEntry records: {"Green", true}
// comes back as "add Green 0 2". A selected value of 255 stands for no selection.
TextSelectorEntryList make_list(std::vector<std::pair<const char*, bool>> entries, int selected) {
    TextSelectorEntryList list{};
    list.m_Count = uint8_t(entries.size());
    list.m_Selected = uint8_t(selected);
    for (size_t i = 0; i < entries.size() && i < size_t(TextSelectorEntryList::MAX_ENTRIES); ++i) {
        // The record starts zeroed and at most size - 1 characters are copied, so even a cut text
        // keeps its terminator.
        std::strncpy(list.m_Entries[i].m_Text, entries[i].first, sizeof list.m_Entries[i].m_Text - 1);
        list.m_Entries[i].m_Disabled = entries[i].second ? 1 : 0;
    }
    return list;
}

}  // namespace

class HudSelectors : public HudHarness {
protected:
    void SetUp() override {
        HudHarness::SetUp();
        RecordingSelector::Calls().clear();
    }
    // Spawns a plain view to act as button or anchor. A null id leaves the object's default id in
    // place, which the decoding test uses; a failed spawn returns null for the caller to check.
    GUIObject* Named(const char* id) {
        GUIObject* view = Gui()->SpawnObject(GUITYPE_VIEW, 1);
        if (view != nullptr && id != nullptr)
            view->SetId(id);
        return view;
    }
    // Takes over a layout type: the existing registration is removed first, then the recorder's
    // factory is put in its place. It must run before the selector is opened.
    void StandIn(int type) {
        HudLayoutRegistry::Unregister(type);
        HudLayoutRegistry::Register(type, 0xFFFFFFFFu, &RecordingSelector::Create, "recording_selector");
    }
    std::vector<std::string>& Calls() { return RecordingSelector::Calls(); }
};

TEST_F(HudSelectors, IdsDecodeToTheirIndexNoneOrNothing) {
    using Decode = int (*)(GUIObject*, const char*);
    // Each row gives a decoder, an id and the expected index under the prefix "Main". The result
    // -2 means the None entry and -1 means no match. The pairs 31 and 32, 3 and 4, 63 and 64 sit
    // on either side of the last index each kind accepts.
    const struct {
        Decode m_Decode;
        const char* m_Id;
        int m_Index;
    } cases[] = {
        {&HudLayoutManager::GetColourSelectorIndex, "MainColourSelectorNone", -2},
        {&HudLayoutManager::GetColourSelectorIndex, "MainColourSelector31", 31},
        {&HudLayoutManager::GetColourSelectorIndex, "MainColourSelector32", -1},
        {&HudLayoutManager::GetColourSelectorIndex, "OtherColourSelector1", -1},
        {&HudLayoutManager::GetSpeedSelectorIndex, "MainSpeedSelectorFake2", 2},
        {&HudLayoutManager::GetSpeedSelectorIndex, "MainSpeedSelector3", 3},
        {&HudLayoutManager::GetSpeedSelectorIndex, "MainSpeedSelector4", -1},
        {&HudLayoutManager::GetSpeedSelectorIndex, "MainSpeedSelectorNone", -2},
        {&HudLayoutManager::GetTextSelectorIndex, "MainTextSelector63", 63},
        {&HudLayoutManager::GetTextSelectorIndex, "MainTextSelector64", -1},
        {&HudLayoutManager::GetTextSelectorIndex, "MainTextSelectorNone", -2},
        {&HudLayoutManager::GetButtonSelectorIndex, "MainBasaltButtonSelector0", 0},
        {&HudLayoutManager::GetButtonSelectorIndex, "MainColourSelector0", -1},
        {&HudLayoutManager::GetTextSelectorIndex, nullptr, -1},  // "NO ID SET!"
        {&HudLayoutManager::GetColourSelectorIndex, nullptr, -1},
    };
    for (const auto& c : cases) {
        GUIObject* button = Named(c.m_Id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(c.m_Decode(button, "Main"), c.m_Index) << (c.m_Id != nullptr ? c.m_Id : "unnamed");
    }
    EXPECT_EQ(HudLayoutManager::GetTextSelectorIndex(nullptr, "Main"), -1);
    // A prefix whose ids would not fit never matches, not even the cut id.
    const std::string longPrefix(240, 'p');
    const std::string cut = (longPrefix + "TextSelector1").substr(0, 255);
    EXPECT_EQ(HudLayoutManager::GetTextSelectorIndex(Named(cut.c_str()), longPrefix.c_str()), -1);
    // One character shorter is accepted. The longest ending, "TextSelectorNone", has 16
    // characters, so a prefix of 239 makes ids of up to 255 and one of 240 would reach 256. The
    // prefix is judged by that longest id, not by the one being decoded.
    const std::string fits(239, 'p');
    EXPECT_EQ(HudLayoutManager::GetTextSelectorIndex(Named((fits + "TextSelector63").c_str()), fits.c_str()), 63);
}

TEST_F(HudSelectors, TextSelectorOpensWithOneRowPerEntryBesideItsAnchor) {
    StandIn(LAYOUT_TEXT_SELECTOR);
    GUIObject* anchor = Named("MainPick");
    const TextSelectorEntryList list = make_list({{"Red", false}, {"Green", true}, {"Blue", false}}, 2);
    Layouts()->OpenTextSelector(anchor, "Main", &list, true);
    // The cast holds because StandIn made RecordingSelector, a StubLayout, the factory for this
    // type.
    auto* selector = static_cast<StubLayout*>(FindLayout(LAYOUT_TEXT_SELECTOR));
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->m_Text, "Main");  // the string of OpenLayoutWithString
    EXPECT_EQ(selector->m_Form, uint32_t(HUD_OPEN_WITH_STRING));
    EXPECT_FALSE(selector->m_Animate);
    // Comparing the whole list fixes the order as well: width and drag first, then the rows, the
    // anchor last. Each row receives the list's selected index, 2, and not a flag of its own.
    const std::vector<std::string> expected = {"width",         "drag 1",       "add Red 1 2",
                                               "add Green 0 2", "add Blue 1 2", "attach MainPick 2 0"};
    EXPECT_EQ(Calls(), expected);

    // An empty list closes the open selector and opens none.
    const TextSelectorEntryList empty = make_list({}, 255);
    // The open selector is closed although nothing replaces it; the frame that follows lets the
    // closed layout leave the count.
    Layouts()->OpenTextSelector(anchor, "Main", &empty, false);
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_TEXT_SELECTOR), 0);
}

TEST_F(HudSelectors, TextSelectorListsAreBoundedToTheRowsASelectorCanName) {
    StandIn(LAYOUT_TEXT_SELECTOR);
    // One real entry, then the count is overwritten. The other records stay zeroed, so they read
    // as enabled rows with an empty text.
    TextSelectorEntryList list = make_list({{"Only", false}}, 1);
    list.m_Count = 200;  // more than the record holds
    list.m_Selected = 100;
    Layouts()->OpenTextSelector(Named("MainPick"), "Main", &list, false);
    int rows = 0;
    // rfind with position 0 can match only at the start, so this counts the calls that begin with
    // "add ".
    for (const std::string& call : Calls())
        rows += call.rfind("add ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(rows, TextSelectorEntryList::MAX_ENTRIES);
    // Calls 0 and 1 are the width and drag calls, so index 2 is the first row. The selection 100
    // lies past the 64 rows kept and becomes 255.
    EXPECT_EQ(Calls()[2], "add Only 1 255");  // a selection past the rows is none
    EXPECT_TRUE(Logs().Contains("a text selector list of 200 entries, the first 64 kept"));

    // A prefix too long for the ids opens nothing.
    Calls().clear();
    // The same limit as in decoding: a selector whose answers could not be decoded is not opened
    // at all, so not one call is recorded.
    Layouts()->OpenTextSelector(Named("MainPick"), std::string(240, 'p').c_str(), &list, false);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(Logs().Contains("prefix too long for a text selector's ids"));
}

TEST_F(HudSelectors, TextSelectorWithoutItsScreenLogsTheUnknownType) {
    // With the type unregistered there is no factory to call. Opening must then log and return
    // without using a selector.
    HudLayoutRegistry::Unregister(LAYOUT_TEXT_SELECTOR);
    const TextSelectorEntryList list = make_list({{"Red", false}}, 0);
    Layouts()->OpenTextSelector(Named("MainPick"), "Main", &list, false);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_TEXT_SELECTOR), 0);
    EXPECT_TRUE(Logs().Contains("HudLayoutManager Error : Unknown Layout type"));
}

TEST_F(HudSelectors, ColourSelectorsReplaceEachOtherAndEndTheirDrag) {
    StandIn(LAYOUT_COLOUR_SELECTOR);
    GUIObject* anchor = Named("MainColour");
    Layouts()->OpenColourSelector(anchor, "Main", 7, true);
    auto* first = static_cast<StubLayout*>(FindLayout(LAYOUT_COLOUR_SELECTOR));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_Form, uint32_t(HUD_OPEN_SELECTOR));
    EXPECT_EQ(first->m_A, 0);  // ride colours
    EXPECT_EQ(first->m_B, 7);
    // Here the anchor comes before the drag, the other way round from the text selector, and no
    // width or rows are set.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"attach MainColour 2 0", "drag 1"}));

    Layouts()->OpenBannerColourSelector(anchor, "Main", 3, false);
    // The first selector is finished at once but still exists until a frame runs, so it has to be
    // read before Frames(1); after that the pointer may dangle.
    EXPECT_TRUE(first->IsFinished());
    Frames(1);
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_COLOUR_SELECTOR), 1);
    EXPECT_EQ(static_cast<StubLayout*>(FindLayout(LAYOUT_COLOUR_SELECTOR))->m_A, 1);  // banner colours

    // Forgets the calls made by both openings, so that the single "drag 0" can come only from
    // ending the drag.
    Calls().clear();
    Layouts()->EndColourSelectorDrag();
    Layouts()->EndTextSelectorDrag();  // none open: nothing
    EXPECT_EQ(Calls(), (std::vector<std::string>{"drag 0"}));
}

TEST_F(HudSelectors, NextEnabledEntrySkipsDisabledRowsAndStopsAfterOneCycle) {
    // The search starts after the given index and wraps. From 1 it passes the disabled entry 2 and
    // reaches 0; from 0 it stops at 1. The list's own selection, 255, plays no part.
    const TextSelectorEntryList three = make_list({{"a", false}, {"b", false}, {"c", true}}, 255);
    EXPECT_EQ(HudLayoutManager::NextEnabledEntry(&three, 1), 0);
    EXPECT_EQ(HudLayoutManager::NextEnabledEntry(&three, 0), 1);
    // With no enabled entry the search ends after one round and returns the index it was given,
    // here 1, although that entry is disabled.
    const TextSelectorEntryList disabled = make_list({{"a", true}, {"b", true}}, 255);
    EXPECT_EQ(HudLayoutManager::NextEnabledEntry(&disabled, 1), 1);
    const TextSelectorEntryList lone = make_list({{"a", true}, {"b", false}, {"c", true}}, 255);
    EXPECT_EQ(HudLayoutManager::NextEnabledEntry(&lone, 1), 1);  // round to itself
    // With an empty or null list there is nothing to step through, so the index comes back
    // unchanged, even 5, which names no entry.
    const TextSelectorEntryList empty = make_list({}, 255);
    EXPECT_EQ(HudLayoutManager::NextEnabledEntry(&empty, 5), 5);
    EXPECT_EQ(HudLayoutManager::NextEnabledEntry(nullptr, 2), 2);
}

TEST_F(HudSelectors, BarButtonShowsTheSelectionOrWhyThereIsNone) {
    // Both types are registered before the spawn, since SpawnObject can make only types the
    // manager knows.
    Gui()->RegisterObjectType(GUITYPE_BAR_VIEW, "GUIBarView", &GUIBarView::Create);
    Gui()->RegisterObjectType(GUITYPE_BUTTON_BAR, "GUIButtonBar", &GUIButtonBar::Create);
    GUIButtonBar* bar = GUIButtonBar::FromObject(Gui()->SpawnObject(GUITYPE_BUTTON_BAR, 1));
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->GetLabel(), nullptr);
    // A valid selection shows its text and enables the button. The other rows disable it and tell
    // two reasons apart: entries without a usable selection, such as index 4 in a list of one, and
    // no entries at all.
    const struct {
        TextSelectorEntryList m_List;
        const char* m_Label;
        bool m_Enabled;
    } cases[] = {
        {make_list({{"Loop", false}, {"Shuttle", false}}, 1), "Shuttle", true},
        {make_list({{"Loop", false}, {"Shuttle", false}}, 255), "No selected entry", false},
        {make_list({{"Loop", false}}, 4), "No selected entry", false},  // past the entries
        {make_list({}, 0), "No entries", false},
    };
    for (const auto& c : cases) {
        // The same bar serves every case, so each call has to replace both the label and the
        // enabled state left by the one before.
        HudLayoutManager::ShowSelectedEntryOnButton(bar, &c.m_List);
        EXPECT_EQ(bar->GetLabel()->GetText(), c.m_Label);
        EXPECT_EQ(bar->IsEnabled(), c.m_Enabled) << c.m_Label;
    }
    // Any other kind of button is left alone.
    GUIObject* plain = Named("MainPlain");
    // The silent log shows that the kind of object is tested before any conversion is tried, since
    // a failed conversion would be logged.
    HudLayoutManager::ShowSelectedEntryOnButton(plain, &cases[0].m_List);
    EXPECT_FALSE(Logs().Contains("Can't convert from GUIObject"));
}
