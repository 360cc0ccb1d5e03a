/*
 * Closes a held descriptor on destruction and writes a buffer through as many write calls as
 * needed, retrying those a signal interrupted.
 */
#include "core/descriptors.h"

#include <cerrno>

#include <unistd.h>

namespace hz {

Descriptor::~Descriptor() {
    if (fd >= 0)
        ::close(fd);
}

bool writeAll(int fd, const void *data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, static_cast<const char *>(data) + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        // A write of zero bytes counts as failure, so the loop cannot spin forever.
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

} // namespace hz
