// The park window in a played fixture park: the tab row, the title that renames the park, the
// status page (open and close, the buy tools, the preview, the sound listener), and the shared
// information-window helpers (raise or open, reply names).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/core/locator.h"
#include "game/core/park.h"
#include "game/map/land_ownership.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "game/paint/drawing_target.h"
#include "game/paint/game_view_list.h"
#include "game/paint/paint_session_types.h"
#include "game/paint/sprite_data.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMiniView.h"
#include "gui/GUIText.h"
#include "hud/Hud3DView.h"
#include "hud/HudFloatingInfo.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/BuildBarCommon.h"
#include "hud/screens/info/InfoWindowCommon.h"
#include "hud/screens/info/LoInfoPark.h"
#include "tests/hud/screens/frontend/MainBarHarness.h"
#include "tests/support/HudHarness.h"
#include "tests/support/StubLayout.h"
#include "tests/support/TestParkBuilder.h"

namespace {

MthVector2 position_of(GUIObject* view) {
    MthVector2 p{0.0f, 0.0f};
    view->GetPosition(&p);
    return p;
}

// The width of the view of each pick (full-size units) and the bitmap point picked; no hit.
std::vector<int> s_PickWidths;
std::vector<MthVector2> s_PickPoints;
const InteractionRecord* record_pick(const DrawingTarget& view, int32_t, uint32_t, uint16_t, int32_t x, int32_t y,
                                     uint32_t, Locator*) {
    s_PickWidths.push_back(view.m_Width);
    s_PickPoints.push_back(MthVector2{float(x), float(y)});
    return nullptr;
}

class ParkWindow : public PlayedParkHarness {
protected:
    ParkWindow() { StubMainBarsAndWindows(); }
    // Without money the park's own flag says so too, as the game's status fill reads it.
    void PlayPark(bool noMoney = false) {
        uint32_t& flags = g_GameState.m_Park.m_Head.m_Flags;
        flags = noMoney ? flags | PARK_FLAG_NO_MONEY : flags & ~uint32_t(PARK_FLAG_NO_MONEY);
        StartPlayedPark(noMoney);
        ASSERT_NE(Hud()->GetHudGame(), nullptr);
    }
    Locator Park() const { return m_Session->LocatorFromTypeAndIndex(LOCATOR_KIND_PARK, 0).m_Locator; }
    ::LoInfoPark* Open() {
        const Locator park = Park();
        Hud()->GetHudGame()->OpenParkInfo(park, 0);
        Frames(2);
        return Window();
    }
    ::LoInfoPark* Window() const { return static_cast<::LoInfoPark*>(FindLayout(LAYOUT_INFO_PARK)); }
    // The window's frame lies inside a screen of the size.
    static void ExpectOnScreen(::LoInfoPark* window, int width, int height) {
        MthVector2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
        window->GetFrame().m_Main->GetClipBounds(&min, &max);
        EXPECT_GE(min.x, 0.0f);
        EXPECT_LE(max.x, float(width));
        EXPECT_GE(min.y, 0.0f);
        EXPECT_LE(max.y, float(height));
    }
    std::string Requester() const {
        char name[64];
        info_subject_name(name, sizeof name, "InfoParkText%llX", Window()->GetSubject());
        return name;
    }
    std::string GameParkName() {
        WorldInfoRecord info{};
        m_Session->GetWorldInfo(Park(), &info);
        return info.m_Park != nullptr ? info.m_Park->m_ParkName : "";
    }

