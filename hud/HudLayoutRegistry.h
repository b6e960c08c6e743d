#pragma once
// The screens the layout manager can make. For each LayoutTypeId (1 to 66) the registry
// holds the open functions allowed to create it and a factory that builds the screen from one
// record of everything those functions pass.
//
// A screen registers itself in its own file with one line whose body is the factory:
//
//   HUD_LAYOUT(LAYOUT_PAUSE, HUD_OPEN_LAYOUT, lo_pause_create) { return new LoPause(); }
//
// The build collects those lines from the HUD library's sources into one generated table
// (hud_layout_table.cpp), which names every factory: screens never share an edited line, and
// the static library drops none. The table is read at the first look-up. Main thread only.

#include <cstdint>

class HudLayout;
struct ButtonSelectorSource;
struct Locator;
struct NewsDisplayRecord;
struct RideConstructionState;

enum LayoutTypeId : int32_t {
    LAYOUT_DEBUG = 1,
    LAYOUT_MAIN01 = 2,
    LAYOUT_MAIN02 = 3,
    LAYOUT_TERRAFORM = 5,
    LAYOUT_PAUSE = 6,
    LAYOUT_OPTIONS = 7,
    LAYOUT_NOTHING_8 = 8,  // OpenLayout gives null without a line
    LAYOUT_SCREENSHOT = 9,
    LAYOUT_DIALOG = 10,
    LAYOUT_DIALOG_YES_NO = 11,
    LAYOUT_WARNING = 12,
    LAYOUT_KEYBOARD = 13,
    LAYOUT_HELP_BOX = 14,
    LAYOUT_MAIN_MENU = 15,
    LAYOUT_NOTHING_16 = 16,  // OpenLayout gives null without a line
    LAYOUT_LOAD_SCENARIO_PROGRESSION = 17,
    LAYOUT_NOTHING_18 = 18,  // OpenLayoutWithArg gives null without a line
    LAYOUT_ABOUT_PAGE = 19,
    LAYOUT_LOAD_GAME = 21,
    LAYOUT_SAVE_GAME = 22,
    LAYOUT_SAVE_TRACK = 23,
    LAYOUT_EXPORT_FILE = 24,
    LAYOUT_SCENERY_SELECTOR = 25,
    LAYOUT_RIDE_SELECTOR = 26,
    LAYOUT_RIDE_DESIGN = 27,
    LAYOUT_RIDE_DESIGN_PLACE = 28,
    LAYOUT_RIDE_CONSTRUCTION = 29,
    LAYOUT_PATH_CONSTRUCTION = 30,
    LAYOUT_COLOUR_SELECTOR = 31,
    LAYOUT_TEXT_SELECTOR = 32,
    LAYOUT_BASALT_BUTTON_SELECTOR = 33,
    LAYOUT_SPEED_SELECTOR = 34,
    LAYOUT_INFO_BANNER = 35,
    LAYOUT_INFO_SIGN = 36,
    LAYOUT_INFO_RIDE = 37,
    LAYOUT_INFO_VISITOR = 38,
    LAYOUT_INFO_STAFF = 39,
    LAYOUT_INFO_PARK = 40,
    LAYOUT_LIST_RIDE = 41,
    LAYOUT_LIST_STAFF = 42,
    LAYOUT_LIST_GUEST = 43,
    LAYOUT_MAG = 44,
    LAYOUT_MESSAGE = 45,
    LAYOUT_MESSAGE_RECENT = 46,
    LAYOUT_MAP = 47,
    LAYOUT_FINANCE = 48,
    LAYOUT_FINANCE_CAMPAIGN = 49,
    LAYOUT_LOADING_HINT = 50,
    LAYOUT_TUTORIAL_HINT = 51,
    LAYOUT_EDITOR_MAIN01 = 52,
    LAYOUT_EDITOR_OBJECT = 53,
    LAYOUT_EDITOR_LANDSCAPE = 54,
    LAYOUT_EDITOR_INVENTION = 55,
    LAYOUT_EDITOR_OPTIONS = 56,
    LAYOUT_EDITOR_OBJECTIVE = 57,
    LAYOUT_EDITOR_LOAD_LANDSCAPE = 58,
    LAYOUT_EDITOR_SAVE_LANDSCAPE = 59,
    LAYOUT_EDITOR_TRACK_DESIGNER = 60,
    LAYOUT_EDITOR_LOAD = 61,
    LAYOUT_EDITOR_SAVE = 62,
    LAYOUT_KEY_DEFINE = 63,
    LAYOUT_MAIN03_INVISIBLE = 64,
    LAYOUT_PRIVACY_POLICY = 66,
};

