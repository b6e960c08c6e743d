// The ride selector as the player sees it, with the built UI art on a headless GL harness: the
// chosen item's frame and the chosen tab are drawn gold, the others grey, and each item shows
// its vehicle's picture; a tab without rides says so; the research page shows its texts. The
// frames are kept beside the test binary (RideSelectorGl_*.png).
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/iPhoneEAGLView.h"
#include "game/map/research.h"
#include "game/map/research_types.h"
#include "gui/GUIButton.h"
#include "gui/GUIContentView.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "hud/HudResourceManager.h"
#include "hud/HudText.h"
#include "hud/screens/construction/LoRideSelector.h"
#include "tests/hud/HudLayoutCensus.h"
#include "tests/hud/screens/construction/TrackDesignHarness.h"

namespace {

using Box = FrameBox;

class RideSelectorGl : public TrackDesignHarness {
public:
    RideSelectorGl() { m_Options.m_Gl = true; }
    std::vector<uint8_t> Frame(const char* name) {
        Frames(2);
        return ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/RideSelectorGl_" + name + ".png");
    }
    int Width() const { return Engine()->GetConfig().m_ScreenWidth; }
    int Height() const { return Engine()->GetConfig().m_ScreenHeight; }

    struct Size {
        int m_Width, m_Height;
    };
    // The design park played with the UI art loaded and both its rides invented.
    void PlayWithRides() {
        PlayDesignPark();
        Hud()->GetResourceManager()->LoadResources();
        for (const auto& [type, slot] : {std::pair<int, int>{TRACK_TYPE, m_TrackSlot}, {FLAT_TYPE, m_FlatSlot}})
            research_item_invented(research_ride_item(type, slot), false);
    }
    // "pointer_960x640", "touch_1920x1080": a case's trace and its frames' names.
    static std::string SizeName(bool pointer, Size size) {
        return std::string(pointer ? "pointer_" : "touch_") + std::to_string(size.m_Width) + "x" +
               std::to_string(size.m_Height);
    }
    // The window at the size; false (with a failure) when it cannot take it.
    bool ResizeTo(Size size) {
        if (size.m_Width == Width() && size.m_Height == Height())
            return true;
        const bool resized = Gl()->View()->Resize(size.m_Width, size.m_Height);
        EXPECT_TRUE(resized) << size.m_Width << "x" << size.m_Height;
        return resized;
    }
    // The ride tool opened at the size, its opening fade over: its selector, or null (with a
    // failure) when the window cannot take the size or no selector opens.
    LoRideSelector* OpenAt(Size size) {
        if (!ResizeTo(size))
            return nullptr;
        Frames(5);
        g_HudGame->OpenRideTool(true);
        Frames(30);
        auto* selector = dynamic_cast<LoRideSelector*>(FindLayout(LAYOUT_RIDE_SELECTOR));
        EXPECT_NE(selector, nullptr) << "no ride selector";
        return selector;
    }
    // The frame as drawn over black (kept as `png` when named), and again with the texts hidden
    // (for their contrast).
    void DrawShownAndBare(CensusFrame& shown, CensusFrame& bare, const std::string& png = {}) {
        Gl()->Fill(0.0f, 0.0f, 0.0f, 1.0f);
        Engine()->Draw();
        Gl()->ReadPixels(shown.m_Rgba);
        if (!png.empty())
            SavePng(png);
        CensusTextHider hide(Gui());
        Gl()->Fill(0.0f, 0.0f, 0.0f, 1.0f);
        Engine()->Draw();
        Gl()->ReadPixels(bare.m_Rgba);
    }
    // The mean of each colour channel over the frame's band outside its picture button.
    void Band(const std::vector<uint8_t>& frame, GUIObject* item, GUIObject* button, float mean[3]) const {
        const Box outer = InnerBoxOf(item), inner = InnerBoxOf(button);
        double sum[3] = {0, 0, 0};
        int n = 0;
        for (int y = outer.m_Y0; y < outer.m_Y1; ++y)
            for (int x = outer.m_X0; x < outer.m_X1; ++x) {
                if (x >= inner.m_X0 - 2 && x < inner.m_X1 + 2 && y >= inner.m_Y0 - 2 && y < inner.m_Y1 + 2)
                    continue;
                const uint8_t* p = FramePixel(frame, x, y);
                for (int c = 0; c < 3; ++c)
                    sum[c] += p[c];
                ++n;
            }
        for (int c = 0; c < 3; ++c)
            mean[c] = n > 0 ? float(sum[c] / n) : 0.0f;
    }
};

}  // namespace

