/*
 * Tells whether Qt's event loop runs dry within a time budget, and ends the process when a test
 * step takes too long. The guard's thread sleeps until the latest step's deadline, while the test
 * thread moves that deadline on with step(). One mutex covers the steps, their start time and the
 * done flag.
 */
#include "event_loop_watch.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::size_t K_steps_kept = 25;
constexpr int K_quiet_passes = 5;

} // namespace

bool eventLoopSettles(std::chrono::milliseconds budget) {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    QElapsedTimer clock;
    clock.start();
    int quiet = 0;
    while (clock.elapsed() < budget.count()) {
        QCoreApplication::sendPostedEvents();
        if (dispatcher->processEvents(QEventLoop::AllEvents)) {
            quiet = 0;
        } else if (++quiet == K_quiet_passes) {
            return true;
        }
    }
    return false;
}

HangGuard::HangGuard(std::chrono::milliseconds limit, std::string preamble)
    : limit_(limit), preamble_(std::move(preamble)), since_(std::chrono::steady_clock::now()),
      thread_([this] { watch(); }) {}

HangGuard::~HangGuard() {
    {
        const std::lock_guard lock(mutex_);
        done_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void HangGuard::step(const QString& what) {
    const std::lock_guard lock(mutex_);
    steps_.push_back(what.toStdString());
    if (steps_.size() > K_steps_kept) {
        steps_.pop_front();
    }
    since_ = std::chrono::steady_clock::now();
}

std::string HangGuard::recentSteps() const {
    const std::lock_guard lock(mutex_);
    std::string out;
    for (const std::string& s : steps_) {
        out += "  " + s + '\n';
    }
    return out;
}

void HangGuard::watch() {
    std::unique_lock lock(mutex_);
    while (!done_) {
        const auto deadline = since_ + limit_;
        // step() does not notify: the thread wakes at the old deadline, finds since_ moved and
        // waits again for the new one. Only an unchanged deadline means a hang.
        if (wake_.wait_until(lock, deadline,
                             [&] { return done_ || since_ + limit_ != deadline; })) {
            continue;
        }
        // recentSteps() locks the same mutex, which is not recursive, so holding it here would
        // deadlock.
        lock.unlock();
        std::fprintf(stderr, "%s\nno return within %lld ms from the last of these steps:\n%s",
                     preamble_.c_str(), static_cast<long long>(limit_.count()),
                     recentSteps().c_str());
        std::fflush(stderr);
        // _Exit runs no destructors, so nothing waits for the hung thread.
        std::_Exit(EXIT_FAILURE);
    }
}
