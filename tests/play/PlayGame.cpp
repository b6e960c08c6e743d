/*
 * Plays the game from outside as a person would: a shot is taken, widgets are found in its dump by
 * id, text or place, a window pixel is tapped, and a trace line, a park line or a later shot tells
 * whether the tap took. Since a loaded machine can lose or delay a tap, most actions are loops
 * that look again before they tap again, with a limit that ends in play_fail. Trace positions are
 * marked before the tap, so that older lines do not count as its effect. The editor's methods
 * follow the game's stages: EditorStart ends at the object list, EditorMakeLand at the inventions
 * window, where MoveInvention works.
 */
#include "tests/play/PlayGame.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

// Layout types as the trace prints them: they are joined into "layout open" and "layout close"
// lines, so they must match the game's own numbers exactly.
constexpr int MAIN_MENU = 15, HINT = 51, KEYBOARD = 13, LOADING_HINT = 50;
constexpr int EDITOR_OBJECTS = 53, EDITOR_INVENTIONS = 55, STATUS_EDITOR = 5;
// How long the game may take to show what a tap did on a loaded machine, before it is tapped
// again.
constexpr double TAP_WAIT = 8.0;

// An empty text is no number: std::atoi would turn it into 0 and it would pass for a count. A sign
// is refused as well.
bool play_all_digits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The drawn list (a multi view) on the layer whose box spans column x and starts at or below y:
// the nearest such.
const PlayWidget* play_list_below(const PlayDump& dump, int layer, int x, int y) {
    // The result points into the dump, so the shot must outlive it. For y = 100, a list starting
    // at 120 wins over one at 400, and one starting at 99 is passed over.
    const PlayWidget* best = nullptr;
    for (const PlayWidget& w : dump.m_Widgets)
        if (w.m_Drawn && w.m_Type == "GUIMultiView" && w.m_Layer == layer && w.m_X0 <= x && x <= w.m_X1 &&
            w.m_Y0 >= y && (best == nullptr || w.m_Y0 < best->m_Y0))
            best = &w;
    return best;
}

// Shared edges count as inside. In a list from y 100 to 300, a row at 100 to 130 is inside and one
// at 99 to 129 is not.
bool play_inside(const PlayWidget& w, const PlayWidget& box) {
    return w.m_Y0 >= box.m_Y0 && w.m_Y1 <= box.m_Y1 && w.m_X0 >= box.m_X0 && w.m_X1 <= box.m_X1;
}

// Whether a text right of x shows `text` (a list's preview beside it).
bool play_text_right_of(const PlayDump& dump, const std::string& text, int x) {
    for (const PlayWidget& w : dump.m_Widgets)
        if (w.m_Drawn && w.m_Type == "GUIText" && w.m_Text == text && w.m_X0 >= x)
            return true;
    return false;
}

// The number shown right beside the text `label` (the object window's chosen count); -1 for none.
int play_count_beside(const PlayDump& dump, const std::string& label) {
    const PlayWidget* head = dump.FindText(label, PLAY_WIDTH, PLAY_HEIGHT);
    if (head == nullptr)
        return -1;
    // The number must have its middle within the label's height and may overlap its right edge by
    // one pixel. For a label [100,50 180,70], a number starting at x 179 counts and one at 178
    // does not.
    for (const PlayWidget& w : dump.m_Widgets)
        if (w.m_Drawn && w.m_Type == "GUIText" && w.m_Layer == head->m_Layer && play_all_digits(w.m_Text) &&
            w.CentreY() >= head->m_Y0 && w.CentreY() <= head->m_Y1 && w.m_X0 >= head->m_X1 - 1)
            return std::atoi(w.m_Text.c_str());
    return -1;
}

// The object list's rows, each text at its place.
std::string play_object_rows(const PlayDump& dump) {
    // Used as a fingerprint of the list: it changes when a row moves or gets another text.
    // ChooseObject waits for two equal ones, and takes an unchanged one after a scroll as the
    // list's end.
    std::string rows;
    for (const PlayWidget& w : dump.m_Widgets)
        if (w.m_Drawn && w.m_Id.rfind("EditorObjectListText", 0) == 0)
            rows += w.m_Text + "@" + std::to_string(w.m_Y0) + ";";
    return rows;
}

// Both invention lists' rows, each text at its place.
std::string play_invention_places(const PlayDump& dump) {
    std::string rows;
    // The dump writes a row's text right after its view, so the pair is widgets i and i + 1.
    // Written as i + 1 < size(), the test also holds for an empty dump, where size() - 1 would
    // wrap.
    for (size_t i = 0; i + 1 < dump.m_Widgets.size(); ++i) {
        const PlayWidget& w = dump.m_Widgets[i];
        if (w.m_Drawn && w.m_Id.rfind("EditorInventionListView", 0) == 0)
            rows += w.m_Id + "=" + dump.m_Widgets[i + 1].m_Text + "@" + std::to_string(w.m_Y0) + ";";
    }
    return rows;
}

