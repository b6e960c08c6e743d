#pragma once
// The person-trail overlay of the park view: the picked person's recent events as markers on
// the park, with a head marker that follows the person. HUD V builds the markers; until then
// the overlay is its least form: it remembers whom it shows and answers that nothing is drawn.

#include <cstdint>

#include "hud/IExternalObject.h"

class HudPersonTrails : public IExternalObject {
public:
    static constexpr int NO_PERSON = -1;

    HudPersonTrails() = default;
    ~HudPersonTrails() override { Release(); }

    // The trail of the person (a sprite index) replaces any other.
    void ShowTrail(int person) {
        m_Person = person;
        m_Active = 1;
    }
    void HideTrail() {
        m_Active = 0;
        m_Person = NO_PERSON;
    }
    bool IsActive() const { return m_Active != 0; }
    int GetPerson() const { return m_Person; }
    // The per-frame layout of the markers (run from the world draw pass).
    bool Update(float dt) override {
        (void)dt;
        return false;
    }
    void SelectLast() {}
    void SelectPrevious() {}
    void SelectNext() {}
    bool HasPrevious() const { return false; }
    bool HasNext() const { return false; }
    // True when the point is on a drawn marker.
    bool HitTest(const MthVector2& point) const {
        (void)point;
        return false;
    }
    // Every marker goes.
    void Release() { m_Active = 0; }

private:
    uint8_t m_Active = 0;
    int m_Person = NO_PERSON;
};
