// The map window's editor tools in the scenario editor's landscape stage, on the new scenario's
// flat land: taps on the park view place and apply the land, entrance and guest tools, the map
// size buttons grow and shrink the map within its limits, and a map tool gives way to every
// other construction tool. In the track designer the map has no tools.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/core/editor_map_tools.h"
#include "game/core/game_text.h"
#include "game/core/locator.h"
#include "game/map/land_ownership.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "game/paint/game_view_list.h"
#include "game/paint/paint_session_types.h"
#include "game/paint/palette.h"
#include "game/paint/sprite_data.h"
#include "game/paint/view_pick.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIManager.h"
#include "gui/GUIMapView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "hud/LoTextSelector.h"
#include "hud/LoWarning.h"
#include "hud/screens/info/LoMap.h"
#include "tests/hud/screens/editor/EditorHarness.h"

namespace {

constexpr int TX = 40;
constexpr int TY = 40;

// The fixture's entrance object has no pictures, so the park view never finds it: the entrance
// tool's pick (mask 0x8001) is answered with the entrance on (TX, TY) while there is one.
constexpr uint32_t ENTRANCE_PICK = 0x8001;
InteractionRecord s_EntranceHit{};
const InteractionRecord* entrance_pick(const DrawingTarget& view, int32_t ignored, uint32_t rotation, uint16_t flags,
                                       int32_t x, int32_t y, uint32_t mask, Locator* out) {
    if (mask == ENTRANCE_PICK && s_EntranceHit.m_Element != nullptr)
        return &s_EntranceHit;
    return view_pick_paint(view, ignored, rotation, flags, x, y, mask, out);
}

class EditorMapTools : public EditorHarness {
protected:
    // The landscape stage of a new scenario, the main view over (TX, TY). The game's images are
    // in, since the park view's picks go by what is drawn. Touch mode unless a test asks.
    void EnterLandscape(bool pointer = false) {
        std::ifstream in(std::string(PW_RESOURCE_DIR_DEFAULT) + "/g1.dat", std::ios::binary);
        m_SpriteData.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        ASSERT_EQ(sprite_data_load_bytes(m_SpriteData.data(), m_SpriteData.size()), 1) << sprite_data_last_error();
        palette_set_default();
        // The game's texts, for the refusals.
        std::ifstream text(std::string(PW_RESOURCE_DIR_DEFAULT) + "/English.lng", std::ios::binary);
        m_Language.assign(std::istreambuf_iterator<char>(text), std::istreambuf_iterator<char>());
        ASSERT_TRUE(load_language_file_bytes(m_Language.data(), m_Language.size()));
        EnterScenarioEditor();
        if (HasFatalFailure())
            return;
        PointerMode(pointer);
        SelectRequiredObjects();
        Editor()->NextStage();
        Frames(2);
        ASSERT_EQ(Record().m_Stage, EDITOR_STAGE_LANDSCAPE);
        Frames(2);
        CentreOn(TX, TY);
    }
    void CentreOn(int tx, int ty) {
        g_GameInterface->GetViewList()->SetViewCentre(0, tx * 32 + 16, ty * 32 + 16, Base(tx, ty) * 8,
                                                      GAME_VIEW_MOVE_JUMP, 1);
        Frames(1);
    }
    LoMap* OpenMap() {
        if (FindLayout(LAYOUT_MAP) == nullptr)
            Layouts()->OpenLayout(LAYOUT_MAP, false);
        Frames(2);
        Gui()->RefreshAllLayouts(true);
        return Map();
    }
    LoMap* Map() const { return static_cast<LoMap*>(FindLayout(LAYOUT_MAP)); }
    // The ownership pop-up as a mouse click on its list button opens it, left open for the keys.
    LoTextSelector* ClickOwnershipList() {
        const MthVector2 button = Centre(Slot(LoMap::OWNERSHIP_LIST_SLOT));
        MousePressRelease(button, button);
        Frames(2);
        return static_cast<LoTextSelector*>(FindLayout(LAYOUT_TEXT_SELECTOR));
    }
    // Where the park view shows the test tile: it moves when the view scrolls.
    bool TestTileInView(int32_t* x, int32_t* y) {
        return m_Session->WorldToViewPoint(0, TX * 32 + 16, TY * 32 + 16, Base(TX, TY) * 8, x, y);
    }
    GUIObject* Slot(int slot) const { return Map() != nullptr ? Map()->GetWidget(slot) : nullptr; }
    bool Drawn(int slot) const { return Slot(slot) != nullptr && Slot(slot)->GetCanDraw(); }
    std::string Label(int slot) const {
        GUIText* label = nullptr;
        if (auto* frame = dynamic_cast<GUIButtonFrame*>(Slot(slot)))
            label = frame->GetLabel();
        else if (auto* bar = dynamic_cast<GUIButtonBar*>(Slot(slot)))
            label = bar->GetLabel();
        return label != nullptr ? label->GetText() : "";
    }

