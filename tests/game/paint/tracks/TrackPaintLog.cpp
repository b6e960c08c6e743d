/*
 * Records the calls painters make to the paint session and turns them into short texts that tests
 * compare. The observer callback stores each call with the colour words and height of that moment;
 * Events() keeps the outermost ones, and Words() writes each as a name followed by words that
 * carry a letter prefix or a recognisable form. Matches() pairs expected and painted words by that
 * key, so an expectation may leave words out or reorder them. Words() and track_paint_word_key()
 * must therefore change together, with no key used twice within one call.
 */
#include "tests/game/paint/tracks/TrackPaintLog.h"

#include <cctype>
#include <cstdio>
#include <sstream>

#include "game/paint/paint_supports.h"

namespace {

std::string hex(uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%X", v);
    return buf;
}

// Negative numbers bring their own sign; zero prints as +0.
std::string signed_(int32_t v) { return (v < 0 ? "" : "+") + std::to_string(v); }

std::string keep(int32_t v) { return v == PAINT_KEEP ? "K" : std::to_string(v); }

// colour word|index, or the whole word when no colour word matches.
std::string image(uint32_t word, const PaintColourWords& w) {
    // The low 19 bits are the sprite index, the rest is colour. With a track word of 0xA7180000,
    // 0xA7185003 prints as T|0x5003. If two colour words are equal the earlier letter wins, so T
    // comes before S.
    const uint32_t high = word & ~0x7FFFFu;
    const uint32_t index = word & 0x7FFFFu;
    const char* names[4] = {"T", "S", "3", "4"};
    const uint32_t words[4] = {w.m_Track, w.m_Supports, w.m_Third, w.m_Fourth};
    for (int i = 0; i < 4; ++i)
        if (high == words[i])
            return std::string(names[i]) + "|" + hex(index);
    return hex(word);
}

// Supports get a colour word without an index, so the whole word must be equal here; no bits are
// masked off.
std::string colour(uint32_t word, const PaintColourWords& w) {
    const char* names[4] = {"T", "S", "3", "4"};
    const uint32_t words[4] = {w.m_Track, w.m_Supports, w.m_Third, w.m_Fourth};
    for (int i = 0; i < 4; ++i)
        if (word == words[i])
            return std::string("c") + names[i];
    return "c" + hex(word);
}

// Lists the set bits in rising order: 0x5 gives 0,2 and an empty mask gives none. Bits from
// PAINT_SEGMENT_COUNT up are not shown.
std::string segments(uint32_t mask) {
    std::string out;
    for (int s = 0; s < PAINT_SEGMENT_COUNT; ++s)
        if (mask & (1u << s))
            out += (out.empty() ? "" : ",") + std::to_string(s);
    return out.empty() ? "none" : out;
}

std::string height(int32_t h) { return h == PAINT_SUPPORT_HEIGHT_NONE ? "h-" : "h" + std::to_string(h); }

// Keeps empty parts, and an empty text gives one empty part, so the result is never empty.
// Searching goes on after the separator: "a | b" gives "a" and "b".
std::vector<std::string> split(const std::string& text, const std::string& by) {
    std::vector<std::string> out;
    size_t at = 0;
    while (true) {
        const size_t next = text.find(by, at);
        out.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (next == std::string::npos)
            return out;
        at = next + by.size();
    }
}

std::vector<std::string> words_of(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

std::string join(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words)
        out += (out.empty() ? "" : " ") + w;
    return out;
}

}  // namespace

// The key tells which word of a call another is to be compared with. For prefixed words it is the
// leading letters: z+3 and z-8 both give z. Letters in the value count too, so cT has the key cT
// while c3 has c; a wanted cT against a painted c3 is reported as missing, not as different.
std::string track_paint_word_key(const std::string& word) {
    if (word == "refused" || word == "sorted" || word == "placed")
        return "outcome";
    // Comes before the digit test, since 0x5003 and 3|0x10 start with a digit but are images.
    if (word.find('|') != std::string::npos || word.rfind("0x", 0) == 0)
        return "image";
    if (word.empty())
        return "";
    // An empty segment mask prints as none, so it shares the key of the segment lists it is
    // compared with.
    if (std::isdigit(static_cast<unsigned char>(word[0])) || word == "none")
        return "number";
    if (word[0] == '+' || word[0] == '-')
        return "signed";
    if (word[0] == '@')
        return "@";
    size_t n = 0;
    while (n < word.size() && std::isalpha(static_cast<unsigned char>(word[n])))
        ++n;
    return word.substr(0, n);
}

