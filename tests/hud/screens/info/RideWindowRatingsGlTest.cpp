// The ride window's results tab with the built UI art on a headless GL harness, at each window
// size the game allows: the rows of a ride that logs everything and its "save design" button
// stand inside the window. The frames are kept beside the test binary (RideWindowRatingsGl_*.png).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/iPhoneEAGLView.h"
#include "game/rides/ride_window_data.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "hud/HudResourceManager.h"
#include "tests/hud/HudLayoutCensus.h"
#include "tests/hud/screens/info/RideWindowHarness.h"

namespace {

class RideWindowRatingsGl : public RideWindowHarness {
protected:
    RideWindowRatingsGl() { m_Options.m_Gl = true; }
    int Width() const { return Engine()->GetConfig().m_ScreenWidth; }
    int Height() const { return Engine()->GetConfig().m_ScreenHeight; }
    void Tested() {
        Ride& r = *ride_get_used(Park().m_Ride);
        r.m_Lifecycle |= RIDE_LIFECYCLE_TESTED;
        r.m_Lifecycle &= ~RIDE_LIFECYCLE_RATED_WITHOUT_TEST;
        r.m_Excitement = 650;
        r.m_Intensity = 1050;  // past 10: its value in the alarm's red
        r.m_Nausea = 300;
    }
};

}  // namespace

// Every row a coaster logs (ratings, speeds, length, G-forces, drops, inversions) and the save
// button: the tab ran 40 points past the bottom of a 640-pixel window, the button centred below it.
// The rows' captions and values (the alarm's red too) read against the window at 4.5 : 1: the
// values were dark brown on the dark body.
TEST_F(RideWindowRatingsGl, EveryRowAndTheSaveButtonLieInsideTheWindowAtEachSize) {
    PlayPark();
    Hud()->GetResourceManager()->LoadResources();
    Tested();
    struct Size {
        int m_Width, m_Height;
    };
    const Size sizes[] = {{960, 640}, {1024, 768}, {1280, 720}, {1280, 780}, {1920, 1080}};
    for (const Size size : sizes) {
        const std::string name = std::to_string(size.m_Width) + "x" + std::to_string(size.m_Height);
        SCOPED_TRACE(name);
        if (size.m_Width != Width() || size.m_Height != Height()) {
            ASSERT_TRUE(Gl()->View()->Resize(size.m_Width, size.m_Height));
        }
        Frames(5);
        ::LoInfoRide* window = OpenRide(RIDE_TAB_RESULTS);
        ASSERT_NE(window, nullptr);
        // The fixture's type logs less than a coaster: the rows as a coaster shows them.
        window->Record().m_OptionMask |= RIDE_OPTION_RESULTS | RIDE_OPTION_RATINGS | RIDE_OPTION_SPEEDS |
                                         RIDE_OPTION_G_FORCES | RIDE_OPTION_DROPS | RIDE_OPTION_INVERSIONS;
        window->ClearTab();
        window->BuildTab();
        Frames(30);  // the opening animation
        Gui()->RefreshAllLayouts(true);
        GUIObject* save = window->GetWidget(::LoInfoRide::RT_SAVE);
        ASSERT_NE(save, nullptr) << "the tested ride can be saved";
        EXPECT_TRUE(save->GetCanDraw());
        ASSERT_NE(window->GetWidget(::LoInfoRide::RatingsValueSlot(::LoInfoRide::RATING_INVERSIONS)), nullptr);
        ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/RideWindowRatingsGl_" + name + ".png");

        GUIObject* root = window->GetRoot();
        ASSERT_NE(root, nullptr);
        const CensusBox screen{0.0f, 0.0f, float(Width()), float(Height())};
        MthVector2 lo{0, 0}, hi{0, 0};
        window->GetBody()->GetClipBounds(&lo, &hi);
        const CensusBox body{lo.x, lo.y, hi.x, hi.y};
        const float rim = Engine()->GetUIScale() + 1.0f;
        int checked = 0;
        bool saveChecked = false;
        for (const CensusWidget& w : census_widgets(Gui())) {
            if (w.m_Widget != root && !root->IsAncestorOf(w.m_Widget))
                continue;
            bool shown = true;
            for (GUIObject* o = w.m_Widget; o != nullptr; o = o->GetParent())
                shown = shown && o->GetCanDraw();
            if (!shown || w.m_Box.Empty() || (w.m_Text && static_cast<GUIText*>(w.m_Widget)->GetText().empty()))
                continue;
            ++checked;
            const CensusBox& box = w.m_Text && !w.m_Glyphs.Empty() ? w.m_Glyphs : w.m_Box;
            EXPECT_TRUE(screen.Holds(box, rim)) << w.m_Name << " " << box.Text() << " outside the window";
            // The tab's own widgets stand on its body, not past its edge.
            if (window->GetBody()->IsAncestorOf(w.m_Widget)) {
                EXPECT_TRUE(body.Holds(box, rim))
                    << w.m_Name << " " << box.Text() << " outside the body " << body.Text();
            }
            saveChecked = saveChecked || w.m_Widget == save;
        }
        EXPECT_TRUE(saveChecked);
        EXPECT_GT(checked, 30);

        CensusFrame shown{Width(), Height(), {}}, bare{Width(), Height(), {}};
        Gl()->Fill(0.0f, 0.0f, 0.0f, 1.0f);
        Engine()->Draw();
        Gl()->ReadPixels(shown.m_Rgba);
        {
            CensusTextHider hide(Gui());
            Gl()->Fill(0.0f, 0.0f, 0.0f, 1.0f);
            Engine()->Draw();
            Gl()->ReadPixels(bare.m_Rgba);
        }
        std::set<GUIObject*> texts;
        for (int row = ::LoInfoRide::RATING_EXCITEMENT; row <= ::LoInfoRide::RATING_INVERSIONS; ++row)
            for (int slot : {::LoInfoRide::RatingsCaptionSlot(row), ::LoInfoRide::RatingsValueSlot(row)})
                if (GUIObject* text = window->GetWidget(slot))
                    texts.insert(text);
        EXPECT_GT(texts.size(), 20u);
        CensusOptions options;
        options.m_OutlinedFont = Hud()->GetResourceManager()->GetItem(HUD_ITEM_FONT_OUTLINED);
        for (const CensusFinding& f : census_check(Gui(), census_widgets(Gui()), texts, shown, bare, nullptr, options))
            if (f.m_Check == "contrast")
                ADD_FAILURE() << f.m_Check << ": " << f.m_What;
        window->CloseNow();
        Frames(30);
    }
}
