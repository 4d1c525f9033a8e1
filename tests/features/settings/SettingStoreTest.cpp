// The local settings store over a temporary data folder: what each file content
// reads as, what a change writes and announces, the per-account record's AMF3
// form, and message 104 of the first head-id read.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "features/settings/Module/setting/model/SettingDefine.h"
#include "features/settings/Module/setting/model/SettingFiles.h"
#include "features/settings/Module/setting/model/SettingManager.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/utils/Amf3.h"
#include "platform/runtime/utils/ByteArray.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/features/settings/support/SettingsEnv.h"
#include "tests/support/LoopWait.h"

using Module::setting::model::SettingDefine;
using Module::setting::model::SettingManager;
using testsupport::runLoopUntil;

namespace {

using Bytes = std::vector<uint8_t>;

// Head id 1001 as the runtime writes the record.
const Bytes kRecord1001 = {0x0A, 0x0B, 0x01, 0x0D, 'h', 'e', 'a', 'd', 'I', 'd', 0x04, 0x87, 0x69, 0x01};

// Both vectors get exactly one entry per announcement, so readBack[i] is what the listener saw
// while heard[i] was being announced. The subscription is made for each test after the base setup.
class SettingStore : public settingstest::SettingsEnv {
protected:
    void SetUp() override {
        SettingsEnv::SetUp();
        subs += common::Events::GameDispatcher::addNotify(
            common::Events::MGEvents::EVENT_SYSTEM_SET_CHANGE, runtime::Listener([this](common::Events::ParamEvent* e) {
                // The head id is not looked up here. A 0 stands in for it, so that the two vectors
                // keep the same indexes.
                std::string key = e->param.get("key").toString();
                // What a listener reads back at the moment of the announcement.
                readBack.push_back(key == SettingDefine::HEAD_ID ? 0
                                                                 : SettingManager::getInstance().getSettingValue(key));
                heard.emplace_back(key, e->param.get("value").toInt());
            }));
    }
    // The listener captures this fixture, so it is dropped before the base teardown and nothing
    // announced during that teardown reaches the vectors.
    void TearDown() override {
        subs.clear();
        SettingsEnv::TearDown();
    }

    std::vector<std::pair<std::string, int32_t>> heard;
    std::vector<int32_t> readBack;
    runtime::Subscriptions subs;
};

// Each byte of the file is one key's value, read as a signed byte: 0xC8 is 200, which gives 200 -
// 256 = -56. A key whose byte is absent reads 1, so the three-byte case gives -1, 1, -1 and then
// three ones. Bytes after the sixth are ignored.
TEST_F(SettingStore, FileContentsGiveTheValuesOfTheSixKeys) {
    struct Case {
        const char* name;
        std::optional<Bytes> file;
        std::vector<int32_t> values;  // v, ve, t, jn, ay, yld
    };
    // The missing case has to stay first: later cases write the file, and nothing in the loop
    // deletes it again.
    const std::vector<Case> cases = {
        {"missing", std::nullopt, {1, 1, 1, 1, 1, 1}},
        {"empty", Bytes{}, {1, 1, 1, 1, 1, 1}},
        {"short", Bytes{0xFF, 0x01, 0xFF}, {-1, 1, -1, 1, 1, 1}},
        {"six", Bytes{0x01, 0xFF, 0x01, 0xFF, 0x00, 0x03}, {1, -1, 1, -1, 0, 3}},
        {"long", Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x7F, 0x80}, {-1, -1, -1, -1, -1, 2}},
        {"negative bytes", Bytes{0x80, 0xC8, 0xFE, 0x7F, 0x01, 0x01}, {-128, -56, -2, 127, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The store keeps what it has read, so without a new one each later case would still see
        // the values of the first.
        freshStore();
        if (c.file) writeData(SettingDefine::SOPATH, *c.file);
        auto& store = SettingManager::getInstance();
        std::vector<int32_t> values;
        for (const char* key : SettingDefine::K_VALUES) values.push_back(store.getSettingValue(key));
        EXPECT_EQ(values, c.values);
        // An unknown key reads 0, while a known key without a byte reads 1.
        EXPECT_EQ(store.getSettingValue("other"), 0);
        EXPECT_EQ(store.getSettingValue(""), 0);
    }
}

// The starting file is two bytes too long on purpose, to show that a write gives exactly six bytes
// whatever was there before.
TEST_F(SettingStore, AChangeWritesSixBytesThenAnnouncesTheReadableValue) {
    writeData(SettingDefine::SOPATH, Bytes{0xFF, 0x01, 0xFF, 0x01, 0x01, 0x02, 0x09, 0x09});
    auto& store = SettingManager::getInstance();
    ASSERT_EQ(store.getSettingValue("v"), -1);

    store.changeSettingData("jn", -1);
    // jn is the fourth key, so only the fourth byte turns from 0x01 to 0xFF; the other five keep
    // what the file held.
    EXPECT_EQ(readData(SettingDefine::SOPATH), (Bytes{0xFF, 0x01, 0xFF, 0xFF, 0x01, 0x02}));  // the tail dropped
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], (std::pair<std::string, int32_t>{"jn", -1}));
    // The listener already read -1 during the announcement, so the new value must be in memory
    // before the event goes out.
    EXPECT_EQ(readBack[0], -1);

