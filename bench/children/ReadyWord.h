#pragma once

// The word a bench's child program says when it is ready: one byte written to the descriptor whose
// number its caller gave it, so that the caller's timer stops there and not at the exit.

#include <cerrno>
#include <cstdlib>
#include <unistd.h>

namespace BenchSupport {

inline void SayReady(const char* descriptor)
{
    const int fd = std::atoi(descriptor);
    if (fd <= 2)
        return;
    const char word = 'r';
    while (::write(fd, &word, 1) < 0 && errno == EINTR) {
    }
    ::close(fd);
}

} // namespace BenchSupport
