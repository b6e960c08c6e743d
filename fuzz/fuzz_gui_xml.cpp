// Widget trees spawned from arbitrary XML into the manager of a fake engine (with a texture
// "ui" to find), then touched, updated, laid out and drawn; the input's start is also taken as
// one layout expression.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/DataTexture.h"
#include "gui/GUIManager.h"
#include "tests/support/FakeEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HelixEngineConfig config = helix_startup_config();
    config.m_DeviceType = 1;
    config.m_ContentScale = 1.0f;
    config.m_ScreenWidth = 1024;
    config.m_ScreenHeight = 768;
    config.m_GUILayerCount = 4;
    config.m_GUISlotsPerLayer = 64;
    FakeEngine engine(&config);
    engine.Init();
    auto* texture = new DataTexture();
    texture->SetFileName("ui.png");
    texture->SetFormatAndSize(TEXTURE_FORMAT_RGBA8888, 64.0f, 32.0f);
    texture->SetDeferredExtents(1.0f, 1.0f);
    texture->SetRegionGrid(2, 1);
    engine.StoreData(texture);

    GUIManager* gui = engine.GetGUIManager();
    const char* text = reinterpret_cast<const char*>(data);
    gui->SpawnFromXMLText(text, size);
    const float dt = 1.0f / 60.0f;
    gui->Update(dt);
    const MthVector2 a{512.0f, 384.0f}, b{530.0f, 380.0f};
    gui->TouchBegan(0, a);
    gui->Update(dt);
    gui->TouchMoved(0, a, b);
    gui->Update(dt);
    gui->TouchEnded(0, b);
    gui->Update(dt);
    gui->Draw();
    gui->FindObjectAt(a);
    gui->FindInteractiveObjectAt(a, 0);

    const std::string expression(text, size < 160 ? size : 160);
    gui->Evaluate(expression.c_str());
    return 0;
}