// The session has one observer, so a new recorder takes over from an earlier one.
TrackPaintRecorder::TrackPaintRecorder() { paint_session_set_observer(&m_Observer); }

// Sets no observer instead of putting an earlier one back, so recorders can't be nested.
TrackPaintRecorder::~TrackPaintRecorder() { paint_session_set_observer(nullptr); }

void TrackPaintRecorder::OnCall(void* user, const PaintObservedCall& call) {
    auto* log = static_cast<TrackPaintRecorder*>(user);
    // The colour words are global and the height can be set again later, so both are copied now;
    // the text made afterwards still fits the moment of the call.
    log->m_Events.push_back({call, g_PaintColourWords, log->m_Height});
}

void TrackPaintRecorder::Name(const void* pointer, const std::string& name) { m_Names.push_back({pointer, name}); }

// Calls made from inside another paint call have a depth above 0 and are left out, so a test sees
// what the painter asked for and not how the session carried it out.
std::vector<TrackPaintEvent> TrackPaintRecorder::Events() const {
    std::vector<TrackPaintEvent> out;
    for (const TrackPaintEvent& e : m_Events)
        if (e.m_Call.m_Depth == 0)
            out.push_back(e);
    return out;
}

std::vector<std::string> TrackPaintRecorder::Words(const TrackPaintEvent& event) const {
    const PaintObservedCall& c = event.m_Call;
    const int32_t* a = c.m_Args;
    const int32_t h = event.m_Height;
    const PaintColourWords& w = event.m_Words;
    // Given names win over pool slots, and the first name added for a pointer counts. The pointer
    // is compared, not read, so one that leads nowhere known prints as @other.
    auto pointer = [&](const void* p) -> std::string {
        if (p == nullptr)
            return "@none";
        for (const auto& n : m_Names)
            if (n.first == p)
                return "@" + n.second;
        const PaintSlot* first = &g_PaintSession.m_Pool[0];
        const PaintSlot* slot = static_cast<const PaintSlot*>(p);
        if (slot >= first && slot < first + PAINT_POOL_SIZE)
            return "@slot" + std::to_string(slot - first);
        return "@other";
    };
    // An add that was neither refused nor sorted gets no word; Matches() supplies "placed" for it.
    auto outcome = [&](std::vector<std::string>& out) {
        if (c.m_Result == PAINT_OUTCOME_REFUSED)
            out.push_back("refused");
        else if (c.m_Result == PAINT_OUTCOME_SORTED)
            out.push_back("sorted");
    };
    // Arguments are image, height, two offsets, three lengths and, for the box kinds, three box
    // values. At height 96, an add at 99 prints z+3. Plain sprite calls have no box, so their
    // later arguments are not read.
    auto add = [&](const char* kind, bool box) {
        std::vector<std::string> out = {
            kind, image(uint32_t(a[0]), w), "z" + signed_(a[1] - h),
            "o" + std::to_string(a[2]) + "," + std::to_string(a[3]),
            "l" + std::to_string(a[4]) + "," + std::to_string(a[5]) + "," + std::to_string(a[6])};
        if (box)
            out.push_back("b" + keep(a[7]) + "," + keep(a[8]) + "," + keep(a[9]));
        outcome(out);
        return out;
    };
    // The height before the call is printed as it is, not relative to the element, while z is
    // relative. The wooden form below takes its arguments in another order, hence the separate
    // lambda.
    auto support = [&](const char* kind) {
        return std::vector<std::string>{kind,
                                        "s" + std::to_string(a[1]),
                                        "t" + std::to_string(a[2]),
                                        "e" + std::to_string(a[4]),
                                        "z" + signed_(a[0] - h),
                                        colour(uint32_t(a[3]), w),
                                        height(c.m_Before),
                                        "r" + std::to_string(c.m_Result)};
    };
    auto wooden = [&](const char* kind) {
        return std::vector<std::string>{kind,
                                        "t" + std::to_string(a[1]),
                                        "s" + std::to_string(a[3]),
                                        "z" + signed_(a[0] - h),
                                        colour(uint32_t(a[2]), w),
                                        height(c.m_Before),
                                        "r" + std::to_string(c.m_Result)};
    };
    switch (c.m_Kind) {
    case PAINT_CALL_SPRITE: return add("spr", false);
    case PAINT_CALL_BOX: return add("box", true);
    case PAINT_CALL_BOX_UNSORTED: return add("unsorted", true);
    case PAINT_CALL_CHILD: return add("child", true);
    // The second image prints as a whole hex word under u, without a colour letter. Its own colour
    // and height follow as uc and uz, where K marks a kept value.
    case PAINT_CALL_TWO_LAYER: {
        std::vector<std::string> out = {
            "two",
            "f" + std::to_string(a[0]),
            image(uint32_t(a[2]), w),
            "z" + signed_(a[3] - h),
            "o" + std::to_string(a[4]) + "," + std::to_string(a[5]),
            "l" + std::to_string(a[6]) + "," + std::to_string(a[7]) + "," + std::to_string(a[8]),
            "b" + keep(a[9]) + "," + keep(a[10]) + "," + keep(a[11]),
            "u" + hex(uint32_t(a[12])),
            "uc" + keep(a[13]),
            "uz" + keep(a[14]),
            "n" + std::to_string(c.m_Result)};
        return out;
    }
    case PAINT_CALL_ATTACH:
    case PAINT_CALL_ATTACH_AFTER: {
        std::vector<std::string> out = {c.m_Kind == PAINT_CALL_ATTACH ? "attach" : "attach+", image(uint32_t(a[0]), w),
                                        "at" + std::to_string(a[1]) + "," + std::to_string(a[2])};
        outcome(out);
        return out;
    }
    case PAINT_CALL_PUSH_PARENT: return {"push"};
    case PAINT_CALL_POP_PARENT: return {"pop"};
    case PAINT_CALL_ANCHOR: return {"anchor", pointer(c.m_Pointer)};
    case PAINT_CALL_INTERACTION: return {"kind", std::to_string(a[0]), pointer(c.m_Pointer)};
    case PAINT_CALL_METAL: return support("metal");
    case PAINT_CALL_METAL_SIMPLE: return support("metalS");
    case PAINT_CALL_METAL_GENERAL: return support("metalG");
    case PAINT_CALL_METAL_ALTERNATE: return support("metalA");
    case PAINT_CALL_WOODEN: return wooden("wood");
    case PAINT_CALL_WOODEN_VARIANT: return wooden("woodV");
    case PAINT_CALL_TUNNEL: {
        std::vector<std::string> out = {"tunnel", std::to_string(a[0]), signed_(a[3]), "t" + std::to_string(a[2])};
        // The height appears just when it differs from the element's, so an expected z+0 on a
        // tunnel is not found and fails; leave the word out for a tunnel at element height.
        if (a[1] != h)
            out.push_back("z" + signed_(a[1] - h));
        return out;
    }
    case PAINT_CALL_BLOCK: return {"block", segments(uint32_t(a[0]))};
    case PAINT_CALL_SEGMENTS:
        // The "no height" value is a marker, so it is tested before the subtraction that would
        // turn it into a meaningless number.
        return {"seg", segments(uint32_t(a[0])),
                a[1] == PAINT_SUPPORT_HEIGHT_NONE ? std::string("z-") : "z" + signed_(a[1] - h),
                "slope" + std::to_string(a[2])};
    case PAINT_CALL_RAISE_GENERAL:
        return {"gen", a[0] == PAINT_SUPPORT_HEIGHT_NONE ? std::string("none") : signed_(a[0] - h)};
    case PAINT_CALL_GENERAL:
        return {"general", a[0] == PAINT_SUPPORT_HEIGHT_NONE ? std::string("none") : signed_(a[0] - h),
                "slope" + std::to_string(a[1])};
    case PAINT_CALL_STATION_IMAGES:
        return {"station-images", "ride" + std::to_string(a[0]), "f" + std::to_string(a[1])};
    case PAINT_CALL_STATION_NEXT: return {"station-next"};
    case PAINT_CALL_STATION_WALL:
        return {"station-wall", "z" + signed_(a[0] - h), "side" + std::to_string(a[1]), "o" + std::to_string(a[2])};
    case PAINT_CALL_STATION_ROOF:
        return {"station-roof", "z" + signed_(a[0] - h), "v" + std::to_string(a[1]), "o" + std::to_string(a[2])};
    // A kind without a case still prints its number, so it counts as a call and can be expected by
    // that name.
    default: return {"call" + std::to_string(c.m_Kind)};
    }
}

