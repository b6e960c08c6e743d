// The session's forwards: most hand the call to the game interface and its answer back;
// where the answer is a record, it is the session's own, kept for the screens to read.
#include "engine/EngineLog.h"
#include "game/core/default_park.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/core/game_text.h"
#include "game/core/locator.h"
#include "game/core/park_start.h"
#include "game/files/filer.h"
#include "game/map/map.h"
#include "game/rides/research_texts.h"

namespace {

GameInterface& game() { return *g_GameInterface; }

constexpr int MAIN_VIEW = 0;
constexpr int64_t FOLLOW_NOTHING = -1;

}  // namespace

// ---- General and files ----

const EditorStateRecord* GameSession::SyncGameFlagsToHud() { return RefillEditorRecord(); }
int GameSession::GetFileListPeakCount() const { return game().GetFileListPeakCount(); }
bool GameSession::HasInvalidParkData() const { return game().HasInvalidParkData(); }
void GameSession::ClearInvalidParkData() { game().ClearInvalidParkData(); }
int GameSession::CountCompletedInGroup(int group) const { return game().CountCompletedInGroup(group); }
int GameSession::CountUnlockedInGroup(int group) const { return game().CountUnlockedInGroup(group); }
ScenarioListEntry* GameSession::GetScenarioGroupHead(int group) const { return game().GetScenarioGroupHead(group); }
ScenarioListEntry* GameSession::GetScenarioGroup(int n) const { return game().GetScenarioGroup(n); }
ScenarioListEntry* GameSession::GetLandscapeList() const { return game().GetLandscapeList(); }
ScenarioListEntry* GameSession::GetWorkspaceList() const { return game().GetWorkspaceList(); }
ScenarioListEntry* GameSession::GetScenarioFileList() const { return game().GetScenarioFileList(); }
SavedGameEntry* GameSession::GetSavedGameList() const { return game().GetSavedGameList(); }
void GameSession::OnCloudDocumentLoaded(const void* document) { game().OnCloudDocumentLoaded(document); }
int GameSession::IsCloudDocumentReady() const { return game().IsCloudDocumentReady(); }
int GameSession::CanSaveOverExisting() const { return game().CanSaveOverExisting(); }

const ScenarioRecord* GameSession::GetScenarioRecord(int n) {
    const ScenarioRecord* record = game().GetScenarioRecord(n);
    if (!record)
        return nullptr;
    m_ScenarioRecord = *record;
    return &m_ScenarioRecord;
}

