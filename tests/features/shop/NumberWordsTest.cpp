// Tier levels in words: the text table's numerals joined per place.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/Config/LanguageConfig.h"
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

#ifdef VELMORA_SAMPLE_BUNDLE
// The sample table's numerals write a tier as Chinese numerals, and the tier label reads "一档".
TEST(NumberWords, SampleNumeralsWriteChineseNumbers) {
    testsupport::ScopedTexts texts(testsupport::ScopedTexts::ofBundle(VELMORA_SAMPLE_BUNDLE));
    const std::pair<int32_t, std::string> cases[] = {
        {0, "零"},         {1, "一"},          {9, "九"},          {10, "十"},
        {15, "十五"},      {20, "二十"},       {99, "九十九"},     {100, "一百"},
        {105, "一百零五"}, {115, "一百一十五"}, {250, "二百五十"}, {999, "九百九十九"},
    };
    for (const auto& [n, words] : cases) EXPECT_EQ(HCUtils::getChineseNum(n), words) << n;
    // The suffixes of the recharge and the consumption tier labels.
    EXPECT_EQ(HCUtils::getChineseNum(1) + Config::LanguageConfig::Get(523), "一档");
    EXPECT_EQ(HCUtils::getChineseNum(1) + Config::LanguageConfig::Get(534), "一档");
}
#endif

}  // namespace
