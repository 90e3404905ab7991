#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// Replaces a file's contents whole or not at all: the new bytes go to a
// temporary file beside it, are flushed to the disk, and the temporary file
// is then renamed over the old one, which a reader therefore finds either as
// it was or as it is now, never half written, however the writing stops (a
// full disk, a crash, the power going).
class AtomicFile {
public:
    // Writes up to `size` bytes of `data` to the open file `descriptor`, as
    // POSIX write does: the count written, or -1 with errno set.
    using Writer = std::function<long(int descriptor, const char* data, std::size_t size)>;

    // False, with `problem` saying why, when the file could not be replaced;
    // the old file is then as it was and no temporary file is left. A test
    // hands in `writer` to stop a save part-way; empty writes to the disk.
    static bool Replace(const std::filesystem::path& path, std::string_view bytes,
                        std::string& problem, const Writer& writer = {});
};
