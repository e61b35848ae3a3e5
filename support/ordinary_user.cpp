/*
 * Runs a job and hands back its string; as root it does so in a forked child that first gives up
 * its rights and sends the result through a pipe.
 */
#include "support/ordinary_user.h"

#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace {

constexpr uid_t kNobody = 65534;

}  // namespace

std::string AsAnOrdinaryUser(const std::function<std::string()>& job) {
    if (::geteuid() != 0) return job();
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) throw std::runtime_error("no pipe for the ordinary user");
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("no child for the ordinary user");
    if (child == 0) {
        ::close(pipeEnds[0]);
        // The group goes first: once setuid has given up root, setgid would be refused.
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
        const std::string result = job();
        std::size_t written = 0;
        while (written < result.size()) {
            // write may take fewer bytes than offered, so the next one starts where the last one
            // stopped.
            const ssize_t n =
                ::write(pipeEnds[1], result.data() + written, result.size() - written);
            if (n <= 0) ::_exit(4);
            written += static_cast<std::size_t>(n);
        }
        ::_exit(0);  // no exit handlers: they belong to the parent
    }
    ::close(pipeEnds[1]);
    std::string result;
    char buffer[4096];
    // read reports the end only when no write end is open, so the parent closes its own first.
    // Reading before waitpid matters too: a result larger than the pipe holds would block the
    // child for ever.
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        result.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the job as an ordinary user failed");
    }
    return result;
}
