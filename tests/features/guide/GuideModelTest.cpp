// The guide table and the account's progress file: the table's conversions,
// the states a login gives, the state rules, the trigger queries and the file
// byte for byte, damaged files included.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "features/guide/GameBase/NewerGuide/model/NewerGuideModel.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/support/FeatureStage.h"

namespace {

using ::common::Events::GameDispatcher;
using ::common::Events::MGEvents;
using GameBase::NewerGuide::model::GuideStatVo;
using GameBase::NewerGuide::model::NewerGuideModel;
using Ints = std::vector<int32_t>;

constexpr int32_t ACCOUNT = 4242;
// On disk these are the words 0, 1 and 2, in this order, as the expected files below spell out.
constexpr int32_t SLEEP = GuideStatVo::GUIDE_STAT_SLEEP, AWAKE = GuideStatVo::GUIDE_STAT_AWAKE,
                  DEAD = GuideStatVo::GUIDE_STAT_DEAD;

// Rows stand out of id order on purpose, so sorting shows. 20 and 30 share the CopyCounter trigger
// with thresholds 3 and 5. Row 40 names 99, which has no row, and 11 and 41 start asleep through
// isValid="0".
const char* const TABLE = R"(<root>
  <g id="30" type="1" isValid="1" birthTrigger="CopyCounter" birthTriggerV="5" InvalidWho="30"/>
  <g id="10" type="1" isValid="1" birthTrigger="PanelOpen" birthTriggerV="7" dieTrigger="click" dieTriggerV="target"
     TargetPos="10|20|30|40" HandDirPos="3|4|5" MaskAlpha="0.5" CursorName="hand" InvalidWho="10|20" ValidWho="20|11"/>
  <g id="11" type="2" isValid="0" birthTrigger="TimeAfLastEnd" lastId="10" TargetPos="1|2|3" HandDirPos="2"/>
  <g id="20" type="1" isValid="1" birthTrigger="CopyCounter" birthTriggerV="3"/>
  <g id="40" isValid="1" birthTrigger="LevelUp" birthTriggerV="8" InvalidWho="30|99"/>
  <g id="41" isValid="0" birthTrigger="LevelUp" birthTriggerV="1" InvalidWho="20"/>
</root>)";

// Builds the file's form: four bytes a word, highest byte first, with no separators. The cast to
// unsigned comes before the shift so that negative words give plain bits: 7 becomes 00 00 00 07
// and -5 becomes FF FF FF FB.
std::string bytesOf(const Ints& words) {
    std::string out;
    for (int32_t w : words)
        for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<char>((static_cast<uint32_t>(w) >> shift) & 0xFF));
    return out;
}

// Puts the table into the bundle and sets the account, but builds no model. A test can therefore
// still change the level or write a progress file before login() makes the model read them.
class GuideModel : public testsupport::FeatureStage {
protected:
    void SetUp() override {
        FeatureStage::SetUp();
        if (!ready()) return;
        bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + NewerGuideModel::TABLE_FILE, TABLE);
        Config::AccountInfo::id = ACCOUNT;
        // Level 1 is below row 40's threshold of 8, so 30 stays awake by default. It does reach
        // row 41's threshold of 1, but that row sleeps and so leaves 20 alone.
        Config::AccountInfo::level = 1;
    }
    void TearDown() override {
        // Released in reverse order of creation: the model was made after the base fixture's
        // SetUp, so it goes before the base TearDown.
        model.reset();
        FeatureStage::TearDown();
    }
    // The model has to exist before the notice is sent, since the notice is what makes it load. A
    // second call keeps the same model and loads again for whatever account id is set by then, so
    // earlier references stay valid until TearDown.
    NewerGuideModel& login() {
        if (!model) model = std::make_unique<NewerGuideModel>();
        GameDispatcher::sendNotify(MGEvents::EVENT_GAME_LOGINED_IN);
        return *model;
    }
    static std::string file() { return fileText(NewerGuideModel::progressPath()); }
    static void writeFile(const std::string& bytes) {
        std::string path = NewerGuideModel::progressPath();
        // An output stream creates no folders, and before a first login nothing has made this one.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // The unnamed stream closes at the end of the statement, so the bytes are in the file
        // before the login that reads them. Old content is truncated, and binary mode keeps a byte
        // of value 10 from being translated.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // An id without a state gives -1, which equals none of the three states, so a missing guide
    // fails the comparison instead of crashing the test. Needs a model, hence a login() first.
    int32_t state(int32_t id) const {
        const auto* s = model->stateOf(id);
        return s ? s->GuideStat : -1;
    }
    std::unique_ptr<NewerGuideModel> model;
};