// The map window's size text ("80x80").
const PlayWidget* play_map_size(const PlayDump& dump) {
    // The last match in the dump wins. A text containing an 'x' is not empty, so looking at its
    // first character is in range; "80x80" passes and "x2" does not.
    const PlayWidget* text = nullptr;
    for (const PlayWidget& w : dump.m_Widgets)
        if (w.m_Drawn && w.m_Type == "GUIText" && w.m_Text.find('x') != std::string::npos &&
            std::isdigit(static_cast<unsigned char>(w.m_Text[0])))
            text = &w;
    return text;
}

// The rows of one of the inventions window's lists ("Top" or "Bottom"), by the texts after
// their views, and the list's drawn box.
std::vector<std::string> play_invention_rows(const PlayDump& dump, const char* list, int* listY0, int* listY1) {
    // Without a matching row the list comes back empty and the box stays inside out, from
    // PLAY_HEIGHT to 0.
    std::vector<std::string> rows;
    const std::string prefix = std::string("EditorInventionListView") + list;
    *listY0 = PLAY_HEIGHT;
    *listY1 = 0;
    for (size_t i = 0; i + 1 < dump.m_Widgets.size(); ++i) {
        const PlayWidget& w = dump.m_Widgets[i];
        if (!w.m_Drawn || w.m_Id.rfind(prefix, 0) != 0)
            continue;
        rows.push_back(dump.m_Widgets[i + 1].m_Text);
        *listY0 = std::min(*listY0, w.m_Y0);
        *listY1 = std::max(*listY1, w.m_Y1);
    }
    return rows;
}

}  // namespace

void PlayJourney::Step(int n, const char* name, const std::function<void()>& body) {
    // Both ends of the range are included. A step outside it is left out without a line, so a part
    // of a journey can be played alone.
    if (n < m_FirstStep || n > m_LastStep)
        return;
    const auto start = PlayClock::now();
    // A failed step prints its reason and the last dump, then throws on, so the steps after it do
    // not run on a game in the wrong state. Exceptions of other types pass through without a
    // FAILED line.
    try {
        body();
    } catch (const PlayStepFailed& f) {
        std::printf("step %d %s: FAILED: %s\n", n, name, f.m_Reason.c_str());
        // A step can fail before there is a game, or before its first shot; then there is no dump
        // to show.
        if (m_Game != nullptr && !m_Game->LastDump().empty())
            std::printf("---- the last widget dump ----\n%s---- end of the dump ----\n", m_Game->LastDump().c_str());
        std::printf("the files are in %s\n", m_Work.c_str());
        std::fflush(stdout);
        throw;
    }
    std::printf("step %d %s: ok %.1f\n", n, name, play_seconds_since(start));
    std::fflush(stdout);
}

// The widget is returned by value, because the pointer found is into a shot that ends with each
// round. The deadline is looked at after the shot, so even a deadline of zero gets one look.
PlayWidget PlayJourney::WaitWidget(const std::string& what, bool byText, double deadline) {
    const auto start = PlayClock::now();
    for (;;) {
        const PlayGame::Shot shot = m_Game->TakeShot();
        const PlayWidget* w = byText ? shot.m_Dump.FindText(what, PLAY_WIDTH, PLAY_HEIGHT)
                                     : shot.m_Dump.FindId(what, PLAY_WIDTH, PLAY_HEIGHT);
        if (w != nullptr)
            return *w;
        if (play_seconds_since(start) > deadline)
            play_fail((byText ? "no text \"" : "no widget \"") + what + "\" drawn within " +
                      std::to_string(int(deadline)) + " s");
        play_nap(0.3);
    }
}

// Returns the widget as it was drawn before the tap; what the tap did is for the caller to wait
// for.
PlayWidget PlayJourney::TapWidget(const std::string& what, bool byText, double deadline) {
    const PlayWidget w = WaitWidget(what, byText, deadline);
    m_Game->Tap(w.CentreX(), w.CentreY());
    return w;
}

void PlayJourney::ClearHints() {
    // Hints can follow one another, so up to six are closed. The open state is asked anew each
    // round, which also repeats a tap that did nothing.
    for (int tries = 0; tries < 6 && m_Game->LayoutOpen(HINT); ++tries) {
        // A hint takes taps only after its first second.
        play_nap(1.3);
        const size_t from = m_Game->Mark();
        // A hint also goes by itself (its tool closed) while it is waited for: then there is
        // nothing to tap.
        const char* id = m_HintsOff ? "TutorialHintPanel" : "TutorialHintHelp";
        const auto start = PlayClock::now();
        PlayWidget widget;
        for (;;) {
            if (!m_Game->LayoutOpen(HINT))
                return;
            const PlayGame::Shot shot = m_Game->TakeShot();
            if (const PlayWidget* w = shot.m_Dump.FindId(id, PLAY_WIDTH, PLAY_HEIGHT)) {
                widget = *w;
                break;
            }
            if (play_seconds_since(start) > 15.0)
                play_fail(std::string("the hint is open, its \"") + id + "\" not drawn within 15 s");
            play_nap(0.3);
        }
        if (!m_HintsOff) {
            m_Game->Tap(widget.CentreX(), widget.CentreY());
            m_HintsOff = true;
        } else {
            m_Game->Tap(widget.m_X1 - 40, widget.CentreY());
        }
        m_Game->Saw("layout close " + std::to_string(HINT), from, 8.0);
        play_nap(0.3);
    }
}