void GameSession::SetScenarioWinnerName(const char* name) { game().SetScenarioWinnerName(name); }
const char* GameSession::MakeSafeFileName(const char* text) { return game().MakeSafeFileName(text); }
const char* GameSession::SanitiseFileName(const char* text) { return game().SanitiseFileName(text); }
const char* GameSession::GetFileDisplayName() const { return game().GetFileDisplayName(); }
const char* GameSession::GetScenarioFileName() const { return game().GetScenarioFileName(); }
const char* GameSession::GetParkFileName() const { return game().GetParkFileName(); }
void GameSession::RefreshSavedGames() { game().RefreshSavedGames(); }
void GameSession::ReceiveCloudFile(const char* path) { game().ReceiveCloudFile(path); }
void GameSession::OnCloudWriteDone(bool success) { game().OnCloudWriteDone(success); }
void GameSession::ReportScenarioGroupCompletion() { game().ReportScenarioGroupCompletion(); }
bool GameSession::SavedParkExists(const char* name) const { return game().SavedParkExists(name); }
void GameSession::DeleteSavedPark(const char* name) { game().DeleteSavedPark(name); }
bool GameSession::HasFreeSavedGameEntry() const { return game().HasFreeSavedGameEntry(); }
int GameSession::RenameSavedPark(const char* from, const char* to) { return game().RenameSavedPark(from, to); }
bool GameSession::ScenarioFileExists(const char* name) const { return game().ScenarioFileExists(name); }
bool GameSession::DeleteScenarioFile(const char* name) { return game().DeleteScenarioFile(name); }
int GameSession::RenameScenarioFile(const char* from, const char* to) { return game().RenameScenarioFile(from, to); }
bool GameSession::LandscapeFileExists(const char* name) const { return game().LandscapeFileExists(name); }
// The game's test of that name looks for the workspace extension.
bool GameSession::WorkspaceFileExists(const char* name) const { return game().LandscapeFileExists(name); }
bool GameSession::DeleteWorkspaceFile(const char* name) { return game().DeleteWorkspaceFile(name); }
int GameSession::RenameWorkspaceFile(const char* from, const char* to) { return game().RenameWorkspaceFile(from, to); }
void GameSession::ReplaceReservedFileCharacters(char* text) { game().ReplaceReservedFileCharacters(text); }
int GameSession::GetDebugOptionCount() const { return game().GetDebugOptionCount(); }
const char* GameSession::GetDebugOptionName(int n) const { return game().GetDebugOptionName(n); }
bool GameSession::IsDebugOptionOn(int n) const { return game().IsDebugOptionOn(n); }
bool GameSession::IsDebugOptionHeader(int n) const { return game().IsDebugOptionHeader(n); }
void GameSession::PressDebugOption(int n) {
    game().PressDebugOption(n);
    game().MarkAllViewsDirty();
}
int GameSession::GetScreenshotScale(int sizeCode) const { return game().GetScreenshotScale(sizeCode); }
bool GameSession::IsGameInitialised() const { return game().IsGameInitialised(); }
const char* GameSession::GetVersionString() const { return game().GetVersionString(); }
void GameSession::SetGameAudioSuppressed(bool on) { game().SetGameAudioSuppressed(on); }
int GameSession::HasStorageSpace(uint64_t) const { return 1; }
void GameSession::OnSnapshotComplete(int reason) {
    engine_log("Got snapshot completion reason from engine (%d)", reason);
}

// ---- Options ----

int GameSession::SetCurrency(int currency) {
    game().SetCurrency(currency);
    return GetCurrency();
}
int GameSession::GetCurrency() const { return game().GetCurrency(); }
bool GameSession::SetMusicOn(bool on) {
    game().SetMusicOn(on);
    return IsMusicPlaying();
}
bool GameSession::GetMusicOption() const { return game().GetMusicOption(); }
bool GameSession::IsMusicPlaying() const { return game().IsMusicPlaying(); }
bool GameSession::SetSoundOn(bool on) {
    game().SetSoundOn(on);
    return GetSoundOption();
}
bool GameSession::GetSoundOption() const { return game().GetSoundOption(); }
bool GameSession::SetMessageSoundOn(bool on) {
    game().SetMessageSoundOn(on);
    return IsMessageSoundOn();
}
bool GameSession::GetMessageSoundOption() const { return game().GetMessageSoundOption(); }
bool GameSession::IsMessageSoundOn() const { return game().IsMessageSoundOn(); }
bool GameSession::SetButtonSoundOn(bool on) {
    game().SetButtonSoundOn(on);
    return AreButtonSoundsOn();
}
bool GameSession::GetButtonSoundOption() const { return game().GetButtonSoundOption(); }
bool GameSession::AreButtonSoundsOn() const { return game().AreButtonSoundsOn(); }
int GameSession::SetMeasurementUnits(int units) {
    game().SetMeasurementUnits(units);
    return GetMeasurementUnits();
}
int GameSession::GetMeasurementUnits() const { return game().GetMeasurementUnits(); }
int GameSession::SetTemperatureUnits(int units) {
    game().SetTemperatureUnits(units);
    return GetTemperatureUnits();
}
int GameSession::GetTemperatureUnits() const { return game().GetTemperatureUnits(); }
bool GameSession::SetHeightMarkers(int on) {
    game().SetHeightMarkers(on);
    return GetHeightMarkers();
}
bool GameSession::GetHeightMarkers() const { return game().GetHeightMarkers(); }
bool GameSession::SetSmoothing(bool on) {
    game().SetSmoothing(on);
    return GetSmoothing();
}
bool GameSession::GetSmoothing() const { return game().GetSmoothing(); }
bool GameSession::SetExportPlugIns(bool on) {
    game().SetExportPlugIns(on);
    return GetExportPlugIns();
}
bool GameSession::GetExportPlugIns() const { return game().GetExportPlugIns(); }
int GameSession::SetGridlines(int mode) {
    game().SetGridlines(mode);
    return GetGridlines();
}
int GameSession::GetGridlines() const { return game().GetGridlines(); }
int GameSession::SetConstructionMarkers(int on) {
    game().SetConstructionMarkers(on);
    return GetConstructionMarkers();
}
int GameSession::GetConstructionMarkers() const { return game().GetConstructionMarkers(); }
bool GameSession::SetRealNames(bool on) {
    game().SetRealNames(on);
    return GetRealNames();
}
bool GameSession::GetRealNames() const { return game().GetRealNames(); }
bool GameSession::SetUppercaseBanners(bool on) {
    game().SetUppercaseBanners(on);
    return GetUppercaseBanners();
}
bool GameSession::GetUppercaseBanners() const { return game().GetUppercaseBanners(); }

