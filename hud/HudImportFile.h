#pragma once
// Files handed over by other applications wait in the documents folder under a parked name.
// This object counts them every few seconds and announces new ones; once the player agrees
// it moves them into place one step at a time behind a panel that names each file, lets the
// game rebuild its file lists, and ends with a summary the player closes. HudManager owns it
// and calls it; it is in no engine list. Published in g_HudImportFile while one exists.

#include "hud/IExternalObject.h"

class GUIButtonFrame;
class GUIFrameView;
class GUIMultiView;
class GUIText;
class GUIView;
struct ImportStatusRecord;

class HudImportFile;
inline HudImportFile* g_HudImportFile = nullptr;

class HudImportFile : public IExternalObject {
public:
    static constexpr float COUNT_PERIOD = 5.0f;
    static constexpr float STEP_SECONDS = 0.5f;
    static constexpr float FIRST_STEP_SECONDS = 0.2f;

    HudImportFile();
    ~HudImportFile() override;
    HudImportFile(const HudImportFile&) = delete;
    HudImportFile& operator=(const HudImportFile&) = delete;

    // A fresh announcement: the next count (about a second later) announces every parked file.
    void BeginImport();
    // One step of the count, the import or the refresh; never finishes.
    bool Update(float dt) override;
    // The player agreed: the run starts.
    void Reset();
    // The player declined: every parked file is deleted.
    void SkipToEnd();
    // The OK button of the summary closes the panel.
    void OnEvent(GUIObject* sender, int eventType) override;
    void ResizeToScreen();

    bool IsImporting() const { return m_Importing; }
    bool IsRefreshing() const { return m_Refreshing; }
    bool IsFinished() const { return m_Finished; }
    int GetImportedCount() const { return m_ImportedCount; }
    int GetDuplicateCount() const { return m_DuplicateCount; }
    int GetKnownWaitingCount() const { return m_KnownWaiting; }
    int GetBeginCount() const { return m_Begins; }
    GUIText* GetTitle() const { return m_Title; }
    GUIFrameView* GetPanel() const { return m_Panel; }
    GUIView* GetBackdrop() const { return m_Backdrop; }
    GUIMultiView* GetList() const { return m_ListView; }
    GUIButtonFrame* GetOkButton() const { return m_OkButton; }

private:
    void UpdateIdle(float dt);
    void UpdateImporting(float dt);
    void UpdateRefreshing();
    void Keep(const ImportStatusRecord& record);
    void Announce(int waiting);
    void ShowFileStep(const char* parkedName);
    void SetPanelText(const char* text);
    void BuildPanel(const char* text);
    void AddFileRow(int kind, const char* name);
    void ShowSummary();
    void FitPanelToTitle(float extra);
    void DestroyWidgets();
    void RefreshMainMenu(int tab);

    const ImportStatusRecord* m_Status = nullptr;
    float m_StepTimer = 0.0f;
    float m_IdleTimer = 0.0f;
    int m_ImportedCount = 0;
    int m_DuplicateCount = 0;
    int m_KnownWaiting = 0;
    int m_Begins = 0;
    bool m_Importing = false;
    bool m_Refreshing = false;
    bool m_Finished = false;
    GUIView* m_Backdrop = nullptr;
    GUIFrameView* m_Panel = nullptr;
    GUIText* m_Title = nullptr;
    GUIFrameView* m_ListFrame = nullptr;
    GUIMultiView* m_ListView = nullptr;
    GUIButtonFrame* m_OkButton = nullptr;
};
