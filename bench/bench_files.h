#pragma once
// What the file benchmarks share: a scratch documents folder and running a file job.
#include <string>

// The run's documents folder, /tmp/pw-<name>-XXXXXX, made and set as the file layer's
// documents path on the first call and removed at exit; empty when it cannot be made.
const std::string& bench_documents_folder(const char* name);
// A file job's steps to its end: false on its first error or after 10000 steps.
bool bench_run_steps(int (*step)(int*, int*));
// The calling thread's CPU time in milliseconds: what a step costs the game thread,
// without the time other work on a shared machine takes from it, or a wait for a disk.
double bench_thread_cpu_ms();
