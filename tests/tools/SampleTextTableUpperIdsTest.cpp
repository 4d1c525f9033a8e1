// The sample bundle's text table above id 994 as the client places its texts:
// number units, suffixes and formats must make each screen read as one
// sentence once the numbers around them are filled in.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/Config/ConfigProcessor.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"
#include "mainscreen/GameBase/Main/view/MainView.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/utils/ByteArray.h"
#include "tests/support/ScopedTexts.h"

namespace {

using Config::LanguageConfig;
using runtime::Value;

// The bundle's table as the client loads it, for the fixture's lifetime.
class SampleUpperTextsTest : public ::testing::Test {
protected:
    static std::vector<std::pair<int32_t, std::string>> bundleTexts() {
        std::ifstream in(std::string(VELMORA_SAMPLE_BUNDLE) + "/" + LanguageConfig::LANG_PATH, std::ios::binary);
        EXPECT_TRUE(in) << LanguageConfig::LANG_PATH;
        std::stringstream s;
        s << in.rdbuf();
        const std::string bytes = s.str();
        runtime::ByteArray data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        std::vector<std::pair<int32_t, std::string>> texts;
        auto table = Config::ConfigProcessor::decodeTable(data, "lang.cfg");
        if (!table) return texts;
        for (const Value& key : table->keys()) texts.emplace_back(key.toInt(), table->get(key).get("name").toString());
        return texts;
    }

