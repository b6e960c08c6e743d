#pragma once
// Where files reach the game on a desktop: paths from the command line and files dropped on
// the window are parked at once; files put into the documents folder's "Inbox" are found by
// a poll about once a second and parked together once they have stopped changing.
//
// An Inbox file is taken in only when its size and time are the same on two polls running,
// or when it is first seen already unchanged for SETTLED_SECONDS (a file still being copied
// in is waited for), and removed only when its parked copy was verified. A file refused for what it is moves to
// "Inbox/Refused" with its reason; one the game could not park (a full disk) stays, said once, and is tried again after
// a wait that grows with each failure, or at once when the file changes.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/app/DocumentImport.h"

class HostDocumentInbox {
public:
    static constexpr float POLL_SECONDS = 1.0f;
    static constexpr double SETTLED_SECONDS = 2.0 * POLL_SECONDS;
    static constexpr double START_LOOK_SECONDS = 0.25;
    // A file that failed to park waits this many polls, doubled for each failure in a row
    // (at most RETRY_DOUBLINGS times).
    static constexpr int RETRY_POLLS = 4;
    static constexpr int RETRY_DOUBLINGS = 6;

    explicit HostDocumentInbox(DocumentImport& import) : m_Import(import) {}

    // A file opened from the command line or dropped on the window; true when parked.
    bool Open(const std::string& path);
    // The files in order (those inside the Inbox taken as handed over, at once); the number
    // parked.
    int OpenAll(const std::vector<std::string>& paths);
    // Before the run: two looks at the Inbox START_LOOK_SECONDS apart (when anything waits
    // there), then OpenAll of the files the command line gave.
    int StartUp(const std::vector<std::string>& paths);
    // Counts down and, when due, looks at the Inbox: parks every regular file directly inside
    // it that is as it was on the last look; the number parked (one notice for all of them).
    int Poll(float dt);
    // A look at the Inbox now, without waiting for the count.
    int PollNow();

private:
    struct Waiting {
        DocumentImport::Stamp m_Stamp;
        int m_Failures = 0;     // failed parks in a row of this state of the file
        int m_PollsToWait = 0;  // before the next try
    };
    // Takes in one file of the Inbox: parked and its source removed, refused and moved
    // aside, or failed and kept for later. True when parked.
    bool TakeInboxFile(const std::string& name, int* removed);

    DocumentImport& m_Import;
    float m_Timer = 0.0f;
    std::map<std::string, Waiting> m_Waiting;  // by name: the state seen on the last look
    std::set<std::string> m_Taken;             // parked from the Inbox during StartUp's looks
    bool m_Starting = false;
};