void GameSession::SetViewOption(int bit, bool on) {
    if (bit < 0 || bit > 15)
        return;
    const uint16_t mask = uint16_t(1u << bit);
    const uint16_t flags = game().GetViewOptionFlags();
    game().SetViewOptionFlags(on ? uint16_t(flags | mask) : uint16_t(flags & ~mask));
}

bool GameSession::GetViewOption(int bit) const {
    return bit >= 0 && bit <= 15 && (game().GetViewOptionFlags() & (1u << bit)) != 0;
}

bool GameSession::SetLoadingTips(bool on) { return game().SetLoadingTips(on); }
bool GameSession::GetLoadingTips() const { return game().GetLoadingTips(); }
bool GameSession::SetLoadingFacts(bool on) { return game().SetLoadingFacts(on); }
bool GameSession::GetLoadingFacts() const { return game().GetLoadingFacts(); }
int GameSession::SetLoadingTipIndex(int index) { return game().SetLoadingTipIndex(index); }
int GameSession::GetLoadingTipIndex() const { return game().GetLoadingTipIndex(); }
bool GameSession::SetCloudSave(bool on) { return game().SetCloudSave(on); }
bool GameSession::GetCloudSave() const { return game().GetCloudSave(); }
bool GameSession::SetTutorialHints(bool on) { return game().SetTutorialHints(on); }
bool GameSession::GetTutorialHints() const { return game().GetTutorialHints(); }
void GameSession::ResetTutorialHintsSeen() { game().ResetTutorialHintsSeen(); }
bool GameSession::MarkTutorialHintSeen(int hint) { return game().MarkTutorialHintSeen(hint); }
bool GameSession::IsTutorialHintSeen(int hint) const { return game().IsTutorialHintSeen(hint); }
bool GameSession::SetGuestIncome(bool on) { return game().SetGuestIncome(on); }
bool GameSession::GetGuestIncome() const { return game().GetGuestIncome(); }
bool GameSession::SetReverseRightMouse(bool on) { return game().SetReverseRightMouse(on); }
bool GameSession::GetReverseRightMouse() const { return game().GetReverseRightMouse(); }
bool GameSession::SetTouchScreenUI(bool on) { return game().SetTouchScreenUI(on); }
bool GameSession::GetTouchScreenUI() const { return game().GetTouchScreenUI(); }
uint32_t GameSession::SetViewScrollSpeed(uint32_t step) { return game().SetViewScrollSpeed(step); }
uint32_t GameSession::GetViewScrollSpeed() const { return game().GetViewScrollSpeed(); }
uint32_t GameSession::SetTooltipDelay(uint32_t step) { return game().SetTooltipDelay(step); }
uint32_t GameSession::GetTooltipDelay() const { return game().GetTooltipDelay(); }

// ---- Views ----

