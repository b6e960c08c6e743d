#pragma once
// The ride design screens in a played fixture park: the ride construction park (the test
// park's ride of type 72 with its circuit, the tracked, flat and maze objects), with the park's
// ride tested and rated so that it can be saved as a design. The fixture's folder is the
// resource folder, where the shipped test designs are written; user designs go to a temporary
// documents folder of their own. The ride selector, the design list, the design placement, the
// save screen and the ride window are the registered screens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/files/filer.h"
#include "game/files/track_design_file.h"
#include "game/files/track_design_index.h"
#include "game/files/track_design_save.h"
#include "game/files/track_design_scenery.h"
#include "game/rides/ride.h"
#include "game/rides/ride_table.h"
#include "gui/GUIButtonBar.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/screens/frontend/LoDialog.h"
#include "hud/screens/frontend/LoDialogYesNo.h"
#include "tests/hud/screens/construction/RideConstructionHarness.h"
#include "tests/support/TempDir.h"

class TrackDesignHarness : public RideConstructionHarness {
public:
    // The shipped designs the park starts with: captures of the park's ride.
    static constexpr const char* SHIPPED_DESIGN = "Shipped Loop";
    static constexpr const char* SHIPPED_DESIGN_2 = "Shipped Circuit";

    TrackDesignHarness() {
        for (int type :
             {LAYOUT_INFO_RIDE, LAYOUT_RIDE_SELECTOR, LAYOUT_RIDE_DESIGN, LAYOUT_RIDE_DESIGN_PLACE, LAYOUT_SAVE_TRACK})
            UseRegisteredScreen(type);
    }

    // The park played, the documents folder moved to its own temporary folder, the park's
    // ride rated and the shipped designs written.
    void PlayDesignPark() {
        PlayPark();
        if (::testing::Test::HasFatalFailure())
            return;
        filer_set_search_path(FILER_PATH_DOCUMENTS, m_Documents.Path().c_str());
        Rate(m_Park.m_Ride);
        for (const char* name : {SHIPPED_DESIGN, SHIPPED_DESIGN_2})
            ShipDesign(name);
    }

    // The ride's test results and ratings, as a finished test leaves them.
    static void Rate(int ride) {
        Ride* r = ride_get_used(ride);
        ASSERT_NE(r, nullptr);
        r->m_Lifecycle |= RIDE_LIFECYCLE_TESTED;
        r->m_Excitement = 512;
        r->m_Intensity = 301;
        r->m_Nausea = 99;
        r->m_MaxSpeed = 0x00120000;
        r->m_StationRideLengths[0] = 0x00300000;
        r->m_RunningCost = 45;
        r->m_Drops = 2;
    }

    // ---- Designs -----------------------------------------------------------------------------------
    // The ride's design saved straight into the documents folder as "<name>.td6" (no screen);
    // false when the save refuses.
    bool SaveUserDesign(const char* name, int ride = -1) {
        track_design_set_source_ride(ride < 0 ? m_Park.m_Ride : ride);
        uint8_t result[TRACK_DESIGN_RESULT_BYTES] = {};
        track_design_save(result, 0, name);
        EXPECT_EQ(result[0], 1) << reinterpret_cast<const char*>(result + 1);
        return result[0] == 1;
    }
    // The park ride's design as a shipped one: saved, then moved into the resource folder, and
    // the index rebuilt.
    void ShipDesign(const char* name) {
        ASSERT_TRUE(SaveUserDesign(name));
        const std::string file = std::string(name) + ".td6";
        ASSERT_TRUE(m_Dir.Write(file, read_file(m_Documents.File(file))));
        ASSERT_TRUE(filer_delete(file.c_str(), FILER_PATH_DOCUMENTS));
        track_design_index_rebuild(1);
    }
    // The bytes of a user design's file ("" when there is none).
    std::string UserFile(const std::string& name) const { return read_file(m_Documents.File(name + ".td6")); }
    std::string ShippedFile(const std::string& name) const { return read_file(m_Dir.File(name + ".td6")); }
    bool UserFileExists(const std::string& name) const {
        return filer_exists((name + ".td6").c_str(), FILER_PATH_DOCUMENTS);
    }
    // The names of the user designs, in list order.
    std::vector<std::string> UserDesigns() {
        std::vector<std::string> names;
        const int n = m_Session->BuildTrackDesignExportList();
        for (int i = 0; i < n; ++i)
            names.emplace_back(m_Session->GetTrackDesignName(i));
        return names;
    }

    // ---- The save screen --------------------------------------------------------------------------
    // Opened as the ride window's save button opens it, then a frame.
    void OpenSaveTrack(int ride = -1, bool withScenery = false) {
        m_Session->SetTrackDesignSourceRide(ride < 0 ? m_Park.m_Ride : ride);
        Hud()->OpenSaveTrack(withScenery ? 1 : 0);
        Frames(1);
        Gui()->RefreshAllLayouts(true);
    }
    HudLayout* SaveTrackLayout() const { return FindLayout(LAYOUT_SAVE_TRACK); }

    // ---- Reading back ------------------------------------------------------------------------------
    bool IsOpen(int type) const {
        const HudLayout* layout = FindLayout(type);
        return layout != nullptr && !layout->IsFinished();
    }
    // The open question's kind (-1 without one); Message and Question are the harness's.
    int QuestionKind() const {
        const auto* dialog = static_cast<const LoDialogYesNo*>(FindLayout(LAYOUT_DIALOG_YES_NO));
        return dialog != nullptr && !dialog->IsFinished() ? dialog->GetKind() : -1;
    }
    // The keyboard's answer for the requester, the keyboard closed as its own answer closes it.
    void TypeAndClose(const char* requester, const char* text) {
        Type(requester, text);
        Layouts()->CloseLayoutsOfType(LAYOUT_KEYBOARD);
        Frames(1);
    }
    // A tap beside every panel, at the screen's left edge.
    void TapBeside() { TapAt(MthVector2{8.0f, float(m_Options.m_ScreenHeight) / 2.0f}); }
    // The widget's text, or its list-button label ("" for neither).
    static std::string TextOf(GUIObject* w) {
        if (GUIText* text = GUIText::FromObject(w))
            return text->GetText();
        if (GUIButtonBar* bar = GUIButtonBar::FromObject(w))
            return bar->GetLabel() != nullptr ? bar->GetLabel()->GetText() : std::string();
        return Label(w);
    }
    // Lets the screens' fades and holds run out.
    void Settle() { Wait(HudHarnessResources::ANIM_SECONDS + 0.2f); }

    TempDir m_Documents;
};
