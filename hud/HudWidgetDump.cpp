#include "hud/HudWidgetDump.h"

#include <cstdio>

#include "gui/GUIManager.h"
#include "gui/GUIObject.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"

namespace {

// The outermost of the widget and its ancestors that the last layout pass left out as lying
// outside its parent's clip bounds (or the screen), null when none is. Its place is current;
// the layout pass does not reach under it, so the places below it are where they were last drawn.
GUIObject* clipped_by(GUIObject* widget) {
    GUIObject* outermost = nullptr;
    for (GUIObject* w = widget; w != nullptr; w = w->GetParent())
        if (w->HasFlags(GUI_FLAG_CHECK_DRAW_BOUNDS) && !w->IsInDrawBounds())
            outermost = w;
    return outermost;
}

// One code path for both origins: a positive height turns y upside down.
std::string dump(GUIManager* gui, float flipHeight) {
    std::string out;
    if (gui == nullptr)
        return out;
    char line[512];
    for (int layer = 0; layer < gui->GetLayerCount(); ++layer) {
        for (int slot = 0; slot <= gui->GetHighestSlot(layer); ++slot) {
            GUIObject* widget = gui->GetObject(slot, layer);
            if (widget == nullptr || widget->IsDestroyed())
                continue;
            // A list row scrolled out of its list is not drawn, and its children still hold the
            // places of the row they showed before: the row's own place stands for them.
            GUIObject* clipped = clipped_by(widget);
            MthVector2 min{0, 0}, max{0, 0};
            (clipped != nullptr ? clipped : widget)->GetClipBounds(&min, &max);
            if (flipHeight > 0.0f) {
                const float top = flipHeight - max.y, bottom = flipHeight - min.y;
                min.y = top;
                max.y = bottom;
            }
            const char* text =
                widget->GetTypeId() == GUITYPE_TEXT ? static_cast<GUIText*>(widget)->GetText().c_str() : "";
            const int written = std::snprintf(
                line, sizeof line, "L%d S%d %s \"%s\" [%.0f,%.0f %.0f,%.0f] %s a=%.2f \"%s\"\n", layer, slot,
                widget->GetTypeName(), widget->GetId(), double(min.x), double(min.y), double(max.x), double(max.y),
                widget->GetCanDraw() ? "drawn" : "hidden", double(widget->GetAlpha() * widget->GetMasterAlpha()), text);
            // A cut text still ends its line, so the next widget starts a line of its own.
            if (written >= int(sizeof line))
                line[sizeof line - 2] = '\n';
            out += line;
        }
    }
    return out;
}

}  // namespace

std::string hud_dump_widgets(GUIManager* gui) { return dump(gui, 0.0f); }

std::string hud_dump_widgets_from_top(GUIManager* gui, float screenHeight) {
    return dump(gui, screenHeight > 0.0f ? screenHeight : 0.0f);
}