// Uses the separator that Matches() splits at, so a painted text can serve as an expectation.
// Image words such as T|0x5003 have no spaces round the bar and stay whole.
std::string TrackPaintRecorder::Text() const {
    std::string out;
    for (const TrackPaintEvent& e : Events())
        out += (out.empty() ? "" : " | ") + join(Words(e));
    return out;
}

// Gives the full words, colour bits included, in call order with repeats kept. Mask with 0x7FFFF
// to get sprite indices.
std::vector<uint32_t> TrackPaintRecorder::Images() const {
    std::vector<uint32_t> out;
    for (const TrackPaintEvent& e : Events()) {
        switch (e.m_Call.m_Kind) {
        case PAINT_CALL_SPRITE:
        case PAINT_CALL_BOX:
        case PAINT_CALL_BOX_UNSORTED:
        case PAINT_CALL_CHILD:
        case PAINT_CALL_ATTACH:
        case PAINT_CALL_ATTACH_AFTER: out.push_back(uint32_t(e.m_Call.m_Args[0])); break;
        case PAINT_CALL_TWO_LAYER:
            out.push_back(uint32_t(e.m_Call.m_Args[2]));
            // The second layer's image counts only when the call's first argument is set.
            if (e.m_Call.m_Args[0] != 0)
                out.push_back(uint32_t(e.m_Call.m_Args[12]));
            break;
        default: break;
        }
    }
    return out;
}