void PlayJourney::MainMenu() {
    // Searching from position 0 accepts a menu that opened before this call.
    m_Game->WaitExact("layout open " + std::to_string(MAIN_MENU), 0, 120.0);
    // The menu fades after ten idle seconds and comes back with a touch on the park.
    const auto start = PlayClock::now();
    for (;;) {
        // The tap is inside the loop because the menu may fade again while the shots are looked
        // at.
        m_Game->Tap(PLAY_WIDTH / 2, PLAY_HEIGHT - 120);
        play_nap(0.5);
        const PlayGame::Shot shot = m_Game->TakeShot();
        const PlayWidget* start_button = shot.m_Dump.FindId("MainMenuStart", PLAY_WIDTH, PLAY_HEIGHT);
        const PlayWidget* load = shot.m_Dump.FindId("MainMenuLoad", PLAY_WIDTH, PLAY_HEIGHT);
        // Being in the dump is not enough: the buttons' boxes must also hold more than one colour
        // in the picture, which shows that something is really painted there.
        if (start_button != nullptr && load != nullptr &&
            play_box_varied(shot.m_Image, start_button->m_X0, start_button->m_Y0, start_button->m_X1,
                            start_button->m_Y1) &&
            play_box_varied(shot.m_Image, load->m_X0, load->m_Y0, load->m_X1, load->m_Y1))
            return;
        if (play_seconds_since(start) > 20.0)
            play_fail("the start and load buttons are not drawn (their boxes are one colour)");
    }
}

std::string PlayJourney::Text(const std::string& key) {
    // play_text_of gives an empty text for a missing key, so a key present with no text fails here
    // as well.
    const std::string text = play_text_of(m_Table, key);
    if (text.empty())
        play_fail("the text table has no " + key);
    return text;
}

// Entries are four numbers joined by ':' and separated by ';'. From "0:12:1:7;2:5:0:3", field 1 of
// ride 2 is 5, and with a negative ride the first entry answers, 12. An entry that does not read
// as four numbers, such as "-", is skipped; -1 stands for not found.
int play_ride_field(const std::map<std::string, std::string>& park, int field, int ride) {
    auto it = park.find("rides");
    if (it == park.end() || field < 0 || field > 3)
        return -1;
    std::istringstream rides(it->second);
    std::string one;
    while (std::getline(rides, one, ';')) {
        int v[4] = {-1, -1, -1, -1};
        if (std::sscanf(one.c_str(), "%d:%d:%d:%d", &v[0], &v[1], &v[2], &v[3]) != 4)
            continue;
        if (ride < 0 || v[0] == ride)
            return v[field];
    }
    return -1;
}

PlayWidget PlayJourney::TapIdEnding(const std::string& suffix, double deadline) {
    const auto start = PlayClock::now();
    for (;;) {
        const PlayGame::Shot shot = m_Game->TakeShot();
        // The length is compared first: the sizes are unsigned, and for an id shorter than the
        // suffix the difference would wrap to a huge position.
        for (const PlayWidget& w : shot.m_Dump.m_Widgets)
            if (w.m_Drawn && w.m_Id.size() >= suffix.size() &&
                w.m_Id.compare(w.m_Id.size() - suffix.size(), suffix.size(), suffix) == 0 && w.CentreX() >= 0 &&
                w.CentreX() < PLAY_WIDTH && w.CentreY() >= 0 && w.CentreY() < PLAY_HEIGHT) {
                m_Game->Tap(w.CentreX(), w.CentreY());
                return w;
            }
        if (play_seconds_since(start) > deadline)
            play_fail("no widget \"..." + suffix + "\" drawn");
        play_nap(0.3);
    }
}

// Rest means that two shots in a row give the same key; the later one is returned, so its places
// can be tapped. Two empty keys are equal too, so a window that is not drawn counts as still and
// the callers check for its widgets themselves.
PlayGame::Shot PlayJourney::StillShot(const std::function<std::string(const PlayDump&)>& key, double deadline,
                                      const std::string& what) {
    const auto start = PlayClock::now();
    PlayGame::Shot last = m_Game->TakeShot();
    for (;;) {
        play_nap(0.1);
        PlayGame::Shot shot = m_Game->TakeShot();
        if (key(shot.m_Dump) == key(last.m_Dump))
            return shot;
        if (play_seconds_since(start) > deadline)
            play_fail(what + " did not come to rest within " + std::to_string(int(deadline)) + " s (" + shot.m_Png +
                      ")");
        last = std::move(shot);
    }
}

