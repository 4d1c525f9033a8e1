#pragma once
// The runtime's file stream. A stream opened for reading holds the whole file in
// memory. open() reads at once and refuses files above MAX_SYNC_READ;
// openAsync() reads on the background worker (up to ByteArray::MAX_LENGTH) and
// then, on a later turn of the main loop, dispatches "progress" and "complete",
// or "ioError" when the read fails. A stream closed or destroyed first
// dispatches nothing.
//
// Only regular files are opened, never through a link as the last part of the
// path, and without waiting (a FIFO or device is refused at once); the opened
// file must still lie in its root (File::realLocation).
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/events/EventDispatcher.h"
#include "platform/runtime/filesystem/File.h"

namespace runtime {

struct FileMode {
    static constexpr const char* READ = "read";
    static constexpr const char* WRITE = "write";    // created, or emptied
    static constexpr const char* APPEND = "append";  // created, written at the end
    static constexpr const char* UPDATE = "update";  // created, written from the start, not emptied
};

class FileStream : public EventDispatcher {
public:
    // What the main thread reads at once; tables and state files stay far below.
    static constexpr size_t MAX_SYNC_READ = 32u * 1024u * 1024u;

    FileStream() = default;
    ~FileStream() override;

    std::string className() const override { return "FileStream"; }

    // Throws IOError when the file cannot be opened, SecurityError when writing into the bundle.
    void open(const File& file, const std::string& fileMode);
    // Reading only.
    void openAsync(const File& file, const std::string& fileMode);
    void close();

    size_t bytesAvailable() const { return mBuffer.bytesAvailable(); }
    size_t position() const { return mBuffer.position(); }
    void setPosition(size_t p) { mBuffer.setPosition(p); }

    // Reads `length` bytes (all available when 0) into `bytes` at `offset`.
    void readBytes(ByteArray& bytes, size_t offset = 0, size_t length = 0);
    std::string readUTFBytes(size_t length);

    void writeBytes(const ByteArray& bytes, size_t offset = 0, size_t length = 0);
    void writeUTFBytes(std::string_view text);
    void writeRaw(const uint8_t* data, size_t size);

    // The whole content of a file for reading; IOError when missing, a folder,
    // not a regular file or above `maxBytes`; SecurityError when it leads out of its root.
    static ByteArray readAll(const File& file, size_t maxBytes = MAX_SYNC_READ);
    // Files this process tried to read whole so far (opened or not), on any thread.
    static uint64_t readsTried();
    // Replaces the content of `target` through a fresh temporary file beside it
    // (unpredictable name, created exclusively, never through a link), flushed to
    // storage and then renamed over the target: an interrupted write keeps the old file.
    static void writeReplacing(const File& target, const uint8_t* data, size_t size);

private:
    void requireReadable() const;
    ByteArray mBuffer;
    std::FILE* mOut = nullptr;
    bool mReadable = false;
    Subscriptions mPending;  // a pending asynchronous read is void once this is cleared (close, destruction)
};

}  // namespace runtime
