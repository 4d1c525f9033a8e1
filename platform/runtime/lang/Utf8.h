#pragma once
// UTF-8 for every text path (native and bitmap-font text): a malformed byte
// (bad lead byte, cut sequence, overlong form, surrogate, past U+10FFFF) becomes
// U+FFFD and decoding goes on at the next byte.
#include <string>
#include <string_view>

namespace runtime {

// The code point starting at `p` (p < end); moves `p` past it.
char32_t decodeUtf8(const unsigned char*& p, const unsigned char* end);

std::u32string utf8ToCodePoints(std::string_view s);
std::string codePointsToUtf8(std::u32string_view s);

// White space as the runtime's pattern \s knows it: Unicode spaces, the
// ideographic space U+3000 included, not ASCII only.
bool isWhiteSpace(char32_t c);
// The text with every white-space character removed; other bytes, malformed
// ones included, are kept as they are.
std::string withoutWhiteSpace(std::string_view text);

}  // namespace runtime
