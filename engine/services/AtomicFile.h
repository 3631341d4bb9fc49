// Crash-safe file replacement and bounded reading for the files that hold the player's progress. A save is
// written next to its target, flushed to the disk, and renamed over the old file, so a crash or power loss
// at any moment leaves either the old or the new file; the previous good file is kept as a backup.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

/// What reading a file found.
enum class FileReadStatus {
    Ok = 0,       ///< The whole file was read.
    Missing = 1,  ///< No file at the path.
    Failed = 2,   ///< The file exists but could not be read (not a regular file, no permission, too big).
};

/// The outcome of AtomicFile::Read.
struct FileReadResult {
    FileReadStatus status = FileReadStatus::Missing;  ///< What happened.
    std::string text;                                 ///< The file's bytes when status is Ok.
    std::string error;                                ///< Why it failed when status is Failed.
};

/// Decides from the current file's text whether it deserves to become the backup.
using BackupCheck = std::function<bool(std::string_view currentText)>;

/// Settings of one replacement.
struct AtomicWriteDef {
    /// Keep the file being replaced as "<path>.bak" (when it exists, is not empty and passes the check).
    bool keepBackup = true;
    /// Optional test of the file being replaced; a file that fails it never overwrites a good backup.
    BackupCheck backupCheck;
    /// Flush data and folder to the disk before returning (off only where durability does not matter).
    bool sync = true;
};

/// Reads and replaces files without ever leaving a half-written one behind.
class AtomicFile {
public:
    /// Default bound on the size of a file Read accepts: our records are kilobytes, a bigger file is damage.
    static constexpr size_t kDefaultMaxBytes = 16u * 1024u * 1024u;

    /// Reads a whole file, refusing anything larger than maxBytes.
    static FileReadResult Read(const std::string& path, size_t maxBytes = kDefaultMaxBytes);

    /// Replaces the file at path with contents: temp file in the same folder, fsync, backup, rename, fsync
    /// of the folder. Returns false (and the reason in error) when the new contents could not be put in
    /// place; the old file is then untouched.
    static bool Replace(const std::string& path, std::string_view contents, const AtomicWriteDef& def = {},
                        std::string* error = nullptr);

    /// Where Replace keeps the previous good file.
    static std::string BackupPath(const std::string& path) { return path + ".bak"; }
    /// Where Replace writes before renaming.
    static std::string TempPath(const std::string& path) { return path + ".tmp"; }
};

}  // namespace Engine