    // ---- The status page --------------------------------------------------------------------
    // View 0 over the middle of the map, the window opened at the top right (out of the way of
    // the ground the tests tap), cash to spend and known prices.
    ::LoInfoPark* OpenOverTheMap() {
        // Picks find what the painter draws: the built art.
        std::ifstream in(std::string(PW_RESOURCE_DIR_DEFAULT) + "/g1.dat", std::ios::binary);
        const std::vector<uint8_t> sprites{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(sprite_data_load_bytes(sprites.data(), sprites.size()), 1) << sprite_data_last_error();
        const int middle = map_get_size() / 2 * 32 + 16;
        g_GameInterface->GetViewList()->SetViewCentre(0, middle, middle, TEST_PARK_LAND * 8, GAME_VIEW_MOVE_JUMP, 1);
        SetCash(100000);
        g_GameState.m_Park.m_Head.m_LandPrice = LAND_PRICE;
        g_GameState.m_Park.m_Head.m_ConstructionRightsPrice = RIGHTS_PRICE;
        Hud()->SetPointerPosition(MthVector2{float(SCREEN_WIDTH) - 150.0f, float(SCREEN_HEIGHT) - 120.0f});
        return Open();
    }
    static void SetCash(int32_t cash) {
        g_GameState.m_Park.m_Finance.m_Cash = cash;
        finance_rescramble_cash();
        finance_update_cash_check();
    }
    // A ground tile under a screen point, in tiles; false off the map or over a screen.
    struct Spot {
        MthVector2 m_At{0.0f, 0.0f};
        int m_X = -1, m_Y = -1;
    };
    bool GroundAt(const MthVector2& at, Spot* spot) {
        if (Layouts()->IsPointOverLayout(at))
            return false;
        const PickResult& pick = m_Session->LocateAtScreenPoint(0, int32_t(at.x), int32_t(at.y), 0x80001u);
        if (pick.m_HitType < 0)
            return false;
        *spot = Spot{at, pick.m_TileX / 32, pick.m_TileY / 32};
        return true;
    }
    // Ground spots on different tiles, left of the window.
    std::vector<Spot> Ground(int count) {
        std::vector<Spot> spots;
        for (float y = 200.0f; y < float(SCREEN_HEIGHT) - 200.0f && int(spots.size()) < count; y += 60.0f)
            for (float x = 150.0f; x < float(SCREEN_WIDTH) / 2.0f && int(spots.size()) < count; x += 60.0f) {
                Spot spot;
                if (!GroundAt(MthVector2{x, y}, &spot))
                    continue;
                bool seen = false;
                for (const Spot& other : spots)
                    seen = seen || (other.m_X == spot.m_X && other.m_Y == spot.m_Y);
                if (!seen)
                    spots.push_back(spot);
            }
        EXPECT_EQ(int(spots.size()), count) << "ground under the screen";
        return spots;
    }
    static TileElement* Surface(const Spot& spot) { return map_get_surface_element_at(spot.m_X * 32, spot.m_Y * 32); }
    static int Ownership(const Spot& spot) {
        const TileElement* s = Surface(spot);
        return s != nullptr ? surface_element_get_ownership(s) & OWNERSHIP_VALUE_MASK : -1;
    }
    static void SetOwnership(const Spot& spot, int bits) {
        if (TileElement* s = Surface(spot))
            surface_element_set_ownership(s, bits);
    }
    GUIButtonIcon* Button(const char* id) const { return static_cast<GUIButtonIcon*>(Widget(id)); }
    GUIMiniView* Preview() const { return GUIMiniView::FromObject(Window()->GetMiniView()); }
    std::string StatusText() const {
        GUIText* text = GUIText::FromObject(Window()->GetWidget(LoInfoPark::STATUS_TEXT));
        return text != nullptr ? text->GetText() : "";
    }
    int FloatingCosts() const {
        HudFloatingInfo* info = Hud()->GetHudGame()->GetParkView()->GetFloatingInfo();
        return info != nullptr ? info->CountActive() : -1;
    }
    std::string LastFloatingCost() const {
        HudFloatingInfo* info = Hud()->GetHudGame()->GetParkView()->GetFloatingInfo();
        std::string last;
        for (int i = 0; info != nullptr && i < HudFloatingInfo::SLOT_COUNT; ++i)
            if (info->GetSlot(i).m_Active && info->GetSlot(i).m_Text != nullptr)
                last = info->GetSlot(i).m_Text->GetText();
        return last;
    }
    static std::string Whole(int32_t money) {
        char text[64];
        format_money_whole(text, sizeof text, money);
        return text;
    }
    bool SessionBuysLand() const { return m_Session->GetToolFlags().m_BuyLand != 0; }
    bool SessionBuysRights() const { return m_Session->GetToolFlags().m_BuyRights != 0; }

    static constexpr uint16_t LAND_PRICE = 200;
    static constexpr uint16_t RIGHTS_PRICE = 150;
};

TEST_F(ParkWindow, WithThePlacementFlagItOpensUnderTheTopBarElseAtThePointer) {
    PlayPark();
    const float w = float(Hud()->GetScreenWidth()), h = float(Hud()->GetScreenHeight());
    for (const int placement : {1, 0}) {
        SCOPED_TRACE(placement);
        Hud()->SetPointerPosition(MthVector2{w / 2.0f, h / 4.0f});
        const Locator park = Park();
        ASSERT_NE(Hud()->GetHudGame()->OpenParkInfo(park, placement), nullptr);
        Frames(2);
        ASSERT_NE(Window(), nullptr);
        EXPECT_EQ(Window()->GetCurrentTab(), 0);
        const float title = Centre(Window()->GetRoot()).y;
        if (placement != 0) {
            EXPECT_GT(title, h * 0.75f);
        } else {
            EXPECT_LT(title, h * 0.5f);
        }
        Layouts()->CloseLayoutsOfType(LAYOUT_INFO_PARK);
        Frames(2);
    }
}

TEST_F(ParkWindow, TheTabRowIsPackedAndTheCurrentTabStaysSelected) {
    for (const bool noMoney : {false, true}) {
        SCOPED_TRACE(noMoney ? "no money" : "money");
        PlayPark(noMoney);
        ::LoInfoPark* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetCategory(), HUD_CATEGORY_INFO);
        EXPECT_EQ(window->GetSubject(), uint64_t(m_Session->GetLocatorUniqueId(Park())));
        const InfoTabRow& tabs = window->GetTabs();
        EXPECT_EQ(tabs.m_Count, noMoney ? 6 : 7);
        EXPECT_EQ(Widget("ParkInfoTab3") != nullptr, !noMoney);
        // Packed: the k-th button made sits 22 units right of the one before.
        int k = 0;
        for (int i = 0; i < LoInfoPark::TAB_COUNT; ++i) {
            GUIButtonBasaltDraw* button = tabs.m_Buttons[i];
            if (button == nullptr)
                continue;
            MthVector2 at{0.0f, 0.0f};
            button->GetPosition(&at);
            EXPECT_FLOAT_EQ(at.x, 14.0f + 22.0f * float(k)) << i;
            EXPECT_FLOAT_EQ(at.y, -30.0f) << i;
            EXPECT_EQ(button->GetToggleState(), i != 0) << i;
            ++k;
        }
        // Tapping the current tab changes nothing; another tab becomes current alone.
        ASSERT_TRUE(Tap("ParkInfoTab0"));
        Frames(1);
        EXPECT_EQ(window->GetCurrentTab(), 0);
        EXPECT_FALSE(tabs.m_Buttons[0]->GetToggleState());
        ASSERT_TRUE(Tap("ParkInfoTab4"));
        Frames(1);
        EXPECT_EQ(window->GetCurrentTab(), 4);
        for (int i = 0; i < LoInfoPark::TAB_COUNT; ++i)
            if (tabs.m_Buttons[i] != nullptr) {
                EXPECT_EQ(tabs.m_Buttons[i]->GetToggleState(), i != 4) << i;
            }
        window->CloseNow();
        Frames(2);
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_PARK), 0);
    }
}

