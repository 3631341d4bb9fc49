// POSIX implementation of the crash-safe replacement. The backup is a hard link to the old file's data, so
// keeping it costs no copy and no extra flush; file systems without hard links get a flushed copy instead.
#include "engine/services/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace Engine {

namespace {

// Replace writes the new contents to a temp file, optionally promotes the current file to backup,
// then renames the temp file over the target and syncs the folder. A failure before that last
// rename leaves the target as it was, and trouble with the backup is only logged. Read is the
// bounded counterpart, which Replace also uses to judge the current file before promoting it.
// Failure texts are built from errno, so they must be made before another system call can
// overwrite it.
std::string ErrnoText(const char* what, const std::string& path) {
    return fmt::format("{} {}: {}", what, path, std::strerror(errno));
}

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// A write may take fewer bytes than asked: of 10 bytes, a first call taking 6 moves p on by 6 and
// leaves 4 for the next round. On false, errno still holds the cause for the caller's message.
bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Writes a fresh file (never reusing an inode that another name may share) and optionally flushes it.
bool WriteFresh(const std::string& path, std::string_view contents, bool sync, std::string* error) {
    ::unlink(path.c_str());
    // O_EXCL insists on a new inode after the unlink. A leftover staging name can be a hard link
    // to the live file, and truncating it in place would wipe the live data too.
    const int fd = OpenRetrying(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = ErrnoText("cannot create", path);
        return false;
    }
    bool ok = WriteAll(fd, contents);
    if (!ok && error) *error = ErrnoText("cannot write", path);
    if (ok && sync && ::fsync(fd) != 0) {
        ok = false;
        if (error) *error = ErrnoText("cannot flush", path);
    }
    // Some file systems report a write error only at close, so its result counts as well; an
    // earlier error keeps its own message.
    if (::close(fd) != 0 && ok) {
        ok = false;
        if (error) *error = ErrnoText("cannot close", path);
    }
    if (!ok) ::unlink(path.c_str());
    return ok;
}

// A rename changes the folder, not the file, so it needs a flush of the folder to survive a power
// loss. Failure here is ignored, since the new file is already in place.
void SyncFolderOf(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ec;
    // A bare file name has an empty parent, which means the current folder.
    if (folder.empty()) folder = std::filesystem::current_path(ec);
    const int fd = OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Makes "<path>.bak" name the current file. Works on a side name first so the old backup survives a crash.
void PromoteToBackup(const std::string& path, const std::string* knownText, bool sync) {
    const std::string backup = AtomicFile::BackupPath(path);
    const std::string staging = backup + ".tmp";
    ::unlink(staging.c_str());
    // link refuses an existing name, hence the unlink before it. The target keeps its own name
    // throughout, so there is no moment without a current file.
    bool staged = ::link(path.c_str(), staging.c_str()) == 0;
    if (!staged) {
        std::string copyError;
        FileReadResult current;
        // The text is needed only for the copy, and is read here only if the caller has not
        // already loaded it for its check.
        if (!knownText) {
            current = AtomicFile::Read(path);
            if (current.status != FileReadStatus::Ok) return;
            knownText = &current.text;
        }
        staged = WriteFresh(staging, *knownText, sync, &copyError);
        if (!staged) {
            Log::Warning("Could not keep a backup of {}: {}", path, copyError);
            return;
        }
    }
    if (::rename(staging.c_str(), backup.c_str()) != 0) {
        Log::Warning("Could not keep a backup of {}: {}", path, std::strerror(errno));
        ::unlink(staging.c_str());
    }
}

}  // namespace

FileReadResult AtomicFile::Read(const std::string& path, size_t maxBytes) {
    FileReadResult result;
    const int fd = OpenRetrying(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // ENOTDIR means that part of the path is not a folder, so the file cannot exist either.
        if (errno == ENOENT || errno == ENOTDIR) {
            result.status = FileReadStatus::Missing;
        } else {
            result.status = FileReadStatus::Failed;
            result.error = ErrnoText("cannot open", path);
        }
        return result;
    }
    struct stat info {};
    // Checks the open descriptor rather than the path, so the file examined is the one read below.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.status = FileReadStatus::Failed;
        result.error = fmt::format("{} is not a regular file", path);
        ::close(fd);
        return result;
    }
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        result.status = FileReadStatus::Failed;
        result.error = fmt::format("{} holds {} bytes, more than the {} allowed", path,
                                   static_cast<long long>(info.st_size), maxBytes);
        ::close(fd);
        return result;
    }
    result.text.resize(static_cast<size_t>(info.st_size));
    size_t got = 0;
    while (true) {
        // The size may change under us; read until end of file but never beyond the bound.
        if (got == result.text.size()) {
            // A 100-byte file fills the buffer in one read; the buffer then grows to 4196, the
            // next read returns 0, and the final resize trims it back to 100.
            if (result.text.size() >= maxBytes) break;
            result.text.resize(std::min(maxBytes, result.text.size() + 4096));
        }
        const ssize_t n = ::read(fd, result.text.data() + got, result.text.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.status = FileReadStatus::Failed;
            result.error = ErrnoText("cannot read", path);
            result.text.clear();
            ::close(fd);
            return result;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    result.text.resize(got);
    ::close(fd);
    result.status = FileReadStatus::Ok;
    return result;
}

bool AtomicFile::Replace(const std::string& path, std::string_view contents, const AtomicWriteDef& def,
                         std::string* error) {
    const std::string temp = TempPath(path);
    if (!WriteFresh(temp, contents, def.sync, error)) return false;

    if (def.keepBackup) {
        if (def.backupCheck) {
            // A current file that is missing, unreadable, empty or rejected by the check leaves
            // the existing backup alone.
            const FileReadResult current = Read(path);
            if (current.status == FileReadStatus::Ok && !current.text.empty() &&
                def.backupCheck(current.text))
                PromoteToBackup(path, &current.text, def.sync);
        } else {
            struct stat info {};
            if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
                PromoteToBackup(path, nullptr, def.sync);
        }
    }

    if (::rename(temp.c_str(), path.c_str()) != 0) {
        if (error) *error = ErrnoText("cannot rename into", path);
        ::unlink(temp.c_str());
        return false;
    }
    // Runs last, so one flush covers both the backup's rename and this one, as they share a
    // folder.
    if (def.sync) SyncFolderOf(path);
    return true;
}

}  // namespace Engine