    static int Base(int tx, int ty) {
        const TileElement* surface = map_get_surface_element_at(tx * 32, ty * 32);
        return surface != nullptr ? tile_element_get_base(surface) : 0;
    }
    static int Ownership(int tx, int ty) {
        const TileElement* surface = map_get_surface_element_at(tx * 32, ty * 32);
        return surface != nullptr ? surface_element_get_ownership(surface) & OWNERSHIP_VALUE_MASK : -1;
    }
    static const TileElement* ParkEntranceAt(int tx, int ty) {
        for (TileElement* e = map_get_first_element_at(tx * 32, ty * 32); e != nullptr; e = map_next_element(e))
            if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_ENTRANCE &&
                entrance_element_get_entrance_kind(e) == ENTRANCE_KIND_PARK_ENTRANCE && !tile_element_is_ghost(e))
                return e;
        return nullptr;
    }
    // Where the middle of a tile's surface shows, as touches give it (y up).
    MthVector2 TilePoint(int tx, int ty) const {
        int32_t sx = 0;
        int32_t sy = 0;
        EXPECT_TRUE(m_Session->WorldToViewPoint(0, tx * 32 + 16, ty * 32 + 16, Base(tx, ty) * 8, &sx, &sy));
        return MthVector2{float(sx), float(m_Options.m_ScreenHeight - 1 - sy)};
    }

    void TapTile(int tx, int ty) { TapAt(TilePoint(tx, ty)); }
    void TapSlot(int slot) {
        Gui()->RefreshAllLayouts(true);
        ASSERT_NE(Slot(slot), nullptr) << slot;
        TapAt(Centre(Slot(slot)));
    }
    int Warnings(const char* text) { return Logs().Count(std::string("warning (2.0 s): ") + text); }

    ~EditorMapTools() override { game_text_unload_language(); }

    std::vector<uint8_t> m_SpriteData;
    std::vector<char> m_Language;
};

TEST_F(EditorMapTools, OwnershipTapPlacesTheMarkerASecondTapAppliesAndTheSizeButtonsFollowIt) {
    EnterLandscape();
    ASSERT_FALSE(HasFatalFailure());
    LoMap* map = OpenMap();
    ASSERT_NE(map, nullptr);
    // The map opens with the land tool and its panel.
    ASSERT_TRUE(map->AreEditorToolsShown());
    EXPECT_EQ(map->GetToolMode(), LoMap::TOOL_LAND);
    EXPECT_EQ(editor_ownership_tool().m_Active, 1);
    EXPECT_FLOAT_EQ(map->GetPageHeight(), 214.0f);
    EXPECT_EQ(Label(LoMap::LAND_ACTION_SLOT), "(HUD_SCENERY_SELECT_POSITION)");
    EXPECT_FALSE(Drawn(LoMap::TOOL_SMALLER_SLOT));
    EXPECT_FALSE(Drawn(LoMap::TOOL_LARGER_SLOT));

    // "Land for sale" from the pop-up.
    TapSlot(LoMap::OWNERSHIP_LIST_SLOT);
    char prefix[64];
    map->OwnershipPopupPrefix(prefix, sizeof prefix);
    ASSERT_TRUE(Choose(prefix, 3));
    EXPECT_EQ(Record().m_OwnershipType, 3);
    EXPECT_EQ(Label(LoMap::OWNERSHIP_LIST_SLOT), "HUD_MAP_LAND_FOR_SALE");
    Wait(0.5f);  // the pop-up gone
    EXPECT_EQ(Editor()->GetStateRecord(), &Record());

    // An answer for a row the list does not hold leaves the type as it is.
    for (const char* row : {"TextSelector5", "TextSelector63"}) {
        GUIObject* stray = lo_box_spawn(GUITYPE_VIEW, 1);
        ASSERT_NE(stray, nullptr);
        stray->SetId((std::string(prefix) + row).c_str());
        Layouts()->BroadcastGuiEvent(stray, GUI_EVENT_RELEASE);
        lo_box_destroy(stray);
        EXPECT_EQ(Record().m_OwnershipType, 3) << row;
    }

    TapTile(TX, TY);
    EXPECT_TRUE(map->IsToolPositionValid());
    EXPECT_EQ(Record().m_LandToolX / 32, TX);
    EXPECT_EQ(Record().m_LandToolY / 32, TY);
    EXPECT_EQ(Ownership(TX, TY), 0) << "the first tap only places the marker";
    EXPECT_EQ(Label(LoMap::LAND_ACTION_SLOT), "HUD_MAP_UPDATE_OWNERSHIP");
    TapTile(TX, TY);
    EXPECT_EQ(Ownership(TX, TY), OWNERSHIP_LAND_FOR_SALE);
    EXPECT_EQ(Ownership(TX + 1, TY), 0);
    // Elsewhere: the marker moves, nothing is applied.
    TapTile(TX + 3, TY);
    EXPECT_EQ(Record().m_LandToolX / 32, TX + 3);
    EXPECT_EQ(Ownership(TX + 3, TY), 0);

    // With a marker: larger up to 8, smaller down to 1, each gone at its end.
    EXPECT_FALSE(Drawn(LoMap::TOOL_SMALLER_SLOT));
    EXPECT_TRUE(Drawn(LoMap::TOOL_LARGER_SLOT));
    for (int size = 2; size <= 8; ++size) {
        TapSlot(LoMap::TOOL_LARGER_SLOT);
        EXPECT_EQ(map->GetToolSize(), size);
    }
    EXPECT_TRUE(Drawn(LoMap::TOOL_SMALLER_SLOT));
    EXPECT_FALSE(Drawn(LoMap::TOOL_LARGER_SLOT));
    EXPECT_EQ(editor_ownership_tool().m_Size, 8);
    for (int size = 7; size >= 1; --size)
        TapSlot(LoMap::TOOL_SMALLER_SLOT);
    EXPECT_EQ(map->GetToolSize(), 1);
    EXPECT_FALSE(Drawn(LoMap::TOOL_SMALLER_SLOT));
    EXPECT_TRUE(Drawn(LoMap::TOOL_LARGER_SLOT));
}

