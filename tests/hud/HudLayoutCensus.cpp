#include "tests/hud/HudLayoutCensus.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/DataTexture.h"
#include "engine/HelixEngine.h"
#include "game/core/locator_types.h"
#include "game/core/news.h"
#include "game/rides/ride_construction.h"
#include "gui/GUICircularBar.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIObject.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "tests/support/PngReadBack.h"

// ---- Opening a screen by its forms ------------------------------------------------------------------

HudLayout* census_open_by_forms(HudLayoutManager* layouts, int type, uint32_t forms, const CensusOpenArgs& args) {
    static const Locator locator{};
    static const NewsDisplayRecord message{};
    static const RideConstructionState construction{};
    static const uint64_t blank[512] = {};
    if (forms & HUD_OPEN_LAYOUT)
        return layouts->OpenLayout(type, false);
    if (forms & HUD_OPEN_WITH_ARG)
        return layouts->OpenLayoutWithArg(type, args.m_Arg, false);
    if (forms & HUD_OPEN_WITH_STRING)
        return layouts->OpenLayoutWithString(type, args.m_String, false);
    if (forms & HUD_OPEN_WITH_TWO_ARGS)
        return layouts->OpenLayoutWithTwoArgs(type, 0, 0, false);
    if (forms & HUD_OPEN_WARNING)
        return layouts->OpenWarning(type, args.m_Message, false, args.m_Seconds);
    if (forms & HUD_OPEN_WARNING_AT)
        return layouts->OpenWarningAt(type, args.m_Message, 0, 0, 0, false, args.m_Seconds);
    if (forms & HUD_OPEN_SELECTOR)
        return layouts->OpenSelector(type, args.m_Prefix, 0, 0, false);
    if (forms & HUD_OPEN_DIALOG)
        return layouts->OpenDialog(type, args.m_Message, 0, false);
    if (forms & HUD_OPEN_YES_NO_DIALOG)
        return layouts->OpenYesNoDialog(type, args.m_Message, args.m_Prefix, 0, false);
    if (forms & HUD_OPEN_KEYBOARD)
        // With a name in its field, as a save opens it: the typed text is measured too.
        return layouts->OpenKeyboard(type, args.m_Prefix, "My Park", 16, args.m_KeyboardMode, false);
    if (forms & HUD_OPEN_INFO_LAYOUT)
        return layouts->OpenInfoLayout(type, locator, false);
    if (forms & HUD_OPEN_PARK_WINDOW)
        return layouts->OpenParkWindow(type, locator, 0, false);
    if (forms & HUD_OPEN_INFO_LAYOUT_FOR_OBJECT)
        return layouts->OpenInfoLayoutForObject(type, blank, false);
    if (forms & HUD_OPEN_GUEST_WINDOW_AT_TAB)
        return layouts->OpenGuestWindowAtTab(type, blank, 0, false);
    if (forms & HUD_OPEN_RIDE_CONSTRUCTION)
        return layouts->OpenRideConstruction(type, construction, false);
    if (forms & HUD_OPEN_MESSAGE_WINDOW)
        return layouts->OpenMessageWindow(type, message, false);
    return nullptr;
}

// ---- Boxes ----------------------------------------------------------------------------------------

CensusBox CensusBox::Cut(const CensusBox& o) const {
    CensusBox c{std::max(m_X0, o.m_X0), std::max(m_Y0, o.m_Y0), std::min(m_X1, o.m_X1), std::min(m_Y1, o.m_Y1)};
    if (c.Empty())
        return CensusBox{};
    return c;
}

bool CensusBox::Overlaps(const CensusBox& o, float margin) const {
    const float w = std::min(m_X1, o.m_X1) - std::max(m_X0, o.m_X0);
    const float h = std::min(m_Y1, o.m_Y1) - std::max(m_Y0, o.m_Y0);
    return w > margin && h > margin;
}

bool CensusBox::Holds(const CensusBox& o, float margin) const {
    return o.m_X0 >= m_X0 - margin && o.m_Y0 >= m_Y0 - margin && o.m_X1 <= m_X1 + margin && o.m_Y1 <= m_Y1 + margin;
}

std::string CensusBox::Text() const {
    char out[64];
    std::snprintf(out, sizeof out, "[%.0f,%.0f %.0f,%.0f]", double(m_X0), double(m_Y0), double(m_X1), double(m_Y1));
    return out;
}