    // A value is kept as its low byte on disk, whole in memory until the next start.
    store.changeSettingData("yld", 200);
    // 200 is 0xC8 and fits the byte, but the byte is signed when read back. That is why the same
    // setting is 200 until the restart below and -56 after it.
    EXPECT_EQ(readData(SettingDefine::SOPATH), (Bytes{0xFF, 0x01, 0xFF, 0xFF, 0x01, 0xC8}));
    EXPECT_EQ(store.getSettingValue("yld"), 200);
    freshStore();
    EXPECT_EQ(SettingManager::getInstance().getSettingValue("yld"), -56);
}

// With no file the other five keys are written with their default of 1, so the first change
// produces a full six-byte file and not only the changed byte.
TEST_F(SettingStore, OnAFreshDeviceTheFirstChangeCreatesTheFile) {
    auto& store = SettingManager::getInstance();
    store.changeSettingData("v", SettingDefine::STATE_UNSELECT);
    EXPECT_EQ(readData(SettingDefine::SOPATH), (Bytes{0xFF, 0x01, 0x01, 0x01, 0x01, 0x01}));
    EXPECT_EQ(store.getSettingValue("v"), -1);
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, int32_t>>{{"v", -1}}));

    // A key outside the six keeps the file's values and is still kept and announced.
    store.changeSettingData("zz", 5);
    EXPECT_EQ(readData(SettingDefine::SOPATH), (Bytes{0xFF, 0x01, 0x01, 0x01, 0x01, 0x01}));
    EXPECT_EQ(store.getSettingValue("zz"), 5);
    EXPECT_EQ(heard.back(), (std::pair<std::string, int32_t>{"zz", 5}));
}

// Reads and saves are counted per path, so the numbers below concern the six-value file alone.
TEST_F(SettingStore, FilesAreReadOnceAndWrittenOnlyOnChange) {
    // The counting access has to be in place before the first value is asked for, otherwise the
    // one read would go uncounted.
    auto files = countFiles();
    auto& store = SettingManager::getInstance();
    for (int i = 0; i < 100; ++i) store.getSettingValue("jn");
    // This second way of reading is served by the same single file read.
    store.getHardSettingValue("ve");
    EXPECT_EQ(files->reads[SettingDefine::SOPATH], 1);
    EXPECT_EQ(files->saves[SettingDefine::SOPATH], 0);
    store.changeSettingData("t", -1);
    store.changeSettingData("t", -1);  // same bytes: announced, not written again
    EXPECT_EQ(files->reads[SettingDefine::SOPATH], 1);
    EXPECT_EQ(files->saves[SettingDefine::SOPATH], 1);
    // Both changes to t are announced although only the first was saved: listeners hear about
    // calls, not about differences.
    EXPECT_EQ(heard.size(), 2u);
}