TEST_F(GuideModel, TableRowsAreSortedAndConverted) {
    auto& m = login();
    // Fatal on purpose: the lines below index rows by position.
    ASSERT_EQ(m.rows().size(), 6u);
    Ints ids;
    for (const auto& r : m.rows()) ids.push_back(r->id);
    EXPECT_EQ(ids, (Ints{10, 11, 20, 30, 40, 41}));
    const auto& a = *m.rows()[0];
    EXPECT_EQ(a.TargetRect, runtime::Rectangle(10, 20, 30, 40));
    EXPECT_EQ((Ints{a.HandDir, a.HandX, a.HandY}), (Ints{3, 4, 5}));
    EXPECT_DOUBLE_EQ(a.MaskAlpha, 0.5);
    EXPECT_EQ(a.InvalidWho, (Ints{10, 20}));
    const auto& b = *m.rows()[1];
    // Three numbers are no rectangle; one hand number is the direction alone.
    EXPECT_EQ(b.TargetRect, runtime::Rectangle(0, 0, 1, 1));
    EXPECT_EQ((Ints{b.HandDir, b.HandX, b.HandY}), (Ints{2, 0, 0}));
    // A missing list converts to one 0, not to an empty list. No row here has the id 0, so that
    // entry hits nothing.
    EXPECT_EQ(b.InvalidWho, (Ints{0}));
    EXPECT_DOUBLE_EQ(b.MaskAlpha, 0);
    EXPECT_EQ(m.rows()[2]->HandDir, 0);
    // A piece that is no number becomes 0 and keeps its place, so the numbers after it do not
    // shift.
    EXPECT_EQ(NewerGuideModel::String2IntVec("4|x|-2"), (Ints{4, 0, -2}));
}

TEST_F(GuideModel, FirstLoginGivesInitialStatesAndWritesTheFile) {
    auto& m = login();
    EXPECT_TRUE(m.IsConfigInited);
    EXPECT_FALSE(m.IsNewGuideFinished());
    EXPECT_EQ((Ints{state(10), state(11), state(20), state(30), state(40), state(41)}),
              (Ints{AWAKE, SLEEP, AWAKE, AWAKE, AWAKE, SLEEP}));
    // The counter, then an id and a state for each row in id order: 13 words, 52 bytes.
    EXPECT_EQ(file(), bytesOf({0, 10, 1, 11, 0, 20, 1, 30, 1, 40, 1, 41, 0}));
}

TEST_F(GuideModel, ProgressFileRoundTripsByteForByte) {
    // File order is kept, ids no longer in the table stay, new rows are appended.
    const std::string saved = bytesOf({7, 20, 2, 99, 1, 10, 0});
    // Read as words: counter 7, then 20 dead, 99 awake and 10 asleep. The saved states differ from
    // the table's, where 10 and 20 begin awake, so a login that ignored the file would show.
    writeFile(saved);
    auto& m = login();
    EXPECT_EQ(m.copyCounter(), 7);
    EXPECT_EQ(state(20), DEAD);
    EXPECT_EQ(state(10), SLEEP);
    // Rows 11, 30, 40 and 41 had no pair yet. They follow in id order with their initial states,
    // and the 28 bytes saved before stay untouched in front.
    EXPECT_EQ(file(), saved + bytesOf({11, 0, 30, 1, 40, 1, 41, 0}));
    const std::string after = file();
    // The file now has a pair for every row, so another login must append nothing.
    login();
    EXPECT_EQ(file(), after);
}

