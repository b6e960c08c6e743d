// The guest window's pages after the overview. For now each page is an empty body of the
// window's width: the window switches to it and back.
#include "hud/screens/info/LoInfoVisitorPages.h"

namespace {

void build_empty(VisitorPage& page, const PersonWindowRecord&) { page.m_Width = VISITOR_PAGE_WIDTH; }

constexpr VisitorPageSteps STATISTICS = {build_empty, nullptr, nullptr, nullptr};
constexpr VisitorPageSteps RIDES = {build_empty, nullptr, nullptr, nullptr};
constexpr VisitorPageSteps MONEY = {build_empty, nullptr, nullptr, nullptr};
constexpr VisitorPageSteps THOUGHTS = {build_empty, nullptr, nullptr, nullptr};
constexpr VisitorPageSteps CARRYING = {build_empty, nullptr, nullptr, nullptr};

}  // namespace

const VisitorPageSteps* visitor_page_steps(int tab) {
    switch (tab) {
    case VISITOR_TAB_STATISTICS: return &STATISTICS;
    case VISITOR_TAB_RIDES: return &RIDES;
    case VISITOR_TAB_MONEY: return &MONEY;
    case VISITOR_TAB_THOUGHTS: return &THOUGHTS;
    case VISITOR_TAB_CARRYING: return &CARRYING;
    default: return nullptr;
    }
}
