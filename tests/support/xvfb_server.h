#pragma once
// A private X server for a test: Xvfb on a display number it picks itself (-displayfd), no
// TCP, stopped by its pid when the object goes.

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace qs::test {

class XvfbServer {
public:
    // Starts the server; display() is empty when it could not be started (error() says why).
    explicit XvfbServer(const char *screen = "1024x768x24")
    {
        int fds[2];
        if (pipe(fds) != 0) {
            error_ = "pipe failed";
            return;
        }
        pid_ = fork();
        if (pid_ < 0) {
            error_ = "fork failed";
            close(fds[0]);
            close(fds[1]);
            return;
        }
        if (pid_ == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten", "tcp",
                   static_cast<char *>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // The server writes its display number and a line break once it accepts clients.
        std::string number;
        pollfd wait{fds[0], POLLIN, 0};
        while (poll(&wait, 1, 15000) > 0) {
            char c = 0;
            const ssize_t got = read(fds[0], &c, 1);
            if (got <= 0 || c == '\n')
                break;
            number += c;
        }
        close(fds[0]);
        if (number.empty()) {
            error_ = "Xvfb did not start (is it installed?)";
            stop();
            return;
        }
        display_ = ":" + number;
    }
    ~XvfbServer() { stop(); }
    XvfbServer(const XvfbServer &) = delete;
    XvfbServer &operator=(const XvfbServer &) = delete;

    const std::string &display() const { return display_; }
    const std::string &error() const { return error_; }

    void stop()
    {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGTERM);
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    std::string display_;
    std::string error_;
};

}  // namespace qs::test