// The whole line must match, so "layout open 5" is not found in "layout open 53". `from` is an
// index into the trace lines, taken with Mark before the action.
bool PlayJourney::Traced(const std::string& line, size_t from) {
    const std::vector<std::string> lines = m_Game->TraceLines();
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i] == line)
            return true;
    return false;
}

void PlayJourney::TapUntil(const std::string& id, const std::function<bool()>& took, const std::string& what, int tries,
                           double wait) {
    for (int taps = 0; taps < tries; ++taps) {
        // The widget gone is the tap done; a later look tells whether it took.
        const PlayGame::Shot shot = m_Game->TakeShot();
        // Asked before each tap: an effect that came late must not get a second tap, which could
        // undo it or hit the next screen.
        if (took())
            return;
        const PlayWidget* w = shot.m_Dump.FindId(id, PLAY_WIDTH, PLAY_HEIGHT);
        if (taps > 0)
            play_again(id + (w != nullptr ? " tapped" : " not drawn, waited") + " for the " + what);
        // In the first round a missing widget is waited for. In later rounds it may be gone
        // because the tap worked, so that round just waits for `took` and still uses up a try.
        if (w == nullptr && taps == 0)
            TapWidget(id);
        else if (w != nullptr)
            m_Game->Tap(w->CentreX(), w->CentreY());
        const auto start = PlayClock::now();
        // Each try waits up to `wait` seconds, so the worst case is about tries * wait: three
        // tries of 45 s are 135 s.
        while (play_seconds_since(start) < wait) {
            if (took())
                return;
            m_Game->Alive();
            play_nap(0.2);
        }
    }
    play_fail("no " + what + " after " + std::to_string(tries) + " taps of " + id);
}

// Returns the last shot whether the condition held or the time ran out, so the caller must test
// the condition again on the result.
PlayGame::Shot PlayJourney::ParkAfterTap(const std::function<bool(const PlayGame::Shot&)>& took) {
    const auto start = PlayClock::now();
    for (;;) {
        PlayGame::Shot shot = m_Game->TakeShot();
        if (took(shot) || play_seconds_since(start) > TAP_WAIT)
            return shot;
        play_nap(0.2);
    }
}

void PlayJourney::CloseLoadingHint() {
    for (int taps = 0; m_Game->LayoutOpen(LOADING_HINT); ++taps) {
        // A round counts even when the panel was not drawn and nothing was tapped, so the loop
        // ends in any case.
        if (taps >= 4)
            play_fail("the loading hint stays open after four taps on it");
        const size_t from = m_Game->Mark();
        const PlayGame::Shot shot = m_Game->TakeShot();
        if (const PlayWidget* panel = shot.m_Dump.FindId("LoadingHintPanel", PLAY_WIDTH, PLAY_HEIGHT))
            m_Game->Tap(panel->m_X1 - 40, panel->CentreY());
        // A close line that does not come is no failure yet: the tap may have been lost, and the
        // loop's own test decides whether to try again.
        try {
            m_Game->WaitExact("layout close " + std::to_string(LOADING_HINT), from, 4.0);
        } catch (const PlayStepFailed&) {
        }
    }
}

// ---- The scenario editor's screens ----

void PlayJourney::TapTile(int tileX, int tileY, int land) {
    // The view is read anew for each tile, since a pixel worked out from an older one would be
    // wrong after a scroll, zoom or turn.
    const PlayView view = m_Game->View();
    int x = 0, y = 0;
    play_tile_to_window(view, tileX, tileY, land, x, y);
    if (x < 0 || y < 0 || x >= PLAY_WIDTH || y >= PLAY_HEIGHT)
        play_fail("tile " + std::to_string(tileX) + "," + std::to_string(tileY) + " is off the window");
    // The pointer's hover places the tool there first; the click then applies it.
    m_Game->MoveTo(x + 2, y + 1);
    play_nap(0.4);
    // The first move ends two pixels right and one down, so this one is a real motion even if the
    // pointer already stood on the tile.
    m_Game->MoveTo(x, y);
    play_nap(0.5);
    m_Game->Tap(x, y);
}

