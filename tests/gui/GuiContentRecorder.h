/*
 * Commands and view calls pass through Add, which appends them to m_Calls in call order, and
 * Names, Find and Count read that log back. Queries about object entries, measurements, frame time
 * and items leave no entry in the log; they are answered from the recorder's fields or from the
 * record behind the caller's pointer. A test sets the answers, runs a widget and then inspects the
 * log. Nothing here empties m_Calls, so a test interested only in later calls must clear it first.
 */
#pragma once
// A game-content interface that records every call (its name and numeric arguments) and
// answers from settable values, for tests of what the game-content widgets ask for.

#include <string>
#include <vector>

#include "gui/GUIGameContent.h"

// Arguments keep the order of the call's parameters. A double holds every int32_t, uint32_t and
// float exactly, so tests can compare for equality, but a float argument of 0.1f equals
// double(0.1f), not 0.1.
struct ContentCall {
    std::string m_Name;
    std::vector<double> m_Args;
};

// An object entry as the recorder reads it: its image count and sizes.
struct RecordedEntry {
    int32_t m_Count = 0;
    int32_t m_Width[8] = {};
    int32_t m_Height[8] = {};
};

// A ride measurement as the recorder reads it.
struct RecordedMeasurement {
    int32_t m_Count = 0;
    int32_t m_Current = 0;
    // One row per sample array. m_Count is reported as set, without clamping to
    // GUI_MEASUREMENT_SAMPLES, so the test must keep the two consistent.
    uint8_t m_Samples[4][GUI_MEASUREMENT_SAMPLES] = {};
};

class GuiContentRecorder : public GUIGameContent {
public:
    std::vector<ContentCall> m_Calls;
    // Does not advance by itself: two creations return the same number unless the test changes it
    // in between.
    int32_t m_NextView = 1;  // CreateView's answer
    // SetViewRotation only logs its value and leaves this unchanged.
    int32_t m_Rotation = 0;  // GetViewRotation's answer
    float m_FrameTime = 0.0f;
    // Borrowed pointers, indexed by item number; the recorder never deletes them.
    DataTexture* m_Items[9] = {};

    // The names of the calls in order, joined by spaces.
    std::string Names() const {
        std::string out;
        for (const ContentCall& c : m_Calls) {
            if (!out.empty())
                out += ' ';
            out += c.m_Name;
        }
        return out;
    }
    // The first call of that name, or null.
    const ContentCall* Find(const char* name) const {
        // The result points into m_Calls, so a later recorded call may reallocate the vector and
        // leave it dangling.
        for (const ContentCall& c : m_Calls)
            if (c.m_Name == name)
                return &c;
        return nullptr;
    }
    int Count(const char* name) const {
        int n = 0;
        for (const ContentCall& c : m_Calls)
            n += c.m_Name == name ? 1 : 0;
        return n;
    }