TEST_F(ParkWindow, TheTitleRenamesTheParkByItsOwnReplyOnly) {
    PlayPark();
    ::LoInfoPark* window = Open();
    ASSERT_NE(window, nullptr);
    const std::string before = GameParkName();
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(std::string(window->GetName()), before);

    // A drag that starts on the title is a move of the window, not a tap.
    ASSERT_TRUE(Drag("DragLayoutTitleName", "ParkInfoTab6"));
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_KEYBOARD), 0);

    ASSERT_TRUE(Tap("DragLayoutTitleName"));
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_KEYBOARD), 1);

    // Another window's answer, or a name that only begins like ours, is not ours.
    Type("InfoParkText0", "Other");
    Type((Requester() + "0").c_str(), "Longer");
    Frames(2);
    EXPECT_EQ(GameParkName(), before);

    Type(Requester().c_str(), "A=B#");
    Frames(2);
    EXPECT_EQ(GameParkName(), "A_B_");
    EXPECT_EQ(std::string(window->GetName()), "A_B_");
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_WARNING), 0);

    Type(Requester().c_str(), "");
    Frames(2);
    EXPECT_EQ(GameParkName(), "A_B_");
    EXPECT_EQ(std::string(window->GetName()), "A_B_");
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_WARNING), 1);
}

// With a mouse a click on the title renames as a tap does: the title bar that shows "Click to
// rename" took no presses, which went to the window under it.
TEST_F(ParkWindow, WithAMouseAClickOnTheTitleOpensTheKeyboard) {
    PlayPark();
    PointerMode(true);
    ASSERT_NE(Open(), nullptr);
    ExpectTitleClickOpensTheKeyboard();
}

TEST_F(ParkWindow, TheStateButtonClosesAndOpensTheParkOnlyWhereAllowed) {
    PlayPark();
    uint32_t& flags = g_GameState.m_Park.m_Head.m_Flags;
    flags |= PARK_FLAG_OPEN;
    ::LoInfoPark* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(Widget("ParkInfoState"), nullptr);
    EXPECT_EQ(StatusText(), "HUD_PARK_PARK_OPEN");
    struct Step {
        bool m_Open;
        const char* m_Text;
        int m_Picture;
    };
    for (const Step& step : {Step{false, "HUD_PARK_PARK_CLOSED", 71}, Step{true, "HUD_PARK_PARK_OPEN", 70}}) {
        ASSERT_TRUE(Tap("ParkInfoState"));
        Frames(1);
        EXPECT_EQ((flags & PARK_FLAG_OPEN) != 0, step.m_Open);
        EXPECT_EQ(StatusText(), step.m_Text);
        for (int state : {GUI_BUTTON_STATE_NORMAL, GUI_BUTTON_STATE_DOWN})
            EXPECT_EQ(Button("ParkInfoState")->GetRecord(state)->m_Region, step.m_Picture) << state;
    }
    window->CloseNow();
    Frames(2);

    // Without money the park cannot be opened or closed from here, and nothing is bought.
    PlayPark(true);
    ASSERT_NE(Open(), nullptr);
    for (const char* id : {"ParkInfoState", "ParkInfoBuyLand", "ParkInfoBuyRights"})
        EXPECT_EQ(Widget(id), nullptr) << id;
    EXPECT_NE(Widget("InfoLocate"), nullptr);
    EXPECT_NE(Preview(), nullptr);
}