// ---- Reading the tree ----------------------------------------------------------------------------

namespace {

bool is_button(int type) {
    switch (type) {
    case GUITYPE_BUTTON:
    case GUITYPE_BUTTON_TEXT:
    case GUITYPE_BUTTON_ICON:
    case GUITYPE_BUTTON_TITLE_NSW:
    case GUITYPE_BUTTON_SCENARIO_NSW:
    case GUITYPE_BUTTON_BASALT_DRAW:
    case GUITYPE_BUTTON_BAR:
    case GUITYPE_BUTTON_FRAME: return true;
    default: return false;
    }
}

CensusBox box_of(GUIObject* w) {
    MthVector2 min{0, 0}, max{0, 0};
    w->GetClipBounds(&min, &max);
    return CensusBox{min.x, min.y, max.x, max.y};
}

// The widget's own drawing puts something on the screen.
bool shows_itself(GUIObject* w) {
    if (w->GetMasterAlpha() < 0.05f)
        return false;
    const int type = w->GetTypeId();
    if (type == GUITYPE_TEXT) {
        GUIText* t = static_cast<GUIText*>(w);
        float c[4];
        t->GetColor(c);
        return !t->GetText().empty() && t->GetTextVertCount() > 0 && c[3] > 0.05f;
    }
    if (type == GUITYPE_MULTI_VIEW || type == GUITYPE_CONTENT_VIEW || type == GUITYPE_CUSTOM_DRAW)
        return false;
    if (type == GUITYPE_KEYBOARD || type == GUITYPE_MINI_VIEW || type == GUITYPE_SIMPLE_MINI_VIEW ||
        type == GUITYPE_PREVIEW_VIEW || type == GUITYPE_MAP_VIEW || type == GUITYPE_GRAPH_VIEW ||
        type == GUITYPE_GRAPH_VIEW_FINANCE)
        return true;
    if (type == GUITYPE_FRAME_VIEW) {
        const GUIFrameView* f = static_cast<GUIFrameView*>(w);
        if (f->GetFrameColor()[3] > 0.05f)
            return true;
    }
    return w->GetAlpha() > 0.05f;
}

void walk(GUIObject* w, const CensusBox& clip, bool drawn, std::vector<CensusWidget>& out) {
    if (w == nullptr || w->IsDestroyed())
        return;
    CensusWidget c;
    c.m_Widget = w;
    const char* id = w->GetId();
    if (id != nullptr && id[0] != '\0' && std::string(id) != "NO ID SET!") {
        c.m_Name = c.m_Subject = id;
    } else {
        char name[96];
        std::snprintf(name, sizeof name, "%s@L%dS%d", w->GetTypeName(), int(w->GetLayer()), int(w->GetSlot()));
        c.m_Name = name;
        c.m_Subject = w->GetTypeName();
        if (w->GetTypeId() == GUITYPE_TEXT)
            c.m_Subject = "\"" + static_cast<GUIText*>(w)->GetText().substr(0, 40) + "\"";
    }
    c.m_Box = box_of(w);
    c.m_Drawn = drawn && w->GetCanDraw() && w->IsInDrawBounds() && !clip.Cut(c.m_Box).Empty();
    c.m_Text = w->GetTypeId() == GUITYPE_TEXT;
    c.m_Shows = c.m_Drawn && shows_itself(w);
    if (c.m_Text && c.m_Shows) {
        GUIText* t = static_cast<GUIText*>(w);
        const float* v = t->GetTextWorldVerts();
        const int n = t->GetTextVertCount();
        CensusBox g{1e9f, 1e9f, -1e9f, -1e9f};
        for (int i = 0; v != nullptr && i < n; ++i) {
            g.m_X0 = std::min(g.m_X0, v[i * 2]);
            g.m_X1 = std::max(g.m_X1, v[i * 2]);
            g.m_Y0 = std::min(g.m_Y0, v[i * 2 + 1]);
            g.m_Y1 = std::max(g.m_Y1, v[i * 2 + 1]);
        }
        c.m_Glyphs = g.Empty() ? CensusBox{} : g;
    }
    GUIManager* gui = w->GetManager();
    c.m_Interactive = c.m_Drawn && gui != nullptr && gui->IsInteractive(w);
    const size_t at = out.size();
    out.push_back(c);
    const CensusBox inner = w->HasFlags(GUI_FLAG_CAN_SCISSOR) ? clip.Cut(c.m_Box) : clip;
    for (GUIObject* child = w->GetFirstChild(); child != nullptr; child = child->GetNextSibling())
        walk(child, inner, c.m_Drawn, out);
    // A control shows when any part of it does.
    if (!out[at].m_Shows && is_button(w->GetTypeId()))
        for (size_t i = at + 1; i < out.size(); ++i)
            if (out[i].m_Shows && w->IsAncestorOf(out[i].m_Widget)) {
                out[at].m_Shows = true;
                break;
            }
}

}  // namespace