void PlayJourney::EditorStart() {
    // Brings the menu back if it has faded since MainMenu, before its tools button is looked for.
    m_Game->Tap(PLAY_WIDTH / 2, PLAY_HEIGHT - 120);
    play_nap(0.4);
    TapWidget("MainMenuTools");
    play_nap(0.6);
    // One mark serves both waits: the status line and the layout line may be written close
    // together, and a mark taken between them could miss the second.
    const size_t from = m_Game->Mark();
    TapUntil(
        "MainMenuEditor", [&] { return Traced("status " + std::to_string(STATUS_EDITOR), from); }, "scenario editor", 3,
        45.0);
    m_Game->WaitExact("layout open " + std::to_string(EDITOR_OBJECTS), from, 30.0);
    play_nap(0.5);
    ClearHints();
    CloseLoadingHint();
}

// Each round takes one still shot and does one thing: returns, taps the tick, or scrolls. The
// object must not be chosen yet, because success is a count exactly one higher. The object window
// must be open.
void PlayJourney::ChooseObject(const std::string& name) {
    CloseLoadingHint();
    const std::string label = Text("HUD_EDITOR_SELECTED") + ":";
    int before = -1, taps = 0, flips = 0;
    int direction = 0;  // 4 up, 5 down: set by the first rows seen
    std::string lastRows;
    bool scrolled = false;
    const auto start = PlayClock::now();
    for (;;) {
        if (play_seconds_since(start) > 120.0)
            play_fail("\"" + name + "\" was not chosen within 120 s");
        if (m_Game->LayoutOpen(HINT))
            ClearHints();
        // Places from a list still in motion would put the tap on another row.
        const PlayGame::Shot shot = StillShot(play_object_rows, 20.0, "the object list");
        const PlayWidget* title = shot.m_Dump.FindId("DragLayoutTitle", PLAY_WIDTH, PLAY_HEIGHT);
        const int chosen = play_count_beside(shot.m_Dump, label);
        // The title gives the layer and the column: the list wanted lies under it, 200 pixels
        // right of its left edge.
        const PlayWidget* list =
            title != nullptr ? play_list_below(shot.m_Dump, title->m_Layer, title->m_X0 + 200, title->m_Y1) : nullptr;
        if (title == nullptr || list == nullptr || chosen < 0)
            play_fail("the object window is not drawn with its list and chosen count (" + shot.m_Png + ")");
        if (before < 0)
            before = chosen;
        // Looked at before any further tap, so a tick that took late is not tapped off again. A
        // change other than one up, or another object in the preview, means that a wrong row was
        // hit.
        if (chosen != before) {
            // The tick took: the count one up, the row's object in the preview.
            if (chosen == before + 1 && play_text_right_of(shot.m_Dump, name, list->m_X1))
                return;
            play_fail("ticking \"" + name + "\" took the chosen count from " + std::to_string(before) + " to " +
                      std::to_string(chosen) + " (" + shot.m_Png + ")");
        }
        const PlayWidget* text = nullptr;
        const PlayWidget* tick = nullptr;
        const PlayWidget* rowView = nullptr;
        std::string first;
        for (const PlayWidget& w : shot.m_Dump.m_Widgets) {
            if (!w.m_Drawn || w.m_Id.rfind("EditorObjectListText", 0) != 0)
                continue;
            if (first.empty() && play_inside(w, *list))
                first = w.m_Text;
            if (w.m_Text == name) {
                text = &w;
                // The ending of the id ties a row's parts together: "EditorObjectListText7"
                // belongs with "EditorObjectListButton7" and "EditorObjectListView7".
                const std::string row = w.m_Id.substr(std::strlen("EditorObjectListText"));
                tick = shot.m_Dump.FindId("EditorObjectListButton" + row, PLAY_WIDTH, PLAY_HEIGHT);
                rowView = shot.m_Dump.FindId("EditorObjectListView" + row, PLAY_WIDTH, PLAY_HEIGHT);
            }
        }
        // A row rebound while scrolled out of the list keeps its tick's and name's last drawn
        // place in the dump until it is drawn again: only a tick inside its own row is where it shows.
        const bool tickInRow = tick != nullptr && rowView != nullptr && tick->CentreY() >= rowView->m_Y0 &&
                               tick->CentreY() <= rowView->m_Y1;
        // A name at an outdated place must not steer the scrolling, so it is treated as not seen.
        if (!tickInRow)
            text = nullptr;
        // The whole tick has to lie in the list; a tap on a part beyond its edge would land on
        // something else.
        if (tickInRow && play_inside(*tick, *list)) {
            if (taps >= 4)
                play_fail("\"" + name + "\" stays unticked after four taps on its tick (" + shot.m_Png + ")");
            if (taps > 0)
                play_again("the tick of \"" + name + "\" tapped");
            m_Game->Tap(tick->CentreX(), tick->CentreY());
            ++taps;
            // The count changes once the game has had the tap.
            const auto tapped = PlayClock::now();
            while (play_seconds_since(tapped) < TAP_WAIT &&
                   play_count_beside(m_Game->TakeShot().m_Dump, label) == before)
                play_nap(0.2);
            // Whether the count changed or the wait ran out, the next round judges it from a fresh
            // still shot.
            continue;
        }
        // The list is in the names' order: towards the name first, back from the list's end.
        const std::string rows = play_object_rows(shot.m_Dump);
        // A row in part shown: a notch towards it.
        const int towards = text != nullptr ? (text->CentreY() < list->CentreY() ? 4 : 5) : 0;
        // With "Bench" as the first whole row, "Arch" sorts before it and the search goes up;
        // otherwise it goes down.
        if (direction == 0)
            direction = towards != 0 ? towards : !first.empty() && name < first ? 4 : 5;
        else if (towards == 0 && scrolled && rows == lastRows) {
            // The same rows after a scroll mean an end of the list. Two turns are allowed, so by
            // the third end the list has been passed from one end to the other and the name is not
            // in it.
            if (++flips > 2)
                play_fail("no object row \"" + name + "\" (" + shot.m_Png + ")");
            direction = direction == 5 ? 4 : 5;
        }
        lastRows = rows;
        // Two notches: six rows, fewer than the list shows whole, so every row comes to show.
        m_Game->MoveTo(list->CentreX(), list->CentreY());
        play_nap(0.15);
        play_xdotool({"click", "--repeat", towards != 0 ? "1" : "2", "--delay", "40",
                      std::to_string(towards != 0 ? towards : direction)});
        scrolled = true;
    }
}

