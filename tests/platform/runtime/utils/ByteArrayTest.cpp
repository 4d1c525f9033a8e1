/*
 * Checks a byte buffer whose reads and writes share one position: values written in sequence are
 * read back after a rewind, and a failed read or inflation must leave the buffer as it was.
 */
#include <gtest/gtest.h>

#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/lang/Error.h"

using namespace runtime;

TEST(ByteArray, ReadsAndWritesInBothByteOrders) {
    ByteArray b;
    b.writeShort(0x1234);
    b.writeInt(-2);
    b.writeUTF("héllo");
    b.writeDouble(1.5);
    // The high byte of 0x1234 comes first: big-endian applies until setEndian changes it.
    EXPECT_EQ(b[0], 0x12);
    b.setPosition(0);
    EXPECT_EQ(b.readUnsignedShort(), 0x1234);
    EXPECT_EQ(b.readInt(), -2);
    EXPECT_EQ(b.readUTF(), "héllo");
    EXPECT_EQ(b.readDouble(), 1.5);
    EXPECT_EQ(b.bytesAvailable(), 0u);

    ByteArray le;
    le.setEndian(ByteArray::ENDIAN_LITTLE);
    le.writeUnsignedInt(0x01020304);
    EXPECT_EQ(le[0], 0x04);
}

TEST(ByteArray, ReadingPastTheEndThrowsEofAndKeepsPosition) {
    ByteArray b;
    b.writeByte(1);
    b.setPosition(0);
    EXPECT_THROW(b.readInt(), EOFError);
    EXPECT_EQ(b.position(), 0u);
    EXPECT_THROW(b.readUTFBytes(1000), EOFError);
}

TEST(ByteArray, CompressRoundTripAndBoundedInflate) {
    ByteArray b;
    for (int i = 0; i < 10000; ++i) b.writeByte(i % 7);
    ByteArray copy = b;
    b.compress();
    EXPECT_LT(b.length(), copy.length());
    // Both calls work in place, so the compressed bytes are copied before b is inflated; they
    // expand to 10000 bytes, far over the cap of 100.
    ByteArray bomb = b;
    b.uncompress();
    EXPECT_EQ(b.data(), copy.data());
    EXPECT_THROW(bomb.uncompress(100), IOError);  // over the cap
    EXPECT_GT(bomb.length(), 0u);                 // unchanged after a failure
    ByteArray junk(std::vector<uint8_t>{1, 2, 3});
    EXPECT_THROW(junk.uncompress(), IOError);
}