std::vector<CensusWidget> census_widgets(GUIManager* gui) {
    std::vector<CensusWidget> out;
    if (gui == nullptr)
        return out;
    HelixEngine* engine = HelixEngine::GetInstance();
    const float w = engine != nullptr ? float(engine->GetConfig().m_ScreenWidth) : 0.0f;
    const float h = engine != nullptr ? float(engine->GetConfig().m_ScreenHeight) : 0.0f;
    const CensusBox screen{0, 0, w, h};
    for (int layer = 0; layer < gui->GetLayerCount(); ++layer)
        for (int slot = 0; slot <= gui->GetHighestSlot(layer); ++slot) {
            GUIObject* o = gui->GetObject(slot, layer);
            if (o != nullptr && !o->IsDestroyed() && o->GetParent() == nullptr)
                walk(o, screen, true, out);
        }
    return out;
}

// ---- Frames and colours ------------------------------------------------------------------------

const uint8_t* CensusFrame::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height || m_Rgba.empty())
        return nullptr;
    return &m_Rgba[(size_t(m_Height - 1 - y) * size_t(m_Width) + size_t(x)) * 4];
}

namespace {

double linear(uint8_t v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const uint8_t* p) { return 0.2126 * linear(p[0]) + 0.7152 * linear(p[1]) + 0.0722 * linear(p[2]); }

}  // namespace

