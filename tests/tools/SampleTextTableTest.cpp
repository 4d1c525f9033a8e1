// The sample bundle's text table read by the client code that places its
// texts: suffixes, units and formats must make each screen read as one
// sentence once the numbers around them are filled in.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

#include "core/Config/LanguageConfig.h"
#include "platform/runtime/lang/Utf8.h"
#include "platform/runtime/lang/Value.h"
#include "tests/support/ScopedTexts.h"

namespace {

using Config::LanguageConfig;

// The bundle's table as the client loads it, for the fixture's lifetime.
class SampleTextTableTest : public ::testing::Test {
protected:
    testsupport::ScopedTexts mTexts{testsupport::ScopedTexts::ofBundle(VELMORA_SAMPLE_BUNDLE)};
};

std::u32string chars(const std::string& text) { return runtime::utf8ToCodePoints(text); }

// Texts 10 to 994 that other texts or numbers are joined to, as they must read.
TEST_F(SampleTextTableTest, SuffixesAndUnitsOfTheLowerIdsReadAsTheirUse) {
    const std::pair<int32_t, const char*> exact[] = {
        {39, "级"},         // "1级" set tier title, "60级" next level cap
        {89, "合成成功"},   // title of both the hero and the treasure compose award
        {202, "年"},        // clock: year, month and day suffixes
        {203, "月"},
        {204, "日"},        // also the weekday after "星期" for Sunday
        {216, "消耗"},      // caption before a cost
        {230, "体力"},      // unit after an amount, and a caption
        {263, "天"},        // countdown units
        {264, "小时"},
        {265, "秒"},
        {266, "分钟"},
        {349, "拥有"},      // "(拥有:8)" and "拥有3次免费刷新"
        {363, "公会："},    // caption joined to a guild name
        {523, "档"},        // after a tier in words: "一档"
        {534, "档"},
        {537, "一"},        // weekdays 1 to 6 and numerals
        {538, "二"},
        {539, "三"},
        {540, "四"},
        {541, "五"},
        {542, "六"},
        {629, "重置"},      // tower reset button and the developer reset prefix
        {633, "合成"},
        {691, "级解锁"},    // "20级解锁"
        {718, "武器"},      // equipment kinds: the compose filter compares them with its option captions
        {719, "头盔"},
        {720, "靴子"},
        {721, "铠甲"},
        {873, "天"},
        {874, "时"},
        {875, "分"},
        {876, "秒"},
    };
    for (const auto& [id, text] : exact) EXPECT_EQ(LanguageConfig::Get(id), text) << id;
    // The plunder report: side and outcome fill the format, "防守失败".
    EXPECT_EQ(LanguageConfig::substitute(380, {runtime::Value(LanguageConfig::Get(377)),
                                               runtime::Value(LanguageConfig::Get(378))}),
              "防守失败");
}

// The running recharge page shows what is missing in yuan, its shortfall alert
// the same amount in the model's unit, diamonds (ten to the yuan): each names its unit.
TEST_F(SampleTextTableTest, TheRechargeSumAndItsShortfallAlertNameTheirUnits) {
    EXPECT_EQ(LanguageConfig::Get(517) + "60" + LanguageConfig::Get(518), "再充值60元");
    EXPECT_EQ(LanguageConfig::Get(524) + "600" + LanguageConfig::Get(525) + "1" + LanguageConfig::Get(526),
              "再充600钻石可达第1档，是否充值？");
}

// The trade filter tells a chosen option by the first character of its caption
// (全部 武器 铠甲 头盔 靴子; 全部 白色 绿色 蓝色 紫色 橙色).
TEST_F(SampleTextTableTest, TradeFilterKeysAreTheFirstCharactersOfTheOptions) {
    for (const auto& [first, count, all] : {std::tuple{280, 5, 291}, std::tuple{285, 6, 292}}) {
        std::u32string seen;
        for (int32_t id = first; id < first + count; ++id) {
            const std::u32string key = chars(LanguageConfig::Get(id));
            ASSERT_EQ(key.size(), 1u) << id;
            seen += key;
        }
        EXPECT_EQ(runtime::codePointsToUtf8(seen), first == 280 ? "全武铠头靴" : "全白绿蓝紫橙");
        // The "all" label starts with the key of the first option, index 0.
        EXPECT_EQ(chars(LanguageConfig::Get(all)).front(), seen.front()) << all;
    }
}

}  // namespace