int GameSession::CreateView(int zoomKind) { return game().CreateView(zoomKind); }
void GameSession::ReleaseView(int view) { game().ReleaseView(view); }
void GameSession::SetViewLinkedView(int view, int other) { game().SetViewLinkedView(view, other); }
void GameSession::SetSoundListenerView(int view) { game().SetSoundListenerView(view); }
void GameSession::GetViewZoom(int view, int* level, int* step) const { game().GetViewZoom(view, level, step); }
float GameSession::GetViewZoomScale(int view) const { return game().GetViewZoomScale(view); }
void GameSession::SetViewZoomScale(int view, float scale) { game().SetViewZoomScale(view, scale); }
void GameSession::ZoomViewIn(int view) { game().ZoomViewIn(view); }
void GameSession::ResizeMainView(int32_t width, int32_t height) { game().ResizeMainView(width, height); }
void GameSession::ZoomViewOut(int view) { game().ZoomViewOut(view); }
void GameSession::ResetViewZoom(int view) { game().ResetViewZoom(view); }
int GameSession::GetViewRotation(int view) const { return game().GetViewRotation(view); }
void GameSession::SetViewRotation(int view, int rotation) { game().SetViewRotation(view, rotation); }
int GameSession::RotateView(int view, int turns) { return game().RotateView(view, turns); }
float GameSession::GetViewPixelScale(int view) const { return game().GetViewPixelScale(view); }
bool GameSession::WorldToViewPoint(int view, int32_t x, int32_t y, int32_t z, int32_t* sx, int32_t* sy) {
    return game().WorldToViewPoint(view, x, y, z, sx, sy);
}
int32_t GameSession::DisplayToViewDistance(int32_t d) const { return game().DisplayToViewDistance(d); }
int64_t GameSession::GetLocatorUniqueId(const Locator& locator) { return game().GetLocatorUniqueId(locator); }
int64_t GameSession::GetLocatorUniqueId(const Locator& locator, uint32_t secondary) {
    return game().GetLocatorUniqueId(locator, secondary);
}
void GameSession::SetViewFollowTarget(int view, int64_t uniqueId, int32_t kind) {
    game().SetViewFollowTarget(view, uniqueId, kind);
}
void GameSession::SwapViewTargets(int view) { game().SwapViewTargets(view); }
void GameSession::ClearViewAlternateTarget(int view, int64_t value) { game().ClearViewAlternateTarget(view, value); }
void GameSession::StopViewsFollowing(int64_t uniqueId) { game().StopViewsFollowing(uniqueId); }
void GameSession::DrawView(int view, int32_t x, int32_t y, int32_t width, int32_t height) {
    game().DrawView(view, x, y, width, height);
}
void GameSession::DrawViewAt(int view, int32_t x, int32_t y, int32_t width, int32_t height) {
    game().DrawView(view, x, y, width, height);
}
int GameSession::DrawViewWithShader(int view, float x, float y, float width, float height) {
    return game().DrawViewWithShader(view, x, y, width, height);
}
int GameSession::DrawViewResized(int view, int region, int32_t x, int32_t y, int32_t width, int32_t height) {
    return game().DrawViewResized(view, region, x, y, width, height);
}
GameViewScroll GameSession::BeginViewScroll(int view) { return game().BeginViewScroll(view); }
GameViewScroll GameSession::ScrollView(int view, int32_t dx, int32_t dy, int32_t flag) {
    return game().ScrollView(view, dx, dy, flag);
}
GameViewScroll GameSession::ApplyViewScroll(int view) { return game().ApplyViewScroll(view); }
void GameSession::ScrollViewByZoomSteps(int view, int32_t a, int32_t b) { game().ScrollViewByZoomSteps(view, a, b); }
int GameSession::UpdateViewScroll(int view, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width,
                                  int32_t height, float scale) {
    return game().UpdateViewScroll(view, x1, y1, x2, y2, width, height, scale);
}
GameViewScroll GameSession::EndViewScroll(int view) { return game().EndViewScroll(view); }

int GameSession::SetViewCentre(int view, int32_t x, int32_t y, int32_t z, int32_t smoothing) {
    game().SetViewFollowTarget(view, FOLLOW_NOTHING, smoothing);
    return game().SetViewCentre(view, x, y, z, smoothing);
}

void GameSession::CentreViewOnScreenPoint(int view, int32_t sx, int32_t sy, int32_t smoothing) {
    game().SetViewFollowTarget(view, FOLLOW_NOTHING, smoothing);
    game().CentreViewOnScreenPoint(view, sx, sy, smoothing);
}