::testing::AssertionResult TrackPaintRecorder::Matches(const std::string& expected) const {
    std::vector<std::string> want = split(expected, " | ");
    bool more = false;
    // A last part of "..." allows further calls after the listed ones; "..." alone accepts any
    // painting. In other places it is taken as a call name.
    if (!want.empty() && words_of(want.back()) == std::vector<std::string>{"..."}) {
        want.pop_back();
        more = true;
    }
    const std::vector<TrackPaintEvent> events = Events();
    auto fail = [&](const std::string& why) {
        return ::testing::AssertionFailure() << why << "\n  expected: " << expected << "\n  painted:  " << Text();
    };
    // Also makes sure that events[i] exists for each wanted call in the loop below.
    if (events.size() < want.size() || (!more && events.size() != want.size()))
        return fail("painted " + std::to_string(events.size()) + " calls, expected " + (more ? "at least " : "") +
                    std::to_string(want.size()));
    for (size_t i = 0; i < want.size(); ++i) {
        const std::vector<std::string> wanted = words_of(want[i]);
        const std::vector<std::string> got = Words(events[i]);
        if (wanted.empty() || wanted[0] != got[0])
            return fail("call " + std::to_string(i + 1) + " is " + got[0]);
        // Just the words asked for are checked: "box z+0" accepts a box at that height with any
        // image, offset or size.
        for (size_t k = 1; k < wanted.size(); ++k) {
            const std::string key = track_paint_word_key(wanted[k]);
            // A painted call without an outcome word counts as placed. So a wanted "placed" passes
            // there, and a wanted "refused" fails with "has placed, not refused" instead of "has
            // no".
            std::string have = key == "outcome" ? "placed" : "";
            bool found = false;
            for (size_t j = 1; j < got.size(); ++j)
                if (track_paint_word_key(got[j]) == key) {
                    have = got[j];
                    found = true;
                    break;
                }
            if (!found && key != "outcome")
                return fail("call " + std::to_string(i + 1) + " (" + got[0] + ") has no " + wanted[k]);
            if (have != wanted[k])
                return fail("call " + std::to_string(i + 1) + " (" + got[0] + ") has " + have + ", not " + wanted[k]);
        }
    }
    return ::testing::AssertionSuccess();
}
