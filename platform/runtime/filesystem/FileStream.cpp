#include "platform/runtime/filesystem/FileStream.h"

#include <cerrno>
#include <fstream>

#include "platform/runtime/lang/Error.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/events/RuntimeEvents.h"

namespace runtime {

namespace {
[[noreturn]] void missingFile() { throw IOError("Error #3003: File or directory does not exist.", 3003); }
[[noreturn]] void streamFailure(const std::string& why = "") {
    throw IOError("Error #2038: File I/O Error." + (why.empty() ? std::string() : " " + why), 2038);
}
}  // namespace

FileStream::~FileStream() {
    mToken.reset();
    if (mOut) std::fclose(mOut);
}

ByteArray FileStream::readAll(const File& file) {
    if (!file.exists()) missingFile();
    if (file.isDirectory()) streamFailure("(a folder)");
    std::ifstream in(file.nativePath(), std::ios::binary | std::ios::ate);
    if (!in) streamFailure();
    std::streamoff size = in.tellg();
    if (size < 0) streamFailure();
    if (static_cast<uint64_t>(size) > ByteArray::MAX_LENGTH) streamFailure("(file too large)");
    std::vector<uint8_t> data(static_cast<size_t>(size));
    in.seekg(0);
    if (size > 0 && !in.read(reinterpret_cast<char*>(data.data()), size)) streamFailure();
    return ByteArray(std::move(data));
}

void FileStream::open(const File& file, const std::string& fileMode) {
    close();
    if (fileMode == FileMode::READ) {
        mBuffer = readAll(file);
        mReadable = true;
        return;
    }
    const char* how = nullptr;
    if (fileMode == FileMode::WRITE) how = "wb";
    else if (fileMode == FileMode::APPEND) how = "ab";
    else if (fileMode == FileMode::UPDATE) how = file.exists() ? "r+b" : "w+b";
    else throw ArgumentError("Error #2008: Parameter fileMode must be one of the accepted values.", 2008);
    if (file.nativePath().empty()) throw ArgumentError("Error #2004: One of the parameters is invalid.", 2004);
    if (file.isInBundle()) throw SecurityError("Error #3001: File or directory access denied.", 3001);
    if (file.isDirectory()) streamFailure("(a folder)");
    mOut = std::fopen(file.nativePath().c_str(), how);
    if (!mOut) {
        if (errno == ENOENT) missingFile();
        streamFailure();
    }
}

void FileStream::openAsync(const File& file, const std::string& fileMode) {
    if (fileMode != FileMode::READ)
        throw ArgumentError("Error #2008: Parameter fileMode must be one of the accepted values.", 2008);
    close();
    mToken = std::make_shared<int>(0);
    std::weak_ptr<int> token = mToken;
    File target = file;
    EventLoop::instance().post([this, token, target] {
        if (token.expired()) return;  // closed or destroyed meanwhile
        ByteArray data;
        std::string error;
        int32_t id = 0;
        try {
            data = readAll(target);
        } catch (const Error& e) {
            error = e.what();
            id = e.errorID();
        }
        if (!error.empty()) {
            IOErrorEvent ev(IOErrorEvent::IO_ERROR, error, id);
            dispatchEvent(ev);
            return;
        }
        double total = static_cast<double>(data.length());
        mBuffer = std::move(data);
        mReadable = true;
        ProgressEvent progress(ProgressEvent::PROGRESS, total, total);
        dispatchEvent(progress);
        if (token.expired()) return;
        Event complete(Event::COMPLETE);
        dispatchEvent(complete);
    });
}

void FileStream::close() {
    mToken.reset();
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
    if (std::fflush(mOut) != 0) streamFailure();
}

void FileStream::writeBytes(const ByteArray& bytes, size_t offset, size_t length) {
    if (offset > bytes.length()) return;
    if (length == 0 || offset + length > bytes.length()) length = bytes.length() - offset;
    writeRaw(bytes.data().data() + offset, length);
}

void FileStream::writeUTFBytes(std::string_view text) {
    writeRaw(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

}  // namespace runtime
