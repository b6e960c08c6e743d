#include "engine/ScreenCover.h"

#include <algorithm>

namespace {

constexpr int64_t MIN_COVER = 64 * 64;  // a smaller hole saves less than its draws cost

bool s_Enabled = true;
bool s_WorldOnScreen = false;
bool s_Open = false;
bool s_Known = false;
ScreenCoverSource s_Source;
std::vector<ScreenCoverRect> s_Cover;

bool same(const ScreenCoverRect& a, const ScreenCoverRect& b) {
    return a.m_X0 == b.m_X0 && a.m_Y0 == b.m_Y0 && a.m_X1 == b.m_X1 && a.m_Y1 == b.m_Y1;
}

// The last answer and all it was worked out from: the widgets' cover changes far less often
// than frames are drawn, and working out the pieces walks every cell of the covers' grid.
struct KeptPieces {
    bool m_Known = false;
    ScreenCoverRect m_Box;
    int m_Max = 0;
    std::vector<ScreenCoverRect> m_Cover;  // as sorted
    int m_Count = -1;
    std::vector<ScreenCoverRect> m_Pieces;
};
KeptPieces s_Kept;

int64_t area(const ScreenCoverRect& r) {
    return r.m_X1 > r.m_X0 && r.m_Y1 > r.m_Y0 ? int64_t(r.m_X1 - r.m_X0) * int64_t(r.m_Y1 - r.m_Y0) : 0;
}

bool overlap(const ScreenCoverRect& a, const ScreenCoverRect& b) {
    return a.m_X0 < b.m_X1 && b.m_X0 < a.m_X1 && a.m_Y0 < b.m_Y1 && b.m_Y0 < a.m_Y1;
}

// The cells of the grid every cover's edges make, the uncovered ones joined into runs along
// each band of rows and the runs of bands one above the other that match into one: the pixels
// of `box` outside every cover, as rectangles apart from one another. Their count.
size_t uncovered_pieces(const ScreenCoverRect& box, const std::vector<ScreenCoverRect>& covers,
                        std::vector<ScreenCoverRect>& pieces) {
    std::vector<int32_t> xs{box.m_X0, box.m_X1}, ys{box.m_Y0, box.m_Y1};
    for (const ScreenCoverRect& c : covers) {
        xs.push_back(c.m_X0), xs.push_back(c.m_X1);
        ys.push_back(c.m_Y0), ys.push_back(c.m_Y1);
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    pieces.clear();
    std::vector<size_t> open;  // pieces of the band below, still growing upwards
    for (size_t j = 0; j + 1 < ys.size(); ++j) {
        std::vector<ScreenCoverRect> runs;
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            const ScreenCoverRect cell{xs[i], ys[j], xs[i + 1], ys[j + 1]};
            const bool covered = std::any_of(covers.begin(), covers.end(), [&cell](const ScreenCoverRect& c) {
                return c.m_X0 <= cell.m_X0 && c.m_X1 >= cell.m_X1 && c.m_Y0 <= cell.m_Y0 && c.m_Y1 >= cell.m_Y1;
            });
            if (covered)
                continue;
            if (!runs.empty() && runs.back().m_X1 == cell.m_X0)
                runs.back().m_X1 = cell.m_X1;
            else
                runs.push_back(cell);
        }
        std::vector<size_t> next;
        for (const ScreenCoverRect& r : runs) {
            const auto below = std::find_if(open.begin(), open.end(), [&](size_t k) {
                return pieces[k].m_X0 == r.m_X0 && pieces[k].m_X1 == r.m_X1 && pieces[k].m_Y1 == r.m_Y0;
            });
            if (below != open.end()) {
                pieces[*below].m_Y1 = r.m_Y1;
                next.push_back(*below);
            } else {
                next.push_back(pieces.size());
                pieces.push_back(r);
            }
        }
        open.swap(next);
    }
    return pieces.size();
}

}  // namespace

void screen_cover_set_world_on_screen(bool onScreen) { s_WorldOnScreen = onScreen; }

bool screen_cover_take_world_on_screen() {
    const bool onScreen = s_WorldOnScreen;
    s_WorldOnScreen = false;
    return onScreen;
}

void screen_cover_set_enabled(bool on) { s_Enabled = on; }

void screen_cover_open(ScreenCoverSource source) {
    s_Open = s_Enabled;
    s_Known = false;
    s_Source = std::move(source);
    s_Cover.clear();
}

void screen_cover_close() {
    s_Open = false;
    s_Known = false;
    s_Source = nullptr;
    s_Cover.clear();
}

int screen_cover_pieces(const ScreenCoverRect& box, int32_t (*out)[4], int max) {
    if (!s_Open || area(box) == 0 || max <= 0)
        return -1;
    if (!s_Known) {
        s_Known = true;
        if (s_Source)
            s_Source(s_Cover);
        s_Cover.erase(std::remove_if(s_Cover.begin(), s_Cover.end(),
                                     [](const ScreenCoverRect& r) { return area(r) < MIN_COVER; }),
                      s_Cover.end());
        // The largest first, so that a piece limit drops the smallest.
        std::stable_sort(s_Cover.begin(), s_Cover.end(),
                         [](const ScreenCoverRect& a, const ScreenCoverRect& b) { return area(a) > area(b); });
    }
    KeptPieces& kept = s_Kept;
    if (kept.m_Known && kept.m_Max == max && same(kept.m_Box, box) && kept.m_Cover.size() == s_Cover.size() &&
        std::equal(s_Cover.begin(), s_Cover.end(), kept.m_Cover.begin(), same)) {
        for (size_t i = 0; i < kept.m_Pieces.size(); ++i) {
            const ScreenCoverRect& p = kept.m_Pieces[i];
            out[i][0] = p.m_X0, out[i][1] = p.m_Y0, out[i][2] = p.m_X1 - p.m_X0, out[i][3] = p.m_Y1 - p.m_Y0;
        }
        return kept.m_Count;
    }
    std::vector<ScreenCoverRect> covers;
    for (const ScreenCoverRect& c : s_Cover)
        if (overlap(c, box))
            covers.push_back(ScreenCoverRect{std::max(c.m_X0, box.m_X0), std::max(c.m_Y0, box.m_Y0),
                                             std::min(c.m_X1, box.m_X1), std::min(c.m_Y1, box.m_Y1)});
    std::vector<ScreenCoverRect> pieces;
    for (; !covers.empty(); covers.pop_back())
        if (uncovered_pieces(box, covers, pieces) <= size_t(max))
            break;
    kept.m_Known = true;
    kept.m_Box = box;
    kept.m_Max = max;
    kept.m_Cover = s_Cover;
    if (covers.empty()) {
        kept.m_Count = -1;
        kept.m_Pieces.clear();
        return -1;
    }
    kept.m_Count = int(pieces.size());
    kept.m_Pieces = pieces;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const ScreenCoverRect& p = pieces[i];
        out[i][0] = p.m_X0, out[i][1] = p.m_Y0, out[i][2] = p.m_X1 - p.m_X0, out[i][3] = p.m_Y1 - p.m_Y0;
    }
    return int(pieces.size());
}
