/*
 * Constructing the object publishes it through a static pointer and registers one shared table of
 * callbacks, which look that pointer up again on every call. A begin call stores its arguments and
 * restarts the step count; the step calls after it compare that count with the limits in the same
 * script. A test sets the script fields before the code under test runs and reads the recorded
 * ones afterwards.
 */
#pragma once
// Scripted stepwise loads, saves, object reloads and quick dumps behind the park-file
// provider: each kind finishes after k steps or reports error e at step k, and every
// call is recorded. Installed for the life of the object; one at a time.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/files/park_load.h"
#include "game/files/quick_dump.h"

// Kept as a plain copyable base because the derived class forbids copying: Reset assigns a fresh
// value to this part alone and leaves the installation untouched.
struct ScriptedParkFilesState {
    struct Script {
        int m_BeginResult = 1;
        int m_StepsUntilDone = 1;  // the step (from 1) that reports done
        int m_ErrorAtStep = 0;     // 0: never; else the step that reports m_Error
        int m_Error = -1;
        // Recorded.
        int m_Begins = 0;
        int m_Steps = 0;  // since the last begin
        std::string m_Name;
        int m_Location = -1;
    };

    Script m_ScenarioLoad;
    Script m_EditorLoad;
    Script m_GameLoad;
    Script m_ScenarioSave;
    Script m_GameSave;
    Script m_ObjectsReload;
    bool m_SaveFinished = false;  // the last scenario save begin's flags
    bool m_SaveWorkspace = false;
    // This and m_LatestDump are canned answers: no scripted load or dump changes them, so a test
    // sets them itself.
    bool m_LoadWasQds = false;
    uint8_t m_LatestDump = QDS_NONE;
    bool m_DumpBeginAnswer = true;

    int m_Aborts = 0;
    std::vector<bool> m_DumpBegins;  // the periodic flag of each begin
    int m_DumpSteps = 0;
    int m_DumpFinishes = 0;
    std::vector<std::pair<std::string, int>> m_Resumed;
};

class ScriptedParkFiles : public ScriptedParkFilesState {
public:
    ScriptedParkFiles() {
        // The pointer is set before the provider is registered and cleared after it is withdrawn,
        // because the callbacks dereference it without a check.
        Current() = this;
        park_file_provider_set(&Provider());
    }
    ~ScriptedParkFiles() {
        park_file_provider_set(nullptr);
        Current() = nullptr;
    }
    // A copy's destructor would withdraw the provider while the first object still lives.
    ScriptedParkFiles(const ScriptedParkFiles&) = delete;
    ScriptedParkFiles& operator=(const ScriptedParkFiles&) = delete;

    // Every script and record back to its start.
    void Reset() { static_cast<ScriptedParkFilesState&>(*this) = ScriptedParkFilesState{}; }

private:
    static ScriptedParkFiles*& Current() {
        static ScriptedParkFiles* current = nullptr;
        return current;
    }

    // The step count restarts whatever m_BeginResult says, while m_Begins keeps adding up. A null
    // name is recorded as an empty string.
    static int Begin(Script& script, const char* name, int location) {
        ++script.m_Begins;
        script.m_Steps = 0;
        script.m_Name = name ? name : "";
        script.m_Location = location;
        return script.m_BeginResult;
    }

    static int Step(Script& script, int* percent, int* error) {
        const int n = ++script.m_Steps;
        // Tested before completion, so the error wins when both fall on the same step. It leaves
        // percent unwritten and matches that step only; stepping further continues towards done.
        if (script.m_ErrorAtStep != 0 && n == script.m_ErrorAtStep) {
            *error = script.m_Error;
            return 0;
        }
        *error = 0;
        // With m_StepsUntilDone at 4 the steps report 25, 50, 75, then 100 with a return of 1, as
        // does every later step. A value of zero or less finishes at once, so the division below
        // never sees zero.
        if (n >= script.m_StepsUntilDone) {
            *percent = 100;
            return 1;
        }
        *percent = n * 100 / script.m_StepsUntilDone;
        return 0;
    }

    // The entries are matched to the provider's members by position, so their order must follow
    // its declaration; swapping two with the same signature would still compile.
    static const ParkFileProvider& Provider() {
        static const ParkFileProvider provider = {
            [](const char* name, int location) { return Begin(Current()->m_ScenarioLoad, name, location); },
            [](int* percent, int* error) { return Step(Current()->m_ScenarioLoad, percent, error); },
            [](const char* name, int location) { return Begin(Current()->m_EditorLoad, name, location); },
            [](int* percent, int* error) { return Step(Current()->m_EditorLoad, percent, error); },
            [](const char* name, int location) { return Begin(Current()->m_GameLoad, name, location); },
            [](int* percent, int* error) { return Step(Current()->m_GameLoad, percent, error); },
            [](const char* name, int location, bool finished, bool workspace) {
                Current()->m_SaveFinished = finished;
                Current()->m_SaveWorkspace = workspace;
                return Begin(Current()->m_ScenarioSave, name, location);
            },
            [](int* percent, int* error) { return Step(Current()->m_ScenarioSave, percent, error); },
            [](const char* name, int location) { return Begin(Current()->m_GameSave, name, location); },
            [](int* percent, int* error) { return Step(Current()->m_GameSave, percent, error); },
            [] { ++Current()->m_Aborts; },
            [] { return Current()->m_LoadWasQds; },
            [] { Begin(Current()->m_ObjectsReload, "", 0); },
            [](int* percent, int* error) { return Step(Current()->m_ObjectsReload, percent, error) != 0; },
            [](bool periodic) {
                // Recorded even when the scripted answer is false.
                Current()->m_DumpBegins.push_back(periodic);
                return Current()->m_DumpBeginAnswer;
            },
            [] { ++Current()->m_DumpSteps; },
            [] { ++Current()->m_DumpFinishes; },
            [] { return Current()->m_LatestDump; },
            [](const char* name, int location) { Current()->m_Resumed.emplace_back(name ? name : "", location); },
        };
        return provider;
    }
};
