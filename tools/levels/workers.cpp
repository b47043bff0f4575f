/*
 * Runs each piece of work in a forked process and gathers the texts in the order of the names. The
 * parent opens a temporary file, forks, and the child writes its result or error message there and
 * exits with a matching status. The parent keeps starting workers until the limit is reached, then
 * waits for one to end, reads its file and fills the outcome at its index.
 */
#include "levels/workers.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>
#include <system_error>

#include "bot/headless_match.h"

namespace quillo::leveltool {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

struct Worker {
    std::size_t index = 0;
    std::unique_ptr<std::FILE, FileCloser> answer;
};

[[noreturn]] void failWithErrno(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

[[noreturn]] void serve(std::FILE* answer, const std::function<std::string()>& work) {
    int status = EXIT_SUCCESS;
    try {
        const bot::HeadlessRun run;
        std::fputs(work().c_str(), answer);
    } catch (const std::exception& error) {
        std::fputs(error.what(), answer);
        status = EXIT_FAILURE;
    }
    // _exit skips the exit handlers and the stdio buffers inherited from the parent, whose
    // contents would otherwise be written twice. The answer therefore has to be flushed by hand.
    _exit(std::fflush(answer) == 0 ? status : EXIT_FAILURE);
}

Outcome collect(std::FILE* answer, int status) {
    if (WIFSIGNALED(status)) return {false, fmt::format("the game crashed with signal {}", WTERMSIG(status))};
    Outcome outcome{WEXITSTATUS(status) == EXIT_SUCCESS, ""};
    // The fork leaves both processes sharing one file position, which stands at the end of what
    // the child wrote.
    std::rewind(answer);
    for (int letter = 0; (letter = std::fgetc(answer)) != EOF;) outcome.text += static_cast<char>(letter);
    return outcome;
}

void showProgress(std::size_t done, std::size_t total) {
    // Outside a terminal a line appears when another tenth is done: for 60 levels at 6, 12, 18 and
    // so on.
    constexpr std::size_t kLinesInALog = 10;
    if (isatty(STDERR_FILENO)) {
        fmt::print(stderr, "\r{} of {} levels{}", done, total, done == total ? "\n" : "");
    } else if (done * kLinesInALog / total != (done - 1) * kLinesInALog / total) {
        fmt::print(stderr, "{} of {} levels\n", done, total);
    }
}

}  // namespace

std::vector<Outcome> runInWorkers(std::span<const std::string> names, int jobs,
                                  const std::function<std::string(const std::string&)>& work) {
    std::vector<Outcome> outcomes(names.size());
    std::map<pid_t, Worker> running;
    for (std::size_t started = 0, done = 0; done < names.size();) {
        if (started < names.size() && std::ssize(running) < jobs) {
            Worker worker{started++, {std::tmpfile(), {}}};
            if (!worker.answer) failWithErrno("cannot make a temporary file");
            const pid_t process = fork();
            if (process < 0) failWithErrno("cannot start a worker");
            // serve does not return, so the child never goes on with the parent's loop.
            if (process == 0) serve(worker.answer.get(), [&] { return work(names[worker.index]); });
            running.emplace(process, std::move(worker));
            continue;
        }
        int status = 0;
        const pid_t process = wait(&status);
        if (process < 0) failWithErrno("cannot wait for a worker");
        // wait reports any child of the process, so one that is not in the map is passed over.
        if (const auto finished = running.extract(process)) {
            outcomes[finished.mapped().index] = collect(finished.mapped().answer.get(), status);
            showProgress(++done, names.size());
        }
    }
    return outcomes;
}

}  // namespace quillo::leveltool
