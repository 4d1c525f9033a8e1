/*
 * Fixed-width numbers pass through readN and writeN, which apply the byte order, and the write
 * methods end in writeRaw, the one place that checks the cap, grows the buffer and advances the
 * position for them. Reads call need before they touch the data, so a fixed-width read that fails
 * leaves the position alone. The compression methods replace the whole content and leave the
 * position at the end after compressing, at 0 after expanding.
 */
#include "platform/runtime/utils/ByteArray.h"

#include <zlib.h>

#include <cstring>

#include "platform/runtime/lang/Error.h"

namespace runtime {

void ByteArray::requireWritable() const {
    if (mReadOnly) throw IllegalOperationError("The byte array is shared read-only.", 2037);
}

void ByteArray::clear() {
    requireWritable();
    mData.clear();
    // clear() on a vector keeps its capacity; this asks for the memory to be given back as well.
    mData.shrink_to_fit();
    mPosition = 0;
}

void ByteArray::setLength(size_t n) {
    requireWritable();
    if (n > MAX_LENGTH) throw RangeError("Error #1506: The specified range is invalid.", 1506);
    mData.resize(n);
    // Shrinking pulls the position back to the new end: from 10 bytes to 4, a position of 7
    // becomes 4. Growing fills with zeros and leaves the position alone.
    if (mPosition > n) mPosition = n;
}

// Needs a writable array even if the caller only reads through the reference. Index 9 of a 4-byte
// array grows it to 10 bytes, with zeros between. The reference is valid only until the buffer
// next reallocates.
uint8_t& ByteArray::operator[](size_t i) {
    requireWritable();
    if (i >= mData.size()) setLength(i + 1);
    return mData[i];
}

void ByteArray::need(size_t n) const {
    // The position may lie past the end; bytesAvailable is 0 then, so a request for one byte or
    // more throws.
    if (bytesAvailable() < n) throw EOFError("Error #2030: End of file was encountered.", 2030);
}

// Bytes 01 02 give 0x0102 in big-endian order and 0x0201 in little-endian. The result is not
// sign-extended; the signed readers get their sign by casting to their own width, so byte FF
// becomes -1.
uint64_t ByteArray::readN(int n) {
    need(static_cast<size_t>(n));
    uint64_t v = 0;
    for (int i = 0; i < n; ++i) {
        uint64_t b = mData[mPosition + static_cast<size_t>(i)];
        if (mBigEndian)
            v = (v << 8) | b;
        else
            v |= b << (8 * i);
    }
    mPosition += static_cast<size_t>(n);
    return v;
}

void ByteArray::writeN(uint64_t v, int n) {
    uint8_t buf[8];
    for (int i = 0; i < n; ++i) {
        // With n = 2, big-endian shifts by 8 then 0, so the high byte goes first; little-endian
        // shifts by 0 then 8.
        int shift = mBigEndian ? 8 * (n - 1 - i) : 8 * i;
        buf[i] = static_cast<uint8_t>(v >> shift);
    }
    writeRaw(buf, static_cast<size_t>(n));
}

bool ByteArray::readBoolean() { return readN(1) != 0; }
int8_t ByteArray::readByte() { return static_cast<int8_t>(readN(1)); }
uint8_t ByteArray::readUnsignedByte() { return static_cast<uint8_t>(readN(1)); }
int16_t ByteArray::readShort() { return static_cast<int16_t>(readN(2)); }
uint16_t ByteArray::readUnsignedShort() { return static_cast<uint16_t>(readN(2)); }
int32_t ByteArray::readInt() { return static_cast<int32_t>(readN(4)); }
uint32_t ByteArray::readUnsignedInt() { return static_cast<uint32_t>(readN(4)); }
float ByteArray::readFloat() {
    uint32_t bits = static_cast<uint32_t>(readN(4));
    float f;
    // Copying the bits reinterprets them as a float without breaking the aliasing rules, which a
    // pointer cast would.
    std::memcpy(&f, &bits, 4);
    return f;
}
double ByteArray::readDouble() {
    uint64_t bits = readN(8);
    double d;
    std::memcpy(&d, &bits, 8);
    return d;
}

std::string ByteArray::readUTF() {
    size_t len = readUnsignedShort();
    return readUTFBytes(len);
}

std::string ByteArray::readUTFBytes(size_t length) {
    need(length);
    std::string s(reinterpret_cast<const char*>(mData.data() + mPosition), length);
    // The position moves by the full length before the text is trimmed, so the next field is found
    // even if a NUL cuts the string: five bytes "ab", NUL, "cd" return "ab" and advance by 5.
    mPosition += length;
    // The runtime stops a string at its first NUL and skips a leading BOM.
    auto nul = s.find('\0');
    if (nul != std::string::npos) s.resize(nul);
    if (s.size() >= 3 && static_cast<uint8_t>(s[0]) == 0xEF && static_cast<uint8_t>(s[1]) == 0xBB &&
        static_cast<uint8_t>(s[2]) == 0xBF)
        s.erase(0, 3);
    return s;
}

void ByteArray::readBytes(ByteArray& dst, size_t offset, size_t length) {
    if (length == 0) length = bytesAvailable();
    need(length);
    if (offset + length > MAX_LENGTH) throw RangeError("Error #1506: The specified range is invalid.", 1506);
    // Grows dst when needed but never shrinks it, and its position stays put. The resize comes
    // before the pointers are taken, because dst may be this same array; memmove then copes with
    // overlapping ranges.
    if (dst.mData.size() < offset + length) dst.mData.resize(offset + length);
    std::memmove(dst.mData.data() + offset, mData.data() + mPosition, length);
    mPosition += length;
}

void ByteArray::writeBoolean(bool v) { writeN(v ? 1 : 0, 1); }
void ByteArray::writeByte(int32_t v) { writeN(static_cast<uint32_t>(v) & 0xFF, 1); }
void ByteArray::writeShort(int32_t v) { writeN(static_cast<uint32_t>(v) & 0xFFFF, 2); }
void ByteArray::writeInt(int32_t v) { writeN(static_cast<uint32_t>(v), 4); }
void ByteArray::writeUnsignedInt(uint32_t v) { writeN(v, 4); }
void ByteArray::writeFloat(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    writeN(bits, 4);
}
void ByteArray::writeDouble(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    writeN(bits, 8);
}

void ByteArray::writeUTF(std::string_view s) {
    // Checked before the prefix goes out, so a refused string writes nothing.
    if (s.size() > 65535) throw RangeError("Error #2006: The supplied index is out of bounds.", 2006);
    writeShort(static_cast<int32_t>(s.size()));
    writeUTFBytes(s);
}

void ByteArray::writeUTFBytes(std::string_view s) { writeRaw(reinterpret_cast<const uint8_t*>(s.data()), s.size()); }

void ByteArray::writeBytes(const ByteArray& src, size_t offset, size_t length) {
    if (offset > src.length()) return;
    // A length of 0 or one that runs too far means the rest of src: offset 4 and length 20 on 10
    // bytes copy 6.
    if (length == 0 || offset + length > src.length()) length = src.length() - offset;
    // src may be this array, and growing it in writeRaw would invalidate pointers into it, hence
    // the separate copy.
    std::vector<uint8_t> copy(src.mData.begin() + static_cast<long>(offset),
                              src.mData.begin() + static_cast<long>(offset + length));
    writeRaw(copy.data(), copy.size());
}

void ByteArray::writeRaw(const uint8_t* p, size_t n) {
    requireWritable();
    if (mPosition + n > MAX_LENGTH) throw RangeError("Error #1506: The specified range is invalid.", 1506);
    // Overwrites in place and grows only for what sticks out: 4 bytes written at position 3 of a
    // 4-byte array make it 7 long. A position past the end leaves a gap of zeros.
    if (mData.size() < mPosition + n) mData.resize(mPosition + n);
    // An empty source may hand over a null pointer, which memcpy must not be given.
    if (n) std::memcpy(mData.data() + mPosition, p, n);
    mPosition += n;
}

namespace {
// Positive windowBits give a zlib header and checksum, negative ones raw deflate; inflateBytes
// must be called with the same sign.
std::vector<uint8_t> deflateBytes(const std::vector<uint8_t>& in, int windowBits) {
    z_stream zs{};
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw IOError("Error #2058: There was an error decompressing the data.", 2058);
    // deflateBound gives the worst-case size, so a single call with Z_FINISH can complete the
    // stream.
    std::vector<uint8_t> out(deflateBound(&zs, static_cast<uLong>(in.size())));
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

std::vector<uint8_t> inflateBytes(const std::vector<uint8_t>& in, int windowBits, size_t maxLength) {
    z_stream zs{};
    if (inflateInit2(&zs, windowBits) != Z_OK) throw IOError("Error #2058: There was an error decompressing the data.", 2058);
    std::vector<uint8_t> out;
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    int rc = Z_OK;
    uint8_t chunk[16384];
    while (rc != Z_STREAM_END) {
        zs.next_out = chunk;
        zs.avail_out = sizeof chunk;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        size_t got = sizeof chunk - zs.avail_out;
        // Tested before the chunk is appended, so out never grows beyond maxLength; a result of
        // exactly maxLength passes.
        if (out.size() + got > maxLength) { rc = Z_MEM_ERROR; break; }
        out.insert(out.end(), chunk, chunk + got);
        if (rc == Z_OK && got == 0 && zs.avail_in == 0) { rc = Z_DATA_ERROR; break; }
    }
    inflateEnd(&zs);
    // Anything but a proper stream end, including truncated input, arrives here after inflateEnd
    // has released the zlib state.
    if (rc != Z_STREAM_END) throw IOError("Error #2058: There was an error decompressing the data.", 2058);
    return out;
}
}  // namespace

void ByteArray::compress() {
    requireWritable();
    mData = deflateBytes(mData, 15);
    mPosition = mData.size();
}
void ByteArray::deflate() {
    requireWritable();
    mData = deflateBytes(mData, -15);
    mPosition = mData.size();
}
void ByteArray::uncompress(size_t maxLength) {
    requireWritable();
    // The assignment happens only once inflateBytes has returned, so a throw leaves content and
    // position as they were.
    mData = inflateBytes(mData, 15, maxLength);
    mPosition = 0;
}
void ByteArray::inflate(size_t maxLength) {
    requireWritable();
    mData = inflateBytes(mData, -15, maxLength);
    mPosition = 0;
}

}  // namespace runtime
