/*
 * Shows a help box beside a control, after a long press in touch mode or on a tool-tip event in
 * mouse mode. OnEvent remembers the sender's id and pointer, Update runs the press timer or
 * repeats a requested box, and ShowHelpPopup finds the id in a fixed table and attaches a layout
 * with the row's text. Events and Update share one remembered control, so a newly accepted one
 * replaces the last. Since a widget can disappear between frames, its pointer is checked against
 * the widget manager before it is used.
 */
#include "hud/HudHelp.h"

#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "engine/StringUtils.h"
#include "gui/GUIManager.h"
#include "gui/GUIObject.h"
#include "gui/GUITypes.h"
#include "hud/HudLayout.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"

namespace {

// TakeControl treats a control carrying this text as having no id, so it never starts a help
// request.
constexpr const char* NO_ID = "NO ID SET!";
// Animation names are looked up as text by the layout code, so they have to match it exactly.
constexpr const char* OPEN_ANIM = "InstantInAnim";
constexpr const char* CLOSE_ANIM = "AlphaOutAnim";

// Control id, text key, AttachTo side and margin; the main bar's buttons open downwards.
constexpr HudHelpEntry HELP_TABLE[] = {
    {"Main01Park", "HELP_3518", 2, 0.0f},
    {"Main01Rides", "HELP_1728", 2, 0.0f},
    {"Main01Guests", "HELP_2790", 2, 0.0f},
    {"Main01Staff", "HELP_2791", 2, 0.0f},
    {"Main01Finance", "HELP_100", 2, 0.0f},
    {"Main01RotateRight", "HELP_1054", 2, 0.0f},
    {"Main01RotateLeft", "HELP_103", 2, 0.0f},
    {"Main02Terraform", "HELP_1974", 1, 0.0f},
    {"Main02Scenery", "HELP_1973", 1, 0.0f},
    {"Main02Path", "HELP_2014", 1, 0.0f},
    {"Main02Rides", "HELP_3136", 1, 0.0f},
    {"DragLayoutClose", "HELP_1050", 1, 0.0f},
    {"DragLayoutTitle", "HELP_1051", 1, 0.0f},
    {"DragLayoutTitleName", "HELP_127", 1, 0.0f},
    {"DragLayoutBack", "HELP_101", 1, 0.0f},
    {"RideSelectorTab0", "HELP_2080", 1, 0.0f},
    {"RideSelectorTab1", "HELP_2081", 1, 0.0f},
    {"RideSelectorTab2", "HELP_2082", 1, 0.0f},
    {"RideSelectorTab3", "HELP_2083", 1, 0.0f},
    {"RideSelectorTab4", "HELP_2084", 1, 0.0f},
    {"RideSelectorTab5", "HELP_2085", 1, 0.0f},
    {"RideSelectorTab6", "HELP_3917", 1, 0.0f},
    {"RideSelectorInvention", "HELP_3915", 1, 0.0f},
    {"RideConsDirectionL0", "HELP_1133", 1, 0.0f},
    {"RideConsDirectionL1", "HELP_1131", 1, 0.0f},
    {"RideConsDirectionL2", "HELP_1129", 1, 0.0f},
    {"RideConsDirectionL3", "HELP_1135", 1, 0.0f},
    {"RideConsDirectionST", "HELP_1137", 1, 0.0f},
    {"RideConsDirectionR3", "HELP_1136", 1, 0.0f},
    {"RideConsDirectionR2", "HELP_1130", 1, 0.0f},
    {"RideConsDirectionR1", "HELP_1132", 1, 0.0f},
    {"RideConsDirectionR0", "HELP_1134", 1, 0.0f},
    {"RideConsRollL1", "HELP_1140", 1, 0.0f},
    {"RideConsRollST", "HELP_1142", 1, 0.0f},
    {"RideConsRollR1", "HELP_1141", 1, 0.0f},
    {"RideConsSeatPos", "HELP_1186", 1, 0.0f},
    {"RideConsBackward", "HELP_1143", 1, 0.0f},
    {"RideConsForward", "HELP_1144", 1, 0.0f},
    {"RideConsDelete", "HELP_1146", 1, 0.0f},
    {"RideConsPlace", "HELP_1145", 1, 0.0f},
    {"RideConsNormal", "HELP_2415", 1, 0.0f},
    {"RideConsAlt", "HELP_2416", 1, 0.0f},
    {"RideConsHeightUp", "HELP_107", 1, 0.0f},
    {"RideConsHeightDown", "HELP_108", 1, 0.0f},
    {"RideConsBreakSpeed", "HELP_2734", 1, 0.0f},
    {"RideConsBoostSpeed", "HELP_7953", 1, 0.0f},
    {"RideConsLSMSpeed", "HELP_7954", 1, 0.0f},
    {"RideConsSlopeD3", "HELP_1147", 1, 0.0f},
    {"RideConsSlopeD2", "HELP_1148", 1, 0.0f},
    {"RideConsSlopeD1", "HELP_1149", 1, 0.0f},
    {"RideConsSlopeFL", "HELP_1150", 1, 0.0f},
    {"RideConsSlopeU1", "HELP_1151", 1, 0.0f},
    {"RideConsSlopeU2", "HELP_1152", 1, 0.0f},
    {"RideConsSlopeU3", "HELP_1153", 1, 0.0f},
    {"RideConsSlopeChain", "HELP_1158", 1, 0.0f},
    {"RideConsHelixDown", "HELP_1154", 1, 0.0f},
    {"RideConsHelixUp", "HELP_1155", 1, 0.0f},
    {"RideConsStandard", "HELP_6015", 1, 0.0f},
    {"RideConsSubmerged", "HELP_6016", 1, 0.0f},
    {"RideConsEntrance", "HELP_2354", 1, 0.0f},
    {"RideConsExit", "HELP_2355", 1, 0.0f},
    {"MazeConsBuild", "HELP_2862", 1, 0.0f},
    {"MazeConsMove", "HELP_2863", 1, 0.0f},
    {"MazeConsFillIn", "HELP_2864", 1, 0.0f},
    {"MazeConsBuildDir", "HELP_2865", 1, 0.0f},
    {"RotateRight90", "HELP_2356", 1, 0.0f},
    {"MirrorImage", "HELP_2356a", 1, 0.0f},
    {"ToggleScenery", "HELP_2356b", 1, 0.0f},
    {"InfoLocate", "HELP_1711", 1, 0.0f},
    {"InfoMovePerson", "HELP_2802", 1, 0.0f},
    {"RideInfoTab0", "HELP_2347", 1, 0.0f},
    {"RideInfoTab1", "HELP_2348", 1, 0.0f},
    {"RideInfoTab2", "HELP_2349", 1, 0.0f},
    {"RideInfoTab3", "HELP_2349a", 1, 0.0f},
    {"RideInfoTab4", "HELP_2350", 1, 0.0f},
    {"RideInfoTab5", "HELP_2350a", 1, 0.0f},
    {"RideInfoTab6", "HELP_2351", 1, 0.0f},
    {"RideInfoTab7", "HELP_2352", 1, 0.0f},
    {"RideInfoTab8", "HELP_2792", 1, 0.0f},
    {"RideInfoTab9", "HELP_2793", 1, 0.0f},
    {"RideInfoViewOptions", "HELP_1473", 1, 0.0f},
    {"RideInfoConstruction", "HELP_1454", 1, 0.0f},
    {"RideInfoDelete", "HELP_1458", 1, 0.0f},
    {"RideInfoState", "HELP_1487", 1, 0.0f},
    {"RideInfoName", "HELP_1729", 1, 0.0f},
    {"RideInfoMainColorScheme", "HELP_4810", 1, 0.0f},
    {"RideInfoPaint", "HELP_4811", 1, 0.0f},
    {"RideInfoEntranceScheme", "HELP_6090", 1, 0.0f},
    {"RideInfoVehicleColor", "HELP_1918", 1, 0.0f},
    {"RideInfoMainColor", "HELP_1914", 1, 0.0f},
    {"RideInfoAdd1Color", "HELP_1915", 1, 0.0f},
    {"RideInfoAdd2Color", "HELP_1916", 1, 0.0f},
    {"RideInfoSupportColor", "HELP_1917", 1, 0.0f},
    {"RideInfoOperatingMode", "HELP_4248", 1, 0.0f},
    {"RideInfoLiftHillSpeed", "HELP_6097", 1, 0.0f},
    {"RideInfoWaitFor", "HELP_2062", 1, 0.0f},
    {"RideInfoLeaveIfAnother", "HELP_2063", 1, 0.0f},
    {"RideInfoMinWaitTime", "HELP_2066", 1, 0.0f},
    {"RideInfoMaxWaitTime", "HELP_2067", 1, 0.0f},
    {"RideInfoSyncStation", "HELP_2069", 1, 0.0f},
    {"RideInfoCircuits", "HELP_2841", 1, 0.0f},
    {"RideInfoMaxLaunchSpeed", "HELP_2253", 1, 0.0f},
    {"RideInfoRideSpeed", "HELP_2432", 1, 0.0f},
    {"RideInfoMaxPeopleOnRide", "HELP_2849", 1, 0.0f},
    {"RideInfoTimeLimit", "HELP_2854", 1, 0.0f},
    {"RideInfoSwings", "HELP_2871", 1, 0.0f},
    {"RideInfoRotations", "HELP_3103", 1, 0.0f},
    {"RideInfoGuestsThoughts", "HELP_3061", 1, 0.0f},
    {"RideInfoGuestsOn", "HELP_3062", 1, 0.0f},
    {"RideInfoGuestsQueue", "HELP_3063", 1, 0.0f},
    {"RideInfoMusic", "HELP_3078", 1, 0.0f},
    {"RideInfoMechanic", "HELP_3129", 1, 0.0f},
    {"RideInfoGrpah1", "HELP_4249", 1, 0.0f},
    {"RideInfoGrpah2", "HELP_4250", 1, 0.0f},
    {"RideInfoGrpah3", "HELP_4251", 1, 0.0f},
    {"RideInfoGrpah4", "HELP_4252", 1, 0.0f},
    {"RideInfoCallMechanic", "HELP_6120", 1, 0.0f},
    {"RideInfoSamePrice", "HELP_6061", 1, 0.0f},
    {"RideInfoSaveRideDesign", "HELP_6116a", 1, 0.0f},
    {"BannerInfoName", "HELP_4867", 1, 0.0f},
    {"BannerInfoNoEntry", "HELP_4868", 1, 0.0f},
    {"BannerInfoDelete", "HELP_4869", 1, 0.0f},
    {"SignInfoMainColor", "HELP_4870", 1, 0.0f},
    {"SignInfoTextColor", "HELP_4871", 1, 0.0f},
    {"SignInfoName", "HELP_4875", 1, 0.0f},
    {"SignInfoDelete", "HELP_4876", 1, 0.0f},
    {"PathConsTab0", "HELP_2710", 1, 0.0f},
    {"PathConsTab1", "HELP_2711", 1, 0.0f},
    {"PathConsDirection", "HELP_2040", 1, 0.0f},
    {"PathConsSlopeDown", "HELP_2041", 1, 0.0f},
    {"PathConsSlopeLevel", "HELP_2042", 1, 0.0f},
    {"PathConsSlopeUp", "HELP_2043", 1, 0.0f},
    {"PathConsContBuild", "HELP_2044", 1, 0.0f},
    {"PathConsContDelete", "HELP_2045", 1, 0.0f},
    {"PathConsTypePath", "HELP_2377", 1, 0.0f},
    {"PathConsTypeQueue", "HELP_2376", 1, 0.0f},
    {"SceneryConsColor1", "HELP_6100", 1, 0.0f},
    {"SceneryConsColor2", "HELP_6101", 1, 0.0f},
    {"SceneryConsColor3", "HELP_6102", 1, 0.0f},
    {"SceneryConsRePaint", "HELP_6103", 1, 0.0f},
    {"SceneryConsRotate", "HELP_2250", 1, 0.0f},
    {"SceneryConsCluster", "HELP_7118", 1, 0.0f},
    {"SceneryConsGround", "HELP_109", 1, 0.0f},
    {"SceneryConsRaise", "HELP_110", 1, 0.0f},
    {"SceneryConsLower", "HELP_111", 1, 0.0f},
    {"SceneryConsMatch", "HELP_112", 1, 0.0f},
    {"SceneryConsDelete", "HELP_113", 1, 0.0f},
    {"SceneryConsRepair", "HELP_139", 1, 0.0f},
    {"ParkInfoTab0", "HELP_4230", 1, 0.0f},
    {"ParkInfoTab1", "HELP_4231", 1, 0.0f},
    {"ParkInfoTab2", "HELP_4232", 1, 0.0f},
    {"ParkInfoTab3", "HELP_4233", 1, 0.0f},
    {"ParkInfoTab4", "HELP_4234", 1, 0.0f},
    {"ParkInfoTab5", "HELP_4235", 1, 0.0f},
    {"ParkInfoTab6", "HELP_4236", 1, 0.0f},
    {"ParkInfoState", "HELP_1491", 1, 0.0f},
    {"ParkInfoName", "HELP_2826", 1, 0.0f},
    {"ParkInfoBuyLand", "HELP_3991", 1, 0.0f},
    {"ParkInfoBuyRights", "HELP_3992", 1, 0.0f},
    {"ParkInfoEnterName", "HELP_102", 1, 0.0f},
    {"GuestInfoTab0", "HELP_3186", 1, 0.0f},
    {"GuestInfoTab1", "HELP_3188", 1, 0.0f},
    {"GuestInfoTab2", "HELP_3189", 1, 0.0f},
    {"GuestInfoTab3", "HELP_3190", 1, 0.0f},
    {"GuestInfoTab4", "HELP_3191", 1, 0.0f},
    {"GuestInfoTab5", "HELP_3192", 1, 0.0f},
    {"GuestInfoTab6", "HELP_125", 1, 0.0f},
    {"GuestInfoName", "HELP_1729a", 1, 0.0f},
    {"GuestInfoTracking", "HELP_3178", 1, 0.0f},
    {"GuestInfoActivities", "HELP_126", 1, 0.0f},
    {"GuestInfoActivitiesPrev", "HELP_128", 1, 0.0f},
    {"GuestInfoActivitiesNext", "HELP_129", 1, 0.0f},
    {"RideListTab0", "HELP_6105", 1, 0.0f},
    {"RideListTab1", "HELP_6106", 1, 0.0f},
    {"RideListTab2", "HELP_6107", 1, 0.0f},
    {"RideListOpenCloseAll", "HELP_1488", 1, 0.0f},
    {"RideListInfoType", "HELP_3074", 1, 0.0f},
    {"RideListSort", "HELP_4612", 1, 0.0f},
    {"GuestListTab0", "HELP_2858a", 1, 0.0f},
    {"GuestListTab1", "HELP_2858b", 1, 0.0f},
    {"GuestListInfoType", "HELP_3050", 1, 0.0f},
    {"StaffInfoTab0", "HELP_3187", 1, 0.0f},
    {"StaffInfoTab1", "HELP_3193", 1, 0.0f},
    {"StaffInfoTab2", "HELP_4012", 1, 0.0f},
    {"StaffInfoName", "HELP_1729b", 1, 0.0f},
    {"StaffInfoSack", "HELP_2801", 1, 0.0f},
    {"StaffInfoPatrolArea", "HELP_2804", 1, 0.0f},
    {"StaffInfoCostume", "HELP_3194", 1, 0.0f},
    {"StaffListTab0", "HELP_3500", 1, 0.0f},
    {"StaffListTab1", "HELP_3501", 1, 0.0f},
    {"StaffListTab2", "HELP_3502", 1, 0.0f},
    {"StaffListTab3", "HELP_3503", 1, 0.0f},
    {"StaffListUniformColor", "HELP_2890", 1, 0.0f},
    {"StaffListPatrol", "HELP_3195", 1, 0.0f},
    {"StaffListHire", "HELP_3196", 1, 0.0f},
    {"TerraTab0", "HUD_TERRAFORM_ADJUST_LAND", 1, 0.0f},
    {"TerraTab1", "HUD_TERRAFORM_ADJUST_WATER", 1, 0.0f},
    {"TerraTab2", "HUD_TERRAFORM_CLEAR", 1, 0.0f},
    {"TerraBaseStyle", "HELP_3950", 1, 0.0f},
    {"TerraSideStyle", "HELP_3951", 1, 0.0f},
    {"TerraLandSmaller", "HELP_4091", 1, 0.0f},
    {"TerraLandLarger", "HELP_4092", 1, 0.0f},
    {"TerraWaterSmaller", "HELP_4093", 1, 0.0f},
    {"TerraWaterLarger", "HELP_4094", 1, 0.0f},
    {"TerraLandRaise", "HELP_130", 1, 0.0f},
    {"TerraLandLower", "HELP_131", 1, 0.0f},
    {"TerraLandChange", "HELP_132", 1, 0.0f},
    {"TerraLandCorner", "HELP_133", 1, 0.0f},
    {"TerraWaterRaise", "HELP_134", 1, 0.0f},
    {"TerraWaterLower", "HELP_135", 1, 0.0f},
    {"TerraClearClear", "HELP_136", 1, 0.0f},
    {"TerraClearSmaller", "HELP_137", 1, 0.0f},
    {"TerraClearLarger", "HELP_138", 1, 0.0f},
    {"FinanceTab0", "HELP_4223", 1, 0.0f},
    {"FinanceTab1", "HELP_4224", 1, 0.0f},
    {"FinanceTab2", "HELP_4225", 1, 0.0f},
    {"FinanceTab3", "HELP_4226", 1, 0.0f},
    {"FinanceTab4", "HELP_4227", 1, 0.0f},
    {"FinanceTab5", "HELP_3916", 1, 0.0f},
    {"FinanceResearchLevel", "HELP_4241", 1, 0.0f},
    {"FinanceStartCampaign", "HELP_4123", 1, 0.0f},
    {"FinanceRes1", "HELP_4242", 1, 0.0f},
    {"FinanceRes2", "HELP_4243", 1, 0.0f},
    {"FinanceRes3", "HELP_4244", 1, 0.0f},
    {"FinanceRes4", "HELP_4245", 1, 0.0f},
    {"FinanceRes5", "HELP_4246", 1, 0.0f},
    {"FinanceRes6", "HELP_4247", 1, 0.0f},
    {"FinanceRes7", "HELP_4247a", 1, 0.0f},
    {"MapTab0", "HELP_6141", 1, 0.0f},
    {"MapTab1", "HELP_6142", 1, 0.0f},
    {"MapTabLand", "HELP_7109", 1, 0.0f},
    {"MapTabEntrance", "HELP_7119", 1, 0.0f},
    {"MapTabGuest", "HELP_7121", 1, 0.0f},
    {"MessageShowInfo", "HELP_3185", 1, 0.0f},
    {"SmoothingOnOff", "HELP_4026", 1, 0.0f},
    {"GridlinesDown", "HELP_4028", 1, 0.0f},
    {"GridlinesUp", "HELP_4028", 1, 0.0f},
    {"RealNamesOnOff", "HELP_4256c", 1, 0.0f},
    {"ExportPlugInsOnOff", "HELP_7237", 1, 0.0f},
    {"EdtInventionRandom", "HELP_7085", 1, 0.0f},
    {"EdtInventionListDown", "HELP_104", 1, 0.0f},
    {"EdtInventionListUp", "HELP_105", 1, 0.0f},
    {"EdtInventionOrder", "HELP_106", 1, 0.0f},
    {"EdtOptionsTab0", "HELP_7128", 1, 0.0f},
    {"EdtOptionsTab1", "HELP_7129", 1, 0.0f},
    {"EdtOptionsTab2", "HELP_7130", 1, 0.0f},
    {"EdtOptionsNoMoney", "HELP_7132", 1, 0.0f},
    {"EdtOptionsForbibMarketing", "HELP_7138", 1, 0.0f},
    {"EdtOptionsLessIntense", "HELP_7150", 1, 0.0f},
    {"EdtOptionsMoreIntense", "HELP_7152", 1, 0.0f},
    {"EdtOptionsParkCharges", "HELP_7159", 1, 0.0f},
    {"EdtOptionsForbidTrees", "HELP_7161", 1, 0.0f},
    {"EdtOptionsForbidCons", "HELP_7163", 1, 0.0f},
    {"EdtOptionsForbidTall", "HELP_7165", 1, 0.0f},
    {"EdtOptionsHighRating", "HELP_7167", 1, 0.0f},
    {"EdtOptionsHighGuest", "HELP_7169", 1, 0.0f},
    {"EdtObjectiveObjective", "HELP_7179", 1, 0.0f},
    {"EdtObjectiveClimate", "HELP_7181", 1, 0.0f},
    {"EdtObjectiveParkName", "HELP_7201", 1, 0.0f},
    {"EdtObjectiveScenarioName", "HELP_7202", 1, 0.0f},
    {"EdtObjectiveDetail", "HELP_7203", 1, 0.0f},
    {"EdtObjectiveGroup", "HELP_7223", 1, 0.0f},
    {"EditObjectNext", "HELP_115", 1, 0.0f},
    {"EditObjectTrackNext", "HELP_115a", 1, 0.0f},
    {"EditLandscapeBack", "HELP_116", 1, 0.0f},
    {"EditLandscapeNext", "HELP_117", 1, 0.0f},
    {"EditInventionBack", "HELP_118", 1, 0.0f},
    {"EditInventionNext", "HELP_119", 1, 0.0f},
    {"EditOptionsBack", "HELP_120", 1, 0.0f},
    {"EditOptionsNext", "HELP_121", 1, 0.0f},
    {"EditObjectiveBack", "HELP_122", 1, 0.0f},
    {"EditObjectiveNext", "HELP_123", 1, 0.0f},
    {"EditSaveScenarioBack", "HELP_124", 1, 0.0f},
    {"HELPEND", "HELPEND", -1, 0.0f},
};

// The end row is left out of the count: 274 array elements give 273 usable rows.
constexpr int HELP_ROWS = int(sizeof(HELP_TABLE) / sizeof(HELP_TABLE[0])) - 1;
// Adding or removing a row stops the build until this number is changed too. New rows go before
// the end row, because FindEntry stops at the first side of -1.
static_assert(HELP_ROWS == 273, "the help table has 273 rows before its end row");

// Without a HUD manager the answer is touch, so the long-press path is the default.
bool touch_mode() { return g_HudManager == nullptr || !g_HudManager->IsMouseUI(); }

}  // namespace