TEST_F(ParkWindow, ATapWithABuyToolBuysATileForSaleAndRefusesOneThatIsNot) {
    struct Tool {
        const char* m_Button;
        int m_ForSale, m_Owned;
        int32_t m_Price;
    };
    for (const Tool& tool :
         {Tool{"ParkInfoBuyLand", OWNERSHIP_LAND_FOR_SALE, OWNERSHIP_OWNED, LAND_PRICE},
          Tool{"ParkInfoBuyRights", OWNERSHIP_RIGHTS_FOR_SALE, OWNERSHIP_RIGHTS_OWNED, RIGHTS_PRICE}}) {
        SCOPED_TRACE(tool.m_Button);
        PlayPark();
        ::LoInfoPark* window = OpenOverTheMap();
        ASSERT_NE(window, nullptr);
        const std::vector<Spot> ground = Ground(3);
        ASSERT_EQ(ground.size(), 3u);
        const Spot &forSale = ground[0], &notForSale = ground[1], &dragged = ground[2];
        SetOwnership(forSale, tool.m_ForSale);
        SetOwnership(notForSale, 0);
        SetOwnership(dragged, tool.m_ForSale);

        ASSERT_TRUE(Tap(tool.m_Button));
        EXPECT_TRUE(window->IsBuyLandActive() || window->IsBuyRightsActive());
        EXPECT_TRUE(SessionBuysLand() || SessionBuysRights());
        EXPECT_FALSE(Button(tool.m_Button)->GetToggleState());
        // The park HUD opens no windows for taps while the tool runs.
        EXPECT_TRUE(Layouts()->IsParkWindowInOverlayMode());

        const int32_t cash = finance_get_cash();
        const int costs = FloatingCosts();
        TapAt(forSale.m_At);
        EXPECT_EQ(Ownership(forSale), tool.m_ForSale | tool.m_Owned);
        EXPECT_EQ(finance_get_cash(), cash - tool.m_Price);
        EXPECT_EQ(FloatingCosts(), costs + 1);
        EXPECT_EQ(LastFloatingCost(), "-" + Whole(tool.m_Price));
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_WARNING), 0);
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_PARK), 1);

        TapAt(notForSale.m_At);
        EXPECT_EQ(Ownership(notForSale), 0);
        EXPECT_EQ(finance_get_cash(), cash - tool.m_Price);
        ASSERT_EQ(CountLayoutsOfType(LAYOUT_WARNING), 1);
        auto* warning = static_cast<LoWarning*>(FindLayout(LAYOUT_WARNING));
        ASSERT_NE(warning->GetText(), nullptr);
        EXPECT_EQ(warning->GetText()->GetText(), m_Session->GetBuyRecord().m_Result.m_Text);
        EXPECT_NE(warning->GetText()->GetText(), "");

        // With a finger a drag is the view's, not a purchase.
        DragPoints(dragged.m_At, MthVector2{dragged.m_At.x + 80.0f, dragged.m_At.y});
        EXPECT_EQ(Ownership(dragged), tool.m_ForSale);
        EXPECT_EQ(finance_get_cash(), cash - tool.m_Price);
        window->CloseNow();
        Layouts()->CloseLayoutsOfType(LAYOUT_WARNING);
        Frames(2);
    }
}

TEST_F(ParkWindow, TheBuyToolsExcludeEachOtherAndEndWithATabSwitchOrACancel) {
    PlayPark();
    ::LoInfoPark* window = OpenOverTheMap();
    ASSERT_NE(window, nullptr);
    auto expect = [&](bool land, bool rights, const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(window->IsBuyLandActive(), land);
        EXPECT_EQ(window->IsBuyRightsActive(), rights);
        EXPECT_EQ(SessionBuysLand(), land);
        EXPECT_EQ(SessionBuysRights(), rights);
        EXPECT_EQ(window->HasOverlayMode(), land || rights);
        if (window->GetCurrentTab() == 0) {
            EXPECT_EQ(Button("ParkInfoBuyLand")->GetToggleState(), !land);
            EXPECT_EQ(Button("ParkInfoBuyRights")->GetToggleState(), !rights);
        }
    };
    ASSERT_TRUE(Tap("ParkInfoBuyLand"));
    expect(true, false, "land");
    ASSERT_TRUE(Tap("ParkInfoBuyRights"));
    expect(false, true, "rights after land");
    ASSERT_TRUE(Tap("ParkInfoBuyRights"));
    expect(false, false, "rights again");
    ASSERT_TRUE(Tap("ParkInfoBuyLand"));
    ASSERT_TRUE(Tap("ParkInfoTab1"));
    expect(false, false, "another tab");
    ASSERT_TRUE(Tap("ParkInfoTab0"));
    ASSERT_TRUE(Tap("ParkInfoBuyRights"));
    Hud()->CancelParkInfoModes();
    expect(false, false, "cancelled");
    ASSERT_TRUE(Tap("ParkInfoBuyLand"));
    window->CloseNow();
    Frames(2);
    EXPECT_FALSE(SessionBuysLand());
}

TEST_F(ParkWindow, APointerDragBuysEachTileOnItsWayOnce) {
    PlayPark();
    PointerMode(true);
    ::LoInfoPark* window = OpenOverTheMap();
    ASSERT_NE(window, nullptr);
    const std::vector<Spot> ground = Ground(1);
    ASSERT_EQ(ground.size(), 1u);
    const MthVector2 from = ground[0].m_At, to{from.x + 120.0f, from.y};
    constexpr int STEPS = 12;
    // Every tile the pointer passes, each once.
    std::vector<Spot> path;
    for (int i = 0; i <= STEPS; ++i) {
        Spot spot;
        const float t = float(i) / float(STEPS);
        ASSERT_TRUE(GroundAt(MthVector2{from.x + (to.x - from.x) * t, from.y}, &spot)) << i;
        if (path.empty() || path.back().m_X != spot.m_X || path.back().m_Y != spot.m_Y)
            path.push_back(spot);
    }
    ASSERT_GE(path.size(), 3u);
    // One tile on the way is not for sale: moves are refused without a word.
    const Spot refused = path[path.size() / 2];
    path.erase(path.begin() + std::ptrdiff_t(path.size() / 2));
    for (const Spot& spot : path)
        SetOwnership(spot, OWNERSHIP_LAND_FOR_SALE);
    SetOwnership(refused, 0);

    ASSERT_TRUE(Tap("ParkInfoBuyLand"));
    ASSERT_TRUE(window->IsBuyLandActive());
    const int32_t cash = finance_get_cash();
    DragPoints(from, to, STEPS);
    for (const Spot& spot : path)
        EXPECT_NE(Ownership(spot) & OWNERSHIP_OWNED, 0) << spot.m_X << "," << spot.m_Y;
    EXPECT_EQ(finance_get_cash(), cash - LAND_PRICE * int32_t(path.size()));
    EXPECT_EQ(FloatingCosts(), int(path.size()));
    EXPECT_EQ(Ownership(refused), 0);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_WARNING), 0);
    // A press there is refused aloud.
    TapAt(refused.m_At);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_WARNING), 1);
}

