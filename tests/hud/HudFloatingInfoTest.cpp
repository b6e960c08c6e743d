// The floating money texts: sign, colour and money form by kind, the off-screen margins, the
// rise and size at each zoom, the 128 slots (the next refused with the warning, freed after
// 2 s), a guest's money joining the young text of its tile, and a text whose widget cannot be
// made.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "game/core/game_session.h"
#include "game/paint/game_view_list.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/HudFloatingInfo.h"
#include "hud/HudText.h"
#include "tests/support/HudHarness.h"

namespace {

constexpr int WX = 3000, WY = 3000, WZ = 0;

class HudFloatingInfo : public HudHarness {
protected:
    void SetUp() override {
        HudHarness::SetUp();
        // The main view over the whole screen, centred on the point texts are made at.
        g_GameViewRenderer->SetDeviceSize(SCREEN_WIDTH, SCREEN_HEIGHT);
        ASSERT_EQ(Views().AcquireView(1, 1), 0);
        Views().ResizeView(0, SCREEN_WIDTH, SCREEN_HEIGHT, 1);
        Views().SetViewCentre(0, WX, WY, WZ, GAME_VIEW_MOVE_JUMP, 1);
    }
    MthVector2 ScreenPoint(int x = WX, int y = WY, int z = WZ) {
        int32_t sx = 0, sy = 0;
        EXPECT_TRUE(m_Session->WorldToViewPoint(0, x, y, z, &sx, &sy));
        return MthVector2{float(sx), float(sy)};
    }
    static MthVector2 Position(GUIText* text) {
        MthVector2 p{0, 0};
        text->GetPosition(&p);
        return p;
    }
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 1.0f / 60.0f)
            m_Info->Update(1.0f / 60.0f);
    }
    int Ours() const { return m_Info->CountActive(); }

    std::unique_ptr<::HudFloatingInfo> m_Info = std::make_unique<::HudFloatingInfo>();
};

// The sign, then the money text of the magnitude (whole units or with decimals).
std::string signed_money(char sign, int64_t magnitude, bool whole) {
    char b[64];
    if (whole)
        format_money_whole(b, sizeof b, magnitude);
    else
        format_money(b, sizeof b, magnitude);
    char out[72];
    std::snprintf(out, sizeof out, "%c%s", sign, b);
    return out;
}