// An integer in the record is the marker 0x04 followed by groups of seven bits, high group first.
// 1001 is 7 * 128 + 105, so it is written 0x87 (7 with the continuation bit) and 0x69 (105). 5
// needs the single byte 0x05, which makes the second file one byte shorter.
TEST_F(SettingStore, TheRecordRoundTripsItsAmf3Form) {
    Config::AccountInfo::id = 7;
    // The account's own icon differs from the stored id, so a result of 1001 can only come from
    // the file.
    Config::AccountInfo::headIcon = 3;
    writeData("settingData/7set.o", kRecord1001);
    auto& store = SettingManager::getInstance();
    EXPECT_EQ(store.getHardInfoValue(SettingDefine::HEAD_ID).toInt(), 1001);

    store.changeSettingInfo(SettingDefine::HEAD_ID, runtime::Value(1001));
    // Storing the id that is already there must leave the file identical byte for byte.
    EXPECT_EQ(readData("settingData/7set.o"), kRecord1001);
    store.changeSettingInfo(SettingDefine::HEAD_ID, runtime::Value(5));
    EXPECT_EQ(readData("settingData/7set.o"),
              (Bytes{0x0A, 0x0B, 0x01, 0x0D, 'h', 'e', 'a', 'd', 'I', 'd', 0x04, 0x05, 0x01}));
    freshStore();
    EXPECT_EQ(SettingManager::getInstance().getHardInfoValue(SettingDefine::HEAD_ID).toInt(), 5);
}

// A record the store reads is one it writes so that the next start reads it again.
TEST_F(SettingStore, ARecordItReadsSurvivesAWriteAndTheNextStart) {
    // Encodes with the runtime's own writer, so a case can state a value without spelling out its
    // bytes.
    auto encoded = [](const runtime::Value& v) {
        runtime::ByteArray b;
        runtime::writeObject(b, v);
        return b.data();
    };
    struct Case {
        const char* name;
        Bytes file;
    };
    // In the second case the object takes 4094 bytes: three to open it, two for the key x, three
    // for the string's marker and length, 4085 for the text and one to close. Adding headId with
    // the value 9 takes nine more, for 4103.
    const std::vector<Case> cases = {
        // {headId: 5, z: [[[1]]], a: [ref z]}: written back, z sits inside a, one level deeper.
        {"a shared member met again deeper",
         {0x0A, 0x0B, 0x01, 0x0D, 'h', 'e', 'a', 'd', 'I', 'd', 0x04, 0x05, 0x03, 'z', 0x09, 0x03, 0x01, 0x09, 0x03,
          0x01, 0x09, 0x03, 0x01, 0x04, 0x01, 0x03, 'a', 0x09, 0x03, 0x01, 0x09, 0x02, 0x01}},
        // Within the record's byte budget until the head id is added.
        {"another member filling the budget", encoded(runtime::Value::object({{"x", std::string(4085, 'q')}}))},
        {"the record as the runtime writes it", kRecord1001},
    };
    // Each case takes the next account number, 41 to 43, and so has a record file of its own.
    int account = 40;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshStore();
        Config::AccountInfo::id = ++account;
        Config::AccountInfo::headIcon = 3;
        writeData("settingData/" + std::to_string(account) + "set.o", c.file);
        // The result is dropped. The read comes first so that the change below is made to a record
        // the store has already taken from the file.
        SettingManager::getInstance().getHardInfoValue("");
        SettingManager::getInstance().changeSettingInfo(SettingDefine::HEAD_ID, runtime::Value(9));
        // With a new store the 9 can only come from the file just written.
        freshStore();
        EXPECT_EQ(SettingManager::getInstance().getHardInfoValue(SettingDefine::HEAD_ID).toInt(), 9);
    }
}

