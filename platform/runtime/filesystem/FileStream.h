#pragma once
// The runtime's file stream. A stream opened for reading holds the whole file in
// memory (files of this client are small; anything above ByteArray::MAX_LENGTH is
// refused). openAsync() reads on a later turn of the main loop and then
// dispatches "progress" and "complete", or "ioError" when the read fails.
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

    // The whole content of a file for reading; IOError when missing, a folder or too large.
    static ByteArray readAll(const File& file);

private:
    void requireReadable() const;
    ByteArray mBuffer;
    std::FILE* mOut = nullptr;
    bool mReadable = false;
    std::shared_ptr<int> mToken;  // a pending asynchronous read is void once this changes
};

}  // namespace runtime
