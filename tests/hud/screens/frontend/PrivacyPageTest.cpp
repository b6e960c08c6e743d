// The privacy page over the front end: opened from the menu's link with the park not drawn, its
// notice without the enclosing characters and its title whole, closed back to the menu.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/DataMLT.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "hud/AppManager.h"
#include "hud/screens/frontend/LoPrivacyPolicy.h"
#include "tests/hud/screens/frontend/FrontEndHarness.h"

namespace {

class PrivacyPage : public FrontEndHarness {
protected:
    PrivacyPage() { UseRegisteredScreen(LAYOUT_PRIVACY_POLICY); }
    LoPrivacyPolicy* Page() const { return static_cast<LoPrivacyPolicy*>(FindLayout(LAYOUT_PRIVACY_POLICY)); }
};

TEST_F(PrivacyPage, TheMenuLinkOpensItOverAHiddenParkAndTheBackdropCloses) {
    Engine()->GetConfig().m_SafeAreaLeft = 60;
    const char text[] = "HUD_FRONTEND_PRIVACY_POLICY_CONTENT|[Parks stay here.]\r\n";
    ASSERT_EQ(Resources().m_Text.ParseText(text, sizeof text - 1), 1);
    StartFrontEnd();
    ASSERT_TRUE(Tap("HudFrontend_privacy_policy"));
    ASSERT_NE(Page(), nullptr);
    EXPECT_FALSE(App()->IsWorldDrawEnabled());
    ASSERT_NE(Page()->GetBody(), nullptr);
    EXPECT_EQ(Page()->GetBody()->GetText(), std::string("Parks stay here."));
    EXPECT_EQ(Page()->GetFrame().m_Title->GetText(), std::string("HUD_FRONTEND_PRIVACY_POLICY"));
    EXPECT_NE(Page()->GetImage(), nullptr);

    const MthVector2 strip{25.0f, 384.0f};
    const int slot = Engine()->TouchAddPosition(&strip, -1);
    ASSERT_GE(slot, 0);
    Frames(1);
    Engine()->TouchRemovePosition(slot);
    Frames(2);
    EXPECT_EQ(Page(), nullptr);
    EXPECT_TRUE(App()->IsWorldDrawEnabled());
    EXPECT_NE(Menu(), nullptr);
}

// The badge stands whole inside the list and the notice beside it, at each window size: the
// notice lay across the badge's point and the badge's top ran above the list.
TEST_F(PrivacyPage, TheNoticeAndTheBadgeStandApartInsideTheList) {
    const auto box = [](GUIObject* widget) {
        MthVector2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
        widget->GetClipBounds(&min, &max);
        return std::pair{min, max};
    };
    const char text[] =
        "HUD_FRONTEND_PRIVACY_POLICY_CONTENT|[Parks and settings stay on this device; nothing "
        "is collected and nothing is sent anywhere, whatever you build.]\r\n";
    ASSERT_EQ(Resources().m_Text.ParseText(text, sizeof text - 1), 1);
    StartFrontEnd();
    for (const auto& size : {std::pair{1280, 720}, std::pair{720, 1280}, std::pair{800, 600}}) {
        SCOPED_TRACE(std::to_string(size.first) + "x" + std::to_string(size.second));
        ResizeScreen(size.first, size.second);
        Front()->OpenPrivacyPolicy();
        Frames(2);
        ASSERT_NE(Page(), nullptr);
        Gui()->RefreshAllLayouts(true);
        ASSERT_NE(Page()->GetImage(), nullptr);
        ASSERT_NE(Page()->GetBody(), nullptr);
        const auto [i0, i1] = box(Page()->GetImage());
        const auto [t0, t1] = box(Page()->GetBody());
        const auto [l0, l1] = box(static_cast<GUIObject*>(Page()->GetFrame().m_List));
        EXPECT_TRUE(i1.x <= t0.x || t1.y <= i0.y) << "notice over the badge";
        EXPECT_LE(i1.y, l1.y) << "the badge's top above the list";
        EXPECT_GE(i0.x, l0.x);
        EXPECT_LE(t1.x, l1.x + 0.5f) << "the notice past the list's right edge";
        Page()->CloseNow();
        Frames(2);
    }
}

TEST_F(PrivacyPage, TheBodyLosesOnlyItsEnclosingCharacters) {
    struct Case {
        const char* m_Text;
        const char* m_Shown;
    };
    const Case cases[] = {
        {"[Kept on this device.]", "Kept on this device."},
        {"\"a\"", "a"},
        {"ab", ""},
        {"x", ""},
        {"", ""},
        {nullptr, ""},
        {"\xC2\xAB"
         "caf\xC3\xA9\xC2\xBB",
         "caf\xC3\xA9"},  // multi-byte first and last characters go whole
        {"\xC3\xA9", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lo_privacy_policy_body(c.m_Text), c.m_Shown) << (c.m_Text != nullptr ? c.m_Text : "(null)");
    // Through the page with the harness's table, which answers each key with itself.
    StartFrontEnd();
    Front()->OpenPrivacyPolicy();
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Page()->GetBody()->GetText(), std::string("UD_FRONTEND_PRIVACY_POLICY_CONTEN"));
}

}  // namespace