TEST_F(EditorMapTools, OwnershipPointerFollowsTheMouseAndADragPaintsEveryTile) {
    EnterLandscape(true);
    ASSERT_FALSE(HasFatalFailure());
    LoMap* map = OpenMap();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(Record().m_OwnershipType, 1);  // land owned

    const MthVector2 from = TilePoint(TX, TY);
    MoveMouse(from.x, from.y);
    Frames(2);
    EXPECT_TRUE(map->IsToolPositionValid());
    EXPECT_EQ(Record().m_LandToolX / 32, TX);
    EXPECT_EQ(Ownership(TX, TY), 0) << "hovering applies nothing";

    // Pressed at TX, dragged over to TX + 4 and a little beyond.
    const MthVector2 to = TilePoint(TX + 5, TY);
    const int slot = Engine()->TouchAddPosition(&from, -1);
    ASSERT_GE(slot, 0);
    Frames(1);
    constexpr int STEPS = 40;
    for (int i = 1; i <= STEPS; ++i) {
        const float t = float(i) / float(STEPS);
        const MthVector2 at{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        MoveMouse(at.x, at.y);
        Engine()->TouchMovePosition(slot, &at);
        Frames(1);
    }
    Up(slot);
    for (int x = TX; x <= TX + 4; ++x)
        EXPECT_EQ(Ownership(x, TY), OWNERSHIP_OWNED) << x;
    EXPECT_EQ(Ownership(TX - 1, TY), 0);
    EXPECT_EQ(Ownership(TX, TY + 1), 0);
    EXPECT_EQ(Logs().Count("HudManager: warning"), 0);
}

TEST_F(EditorMapTools, OwnershipPopUpAnswersTheArrowKeysAndReturnAfterAClick) {
    EnterLandscape(true);
    ASSERT_FALSE(HasFatalFailure());
    LoMap* map = OpenMap();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(Record().m_OwnershipType, 1);  // land owned
    LoTextSelector* popup = ClickOwnershipList();
    ASSERT_NE(popup, nullptr);
    int32_t viewX = 0, viewY = 0, afterX = 0, afterY = 0;
    ASSERT_TRUE(TestTileInView(&viewX, &viewY));
    struct Step {
        int m_Key;
        int m_Hovered;  // the highlighted row after it
    };
    // From the ticked row down, past the last (it stays), and back up past the first.
    const Step steps[] = {{40, 2}, {40, 3}, {40, 4}, {40, 4}, {38, 3}, {38, 2},
                          {38, 1}, {38, 0}, {38, 0}, {40, 1}, {40, 2}};
    for (const Step& step : steps) {
        KeyCode(step.m_Key);
        ASSERT_EQ(FindLayout(LAYOUT_TEXT_SELECTOR), popup);
        EXPECT_EQ(popup->GetHoveredIndex(), step.m_Hovered) << step.m_Key;
    }
    // The keys went to the pop-up, not to the park view behind it.
    ASSERT_TRUE(TestTileInView(&afterX, &afterY));
    EXPECT_EQ(afterX, viewX);
    EXPECT_EQ(afterY, viewY);
    EXPECT_EQ(Record().m_OwnershipType, 1) << "moving picks nothing";
    KeyCode(HudLayoutManager::CONFIRM_KEY);
    Wait(0.5f);
    EXPECT_EQ(Record().m_OwnershipType, 2);
    EXPECT_EQ(FindLayout(LAYOUT_TEXT_SELECTOR), nullptr);
}

// A key a player taps stays down for frames after its press moved the highlight: the park
// behind the pop-up scrolled for as long as it was held.
TEST_F(EditorMapTools, OwnershipPopUpKeepsTheParkStillWhileAnArrowIsHeld) {
    EnterLandscape(true);
    ASSERT_FALSE(HasFatalFailure());
    LoMap* map = OpenMap();
    ASSERT_NE(map, nullptr);
    LoTextSelector* popup = ClickOwnershipList();
    ASSERT_NE(popup, nullptr);
    int32_t viewX = 0, viewY = 0, afterX = 0, afterY = 0;
    ASSERT_TRUE(TestTileInView(&viewX, &viewY));
    struct Held {
        int m_Key;
        int m_Hovered;
    };
    for (const Held& held : {Held{40, 2}, Held{40, 3}, Held{38, 2}}) {
        Engine()->KeyPressed(held.m_Key, 0);
        Frames(6);
        Engine()->KeyReleased(held.m_Key, 0);
        Frames(1);
        ASSERT_EQ(FindLayout(LAYOUT_TEXT_SELECTOR), popup);
        EXPECT_EQ(popup->GetHoveredIndex(), held.m_Hovered) << held.m_Key;
        ASSERT_TRUE(TestTileInView(&afterX, &afterY));
        EXPECT_EQ(afterX, viewX) << held.m_Key;
        EXPECT_EQ(afterY, viewY) << held.m_Key;
    }
    // Closed, the arrows scroll the park again.
    Layouts()->CloseLayoutsOfType(LAYOUT_TEXT_SELECTOR);
    Frames(2);
    Engine()->KeyPressed(40, 0);
    Frames(6);
    Engine()->KeyReleased(40, 0);
    Frames(1);
    ASSERT_TRUE(TestTileInView(&afterX, &afterY));
    EXPECT_NE(afterY, viewY);
}

TEST_F(EditorMapTools, MapSizeHoldingPlusRepeatsAndEachEndRefusesOncePerPress) {
    EnterLandscape();
    ASSERT_FALSE(HasFatalFailure());
    LoMap* map = OpenMap();
    ASSERT_NE(map, nullptr);
    while (Record().m_MapSize < 240)
        ASSERT_TRUE(m_Session->ChangeMapSize(1)->m_Accepted);

    // A tap: one tile.
    TapSlot(LoMap::MAP_LARGER_SLOT);
    EXPECT_EQ(Record().m_MapSize, 241);
    auto* size = GUIText::FromObject(Slot(LoMap::SIZE_TEXT_SLOT));
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->GetText(), "241x241");

    // Held: nothing for half a second, then a tile every 0.1 s; the release adds none.
    Gui()->RefreshAllLayouts(true);
    const int held = Down(Centre(Slot(LoMap::MAP_LARGER_SLOT)));
    Wait(0.45f);
    EXPECT_EQ(Record().m_MapSize, 241);
    Wait(1.0f);
    const int grown = Record().m_MapSize - 241;
    EXPECT_GE(grown, 9);
    EXPECT_LE(grown, 11);
    // On to the largest map: refused there, and shown once however long it is held.
    Wait(1.0f);
    EXPECT_EQ(Record().m_MapSize, 256);
    Up(held);
    EXPECT_EQ(Record().m_MapSize, 256);
    EXPECT_EQ(Warnings("The map cannot get any bigger"), 1);
    EXPECT_EQ(size->GetText(), "256x256");
    // A new press may warn again.
    TapSlot(LoMap::MAP_LARGER_SLOT);
    EXPECT_EQ(Warnings("The map cannot get any bigger"), 2);

    while (Record().m_MapSize > 50)
        ASSERT_TRUE(m_Session->ChangeMapSize(-1)->m_Accepted);
    TapSlot(LoMap::MAP_SMALLER_SLOT);
    EXPECT_EQ(Record().m_MapSize, 50);
    EXPECT_EQ(Warnings("The map cannot get any smaller"), 1);
}