// Publishes the object through the global pointer; when a second one is constructed, it takes
// over.
HudHelp::HudHelp() { g_HudHelp = this; }

// Clears the global only while it still points here, so destroying an older object after a newer
// one was made leaves the newer one published.
HudHelp::~HudHelp() {
    if (g_HudHelp == this)
        g_HudHelp = nullptr;
}

// The array returned includes the end row, so it can be walked either up to GetTableCount or until
// a side of -1.
const HudHelpEntry* HudHelp::GetTable() { return HELP_TABLE; }

int HudHelp::GetTableCount() { return HELP_ROWS; }

// Exact, case-sensitive search from the top, returning the first match. "Main01Rides" matches the
// second row, which gives key HELP_1728 and side 2. The result points into static data and stays
// valid for the whole run.
const HudHelpEntry* HudHelp::FindEntry(const char* controlId) {
    if (controlId == nullptr)
        return nullptr;
    for (const HudHelpEntry& entry : HELP_TABLE) {
        // Tested before the name, so the end row is never returned, even for a control whose id
        // equals its text.
        if (entry.m_Side == -1)
            return nullptr;
        if (std::strcmp(entry.m_ControlId, controlId) == 0)
            return &entry;
    }
    return nullptr;
}

// Full reset, used once a box has been asked for. It drops only the remembered request; a box
// already on screen stays open.
void HudHelp::Clear() {
    m_PressTimer = 0.0f;
    m_LongPressPending = false;
    m_ControlId[0] = '\0';
    m_Control = nullptr;
    m_ShowRequest = false;
}