TEST_F(ParkWindow, ThePreviewComesBackTheFrameAfterTheGameDropsItsView) {
    PlayPark();
    ::LoInfoPark* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(Preview(), nullptr);
    const int view = Preview()->GetDrawViewIndex();
    ASSERT_GT(view, 0);
    ParkWindowRecord* record = m_Session->GetWorldInfo(Park()).m_Park;
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_AdjustedValue, view);
    // The preview looks at the park's position.
    int32_t x = 0, y = 0;
    g_GameInterface->GetViewList()->GetViewCentre(view, &x, &y);
    EXPECT_NE(x | y, 0);

    // The game lets all its views go on a mode change.
    m_Session->ReleaseView(view);
    Layouts()->ReleaseAllMiniViews();
    EXPECT_EQ(Preview()->GetDrawViewIndex(), -1);
    EXPECT_EQ(record->m_AdjustedValue, -1);
    Frames(1);
    ASSERT_NE(Preview(), nullptr);
    EXPECT_GT(Preview()->GetDrawViewIndex(), 0);
    EXPECT_EQ(record->m_AdjustedValue, Preview()->GetDrawViewIndex());
}

TEST_F(ParkWindow, TheListenerToggleOffersThePreviewAsTheSoundListener) {
    PlayPark();
    ::LoInfoPark* window = Open();
    ASSERT_NE(window, nullptr);
    GUIObject* icon = window->GetWidget(LoInfoPark::STATUS_LISTEN_ICON);
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->GetCanDraw());
    TapAt(Centre(window->GetWidget(LoInfoPark::STATUS_TEXT)));
    Frames(2);
    EXPECT_TRUE(window->IsListenerLinked());
    EXPECT_TRUE(icon->GetCanDraw());
    EXPECT_EQ(Layouts()->GetTopMiniViewId(), Preview()->GetDrawViewIndex());
    TapAt(Centre(window->GetWidget(LoInfoPark::STATUS_LISTEN_AREA)));
    Frames(1);
    EXPECT_FALSE(window->IsListenerLinked());
    EXPECT_FALSE(icon->GetCanDraw());
    EXPECT_EQ(Layouts()->GetTopMiniViewId(), 0);
    // Hidden and shown again, the window keeps the icon off.
    window->SetVisible(false);
    Frames(1);
    window->SetVisible(true);
    Frames(1);
    EXPECT_TRUE(window->GetWidget(LoInfoPark::STATUS_STATE)->GetCanDraw());
    EXPECT_FALSE(icon->GetCanDraw());
}

TEST_F(ParkWindow, ATapOnThePreviewIsATapOnTheParkInThePreviewsViewUnlessAPersonIsHeld) {
    PlayPark();
    ::LoInfoPark* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(Preview(), nullptr);
    DrawingTarget preview{};
    ASSERT_TRUE(g_GameInterface->GetViewList()->GetDrawingTarget(Preview()->GetDrawViewIndex(), &preview));
    const MthVector2 centre = Centre(Preview());
    // The preview's own buttons are not the preview.
    EXPECT_TRUE(window->MiniViewHitTest(centre));
    for (const char* id : {"ParkInfoState", "ParkInfoBuyLand", "ParkInfoBuyRights", "InfoLocate"})
        EXPECT_FALSE(window->MiniViewHitTest(Centre(Widget(id)))) << id;
    EXPECT_FALSE(window->MiniViewHitTest(MthVector2{1.0f, 1.0f}));

    LocatorPickGuard guard(record_pick);
    auto pickedInPreview = [&] { return std::count(s_PickWidths.begin(), s_PickWidths.end(), int(preview.m_Width)); };
    s_PickWidths.clear();
    s_PickPoints.clear();
    TapAt(centre);
    ASSERT_GE(pickedInPreview(), 1);
    // At the preview's own middle, however far from the screen's top the window lies.
    const size_t first =
        size_t(std::find(s_PickWidths.begin(), s_PickWidths.end(), int(preview.m_Width)) - s_PickWidths.begin());
    const MthVector2 at = s_PickPoints[first];
    EXPECT_NEAR(at.x, float(Preview()->GetViewPixelWidth()) / 2.0f, 2.0f);
    EXPECT_NEAR(at.y, float(Preview()->GetViewPixelHeight()) / 2.0f, 2.0f);

    StubLayoutShape holding;
    holding.m_Root = false;
    holding.m_BlocksWorldInput = true;
    Stub(LAYOUT_INFO_SIGN, holding);
    ASSERT_NE(Layouts()->OpenLayout(LAYOUT_INFO_SIGN, false), nullptr);
    Frames(1);
    s_PickWidths.clear();
    TapAt(centre);
    EXPECT_EQ(pickedInPreview(), 0);
}

