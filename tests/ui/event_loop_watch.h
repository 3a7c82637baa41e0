#pragma once
// Whether the windows come to rest, and a guard for the case where they never come back: an
// event that does not return leaves no test running to fail, so the guard ends the program
// from its own thread and says which step hung and what came before it.

#include <QString>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// Runs the event loop until several passes in a row find nothing to do; false when something
// is still pending every time within the budget.
bool eventLoopSettles(std::chrono::milliseconds budget = std::chrono::milliseconds(2000));

class HangGuard {
public:
    // `preamble` is printed first when a step hangs (a seed to replay, for instance).
    HangGuard(std::chrono::milliseconds limit, std::string preamble);
    ~HangGuard();
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

    // A new step begins; it must end (the next step begins, or the guard goes) within the
    // limit.
    void step(const QString& what);
    // The latest steps, oldest first.
    std::string recentSteps() const;

private:
    void watch();

    const std::chrono::milliseconds limit_;
    const std::string preamble_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::string> steps_;
    std::chrono::steady_clock::time_point since_;
    bool done_ = false;
    std::thread thread_;
};
