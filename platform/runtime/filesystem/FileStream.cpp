/*
 * Reads whole files into memory and writes through a C FILE handle, starting from locations that
 * File has resolved and checked. Reads and stream writes share openRegular(), which refuses links
 * and non-regular files and then compares the opened descriptor with the root. open() does its
 * work on the calling thread; openAsync() resolves the path there, lets a worker read into a
 * shared record, and has a completion publish the buffer and dispatch the events. writeReplacing()
 * uses a temporary file and a rename instead of an open stream.
 */
#include "platform/runtime/filesystem/FileStream.h"

#include <atomic>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/system/BackgroundWork.h"
#include "platform/runtime/system/EventLoop.h"

namespace runtime {

namespace {
[[noreturn]] void missingFile() { throw IOError("Error #3003: File or directory does not exist.", 3003); }
[[noreturn]] void deniedFile() { throw SecurityError("Error #3001: File or directory access denied.", 3001); }
[[noreturn]] void streamFailure(const std::string& why = "") {
    throw IOError("Error #2038: File I/O Error." + (why.empty() ? std::string() : " " + why), 2038);
}

// Sole owner of a descriptor, which it closes on scope exit, also when an exception passes.
// release() hands the ownership to the caller; -1 means none is held.
class Fd {
public:
    explicit Fd(int fd = -1) : mFd(fd) {}
    ~Fd() {
        if (mFd >= 0) ::close(mFd);
    }
    Fd(Fd&& other) noexcept : mFd(other.release()) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return mFd; }
    int release() {
        int fd = mFd;
        mFd = -1;
        return fd;
    }

private:
    int mFd;
};

// The file that an open descriptor really is must lie in the root, whatever
// was swapped into the path between the check and the open.
void requireInside(int fd, const File::RealLocation& loc) {
    if (loc.root.empty()) return;
    char real[PATH_MAX];
    std::string link = "/proc/self/fd/" + std::to_string(fd);
    // readlink adds no NUL, so the string below is built from the returned length.
    ssize_t n = ::readlink(link.c_str(), real, sizeof(real) - 1);
    if (n <= 0) return;  // no /proc: the check before the open stands
    if (!File::insideRoot(std::string(real, static_cast<size_t>(n)), loc.root)) deniedFile();
}

// Opens without following a last link and without waiting on a FIFO or device,
// then insists on a regular file.
Fd openRegular(const File::RealLocation& loc, int flags) {
    Fd fd(::open(loc.path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
    if (fd.get() < 0) {
        if (errno == ENOENT) missingFile();
        // O_NOFOLLOW reports a link in the last place as ELOOP, for instance one put there after
        // the path was resolved.
        if (errno == ELOOP) deniedFile();
        if (errno == EISDIR) streamFailure("(a folder)");
        // Opening a FIFO for writing gives ENXIO under O_NONBLOCK when nobody reads from it.
        if (errno == ENXIO) streamFailure("(not a regular file)");
        streamFailure();
    }
    struct stat st {};
    // Asks about the descriptor, not the path, so the answer holds for the file that was really
    // opened.
    if (::fstat(fd.get(), &st) != 0) streamFailure();
    if (S_ISDIR(st.st_mode)) streamFailure("(a folder)");
    if (!S_ISREG(st.st_mode)) streamFailure("(not a regular file)");
    requireInside(fd.get(), loc);
    return fd;
}

// Counted before the open, so failed attempts are included. Relaxed order is enough, because no
// other data depends on the count.
std::atomic<uint64_t> gReadsTried{0};

// Worker-safe: touches nothing but the file it is given.
ByteArray readLocation(const File::RealLocation& loc, size_t maxBytes) {
    gReadsTried.fetch_add(1, std::memory_order_relaxed);
    Fd fd = openRegular(loc, O_RDONLY);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) streamFailure();
    // Tested before the buffer is allocated, so a file over the limit costs no memory. The sign is
    // checked first, as the cast would turn a negative size into a huge one.
    if (st.st_size < 0 || static_cast<uint64_t>(st.st_size) > maxBytes) streamFailure("(file too large)");
    // The size is fixed here; bytes appended to the file while it is read are left out.
    std::vector<uint8_t> data(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (got < data.size()) {
        ssize_t n = ::read(fd.get(), data.data() + got, data.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) streamFailure();
        if (n == 0) break;  // shrunk while reading: what is there
        got += static_cast<size_t>(n);
    }
    data.resize(got);
    return ByteArray(std::move(data));
}

// write may take fewer bytes than asked: when 4 of 10 are taken, the next turn offers the
// remaining 6. A result of 0 counts as a failure, or the loop might never end.
void writeAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) streamFailure();
        data += n;
        size -= static_cast<size_t>(n);
    }
}