TEST_F(EditorMapTools, MapSizeIsAskedOnlyWithinTheSizesAMapMayHave) {
    EditorStateRecord record{};
    for (const auto& [tiles, allowed] : {std::pair{49, false}, std::pair{50, true}, std::pair{150, true},
                                         std::pair{256, true}, std::pair{257, false}, std::pair{-1, false}}) {
        record.m_MapSize = tiles;
        EXPECT_EQ(LoMap::MapSizeStepAllowed(&record), allowed) << tiles;
    }
    EXPECT_FALSE(LoMap::MapSizeStepAllowed(nullptr));
    EXPECT_STREQ(LoMap::OwnershipText(3), "HUD_MAP_LAND_FOR_SALE");
    EXPECT_STREQ(LoMap::OwnershipText(5), "Unknown");
    EXPECT_STREQ(LoMap::OwnershipText(-1), "Unknown");
}

TEST_F(EditorMapTools, EntrancePlacedByTheSecondTapRemovedFromOverItAndRotatedWithoutANegativeDirection) {
    EnterLandscape();
    ASSERT_FALSE(HasFatalFailure());
    LoMap* map = OpenMap();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(Tap("MapTabEntrance"));
    EXPECT_EQ(map->GetToolMode(), LoMap::TOOL_ENTRANCE);
    EXPECT_EQ(editor_ownership_tool().m_Active, 0);
    EXPECT_FLOAT_EQ(map->GetPageHeight(), 170.0f);
    EXPECT_FALSE(Drawn(LoMap::ENTRANCE_ROTATE_SLOT));
    EXPECT_TRUE(Drawn(LoMap::ENTRANCE_PLACE_SLOT));
    EXPECT_FALSE(Drawn(LoMap::ENTRANCE_REMOVE_SLOT));

    TapTile(TX, TY);
    ASSERT_TRUE(map->IsToolPositionValid());
    EXPECT_EQ(Record().m_EntranceToolState, 1);
    EXPECT_EQ(Record().m_EntranceGhostX / 32, TX);
    EXPECT_EQ(ParkEntranceAt(TX, TY), nullptr) << "a ghost only";
    EXPECT_EQ(Label(LoMap::ENTRANCE_PLACE_SLOT), "HUD_MAP_PLACE_PARK_ENTRANCE");
    // A quarter turn back from 0 is 3.
    ASSERT_EQ(Record().m_EntranceDirection, 0);
    TapSlot(LoMap::ENTRANCE_ROTATE_SLOT);
    EXPECT_EQ(Record().m_EntranceDirection, 3);

    TapTile(TX, TY);
    const TileElement* entrance = ParkEntranceAt(TX, TY);
    ASSERT_NE(entrance, nullptr);
    EXPECT_EQ(entrance_element_get_direction(entrance), 3);
    // Placed: the next needs a new position.
    EXPECT_FALSE(map->IsToolPositionValid());
    EXPECT_EQ(Label(LoMap::ENTRANCE_PLACE_SLOT), "(HUD_SCENERY_SELECT_POSITION)");

    // Over it the remove button stands in for place, and removes it.
    LocatorPickGuard guard(entrance_pick);
    s_EntranceHit = InteractionRecord{PAINT_KIND_PARK_ENTRANCE, uint16_t(TX * 32), uint16_t(TY * 32),
                                      const_cast<TileElement*>(entrance)};
    TapTile(TX, TY);
    s_EntranceHit = InteractionRecord{};
    EXPECT_EQ(Record().m_EntranceToolState, 2);
    EXPECT_TRUE(map->IsEntranceRemoveMode());
    EXPECT_FALSE(Drawn(LoMap::ENTRANCE_PLACE_SLOT));
    EXPECT_TRUE(Drawn(LoMap::ENTRANCE_REMOVE_SLOT));
    TapSlot(LoMap::ENTRANCE_REMOVE_SLOT);
    EXPECT_EQ(ParkEntranceAt(TX, TY), nullptr);
    EXPECT_FALSE(map->IsToolPositionValid());
    EXPECT_FALSE(map->IsEntranceRemoveMode());
    EXPECT_TRUE(Drawn(LoMap::ENTRANCE_PLACE_SLOT));
}

