/*
 * Carries out replacing, reading and setting aside files with POSIX calls; failures come back as a
 * return value plus an optional message. Replace runs through TempPathFor, WriteFully and
 * SyncFolder, and the order is what protects the data: the new bytes must be synced before the
 * rename gives them the real name. Fd owns each descriptor, so the early returns need no close of
 * their own. No state is kept between calls.
 */
#include "engine/storage/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace eng {
namespace {

void SetError(std::string* error, const std::string& what) {
    if (error) *error = what;
}

// Reads errno, so it has to run before any other call can change it; Replace builds its message
// first and removes the temporary file afterwards.
std::string Errno(const char* what, const std::filesystem::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// Closes a descriptor on every way out.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return fd_; }
    // Forgets the descriptor before closing it, so the destructor cannot close the same number a
    // second time.
    bool Close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// write() may take fewer bytes than asked: if 4 of 10 go out, the next call starts at offset 4
// with 6 left. An empty span makes no call and succeeds.
bool WriteFully(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

void SyncFolder(const std::filesystem::path& folder) {
    // A folder sync makes the rename itself durable; a file system that refuses it loses nothing else.
    Fd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0) ::fsync(dir.Get());
}

}  // namespace

std::filesystem::path DurableFile::TempPathFor(const std::filesystem::path& path) {
    // Appends to the whole name, so a/save.dat becomes a/save.dat.tmp. Staying in the same folder
    // keeps both names on one file system, which rename() requires.
    std::filesystem::path temp = path;
    temp += ".tmp";
    return temp;
}

bool DurableFile::Replace(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                          std::string* error, const StepHook& hook) {
    std::error_code ec;
    const std::filesystem::path folder = path.parent_path();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ec);
        if (ec) return SetError(error, "cannot create " + folder.string() + ": " + ec.message()), false;
    }
    const std::filesystem::path temp = TempPathFor(path);
    Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.Get() < 0) return SetError(error, Errno("cannot open", temp)), false;
    if (hook && !hook(Step::TempOpened)) return SetError(error, "stopped"), false;
    if (!WriteFully(fd.Get(), bytes)) {
        SetError(error, Errno("cannot write", temp));
        std::filesystem::remove(temp, ec);
        return false;
    }
    if (hook && !hook(Step::TempWritten)) return SetError(error, "stopped"), false;
    // close() can also report a late write error, so the rename waits for both results.
    if (::fsync(fd.Get()) != 0 || !fd.Close()) {
        SetError(error, Errno("cannot sync", temp));
        std::filesystem::remove(temp, ec);
        return false;
    }
    if (hook && !hook(Step::TempSynced)) return SetError(error, "stopped"), false;
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        SetError(error, Errno("cannot rename onto", path));
        std::filesystem::remove(temp, ec);
        return false;
    }
    if (hook && !hook(Step::Renamed)) return SetError(error, "stopped"), false;
    SyncFolder(folder);
    return true;
}

// An empty file gives an empty vector, which differs from no value. A read error drops what was
// read so far.
std::optional<std::vector<uint8_t>> DurableFile::ReadAll(const std::filesystem::path& path,
                                                         std::string* error) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) return SetError(error, Errno("cannot open", path)), std::nullopt;
    std::vector<uint8_t> out;
    uint8_t chunk[16384];
    for (;;) {
        ssize_t n = ::read(fd.Get(), chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return SetError(error, Errno("cannot read", path)), std::nullopt;
        }
        if (n == 0) break;
        out.insert(out.end(), chunk, chunk + n);
    }
    return out;
}

std::optional<std::filesystem::path> DurableFile::SetAside(const std::filesystem::path& path,
                                                           const std::string& tag, std::string* error) {
    // With tag "old", save.dat becomes save.dat.old-1, or save.dat.old-2 when the first name is
    // taken.
    for (int n = 1; n < 100000; ++n) {
        std::filesystem::path aside = path;
        aside += "." + tag + "-" + std::to_string(n);
        // link() fails when the name is taken, so an existing file is never overwritten, even by a
        // second writer racing for the same name; the original name is removed only afterwards.
        if (::link(path.c_str(), aside.c_str()) == 0) {
            if (::unlink(path.c_str()) != 0) {
                SetError(error, Errno("cannot remove", path));
                return std::nullopt;
            }
            SyncFolder(path.parent_path());
            return aside;
        }
        // Only a taken name is worth another number; any other error, such as a missing source,
        // would repeat for each one.
        if (errno != EEXIST) return SetError(error, Errno("cannot set aside", path)), std::nullopt;
    }
    SetError(error, "no free name to set " + path.string() + " aside");
    return std::nullopt;
}

}  // namespace eng