TEST_F(RideSelectorGl, TheChosenItemIsGoldAndEachItemShowsItsPicture) {
    PlayWithRides();
    g_HudGame->OpenRideTool(true);
    Frames(30);  // the opening fade
    Gui()->RefreshAllLayouts(true);
    auto* selector = dynamic_cast<LoRideSelector*>(FindLayout(LAYOUT_RIDE_SELECTOR));
    ASSERT_NE(selector, nullptr);
    ASSERT_GE(selector->GetItemCount(), 2);
    ASSERT_EQ(Tool()->GetSelectorItem(), 0);
    const std::vector<uint8_t> shown = Frame("items");

    float chosen[3], other[3];
    Band(shown, selector->GetItemFrame(0), selector->GetItemButton(0), chosen);
    Band(shown, selector->GetItemFrame(1), selector->GetItemButton(1), other);
    // Gold: red and green well above blue; grey: the channels close together and darker.
    EXPECT_GT(chosen[0] - chosen[2], 40.0f);
    EXPECT_GT(chosen[1] - chosen[2], 25.0f);
    EXPECT_LT(other[0] - other[2], 20.0f);
    EXPECT_GT(chosen[0], other[0]);

    // Each item button draws over its frame: hiding it changes its box.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        GUIObject* button = selector->GetItemButton(i);
        const Box box = InnerBoxOf(button);
        ASSERT_GT(box.m_X1 - box.m_X0, 8);
        button->SetCanDraw(false);
        const std::vector<uint8_t> hidden = Frame("hidden");
        button->SetCanDraw(true);
        EXPECT_GT(FramePixelsChanged(shown, hidden, box), (box.m_X1 - box.m_X0) * (box.m_Y1 - box.m_Y0) / 10);
    }

    // The research page draws its texts where the items were.
    ASSERT_TRUE(Tap("RideSelectorTab6"));
    Frames(2);
    Gui()->RefreshAllLayouts(true);
    const std::vector<uint8_t> research = Frame("research");
    for (int slot : {RIDESEL_RESEARCH_TITLE, RIDESEL_LAST_TITLE}) {
        SCOPED_TRACE(slot);
        GUIObject* text = selector->GetWidget(slot);
        ASSERT_NE(text, nullptr);
        const Box box = InnerBoxOf(text);
        text->SetCanDraw(false);
        const std::vector<uint8_t> hidden = Frame("research_hidden");
        text->SetCanDraw(true);
        EXPECT_GT(FramePixelsChanged(research, hidden, box), 20);
    }
}

// The research page's pictures (the last invention, the funding button) stand wholly inside the
// window's body, with a pointer and by touch: none is cut by the window's lower edge.
TEST_F(RideSelectorGl, TheResearchPagesPicturesAreInsideTheWindow) {
    PlayWithRides();
    for (const bool pointer : {false, true}) {
        SCOPED_TRACE(pointer ? "pointer" : "touch");
        PointerMode(pointer);
        g_HudGame->OpenRideTool(true);
        Frames(30);
        auto* selector = dynamic_cast<LoRideSelector*>(FindLayout(LAYOUT_RIDE_SELECTOR));
        ASSERT_NE(selector, nullptr);
        ASSERT_TRUE(pointer ? Click("RideSelectorTab6") : Tap("RideSelectorTab6"));
        Frames(2);
        Gui()->RefreshAllLayouts(true);
        const Box body = InnerBoxOf(selector->GetFrame().m_Body);
        ASSERT_GT(body.Area(), 0);
        for (int slot : {RIDESEL_FUNDING, RIDESEL_INVENTION}) {
            GUIObject* picture = selector->GetWidget(slot);
            ASSERT_NE(picture, nullptr) << slot;
            const Box box = InnerBoxOf(picture);
            EXPECT_TRUE(box.m_X0 >= body.m_X0 && box.m_X1 <= body.m_X1 && box.m_Y0 >= body.m_Y0 &&
                        box.m_Y1 <= body.m_Y1)
                << slot << ": [" << box.m_X0 << "," << box.m_Y0 << " " << box.m_X1 << "," << box.m_Y1
                << "] outside the body [" << body.m_X0 << "," << body.m_Y0 << " " << body.m_X1 << "," << body.m_Y1
                << "]\n"
                << DumpWidgets();
        }
        Frame(pointer ? "research_pointer" : "research_touch");
        g_HudGame->CloseRideTool();
        Frames(30);
    }
}