void GameSession::ZoomMainViewToObject(const Locator& locator, uint32_t secondary, int32_t smoothing) {
    ZoomViewToObject(MAIN_VIEW, locator, secondary, smoothing);
}

void GameSession::ZoomViewToObject(int view, const Locator& locator, uint32_t secondary, int32_t smoothing) {
    game().SetViewFollowTarget(view, FOLLOW_NOTHING, smoothing);
    game().ZoomViewToObject(view, locator, secondary, smoothing);
}

void GameSession::SetViewScrollOrigin(int view, int32_t x, int32_t y) { game().SetViewScrollPosition(view, x, y, 0); }

const GameViewSubjectInfo& GameSession::GetViewSubjectInfo(int view, int nameFlag) {
    game().GetViewSubjectInfo(view, nameFlag, &m_ViewSubject);
    return m_ViewSubject;
}

const ViewTargetRecord& GameSession::PickRandomViewTarget(int kind) {
    m_ViewTarget.m_Found = 0;
    game().PickRandomViewTarget(kind, &m_ViewTarget);
    return m_ViewTarget;
}

const PickResult& GameSession::LocateAtScreenPoint(int view, int32_t sx, int32_t sy, uint32_t mask) {
    game().LocateAtScreenPoint(view, sx, sy, mask, &m_Pick);
    return m_Pick;
}
const PickResult& GameSession::LocateLandAtScreenPoint(int view, int32_t sx, int32_t sy, int32_t height) {
    game().LocateLandAtScreenPoint(view, sx, sy, height, &m_Pick);
    return m_Pick;
}
int GameSession::PickTileEdgeAtScreenPoint(int view, int32_t sx, int32_t sy, int32_t* x, int32_t* y, int32_t* height,
                                           uint8_t* edge, int* kind, int flags) {
    return game().PickTileEdgeAtScreenPoint(view, sx, sy, x, y, height, edge, kind, flags);
}
const PickResult& GameSession::LocateRideEntranceAtScreenPoint(int view, int32_t sx, int32_t sy, int station,
                                                               int side) {
    game().LocateRideEntranceAtScreenPoint(view, sx, sy, station, side, &m_Pick);
    return m_Pick;
}
const PickResult& GameSession::RepaintAtScreenPoint(int view, int32_t sx, int32_t sy, int colour1, int colour2,
                                                    int colour3) {
    game().RepaintAtScreenPoint(view, sx, sy, colour1, colour2, colour3, &m_Pick);
    return m_Pick;
}
bool GameSession::PaintRideTrackAtScreenPoint(int view, int32_t sx, int32_t sy, int ride, int scheme) {
    return game().PaintRideTrackAtScreenPoint(view, sx, sy, ride, scheme);
}
const PickResult& GameSession::LocatorFromTypeAndIndex(int type, uint32_t index) {
    // An unknown type or index fills nothing: it must not answer with the last pick.
    m_Pick.m_HitType = LOCATOR_HIT_NONE;
    m_Pick.m_Entity = 0;
    locator_clear(m_Pick.m_Locator);
    game().LocatorFromTypeAndIndex(type, index, &m_Pick);
    return m_Pick;
}
const PickResult& GameSession::LocatorFromUniqueId(int64_t uniqueId) {
    const uint64_t id = uint64_t(uniqueId);
    return LocatorFromTypeAndIndex(int(id & 0xFF), uint32_t((id >> 8) & 0xFFFF));
}
void GameSession::GetLandInfoAt(int tileX, int tileY, int* x, int* y, int* height) const {
    game().GetLandInfoAt(tileX, tileY, x, y, height);
}
bool GameSession::GetBusiestRideStation(int* tileX, int* tileY) const {
    return game().GetBusiestRideStation(tileX, tileY);
}

// ---- Sprite previews, scenery groups, news, ride selector, path tool ----