double census_contrast(const uint8_t* a, const uint8_t* b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// ---- Hiding the texts ----------------------------------------------------------------------------

CensusTextHider::CensusTextHider(GUIManager* gui) {
    if (gui == nullptr)
        return;
    for (int layer = 0; layer < gui->GetLayerCount(); ++layer)
        for (int slot = 0; slot <= gui->GetHighestSlot(layer); ++slot) {
            GUIObject* o = gui->GetObject(slot, layer);
            if (o == nullptr || o->IsDestroyed() || o->GetTypeId() != GUITYPE_TEXT)
                continue;
            GUIText* t = static_cast<GUIText*>(o);
            Kept k{o, {}};
            t->GetColor(k.m_Colour);
            m_Kept.push_back(k);
            // A text with a box of its own (a value on its light field) draws the box only while
            // its glyphs have some alpha: black glyphs at a 1/1024th of it leave no pixel changed
            // and the box in place, so the text is judged against the box it sits in and not the
            // panel under the box.
            if (t->GetAlpha() > 0.0f)
                t->SetColor(0.0f, 0.0f, 0.0f, 1.0f / 1024.0f);
            else
                t->SetColor(k.m_Colour[0], k.m_Colour[1], k.m_Colour[2], 0.0f);
        }
}

CensusTextHider::~CensusTextHider() {
    for (const Kept& k : m_Kept)
        static_cast<GUIText*>(k.m_Text)->SetColorV(k.m_Colour);
}

// ---- The checks ----------------------------------------------------------------------------------

namespace {

bool related(const GUIObject* a, const GUIObject* b) { return a->IsAncestorOf(b) || b->IsAncestorOf(a); }

// The nearest ancestor that shows: the panel or control a text is the label of.
const CensusWidget* shown_ancestor(const std::vector<CensusWidget>& all, size_t index) {
    GUIObject* parent = all[index].m_Widget->GetParent();
    for (; parent != nullptr; parent = parent->GetParent())
        for (size_t i = index; i-- > 0;)
            if (all[i].m_Widget == parent) {
                if (all[i].m_Shows && all[i].m_Widget->GetTypeId() != GUITYPE_TEXT)
                    return &all[i];
                break;
            }
    return nullptr;
}

// The scissor box a widget is drawn in (the screen when none).
CensusBox clip_of(const std::vector<CensusWidget>& all, size_t index, const CensusBox& screen) {
    CensusBox clip = screen;
    for (GUIObject* p = all[index].m_Widget->GetParent(); p != nullptr; p = p->GetParent())
        if (p->HasFlags(GUI_FLAG_CAN_SCISSOR))
            clip = clip.Cut(box_of(p));
    return clip;
}

bool in_disabled_control(GUIObject* w) {
    for (GUIObject* p = w->GetParent(); p != nullptr; p = p->GetParent())
        if (is_button(p->GetTypeId()))
            return !p->HasFlags(GUI_FLAG_CAN_COLLIDE);
    return false;
}

bool inside_list(GUIObject* w) {
    for (GUIObject* p = w->GetParent(); p != nullptr; p = p->GetParent())
        if (p->GetTypeId() == GUITYPE_MULTI_VIEW || p->GetTypeId() == GUITYPE_CONTENT_VIEW)
            return true;
    return false;
}

}  // namespace

std::vector<CensusFinding> census_check(GUIManager* gui, const std::vector<CensusWidget>& all,
                                        const std::set<GUIObject*>& mine, const CensusFrame& shown,
                                        const CensusFrame& bare, CensusInk ink, const CensusOptions& options) {
    std::vector<CensusFinding> findings;
    const CensusBox screen{0, 0, float(shown.m_Width), float(shown.m_Height)};
    auto add = [&](const char* check, const std::string& subject, const std::string& what) {
        findings.push_back(CensusFinding{check, subject, what});
    };

    // Controls: what a press at a control's middle reaches is the control or a part of it.
    std::vector<size_t> controls;
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].m_Interactive && all[i].m_Shows)
            controls.push_back(i);
    auto reachable = [&](size_t i) {
        const CensusBox b = all[i].m_Box.Cut(clip_of(all, i, screen));
        if (b.Empty())
            return false;
        const MthVector2 centre{(b.m_X0 + b.m_X1) / 2, (b.m_Y0 + b.m_Y1) / 2};
        GUIObject* hit = gui->FindObjectAt(centre);
        return hit == nullptr || related(hit, all[i].m_Widget);
    };
    for (size_t i : controls) {
        if (mine.count(all[i].m_Widget) == 0 || !all[i].m_Widget->HasFlags(GUI_FLAG_CAN_COLLIDE))
            continue;
        const CensusBox b = all[i].m_Box.Cut(clip_of(all, i, screen));
        if (b.Empty())
            continue;
        if (!screen.Holds(all[i].m_Box, options.m_FitMargin) && !inside_list(all[i].m_Widget))
            add("offscreen", all[i].m_Subject, all[i].m_Name + " " + all[i].m_Box.Text());
        const MthVector2 centre{(b.m_X0 + b.m_X1) / 2, (b.m_Y0 + b.m_Y1) / 2};
        GUIObject* hit = gui->FindObjectAt(centre);
        if (hit != nullptr && !related(hit, all[i].m_Widget)) {
            std::string by = hit->GetId() != nullptr ? hit->GetId() : "?";
            if (by == "NO ID SET!")
                by = std::string(hit->GetTypeName()) + "@L" + std::to_string(hit->GetLayer()) + "S" +
                     std::to_string(hit->GetSlot());
            std::string bySubject = hit->GetId() != nullptr ? hit->GetId() : "";
            if (bySubject.empty() || bySubject == "NO ID SET!")
                bySubject = hit->GetTypeName();
            add("covered", all[i].m_Subject + " under " + bySubject, all[i].m_Name + " " + b.Text() + " under " + by);
        }
    }
    for (size_t a = 0; a < controls.size(); ++a)
        for (size_t b = a + 1; b < controls.size(); ++b) {
            const CensusWidget& x = all[controls[a]];
            const CensusWidget& y = all[controls[b]];
            const bool xm = mine.count(x.m_Widget) != 0, ym = mine.count(y.m_Widget) != 0;
            if ((!xm && !ym) || related(x.m_Widget, y.m_Widget))
                continue;
            const CensusBox xb = x.m_Box.Cut(clip_of(all, controls[a], screen));
            const CensusBox yb = y.m_Box.Cut(clip_of(all, controls[b], screen));
            if (!xb.Overlaps(yb, options.m_OverlapMargin))
                continue;
            // A control of a screen underneath that this screen covers is out of reach: no clash.
            if ((!xm && !reachable(controls[a])) || (!ym && !reachable(controls[b])))
                continue;
            add("overlap", x.m_Subject + " / " + y.m_Subject,
                x.m_Name + " " + xb.Text() + " and " + y.m_Name + " " + yb.Text());
        }

    // Scroll arrows: an arrow a list shows stands over the ends of its rows, so the row under it
    // is neither read nor pressed whole: it belongs beside the rows, not on them.
    for (size_t i = 0; i < all.size(); ++i) {
        const CensusWidget& l = all[i];
        if (!l.m_Drawn || mine.count(l.m_Widget) == 0 || l.m_Widget->GetTypeId() != GUITYPE_MULTI_VIEW)
            continue;
        GUIMultiView* list = static_cast<GUIMultiView*>(l.m_Widget);
        const std::pair<GUIObject*, const char*> arrows[] = {{list->GetArrowLeft(), "left"},
                                                             {list->GetArrowRight(), "right"},
                                                             {list->GetArrowTop(), "top"},
                                                             {list->GetArrowBottom(), "bottom"}};
        for (const auto& [arrow, side] : arrows) {
            size_t j = i;
            while (arrow != nullptr && j < all.size() && all[j].m_Widget != arrow)
                ++j;
            if (arrow == nullptr || j >= all.size() || !all[j].m_Shows)
                continue;
            CensusBox a = all[j].m_Box;
            // The band runs along the list's side with the picture stretched along it (turned a
            // quarter for the side arrows, so the region's width lies along the band's longer
            // side). The ink's span is taken both ways round: a half turn mirrors it.
            float ink[4];
            if (options.m_InkBox != nullptr && arrow->GetTexture() != nullptr &&
                options.m_InkBox(arrow->GetTexture(), arrow->GetDisplayedRegion(), ink)) {
                const bool across = a.Width() >= a.Height();
                const auto span = [](float lo, float hi, float from, float length, float* out) {
                    out[0] = from + length * std::min(lo, 1.0f - hi);
                    out[1] = from + length * std::max(hi, 1.0f - lo);
                };
                float x[2], y[2];
                span(across ? ink[0] : ink[1], across ? ink[2] : ink[3], a.m_X0, a.Width(), x);
                span(across ? ink[1] : ink[0], across ? ink[3] : ink[2], a.m_Y0, a.Height(), y);
                a = CensusBox{x[0], y[0], x[1], y[1]};
            }
            a = a.Cut(clip_of(all, j, screen));
            // Every row button, whichever of its parts draws it or takes the touch.
            for (size_t k = i + 1; k < all.size(); ++k) {
                GUIObject* row = all[k].m_Widget;
                if (!all[k].m_Shows || !is_button(row->GetTypeId()) || !list->IsAncestorOf(row))
                    continue;
                const CensusBox box = all[k].m_Box.Cut(clip_of(all, k, screen));
                if (box.Overlaps(a, options.m_OverlapMargin)) {
                    add("arrow", l.m_Subject + " " + side + " arrow",
                        l.m_Name + "'s " + side + " arrow " + a.Text() + " over " + all[k].m_Name + " " + box.Text());
                    break;
                }
            }
        }
    }

    // Texts: the whole text laid out, inside what it labels, big enough, and standing out.
    for (size_t i = 0; i < all.size(); ++i) {
        const CensusWidget& t = all[i];
        if (!t.m_Text || !t.m_Shows || mine.count(t.m_Widget) == 0 || t.m_Glyphs.Empty())
            continue;
        GUIText* text = static_cast<GUIText*>(t.m_Widget);
        const std::string label = t.m_Name + " \"" + text->GetText().substr(0, 40) + "\"";
        const CensusBox clip = clip_of(all, i, screen);
        const CensusBox seen = t.m_Glyphs.Cut(clip);
        if (seen.Empty())
            continue;  // scrolled out of its list
        const bool listed = inside_list(t.m_Widget);
        if (text->IsCut())
            add("cut", t.m_Subject, label + " does not fit its maximum box");
        if (!listed && !clip.Holds(t.m_Glyphs, options.m_FitMargin))
            add("fit", t.m_Subject, label + " " + t.m_Glyphs.Text() + " is cut by " + clip.Text());
        // A list's row scrolled part way out is seen and judged whole once scrolled in.
        if (listed && !clip.Holds(t.m_Glyphs, options.m_FitMargin))
            continue;
        // A text inside what it labels; a label beside a small control (a switch's) is not in it.
        if (const CensusWidget* owner = shown_ancestor(all, i))
            if (!owner->m_Box.Holds(t.m_Glyphs, options.m_FitMargin) &&
                !(owner->m_Interactive && owner->m_Box.Cut(t.m_Glyphs).Empty()))
                add("fit", t.m_Subject,
                    label + " " + t.m_Glyphs.Text() + " passes " + owner->m_Name + " " + owner->m_Box.Text());
        // Nothing of the screen's own is drawn over the words (a mark over a name's first
        // letters, a control over a label): only what the text stands on is drawn before it.
        // A list's rows pass under its own scroll marks as they scroll.
        for (size_t j = i + 1; j < all.size() && !listed; ++j) {
            const CensusWidget& over = all[j];
            if (!over.m_Shows || mine.count(over.m_Widget) == 0 || over.m_Widget->IsAncestorOf(t.m_Widget))
                continue;
            const CensusBox cover = over.m_Box.Cut(clip_of(all, j, screen));
            const CensusBox words = (over.m_Text && !over.m_Glyphs.Empty()) ? over.m_Glyphs : cover;
            // A clear frame draws only its edge: words wholly inside or outside it are not under it.
            if (!over.m_Text && over.m_Widget->GetAlpha() < 0.05f) {
                const float edge = options.m_OverlapMargin + 4.0f;
                const CensusBox inner{cover.m_X0 + edge, cover.m_Y0 + edge, cover.m_X1 - edge, cover.m_Y1 - edge};
                if (inner.Holds(seen, 0.0f) || !seen.Overlaps(cover, options.m_OverlapMargin + 1.0f))
                    continue;
            }
            if (seen.Overlaps(words, options.m_OverlapMargin + 1.0f)) {
                add("hidden", t.m_Subject + " under " + over.m_Subject,
                    label + " " + seen.Text() + " under " + over.m_Name + " " + words.Text());
                break;
            }
        }
        // The glyph quads are a line high; a capital takes its share of that.
        const float lineHeight = t.m_Glyphs.Height() / float(std::max(1, text->GetLineCount()));
        const float cap = lineHeight * options.m_CapShare;
        if (cap < options.m_MinimumCapHeight) {
            char line[64];
            std::snprintf(line, sizeof line, " capitals %.1f px high", double(cap));
            add("size", t.m_Subject, label + line);
        }
        // A control that is switched off need not stand out; it only has to say what it is.
        if (shown.m_Rgba.empty() || bare.m_Rgba.empty() || in_disabled_control(t.m_Widget))
            continue;
        float colour[4];
        text->GetColor(colour);
        const float alpha = colour[3] * text->GetMasterAlpha();
        const bool outlined = options.m_OutlinedFont != nullptr && text->GetFont() == options.m_OutlinedFont;
        std::vector<double> contrasts;
        for (int y = int(seen.m_Y0); y < int(std::ceil(seen.m_Y1)); ++y)
            for (int x = int(seen.m_X0); x < int(std::ceil(seen.m_X1)); ++x) {
                const uint8_t *p = shown.At(x, y), *q = bare.At(x, y);
                if (p == nullptr || q == nullptr)
                    continue;
                const int d = std::max({std::abs(p[0] - q[0]), std::abs(p[1] - q[1]), std::abs(p[2] - q[2])});
                if (d <= 24)
                    continue;
                // The text's colour as it lands on what is behind it.
                uint8_t ink[3], rim[3];
                for (int k = 0; k < 3; ++k) {
                    ink[k] = uint8_t(std::lround(colour[k] * 255.0f * alpha + q[k] * (1.0f - alpha)));
                    rim[k] = uint8_t(std::lround(q[k] * (1.0f - alpha)));
                }
                double c = census_contrast(ink, q);
                if (outlined)
                    c = std::max(c, census_contrast(rim, q));
                contrasts.push_back(c);
            }
        if (contrasts.empty()) {
            add("contrast", t.m_Subject, label + " draws nothing visible");
            continue;
        }
        std::sort(contrasts.begin(), contrasts.end());
        const double c = contrasts[contrasts.size() / 2];
        if (c < options.m_MinimumContrast) {
            char line[48];
            std::snprintf(line, sizeof line, " contrast %.2f", c);
            add("contrast", t.m_Subject, label + line);
        }
    }

    // Pictures side by side: of the pictures one widget holds (a title's ring, its decorations
    // and marks), none runs part way over another (a decoration over a progress ring). A mark
    // laid on a picture (a tick in its ring, a lock on a preview, the layers of one icon: its box
    // within the other's) is meant. Where the sheet can be read, the overlap is that of the ink.
    std::vector<std::pair<size_t, CensusBox>> pictures;
    for (size_t i = 0; i < all.size(); ++i) {
        const CensusWidget& w = all[i];
        GUIObject* o = w.m_Widget;
        const int type = o->GetTypeId();
        // A ring draws its segments, not its view.
        const bool ring = type == GUITYPE_CIRCULAR_BAR && w.m_Drawn && o->GetMasterAlpha() >= 0.05f &&
                          static_cast<GUICircularBar*>(o)->GetSegmentCount() > 0;
        if (mine.count(o) == 0 || o->GetParent() == nullptr ||
            !(ring || (w.m_Shows && type == GUITYPE_VIEW && o->GetTexture() != nullptr)))
            continue;
        CensusBox box = w.m_Box;
        float ink[4];
        if (type == GUITYPE_VIEW && options.m_InkBox != nullptr &&
            options.m_InkBox(o->GetTexture(), o->GetDisplayedRegion(), ink))
            box = CensusBox{box.m_X0 + box.Width() * ink[0], box.m_Y0 + box.Height() * (1.0f - ink[3]),
                            box.m_X0 + box.Width() * ink[2], box.m_Y0 + box.Height() * (1.0f - ink[1])};
        pictures.emplace_back(i, box.Cut(clip_of(all, i, screen)));
    }
    for (size_t a = 0; a < pictures.size(); ++a)
        for (size_t b = a + 1; b < pictures.size(); ++b) {
            const CensusWidget& x = all[pictures[a].first];
            const CensusWidget& y = all[pictures[b].first];
            const CensusBox &xb = pictures[a].second, &yb = pictures[b].second;
            if (x.m_Widget->GetParent() != y.m_Widget->GetParent() || !xb.Overlaps(yb, options.m_OverlapMargin) ||
                x.m_Box.Holds(y.m_Box, 0.0f) || y.m_Box.Holds(x.m_Box, 0.0f))
                continue;
            add("pictures", x.m_Subject + " / " + y.m_Subject,
                x.m_Name + " " + xb.Text() + " and " + y.m_Name + " " + yb.Text());
        }

    // Pictures: an image the screen draws has ink.
    for (const CensusWidget& w : all) {
        if (!w.m_Shows || mine.count(w.m_Widget) == 0 || w.m_Widget->GetTypeId() != GUITYPE_VIEW || ink == nullptr)
            continue;
        const DataTexture* texture = w.m_Widget->GetTexture();
        if (texture == nullptr)
            continue;
        const double share = ink(texture, w.m_Widget->GetDisplayedRegion());
        if (share == 0.0)
            add("icon", w.m_Subject,
                w.m_Name + " " + w.m_Box.Text() + " shows an empty region " +
                    std::to_string(w.m_Widget->GetDisplayedRegion()));
    }
    return findings;
}

