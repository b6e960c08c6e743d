#pragma once
// The export screen as the export mode opens it: the editor controller over the harness park with
// the status of the export mode, a documents folder of its own and a resources folder of its
// own, fixture parks, scenarios and ride designs written into them.

#include <cstdio>
#include <string>

#include "game/files/track_design_index.h"
#include "game/files/track_design_preview.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/screens/editor/LoExportFile.h"
#include "tests/hud/screens/editor/EditorFilesHarness.h"
#include "tests/support/TrackDesignFixtures.h"

class ExportFileHarness : public EditorFilesHarness {
protected:
    static constexpr uint8_t KIND_EXPORT = GAME_STATUS_PLAYING_FIRST + 5;

    ExportFileHarness() { UseRegisteredScreen(LAYOUT_EXPORT_FILE); }

    void SetUp() override {
        EditorFilesHarness::SetUp();
        filer_set_search_path(FILER_PATH_RESOURCES, m_Shipped.Path().c_str());
    }

    // The lists read again and the export mode entered: its screen open.
    LoExportFile* Open() {
        Rescan();
        track_design_index_rebuild(1);
        EnterEditor(0, KIND_EXPORT);
        Frames(2);
        return Screen();
    }
    LoExportFile* Screen() const {
        auto* screen = static_cast<LoExportFile*>(FindLayout(LAYOUT_EXPORT_FILE));
        return screen != nullptr && !screen->IsFinished() ? screen : nullptr;
    }
    void Design(const std::string& name) { ASSERT_TRUE(m_Docs.Write(name + ".td6", track_design_fixture_file())); }

    std::string RowText(LoExportFile* s, int row) const {
        GUIView* view = s->GetRow(row);
        return view != nullptr ? TextOf(view->GetFirstChild()) : "?";
    }
    bool ExportEnabled(LoExportFile* s) const {
        auto* button = static_cast<GUIButtonFrame*>(s->GetWidget(LoExportFile::EXPORT));
        return button != nullptr && button->IsEnabled();
    }
    static bool DesignViewsExist() { return track_design_preview_view(0) >= 0; }

    TempDir m_Shipped;
};
