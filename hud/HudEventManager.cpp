/*
 * Queues HUD events in a fixed array and delivers them in push order when Flush is called. Both
 * push methods get their record from Take, which counts it at once, so the caller must fill it
 * before the next flush. Flush hands each record to HudManager by type, then empties the queue.
 */
#include "hud/HudEventManager.h"

#include "engine/EngineLog.h"
#include "engine/StringUtils.h"
#include "hud/HudManager.h"

HudEventManager* g_HudEventManager = nullptr;

namespace {

void clear_event(HudEvent& event) {
    event.m_Type = HUD_EVENT_TYPE_EMPTY;
    event.m_Id = -1;
    event.m_Name[0] = '\0';
    event.m_Text[0] = '\0';
}

// Taking the array by reference keeps its size known to sizeof; a plain pointer would give the
// pointer's size as the limit.
void copy_field(char (&out)[HudEvent::TEXT_BYTES], const char* text, const char* field) {
    if (utf8_copy_bounded(out, sizeof out, text))
        engine_log("HudEventManager: event %s cut to %d bytes", field, HudEvent::TEXT_BYTES - 1);
}

}  // namespace

HudEventManager::HudEventManager() {
    for (HudEvent& event : m_Events)
        clear_event(event);
    g_HudEventManager = this;
}

HudEventManager::~HudEventManager() {
    if (g_HudEventManager == this)
        g_HudEventManager = nullptr;
}

HudEvent* HudEventManager::Take() {
    if (m_Count >= EVENT_SLOTS) {
        engine_log("HudEventManager ERROR - Insufficient event slots");
        return nullptr;
    }
    return &m_Events[m_Count++];
}

void HudEventManager::PushEvent(int id, const char* name, const char* text) {
    HudEvent* event = Take();
    if (event == nullptr)
        return;
    event->m_Type = HUD_EVENT_TYPE_NOTIFY;
    event->m_Id = id;
    copy_field(event->m_Name, name, "name");
    copy_field(event->m_Text, text, "text");
}

void HudEventManager::PushGameEvent(int id) {
    HudEvent* event = Take();
    if (event == nullptr)
        return;
    event->m_Type = HUD_EVENT_TYPE_GAME;
    event->m_Id = id;
}

bool HudEventManager::Flush() {
    // The count is read again for every record: receivers may push more.
    for (int i = 0; i < m_Count; ++i) {
        HudEvent& event = m_Events[i];
        if (event.m_Type == HUD_EVENT_TYPE_NOTIFY) {
            // Pushes during the call land after this record, so its fields stay put.
            if (g_HudManager != nullptr)
                g_HudManager->BroadcastHudEvent(event.m_Id, event.m_Name, event.m_Text);
        } else if (event.m_Type == HUD_EVENT_TYPE_GAME) {
            if (g_HudManager != nullptr)
                g_HudManager->OnGameEvent(event.m_Id);
        } else {
            engine_log("HudEventManager ERROR - Unknown event type %d", event.m_Type);
            // Skips the clearing, so the odd record keeps its contents, yet its slot is free again
            // once the count is reset.
            continue;
        }
        clear_event(event);
    }
    // Reset only after the loop, so delivered records still use up slots during a flush: with 60
    // queued, receivers can add 4 more before Take refuses.
    m_Count = 0;
    return false;
}
