/*
 * Puts the new bytes in a temporary file beside the target, flushes and closes it, and only then
 * renames it over the target. A failure before the rename leaves the old file untouched, and the
 * temporary file is unlinked. Reasons travel through errno, so each is turned into text before a
 * later call can replace it.
 */
#include "app/session/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

std::string Reason() {
    return std::strerror(errno);
}

bool WriteAll(int descriptor, std::string_view bytes, const AtomicFile::Writer& writer) {
    std::size_t written = 0;
    // One write may take only part: of 10 bytes, a count of 4 leaves the 6 from there for the next
    // round. Empty input succeeds without a write.
    while (written < bytes.size()) {
        const long count =
            writer ? writer(descriptor, bytes.data() + written, bytes.size() - written)
                   : ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            if (count == 0) {
                // A count of zero sets no errno, so Reason would otherwise report a stale one.
                errno = EIO;
            }
            return false;
        }
        written += static_cast<std::size_t>(count);
    }
    return true;
}

// The rename is on the disk only once the folder's entry is: without this a
// power cut just after the save could bring the old file back.
void FlushFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

}  // namespace

bool AtomicFile::Replace(const std::filesystem::path& path, std::string_view bytes,
                         std::string& problem, const Writer& writer) {
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    // Unique per save, so two games saving at once never write into the
    // same temporary file.
    std::string pattern = path.string() + ".tmp.XXXXXX";
    // mkstemp writes the chosen name over the X's, so it needs a writable buffer ending in a null.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int descriptor = ::mkstemp(name.data());
    if (descriptor < 0) {
        problem = "cannot make a temporary file beside it: " + Reason();
        return false;
    }
    const bool written = WriteAll(descriptor, bytes, writer) && ::fsync(descriptor) == 0;
    // close may change errno, so the reason is taken before it.
    const std::string failure = written ? std::string() : Reason();
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed) {
        problem = "cannot write it: " + (written ? Reason() : failure);
        ::unlink(name.data());
        return false;
    }
    if (::rename(name.data(), path.c_str()) != 0) {
        problem = "cannot put the new one in place: " + Reason();
        ::unlink(name.data());
        return false;
    }
    FlushFolder(folder);
    return true;
}
