// Device queries: the graphics level and the screen density of injected device codes, the
// fallback density by idiom and screen scale, and this machine's own answers through the engine.
#include <gtest/gtest.h>

#include <sys/utsname.h>

#include <cstring>
#include <string>

#include "engine/HelixEngineiPhone.h"
#include "platform/IPhoneDeviceUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

// The level is checked for a table of codes and then for no code at all, which also gives the top
// level, 5, but logs a line.
TEST(DeviceUtils, GraphicsLevelsComeFromTheFamilyBeforeTheComma) {
    struct Case {
        const char* m_Code;
        int m_Level;
    };
    // iPhone1,1 and iPhone1,2 share a family yet give 0 and 1, so the part after the comma counts
    // there. iPhone10,3 and iPad13,4 must give 5, which a plain prefix match on iPhone1 or iPad1
    // would miss. A code with no comma, or with nothing before it, gives 5.
    const Case cases[] = {
        {"iPhone1,2", 1}, {"iPhone1,1", 0}, {"iPhone10,3", 5}, {"iPod4,1", 3},   {"x86_64", 5},
        {"iPhone5,1", 5}, {"iPhone4,1", 4}, {"iPhone3,3", 3},  {"iPhone2,1", 2}, {"iPod5,1", 5},
        {"iPod3,1", 2},   {"iPod2,1", 1},   {"iPod1,1", 0},    {"iPad3,6", 5},   {"iPad2,5", 4},
        {"iPad1,1", 2},   {"iPad13,4", 5},  {"iPhone1,", 0},   {"aarch64", 5},   {",2", 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IPhoneDeviceUtils::GfxSettingsForCode(c.m_Code), c.m_Level) << c.m_Code;

    // Opened after the table, so the count of 2 is one line each for the empty and the null code.
    LogCapture log;
    EXPECT_EQ(IPhoneDeviceUtils::GfxSettingsForCode(""), 5);
    EXPECT_EQ(IPhoneDeviceUtils::GfxSettingsForCode(nullptr), 5);
    EXPECT_EQ(log.Count("Can't find device name for graphics settings!"), 2);
}

TEST(DeviceUtils, DensitiesOfTheTableAreKnownAndOthersFallBackByIdiomAndScale) {
    struct Case {
        const char* m_Code;
        int m_Idiom;
        float m_Scale;
        int m_Dpi;
        bool m_Known;
    };
    // Known codes give their own figure: iPad4,4 is 326, though the pad fallback at scale 2 is 132
    // * 2 = 264. The phone fallback is 163 * 3 = 489, the desktop one 160 * 1.5 = 240, and an
    // unknown idiom counts as a phone, 163 * 2 = 326.
    const Case cases[] = {
        {"iPad4,4", DEVICE_IDIOM_PAD, 2.0f, 326, true},
        {"iPad1,1", DEVICE_IDIOM_PAD, 1.0f, 132, true},
        {"iPhone2,1", DEVICE_IDIOM_PHONE, 1.0f, 163, true},
        {"iPad6,8", DEVICE_IDIOM_PAD, 2.0f, 264, true},
        {"iPhone8,2", DEVICE_IDIOM_PHONE, 3.0f, 401, true},
        {"iPhone9,9", DEVICE_IDIOM_PHONE, 3.0f, 489, false},
        {"iPad9,9", DEVICE_IDIOM_PAD, 2.0f, 264, false},
        {"x86_64", DEVICE_IDIOM_DESKTOP, 1.0f, 160, false},
        {"x86_64", DEVICE_IDIOM_DESKTOP, 2.0f, 320, false},
        {"iPod9,1", DEVICE_IDIOM_UNKNOWN, 2.0f, 326, false},
        {"x86_64", DEVICE_IDIOM_DESKTOP, 1.5f, 240, false},
        {"iPad4,", DEVICE_IDIOM_PAD, 1.0f, 132, false},  // whole codes only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Code);
        LogCapture log;
        // Starts as the opposite of the expected answer, so a call that leaves the flag alone
        // fails in both directions.
        bool known = !c.m_Known;
        EXPECT_EQ(IPhoneDeviceUtils::DensityForCode(c.m_Code, c.m_Idiom, c.m_Scale, &known), c.m_Dpi);
        EXPECT_EQ(known, c.m_Known);
        EXPECT_EQ(log.Contains(std::string("Device Code ") + c.m_Code + " not found, fallback DPI calc used"),
                  !c.m_Known);
    }
    // No flag to fill, and a scale that is no number counts as 1.
    EXPECT_EQ(IPhoneDeviceUtils::DensityForCode("iPad4,4", DEVICE_IDIOM_PAD, 2.0f, nullptr), 326);
    EXPECT_EQ(IPhoneDeviceUtils::DensityForCode("unknown", DEVICE_IDIOM_PHONE, 3.0f, nullptr), 489);
    EXPECT_EQ(IPhoneDeviceUtils::DensityForCode(nullptr, DEVICE_IDIOM_DESKTOP, -4.0f, nullptr), 160);
    // A scale this large also counts as 1; 160 times it would not fit an int.
    EXPECT_EQ(IPhoneDeviceUtils::DensityForCode("x", DEVICE_IDIOM_DESKTOP, 1.0e30f, nullptr), 160);
}

TEST(DeviceUtils, ThisMachineIsADesktopAnsweringItsUnameCode) {
    struct utsname names;
    ASSERT_EQ(uname(&names), 0);
    EXPECT_EQ(IPhoneDeviceUtils::GetDeviceName(), names.machine);

    TempDir data;
    setenv("XDG_DATA_HOME", data.Path().c_str(), 1);
    HelixEngineConfig config = helix_startup_config();
    HelixEngineiPhone engine(&config);
    char code[IPhoneDeviceUtils::DEVICE_NAME_BYTES];
    // Filled with a visible character so that a missing terminator shows in the comparison.
    std::memset(code, '#', sizeof code);
    engine.GetDeviceNameCode(code, sizeof code);
    EXPECT_STREQ(code, names.machine);
    char tiny[3];
    engine.GetDeviceNameCode(tiny, sizeof tiny);
    // Three bytes hold two characters and the terminator, so x86_64 is cut to x8.
    EXPECT_EQ(std::strlen(tiny), 2u);

    // "x86_64" or "aarch64": one part, the top level; the desktop's 160 at the screen's scale.
    EXPECT_EQ(IPhoneDeviceUtils::GetGfxSettingsFromDevice(), 5);
    // The scale is shared by the whole process, so it is set before each density is asked for.
    IPhoneDeviceUtils::SetMainScreenScale(1.0f);  // a headless drawable's
    bool known = true;
    EXPECT_EQ(engine.GetDPIFromDevice(&known), 160);
    EXPECT_FALSE(known);
    EXPECT_EQ(engine.GetDPIFromDevice(nullptr), 160);
    IPhoneDeviceUtils::SetMainScreenScale(2.0f);
    EXPECT_EQ(engine.GetDPIFromDevice(nullptr), 320);
    // Zero is read back as 1, which also leaves the scale at 1 for whatever runs next.
    IPhoneDeviceUtils::SetMainScreenScale(0.0f);
    EXPECT_EQ(IPhoneDeviceUtils::GetMainScreenScale(), 1.0f);
    EXPECT_EQ(engine.GetDPIFromDevice(nullptr), 160);
}
