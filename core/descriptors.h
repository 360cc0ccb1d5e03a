#pragma once

#include <cstddef>

// A host file descriptor that closes itself, and a write that goes on until all is written: what the record files
// and the katakana index read and write their bytes with.
namespace hz {

struct Descriptor {
    int fd;
    explicit Descriptor(int d) : fd(d) {}
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor();
};

// Writes all size bytes of data; false, with errno set, when a write fails. Closing is the descriptor's.
bool writeAll(int fd, const void *data, std::size_t size);

} // namespace hz
