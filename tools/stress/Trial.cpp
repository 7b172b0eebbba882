/*
 * Runs each trial in a forked child, so that a crash or a hang ends that child alone. The child
 * limits itself, runs the trial and prints the outcome. The parent reads the exit status and
 * prints a line only for a child that could not. RunTrials keeps children going up to the given
 * number and counts those with a nonzero status.
 */
#include "stress/Trial.h"

#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <map>
#include <system_error>

namespace scrapline {
namespace {

// Processor time and not the clock's, so that a busy machine makes no trial look hung.
constexpr rlim_t HungAfterSeconds = 90;
// The sanitizers end a process with 1.
constexpr int FaultStatus = 3;

void LimitThisProcess() {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // At 90 seconds SIGXCPU ends the process, and ReportCrash can print its name. SIGKILL follows
    // at 91 if that signal was caught.
    const rlimit time{HungAfterSeconds, HungAfterSeconds + 1};
    setrlimit(RLIMIT_CPU, &time);
// The address sanitizer reserves terabytes for itself.
#ifndef __SANITIZE_ADDRESS__
    constexpr rlim_t mostBytes = rlim_t{1} << 30;
    const rlimit memory{mostBytes, mostBytes};
    setrlimit(RLIMIT_DATA, &memory);
#endif
}

int Conduct(const Trial& trial) try {
    fmt::print("ok      {}: {}\n", trial.name, trial.run());
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print("FAILED  {}: {}\n", trial.name, error.what());
    return FaultStatus;
}

// A process that crashed could not speak for itself.
void ReportCrash(const Trial& trial, int status) {
    if (WIFSIGNALED(status)) {
        fmt::print("FAILED  {}: {}\n", trial.name, strsignal(WTERMSIG(status)));
    } else if (const int code = WEXITSTATUS(status); code != EXIT_SUCCESS && code != FaultStatus) {
        fmt::print("FAILED  {}: ended with status {}\n", trial.name, code);
    }
}

}  // namespace

pid_t StartTrial(const Trial& trial) {
    // Text still in the buffer would be copied into the child and printed twice.
    std::fflush(stdout);
    const pid_t process = fork();
    if (process < 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot start a process");
    }
    if (process == 0) {
        LimitThisProcess();
        // Flushes the child's output but does not destroy the callers' locals, which are the
        // parent's to clean up.
        std::exit(Conduct(trial));
    }
    return process;
}

int RunTrials(const std::vector<Trial>& trials, int jobs) {
    std::map<pid_t, const Trial*> running;
    int failures = 0;
    for (auto next = trials.begin(); next != trials.end() || !running.empty();) {
        // Fills the free places first, and waits when there are none or no trial is left to start.
        // This needs jobs to be at least 1.
        if (next != trials.end() && std::ssize(running) < jobs) {
            running.emplace(StartTrial(*next), &*next);
            ++next;
        } else if (int status = 0; const auto ended = running.extract(wait(&status))) {
            ReportCrash(*ended.mapped(), status);
            failures += status != 0 ? 1 : 0;
        }
    }
    return failures;
}

}  // namespace scrapline
