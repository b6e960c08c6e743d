#pragma once
// Questions about the device the game runs on, and saving a picture to its photo library.
// A device code is the hardware model code: a family with its generation number, a comma and a
// model number ("iPad4,4"); this machine's code is uname's machine field ("x86_64", one part).
// The graphics level and the screen density are pure functions of a code (and, for the
// density's fallback, of the screen's idiom and scale), so any code can be asked about. The
// photo library is host::HostPhotoLibrary; its completion comes on the next frame through the
// host frame queue. Main thread only.

#include <cstddef>
#include <string>

// The kinds of screen a device has, as the fallback density tells them apart.
enum DeviceIdiom : int {
    DEVICE_IDIOM_UNKNOWN = -1,  // the device does not say
    DEVICE_IDIOM_PHONE = 0,
    DEVICE_IDIOM_PAD = 1,
    DEVICE_IDIOM_DESKTOP = 2,
};

class IPhoneDeviceUtils {
public:
    static constexpr size_t DEVICE_NAME_BYTES = 256;
    static constexpr int DENSITY_TABLE_ENTRIES = 29;

    // ---- This device ----------------------------------------------------------------------------
    // The device code; empty when the machine does not tell.
    static std::string GetDeviceName();
    // The device code with its terminating zero, cut to the buffer (empty for a null or empty one).
    static void GetDeviceNameCode(char* buffer, size_t capacity);
    static int GetGfxSettingsFromDevice();
    // Dots per inch; `isKnown` (may be null) receives whether the code was in the table.
    static int GetDPIFromDevice(bool* isKnown);
    // This machine is a desktop.
    static int GetUserInterfaceIdiom() { return DEVICE_IDIOM_DESKTOP; }
    // Pixels per point of the main screen: the drawable's over its window's, 1 until a view
    // has made its drawable (and without a window). Anything but a positive number counts as 1.
    static void SetMainScreenScale(float scale);
    static float GetMainScreenScale();

    // ---- Codes ----------------------------------------------------------------------------------
    // Graphics level 0 to 5: a code without a comma gives 5, an empty one 5 with a line; else
    // the family and generation before the comma choose, whole, and anything not listed gives 5.
    static int GfxSettingsForCode(const char* code);
    // The density table's value for the code, with true in `isKnown`; else "Device Code %s not
    // found, fallback DPI calc used" and the base density times the scale, truncated: 132 on a
    // pad, 163 on a phone or a device that does not say, 160 otherwise; false in `isKnown`.
    static int DensityForCode(const char* code, int idiom, float scale, bool* isKnown);

    // ---- Photo library --------------------------------------------------------------------------
    // Hands a width x height RGBA picture, bottom row first, to the photo library, which writes it
    // at once: true when it was saved. Either way the completion runs on the next frame.
    static bool SaveImageToPhotos(const void* pixels, int length, int width, int height);
    // The completion: "Image Saving finished", with an error also "Image Saving ERROR encountered:
    // %s", then the engine's NotifyImageSaved (1 when there was an error).
    static void OnImageSavingFinished(const char* error);
};
