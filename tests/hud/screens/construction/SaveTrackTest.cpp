// Saving a built ride as a design: the save screen over the user designs, its refusals, the
// replace question, the hold pop-up with rename and delete, in the design park.
#include <string>
#include <vector>

#include "gui/GUIButtonFrame.h"
#include "gui/GUIContentView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIView.h"
#include "hud/HudEventManager.h"
#include "hud/screens/construction/LoSaveTrack.h"
#include "platform/host/AtomicFile.h"
#include "tests/hud/screens/construction/TrackDesignHarness.h"

namespace {

// Drives the save screen the way a player does, through taps, holds and typed text, then checks
// what reached the user files, the message and question pop-ups and the event stubs. The fixture's
// helpers build on each other: Open brings up the park and the screen, OpenList needs that screen,
// and HoldAndChoose needs the list. A save or a pop-up choice runs one frame before the checks
// look at the result. Tests that need designs in the list save them before opening the screen, so
// they call the harness directly instead of Open.
class SaveTrack : public TrackDesignHarness {
protected:
    // A test that stops between arming a failing step and the write that meets it would leave the
    // step armed, so it is cleared before the base fixture tears down.
    void TearDown() override {
        atomic_file_fail_next(AtomicFileStep::None);
        TrackDesignHarness::TearDown();
    }
    // Null means closed: a layout that still exists but has finished counts as gone, so tests can
    // compare with null right after the action that closes the screen.
    LoSaveTrack* Screen() const {
        auto* screen = static_cast<LoSaveTrack*>(SaveTrackLayout());
        return screen != nullptr && !screen->IsFinished() ? screen : nullptr;
    }
    // The park's ride, the screen open over it.
    void Open() {
        PlayDesignPark();
        // A fatal assertion in PlayDesignPark only returns from that call, so its failure has to
        // be asked for here before the screen is opened over a park that is not there.
        ASSERT_FALSE(HasFatalFailure());
        OpenSaveTrack();
        ASSERT_NE(Screen(), nullptr);
    }
    void OpenList() {
        ASSERT_TRUE(Tap("SaveTrackName"));
        ASSERT_TRUE(Screen()->IsListOpen());
    }
    void TypeName(const char* text) { TypeAndClose("TrackChangeName", text); }
    void Save() {
        ASSERT_TRUE(Tap("SaveTrackSave"));
        Frames(1);
    }
    std::string RowText(int row) const {
        GUIView* view = Screen()->GetRow(row);
        return view != nullptr ? TextOf(view->FindChildById("SaveTrackText", false)) : std::string("<none>");
    }
    // The held row's pop-up open and answered.
    void HoldAndChoose(int row, int entry) {
        char id[32];
        // The id follows the built row, not the design: in a scrolled list row 3 is SaveTrackView3
        // whichever design it shows. The longest int takes 11 characters, so 13 + 11 + 1 = 25
        // bytes fit in the 32.
        std::snprintf(id, sizeof id, "SaveTrackView%d", row);
        ASSERT_TRUE(Hold(id, 0.4f));
        ASSERT_TRUE(IsOpen(LAYOUT_TEXT_SELECTOR));
        // Entry 0 asks to delete the held design, entry 1 opens the rename field.
        ASSERT_TRUE(Choose("SaveTrackPopUp", entry));
        Frames(1);
    }
    // Counts instead of testing for presence, so that a save that raised the event twice would
    // fail the checks for 1.
    int DesignSavedEvents() const {
        int n = 0;
        for (const StubNotice& notice : HudEvents())
            n += notice.m_Kind == HUD_EVENT_DESIGN_SAVED ? 1 : 0;
        return n;
    }
};

// The session's design calls tell a shipped design from a user one, list only user designs
// and name the source ride.
TEST_F(SaveTrack, TheSessionTellsShippedFromUserDesigns) {
    PlayDesignPark();
    ASSERT_TRUE(SaveUserDesign("Mine"));
    // The result is a kind, not a truth value: 1 for a shipped design, 2 for a user design, 0 for
    // a name that neither has.
    EXPECT_EQ(m_Session->TrackDesignFileExists(SHIPPED_DESIGN), 1);
    EXPECT_EQ(m_Session->TrackDesignFileExists("Mine"), 2);
    EXPECT_EQ(m_Session->TrackDesignFileExists("Nothing"), 0);
    EXPECT_EQ(UserDesigns(), std::vector<std::string>{"Mine"});
    // Only one design is saved, so index 5 is past the end; the session answers with a fixed text,
    // not with null.
    EXPECT_STREQ(m_Session->GetTrackDesignName(5), "<<NO TRACK DESIGN AT THIS INDEX");
    m_Session->SetTrackDesignSourceRide(RIDE_CONSTRUCTION_NO_RIDE);
    EXPECT_STREQ(m_Session->GetTrackDesignRideName(), "NoRideName");
    m_Session->SetTrackDesignSourceRide(m_Park.m_Ride);
    EXPECT_STRNE(m_Session->GetTrackDesignRideName(), "NoRideName");

    // Rename takes an index, so the list that gives index 0 its meaning is built first.
    ASSERT_EQ(m_Session->BuildTrackDesignExportList(), 1);
    // The two calls report success differently: rename returns 0, while the delete below returns
    // 1.
    EXPECT_EQ(m_Session->RenameTrackDesign(0, "Yours"), 0);
    EXPECT_EQ(UserDesigns(), std::vector<std::string>{"Yours"});
    EXPECT_EQ(m_Session->DeleteTrackDesignFile("Yours"), 1);
    EXPECT_FALSE(UserFileExists("Yours"));
    EXPECT_FALSE(ShippedFile(SHIPPED_DESIGN).empty());
}

TEST_F(SaveTrack, ProposesTheRidesNameOrNoRideName) {
    PlayDesignPark();
    OpenSaveTrack(RIDE_CONSTRUCTION_NO_RIDE);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_STREQ(Screen()->GetSaveName(), "NoRideName");
    EXPECT_EQ(TextOf(Widget("SaveTrackName")), "NoRideName");
    ASSERT_TRUE(Tap("SaveTrackCancel"));
    EXPECT_EQ(Screen(), nullptr);

    OpenSaveTrack();
    ASSERT_NE(Screen(), nullptr);
    const std::string rideName = m_Session->GetTrackDesignRideName();
    EXPECT_NE(rideName, "NoRideName");
    EXPECT_EQ(Screen()->GetSaveName(), rideName);
    EXPECT_TRUE(Screen()->IsModal());
}

TEST_F(SaveTrack, ANewNameSavesAtOnceRaisesTheSavedEventAndCloses) {
    Open();
    // Listening starts before the save, so that the event it raises is counted.
    ListenForHudEvents();
    TypeName("Loop A");
    EXPECT_STREQ(Screen()->GetSaveName(), "Loop A");
    Save();
    EXPECT_TRUE(UserFileExists("Loop A"));
    EXPECT_EQ(Message(), "Loop A\nHUD_RIDE_HAS_BEEN_SAVED");
    EXPECT_EQ(DesignSavedEvents(), 1);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(UserDesigns(), std::vector<std::string>{"Loop A"});
}

// A shipped design's name is refused with nothing written; the screen stays.
TEST_F(SaveTrack, AShippedNameIsRefusedAndNothingIsWritten) {
    Open();
    ListenForHudEvents();
    // The shipped bytes are copied first, so the check after the refusal compares contents and not
    // just that the file is still there.
    const std::string shipped = ShippedFile(SHIPPED_DESIGN);
    TypeName(SHIPPED_DESIGN);
    Save();
    EXPECT_EQ(Message(), "HUD_RIDE_UNABLE_TO_SAVE_RIDE\nHUD_RIDE_CANNOT_OVERWRITE_INTERNAL");
    EXPECT_NE(Screen(), nullptr);
    EXPECT_FALSE(UserFileExists(SHIPPED_DESIGN));
    EXPECT_EQ(ShippedFile(SHIPPED_DESIGN), shipped);
    EXPECT_TRUE(UserDesigns().empty());
    EXPECT_EQ(DesignSavedEvents(), 0);
}

// A user design's name asks first; yes replaces it through the save alone, no keeps it.
TEST_F(SaveTrack, AUserNameAsksBeforeItIsReplaced) {
    Open();
    ListenForHudEvents();
    // Written past the screen with contents no save would produce, so any rewrite of the file
    // shows.
    ASSERT_TRUE(m_Documents.Write("Mine.td6", std::string("an older design")));
    TypeName("Mine");
    Save();
    EXPECT_EQ(Question(), "HUD_LOADSAVE_REPLACE_EXISTING_FILE \"Mine\"?");
    EXPECT_EQ(QuestionKind(), LoSaveTrack::REPLACE_DIALOG_KIND);
    EXPECT_NE(Screen(), nullptr);
    // Asking alone must not touch the file; the replacement waits for the answer.
    EXPECT_EQ(UserFile("Mine"), "an older design");
    ASSERT_TRUE(Answer("SaveTrack", false));
    EXPECT_EQ(UserFile("Mine"), "an older design");
    ASSERT_NE(Screen(), nullptr);

    // After a no the screen is still open with the name in place, so the same save can be repeated
    // without typing.
    Save();
    ASSERT_TRUE(Answer("SaveTrack", true));
    Frames(1);
    EXPECT_NE(UserFile("Mine"), "an older design");
    EXPECT_EQ(UserDesigns(), std::vector<std::string>{"Mine"}) << "the new file is a design";
    EXPECT_EQ(Message(), "Mine\nHUD_RIDE_HAS_BEEN_SAVED");
    EXPECT_EQ(DesignSavedEvents(), 1);
    EXPECT_EQ(Screen(), nullptr);
}

// A write that fails at its last step keeps the old design and shows the game's failure text.
TEST_F(SaveTrack, AFailedReplaceKeepsTheOldDesignAndSaysWhy) {
    Open();
    ListenForHudEvents();
    ASSERT_TRUE(m_Documents.Write("Mine.td6", std::string("an older design")));
    TypeName("Mine");
    Save();
    // Armed only after the question is up: Save has written nothing yet, so the failing rename is
    // the one of the write that the yes starts.
    atomic_file_fail_next(AtomicFileStep::Rename);
    ASSERT_TRUE(Answer("SaveTrack", true));
    Frames(1);
    EXPECT_EQ(UserFile("Mine"), "an older design");
    const std::string message = Message();
    EXPECT_FALSE(message.empty());
    EXPECT_EQ(message.find("HUD_RIDE_HAS_BEEN_SAVED"), std::string::npos) << message;
    EXPECT_NE(message.find('\n'), std::string::npos) << "title and reason: " << message;
    EXPECT_TRUE(Logs().Contains("Failed during design save"));
    // The event comes after a failed write too, and the screen closes as well, so a listener
    // cannot take the event as proof that a file was written.
    EXPECT_EQ(DesignSavedEvents(), 1);
    EXPECT_EQ(Screen(), nullptr);
}

// A name that sanitises to nothing (or blanks) saves nothing; a long one is cut so that the
// extension fits.
TEST_F(SaveTrack, AnEmptyNameSavesNothingAndALongOneIsCut) {
    Open();
    for (const char* empty : {"", "    "}) {
        TypeName(empty);
        EXPECT_FALSE(static_cast<GUIButtonFrame*>(Screen()->GetWidget(LoSaveTrack::SAVE_BUTTON))->IsEnabled());
        // The tap must still land on the disabled button, since Save asserts it; the press then
        // has to leave the screen open.
        Save();
        EXPECT_NE(Screen(), nullptr) << "'" << empty << "'";
        EXPECT_TRUE(UserDesigns().empty());
        EXPECT_FALSE(UserFileExists(""));
    }
    const std::string longName(70, 'a');
    TypeName(longName.c_str());
    EXPECT_EQ(std::string(Screen()->GetSaveName()), std::string(LoSaveTrack::NAME_CHARS, 'a'));
    // The slash and the dot each become an underscore, so a typed extension ends up as part of the
    // name and not as a second extension.
    TypeName("a/b.td6");
    EXPECT_STREQ(Screen()->GetSaveName(), "a_b_td6");
    // The name typed in between replaced the long one, so it is entered again before the save.
    TypeName(longName.c_str());
    Save();
    EXPECT_TRUE(UserFileExists(std::string(LoSaveTrack::NAME_CHARS, 'a')));
}

// The list offers the user designs only; a tap takes a design's name, which then asks to replace.
TEST_F(SaveTrack, TheListOffersUserDesignsAndATapTakesTheName) {
    PlayDesignPark();
    ASSERT_TRUE(SaveUserDesign("One"));
    ASSERT_TRUE(SaveUserDesign("Two"));
    OpenSaveTrack();
    OpenList();
    ASSERT_EQ(Screen()->GetRowCount(), 2);
    EXPECT_EQ(RowText(0), "One");
    EXPECT_EQ(RowText(1), "Two");
    EXPECT_EQ(Widget("SaveTrackView2"), nullptr);
    ASSERT_TRUE(Tap("SaveTrackView1"));
    EXPECT_FALSE(Screen()->IsListOpen());
    EXPECT_STREQ(Screen()->GetSaveName(), "Two");
    EXPECT_EQ(TextOf(Widget("SaveTrackName")), "Two");
    Save();
    EXPECT_EQ(Question(), "HUD_LOADSAVE_REPLACE_EXISTING_FILE \"Two\"?");

    ASSERT_TRUE(Answer("SaveTrack", false));
    OpenList();
    // Taps outside close one level at a time: the first closes only the open list, the second the
    // whole screen.
    TapBeside();
    EXPECT_FALSE(Screen()->IsListOpen());
    EXPECT_NE(Screen(), nullptr);
    TapBeside();
    EXPECT_EQ(Screen(), nullptr) << "a tap beside the panel closes";
}

// A hold opens the pop-up and its release does not choose the row.
TEST_F(SaveTrack, AHoldOpensThePopUpWithoutChoosingTheRow) {
    PlayDesignPark();
    ASSERT_TRUE(SaveUserDesign("One"));
    OpenSaveTrack();
    // Copied into a string, so the later comparison is with the text as it stood before the hold.
    const std::string proposed = Screen()->GetSaveName();
    OpenList();
    ASSERT_TRUE(Hold("SaveTrackView0", 0.4f));
    EXPECT_TRUE(IsOpen(LAYOUT_TEXT_SELECTOR));
    EXPECT_TRUE(Screen()->IsListOpen());
    EXPECT_EQ(Screen()->GetSaveName(), proposed);
    // Held and selected designs are kept apart: the hold sets the held index to 0 while the
    // selection stays at -1, for none.
    EXPECT_EQ(Screen()->GetSelectedDesign(), -1);
    EXPECT_EQ(Screen()->GetHeldDesign(), 0);

    ASSERT_TRUE(Choose("SaveTrackPopUp", 0));
    EXPECT_EQ(Question(), "HUD_DELETE \"One\"\nHUD_ARE_YOU_SURE");
    EXPECT_EQ(QuestionKind(), LoSaveTrack::DELETE_DIALOG_KIND);
    ASSERT_TRUE(Answer("DeleteTrack", true));
    Frames(1);
    EXPECT_FALSE(UserFileExists("One"));
    EXPECT_EQ(Screen()->GetRowCount(), 0);
}

TEST_F(SaveTrack, ARenameOntoAnExistingNameChangesNeitherFile) {
    PlayDesignPark();
    ASSERT_TRUE(SaveUserDesign("One"));
    ASSERT_TRUE(SaveUserDesign("Two"));
    // Overwritten with a marker so that the two files surely differ; two designs saved from the
    // same ride might not, and a rename that replaced the file could go unnoticed.
    ASSERT_TRUE(m_Documents.Write("Two.td6", std::string("the second design")));
    const std::string one = UserFile("One");
    OpenSaveTrack();
    OpenList();
    HoldAndChoose(0, 1);
    TypeAndClose("TrackRenameName", "Two");
    EXPECT_EQ(Message(), "HUD_RIDE_UNABLE_TO_RENAME_TO Two\nFilename already exists");
    EXPECT_EQ(UserFile("One"), one);
    EXPECT_EQ(UserFile("Two"), "the second design");
}

// Renaming to a name that sanitises to nothing, or to the same name, does nothing; another
// name renames the file and the rows follow.
TEST_F(SaveTrack, ARenameToNothingOrTheSameNameDoesNothing) {
    PlayDesignPark();
    ASSERT_TRUE(SaveUserDesign("One"));
    const std::string one = UserFile("One");
    OpenSaveTrack();
    OpenList();
    // Each refused rename leaves the list open with "One" in row 0, so the next round can hold the
    // same row again.
    for (const char* text : {"", "   ", "One"}) {
        HoldAndChoose(0, 1);
        TypeAndClose("TrackRenameName", text);
        EXPECT_EQ(Message(), "") << "'" << text << "'";
        EXPECT_EQ(UserFile("One"), one);
        EXPECT_EQ(UserDesigns(), std::vector<std::string>{"One"});
    }
    HoldAndChoose(0, 1);
    TypeAndClose("TrackRenameName", "New/One");
    EXPECT_EQ(Message(), "");
    EXPECT_FALSE(UserFileExists("One"));
    // The bytes equal those read before, so the rename moves the file and does not save the ride
    // anew.
    EXPECT_EQ(UserFile("New_One"), one);
    ASSERT_EQ(Screen()->GetRowCount(), 1);
    EXPECT_EQ(RowText(0), "New_One");
}

// 30 designs build 24 rows at a time; scrolled down, the rows are rebuilt around the visible part
// and a held row deletes its own design.
TEST_F(SaveTrack, ScrolledRowsActOnTheirOwnDesigns) {
    PlayDesignPark();
    std::vector<std::string> names;
    for (int i = 0; i < 30; ++i) {
        char name[16];
        // The zero padding makes name order equal number order (D02 before D10), so design index i
        // is expected to be names[i].
        std::snprintf(name, sizeof name, "D%02d", i);
        names.emplace_back(name);
        ASSERT_TRUE(SaveUserDesign(name));
    }
    OpenSaveTrack();
    OpenList();
    // The list length counts all designs, the row count only the rows built at that moment.
    ASSERT_EQ(Screen()->GetListLength(), 30);
    ASSERT_EQ(Screen()->GetRowCount(), LoSaveTrack::ROW_LIMIT);
    EXPECT_EQ(Screen()->GetRowDesign(0), 0);

    auto* list = GUIMultiView::FromObject(Screen()->GetWidget(LoSaveTrack::LIST_VIEW));
    ASSERT_NE(list, nullptr);
    list->GetContentView()->SetPositionXY(0.0f, 20.0f * LoSaveTrack::ROW_HEIGHT);
    Frames(1);
    ASSERT_EQ(Screen()->GetRowCount(), LoSaveTrack::ROW_LIMIT);
    // Scrolled by 20 rows, the window would start at 20 - 2 = 18, but 18 + 24 passes the 30
    // designs, so it is pulled back to 30 - 24 = 6, which is D06.
    EXPECT_EQ(Screen()->GetRowDesign(0), 30 - LoSaveTrack::ROW_LIMIT) << "the rows end with the list";
    EXPECT_EQ(RowText(0), names[30 - LoSaveTrack::ROW_LIMIT]);
    list->GetContentView()->SetPositionXY(0.0f, 4.0f * LoSaveTrack::ROW_HEIGHT);
    Frames(1);
    // Here 4 - 2 = 2 and 2 + 24 = 26 stays within 30, so nothing is pulled back.
    EXPECT_EQ(Screen()->GetRowDesign(0), 2) << "two rows above the first visible one";
    // Row 3 shows design 2 + 3 = 5. Rows 0 and 1 lie above the visible part, so row 3 is the
    // second visible one and can be held.
    const std::string held = RowText(3);
    EXPECT_EQ(held, "D05");

    HoldAndChoose(3, 0);
    EXPECT_EQ(Question(), "HUD_DELETE \"D05\"\nHUD_ARE_YOU_SURE");
    ASSERT_TRUE(Answer("DeleteTrack", true));
    Frames(1);
    EXPECT_FALSE(UserFileExists("D05"));
    // Checking the other 29 files catches a delete that used the row index as the design index,
    // which would remove D03.
    for (const std::string& name : names) {
        if (name != "D05") {
            EXPECT_TRUE(UserFileExists(name)) << name;
        }
    }
    EXPECT_EQ(Screen()->GetListLength(), 29);
}

}  // namespace
