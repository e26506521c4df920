#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace Engine {

/// Discards standard error while it lives. The system's sound and display libraries complain at length about every
/// device that they try in vain; the game says what matters in one line of its own.
class Hush {
public:
    Hush() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~Hush() {
        dup2(mStandardError, STDERR_FILENO);
        close(mStandardError);
    }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;

private:
    int mStandardError = dup(STDERR_FILENO);
};

} // namespace Engine