// Passed along from the caller to the worker and then to the completion; shared ownership keeps it
// alive when the stream is gone. No location means that resolving the path failed, and a non-empty
// error marks failure at either stage.
struct AsyncRead {
    std::optional<File::RealLocation> location;
    ByteArray data;
    std::string error;
    int32_t errorID = 0;
};
}  // namespace

FileStream::~FileStream() {
    // Voids a read still under way, so its completion returns before it touches the destroyed
    // stream.
    mPending.clear();
    if (mOut) std::fclose(mOut);
}

uint64_t FileStream::readsTried() { return gReadsTried.load(std::memory_order_relaxed); }

ByteArray FileStream::readAll(const File& file, size_t maxBytes) { return readLocation(file.realLocation(), maxBytes); }

void FileStream::writeReplacing(const File& target, const uint8_t* data, size_t size) {
    if (target.isInBundle()) deniedFile();
    File::RealLocation loc = target.realLocation();
    // The temporary file lies in the target's own folder, since rename cannot cross file systems:
    // "/d/state.json" is written as "/d/.state.json." plus six random characters.
    auto slash = loc.path.rfind('/');
    if (slash == std::string::npos || slash + 1 == loc.path.size()) streamFailure();
    // mkostemp creates with O_EXCL (so never through a link) under a random name.
    std::string pattern = loc.path.substr(0, slash + 1) + "." + loc.path.substr(slash + 1) + ".XXXXXX";
    // mkostemp writes the chosen name over the X's, so it needs a writable buffer ending in NUL.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    Fd fd(::mkostemp(name.data(), O_CLOEXEC));
    if (fd.get() < 0) streamFailure();
    std::string temp(name.data());
    try {
        requireInside(fd.get(), loc);
        writeAll(fd.get(), data, size);
        // The data must reach storage before the rename; otherwise a power loss could leave the
        // target's name on incomplete content.
        if (::fsync(fd.get()) != 0) streamFailure();
        // Released first, so that Fd does not close the same number again if close reports an
        // error.
        if (::close(fd.release()) != 0) streamFailure();
        // rename replaces a link at the target by the file, never writes through it
        if (::rename(temp.c_str(), loc.path.c_str()) != 0) streamFailure();
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
}

void FileStream::open(const File& file, const std::string& fileMode) {
    // Runs before anything can fail, so after an exception the former file is closed as well.
    close();
    if (fileMode == FileMode::READ) {
        mBuffer = readAll(file);
        // Set only once the read has succeeded; a throw above leaves the stream closed.
        mReadable = true;
        return;
    }
    int flags = 0;
    const char* how = nullptr;
    if (fileMode == FileMode::WRITE) {
        flags = O_WRONLY | O_CREAT;
        how = "wb";
    } else if (fileMode == FileMode::APPEND) {
        flags = O_WRONLY | O_CREAT | O_APPEND;
        how = "ab";
    } else if (fileMode == FileMode::UPDATE) {
        // fdopen needs a descriptor opened for what its mode allows, and "r+b" means both
        // directions. The read methods still refuse, because mReadable stays false.
        flags = O_RDWR | O_CREAT;
        how = "r+b";
    } else {
        throw ArgumentError("Error #2008: Parameter fileMode must be one of the accepted values.", 2008);
    }
    if (file.nativePath().empty()) throw ArgumentError("Error #2004: One of the parameters is invalid.", 2004);
    if (file.isInBundle()) deniedFile();
    Fd fd = openRegular(file.realLocation(), flags);
    // Emptied only once it is known to be a regular file of its root.
    if (fileMode == FileMode::WRITE && ::ftruncate(fd.get(), 0) != 0) streamFailure();
    // fdopen takes the descriptor over only on success, so Fd holds it until then and closes it on
    // failure.
    mOut = ::fdopen(fd.get(), how);
    if (!mOut) streamFailure();
    fd.release();
}

void FileStream::openAsync(const File& file, const std::string& fileMode) {
    // Checked before close(), so a wrong mode leaves the current stream as it was.
    if (fileMode != FileMode::READ)
        throw ArgumentError("Error #2008: Parameter fileMode must be one of the accepted values.", 2008);
    close();
    // Taken after close(), which clears mPending and would void an earlier token.
    auto token = mPending.watch();
    auto read = std::make_shared<AsyncRead>();
    // The roots are main-thread state: the path is resolved here, the worker only opens and reads.
    try {
        read->location = file.realLocation();
    } catch (const Error& e) {
        // Kept rather than thrown, so listeners hear "ioError" from the completion, just as for a
        // failed read.
        read->error = e.what();
        read->errorID = e.errorID();
    }
    BackgroundWork::run(
        [read] {
            if (!read->location) return;
            try {
                read->data = readLocation(*read->location, ByteArray::MAX_LENGTH);
            } catch (const Error& e) {
                read->error = e.what();
                read->errorID = e.errorID();
            } catch (const std::exception& e) {
                // Library exceptions, such as std::bad_alloc for the buffer, are reported as an
                // I/O error too.
                read->error = std::string("Error #2038: File I/O Error. ") + e.what();
                read->errorID = 2038;
            }
        },
        [this, token, read] {
            // Must come before any use of this, which may no longer exist.
            if (token.expired()) return;  // closed or destroyed meanwhile
            if (!read->error.empty()) {
                IOErrorEvent ev(IOErrorEvent::IO_ERROR, read->error, read->errorID);
                dispatchEvent(ev);
                return;
            }
            double total = static_cast<double>(read->data.length());
            // The buffer is in place before the first event, so a "progress" listener can already
            // read.
            mBuffer = std::move(read->data);
            mReadable = true;
            ProgressEvent progress(ProgressEvent::PROGRESS, total, total);
            dispatchEvent(progress);
            // A "progress" listener may have closed or destroyed the stream.
            if (token.expired()) return;
            Event complete(Event::COMPLETE);
            dispatchEvent(complete);
        });
}

// May be called repeatedly or on a stream never opened.
void FileStream::close() {
    mPending.clear();
    mReadable = false;
    mBuffer.clear();
    if (mOut) {
        std::fclose(mOut);
        mOut = nullptr;
    }
}

void FileStream::requireReadable() const {
    if (!mReadable) streamFailure("(stream not open for reading)");
}

void FileStream::readBytes(ByteArray& bytes, size_t offset, size_t length) {
    requireReadable();
    // A length of 0 asks for all that is left; at the end of the buffer that is nothing, and bytes
    // stays untouched.
    if (length == 0 && mBuffer.bytesAvailable() == 0) return;
    mBuffer.readBytes(bytes, offset, length);
}

std::string FileStream::readUTFBytes(size_t length) {
    requireReadable();
    return mBuffer.readUTFBytes(length);
}

void FileStream::writeRaw(const uint8_t* data, size_t size) {
    if (!mOut) streamFailure("(stream not open for writing)");
    if (size && std::fwrite(data, 1, size, mOut) != size) streamFailure();
    // Flushed after each write, so errors show in this call and other readers of the file see the
    // bytes. This does not force them to storage as writeReplacing() does.
    if (std::fflush(mOut) != 0) streamFailure();
}

void FileStream::writeBytes(const ByteArray& bytes, size_t offset, size_t length) {
    if (offset > bytes.length()) return;
    // With 10 bytes and offset 4, a length of 0 or 20 both become 6. An offset above 10 has
    // already returned without writing.
    if (length == 0 || offset + length > bytes.length()) length = bytes.length() - offset;
    writeRaw(bytes.data().data() + offset, length);
}

// Writes the bytes as they are, with no length prefix or terminator.
void FileStream::writeUTFBytes(std::string_view text) {
    writeRaw(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

}  // namespace runtime
