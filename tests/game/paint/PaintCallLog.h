#pragma once
// The painters' calls into the paint session, in order, as the session's observer sees
// them (before the pool or the target can refuse one): golden lists for painter tests.
#include <cstdint>
#include <ostream>
#include <vector>

#include "game/paint/paint_session.h"

struct PaintCall {
    uint32_t m_Image;
    int32_t m_Z;
    int32_t m_LenX, m_LenY, m_LenZ;
    int32_t m_BoxX, m_BoxY, m_BoxZ;  // box z absolute
    bool operator==(const PaintCall& o) const {
        return m_Image == o.m_Image && m_Z == o.m_Z && m_LenX == o.m_LenX && m_LenY == o.m_LenY && m_LenZ == o.m_LenZ &&
               m_BoxX == o.m_BoxX && m_BoxY == o.m_BoxY && m_BoxZ == o.m_BoxZ;
    }
};

inline std::ostream& operator<<(std::ostream& out, const PaintCall& c) {
    return out << "{0x" << std::hex << c.m_Image << std::dec << ", z " << c.m_Z << ", len " << c.m_LenX << " "
               << c.m_LenY << " " << c.m_LenZ << ", box " << c.m_BoxX << " " << c.m_BoxY << " " << c.m_BoxZ << "}";
}

// Observes the session for its lifetime.
class PaintCallLog {
public:
    PaintCallLog() { paint_session_set_observer(&m_Observer); }
    ~PaintCallLog() { paint_session_set_observer(nullptr); }
    PaintCallLog(const PaintCallLog&) = delete;
    PaintCallLog& operator=(const PaintCallLog&) = delete;

    const std::vector<PaintCall>& Calls() const { return m_Calls; }
    void Clear() { m_Calls.clear(); }
    std::vector<uint32_t> Images() const {
        std::vector<uint32_t> out;
        for (const PaintCall& c : m_Calls)
            out.push_back(c.m_Image);
        return out;
    }

private:
    static void Add(void* user, const PaintObservedAdd& a) {
        static_cast<PaintCallLog*>(user)->m_Calls.push_back(
            {a.m_Image, a.m_Z, a.m_LenX, a.m_LenY, a.m_LenZ, a.m_BoxX, a.m_BoxY, a.m_BoxZ});
    }
    static void Attach(void*, uint32_t, int16_t, int16_t) {}

    std::vector<PaintCall> m_Calls;
    PaintObserver m_Observer{Add, Attach, this};
};
