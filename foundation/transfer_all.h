#pragma once
// Moves all of count bytes through a read or write call: the system may move
// fewer than asked, or be interrupted.
#include <cerrno>
#include <cstddef>
#include <sys/types.h>

template <typename Byte, typename Transfer>
bool zvkTransferAll(Byte* bytes, std::size_t count, Transfer transfer)
{
    while (count > 0) {
        const ssize_t moved = transfer(bytes, count);
        if (moved == -1 && errno == EINTR)
            continue;
        if (moved <= 0)
            return false;
        bytes += moved;
        count -= static_cast<std::size_t>(moved);
    }
    return true;
}