// At every window size the game allows, with a pointer (the list opened out under it) and by
// touch, every widget of the selector the player can see lies inside the window: its item texts
// and cost row too (the row under the opened list fell past the window's edge at 960 x 640).
TEST_F(RideSelectorGl, EveryWidgetLiesInsideTheWindowAtEachSize) {
    PlayWithRides();
    const Size sizes[] = {{960, 640}, {1024, 768}, {1280, 720}, {1280, 780}, {1920, 1080}, {2560, 1440}};
    for (const bool pointer : {true, false}) {
        PointerMode(pointer);
        for (const Size size : sizes) {
            const std::string name = SizeName(pointer, size);
            SCOPED_TRACE(name);
            LoRideSelector* selector = OpenAt(size);
            ASSERT_NE(selector, nullptr);
            const float collapsed = selector->GetFrame().m_Body->GetHeight();
            if (pointer) {
                const MthVector2 area = Centre(selector->GetWidget(RIDESEL_ITEM_AREA));
                MoveMouse(area.x, area.y);
                Frames(5);
                EXPECT_TRUE(selector->IsExpanded());
            }
            Gui()->RefreshAllLayouts(true);
            Frame(name.c_str());
            GUIObject* root = selector->GetFrame().m_Root;
            ASSERT_NE(root, nullptr);
            const CensusBox window{0.0f, 0.0f, float(Width()), float(Height())};
            // The body's rim passes the frame by a point each side, at the window's left edge.
            const float rim = Engine()->GetUIScale() + 1.0f;
            int checked = 0;
            for (const CensusWidget& w : census_widgets(Gui())) {
                if (w.m_Widget != root && !root->IsAncestorOf(w.m_Widget))
                    continue;
                // Each widget drawn (the window's edge aside): a list's rows scroll inside it.
                bool shown = true, row = false;
                for (GUIObject* o = w.m_Widget; o != nullptr; o = o->GetParent()) {
                    shown = shown && o->GetCanDraw();
                    row = row || (o != w.m_Widget && o->GetTypeId() == GUITYPE_CONTENT_VIEW);
                }
                if (!shown || row || w.m_Box.Empty() ||
                    (w.m_Text && static_cast<GUIText*>(w.m_Widget)->GetText().empty()))
                    continue;
                ++checked;
                EXPECT_TRUE(window.Holds(w.m_Text && !w.m_Glyphs.Empty() ? w.m_Glyphs : w.m_Box, rim))
                    << w.m_Name << " " << w.m_Box.Text();
            }
            EXPECT_GT(checked, 15);
            // The item's texts on the strip read against it.
            CensusFrame shown{Width(), Height(), {}}, bare{Width(), Height(), {}};
            DrawShownAndBare(shown, bare);
            std::set<GUIObject*> texts;
            for (int slot : {RIDESEL_NAME, RIDESEL_DESCRIPTION, RIDESEL_DESIGNS, RIDESEL_COST})
                if (GUIObject* text = selector->GetWidget(slot))
                    texts.insert(text);
            EXPECT_EQ(texts.size(), 4u);
            CensusOptions options;
            options.m_OutlinedFont = Hud()->GetResourceManager()->GetItem(HUD_ITEM_FONT_OUTLINED);
            for (const CensusFinding& f :
                 census_check(Gui(), census_widgets(Gui()), texts, shown, bare, nullptr, options))
                if (f.m_Check == "contrast")
                    ADD_FAILURE() << f.m_Check << ": " << f.m_What;
            if (pointer) {
                // The pointer away: the list closes up to the height it opened with.
                MoveMouse(float(Width()) - 4.0f, float(Height()) / 2.0f);
                Frames(5);
                EXPECT_FALSE(selector->IsExpanded());
                EXPECT_EQ(selector->GetFrame().m_Body->GetHeight(), collapsed);
            }
            g_HudGame->CloseRideTool();
            Frames(30);
        }
    }
}