// Gives up a pending press without touching the id text or m_ShowRequest. If a request is still
// set, the next Update finds no live control, shows nothing and then clears it.
void HudHelp::Cancel() {
    m_PressTimer = 0.0f;
    m_LongPressPending = false;
    m_Control = nullptr;
}

// Remembers the sender for a later ShowHelpPopup. On false nothing has been changed, so an earlier
// control and its running press timer stay as they were.
bool HudHelp::TakeControl(GUIObject* sender) {
    if (sender == nullptr)
        return false;
    const char* id = sender->GetId();
    // The null test has to come first, since strcmp must not be given a null pointer.
    if (id == nullptr || std::strcmp(id, NO_ID) == 0)
        return false;
    // The id is copied because the table lookup may happen many frames later, when the widget and
    // its own string could be gone. A cut is logged, as the shortened text may then fail to match
    // its row; one byte of the buffer is kept for the terminator.
    if (utf8_copy_bounded(m_ControlId, sizeof(m_ControlId), id))
        engine_log("HudHelp: control id cut to %d bytes", ID_SIZE - 1);
    m_Control = sender;
    return true;
}

bool HudHelp::IsLiveControl(const GUIObject* control) {
    // The pointer may outlive its widget: the widget manager frees destroyed widgets at its
    // next update, so only a widget it still holds is read.
    HelixEngine* engine = HelixEngine::GetInstance();
    GUIManager* gui = engine != nullptr ? engine->GetGUIManager() : nullptr;
    // Without an engine or a widget manager nothing can confirm the pointer, so the control counts
    // as gone.
    if (control == nullptr || gui == nullptr)
        return false;
    int32_t layer = -1, slot = -1;
    gui->FindObjectPosition(control, &layer, &slot);
    // The order matters: IsDestroyed reads the widget, so it may run only after the search has
    // replaced the -1 in layer. A widget that is still held but already marked destroyed counts as
    // gone as well.
    return layer >= 0 && !control->IsDestroyed();
}