TEST_F(EditorMapTools, GuestsStartOnlyOnLandOutsideTheParkAndRotateTheStoredDirection) {
    EnterLandscape();
    ASSERT_FALSE(HasFatalFailure());
    LoMap* map = OpenMap();
    ASSERT_NE(map, nullptr);
    // Park land on the 3 x 3 tiles about (TX, TY).
    TapTile(TX, TY);
    TapSlot(LoMap::TOOL_LARGER_SLOT);
    TapSlot(LoMap::TOOL_LARGER_SLOT);
    TapTile(TX, TY);
    for (int y = TY - 1; y <= TY + 1; ++y)
        for (int x = TX - 1; x <= TX + 1; ++x)
            ASSERT_EQ(Ownership(x, y), OWNERSHIP_OWNED) << x << ", " << y;

    ASSERT_TRUE(Tap("MapTabGuest"));
    EXPECT_EQ(map->GetToolMode(), LoMap::TOOL_GUESTS);
    EXPECT_FLOAT_EQ(map->GetPageHeight(), 170.0f);
    TapTile(TX, TY);
    EXPECT_EQ(uint32_t(Record().m_GuestStartX), EDITOR_GUEST_START_NONE);
    EXPECT_FALSE(map->IsToolPositionValid());
    EXPECT_EQ(Label(LoMap::GUEST_SET_SLOT), "(HUD_MAP_SELECT_START_POSITION)");

    TapTile(TX + 3, TY);
    EXPECT_EQ(Record().m_GuestStartX / 32, TX + 3);
    EXPECT_TRUE(map->IsToolPositionValid());
    EXPECT_EQ(Label(LoMap::GUEST_SET_SLOT), "HUD_MAP_SET_GUEST_START_POSITION");
    ASSERT_EQ(map->GetGuestStartDirection(), 0);
    TapSlot(LoMap::GUEST_ROTATE_SLOT);
    EXPECT_EQ(map->GetGuestStartDirection(), 3);
    EXPECT_EQ(editor_guest_spawn_tool().m_Direction, 3);
    EXPECT_EQ(Record().m_GuestStartX / 32, TX + 3);

    TapSlot(LoMap::GUEST_SET_SLOT);
    ASSERT_TRUE(map_spawn_point_exists(0));
    EXPECT_EQ(map_get_spawn_point(0)->m_Direction, 3);
    EXPECT_EQ(map_get_spawn_point(0)->m_X / 32, TX + 3);
    EXPECT_FALSE(map->IsToolPositionValid());
}