// With a pointer, the list opened out under it stands clear of the build buttons in the bottom
// corner (they covered the left of its strip at 960 x 640) and of the tutorial hints: the hint
// open when the list opens (its own "choose a ride") leaves, and no other comes while it is open
// (a hint covered the strip of the opened list at 1024 x 768).
TEST_F(RideSelectorGl, TheOpenedListStandsClearOfTheBuildButtonsAndOfTheHints) {
    UseRegisteredScreen(LAYOUT_MAIN02);
    UseRegisteredScreen(LAYOUT_TUTORIAL_HINT);
    PlayWithRides();
    PointerMode(true);
    m_Session->SetTutorialHints(true);
    const Size sizes[] = {{960, 640}, {1024, 768}, {1280, 720}, {1280, 780}, {1920, 1080}};
    const auto box_of = [](GUIObject* w) {
        MthVector2 lo{0, 0}, hi{0, 0};
        w->GetClipBounds(&lo, &hi);
        return CensusBox{lo.x, lo.y, hi.x, hi.y};
    };
    for (const Size size : sizes) {
        const std::string name = "clear_" + std::to_string(size.m_Width) + "x" + std::to_string(size.m_Height);
        SCOPED_TRACE(name);
        ASSERT_TRUE(ResizeTo(size));
        // The timed hint 3 left unseen: it would come five seconds after a hint goes.
        m_Session->ResetTutorialHintsSeen();
        for (int n : {0, 1, 2, 4})
            m_Session->MarkTutorialHintSeen(n);
        MoveMouse(float(Width()) - 4.0f, float(Height()) / 2.0f);
        Frames(5);
        g_HudGame->OpenRideTool(true);
        Frames(30);
        auto* selector = dynamic_cast<LoRideSelector*>(FindLayout(LAYOUT_RIDE_SELECTOR));
        ASSERT_NE(selector, nullptr);
        auto* hint = FindLayout(LAYOUT_TUTORIAL_HINT);
        ASSERT_NE(hint, nullptr) << "the list's own hint opens with it";
        const MthVector2 area = Centre(selector->GetWidget(RIDESEL_ITEM_AREA));
        MoveMouse(area.x, area.y);
        Frames(5);
        ASSERT_TRUE(selector->IsExpanded());
        Wait(1.0f);
        Gui()->RefreshAllLayouts(true);
        Gl()->Fill(0.0f, 0.0f, 0.0f, 1.0f);  // nothing else clears where the hint stood
        Frame(name.c_str());
        const CensusBox frame = box_of(selector->GetFrame().m_Main);
        // Gone, or at least going and no longer over the list.
        if (HudLayout* open = FindLayout(LAYOUT_TUTORIAL_HINT)) {
            GUIObject* panel = open->GetRoot();
            EXPECT_TRUE(open->IsAnimatingOut() || panel == nullptr || !box_of(panel).Overlaps(frame, 2.0f))
                << "a hint over the opened list " << box_of(panel).Text() << " on " << frame.Text();
        }
        auto* bar = FindLayout(LAYOUT_MAIN02);
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(bar->GetRoot(), nullptr);
        for (const CensusWidget& w : census_widgets(Gui())) {
            if (!w.m_Interactive || !bar->GetRoot()->IsAncestorOf(w.m_Widget) || !w.m_Drawn)
                continue;
            EXPECT_FALSE(w.m_Box.Overlaps(frame, 2.0f))
                << w.m_Name << " " << w.m_Box.Text() << " over the list " << frame.Text();
        }
        // No other hint comes while the list stays open.
        Wait(7.0f, 0.1f);
        HudLayout* later = FindLayout(LAYOUT_TUTORIAL_HINT);
        EXPECT_TRUE(later == nullptr || later->IsAnimatingOut()) << "a hint came while the list was open";
        MoveMouse(float(Width()) - 4.0f, float(Height()) / 2.0f);
        Frames(5);
        g_HudGame->CloseRideTool();
        Frames(30);
        Layouts()->CloseLayoutsOfType(LAYOUT_TUTORIAL_HINT);
        Frames(30);
    }
}