TEST_F(ParkWindow, LocateSendsTheMainViewToTheParkAndTheMainBarToItsFirstTab) {
    PlayPark();
    Locator park = Park();
    park.m_X = 1000;
    park.m_Y = 1200;
    park.m_Z = 112;
    Hud()->GetHudGame()->OpenParkInfo(park, 0);
    Frames(2);
    ASSERT_NE(Window(), nullptr);
    ASSERT_TRUE(Tap("InfoLocate"));
    auto* bar = static_cast<StubLayout*>(FindLayout(LAYOUT_MAIN01));
    ASSERT_NE(bar, nullptr);
    ASSERT_FALSE(bar->m_Tabs.empty());
    EXPECT_EQ(bar->m_Tabs.back(), 0);
    int32_t x = 0, y = 0, z = 0;
    g_GameInterface->GetViewList()->GetViewTarget(0, &x, &y, &z);
    EXPECT_EQ(x, 1000);
    EXPECT_EQ(y, 1200);
    EXPECT_EQ(z, 112);
}

TEST_F(ParkWindow, StartingABuyToolClosesTheOpenConstructionTool) {
    PlayPark();
    ::LoInfoPark* window = Open();
    ASSERT_NE(window, nullptr);
    struct Tool {
        const char* m_Name;
        void (::HudGame::*m_Open)();
        int m_Mode;
    };
    for (const Tool& tool : {Tool{"path", &::HudGame::OpenPathTool, HUD_CONSTRUCTION_PATH},
                             Tool{"scenery", &::HudGame::OpenSceneryTool, HUD_CONSTRUCTION_SCENERY}}) {
        SCOPED_TRACE(tool.m_Name);
        (Hud()->GetHudGame()->*tool.m_Open)();
        Frames(1);
        ASSERT_EQ(Hud()->GetConstructionMode(), tool.m_Mode);
        ASSERT_TRUE(Tap("ParkInfoBuyLand"));
        EXPECT_TRUE(window->IsBuyLandActive());
        EXPECT_EQ(Hud()->GetConstructionMode(), HUD_CONSTRUCTION_NONE);
        EXPECT_EQ(Hud()->GetHudGame()->GetPathTool(), nullptr);
        EXPECT_EQ(Hud()->GetHudGame()->GetSceneryTool(), nullptr);
        ASSERT_TRUE(Tap("ParkInfoBuyLand"));
        EXPECT_FALSE(window->IsBuyLandActive());
    }
}

TEST_F(ParkWindow, ARefreshShowsTheParkOpenedElsewhere) {
    PlayPark();
    uint32_t& flags = g_GameState.m_Park.m_Head.m_Flags;
    flags &= ~uint32_t(PARK_FLAG_OPEN);
    ::LoInfoPark* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(StatusText(), "HUD_PARK_PARK_CLOSED");
    flags |= PARK_FLAG_OPEN;
    window->Refresh();
    EXPECT_EQ(StatusText(), "HUD_PARK_PARK_OPEN");
    EXPECT_EQ(Button("ParkInfoState")->GetRecord(GUI_BUTTON_STATE_NORMAL)->m_Region, 70);
}

TEST_F(ParkWindow, AScreenResizeLaysTheStatusPageOutAgain) {
    PlayPark();
    ::LoInfoPark* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(Preview(), nullptr);
    const int before = Preview()->GetViewPixelHeight();
    window->OnScreenResized();
    // The preview fills the page less its margin, and its game view follows.
    EXPECT_FLOAT_EQ(Preview()->GetWidth(), 196.0f);
    EXPECT_FLOAT_EQ(Preview()->GetHeight(), 120.0f);
    EXPECT_GT(Preview()->GetViewPixelHeight(), before);
    const GameViewBitmapInfo* info = g_GameInterface->GetViewList()->GetBitmapInfo(Preview()->GetDrawViewIndex());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->m_RequestedHeight, Preview()->GetViewPixelHeight());
}

// A window slid aside for a tool keeps its place in the tool's column through a resize, and
// slides back onto the screen: left in a big window's top right corner, then the window made
// small, it came back off the screen.
TEST_F(ParkWindow, AsideForAToolItKeepsItsPlaceThroughAResizeAndComesBackOnTheScreen) {
    struct Case {
        int m_FromWidth, m_FromHeight, m_ToWidth, m_ToHeight;
    };
    const Case cases[] = {{2560, 1440, 800, 600}, {800, 600, 1920, 1080}, {1024, 768, 720, 1280}};
    PlayPark();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.m_ToWidth) + " x " + std::to_string(c.m_ToHeight));
        ResizeScreen(c.m_FromWidth, c.m_FromHeight);
        ::LoInfoPark* window = Open();
        ASSERT_NE(window, nullptr);
        Wait(0.5f);  // opened
        GUIObject* root = window->GetRoot();
        ASSERT_NE(root, nullptr);
        // Dragged into the top right corner.
        root->SetPositionXYScaled(float(c.m_FromWidth) - root->GetWidth(), float(c.m_FromHeight) - 60.0f, false, false);
        window->OnScreenResized();
        Layouts()->ArrangeInfoLayouts(-1);
        Wait(0.5f);
        ASSERT_EQ(window->GetAnimState(), HUD_ANIM_AT_TARGET);
        const MthVector2 column = window->GetTargetPosition();
        ResizeScreen(c.m_ToWidth, c.m_ToHeight);
        Wait(0.2f);
        MthVector2 at{0.0f, 0.0f};
        root->GetPosition(&at);
        EXPECT_FLOAT_EQ(at.x, column.x);
        EXPECT_FLOAT_EQ(at.y, column.y);
        Layouts()->RestoreInfoLayouts();
        Wait(0.5f);
        ASSERT_EQ(window->GetAnimState(), HUD_ANIM_IDLE);
        ExpectOnScreen(window, c.m_ToWidth, c.m_ToHeight);
        window->CloseNow();
        Frames(2);
    }
}