TEST_F(EditorMapTools, ExclusivityThePathToolEndsTheLandToolAndTheLandToolClosesThePathTool) {
    EnterLandscape();
    ASSERT_FALSE(HasFatalFailure());
    LoMap* map = OpenMap();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->GetToolMode(), LoMap::TOOL_LAND);
    TapTile(TX, TY);
    ASSERT_TRUE(map->IsToolPositionValid());

    // The path tool takes over: the land tool ends and the panel empties.
    Editor()->OpenPathTool();
    ASSERT_NE(Editor()->GetPathTool(), nullptr);
    Frames(2);
    EXPECT_EQ(map->GetToolMode(), LoMap::TOOL_NONE);
    EXPECT_EQ(editor_ownership_tool().m_Active, 0);
    EXPECT_EQ(Slot(LoMap::TOOL_PANEL_SLOT), nullptr);
    EXPECT_FLOAT_EQ(map->GetPageHeight(), 148.0f);
    // And the map's tool closes the path tool.
    ASSERT_TRUE(Tap("MapTabLand"));
    EXPECT_EQ(map->GetToolMode(), LoMap::TOOL_LAND);
    EXPECT_EQ(Editor()->GetPathTool(), nullptr);
    EXPECT_EQ(Hud()->GetConstructionMode(), HUD_CONSTRUCTION_NONE);
}

TEST_F(EditorMapTools, ExclusivityATabSwitchThePressedActiveToolAndTheWindowEndTheMapTool) {
    EnterLandscape();
    ASSERT_FALSE(HasFatalFailure());
    LoMap* map = OpenMap();
    ASSERT_NE(map, nullptr);
    // Pressing the active tool switches it off.
    ASSERT_TRUE(Tap("MapTabLand"));
    EXPECT_EQ(map->GetToolMode(), LoMap::TOOL_NONE);
    EXPECT_EQ(editor_ownership_tool().m_Active, 0);
    EXPECT_EQ(Slot(LoMap::TOOL_PANEL_SLOT), nullptr);
    EXPECT_FLOAT_EQ(map->GetPageHeight(), 148.0f);

    // A tab switch ends the tool; back on the map tab none is active.
    ASSERT_TRUE(Tap("MapTabEntrance"));
    ASSERT_EQ(map->GetToolMode(), LoMap::TOOL_ENTRANCE);
    TapTile(TX, TY);
    ASSERT_EQ(Record().m_EntranceToolState, 1);
    ASSERT_TRUE(Tap("MapTab1"));
    EXPECT_EQ(map->GetToolMode(), LoMap::TOOL_NONE);
    EXPECT_EQ(Record().m_EntranceGhostX, -1);
    EXPECT_EQ(Widget("MapTabLand"), nullptr);
    ASSERT_TRUE(Tap("MapTab0"));
    EXPECT_EQ(map->GetToolMode(), LoMap::TOOL_NONE);
    EXPECT_EQ(Slot(LoMap::TOOL_PANEL_SLOT), nullptr);

    // Closing the window ends its tool.
    ASSERT_TRUE(Tap("MapTabLand"));
    ASSERT_EQ(editor_ownership_tool().m_Active, 1);
    Layouts()->CloseLayoutsOfType(LAYOUT_MAP);
    Frames(2);
    EXPECT_EQ(FindLayout(LAYOUT_MAP), nullptr);
    EXPECT_EQ(editor_ownership_tool().m_Active, 0);
}