// The connection must exist before headId() is first called, since that call is what sends the
// message. The second call returns the same id and must neither send nor announce again.
TEST_F(SettingStore, TheFirstHeadIdReadSendsTheStoredIdOnce) {
    ASSERT_TRUE(connect());
    Config::AccountInfo::id = 7;
    Config::AccountInfo::headIcon = 3;
    writeData("settingData/7set.o", kRecord1001);
    auto& store = SettingManager::getInstance();
    EXPECT_EQ(store.headId(), 1001);
    EXPECT_EQ(store.headId(), 1001);
    ASSERT_TRUE(runLoopUntil([&] { return !session().peer().received().empty(); }));
    // The condition never holds, so the loop runs for the whole period. This gives a wrongly
    // repeated message time to arrive before the ids are compared.
    runLoopUntil([] { return false; }, 50);
    EXPECT_EQ(session().peer().receivedIds(), std::vector<uint16_t>{104});
    // The id travels as two bytes, high byte first: 3 * 256 + 233 = 1001.
    EXPECT_EQ(session().peer().received()[0].body, (Bytes{0x03, 0xE9}));
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, int32_t>>{{"headId", 1001}}));
}

// For each unusable file, the first headId() falls back to the account's icon, 6, writes a new
// record with it and sends it. The damaged bytes are replaced as a whole.
TEST_F(SettingStore, AnAccountWithoutARecordStoresAndSendsItsDefault) {
    ASSERT_TRUE(connect());
    struct Case {
        const char* name;
        std::optional<Bytes> file;
    };
    // A file that does not decode into a record counts as none; nothing of it is sent.
    const std::vector<Case> cases = {
        {"missing", std::nullopt},
        {"empty", Bytes{}},
        {"truncated", Bytes{0x0A, 0x0B, 0x01, 0x0D, 'h', 'e'}},
        {"not an object", Bytes{0x04, 0x87, 0x69}},
        {"huge string length", Bytes{0x06, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"typed object", Bytes{0x0A, 0x0B, 0x09, 'E', 'v', 'i', 'l', 0x01}},
    };
    int account = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The connection is shared by all cases, so what the peer and the listener got before is
        // cleared; otherwise index 0 would still show the first case.
        session().peer().clearReceived();
        heard.clear();
        // The store is not made anew in this loop. The changed account id alone has to lead it to
        // another record.
        Config::AccountInfo::id = ++account;
        Config::AccountInfo::headIcon = 6;
        const std::string path = "settingData/" + std::to_string(account) + "set.o";
        if (c.file) writeData(path, *c.file);
        auto& store = SettingManager::getInstance();
        EXPECT_EQ(store.headId(), 6);
        EXPECT_EQ(readData(path), (Bytes{0x0A, 0x0B, 0x01, 0x0D, 'h', 'e', 'a', 'd', 'I', 'd', 0x04, 0x06, 0x01}));
        ASSERT_TRUE(runLoopUntil([&] { return !session().peer().received().empty(); }));
        EXPECT_EQ(session().peer().received()[0].id, 104);
        EXPECT_EQ(session().peer().received()[0].body, (Bytes{0x00, 0x06}));
        // Storing the default brings a second announcement: an account that has a record is
        // announced once for the same first read.
        EXPECT_EQ(heard, (std::vector<std::pair<std::string, int32_t>>{{"headId", 6}, {"headId", 6}}));
    }
}

// No connection is made here, so this also runs headId() and setHeadId() without a session.
TEST_F(SettingStore, EachAccountKeepsItsOwnHeadPicture) {
    auto& store = SettingManager::getInstance();
    Config::AccountInfo::id = 1;
    Config::AccountInfo::headIcon = 2;
    EXPECT_EQ(store.headId(), 2);
    store.setHeadId(4);

    // Another account logs in without a logout in between: its own record, not the last one's.
    Config::AccountInfo::id = 9;
    Config::AccountInfo::headIcon = 7;
    EXPECT_EQ(store.headId(), 7);

    Config::AccountInfo::id = 1;
    // Clearing empties only the memory. The 4 must then come from the file of account 1, because
    // the icon in AccountInfo is still the 7 of the other account.
    store.clearPrivateInfo();
    EXPECT_FALSE(store.hasInfo());
    EXPECT_EQ(store.headId(), 4);
    EXPECT_EQ(readData("settingData/9set.o").back(), 0x01);
}

}  // namespace