bool HudHelp::IsShownControl(const GUIObject* control) {
    // Liveness is tested first because the other two calls read the widget. A live control with a
    // master alpha of 0 is not shown, even if its draw flag is on.
    return IsLiveControl(control) && control->GetCanDraw() && control->GetMasterAlpha() > 0.0f;
}

// Use this instead of m_Control wherever the widget is about to be read. It reports a vanished
// control as null but leaves the stored pointer alone; Update drops it while a press is pending.
GUIObject* HudHelp::LiveControl() const { return IsLiveControl(m_Control) ? m_Control : nullptr; }

void HudHelp::OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) {
    (void)index;
    // A finger that travels too far is dragging, not holding, so the press no longer counts. The
    // touch index plays no part: a far enough move by any finger cancels it. Without a HUD manager
    // there is no threshold to ask for, and the press goes on.
    if (m_LongPressPending && g_HudManager != nullptr && g_HudManager->IsBeyondDragThreshold(from, to))
        Cancel();
}

// The input mode is asked for at each event, so a switch between mouse and touch takes effect at
// once. Touch mode only starts or cancels the timer here and leaves the showing to Update; mouse
// mode shows the box immediately.
void HudHelp::OnEvent(GUIObject* sender, int eventType) {
    if (touch_mode()) {
        if (eventType == GUI_EVENT_PRESS) {
            if (TakeControl(sender)) {
                // Starting from zero makes a press on a second control wait the full time, instead
                // of inheriting what the first had gathered.
                m_PressTimer = 0.0f;
                m_LongPressPending = true;
            }
        } else if ((eventType == GUI_EVENT_FOCUS_LOST || eventType == GUI_EVENT_TOUCH_LEAVE) && m_LongPressPending) {
            // The sender is not compared with the remembered control, so losing focus or leaving
            // any control ends the pending press.
            Cancel();
        }
        // Keeps tool-tip events from opening a box in touch mode.
        return;
    }
    // The event type is tested first because TakeControl overwrites the remembered control; other
    // events in mouse mode must not do that.
    if (eventType == GUI_EVENT_TOOL_TIP_SHOW && TakeControl(sender)) {
        ShowHelpPopup();
        // The layout manager's update may hide the box this frame; the next update shows it again.
        m_ShowRequest = true;
    }
}