// Works through the landscape stage in the order its tools depend on: map size, owned land,
// entrance, guests, path, and then the next stage. `land` is the height in land steps of the tiles
// tapped, which TapTile needs to find their pixels.
void PlayJourney::EditorMakeLand(int mapSize, int gateX, int gateY, int land) {
    ClearHints();
    CloseLoadingHint();
    // The map size: the smaller (or larger) button beside the size text until it reads the size.
    // A loaded frame can take several clicks as one, so the size is read again once still.
    const std::string size = std::to_string(mapSize) + "x" + std::to_string(mapSize);
    const auto sizing = PlayClock::now();
    for (;;) {
        const PlayGame::Shot shot = StillShot(
            [](const PlayDump& d) {
                const PlayWidget* t = play_map_size(d);
                return t != nullptr ? t->m_Text : std::string();
            },
            20.0, "the map size");
        const PlayWidget* text = play_map_size(shot.m_Dump);
        // A missing size text gives an empty key, which StillShot accepts as at rest, so it is
        // caught here.
        if (text == nullptr)
            play_fail("the map window shows no map size");
        if (text->m_Text == size)
            break;
        if (play_seconds_since(sizing) > 90.0)
            play_fail("the map size reads " + text->m_Text + ", not " + size + ", after 90 s");
        // std::atoi stops at the 'x': "128x128" reads as 128, and for a size of 80 that makes 48
        // clicks on the smaller button. A negative number means the larger one.
        const int steps = std::atoi(text->m_Text.c_str()) - mapSize;
        const PlayWidget* button = nullptr;
        // Of the icon buttons level with the size text, the nearest on the side wanted is taken:
        // left for smaller, right for larger.
        for (const PlayWidget& w : shot.m_Dump.m_Widgets) {
            if (!w.m_Drawn || w.m_Type != "GUIButtonIcon" || w.m_Y0 > text->CentreY() || w.m_Y1 < text->CentreY())
                continue;
            if (steps > 0 && w.m_X1 <= text->m_X0 && (button == nullptr || w.m_X1 > button->m_X1))
                button = &w;
            if (steps < 0 && w.m_X0 >= text->m_X1 && (button == nullptr || w.m_X0 < button->m_X0))
                button = &w;
        }
        if (button == nullptr)
            play_fail(std::string("the map window has no ") + (steps > 0 ? "smaller" : "larger") + " button");
        m_Game->MoveTo(button->CentreX(), button->CentreY());
        play_nap(0.2);
        play_xdotool({"click", "--repeat", std::to_string(std::abs(steps)), "--delay", "80", "1"}, 30.0);
        play_nap(0.3);
    }
    const std::string gate = std::to_string(gateX) + "," + std::to_string(gateY);
    // A field not on the park line reads as "?", which equals no gate and which std::atoi turns
    // into 0, so both checks below fail on it and the message shows it.
    const auto field = [](const PlayGame::Shot& shot, const char* key) {
        return shot.m_Park.count(key) != 0 ? shot.m_Park.at(key) : std::string("?");
    };
    // The land tool (the window's first) owns the tiles the entrance and its path take; the
    // entrance then stands on the owned land.
    for (int tries = 0;; ++tries) {
        // The round before left the entrance tool selected, so the land tab has to be tapped
        // before land can be taken again.
        if (tries > 0) {
            play_again("the land and the entrance at " + gate);
            TapWidget("MapTabLand");
        }
        play_nap(0.5);
        // For a gate at 10,20 these are the tiles 10,19, 10,20 and 10,21.
        for (int y = gateY - 1; y <= gateY + 1; ++y)
            TapTile(gateX, y, land);
        TapWidget("Entrance", true);
        play_nap(0.5);
        TapTile(gateX, gateY, land);
        const PlayGame::Shot shot = ParkAfterTap([&](const PlayGame::Shot& s) { return field(s, "gates") == gate; });
        // Tested again because ParkAfterTap also returns when its time is up.
        if (field(shot, "gates") == gate)
            break;
        if (tries >= 2)
            play_fail("no entrance at " + gate + ": gates=" + field(shot, "gates") + " (" + shot.m_Png + ")");
    }
    // Where the guests arrive: unowned land by the edge.
    TapWidget("Guests", true);
    play_nap(0.5);
    TapTile(gateX + 1, gateY + 2, land);
    play_nap(0.4);
    // The path from the entrance to the map's edge.
    TapWidget("Main02Path");
    play_nap(0.6);
    for (int tries = 0;; ++tries) {
        if (tries > 0)
            play_again("the path by the entrance");
        // The path goes on the tile next to the entrance, one further in x, and the park line's
        // count of path tiles tells whether it was laid.
        TapTile(gateX + 1, gateY, land);
        const PlayGame::Shot shot =
            ParkAfterTap([&](const PlayGame::Shot& s) { return std::atoi(field(s, "paths").c_str()) >= 1; });
        if (std::atoi(field(shot, "paths").c_str()) >= 1)
            break;
        if (tries >= 2)
            play_fail("no path by the entrance at " + gate + ": paths=" + field(shot, "paths") + " (" + shot.m_Png +
                      ")");
    }
    const size_t from = m_Game->Mark();
    // If the stage does not end, the failure is replaced by one that carries the log from its last
    // warning on, which says more than a count of taps.
    try {
        TapUntil(
            "EditLandscapeNext", [&] { return Traced("layout open " + std::to_string(EDITOR_INVENTIONS), from); },
            "inventions stage", 3, TAP_WAIT);
    } catch (const PlayStepFailed&) {
        const std::string log = play_read_file(m_Game->LogPath());
        const size_t at = log.rfind("warning");
        play_fail("the landscape stage did not end: " +
                  (at == std::string::npos ? std::string("no warning") : log.substr(at)));
    }
    play_nap(0.5);
}