// A window the player left alone stays put through resizes: each shrink used to carry it
// lower (and a clamp at the left edge to the right on the way back), so shrinking and growing
// back never returned it to where it was.
TEST_F(ParkWindow, ShrinkingAndGrowingTheScreenBackReturnsTheWindowToItsPlace) {
    PlayPark();
    ::LoInfoPark* window = Open();
    ASSERT_NE(window, nullptr);
    Wait(0.5f);  // opened
    GUIObject* root = window->GetRoot();
    ASSERT_NE(root, nullptr);
    // Near the top left corner, as a player leaves it.
    const float s = Engine()->GetUIScale();
    root->SetPositionXYScaled(s * root->GetWidth() / 2.0f + 4.0f, 768.0f - s * 70.0f, false, false);
    const MthVector2 home = position_of(root);
    struct Size {
        int m_Width, m_Height;
    };
    const Size sizes[] = {{1000, 740}, {960, 700}, {1024, 768}, {900, 650}, {1024, 768}, {800, 600}, {1024, 768}};
    for (const Size& size : sizes) {
        SCOPED_TRACE(std::to_string(size.m_Width) + " x " + std::to_string(size.m_Height));
        ResizeScreen(size.m_Width, size.m_Height);
        Wait(0.2f);
        ExpectOnScreen(window, size.m_Width, size.m_Height);
        if (size.m_Width == 1024 && size.m_Height == 768) {
            EXPECT_FLOAT_EQ(position_of(root).x, home.x);
            EXPECT_FLOAT_EQ(position_of(root).y, home.y);
        }
    }
    // Moved by the player, it stays where it was put when the screen grows back.
    ResizeScreen(900, 650);
    root->SetPositionXYScaled(500.0f, 300.0f, false, false);
    ResizeScreen(1024, 768);
    EXPECT_FLOAT_EQ(position_of(root).x, 500.0f / 900.0f * 1024.0f);
    EXPECT_FLOAT_EQ(position_of(root).y, 300.0f / 650.0f * 768.0f);
}

// Left at the top right of a wide screen and the screen made small, the window's close button
// comes out clear of the corner controls (it had lain under the magnifier), the window whole.
TEST_F(ParkWindow, AResizeLeavesTheCloseButtonClearOfTheCornerControls) {
    PlayPark();
    ::LoInfoPark* window = Open();
    ASSERT_NE(window, nullptr);
    Wait(0.5f);
    GUIObject* root = window->GetRoot();
    ASSERT_NE(root, nullptr);
    const float s = Engine()->GetUIScale();
    // Its right end at the screen's, just under the corner block.
    const float cornerHeight = build_bar_corner().m_Height;
    root->SetPositionXYScaled(1024.0f - s * root->GetWidth() / 2.0f, 768.0f - s * (cornerHeight + 12.0f), false, false);
    struct Size {
        int m_Width, m_Height;
    };
    for (const Size size : {Size{800, 600}, Size{720, 560}}) {
        SCOPED_TRACE(std::to_string(size.m_Width) + " x " + std::to_string(size.m_Height));
        ResizeScreen(size.m_Width, size.m_Height);
        Wait(0.2f);
        ExpectOnScreen(window, size.m_Width, size.m_Height);
        const float us = Engine()->GetUIScale();
        MthVector2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
        window->GetFrame().m_Close->GetClipBounds(&min, &max);
        const bool underCorner = max.x > float(size.m_Width) - BUILD_BAR_CORNER_WIDTH * us &&
                                 max.y > float(size.m_Height) - build_bar_corner().m_Height * us;
        EXPECT_FALSE(underCorner) << "close button at " << min.x << "," << min.y << " - " << max.x << "," << max.y;
    }
}

TEST_F(ParkWindow, RaiseOrOpenRaisesTheOpenWindowAndKeepsToSeven) {
    PlayPark();
    ::LoInfoPark* window = Open();
    ASSERT_NE(window, nullptr);
    static int opened = 0;
    opened = 0;
    auto opener = [](void*) -> HudLayout* {
        ++opened;
        return nullptr;
    };
    EXPECT_EQ(info_raise_or_open(window->GetSubject(), opener, nullptr), window);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_PARK), 1);

    // Six pinned screens beside the park window: a new subject closes the park window (the
    // oldest) to make room; with seven pinned nothing opens.
    StubLayoutShape pinned;
    pinned.m_Category = HUD_CATEGORY_INFO;
    Stub(LAYOUT_INFO_BANNER, pinned);
    for (int i = 0; i < 6; ++i)
        ASSERT_NE(Layouts()->OpenLayout(LAYOUT_INFO_BANNER, false), nullptr);
    Frames(1);
    info_raise_or_open(0x1234u, opener, nullptr);
    Frames(1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_PARK), 0);
    ASSERT_NE(Layouts()->OpenLayout(LAYOUT_INFO_BANNER, false), nullptr);
    Frames(1);
    EXPECT_EQ(info_raise_or_open(0x1234u, opener, nullptr), nullptr);
    EXPECT_EQ(opened, 1);
}

