#include "core/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cstdio>
#include <vector>

#include "core/FileDescriptor.h"
#include "core/Log.h"

namespace fs = std::filesystem;

namespace {

constexpr mode_t NEW_FILE_MODE = 0666;
constexpr mode_t PERMISSION_BITS = 0777;
constexpr std::size_t CHUNK_SIZE = 1 << 16;

FileDescriptor openFile(const fs::path& path, int flags) {
    return FileDescriptor(orThrow(open(path.c_str(), flags | O_CLOEXEC, NEW_FILE_MODE)));
}

struct stat statusOf(const FileDescriptor& file) {
    struct stat status {};
    orThrow(fstat(file.get(), &status));
    return status;
}

FileDescriptor openRegularFile(const fs::path& path, int flags) {
    auto file = openFile(path, flags | O_NONBLOCK); // opening a pipe would otherwise wait for its other end
    if (!S_ISREG(statusOf(file).st_mode)) throw std::runtime_error("Not a regular file");
    return file;
}

template <typename Consumer>
void forEachChunk(const FileDescriptor& file, Consumer consume) {
    std::vector<char> chunk(CHUNK_SIZE);
    while (const auto count = orThrow(read(file.get(), chunk.data(), chunk.size()))) {
        consume(std::string_view(chunk.data(), count));
    }
}

void writeAll(const FileDescriptor& file, std::string_view bytes) {
    while (!bytes.empty()) bytes.remove_prefix(orThrow(write(file.get(), bytes.data(), bytes.size())));
}

/// The name is fixed, so what a power cut leaves behind is cleared away by the next write, and a lock on the folder
/// keeps a second copy of the program off it. Someone else may hold that lock for ever, so it is never waited for.
std::string claimTemporaryName(const FileDescriptor& folder) {
    const bool taken = flock(folder.get(), LOCK_EX | LOCK_NB) < 0 && errno == EWOULDBLOCK;
    return taken ? ".incomplete-" + std::to_string(getpid()) : ".incomplete";
}

/// A hidden file beside its destination, which takes the real name only once it is safely on the disk.
class PendingFile {
public:
    explicit PendingFile(const fs::path& destination)
        : destination(destination),
          folder(openFile(destination.parent_path(), O_RDONLY | O_DIRECTORY)),
          temporary(destination.parent_path() / claimTemporaryName(folder)) {
        unlink(temporary.c_str());
        file = openFile(temporary, O_WRONLY | O_CREAT | O_EXCL);
    }
    ~PendingFile() { unlink(temporary.c_str()); }

    void write(std::string_view bytes) { writeAll(file, bytes); }

    /// As far as the file system and our rights allow.
    void copyAccessRights(const struct stat& model) {
        [[maybe_unused]] const int ignored = fchown(file.get(), model.st_uid, model.st_gid);
        fchmod(file.get(), model.st_mode & PERMISSION_BITS);
    }

    void commitReplacing() {
        orThrow(fsync(file.get()));
        orThrow(rename(temporary.c_str(), destination.c_str()));
        fsync(folder.get());
    }

    void commitIfNameIsFree() {
        orThrow(fsync(file.get()));
        int result = renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, destination.c_str(), RENAME_NOREPLACE);
        const bool unsupported = result < 0 && (errno == EINVAL || errno == ENOSYS);
        if (unsupported) result = link(temporary.c_str(), destination.c_str());
        orThrow(result);
        fsync(folder.get());
    }

private:
    fs::path destination;
    FileDescriptor folder;
    fs::path temporary;
    FileDescriptor file;
};

fs::path makeDataFolder() {
    auto folder = fs::read_symlink("/proc/self/exe").parent_path() / "data";
    std::error_code error;
    fs::create_directory(folder, error);
    if (error) ofLogError("ofToDataPath") << "could not create " << folder.string() << ": " << error.message();
    return folder;
}

} // namespace

std::string ofToDataPath(const std::string& path) {
    static const auto* const dataFolder = new fs::path(makeDataFolder()); // never freed: threads use it to the end
    return (*dataFolder / path).string();
}

std::string readFile(const fs::path& path) {
    const auto file = openRegularFile(path, O_RDONLY);
    std::string bytes;
    bytes.reserve(statusOf(file).st_size);
    forEachChunk(file, [&](std::string_view chunk) { bytes += chunk; });
    return bytes;
}

void replaceFile(const fs::path& path, std::string_view bytes) {
    const auto target = fs::weakly_canonical(path); // a link stays a link
    const auto existing = fs::exists(target) ? openRegularFile(target, O_WRONLY) : FileDescriptor();

    if (existing.isOpen() && readFile(target) == bytes) {
        writeAll(existing, bytes); // wherever this is cut off, the file is whole
        return;
    }
    PendingFile replacement(target);
    if (existing.isOpen()) replacement.copyAccessRights(statusOf(existing));
    replacement.write(bytes);
    replacement.commitReplacing();
}

bool ofFile::doesFileExist(const std::string& path) {
    std::error_code ignored;
    return fs::symlink_status(ofToDataPath(path), ignored).type() != fs::file_type::not_found;
}

bool ofFile::copyTo(const std::string& destination) const {
    const fs::path target = ofToDataPath(destination);
    try {
        if (doesFileExist(target)) {
            ofLogWarning("ofFile") << target.string() << " already exists and is not overwritten";
            throw std::system_error(std::make_error_code(std::errc::file_exists));
        }
        if (fs::is_symlink(path)) throw std::runtime_error("Not a regular file");
        const auto original = openRegularFile(path, O_RDONLY | O_NOFOLLOW);

        fs::create_directories(target.parent_path());
        PendingFile copy(target);
        forEachChunk(original, [&](std::string_view chunk) { copy.write(chunk); });
        copy.commitIfNameIsFree();
        return true;
    } catch (const std::runtime_error& error) {
        ofLogError("ofFile") << "did not copy " << path << " to " << target.string() << ": " << error.what();
        return false;
    }
}