// Moves an invention out of the list `from` ("Top" or "Bottom") into the other by selecting its
// row and tapping `arrow`. Each round starts from a still shot and takes one action, and the tap
// counters run on over the rounds. A name already in the other list returns without a tap.
void PlayJourney::MoveInvention(const char* name, const char* from, const char* arrow) {
    const std::string other = std::string(from) == "Top" ? "Bottom" : "Top";
    // These must equal the headings on the screen letter for letter, since FindText compares whole
    // texts.
    const char* heading = std::string(from) == "Top" ? "Available from the start:" : "Researched during play:";
    int rowTaps = 0, arrowTaps = 0;
    const auto start = PlayClock::now();
    for (;;) {
        if (play_seconds_since(start) > 90.0)
            play_fail(std::string("\"") + name + "\" could not be moved within 90 s");
        if (m_Game->LayoutOpen(HINT))
            ClearHints();
        const PlayGame::Shot shot = StillShot(play_invention_places, 20.0, "the invention lists");
        int y0 = 0, y1 = 0, oy0 = 0, oy1 = 0;
        const std::vector<std::string> rows = play_invention_rows(shot.m_Dump, from, &y0, &y1);
        const std::vector<std::string> others = play_invention_rows(shot.m_Dump, other.c_str(), &oy0, &oy1);
        // The one way to succeed, and the first thing asked: it also catches a move that showed up
        // after the wait on the arrow had ended.
        if (std::find(others.begin(), others.end(), name) != others.end())
            return;  // where it belongs
        if (std::find(rows.begin(), rows.end(), name) == rows.end())
            play_fail(std::string("no invention \"") + name + "\" in either list (" + shot.m_Png + ")");
        const PlayWidget* row = nullptr;
        for (size_t i = 0; i + 1 < shot.m_Dump.m_Widgets.size(); ++i) {
            const PlayWidget& w = shot.m_Dump.m_Widgets[i];
            if (w.m_Drawn && w.m_Id.rfind(std::string("EditorInventionListView") + from, 0) == 0 &&
                shot.m_Dump.m_Widgets[i + 1].m_Text == name)
                row = &w;
        }
        // The heading tells the two lists apart: the list wanted is the nearest one below it in
        // the row's column. Two pixels of overlap between heading and list are allowed.
        const PlayWidget* label = shot.m_Dump.FindText(heading, PLAY_WIDTH, PLAY_HEIGHT);
        const PlayWidget* list = row != nullptr && label != nullptr
                                     ? play_list_below(shot.m_Dump, label->m_Layer, row->CentreX(), label->m_Y1 - 2)
                                     : nullptr;
        if (list == nullptr)
            play_fail("the inventions window is not drawn (" + shot.m_Png + ")");
        // The dump also has rows outside the list's box. One whose top is above the list's needs
        // wheel up, button 4; otherwise it is below or cut off at the bottom, button 5.
        if (!play_inside(*row, *list)) {
            // A notch at a time: a turn of several could pass the row by.
            m_Game->MoveTo(list->CentreX(), list->CentreY());
            play_nap(0.2);
            play_xdotool({"click", row->m_Y0 < list->m_Y0 ? "4" : "5"});
            continue;
        }
        // The row selected: the preview names it and the list's arrow shows.
        const auto selected = [&](const PlayDump& d) {
            return play_text_right_of(d, name, list->m_X1) && d.FindId(arrow, PLAY_WIDTH, PLAY_HEIGHT) != nullptr;
        };
        PlayGame::Shot now = m_Game->TakeShot();
        if (!selected(now.m_Dump)) {
            // Counted before the tap, so four taps are allowed and the fifth round that needs one
            // fails.
            if (rowTaps++ >= 4)
                play_fail(std::string("the row of \"") + name + "\" stays unselected after four taps (" + now.m_Png +
                          ")");
            if (rowTaps > 1)
                play_again(std::string("the row of \"") + name + "\" tapped");
            m_Game->Tap(row->CentreX(), row->CentreY());
            const auto tapped = PlayClock::now();
            while (!selected((now = m_Game->TakeShot()).m_Dump) && play_seconds_since(tapped) < TAP_WAIT)
                play_nap(0.2);
            continue;
        }
        if (arrowTaps++ >= 4)
            play_fail(std::string("\"") + name + "\" stays in its list after four taps of " + arrow + " (" + now.m_Png +
                      ")");
        // Cannot be null here: `selected` has just found this arrow in the same shot.
        const PlayWidget* button = now.m_Dump.FindId(arrow, PLAY_WIDTH, PLAY_HEIGHT);
        if (arrowTaps > 1)
            play_again(std::string(arrow) + " tapped for \"" + name + "\"");
        m_Game->Tap(button->CentreX(), button->CentreY());
        const auto tapped = PlayClock::now();
        for (;;) {
            int a = 0, b = 0;
            const std::vector<std::string> moved =
                play_invention_rows(m_Game->TakeShot().m_Dump, other.c_str(), &a, &b);
            // Leaves on success and on time out alike; the top of the outer loop decides which it
            // was.
            if (std::find(moved.begin(), moved.end(), name) != moved.end() || play_seconds_since(tapped) > TAP_WAIT)
                break;
            play_nap(0.2);
        }
    }
}

