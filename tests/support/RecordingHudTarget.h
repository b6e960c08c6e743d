/*
 * Stands in for the HUD behind the bridge and turns most calls from the game into a line of text
 * that a test can search. Questions are answered from public fields the test sets beforehand, and
 * most of those plain getters leave no line. Counters are the exception to one-way traffic: what
 * the game sets can be read back by either side.
 */
#pragma once
// A HUD bridge target for tests: fixed money and length formats, and a record of
// what the game asked for. Installed for the life of the object.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "game/core/hud_bridge.h"
#include "game/core/news.h"

class RecordingHudTarget : public HudBridgeTarget {
public:
    RecordingHudTarget() { hud_bridge_set_target(this); }
    // Leaves no target installed rather than bringing back an earlier one, so the lifetimes of two
    // such objects should not overlap.
    ~RecordingHudTarget() override { hud_bridge_set_target(nullptr); }

    // Money: "$12" whole, "$12.34" with decimals (value in hundredths); length: "<n>m".
    void FormatMoney(int32_t value, bool decimals, char* out, size_t capacity) override {
        // With decimals, 1234 gives "$12.34" and -1234 gives "$-12.34": the remainder is taken
        // from the absolute value so that no second minus sign appears. Without decimals the value
        // is printed undivided, so 12 gives "$12".
        if (decimals)
            std::snprintf(out, capacity, "$%d.%02d", value / 100, (value < 0 ? -value : value) % 100);
        else
            std::snprintf(out, capacity, "$%d", value);
        m_Calls.push_back(decimals ? "money" : "money_whole");
    }
    void FormatLength(uint16_t length, char* out, size_t capacity) override {
        std::snprintf(out, capacity, "%um", unsigned(length));
        m_Calls.push_back("length");
    }

    void SetCounter(int counter, int32_t value) override {
        m_Counters[counter] = value;
        Record("SetCounter", counter, value);
    }
    int32_t GetCounter(int counter) override {
        // Looks up with find rather than operator[], so asking for a counter that was never set
        // gives 0 without adding an entry to the map.
        auto found = m_Counters.find(counter);
        return found == m_Counters.end() ? 0 : found->second;
    }
    void BeginEditorSwitch() override { Record("BeginEditorSwitch"); }
    void ResetGameSpeed() override { Record("ResetGameSpeed"); }
    void OpenParkWindow() override { Record("OpenParkWindow"); }
    void CloseWindowsOfObject(int32_t unique_id) override { Record("CloseWindowsOfObject", unique_id); }
    void* QueryLayout(int layout_type, int query) override {
        Record("QueryLayout", layout_type, query);
        // The same pointer answers every layout query, whatever the type, and also GetTopLayout.
        // It is null until a test sets it.
        return m_LayoutAnswer;
    }
    void RefreshWindow(int32_t code, int32_t value1, int32_t value2) override {
        Record("RefreshWindow", code, value1, value2);
    }
    void OpenRideWindowForRide(int ride, int tab, bool raise) override {
        Record("OpenRideWindowForRide", ride, tab, raise ? 1 : 0);
    }
    void RefreshAllLayouts() override { Record("RefreshAllLayouts"); }
    void RefreshLayoutsOfType(int layout_type) override { Record("RefreshLayoutsOfType", layout_type); }
    void* GetTopLayout() override { return m_LayoutAnswer; }
    int GetLayoutId() override { return m_LayoutId; }
    void ReportGroupComplete(int group) override { Record("ReportGroupComplete", group); }
    int GetTopMiniViewId() override { return m_TopMiniViewId; }
    void ShowMessage(const NewsDisplayRecord& record) override {
        // The call line holds just the type, so the whole record is kept here for tests that check
        // its other fields.
        m_Shown.push_back(record);
        Record("ShowMessage", record.m_Type);
    }
    void CloseMessage() override { Record("CloseMessage"); }
    // Texts by key from m_Texts; unknown keys give "?<key>".
    void GetText(const char* key, char* out, size_t capacity) override {
        auto found = m_Texts.find(key);
        // The temporary string built for an unknown key lives until the snprintf call ends, so its
        // c_str() stays valid while it is copied. Text longer than the buffer is cut to fit.
        std::snprintf(out, capacity, "%s",
                      found == m_Texts.end() ? ("?" + std::string(key)).c_str() : found->second.c_str());
    }
    void ForwardTo3DView(int32_t a, int32_t b, int32_t c, int32_t d) override { Record("ForwardTo3DView", a, b, c, d); }
    bool CloudCanSync() override { return m_CloudCanSync; }
    bool CloudSaveData(const void*, size_t length) override {
        // The attempt is recorded even when the answer is a refusal. Only the length is kept, not
        // the data.
        Record("CloudSaveData", int32_t(length));
        return m_CloudCanSync;
    }
    void TutorialIdle(int code) override { Record("TutorialIdle", code); }

    // Calls whose text starts with `name`.
    std::vector<std::string> CallsNamed(const std::string& name) const {
        std::vector<std::string> out;
        for (const std::string& call : m_Calls)
            if (call.compare(0, name.size(), name) == 0)
                out.push_back(call);
        return out;
    }

    std::vector<std::string> m_Calls;
    std::map<int, int32_t> m_Counters;
    std::vector<NewsDisplayRecord> m_Shown;
    std::map<std::string, std::string> m_Texts;
    void* m_LayoutAnswer = nullptr;
    int m_LayoutId = 0;
    int m_TopMiniViewId = 0;
    bool m_CloudCanSync = false;

private:
    void Record(const char* name) { m_Calls.push_back(name); }
    // Appends each value after a space, left to right, so Record("SetCounter", 3, 500) stores
    // "SetCounter 3 500". Values must be numbers that std::to_string accepts, which is why the
    // bool in OpenRideWindowForRide is passed as 1 or 0. A call with no values picks the plain
    // overload above.
    template <typename... Values>
    void Record(const char* name, Values... values) {
        std::string call = name;
        ((call += " " + std::to_string(values)), ...);
        m_Calls.push_back(call);
    }
};