float census_cap_share(const DataTexture* font, const PngReadBack* png, float fallback) {
    const int glyph = GUIText::GlyphForCode('H');
    if (font == nullptr || png == nullptr || !png->m_Ok || png->m_ColorType != 6 || glyph < 0 ||
        glyph >= font->GetRegionCount())
        return fallback;
    const DataTextureRegion* r = font->GetRegion(glyph);
    const int x0 = int(r->m_Corners[0] * float(png->m_Width) + 0.5f),
              x1 = int(r->m_Corners[2] * float(png->m_Width) + 0.5f);
    const int ya = int(r->m_Corners[5] * float(png->m_Height) + 0.5f),
              yb = int(r->m_Corners[1] * float(png->m_Height) + 0.5f);
    const int pw = int(png->m_Width), ph = int(png->m_Height);
    int first = -1, last = -1;
    for (int y = std::max(std::min(ya, yb), 0); y < std::min(std::max(ya, yb), ph); ++y)
        for (int x = std::max(std::min(x0, x1), 0); x < std::min(std::max(x0, x1), pw); ++x)
            if (png->m_Pixels[(size_t(y) * png->m_Width + size_t(x)) * 4 + 3] > 128) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
    return first >= 0 && std::abs(yb - ya) > 0 ? float(last - first + 1) / float(std::abs(yb - ya)) : fallback;
}
