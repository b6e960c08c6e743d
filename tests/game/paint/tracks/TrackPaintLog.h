#pragma once
// The calls a painter makes, as the session's observer sees them once each is done, and
// their canonical text: one segment per call, joined by " | ", e.g.
//   box T|0x7096 z+0 o0,6 l32,20,2 b0,6,0 | metal s4 t3 e0 z+0 cS h64 r1 | block 4,6,7 |
//   tunnel 0 +0 t0 | gen +32
// Heights are written from the painter's height (z+N), images as colour word|index (T, S,
// 3, 4; an image of no word in full), a kept box offset as K. An add the pool or target
// refused ends in "refused", a child added without a parent in "sorted".
//
// Matches(expected) checks the calls against an expectation that names only the fields
// it cares about, in the same words: "box T|0x7096 l32,20,2 | metal s4 | gen +32" holds
// for the line above. A last segment "..." lets further calls follow.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/paint/paint_session.h"

struct TrackPaintEvent {
    PaintObservedCall m_Call;
    PaintColourWords m_Words;  // when the call was made
    int32_t m_Height;          // of the painter the call came from
};

class TrackPaintRecorder {
public:
    TrackPaintRecorder();
    ~TrackPaintRecorder();
    TrackPaintRecorder(const TrackPaintRecorder&) = delete;
    TrackPaintRecorder& operator=(const TrackPaintRecorder&) = delete;

    void Clear() { m_Events.clear(); }
    // The painter height the next calls' heights are written from.
    void SetHeight(int32_t height) { m_Height = height; }
    // Names for pointers the calls carry (the element, the vehicle): "@name".
    void Name(const void* pointer, const std::string& name);

    // The painters' own calls (not those made inside them).
    std::vector<TrackPaintEvent> Events() const;
    bool Empty() const { return Events().empty(); }
    std::string Text() const;
    // The image words of the painters' own adds and attaches.
    std::vector<uint32_t> Images() const;
    ::testing::AssertionResult Matches(const std::string& expected) const;

    // One call's words: its kind first.
    std::vector<std::string> Words(const TrackPaintEvent& event) const;

private:
    static void OnAdd(void*, const PaintObservedAdd&) {}
    static void OnAttach(void*, uint32_t, int16_t, int16_t) {}
    static void OnCall(void* user, const PaintObservedCall& call);

    std::vector<TrackPaintEvent> m_Events;
    std::vector<std::pair<const void*, std::string>> m_Names;
    int32_t m_Height = 0;
    PaintObserver m_Observer{OnAdd, OnAttach, this, OnCall};
};

// The key a word of a call sets: "z" for z+0, "image" for T|0x1234, "outcome" for refused.
std::string track_paint_word_key(const std::string& word);