TEST_F(ParkWindow, ReplyNamesAreComparedWhole) {
    char name[24];
    EXPECT_TRUE(info_subject_name(name, sizeof name, "InfoParkText%llX", 0xAB12u));
    EXPECT_STREQ(name, "InfoParkTextAB12");
    EXPECT_TRUE(info_is_own_name("InfoParkTextAB12", "InfoParkText%llX", 0xAB12u));
    for (const char* other : {"InfoParkTextAB1", "InfoParkTextAB120", "InfoParkTextab12", "InfoParkEnterNameAB12", ""})
        EXPECT_FALSE(info_is_own_name(other, "InfoParkText%llX", 0xAB12u)) << other;
    EXPECT_FALSE(info_is_own_name(nullptr, "InfoParkText%llX", 0xAB12u));
    // A name that does not fit is no name.
    char small[8];
    EXPECT_FALSE(info_subject_name(small, sizeof small, "InfoParkText%llX", 0xAB12u));
    EXPECT_STREQ(small, "");
}

TEST(ParkWindowHoldRepeat, StepsAfterHalfASecondThenEveryTenthAndTheReleaseAddsNone) {
    GUIObject* plus = reinterpret_cast<GUIObject*>(uintptr_t(0x10));
    InfoHoldRepeat hold;
    // A plain tap steps once, on the release.
    hold.Press(plus);
    EXPECT_EQ(hold.Update(0.1f), nullptr);
    EXPECT_TRUE(hold.TakeActivation());
    EXPECT_EQ(hold.Update(1.0f), nullptr);

    hold.Press(plus);
    int steps = 0;
    float firstAt = -1.0f;
    for (int frame = 1; frame <= 50; ++frame) {  // 1 s in 20 ms frames
        if (hold.Update(0.02f) == plus) {
            ++steps;
            if (firstAt < 0.0f)
                firstAt = 0.02f * float(frame);
        }
    }
    EXPECT_GE(firstAt, 0.5f);  // the frame whose summed time passes 0.5 s
    EXPECT_LT(firstAt, 0.55f);
    EXPECT_GE(steps, 5);
    EXPECT_LE(steps, 6);
    EXPECT_FALSE(hold.TakeActivation());

    // A cancelled hold repeats no more.
    hold.Press(plus);
    hold.Cancel();
    EXPECT_EQ(hold.Update(1.0f), nullptr);
}

}  // namespace

namespace {

// The park window opened by the main bar's park button, with the controller bindings the game
// makes at start-up (the desktop's keys live in the same table).
class ParkWindowFromTheBar : public PlayedParkHarness {
protected:
    ParkWindowFromTheBar() { StubRootless({LAYOUT_MAIN02}); }
    void SetUp() override {
        PlayedParkHarness::SetUp();
        test_park_clear();
        TestParkBuilder builder(m_Dir.Path());
        ASSERT_TRUE(builder.Build());
        Engine()->GamepadInitBindings(76);
        StartPlayedPark(false);
        m_Session->SetPaused(true);
        PointerMode(true);
    }
    ::LoInfoPark* Window() const { return static_cast<::LoInfoPark*>(FindLayout(LAYOUT_INFO_PARK)); }
    ::LoMain01* Bar() const { return static_cast<::LoMain01*>(FindLayout(LAYOUT_MAIN01)); }
};

}  // namespace

// With a mouse the pointer stays on the park button the player clicked, at 1280 x 720 and at
// 2560 x 1440 (two pixels to a point): the window brought it onto its title, where the title's
// "Click to rename" tip came up while the player's mouse lay on the top bar. A controller's
// pointer is still brought onto the window.
TEST_F(ParkWindowFromTheBar, TheParkButtonClickedWithAMouseLeavesThePointerOnIt) {
    const struct {
        int m_Width, m_Height;
        float m_ContentScale;
        bool m_Mouse;
    } cases[] = {{1280, 720, 1.0f, true}, {2560, 1440, 2.0f, true}, {2560, 1440, 2.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.m_Width) + (c.m_Mouse ? " mouse" : " controller"));
        Engine()->GetConfig().m_ContentScale = c.m_ContentScale;
        ResizeScreen(c.m_Width, c.m_Height);
        GUIObject* button = Widget("Main01Park");
        ASSERT_NE(button, nullptr);
        const MthVector2 at = Centre(button);
        MousePressRelease(at, at);
        if (!c.m_Mouse) {
            // The controller's stick and button did the same.
            Layouts()->CloseLayoutsOfType(LAYOUT_INFO_PARK);
            Frames(2);
            Engine()->SetPointerMouseDriven(false);
            Bar()->OnEvent(button, GUI_EVENT_RELEASE);
        }
        Frames(2);
        ASSERT_NE(Window(), nullptr);
        const MthVector2 pointer = Engine()->GetPointerPosition();
        if (c.m_Mouse) {
            EXPECT_EQ(pointer.x, at.x);
            EXPECT_EQ(pointer.y, at.y);
        } else {
            Gui()->RefreshAllLayouts(true);
            EXPECT_TRUE(Window()->HitTest(pointer)) << pointer.x << ", " << pointer.y;
        }
        Layouts()->CloseLayoutsOfType(LAYOUT_INFO_PARK);
        Frames(2);
    }
}
