#pragma once
// Where files reach the game on a desktop: paths from the command line and files dropped on
// the window are parked at once; files put into the documents folder's "Inbox" are found by
// a poll about once a second, parked together, and the Inbox is cleaned after them.

#include <string>
#include <vector>

class DocumentImport;

class HostDocumentInbox {
public:
    static constexpr float POLL_SECONDS = 1.0f;

    explicit HostDocumentInbox(DocumentImport& import) : m_Import(import) {}

    // A file opened from the command line or dropped on the window; true when parked. Files
    // waiting in the Inbox are parked before it; a file in the Inbox itself is parked with them.
    bool Open(const std::string& path);
    // Those in the Inbox in one pass of it, then the others in order; the number parked.
    int OpenAll(const std::vector<std::string>& paths);
    // Counts down and, when due, parks every regular file directly inside the Inbox; the
    // number parked (one notice for all of them).
    int Poll(float dt);
    // The Inbox now, without waiting for the count.
    int PollNow();

private:
    // Parks every regular file directly inside the Inbox and the `wanted` names in it, cleans
    // it and gives one notice; whether each wanted name was parked in `wantedParked`.
    int ParkInbox(const std::vector<std::string>& wanted, std::vector<char>* wantedParked);

    DocumentImport& m_Import;
    float m_Timer = 0.0f;
};