TEST_F(EditorMapTools, ExclusivityTheTrackDesignerMapHasNoTools) {
    EnterTrackDesigner();
    ASSERT_FALSE(HasFatalFailure());
    LoMap* map = OpenMap();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->AreEditorToolsShown());
    EXPECT_EQ(map->GetToolMode(), LoMap::TOOL_NONE);
    EXPECT_EQ(Widget("MapTabLand"), nullptr);
    EXPECT_FLOAT_EQ(map->GetPageHeight(), 134.0f);
    EXPECT_EQ(editor_ownership_tool().m_Active, 0);
}

TEST_F(EditorMapTools, GLTheLandToolShowsItsRowAndPanelAndTheMarkerOnTheTappedTile) {
    EnterLandscape();
    ASSERT_FALSE(HasFatalFailure());
    LoMap* map = OpenMap();
    ASSERT_NE(map, nullptr);
    Frames(2);
    // The row and the panel under the map: hidden, then shown.
    GUIObject* row[LoMap::TOOL_COUNT] = {};
    for (int i = 0; i < LoMap::TOOL_COUNT; ++i)
        row[i] = Slot(LoMap::TOOL_BUTTON_SLOT + i);
    GUIObject* panel = Slot(LoMap::TOOL_PANEL_SLOT);
    ASSERT_NE(panel, nullptr);
    MthVector2 mapMin{}, mapMax{}, rowMin{}, rowMax{}, panelMin{}, panelMax{};
    map->GetMapView()->GetClipBounds(&mapMin, &mapMax);
    row[0]->GetClipBounds(&rowMin, &rowMax);
    panel->GetClipBounds(&panelMin, &panelMax);
    // Half a unit's touch at most (the UI scale is 2).
    EXPECT_LE(rowMax.y, mapMin.y + 2.0f) << "the tool row lies under the map";
    EXPECT_LE(panelMax.y, rowMin.y + 2.0f) << "and the panel under the row";
    const std::vector<uint8_t> shown = ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/EditorMapTools_land_tool.png");
    for (GUIObject* w : row)
        w->SetCanDraw(false);
    panel->SetCanDraw(false);
    Frames(1);
    const std::vector<uint8_t> bare = ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/EditorMapTools_no_tools.png");
    for (GUIObject* w : row)
        w->SetCanDraw(true);
    panel->SetCanDraw(true);
    auto changed = [&](const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, MthVector2 min, MthVector2 max) {
        int n = 0;
        for (int y = int(min.y) + 1; y < int(max.y); ++y)
            for (int x = int(min.x) + 1; x < int(max.x); ++x)
                n += FramePixelDiffers(a, b, x, y) ? 1 : 0;
        return n;
    };
    for (GUIObject* w : row) {
        MthVector2 min{}, max{};
        w->GetClipBounds(&min, &max);
        EXPECT_GT(changed(shown, bare, min, max), 20) << "a tool button is drawn";
    }
    EXPECT_GT(changed(shown, bare, panelMin, panelMax), 200) << "the panel's buttons are drawn";

    // The marker: the tapped tile changes in the park view, a far one does not.
    Frames(1);
    const std::vector<uint8_t> before = ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/EditorMapTools_before_tap.png");
    TapTile(TX, TY);
    Frames(1);
    const std::vector<uint8_t> marked = ReadFrame(std::string(PW_TEST_BINARY_DIR) + "/EditorMapTools_marker.png");
    const MthVector2 tile = TilePoint(TX, TY);
    const MthVector2 far = TilePoint(TX - 4, TY + 4);
    // The tile's outline: a diamond 64 by 32 units about the tile's middle.
    EXPECT_GT(changed(before, marked, {tile.x - 64.0f, tile.y - 32.0f}, {tile.x + 64.0f, tile.y + 32.0f}), 100);
    EXPECT_EQ(changed(before, marked, {far.x - 64.0f, far.y - 32.0f}, {far.x + 64.0f, far.y + 32.0f}), 0);
}