// With a pointer and by touch, small and large: the chosen tab is lit in gold and every other
// tab stays in the plain shade (the pressed pill alone read as one more grey), and a tab with
// nothing to build says so in its item area, legibly, instead of showing an empty panel.
TEST_F(RideSelectorGl, TheChosenTabIsLitAndATabWithoutRidesSaysSo) {
    // The pills' shades are read without the tabs' pictures, which cover most of each pill.
    HudHarnessOptions plain = m_Options;
    plain.m_Pictures = false;
    Restart(plain);
    PlayWithRides();
    int empty = 0, filled = 0;
    for (const bool pointer : {false, true})
        for (const Size size : {Size{960, 640}, Size{1920, 1080}}) {
            const std::string name = SizeName(pointer, size);
            SCOPED_TRACE(name);
            PointerMode(pointer);
            LoRideSelector* selector = OpenAt(size);
            ASSERT_NE(selector, nullptr);
            for (int tab = 0; tab < LoRideSelector::RESEARCH_TAB; ++tab) {
                SCOPED_TRACE(tab);
                const std::string id = "RideSelectorTab" + std::to_string(tab);
                if (tab != selector->GetTab()) {
                    ASSERT_TRUE(pointer ? Click(id.c_str()) : Tap(id.c_str()));
                }
                if (pointer)  // off the items, so the list stays closed
                    MoveMouse(float(Width()) - 4.0f, float(Height()) / 2.0f);
                Frames(5);
                Gui()->RefreshAllLayouts(true);
                ASSERT_EQ(selector->GetTab(), tab);
                CensusFrame shown{Width(), Height(), {}}, bare{Width(), Height(), {}};
                DrawShownAndBare(shown, bare,
                                 std::string(PW_TEST_BINARY_DIR) + "/RideSelectorGl_" + name + "_tab" +
                                     std::to_string(tab) + ".png");
                // The tabs' pills: the chosen one gold (red and green well above blue), the others
                // a grey of channels close together, darker.
                float chosen[3] = {}, brightest = 0.0f;
                for (int other = 0; other < LoRideSelector::TABS; ++other) {
                    GUIObject* button = selector->GetWidget(RIDESEL_TAB + other);
                    ASSERT_NE(button, nullptr) << other;
                    const Box box = InnerBoxOf(button);
                    double sum[3] = {0, 0, 0};
                    int n = 0;
                    for (int y = box.m_Y0; y < box.m_Y1; ++y)
                        for (int x = box.m_X0; x < box.m_X1; ++x) {
                            const uint8_t* p = shown.At(x, y);
                            if (p == nullptr || p[0] + p[1] + p[2] < 300)  // the dark strip round the pill
                                continue;
                            for (int c = 0; c < 3; ++c)
                                sum[c] += p[c];
                            ++n;
                        }
                    ASSERT_GT(n, box.Area() / 8) << other;
                    const float mean[3] = {float(sum[0] / n), float(sum[1] / n), float(sum[2] / n)};
                    if (other == tab) {
                        std::copy(mean, mean + 3, chosen);
                        EXPECT_GT(mean[0] - mean[2], 80.0f);
                        EXPECT_GT(mean[1] - mean[2], 60.0f);
                    } else {
                        EXPECT_LT(mean[0] - mean[2], 30.0f) << other;
                        brightest = std::max(brightest, mean[0] + mean[1] + mean[2]);
                    }
                }
                EXPECT_GT(chosen[0] + chosen[1] + chosen[2], brightest + 60.0f);

                GUIText* none = GUIText::FromObject(selector->GetWidget(RIDESEL_EMPTY));
                if (selector->GetItemCount() > 0) {
                    ++filled;
                    EXPECT_EQ(none, nullptr);
                    continue;
                }
                ++empty;
                ASSERT_NE(none, nullptr) << "an empty tab without words\n" << DumpWidgets();
                EXPECT_EQ(none->GetText(), hud_text("HUD_RIDE_NONE_OF_THIS_KIND"));
                EXPECT_EQ(Tool()->GetSelectorItem(), -1);
                if (!pointer) {
                    auto* build = static_cast<GUIButton*>(selector->GetWidget(RIDESEL_BUILD));
                    ASSERT_NE(build, nullptr);
                    EXPECT_FALSE(build->IsEnabled());
                }
                // Its words inside the item area, whole, big enough and standing out from the panel.
                const std::vector<CensusWidget> all = census_widgets(Gui());
                const CensusWidget* text = nullptr;
                const CensusWidget* panel = nullptr;
                for (const CensusWidget& w : all) {
                    text = w.m_Widget == none ? &w : text;
                    panel = w.m_Widget == selector->GetWidget(RIDESEL_ITEM_AREA) ? &w : panel;
                }
                ASSERT_TRUE(text != nullptr && panel != nullptr);
                EXPECT_TRUE(text->m_Shows);
                EXPECT_TRUE(panel->m_Box.Holds(text->m_Glyphs, 0.0f))
                    << text->m_Glyphs.Text() << " outside " << panel->m_Box.Text();
                CensusOptions options;
                options.m_OutlinedFont = Hud()->GetResourceManager()->GetItem(HUD_ITEM_FONT_OUTLINED);
                for (const CensusFinding& f : census_check(Gui(), all, {none}, shown, bare, nullptr, options))
                    ADD_FAILURE() << f.m_Check << ": " << f.m_What;
            }
            g_HudGame->CloseRideTool();
            Frames(30);
        }
    EXPECT_GT(empty, 0) << "no tab without rides in the park";
    EXPECT_GT(filled, 0);
}
