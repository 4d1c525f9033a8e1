/*
 * Checks how binary config tables become typed records, and how the text table answers lookups,
 * including when entries or whole files are missing or damaged. Each table is written into the
 * temporary bundle and then read through the same entry points the program uses:
 * ConfigProcessor::InitConfig for records and the static LanguageConfig for texts. The text table
 * is shared static state that CoreEnv drops before each test. A failed load of it is remembered
 * too, so a file has to be installed before the first lookup or the table loaded again.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "core/Config/ConfigDictionary.h"
#include "core/Config/ConfigProcessor.h"
#include "core/Config/LanguageConfig.h"
#include "platform/runtime/filesystem/FileStream.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/RecordDefine.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/utils/Amf3.h"
#include "tests/core/CoreEnv.h"
#include "tests/support/TestEnv.h"

using Config::ConfigDictionary;
using Config::ConfigProcessor;
using Config::LanguageConfig;
using runtime::Value;

namespace {
class ItemRow : public runtime::Record {
public:
    // The defaults tell two cases apart: a member that is absent keeps -1 or "none", while a value
    // that is present but not a number turns level into 0.
    VELMORA_RECORD(ItemRow,
        (int32_t, id),
        (std::string, name, "none"),
        (int32_t, level, -1))
};
VELMORA_DEFINE_RECORDS(ItemRow)

std::string fixture(const std::string& name) {
    // Binary mode keeps the table's bytes unchanged. A fixture that cannot be opened gives an
    // empty string here, not an error.
    std::ifstream in(testsupport::fixturePath("amf3/" + name), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class Tables : public CoreEnv {
protected:
    void install(const std::string& path, const std::string& content) { bundle.write(path, content); }
};
}  // namespace

TEST_F(Tables, RecordsAreBuiltOnFirstUseFromAHandWrittenTable) {
    install("Assets/Config/BIN/LoadJIT/items.cfg", fixture("items.cfg"));
    auto table = ConfigProcessor::InitConfig<ItemRow>("Assets/Config/BIN/LoadJIT/items.cfg");
    EXPECT_TRUE(table->OriginalDict()->get(Value(7)).isMap());  // raw until asked for

    auto sword = table->GetItemAs<ItemRow>(7);
    ASSERT_TRUE(sword);
    EXPECT_EQ(sword->name, "sword");
    // The fraction is cut, not rounded: 12.7 gives 12 where rounding would give 13.
    EXPECT_EQ(sword->level, 12);  // "12.7" into an int field
    // The same pointer comes back because the first call stored its record in the table. That is
    // also why the log below holds one set of lines after two lookups.
    EXPECT_EQ(table->GetItemAs<ItemRow>(7), sword);
    EXPECT_EQ(logLines, (std::vector<std::string>{"id:'7'", "level:'12.7'", "name:'sword'"}));  // "extra" dropped

    auto eight = table->GetItemAs<ItemRow>(8);  // stored under the text "8"
    ASSERT_TRUE(eight);
    EXPECT_EQ(eight->level, 0);  // "word"
    EXPECT_EQ(eight->name, "none");  // no such member: the default stays

    // A weak pointer leaves the dictionary as the holder of the raw array, so the check below can
    // see it released once the records take its place.
    std::weak_ptr<runtime::Array> rawNine = table->OriginalDict()->get(Value(9)).getArray();
    Value nine = table->GetItem(9);
    ASSERT_EQ(nine.length(), 2u);
    EXPECT_EQ(nine.at(1).as<ItemRow>()->name, "b");
    EXPECT_TRUE(rawNine.expired());  // the raw objects are let go
    EXPECT_EQ(table->GetItem(9).getArray(), nine.getArray());

    // An empty list stays an array of length 0, while the ids in the loop below give null without
    // throwing.
    Value ten = table->GetItem(10);
    EXPECT_TRUE(ten.isArray());
    EXPECT_EQ(ten.length(), 0u);
    for (int32_t id : {11, 12, 13, 99}) EXPECT_TRUE(table->GetItem(id).isNull()) << id;
}

TEST_F(Tables, SharedRawDataStaysWholeAndTextFieldsStayBounded) {
    // Ids 1 and 2 share one raw array (the encoder writes the second as a
    // reference); id 3's name is an array sharing itself 2^19 times.
    Value rows = Value::array({Value::object({{"name", "a"}}), Value::object({{"name", "b"}})});
    Value nest = Value::array({std::string(100, 'w')});
    // Each round doubles the text but adds just one small array. After 19 rounds there are 524,288
    // leaves of 100 characters, so joining them with commas would take about 53 million
    // characters.
    for (int i = 0; i < 19; ++i) nest = Value::array({nest, nest});
    auto dict = std::make_shared<runtime::Dictionary>();
    dict->set(Value(1), rows);
    dict->set(Value(2), rows);
    dict->set(Value(3), Value::object({{"name", nest}}));
    runtime::ByteArray bytes;
    runtime::writeObject(bytes, Value(dict));
    // A size this small proves the encoder wrote repeated arrays as references, so the reader
    // really meets shared data.
    ASSERT_LT(bytes.length(), 4096u);
    install("Assets/Config/BIN/LoadJIT/shared.cfg", bytes.toString());
    std::vector<std::string> traced;
    runtime::setTraceHandler([&](const std::string& line) { traced.push_back(line); });

    auto table = ConfigProcessor::InitConfig<ItemRow>("Assets/Config/BIN/LoadJIT/shared.cfg");
    // Converting id 1 must not change the raw array in place, or id 2 would find finished records
    // where it expects raw objects.
    for (int32_t id : {1, 2}) {
        Value records = table->GetItem(id);
        ASSERT_EQ(records.length(), 2u) << id;
        EXPECT_EQ(records.at(1).as<ItemRow>()->name, "b") << id;
    }
    auto three = table->GetItemAs<ItemRow>(3);
    ASSERT_TRUE(three);
    EXPECT_LE(three->name.size(), Value::MAX_TEXT_BYTES);
    // The first 101 characters are one whole leaf and the comma after it, so the bounded text
    // keeps the beginning of the joined text.
    EXPECT_EQ(three->name.substr(0, 101), std::string(100, 'w') + ",");
    EXPECT_FALSE(traced.empty());
}

TEST_F(Tables, EagerConversionAndDamagedTables) {
    install("Assets/Config/BIN/LoadJIT/items.cfg", fixture("items.cfg"));
    // With true, the records are built while loading: entry 7 is already an ItemRow before any
    // GetItem call, whereas in the first test it was still a map.
    auto table = ConfigProcessor::InitConfig<ItemRow>("Assets/Config/BIN/LoadJIT/items.cfg", true);
    EXPECT_TRUE(table->OriginalDict()->get(Value(7)).as<ItemRow>() != nullptr);

    std::string bytes = fixture("items.cfg");
    struct Case {
        const char* what;
        std::string content;
    };
    // The truncated case is the first 40 bytes of the table that has just loaded, so it starts
    // correctly and then runs out of data.
    const Case cases[] = {{"truncated", bytes.substr(0, 40)}, {"not a dictionary", "\x06\x05hi"}, {"empty", ""}};
    for (const Case& c : cases) {
        std::string path = std::string("Assets/Config/BIN/LoadJIT/bad-") + c.what + ".cfg";
        bundle.write(path, c.content);
        EXPECT_THROW(ConfigProcessor::InitConfig<ItemRow>(path), runtime::Error) << c.what;
    }
    // A missing file raises the same error type as a damaged one, so a caller can handle both with
    // one catch.
    EXPECT_THROW(ConfigProcessor::InitConfig<ItemRow>("Assets/Config/BIN/LoadJIT/missing.cfg"), runtime::Error);
}

TEST_F(Tables, TextTableGivesTextsWithPlaceholdersFilled) {
    install("Assets/Config/BIN/LoadJIT/lang.cfg", fixture("lang.cfg"));
    EXPECT_EQ(LanguageConfig::Get(1), "Lv{0}/{1}");
    EXPECT_EQ(LanguageConfig::Get(1133), "loaded ");  // stored under a text key
    // An unknown number gives a single space, which keeps it distinct from a known entry whose
    // text is empty.
    EXPECT_EQ(LanguageConfig::Get(404), " ");
    EXPECT_EQ(LanguageConfig::Get(3), "");  // an entry without text
    struct Case {
        int32_t number;
        runtime::Array args;
        std::string out;
    };
    // Arguments are filled in by index, one after the other, at every place the placeholder
    // occurs. With "{1}" and 7, "Lv{0}/{1}" first becomes "Lv{1}/{1}" and then "Lv7/7". A single
    // array argument is spread into its elements, and a placeholder without an argument stays.
    // Dollar patterns in an argument are expanded: "$$" gives "$" and "$&" gives the matched
    // "{0}".
    const Case cases[] = {
        {1, {5, 10}, "Lv5/10"},
        {1, {Value::array({5, 10})}, "Lv5/10"},
        {1, {5}, "Lv5/{1}"},
        {1, {"{1}", 7}, "Lv7/7"},  // a placeholder brought in by an earlier argument
        {2, {2.5}, "2.5 and 2.5"},
        {404, {1}, " "},
        {3, {1}, ""},
        {5, {"$$ and $&"}, "cost $ and {0}$"},
    };
    for (const Case& c : cases) EXPECT_EQ(LanguageConfig::substitute(c.number, c.args), c.out) << c.out;
}

TEST_F(Tables, AMissingTextIsTracedOnceAndKept) {
    install("Assets/Config/BIN/LoadJIT/lang.cfg", fixture("lang.cfg"));
    // The record of missing numbers is static and SetUp does not call this. A number noted by an
    // earlier test would otherwise not be traced again.
    LanguageConfig::forgetMissing();
    std::vector<std::string> traced;
    auto previous = runtime::setTraceHandler([&](const std::string& line) { traced.push_back(line); });
    // Asked every frame, by both readers; texts the table has, even empty ones, are not missing.
    for (int frame = 0; frame < 3; ++frame) {
        LanguageConfig::Get(1127);
        LanguageConfig::substitute(404, {1});
        LanguageConfig::Get(1);
        LanguageConfig::Get(3);
    }
    runtime::setTraceHandler(previous);
    // Six failed lookups leave two lines, in the order they were asked, while the set below is
    // sorted by number.
    EXPECT_EQ(traced, (std::vector<std::string>{"[Lang] No text 1127 in lang.cfg", "[Lang] No text 404 in lang.cfg"}));
    EXPECT_EQ(LanguageConfig::missingNumbers(), (std::set<int32_t>{404, 1127}));
    LanguageConfig::forgetMissing();
    EXPECT_TRUE(LanguageConfig::missingNumbers().empty());
}

TEST_F(Tables, TextTableLocalCopyFirstAndAMissingTableIsReadOnceUntilLoadedAgain) {
    std::vector<std::string> traced;
    auto previous = runtime::setTraceHandler([&](const std::string& line) { traced.push_back(line); });
    // The counter runs on across tests, so only differences count. One load may try several
    // places, hence its reads are measured instead of assumed to be 1.
    const uint64_t readsBefore = runtime::FileStream::readsTried();
    EXPECT_THROW(LanguageConfig::Get(1), std::exception);
    const uint64_t readsOfOneLoad = runtime::FileStream::readsTried() - readsBefore;
    EXPECT_GE(readsOfOneLoad, 1u);
    // Every text of a frame asks again: the failure is repeated, the file not read.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_THROW(LanguageConfig::Get(1), std::exception);
        EXPECT_THROW(LanguageConfig::substitute(2, {1}), std::exception);
        // Get and substitute pass the failure on, but textOrNumber and appendText show the number
        // in brackets, so a caller of these two needs no catch.
        EXPECT_EQ(LanguageConfig::textOrNumber(1136), "[1136]");
        std::string line = "A ";
        LanguageConfig::appendText(line, 1136);
        EXPECT_EQ(line, "A [1136]");
    }
    EXPECT_EQ(runtime::FileStream::readsTried() - readsBefore, readsOfOneLoad);
    runtime::setTraceHandler(previous);
    // Thirteen lookups have failed by now, yet the unreadable table was reported once.
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_NE(traced[0].find("lang.cfg cannot be read"), std::string::npos);

    // A table that arrives later is used once the table is loaded again.
    install("Assets/Config/BIN/LoadJIT/lang.cfg", fixture("lang.cfg"));
    // The file exists now, but the remembered failure still answers until Init reads the table
    // again.
    EXPECT_THROW(LanguageConfig::Get(2), std::exception);
    LanguageConfig::Init();
    EXPECT_EQ(LanguageConfig::Get(2), "{0} and {0}");
    EXPECT_EQ(LanguageConfig::textOrNumber(2), "{0} and {0}");
    std::string line = "A ";
    LanguageConfig::appendText(line, 2);
    EXPECT_EQ(line, "A {0} and {0}");

    // A copy in the local store wins over the bundle's.
    std::string local = fixture("lang.cfg");
    // The replacement has the same 7 characters as "loaded ", so the lengths stored in the binary
    // table still fit.
    local.replace(local.find("loaded "), 7, "LOCAL!!");
    user.write(userRel("Assets/Config/BIN/LoadJIT/lang.cfg"), local);
    // Dropping the loaded table makes the next Get read again, and this time it finds the local
    // copy.
    LanguageConfig::_langCfgDic.reset();
    EXPECT_EQ(LanguageConfig::Get(1133), "LOCAL!!");
}