TEST_F(GuideModel, DamagedFilesCountAsMissing) {
    // Three broken lengths: 3 bytes, too few for the counter; 8 bytes, an id without its state; 13
    // bytes, one more than a counter and a pair. The first string needs its explicit length
    // because its bytes start with zeros. Counter 5 and state 2 must not survive, even where their
    // words are whole.
    for (const std::string& bad : {std::string("\0\0\x01", 3), bytesOf({5, 10}), bytesOf({5, 10, 2}) + "x"}) {
        writeFile(bad);
        auto& m = login();
        EXPECT_EQ(m.copyCounter(), 0) << bad.size();
        EXPECT_EQ(state(10), AWAKE) << bad.size();
        EXPECT_EQ(file().size(), 4u + 8u * 6u) << bad.size();
    }
    // A counter with no pairs is a whole file, not a damaged one: 3 is kept and the six rows are
    // added, giving 4 + 8 * 6 = 52 bytes.
    writeFile(bytesOf({3}));
    login();
    EXPECT_EQ(model->copyCounter(), 3);
    EXPECT_EQ(file().size(), 4u + 8u * 6u);
}

// What an edited file (or a table that lost a guide) says cannot keep the guide open
// for ever or overflow the counter.
TEST_F(GuideModel, EditedFilesNeitherOverflowNorKeepTheGuideOpen) {
    const Ints allDead = {10, 2, 11, 2, 20, 2, 30, 2, 40, 2, 41, 2};
    // Lays out the counter, the six dead pairs and then the extra words, so a tail can repeat an
    // id that already came.
    auto with = [&](int32_t counter, Ints tail) {
        Ints words = {counter};
        words.insert(words.end(), allDead.begin(), allDead.end());
        words.insert(words.end(), tail.begin(), tail.end());
        return bytesOf(words);
    };
    struct Case {
        const char* what;
        std::string file;
        int32_t counter;
        bool finished;
        std::string saved;
    };
    // For a repeated id the last state wins, but the pair keeps its first place and is written
    // once. In the rows below substr(4) cuts off the counter, and substr(12) also the pair of
    // guide 10, so that another pair can be put in front.
    const Case cases[] = {
        {"every guide dead", with(2, {}), 2, true, with(2, {})},
        {"a guide the table lacks", with(2, {99, 1}), 2, true, with(2, {99, 1})},
        {"a guide twice, dead the second time", bytesOf({2, 10, 1}) + with(2, {}).substr(4), 2, true, with(2, {})},
        {"a guide twice, awake the second time", with(2, {10, 1}), 2, false, bytesOf({2, 10, 1}) + with(2, {}).substr(12)},
        {"a negative counter", with(-5, {}), 0, true, with(0, {})},
    };
    // One model serves all the cases, so each login also has to replace the states left by the
    // case before.
    for (const Case& c : cases) {
        writeFile(c.file);
        auto& m = login();
        EXPECT_EQ(m.IsNewGuideFinished(), c.finished) << c.what;
        EXPECT_EQ(m.copyCounter(), c.counter) << c.what;
        EXPECT_EQ(file(), c.saved) << c.what;
    }

    // The counter at its largest stays there.
    writeFile(with(INT32_MAX, {}));
    auto& m = login();
    // One more than INT32_MAX would be signed overflow, which C++ leaves undefined, so the count
    // has to stop here rather than wrap to a negative number.
    m.IncrPassedCopy();
    EXPECT_EQ(m.copyCounter(), INT32_MAX);
    EXPECT_EQ(file().substr(0, 4), bytesOf({INT32_MAX}));
}