TEST_F(HudFloatingInfo, SignColourAndMoneyFormFollowTheKind) {
    const MthVector2 at = ScreenPoint();
    struct Case {
        bool cost;
        int32_t value;
        char sign;  // 0: nothing shows
        int64_t magnitude;
        bool red;
    };
    const Case cases[] = {
        {true, 250, '-', 250, true},
        {true, -250, '+', 250, false},
        {true, 0, 0, 0, false},
        {false, -250, '-', 250, true},
        {false, 250, '+', 250, false},
        {false, 0, 0, 0, false},
        {true, INT32_MIN, '+', int64_t(INT32_MAX) + 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        m_Info = std::make_unique<::HudFloatingInfo>();
        if (c.cost)
            m_Info->AddCost(0, c.value, WX, WY, WZ);
        else
            m_Info->AddFloatingText(0, c.value, WX, WY, WZ);
        if (c.sign == 0) {
            EXPECT_EQ(Ours(), 0);
            continue;
        }
        ASSERT_EQ(Ours(), 1);
        const FloatingTextSlot& slot = m_Info->GetSlot(0);
        ASSERT_NE(slot.m_Text, nullptr);
        EXPECT_EQ(slot.m_Text->GetText(), signed_money(c.sign, c.magnitude, c.cost));
        float rgba[4];
        slot.m_Text->GetColor(rgba);
        EXPECT_EQ(rgba[0], c.red ? 1.0f : 0.0f);
        EXPECT_EQ(rgba[1], c.red ? 0.0f : 1.0f);
        EXPECT_EQ(rgba[3], 1.0f);
        EXPECT_EQ(Engine()->GetGUIObjectLayer(slot.m_Text), 2);
        // At the world point's screen pixel, whatever the UI scale.
        const MthVector2 p = Position(slot.m_Text);
        EXPECT_FLOAT_EQ(p.x, at.x);
        EXPECT_FLOAT_EQ(p.y, -at.y);
        EXPECT_FLOAT_EQ(slot.m_Scale, 0.7f);
    }
}

TEST_F(HudFloatingInfo, ZoomSetsTheSizeAndTheRiseSpeed) {
    struct Case {
        int level, step;
        float text, rise;
    };
    const Case table[] = {{0, 0, 1.0f, 1.0f}, {0, 1, 1.0f, 1.0f},  {0, 2, 1.5f, 1.5f},  {0, 3, 2.0f, 2.0f},
                          {1, 0, 0.5f, 0.5f}, {2, 0, 0.5f, 0.25f}, {3, 0, 0.5f, 0.25f}, {4, 0, 1.0f, 1.0f}};
    for (const Case& c : table) {
        float t = 0.0f, r = 0.0f;
        ::HudFloatingInfo::ZoomScalesFor(c.level, c.step, &t, &r);
        EXPECT_EQ(t, c.text) << c.level << "/" << c.step;
        EXPECT_EQ(r, c.rise) << c.level << "/" << c.step;
    }
    // At level 2 a text rises 32 units in a second and is drawn at half its size.
    Views().SetZoomLevel(0, 2, 0);
    const MthVector2 at = ScreenPoint();
    m_Info->AddCost(0, 100, WX, WY, WZ);
    ASSERT_EQ(Ours(), 1);
    const FloatingTextSlot& slot = m_Info->GetSlot(0);
    Run(1.0f);
    EXPECT_NEAR(slot.m_Rise, 32.0f, 0.01f);
    EXPECT_NEAR(slot.m_Scale, 0.9f, 1e-4f);
    // Placed before the last step's rise: (59/60) s of it.
    EXPECT_NEAR(Position(slot.m_Text).y, -(at.y - 32.0f * 59.0f / 60.0f), 0.01f);
    // Half size: the character size a plain text of 0.9 x 0.5 gets.
    GUIText* ref = GUIText::FromObject(Gui()->SpawnObject(GUITYPE_TEXT, 2));
    ASSERT_NE(ref, nullptr);
    ref->SetFont(slot.m_Text->GetFont());
    ref->SetCharSize(0.45f, 0.45f);
    ref->SetText("+");
    ref->RefreshLayout(true);
    slot.m_Text->RefreshLayout(true);
    float want = 0.0f, got = 0.0f;
    ref->GetCharSize(&want, nullptr);
    slot.m_Text->GetCharSize(&got, nullptr);
    EXPECT_NEAR(got, want, 1e-4f);
    // Faded by half at 1.5 s, gone after 2.
    Run(0.5f);
    float rgba[4];
    slot.m_Text->GetColor(rgba);
    EXPECT_NEAR(rgba[3], 0.5f, 0.02f);
    Run(0.52f);
    EXPECT_EQ(Ours(), 0);
}

TEST_F(HudFloatingInfo, The129thIsRefusedWithTheWarningAndSlotsFreeAfterTwoSeconds) {
    for (int i = 0; i < ::HudFloatingInfo::SLOT_COUNT; ++i)
        m_Info->AddCost(0, 10 + i, WX, WY, WZ);
    ASSERT_EQ(Ours(), 128);
    Logs().Clear();
    m_Info->AddFloatingText(0, 500, WX, WY, WZ);
    EXPECT_EQ(Ours(), 128);
    EXPECT_EQ(Logs().Count("HudFloatingInfo Warning : Out of FloatingCost slots"), 1);
    Run(2.0f);
    EXPECT_EQ(Ours(), 128) << "freed only once older than 2 s";
    Run(1.0f / 60.0f);
    EXPECT_EQ(Ours(), 0);
    m_Info->AddCost(0, 10, WX, WY, WZ);
    EXPECT_EQ(m_Info->GetSlot(0).m_Active, 1);
}

// At the fastest speed a busy stall takes money ten times a frame: each text still rises and fades
// as one does at normal speed, in a row up from the stall, none on top of another.
TEST_F(HudFloatingInfo, GuestMoneyOnATileJoinsItsYoungTextSoTextsDoNotStack) {
    const float frame = 1.0f / 60.0f;
    int most = 0;
    for (int f = 0; f < 150; ++f) {
        for (int i = 0; i < 10; ++i) {
            // Guests stand about the stall's tile.
            m_Info->AddFloatingText(0, 30, WX + (i % 4) * 2, WY + (i % 3) * 3, WZ);
        }
        m_Info->Update(frame);
        most = std::max(most, Ours());
    }
    // One text begun every half second, each living 2 s.
    EXPECT_LE(most, 5);
    std::vector<float> rises;
    for (int i = 0; i < ::HudFloatingInfo::SLOT_COUNT; ++i) {
        const FloatingTextSlot& slot = m_Info->GetSlot(i);
        if (slot.m_Active == 0)
            continue;
        // Each holds the money of the half second (30 frames of ten payments) it was young.
        EXPECT_GE(slot.m_Income, 29 * 300);
        EXPECT_LE(slot.m_Income, 31 * 300);
        EXPECT_EQ(slot.m_Text->GetText(), signed_money('+', slot.m_Income, false));
        rises.push_back(slot.m_Rise);
    }
    EXPECT_GE(rises.size(), 3u);
    std::sort(rises.begin(), rises.end());
    for (size_t i = 1; i < rises.size(); ++i)
        EXPECT_GE(rises[i] - rises[i - 1], 60.0f) << "texts a row apart, not stacked";

    // Another tile, money back and a cost each have texts of their own.
    const int before = Ours();
    m_Info->AddFloatingText(0, 30, WX + 64, WY, WZ);
    m_Info->AddFloatingText(0, -30, WX, WY, WZ);
    m_Info->AddCost(0, 100, WX, WY, WZ);
    m_Info->AddCost(0, 100, WX, WY, WZ);
    EXPECT_EQ(Ours(), before + 4);
}

TEST_F(HudFloatingInfo, SpendingOffScreenOrPastTheMarginsShowsNothing) {
    const MthVector2 centre = ScreenPoint();
    // Find world points whose screen x lies just inside and just outside the 32 x scale margin.
    const float margin = 32.0f * Engine()->GetUIScale();
    int inside = 0, outside = 0, sign = 0;
    for (int k : {1, -1})
        for (int dx = 0; dx < 4000 && (inside == 0 || outside == 0); dx += 2) {
            const MthVector2 p = ScreenPoint(WX - k * dx, WY + k * dx);
            if (p.x >= margin && p.x < margin + 8.0f && inside == 0)
                inside = dx, sign = k;
            if (p.x < margin && p.x > margin - 8.0f && outside == 0 && sign == k)
                outside = dx;
        }
    ASSERT_NE(inside, 0) << centre.x;
    ASSERT_NE(outside, 0) << centre.x;
    m_Info->AddFloatingText(0, 250, WX - sign * outside, WY + sign * outside, WZ);
    m_Info->AddFloatingText(0, 250, WX + 20000, WY - 20000, WZ);
    EXPECT_EQ(Ours(), 0);
    m_Info->AddFloatingText(0, 250, WX - sign * inside, WY + sign * inside, WZ);
    EXPECT_EQ(Ours(), 1);
}

TEST_F(HudFloatingInfo, ATextWhoseWidgetCannotBeMadeLeavesItsSlotFree) {
    std::vector<GUIObject*> fillers;
    while (GUIObject* o = Gui()->SpawnObject(GUITYPE_VIEW, 2))
        fillers.push_back(o);
    m_Info->AddCost(0, 250, WX, WY, WZ);
    EXPECT_EQ(Ours(), 0);
    EXPECT_EQ(m_Info->GetSlot(0).m_Text, nullptr);
    Gui()->DestroyObject(fillers.back());
    Frames(1);
    m_Info->AddCost(0, 250, WX, WY, WZ);
    EXPECT_EQ(Ours(), 1);
    // The owner's end takes its widgets with it.
    GUIText* text = m_Info->GetSlot(0).m_Text;
    ASSERT_NE(text, nullptr);
    m_Info.reset();
    EXPECT_TRUE(text->IsDestroyed());
}

}  // namespace
