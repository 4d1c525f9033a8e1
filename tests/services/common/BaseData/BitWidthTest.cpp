/*
 * Exercises integers that carry a bit width and a one-byte bit cursor. The width is only a label
 * beside the value, while a BitArray holds a byte and a position that reads and writes both
 * advance, so the order of calls inside a test decides each expected number. Range errors take
 * their message from a text provider, which the last test installs before it provokes one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/runtime/lang/Error.h"
#include "services/common/BaseData/BaseInt.h"
#include "services/common/BaseData/BitArray.h"
#include "services/common/BaseData/BitArrayAsks.h"

using namespace common::BaseData;

TEST(BitWidthIntegers, CarryTheirWidthAndKeepTheValueUnmasked) {
    EXPECT_EQ(BaseInt(5).size, 0);
    EXPECT_EQ(Int1(1).size, 1);
    EXPECT_EQ(Int2(3).size, 2);
    EXPECT_EQ(Int4(15).size, 4);
    EXPECT_EQ(Int8().size, 8);
    EXPECT_EQ(Int16().size, 16);
    EXPECT_EQ(Int32().size, 32);
    EXPECT_EQ(Int8(300).value, 300);
    EXPECT_EQ(Int16(-2).toString(), "-2");
}

TEST(BitWidthIntegers, Int8UnsignedValue) {
    struct Case {
        int32_t value, expected;
    } cases[] = {{-1, 255}, {127, 127}, {-128, 128}, {0, 0}, {-300, -44}};
    // A negative value gets 256 added once and is not masked: -1 gives 255, but -300 gives -44,
    // where a mask would give 212.
    for (auto c : cases) EXPECT_EQ(Int8(c.value).unsignedValue(), c.expected) << c.value;
}

TEST(BitArray, TakesBitsMostSignificantFirst) {
    BitArray b(0xB4);  // 1011 0100
    // The reads split 1011 0100 into 1, 01 and 1010, that is 1, 1 and 10, and leave the final 0
    // for the last read.
    EXPECT_EQ(b.getBits(1), 1u);
    EXPECT_EQ(b.getBits(2), 1u);
    EXPECT_EQ(b.getBits(4), 10u);
    EXPECT_EQ(b.getBits(0), 0u);
    EXPECT_EQ(b.position, 7u);
    EXPECT_EQ(b.getBits(1), 0u);
    EXPECT_EQ(b.position, 8u);
}

TEST(BitArray, PutsBitsByAddition) {
    BitArray b(0);
    // Each value is shifted to the next free place and added: 128 + 64 + 10 = 202, which is 0xCA.
    b.setBits(1, 1);
    b.setBits(2, 2);
    b.setBits(5, 4);
    EXPECT_EQ(b.byte, 0xCAu);
    EXPECT_EQ(b.position, 7u);

    BitArray spill(0);
    spill.setBits(3, 1);  // not cut to one bit
    // 3 shifted left by seven is 384, so the field can hold more than eight bits.
    EXPECT_EQ(spill.byte, 384u);
}

TEST(BitArray, PastTheEighthBitIsARangeErrorThatChangesNothing) {
    struct Texts : common::BaseData::BitArrayAsks {
        std::string text(int32_t id) override { return "text " + std::to_string(id); }
    };
    common::Seams::ScopedProvider<common::BaseData::BitArrayAsks> texts(std::make_shared<Texts>());
    BitArray b(0xFF);
    b.getBits(7);
    try {
        b.getBits(2);
        FAIL() << "no error";
    } catch (const runtime::RangeError& e) {
        EXPECT_STREQ(e.what(), "text 1186");
        EXPECT_EQ(e.errorID(), 0);
    }
    EXPECT_EQ(b.position, 7u);
    try {
        b.setBits(1, 2);
        FAIL() << "no error";
    } catch (const runtime::RangeError& e) {
        EXPECT_STREQ(e.what(), "text 1187");
    }
    EXPECT_EQ(b.byte, 0xFFu);
    EXPECT_EQ(b.position, 7u);
    // A huge count cannot wrap the bound check around.
    EXPECT_THROW(BitArray(0).getBits(0xFFFFFFFFu), runtime::RangeError);
}
