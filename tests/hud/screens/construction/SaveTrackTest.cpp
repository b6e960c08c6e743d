// Saving a built ride as a design: the save screen over the user designs, its refusals, the
// replace question, the hold pop-up with rename and delete, in the design park.
#include <string>

#include "tests/hud/screens/construction/TrackDesignHarness.h"

namespace {

class SaveTrack : public TrackDesignHarness {};

// The session's design calls tell a shipped design from a user one, list only user designs
// and name the source ride.
TEST_F(SaveTrack, TheSessionTellsShippedFromUserDesigns) {
    PlayDesignPark();
    ASSERT_TRUE(SaveUserDesign("Mine"));
    EXPECT_EQ(m_Session->TrackDesignFileExists(SHIPPED_DESIGN), 1);
    EXPECT_EQ(m_Session->TrackDesignFileExists("Mine"), 2);
    EXPECT_EQ(m_Session->TrackDesignFileExists("Nothing"), 0);
    EXPECT_EQ(UserDesigns(), std::vector<std::string>{"Mine"});
    EXPECT_STREQ(m_Session->GetTrackDesignName(5), "<<NO TRACK DESIGN AT THIS INDEX");
    m_Session->SetTrackDesignSourceRide(RIDE_CONSTRUCTION_NO_RIDE);
    EXPECT_STREQ(m_Session->GetTrackDesignRideName(), "NoRideName");
    m_Session->SetTrackDesignSourceRide(m_Park.m_Ride);
    EXPECT_STRNE(m_Session->GetTrackDesignRideName(), "NoRideName");

    ASSERT_EQ(m_Session->BuildTrackDesignExportList(), 1);
    EXPECT_EQ(m_Session->RenameTrackDesign(0, "Yours"), 0);
    EXPECT_EQ(UserDesigns(), std::vector<std::string>{"Yours"});
    EXPECT_EQ(m_Session->DeleteTrackDesignFile("Yours"), 1);
    EXPECT_FALSE(UserFileExists("Yours"));
    EXPECT_FALSE(ShippedFile(SHIPPED_DESIGN).empty());
}

}  // namespace