void GameSession::SetPreviewBackgroundColour(uint32_t rgba) { game().SetPreviewBackgroundColour(rgba); }
void GameSession::SetPreviewAlpha(uint8_t alpha) { game().SetPreviewAlpha(alpha); }
void GameSession::SetSpritePreviewMode(uint32_t mode) { game().SetSpritePreviewMode(mode); }
void GameSession::SetSpritePreviewColours(int colour0, int colour1, int colour2) {
    game().SetSpritePreviewColours(colour0, colour1, colour2);
}
void GameSession::DrawGuestPreview(int guest, int frame, float x, float y, float width, float height, int flags) {
    game().DrawGuestSpritePreview(guest, frame, 0, x, y, width, height, flags);
}
void GameSession::DrawCarriedItemPreview(int guest, int frame, float x, float y, float width, float height, int flags) {
    game().DrawGuestSpritePreview(guest, frame, 1, x, y, width, height, flags);
}
void GameSession::DrawItemPreview(int item, int variant, float x, float y, float width, float height, int flags) {
    game().DrawItemPreview(item, variant, x, y, width, height, flags);
}
void GameSession::DrawFixedPreview(float x, float y, float width, float height, int flags) {
    game().DrawFixedPreview(x, y, width, height, flags);
}
uint8_t GameSession::GetHandymanColour() const { return game().GetHandymanColour(); }
uint8_t GameSession::GetMechanicColour() const { return game().GetMechanicColour(); }

void GameSession::ClearMarkedElements() { game().ClearMarkedElements(); }
ScenerySelectorTabs* GameSession::RebuildSceneryGroups() { return game().RebuildSceneryGroups(); }
void GameSession::GetNewsArchive(NewsDisplayRecord* records, int capacity, int* count) {
    game().GetNewsArchive(records, capacity, count);
}
void GameSession::ArchiveFrontNewsItem() { game().ArchiveFrontNewsItem(); }
RideSelectorTabs* GameSession::GetRideSelectorGroups() { return game().GetRideSelectorGroups(); }

const ResearchStatusTexts& GameSession::GetResearchStatus() {
    research_get_status_texts(&m_ResearchStatus);
    return m_ResearchStatus;
}

void GameSession::SelectPathType(int index) { game().SelectPathType(index); }
void GameSession::HandlePathConstructionBoxButton(int button) { game().HandlePathConstructionBoxButton(button); }
void GameSession::PlacePathAt(int x, int y, int z, int direction, bool entrance) {
    game().PlacePathAt(x, y, z, direction, entrance);
}
void GameSession::UpdatePathArrows() { game().UpdatePathArrows(); }

// ---- List windows, finance, marketing, park map ----