    testsupport::ScopedTexts mTexts{bundleTexts()};
};

// Large amounts read in Chinese units: 万 is ten thousand, 亿 a hundred million.
TEST_F(SampleUpperTextsTest, LargeAmountsReadInTenThousandsAndHundredMillions) {
    using GameBase::Main::view::MainView;
    const struct {
        const char* what;
        std::string shown, expected;
    } cases[] = {
        {"gold 25,000", MainView::amountText(25'000, 10'000, 996, 995), "2万"},
        {"gold 250,000,000", MainView::amountText(250'000'000, 10'000, 996, 995), "2亿"},
        {"diamonds 99,999", MainView::amountText(99'999, 100'000, 998, 997), "99999"},
        {"diamonds 150,000", MainView::amountText(150'000, 100'000, 998, 997), "15万"},
        {"diamonds 300,000,000", MainView::amountText(300'000'000, 100'000, 998, 997), "3亿"},
        {"crystal 12,345", MainView::amountText(12'345, 10'000, 1000, 999), "1万"},
        {"crystal 100,000,000", MainView::amountText(100'000'000, 10'000, 1000, 999), "1亿"},
        // The village's wood and the cave's gold use the same units and thresholds.
        {"wood 128,500", MainView::amountText(128'500, 100'000, 998, 997), "12万"},
        {"wood 123,456,789", MainView::amountText(123'456'789, 100'000, 998, 997), "1亿"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.shown, c.expected) << c.what;
}

// Texts that numbers, names or other texts are joined to, as they must read.
TEST_F(SampleUpperTextsTest, SuffixesAndCaptionsReadAsTheirUse) {
    const std::pair<int32_t, const char*> exact[] = {
        {1005, "排名"},      // before the arena rank
        {1099, "第"},        // "第3天奖励": daily award day
        {1100, "天奖励"},
        {1159, "前"},        // after an elapsed time in chat
        {1160, "刚刚"},
        {1200, "炼金"},      // the alchemy tab
        {1203, "炼金"},      // "炼金1次", before a count of tries
        {1239, "星"},        // "5星", after a star count
        {1240, "级"},
        {1284, "等人"},      // after a holder's name
        {1306, "积分"},      // a column header of the guild battle ranks, no colon like its neighbours
        {1345, "人"},        // "最多30人"
        {1612, "星"},
        {1633, "回合"},      // "(CD:3回合)"
        {1721, "星期"},      // before the weekday texts
        {1737, "金币"},      // after an amount
        {1738, "钻石"},
        {1250, "钻石"},
        {1251, "钻石"},
        {1812, "钻石"},
        {1813, "钻石"},
        {1754, "级"},        // "公会等级达到5级"
        {1777, "前"},        // "2小时前"
        {1778, "小时"},
        {1779, "分钟"},
        {1780, "刚刚"},
        {1787, "服"},        // "3服", after a server id
        {1808, "名"},        // after "第" and a place
        {1855, "暴击+"},     // before an amount of gold
        {1856, "大暴击+"},
        {1857, "超级暴击+"},
    };
    for (const auto& [id, text] : exact) EXPECT_EQ(LanguageConfig::Get(id), text) << id;

    using GameBase::TimeMgr::TimeUtil;
    EXPECT_EQ(TimeUtil::getBeyondTimeLabel(59, 1), "刚刚");
    EXPECT_EQ(TimeUtil::getBeyondTimeLabel(120, 1), "2分钟前");
    EXPECT_EQ(TimeUtil::getBeyondTimeLabel(7'200, 1), "2小时前");
    EXPECT_EQ(TimeUtil::getBeyondTimeLabel(7'200, 2), "2小时");
}

// The stamina offers the client builds from pieces read as one sentence; the
// amount of stamina is put where the first "100" stands.
TEST_F(SampleUpperTextsTest, StaminaOffersReadAsOneSentence) {
    auto firstHundredAs = [](std::string text, const std::string& amount) {
        const size_t at = text.find("100");
        if (at != std::string::npos) text.replace(at, 3, amount);
        return text;
    };
    EXPECT_EQ(LanguageConfig::Get(1141) + "20" + LanguageConfig::substitute(1142, {Value(120)}),
              "花费20钻石恢复120点体力？");
    EXPECT_EQ(LanguageConfig::Get(1143) + "20" + firstHundredAs(LanguageConfig::Get(1144), "120"),
              "体力不足，是否花费20钻石恢复120点体力？");
    EXPECT_EQ(LanguageConfig::Get(1153) + "20" + firstHundredAs(LanguageConfig::Get(1154), "120"),
              "体力不足，是否花费20钻石恢复120点体力？");
    EXPECT_EQ(LanguageConfig::Get(1147) + "4" + LanguageConfig::Get(1148) + "2" + LanguageConfig::Get(1149),
              "今日购买体力次数已用完。VIP4每日可多购买2次。");
}

// Formats keep every placeholder the client fills, and only those.
TEST_F(SampleUpperTextsTest, FormatsKeepTheirPlaceholders) {
    const std::pair<int32_t, std::set<std::string>> formats[] = {
        {1142, {"{0}"}},
        {1244, {"{0}"}},
        {1283, {"{0}"}},
        {1289, {"{0}", "{1}"}},
        {1354, {"{1}"}},
        {1357, {"{0}", "{1}"}},
        {1613, {"{0}", "{1}"}},
        {1630, {"{0}", "{1}", "{2}", "{3}"}},
        {1631, {"{0}", "{1}"}},
        {1636, {"{0}", "{1}"}},
        {1666, {"{0}"}},
        {1667, {"{0}"}},
        {1685, {"{0}", "{1}", "{2}"}},
        {1689, {"{0}"}},
        {1690, {"{0}"}},
        {1698, {"{0}"}},
        {1710, {"{0}"}},
        {1712, {"{0}"}},
        {1718, {"{0}"}},
        {1739, {"{0}"}},
        {1756, {"{0}"}},
        {1771, {"{0}"}},
        {1783, {"{0}", "{1}"}},
        {1801, {"{0}"}},
        {1805, {"{0}"}},
        {1840, {"{0}", "{1}"}},
        {1843, {"{0}", "{1}", "{2}"}},
        {1858, {"{0}"}},
        {1872, {"{0}"}},
        {1878, {"{0}"}},
    };
    const std::regex placeholder(R"(\{\d+\})");
    for (const auto& [id, expected] : formats) {
        const std::string text = LanguageConfig::Get(id);
        std::set<std::string> found;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
            found.insert(it->str());
        EXPECT_EQ(found, expected) << id << " " << text;
    }
    EXPECT_EQ(LanguageConfig::substitute(1283, {Value("4~10")}), "第4~10名");
    EXPECT_EQ(LanguageConfig::substitute(1354, {Value(3), Value(3)}), "VIP3礼包");
}

}  // namespace
