#pragma once
// Runs a call that opens a named pipe with a time bound, so that a reader which blocks on
// the pipe fails its test instead of hanging it.

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>

// True when `call` returned within five seconds. Otherwise a writer opens the pipe at
// `fifo`, which releases a blocked open or read, and the result is false.
template <typename Call>
bool finishes_on_fifo(const std::string& fifo, Call call) {
    std::future<void> done = std::async(std::launch::async, call);
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready)
        return true;
    int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0)
        close(writer);
    done.wait();
    return false;
}