void GameSession::MarkListWindowOpen(int list) { game().MarkListWindowOpen(list); }
StaffListModel* GameSession::OpenStaffList() { return game().OpenStaffList(); }
StaffListModel* GameSession::CloseStaffList() { return game().CloseStaffList(); }
StaffListModel* GameSession::ClearStaffListChanges() { return game().ClearStaffListChanges(); }
StaffListModel* GameSession::BuildStaffList(int type) { return game().BuildStaffList(type); }
StaffListModel* GameSession::SetStaffListUniformColour(int type, int colour) {
    return game().SetStaffListUniformColour(type, colour);
}
StaffListModel* GameSession::HireStaff(int type) { return game().HireStaff(type); }
StaffListModel* GameSession::FillStaffListRows(int first, int count) { return game().FillStaffListRows(first, count); }
StaffListModel* GameSession::GetStaffListData() { return game().GetStaffListData(); }
GuestListModel* GameSession::OpenGuestList() { return game().OpenGuestList(); }
GuestListModel* GameSession::CloseGuestList() { return game().CloseGuestList(); }
GuestListModel* GameSession::ClearGuestListChanges() { return game().ClearGuestListChanges(); }
GuestListModel* GameSession::SetGuestListViewMode(int mode) { return game().SetGuestListViewMode(mode); }
GuestListModel* GameSession::SetGuestListGroupMode(int kind) { return game().SetGuestListGroupMode(kind); }
GuestListModel* GameSession::SetGuestListRideFilter(int filter, int ride) {
    return game().SetGuestListRideFilter(filter, ride);
}
GuestListModel* GameSession::SetGuestListThoughtFilter(int thought) {
    return game().SetGuestListThoughtFilter(thought);
}
GuestListModel* GameSession::FilterGuestListByGroup(int row) { return game().FilterGuestListByGroup(row); }
GuestListModel* GameSession::FillGuestListRows(int first, int count) { return game().FillGuestListRows(first, count); }
GuestListModel* GameSession::GetGuestListData() { return game().GetGuestListData(); }
RideListModel* GameSession::OpenRideList() { return game().OpenRideList(); }
RideListModel* GameSession::CloseRideList() { return game().CloseRideList(); }
RideListModel* GameSession::RefreshRideListNames() { return game().RefreshRideListNames(); }
RideListModel* GameSession::ClearRideListChanges() { return game().ClearRideListChanges(); }
RideListModel* GameSession::SelectRideListClass(int listClass) { return game().SelectRideListClass(listClass); }
RideListModel* GameSession::SetRideListInfoType(int infoType) { return game().SetRideListInfoType(infoType); }
RideListModel* GameSession::SortRideList(int key) { return game().SortRideList(key); }
RideListModel* GameSession::OpenOrCloseAllRides(int open) { return game().OpenOrCloseAllRides(open); }
RideListModel* GameSession::FillRideListRows(int first, int count) { return game().FillRideListRows(first, count); }
RideListModel* GameSession::GetRideListModel() { return game().GetRideListModel(); }
const char* GameSession::GetCachedRideName(int ride) { return game().GetCachedRideName(ride); }
FinanceWindowRecord* GameSession::OpenFinanceWindow() { return game().OpenFinanceWindow(); }
FinanceWindowRecord* GameSession::GetFinanceWindowData() { return game().GetFinanceWindowData(); }
FinanceWindowRecord* GameSession::FinanceButton(int button) { return game().FinanceButton(button); }
FinanceWindowRecord* GameSession::FinanceToggle(int button, bool on) { return game().FinanceToggle(button, on); }
FinanceWindowRecord* GameSession::FinanceMenuChoice(int menu, int choice) {
    return game().FinanceMenuChoice(menu, choice);
}
FinanceWindowRecord* GameSession::CloseFinanceWindow() { return game().CloseFinanceWindow(); }
MarketingWindowRecord* GameSession::OpenMarketingWindow(int campaign) { return game().OpenMarketingWindow(campaign); }
MarketingWindowRecord* GameSession::RefreshMarketingWindow() { return game().RefreshMarketingWindow(); }
MarketingWindowRecord* GameSession::SetCampaignValue(int id, int weeks) { return game().SetCampaignValue(id, weeks); }
MarketingWindowRecord* GameSession::SetCampaignMenuChoice(int id, int entry) {
    return game().SetCampaignMenuChoice(id, entry);
}
MarketingWindowRecord* GameSession::StartMarketingCampaign() { return game().StartMarketingCampaign(); }
MarketingWindowRecord* GameSession::CloseMarketingWindow() { return game().CloseMarketingWindow(); }
const ParkMapRecord* GameSession::OpenParkMap(int width, int height, float scale) {
    return game().OpenParkMap(width, height, scale);
}
const ParkMapRecord* GameSession::SetParkMapView(int width, int height, float scale) {
    return game().SetParkMapView(width, height, scale);
}
const ParkMapRecord* GameSession::SetMapWindowScale(float scale) { return game().SetMapWindowScale(scale); }
const ParkMapRecord* GameSession::SetParkMapMode(int mode) { return game().SetParkMapMode(mode); }
const ParkMapRecord* GameSession::ScrollParkMap(float dx, float dy) { return game().ScrollParkMap(dx, dy); }
void GameSession::CloseParkMap() { game().CloseParkMap(); }
int GameSession::ParkMapScreenToTile(int sx, int sy, int* tileX, int* tileY, int* height) {
    return game().ParkMapScreenToTile(sx, sy, tileX, tileY, height);
}

// ---- Game queries outside the park's records ----

const char* GameSession::GetGameText(uint16_t id) { return game_string_to_display(id); }
int GameSession::GetMapSize() { return map_get_size(); }
bool GameSession::IsEditorActive() { return editor_mode_active(); }
const char* GameSession::GetSearchPathFolder(int path) { return filer_search_path(path); }
void GameSession::SetCloudFolder(const char* directory) { filer_set_cloud_folder(directory); }
bool GameSession::BuildDefaultPark() { return default_park_build(); }