// The stage's next arrow refused (the park owns no land): the reason shows beside the arrow the
// mouse pressed, over none of the map window, whose "(choose a spot)" line it covered at
// 1280 x 720, and over none of the stage plate.
struct RefusalScreen {
    int m_Width, m_Height;
};
class EditorStageRefusal : public EditorMapTools, public ::testing::WithParamInterface<RefusalScreen> {
protected:
    EditorStageRefusal() {
        m_Options.m_ScreenWidth = GetParam().m_Width;
        m_Options.m_ScreenHeight = GetParam().m_Height;
    }
    // The widget's clip bounds grown by what it draws under it.
    static void DrawnBox(GUIObject* widget, MthVector2* min, MthVector2* max) {
        if (widget == nullptr || !widget->GetCanDraw())
            return;
        MthVector2 a{}, b{};
        widget->GetClipBounds(&a, &b);
        if (b.x > a.x && b.y > a.y) {
            *min = MthVector2{std::min(min->x, a.x), std::min(min->y, a.y)};
            *max = MthVector2{std::max(max->x, b.x), std::max(max->y, b.y)};
        }
        for (GUIObject* child = widget->GetFirstChild(); child != nullptr; child = child->GetNextSibling())
            DrawnBox(child, min, max);
    }
    static bool Overlap(const MthVector2& a0, const MthVector2& a1, const MthVector2& b0, const MthVector2& b1) {
        return a0.x < b1.x && b0.x < a1.x && a0.y < b1.y && b0.y < a1.y;
    }
};

TEST_P(EditorStageRefusal, TheReasonStandsBesideTheArrowOverNoneOfTheMapWindow) {
    EnterLandscape(true);
    ASSERT_FALSE(HasFatalFailure());
    LoMap* map = OpenMap();
    ASSERT_NE(map, nullptr);
    GUIObject* arrow = Widget("EditLandscapeNext");
    ASSERT_NE(arrow, nullptr);
    const MthVector2 at = Centre(arrow);
    ASSERT_TRUE(MouseClick("EditLandscapeNext"));
    Frames(2);
    EXPECT_EQ(Record().m_Stage, EDITOR_STAGE_LANDSCAPE);
    auto* warning = dynamic_cast<LoWarning*>(FindLayout(LAYOUT_WARNING));
    ASSERT_NE(warning, nullptr);
    Gui()->RefreshAllLayouts(true);
    MthVector2 bubble0{}, bubble1{};
    warning->GetRoot()->GetClipBounds(&bubble0, &bubble1);
    const float w = float(GetParam().m_Width), h = float(GetParam().m_Height);
    EXPECT_GE(bubble0.x, 0.0f);
    EXPECT_GE(bubble0.y, 0.0f);
    EXPECT_LE(bubble1.x, w);
    EXPECT_LE(bubble1.y, h);

    MthVector2 line0{}, line1{};
    Slot(LoMap::LAND_ACTION_SLOT)->GetClipBounds(&line0, &line1);
    EXPECT_FALSE(Overlap(bubble0, bubble1, line0, line1)) << "over the map's (choose a spot) line";
    MthVector2 window0{FLT_MAX, FLT_MAX}, window1{-FLT_MAX, -FLT_MAX};
    DrawnBox(map->GetRoot(), &window0, &window1);
    EXPECT_FALSE(Overlap(bubble0, bubble1, window0, window1)) << "over the map window";
    MthVector2 plate0{}, plate1{};
    arrow->GetParent()->GetClipBounds(&plate0, &plate1);
    EXPECT_FALSE(Overlap(bubble0, bubble1, plate0, plate1)) << "over the stage plate";
    // Still beside the arrow: no further off than the map window makes it.
    EXPECT_LT(std::fabs((bubble0.y + bubble1.y) / 2.0f - at.y), 3.0f * (bubble1.y - bubble0.y) + 64.0f);
    SavePng(std::string(PW_TEST_BINARY_DIR) + "/EditorStageRefusal_" + std::to_string(GetParam().m_Width) + ".png");
}

INSTANTIATE_TEST_SUITE_P(Sizes, EditorStageRefusal,
                         ::testing::Values(RefusalScreen{1280, 720}, RefusalScreen{800, 600},
                                           RefusalScreen{1920, 1080}),
                         [](const ::testing::TestParamInfo<RefusalScreen>& info) {
                             return std::to_string(info.param.m_Width) + "x" + std::to_string(info.param.m_Height);
                         });

}  // namespace
