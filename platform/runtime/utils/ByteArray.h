#pragma once
// The runtime's byte array: a growable buffer with a read/write position and a
// byte order. Reads past the end throw EOFError (the runtime's "Error #2030").
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/lang/Object.h"

namespace runtime {

class ByteArray : public Object {
public:
    // The runtime names these BIG_ENDIAN and LITTLE_ENDIAN; glibc takes those as macros.
    static constexpr const char* ENDIAN_BIG = "bigEndian";
    static constexpr const char* ENDIAN_LITTLE = "littleEndian";
    // Upper bound for anything inflated or allocated from outside data.
    static constexpr size_t MAX_LENGTH = 256u * 1024u * 1024u;

    ByteArray() = default;
    explicit ByteArray(std::vector<uint8_t> bytes) : mData(std::move(bytes)) {}
    ByteArray(const uint8_t* data, size_t size) : mData(data, data + size) {}

    std::string className() const override { return "ByteArray"; }

    size_t length() const { return mData.size(); }
    void setLength(size_t n);
    size_t position() const { return mPosition; }
    void setPosition(size_t p) { mPosition = p; }
    size_t bytesAvailable() const { return mPosition < mData.size() ? mData.size() - mPosition : 0; }
    bool bigEndian() const { return mBigEndian; }
    std::string endian() const { return mBigEndian ? ENDIAN_BIG : ENDIAN_LITTLE; }
    void setEndian(std::string_view e) { mBigEndian = (e != ENDIAN_LITTLE); }
    void clear();
    // A read-only array (one shared by a cache with several holders) refuses every
    // change of its content with IllegalOperationError; reading moves only the position.
    void setReadOnly(bool readOnly) { mReadOnly = readOnly; }
    bool readOnly() const { return mReadOnly; }

    const std::vector<uint8_t>& data() const { return mData; }
    std::vector<uint8_t>& data() { return mData; }
    uint8_t operator[](size_t i) const { return i < mData.size() ? mData[i] : 0; }
    uint8_t& operator[](size_t i);  // grows like the runtime when writing past the end

    bool readBoolean();
    int8_t readByte();
    uint8_t readUnsignedByte();
    int16_t readShort();
    uint16_t readUnsignedShort();
    int32_t readInt();
    uint32_t readUnsignedInt();
    float readFloat();
    double readDouble();
    // Length-prefixed (unsigned 16-bit) UTF-8.
    std::string readUTF();
    std::string readUTFBytes(size_t length);
    // Copies `length` bytes (all remaining when 0) into `dst` at `offset`.
    void readBytes(ByteArray& dst, size_t offset = 0, size_t length = 0);

    void writeBoolean(bool v);
    void writeByte(int32_t v);
    void writeShort(int32_t v);
    void writeInt(int32_t v);
    void writeUnsignedInt(uint32_t v);
    void writeFloat(float v);
    void writeDouble(double v);
    void writeUTF(std::string_view s);  // throws RangeError over 65535 bytes
    void writeUTFBytes(std::string_view s);
    void writeBytes(const ByteArray& src, size_t offset = 0, size_t length = 0);
    void writeRaw(const uint8_t* p, size_t n);

    // zlib format. uncompress throws IOError ("Error #2058") on bad data or when the
    // result would exceed maxLength; the array is left unchanged then.
    void compress();
    void uncompress(size_t maxLength = MAX_LENGTH);
    void deflate();    // raw deflate
    void inflate(size_t maxLength = MAX_LENGTH);

    std::string toString() const { return std::string(mData.begin(), mData.end()); }

private:
    void need(size_t n) const;
    void requireWritable() const;
    uint64_t readN(int n);
    void writeN(uint64_t v, int n);
    std::vector<uint8_t> mData;
    size_t mPosition = 0;
    bool mBigEndian = true;
    bool mReadOnly = false;
};

}  // namespace runtime