// The open functions of HudLayoutManager, as bits: a registry entry names those allowed to
// create its type, a call passes its own.
enum HudOpenForm : uint32_t {
    HUD_OPEN_LAYOUT = 1u << 0,
    HUD_OPEN_WITH_ARG = 1u << 1,
    HUD_OPEN_WITH_STRING = 1u << 2,
    HUD_OPEN_WITH_TWO_ARGS = 1u << 3,
    HUD_OPEN_WARNING = 1u << 4,
    HUD_OPEN_WARNING_AT = 1u << 5,
    HUD_OPEN_SELECTOR = 1u << 6,
    HUD_OPEN_DIALOG = 1u << 7,
    HUD_OPEN_YES_NO_DIALOG = 1u << 8,
    HUD_OPEN_KEYBOARD = 1u << 9,
    HUD_OPEN_BUTTON_SELECTOR = 1u << 10,
    HUD_OPEN_BUTTON_SELECTOR_WITH_OBJECT = 1u << 11,
    HUD_OPEN_INFO_LAYOUT = 1u << 12,
    HUD_OPEN_PARK_WINDOW = 1u << 13,
    HUD_OPEN_INFO_LAYOUT_FOR_OBJECT = 1u << 14,
    HUD_OPEN_GUEST_WINDOW_AT_TAB = 1u << 15,
    HUD_OPEN_RIDE_CONSTRUCTION = 1u << 16,
    HUD_OPEN_MESSAGE_WINDOW = 1u << 17,
};

// Everything an open call passes, in one record; what is not passed stays null or 0.
//
//   form                 fields
//   LAYOUT               -
//   WITH_ARG             A
//   WITH_STRING          Text
//   WITH_TWO_ARGS        A, B
//   WARNING              Text, Seconds
//   WARNING_AT           Text, A B C (world x, y, z), Seconds
//   SELECTOR             Prefix, A, B
//   DIALOG               Text, A (flag)
//   YES_NO_DIALOG        Text (question), Prefix, A (kind)
//   KEYBOARD             Prefix (requester name), Text (initial text), A (length limit), B (mode)
//   BUTTON_SELECTOR[_WITH_OBJECT]  Prefix, Source (entry list or owner record), A (variant), B (selected)
//   INFO_LAYOUT          Locator
//   PARK_WINDOW          Locator, A (placement flag: under the top bar at the pointer)
//   INFO_LAYOUT_FOR_OBJECT  Object
//   GUEST_WINDOW_AT_TAB  Object, A (placement flag: the top corner away from the pointer)
//   RIDE_CONSTRUCTION    Construction
//   MESSAGE_WINDOW       Message
//
// The pointers are the caller's and live only during the call: a screen copies what it keeps.
struct HudLayoutArgs {
    int32_t m_Type = 0;
    uint32_t m_Form = 0;  // the one HudOpenForm of the call
    bool m_Animate = false;
    const char* m_Text = nullptr;
    const char* m_Prefix = nullptr;
    int32_t m_A = 0;
    int32_t m_B = 0;
    int32_t m_C = 0;
    float m_Seconds = 0.0f;
    const Locator* m_Locator = nullptr;
    const void* m_Object = nullptr;  // a ride's, guest's or staff member's object reference record
    const ButtonSelectorSource* m_Source = nullptr;
    const RideConstructionState* m_Construction = nullptr;
    const NewsDisplayRecord* m_Message = nullptr;
};

using HudLayoutFactory = HudLayout* (*)(const HudLayoutArgs& args);

struct HudLayoutEntry {
    uint32_t m_Forms = 0;  // HudOpenForm bits
    HudLayoutFactory m_Factory = nullptr;
    const char* m_Name = nullptr;  // the factory's name, for log lines
};

// A row of the generated table.
struct HudLayoutTableRow {
    int32_t m_Type;
    uint32_t m_Forms;
    HudLayoutFactory m_Factory;
    const char* m_Name;
};

// The build's table; ends with a row of type 0 that is not counted.
extern const HudLayoutTableRow g_HudLayoutTable[];
extern const int g_HudLayoutTableCount;

class HudLayoutRegistry {
public:
    static constexpr int FIRST_TYPE = 1;
    static constexpr int LAST_TYPE = 66;

    // The entry of a type; null for a type outside 1 to 66 or with none.
    static const HudLayoutEntry* Find(int type);
    // Adds an entry. Refused with a line (and false) for a type outside 1 to 66, no forms or
    // no factory, and for a type that already has one: the first stays.
    static bool Register(int type, uint32_t forms, HudLayoutFactory factory, const char* name);
    // Removes a type's entry (tests stand their own screens in for a registered one).
    static void Unregister(int type);
    // Back to the build's table alone.
    static void Reset();
};

// One screen's registration; the body that follows is the factory (see the top of the file).
#define HUD_LAYOUT(type, forms, factory)                                                             \
    static_assert((type) >= HudLayoutRegistry::FIRST_TYPE && (type) <= HudLayoutRegistry::LAST_TYPE, \
                  "layout type out of range in a HUD_LAYOUT line");                                  \
    static_assert((forms) != 0u, "no open form in a HUD_LAYOUT line");                               \
    HudLayout* factory([[maybe_unused]] const HudLayoutArgs& args)