TEST_F(GuideModel, StateRulesAndLevelRows) {
    // Set before the login, because the login is what applies the level rows.
    Config::AccountInfo::level = 8;
    auto& m = login();
    // Row 40 applies at level 8 and kills 30; 41 is asleep and kills nothing.
    EXPECT_EQ(state(30), DEAD);
    EXPECT_EQ(state(20), AWAKE);
    // Dead first, then woken: a guide in both lists stays dead.
    m.ChgGuideStat(Ints{10, 20}, DEAD);
    // Of the three, only 11 changes: it was asleep and wakes. 20 is already dead and cannot come
    // back, and 77 is not in the table.
    m.ChgGuideStat(Ints{20, 11, 77}, AWAKE);
    EXPECT_EQ((Ints{state(10), state(11), state(20)}), (Ints{DEAD, AWAKE, DEAD}));
    // An unknown id is ignored in the single form too; neither 123 nor 77 turns up in the file
    // compared below.
    m.ChgGuideStat(123, AWAKE);
    EXPECT_FALSE(m.IsNewGuideFinished());
    // The sleeping 41 has to die as well: a guide that is merely asleep still counts as
    // unfinished.
    m.ChgGuideStat(Ints{11, 40, 41}, DEAD);
    EXPECT_TRUE(m.IsNewGuideFinished());
    EXPECT_EQ(file(), bytesOf({0, 10, 2, 11, 2, 20, 2, 30, 2, 40, 2, 41, 2}));
}

TEST_F(GuideModel, TriggerQueriesAndTheDungeonCounter) {
    auto& m = login();
    // Fatal, since the next line reads through the returned row.
    ASSERT_TRUE(m.GetNextGuideByPanelKey(7));
    EXPECT_EQ(m.GetNextGuideByPanelKey(7)->id, 10);
    EXPECT_FALSE(m.GetNextGuideByPanelKey(8));
    EXPECT_FALSE(m.GetNext_TrgedByEnd(10));  // 11 sleeps
    m.ChgGuideStat(11, AWAKE);
    EXPECT_EQ(m.GetNext_TrgedByEnd(10)->id, 11);
    std::vector<int32_t> raised;
    runtime::Subscriptions subs;
    // The listener writes to a local vector. That vector is declared before the subscriptions, so
    // it outlives them when the test ends.
    subs += GameDispatcher::addNotify(MGEvents::GUIDE_TRIGGER_ENDnCOPY, runtime::Listener([&raised](runtime::Event* e) {
                                          auto* p = dynamic_cast<::common::Events::ParamEvent*>(e);
                                          auto row = p->param.unbox<NewerGuideModel::Row>();
                                          // An event that carries no row is recorded as -1, which
                                          // makes the comparison below fail with a readable value.
                                          raised.push_back(row ? (*row)->id : -1);
                                      }));
    // The count runs from 1 to 6. At 1 and 2 no threshold is reached and no event is raised. At 5
    // and 6 row 30 qualifies as well, but 20 is picked before it.
    for (int i = 0; i < 6; ++i) m.IncrPassedCopy();
    // From 3 on row 20 (threshold 3) answers; at 6 the lower id still comes first.
    EXPECT_EQ(raised, (Ints{20, 20, 20, 20}));
    EXPECT_EQ(file().substr(0, 4), bytesOf({6}));
    m.ChgGuideStat(20, DEAD);
    // With 20 dead, the count of 6 still reaches row 30's threshold of 5, so the query moves on to
    // that row.
    EXPECT_EQ(m.GetNextTypeCopyEnd()->id, 30);
}

TEST_F(GuideModel, AnotherAccountReadsItsOwnFile) {
    // No save call follows: the change must already be in the file, because the last login below
    // reads it back.
    login().ChgGuideStat(10, DEAD);
    Config::AccountInfo::id = ACCOUNT + 1;
    // The account id selects the file. This account has none yet, so 10 gets its table state and
    // not the death recorded for the other one.
    login();
    EXPECT_EQ(state(10), AWAKE);
    Config::AccountInfo::id = ACCOUNT;
    login();
    EXPECT_EQ(state(10), DEAD);
}

}  // namespace