// Expected once per frame with the time since the last call. A pending press takes priority, and a
// show request waits until it is over. The result is false on every path.
bool HudHelp::Update(float dt) {
    if (m_LongPressPending) {
        // The control may have been destroyed while the finger was down. The press is then dropped
        // before more time is added, so no box can be attached to a missing widget.
        if (LiveControl() == nullptr) {
            Cancel();
            return false;
        }
        m_PressTimer += dt;
        // The comparison is strict: a timer exactly at the limit waits for one more update. Long
        // frames count in full, so one large dt can complete the press by itself.
        if (m_PressTimer > LONG_PRESS_SECONDS) {
            ShowHelpPopup();
            // Has to follow ShowHelpPopup, which still needs the id and the pointer. Clearing the
            // pending flag also keeps the box from being reopened on each later frame of the same
            // press.
            Clear();
        }
    } else if (m_ShowRequest) {
        ShowHelpPopup();
        // Limits the repeat to a single update, whether or not a box could be opened.
        Clear();
    }
    return false;
}

// Everything needed is looked up before anything is closed. If the id has no row, the control is
// gone or there is no layout manager, the method returns early and a box already on screen stays
// as it is.
void HudHelp::ShowHelpPopup() {
    const HudHelpEntry* entry = FindEntry(m_ControlId);
    GUIObject* control = LiveControl();
    if (entry == nullptr || control == nullptr || g_HudLayoutManager == nullptr)
        return;
    // Starts closing the previous box before the new one opens, so boxes for two controls do not
    // stay open side by side. The repeat from Update passes here too and replaces the box opened
    // by OnEvent.
    HideHelpPopup();
    // The row's key is only the starting point: the second argument is true in mouse mode, so the
    // wording can depend on the input in use.
    const char* key = hud_input_key(entry->m_TextKey, !touch_mode());
    char text[TEXT_SIZE];
    // Longer help text is cut to fit the buffer, terminator included. The buffer lives on the
    // stack and is valid only until this method returns.
    utf8_copy_bounded(text, sizeof(text),
                      g_HudResourceManager != nullptr ? g_HudResourceManager->GetMLTString(key) : "");
    HudLayout* box = g_HudLayoutManager->OpenLayoutWithString(LAYOUT_HELP_BOX, text, false);
    // Opening can fail, and by then the old box is already closing, so in that case no help
    // remains.
    if (box == nullptr)
        return;
    box->PlayAnim(OPEN_ANIM);
    // Side and margin come from the table row: "Main01Park" uses side 2 and "Main02Path" side 1,
    // both with margin 0. The control was confirmed live earlier in this same call.
    box->AttachTo(control, entry->m_Side, entry->m_Offset);
    // Lifting the finger after a long press must not also press the control.
    if (touch_mode())
        if (HelixEngine* engine = HelixEngine::GetInstance())
            engine->AddEventIgnore(control, GUI_EVENT_RELEASE);
}

// Works by layout type, not by a stored pointer, so it also reaches help boxes opened elsewhere
// and needs no record of the current one. The closing animation is named here, so the box may
// remain visible briefly after the call.
void HudHelp::HideHelpPopup() {
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->CloseLayoutsOfTypeWithAnim(LAYOUT_HELP_BOX, CLOSE_ANIM);
}