// Opens the keyboard with `button`, types until the field shows `text`, and closes it with Return.
void PlayJourney::TypeName(const std::string& button, const std::string& text) {
    size_t from = m_Game->Mark();
    TapUntil(
        button, [&] { return Traced("layout open " + std::to_string(KEYBOARD), from); }, "keyboard");
    play_nap(0.5);
    // The field shows the text once the game has had the keys; keys sent before the window had
    // the focus went nowhere, so the field is cleared and typed again.
    for (int tries = 0;; ++tries) {
        if (tries >= 4)
            play_fail("the keyboard's field does not show \"" + text + "\" after four tries");
        if (tries > 0)
            play_again("\"" + text + "\" typed");
        m_Game->Focus();
        play_nap(0.2);
        std::vector<std::string> keys = {"key", "--delay", "20"};
        // Thirty-two presses clear what an earlier try or an old name left, up to that many
        // characters; anything remaining would keep the exact text from being found.
        keys.insert(keys.end(), 32, "BackSpace");
        play_xdotool(keys, 20.0);
        m_Game->Type(text);
        const auto typed = PlayClock::now();
        bool shown = false;
        while (!shown && play_seconds_since(typed) < TAP_WAIT) {
            shown = m_Game->TakeShot().m_Dump.FindText(text, PLAY_WIDTH, PLAY_HEIGHT) != nullptr;
            if (!shown)
                play_nap(0.2);
        }
        if (shown)
            break;
    }
    // A new mark for the close, kept over all presses, so a close that comes late from an earlier
    // Return still counts.
    from = m_Game->Mark();
    for (int presses = 0;; ++presses) {
        m_Game->Key("Return");
        try {
            m_Game->WaitExact("layout close " + std::to_string(KEYBOARD), from, 2 * TAP_WAIT);
            break;
        } catch (const PlayStepFailed&) {
            // Another Return is sent only while the keyboard is still open, as it could otherwise
            // reach the screen behind. After the third press the failure goes to the caller.
            if (presses >= 2 || !m_Game->LayoutOpen(KEYBOARD))
                throw;
            play_again("Return pressed");
        }
    }
    play_nap(0.4);
}
