#pragma once
// The engine configuration record, filled at start-up and copied whole into the engine.

#include <cstdint>

struct HelixEngineConfig {
    int32_t m_DeviceType = 0;             // 1 phone, 2 tablet; set by Init from the device
    int32_t m_GraphicsAPI = 0;            // 1 = OpenGL ES 2; 0 selects the ES 1 paths
    uint32_t m_AllowedOrientations = 12;  // bit 0 portrait, 1 upside down, 2 landscape right, 3 landscape left
    uint8_t m_TitleMenuStays = 0;         // title screen never hides its menu
    uint8_t m_EdgeScrollOff = 1;          // 0: the park view scrolls at the screen edges
    int32_t m_GraphicsLevel = 6;          // 6 = ask the device (0..5)
    int32_t m_ScreenWidth = 0;            // points, set by Init; pixels once the view exists
    int32_t m_ScreenHeight = 0;
    float m_ContentScale = 1.0f;  // 0 = take the screen's scale factor
    int32_t m_DesignWidth = 640;  // layout design size of the widget toolkit
    int32_t m_DesignHeight = 480;
    float m_UIScale = 1.0f;
    int32_t m_UIScaleMode = 2;
    float m_TargetFrameRate = 60.0f;
    float m_MaxFrameTime = 0.1f;  // seconds, clamps of the frame time handed to Update
    float m_MinFrameTime = 0.0001f;
    int32_t m_ScreenDepthBufferWidth = 0;  // 0 = none
    int32_t m_ScreenDepthBufferHeight = 0;
    int32_t m_OffScreenBufferWidth = 0;
    int32_t m_OffScreenBufferHeight = 0;
    int32_t m_OffScreenDepthBufferWidth = 0;
    int32_t m_OffScreenDepthBufferHeight = 0;
    uint8_t m_ClearEveryFrame = 0;
    uint8_t m_AccelerometerWanted = 0;  // only logged by the view
    uint8_t m_PostProcessEnabled = 0;
    int32_t m_PostProcessLayer = -1;  // world layer before which the post-process buffer is drawn
    float m_HoverDelay = 0.5f;        // seconds
    uint8_t m_SocialLogInAtStart = 1;
    uint8_t m_LoggingEnabled = 0;         // gate of engine_log
    int32_t m_BackgroundLayerCount = -1;  // negative = 4
    int32_t m_WorldLayerCount = -1;       // negative = 48
    int32_t m_GUILayerCount = -1;         // negative = 4
    int32_t m_GUISlotsPerLayer = -1;      // negative = 2048
    int32_t m_SafeAreaBottom = 0;         // pixels
    int32_t m_SafeAreaTop = 0;
    int32_t m_SafeAreaLeft = 0;
    int32_t m_SafeAreaRight = 0;
    int32_t m_ReservedValue = 2;  // written by SetReservedValue; nothing reads it
};

// Later parts of the program call the record by its shorter name.
using HXConfig = HelixEngineConfig;

// The values the application passes at start-up where they differ from the record's defaults.
inline HelixEngineConfig helix_startup_config() {
    HelixEngineConfig config;
    config.m_GraphicsAPI = 1;
    config.m_ContentScale = 0.0f;
    config.m_MaxFrameTime = 1.0f;
    config.m_MinFrameTime = 1.0f / 256.0f;
    config.m_GUILayerCount = 20;
    config.m_GUISlotsPerLayer = 2304;
    return config;
}
