/*
 * Checks that decoding gives one U+FFFD for each byte of a malformed sequence and keeps the letter
 * after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/lang/Utf8.h"

using runtime::codePointsToUtf8;
using runtime::utf8ToCodePoints;

TEST(Utf8, MalformedSequencesBecomeOneReplacementPerByte) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string decoded;
    };
    // The letter a stands in a literal of its own, since a hex escape would otherwise take it in
    // as another digit.
    const Case cases[] = {
        {"overlong slash", "\xC0\xAF" "a", U"\uFFFD\uFFFDa"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"cut before a letter", "\xE4\xBD" "a", U"\uFFFD\uFFFDa"},
        {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8ToCodePoints(c.bytes), c.decoded) << c.name;
    EXPECT_EQ(codePointsToUtf8(U"\U0001F600\u00E9"), "\xF0\x9F\x98\x80\xC3\xA9");
}
