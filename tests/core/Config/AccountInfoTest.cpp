/*
 * Checks how the account fields travel between static memory, the compressed cookie file and the
 * credential storage. The fields and the flag that marks the file as read are static, so the
 * fixture clears them before each test, which acts like a fresh start of the program. Tests either
 * save and inspect the bytes, or write a record by hand and read it. The password is followed
 * separately, since it belongs in the credential storage and not in the file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "platform/runtime/utils/Amf3.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/system/CredentialStore.h"
#include "tests/core/CoreEnv.h"

using Config::AccountInfo;
using runtime::ByteArray;
using runtime::Value;

namespace {
class Account : public CoreEnv {
protected:
    void SetUp() override {
        CoreEnv::SetUp();
        forgetFields();
    }
    // Clearing _hasInit matters as much as clearing the values: while it is set, readSDCard leaves
    // the file alone.
    static void forgetFields() {
        AccountInfo::userName.clear();
        AccountInfo::nickName.clear();
        AccountInfo::passWord.clear();
        AccountInfo::phone.clear();
        AccountInfo::serverId = AccountInfo::profession = AccountInfo::sex = 0;
        AccountInfo::_hasInit = false;
    }
    // The bytes as stored, still compressed; an empty string once the file is deleted.
    std::string cookie() const { return user.read("cache/Velmora/cookie.data"); }
    std::vector<uint8_t> inflated() const {
        std::string raw = cookie();
        ByteArray b(reinterpret_cast<const uint8_t*>(raw.data()), raw.size());
        b.uncompress();
        return b.data();
    }
    // Writes a record in the stored form, an AMF3 object that is then compressed, so a test can
    // choose members that save would not write.
    void writeCookie(const Value& record) const {
        ByteArray b;
        runtime::writeObject(b, record);
        b.compress();
        user.write("cache/Velmora/cookie.data", b.toString());
    }
};

std::vector<uint8_t> bytesOf(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }
}  // namespace

TEST_F(Account, SaveWritesTheSixMembersByteForByte) {
    AccountInfo::nickName = "Hero";
    AccountInfo::userName = "u1";
    AccountInfo::serverId = 5;
    AccountInfo::profession = 2;
    AccountInfo::sex = 1;
    AccountInfo::passWord = "secret";
    AccountInfo::save();
    // The test never sets a phone number; save fills in this default, and it shows up among the
    // expected bytes too.
    EXPECT_EQ(AccountInfo::phone, "12345678");
    // Assembled by hand: an anonymous dynamic object, members in name order.
    std::vector<uint8_t> golden = bytesOf(std::string("\x0A\x0B\x01", 3) + "\x11" "nickName" "\x06\x09" "Hero" +
                                          "\x0B" "phone" "\x06\x11" "12345678" + "\x15" "profession" "\x04\x02" +
                                          "\x11" "serverId" "\x04\x05" + "\x07" "sex" "\x04\x01" + "\x11" "userName" +
                                          "\x06\x05" "u1" + "\x01");
    // Compared after inflating, so the expectation depends on the record alone and not on how the
    // compressor packs it.
    EXPECT_EQ(inflated(), golden);
    EXPECT_EQ(cookie().find("secret"), std::string::npos);
    EXPECT_EQ(runtime::CredentialStore::get(AccountInfo::PASSWORD_ENTRY), "secret");

    // Read back into empty fields and saved again: the same bytes.
    std::string first = cookie();
    // Needed before reading back: fields that still hold values would be kept, and the set flag
    // would stop the read altogether.
    forgetFields();
    AccountInfo::readSDCard();
    EXPECT_EQ(AccountInfo::nickName, "Hero");
    EXPECT_EQ(AccountInfo::serverId, 5);
    EXPECT_EQ(AccountInfo::passWord, "secret");  // from the credential storage
    AccountInfo::save();
    EXPECT_EQ(cookie(), first);
}

TEST_F(Account, ReadingFillsOnlyUnsetFieldsOncePerStart) {
    // One member for each rule: serverId meets a field already set to 5 and loses, userName fills
    // an empty field, unknown has no field, and 2.9 is cut to 2 rather than rounded to 3.
    writeCookie(Value::object({{"serverId", 3}, {"userName", "old"}, {"unknown", "x"}, {"sex", 2.9}}));
    AccountInfo::serverId = 5;
    AccountInfo::readSDCard();
    EXPECT_EQ(AccountInfo::serverId, 5);
    EXPECT_EQ(AccountInfo::userName, "old");
    EXPECT_EQ(AccountInfo::sex, 2);
    EXPECT_EQ(AccountInfo::profession, 0);  // missing member

    // The file changes, but the flag from the first read is still set, so the emptied name stays
    // empty.
    writeCookie(Value::object({{"userName", "changed"}}));
    AccountInfo::userName.clear();
    AccountInfo::readSDCard();  // already read this start
    EXPECT_EQ(AccountInfo::userName, "");

    AccountInfo::clear();
    EXPECT_FALSE(AccountInfo::_hasInit);
    EXPECT_EQ(AccountInfo::isLogout, 1);
    EXPECT_EQ(cookie(), "");  // deleted
    AccountInfo::clear();     // absent file: only the fields
    // Set by hand, so the last check does not depend on what clear leaves in the field. Reading
    // without a file then changes nothing but still sets the flag.
    AccountInfo::serverId = 0;
    AccountInfo::readSDCard();
    EXPECT_EQ(AccountInfo::serverId, 0);
    EXPECT_TRUE(AccountInfo::_hasInit);
}

TEST_F(Account, ALegacyPasswordIsMovedOutOfTheFileAtOnce) {
    writeCookie(Value::object({{"passWord", "plain"}, {"userName", "u"}, {"sex", 1}}));
    AccountInfo::readSDCard();
    EXPECT_EQ(AccountInfo::passWord, "plain");
    EXPECT_EQ(runtime::CredentialStore::get(AccountInfo::PASSWORD_ENTRY), "plain");
    // Shows that readSDCard itself rewrote the file: no save is called here, yet the member is
    // gone while the user name remains.
    ByteArray left(inflated());
    Value record = runtime::readObject(left);
    EXPECT_FALSE(record.has("passWord"));
    EXPECT_EQ(record.get("userName").toString(), "u");
    EXPECT_EQ(cookie().find("plain"), std::string::npos);
}

TEST_F(Account, DamagedRecordsAreLoggedAndLeaveTheFieldsUnset) {
    ByteArray bomb;
    bomb.writeUTFBytes(std::string(4 << 20, 'A'));
    bomb.compress();  // inflates far beyond any record
    ByteArray notAnObject;
    runtime::writeObject(notAnObject, Value("text"));
    notAnObject.compress();
    // A name that is an array sharing itself 2^16 times: 64 MB of text from 100 bytes.
    Value nest = Value::array({std::string(1000, 'u')});
    // Each round doubles the references to the text without copying it: 2 after the first round, 8
    // after the third, 65536 after the sixteenth.
    for (int i = 0; i < 16; ++i) nest = Value::array({nest, nest});
    ByteArray nestedName;
    runtime::writeObject(nestedName, Value::object({{"userName", nest}}));
    nestedName.compress();
    // Makes sure the input really is small, so that only its expansion is put to the test.
    ASSERT_LT(nestedName.length(), 200u);
    const std::string cases[] = {"not zlib at all", bomb.toString(), notAnObject.toString(),
                                 notAnObject.toString().substr(0, 5), nestedName.toString()};
    for (const std::string& content : cases) {
        // Run again for each case, because a failed read also sets _hasInit; without this the
        // second case would not be read at all.
        SetUp();
        user.write("cache/Velmora/cookie.data", content);
        // Drops lines logged during preparation, so the count below covers readSDCard alone.
        logLines.clear();
        AccountInfo::readSDCard();
        EXPECT_TRUE(AccountInfo::_hasInit);
        EXPECT_EQ(AccountInfo::userName, "");
        ASSERT_EQ(logLines.size(), 1u);
        // rfind with position 0 can match only at the start, so this checks the prefix and leaves
        // the reason after it open.
        EXPECT_EQ(logLines[0].rfind("cookie.data not read:", 0), 0u) << logLines[0];
    }
}