    int32_t CreateView(int32_t option) override {
        Add("CreateView", {double(option)});
        return m_NextView;
    }
    void ReleaseView(int32_t view) override { Add("ReleaseView", {double(view)}); }
    int32_t GetViewRotation(int32_t view) override {
        Add("GetViewRotation", {double(view)});
        return m_Rotation;
    }
    void SetViewRotation(int32_t view, int32_t rotation) override {
        Add("SetViewRotation", {double(view), double(rotation)});
    }
    // Integers are cast because converting them to double inside braces is a narrowing error; a
    // float widens without a cast.
    void SetViewZoomScale(int32_t view, float scale) override { Add("SetViewZoomScale", {double(view), scale}); }
    void SetViewCentre(int32_t view, int32_t x, int32_t y, int32_t z, int32_t smoothing) override {
        Add("SetViewCentre", {double(view), double(x), double(y), double(z), double(smoothing)});
    }
    void CentreViewOnScreenPoint(int32_t view, int32_t x, int32_t y, int32_t smoothing) override {
        Add("CentreViewOnScreenPoint", {double(view), double(x), double(y), double(smoothing)});
    }
    void SetViewScrollOrigin(int32_t view, int32_t width, int32_t height) override {
        Add("SetViewScrollOrigin", {double(view), double(width), double(height)});
    }
    void DrawView(int32_t view, int32_t x, int32_t y) override {
        Add("DrawView", {double(view), double(x), double(y)});
    }
    void DrawViewAt(int32_t view, float x, float y) override { Add("DrawViewAt", {double(view), x, y}); }
    void DrawViewWithShader(int32_t view, float x, float y, float width, float height) override {
        Add("DrawViewWithShader", {double(view), x, y, width, height});
    }
    void DrawViewResized(int32_t view, int32_t region, float x, float y, float width, float height) override {
        Add("DrawViewResized", {double(view), double(region), x, y, width, height});
    }
    void DrawParkMap(int32_t x, int32_t y) override { Add("DrawParkMap", {double(x), double(y)}); }
    void SetSpritePreviewMode(uint8_t mode) override { Add("SetSpritePreviewMode", {double(mode)}); }
    void SetSpritePreviewColours(uint8_t c1, uint8_t c2, uint8_t c3) override {
        Add("SetSpritePreviewColours", {double(c1), double(c2), double(c3)});
    }
    // The colour stays unsigned, so 0xFFFFFFFF is logged as 4294967295, not -1.
    void SetPreviewBackgroundColour(uint32_t colour) override { Add("SetPreviewBackgroundColour", {double(colour)}); }
    void SetPreviewAlpha(uint8_t alpha) override { Add("SetPreviewAlpha", {double(alpha)}); }
    void DrawItemPreview(uint8_t type, uint8_t colour, float x, float y, int32_t w, int32_t h, int32_t flag) override {
        Add("DrawItemPreview", {double(type), double(colour), x, y, double(w), double(h), double(flag)});
    }
    void DrawGuestPreview(uint16_t guest, uint8_t colour, float x, float y, int32_t w, int32_t h,
                          int32_t flag) override {
        Add("DrawGuestPreview", {double(guest), double(colour), x, y, double(w), double(h), double(flag)});
    }
    void DrawCarriedItemPreview(uint16_t guest, uint8_t colour, float x, float y, int32_t w, int32_t h,
                                int32_t flag) override {
        Add("DrawCarriedItemPreview", {double(guest), double(colour), x, y, double(w), double(h), double(flag)});
    }
    void DrawFixedPreview(float x, float y, int32_t w, int32_t h, int32_t flag) override {
        Add("DrawFixedPreview", {x, y, double(w), double(h), double(flag)});
    }
    void DrawFilePreview(float x, float y, int32_t w, int32_t h, int32_t sw, int32_t sh, float alpha) override {
        Add("DrawFilePreview", {x, y, double(w), double(h), double(sw), double(sh), alpha});
    }
    void DrawObjectButtonImage(const void* entry, bool animate, int32_t flags, float time, float x, float y, float w,
                               float h) override {
        (void)entry;
        // The entry pointer is left out of the log, so index 0 holds animate as 1 or 0 and x is at
        // index 3.
        Add("DrawObjectButtonImage", {animate ? 1.0 : 0.0, double(flags), time, x, y, w, h});
    }
    int32_t GetObjectImageCount(const void* entry) override {
        return entry != nullptr ? static_cast<const RecordedEntry*>(entry)->m_Count : 0;
    }
    bool GetObjectImageSize(const void* entry, int32_t image, int32_t* width, int32_t* height) override {
        const auto* e = static_cast<const RecordedEntry*>(entry);
        // The null test comes first because the count test reads e. The limit of 8 protects the
        // arrays when m_Count is larger: with a count of 10, image 8 passes the count test but is
        // still refused. On false, width and height are left untouched.
        if (e == nullptr || image < 0 || image >= e->m_Count || image >= 8)
            return false;
        *width = e->m_Width[image];
        *height = e->m_Height[image];
        return true;
    }
    int32_t GetMeasurementSampleCount(const void* m) override {
        // The pointer must be a non-null RecordedMeasurement, since the cast checks nothing.
        return static_cast<const RecordedMeasurement*>(m)->m_Count;
    }
    int32_t GetMeasurementCurrentIndex(const void* m) override {
        return static_cast<const RecordedMeasurement*>(m)->m_Current;
    }
    const uint8_t* GetMeasurementSamples(const void* m, int32_t array) override {
        // The mask keeps the row within 0 to 3, so array 5 reads row 1. The pointer refers to the
        // test's own record, which must outlive its use.
        return static_cast<const RecordedMeasurement*>(m)->m_Samples[array & 3];
    }
    float GetFrameTime() override { return m_FrameTime; }
    // Null means either a number outside 0 to 8 or a slot the test did not fill.
    DataTexture* GetItem(int32_t item) override { return item >= 0 && item <= 8 ? m_Items[item] : nullptr; }

private:
    void Add(const char* name, std::vector<double> args) { m_Calls.push_back({name, std::move(args)}); }
};
