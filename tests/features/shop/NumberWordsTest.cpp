// Tier levels in words: the text table's numerals joined per place.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "features/shop/Module/happyCharge/controller/HCUtils.h"
#include "tests/support/ScopedTexts.h"

namespace {

using Module::happyCharge::controller::HCUtils;

// Texts 536 to 565 as "<number>|" so that a result shows which texts it joined.
std::vector<std::pair<int32_t, std::string>> numerals() {
    std::vector<std::pair<int32_t, std::string>> out;
    for (int32_t n = 536; n <= 565; ++n) out.emplace_back(n, std::to_string(n) + "|");
    return out;
}

TEST(NumberWords, EachPlaceItsWordAndTheJoinsAfterAHundred) {
    testsupport::ScopedTexts texts(numerals());
    const std::pair<int32_t, std::string> cases[] = {
        {0, "536|"},
        {1, "537|"},
        {9, "545|"},
        {10, "546|"},
        {15, "546|541|"},
        {20, "547|"},
        {99, "554|545|"},
        {100, "555|"},
        {105, "555|564|541|"},
        {110, "555|565|546|"},
        {119, "555|565|546|545|"},
        {120, "555|547|"},
        {305, "557|564|541|"},
        {340, "557|549|"},
        {999, "563|554|545|"},
        {1000, ""},
        {1005, "541|"},
        {-5, ""},
        {-120, ""},
    };
    for (const auto& [n, words] : cases) EXPECT_EQ(HCUtils::getChineseNum(n), words) << n;
}

TEST(NumberWords, ThePartsGiveNothingOutsideTheirDigits) {
    testsupport::ScopedTexts texts(numerals());
    EXPECT_EQ(HCUtils::getBaseNum(0), "");
    EXPECT_EQ(HCUtils::getBaseNum(10), "");
    EXPECT_EQ(HCUtils::get10Num(5), "");
    EXPECT_EQ(HCUtils::get10Num(100), "");
    EXPECT_EQ(HCUtils::get100Num(99), "");
    EXPECT_EQ(HCUtils::get100Num(1000), "");
}

}  // namespace
