#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/utils/Amf3.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Error.h"
#include "tests/support/SameValue.h"

using namespace runtime;

namespace {
ByteArray bytes(std::vector<uint8_t> b) { return ByteArray(std::move(b)); }

std::vector<uint8_t> encode(const Value& v) {
    ByteArray b;
    writeObject(b, v);
    return b.data();
}
}  // namespace

// Bytes assembled by hand from the format, so the codec is not only checked against itself.
TEST(Amf3, ReadsHandAssembledValues) {
    struct Case {
        std::vector<uint8_t> in;
        std::string text;
    };
    const Case cases[] = {
        {{0x04, 0x05}, "5"},
        {{0x04, 0x81, 0x00}, "128"},
        {{0x04, 0xFF, 0xFF, 0xFF, 0xFF}, "-1"},
        {{0x04, 0xBF, 0xFF, 0xFF, 0xFF}, "268435455"},
        {{0x05, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}, "1.5"},
        {{0x06, 0x05, 'h', 'i'}, "hi"},
        {{0x06, 0x01}, ""},
        {{0x01}, "null"},
        {{0x03}, "true"},
        {{0x09, 0x07, 0x01, 0x04, 0x01, 0x06, 0x03, 'x', 0x06, 0x00}, "1,x,x"},  // string reference
    };
    for (const Case& c : cases) {
        ByteArray b = bytes(c.in);
        EXPECT_EQ(readObject(b).toString(), c.text);
        EXPECT_EQ(b.bytesAvailable(), 0u);
    }

    // A dictionary 1 -> {id: 1, name: "a"}, then two objects sharing traits and a member name.
    ByteArray dict = bytes({0x11, 0x03, 0x00, 0x04, 0x01, 0x0A, 0x0B, 0x01, 0x05, 'i', 'd', 0x04, 0x01, 0x09,
                            'n', 'a', 'm', 'e', 0x06, 0x03, 'a', 0x01});
    Value d = readObject(dict);
    auto table = d.as<Dictionary>();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->get(Value("1")).get("name").toString(), "a");
    EXPECT_EQ(table->get(Value(1)).get("id").toInt(), 1);

    std::vector<uint8_t> shared = {0x09, 0x05, 0x01, 0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x01,
                                   0x0A, 0x01, 0x00, 0x04, 0x02, 0x01};
    ByteArray sb = bytes(shared);
    Value arr = readObject(sb);
    EXPECT_EQ(arr.at(1).get("a").toInt(), 2);
    // The writer produces exactly these bytes for the same value.
    EXPECT_EQ(encode(Value::array({Value::object({{"a", 1}}), Value::object({{"a", 2}})})), shared);
}

TEST(Dictionary, NumberAndTextKeysShareAnEntryAndRemovalKeepsOrder) {
    Dictionary d;
    d.set(Value(7), Value("seven"));
    EXPECT_EQ(d.get(Value("7")).toString(), "seven");
    d.set(Value("7"), Value("again"));
    EXPECT_EQ(d.size(), 1u);
    for (int i = 0; i < 200; ++i) d.set(Value(100 + i), Value(i));
    for (int i = 0; i < 150; ++i) EXPECT_TRUE(d.remove(Value(100 + i)));
    EXPECT_FALSE(d.remove(Value(100)));
    EXPECT_EQ(d.size(), 51u);
    EXPECT_EQ(d.keys().front().toInt(), 7);
    EXPECT_EQ(d.get(Value(299)).toInt(), 199);
    auto key = std::make_shared<ByteArray>();
    d.set(Value(key), Value(true));
    EXPECT_TRUE(d.has(Value(key)));
    EXPECT_FALSE(d.has(Value(std::make_shared<ByteArray>())));  // objects by identity
}

TEST(Amf3, WritesNumbersByRangeAndRoundTrips) {
    EXPECT_EQ(encode(Value(268435455)), (std::vector<uint8_t>{0x04, 0xBF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(encode(Value(-268435456)), (std::vector<uint8_t>{0x04, 0xC0, 0x80, 0x80, 0x00}));
    EXPECT_EQ(encode(Value(268435456))[0], 0x05);  // outside 29 bits: a double
    EXPECT_EQ(encode(Value(2.0)), (std::vector<uint8_t>{0x04, 0x02}));
    EXPECT_EQ(encode(Value(0.5))[0], 0x05);

    auto dict = std::make_shared<Dictionary>();
    dict->set(Value(7), Value::array({Value::object({{"n", "x"}}), Value::object({{"n", 2.25}})}));
    dict->set(Value("k"), Value(nullptr));
    Value inner = Value::object({{"deep", Value::array({1, -5, "s"})}});
    Value original = Value::object(
        {{"d", Value(dict)}, {"b", Value(std::make_shared<ByteArray>(std::vector<uint8_t>{1, 2, 3}))},
         {"same1", inner}, {"same2", inner}, {"t", true}, {"u", Value()}});
    ByteArray b;
    writeObject(b, original);
    b.setPosition(0);
    Value back = readObject(b);
    auto d2 = back.get("d").as<Dictionary>();
    ASSERT_TRUE(d2);
    EXPECT_EQ(d2->get(Value("7")).at(1).get("n").toNumber(), 2.25);
    EXPECT_TRUE(d2->get(Value("k")).isNull());
    EXPECT_EQ(back.get("b").as<ByteArray>()->length(), 3u);
    EXPECT_EQ(back.get("same1").get("deep").toString(), "1,-5,s");
    // A value met twice travels as a reference and comes back shared.
    EXPECT_EQ(back.get("same1").getMap(), back.get("same2").getMap());
    EXPECT_TRUE(back.get("u").isUndefined());
}

TEST(Amf3, HostileInputGivesAClearErrorAndKeepsThePosition) {
    std::vector<uint8_t> deep;
    for (int i = 0; i < 200; ++i) deep.insert(deep.end(), {0x09, 0x03, 0x01});
    deep.push_back(0x01);
    struct Case {
        const char* what;
        std::vector<uint8_t> in;
    };
    const Case cases[] = {
        {"cycle", {0x09, 0x03, 0x01, 0x09, 0x00}},
        {"object cycle", {0x0A, 0x0B, 0x01, 0x03, 'a', 0x0A, 0x00, 0x01}},
        {"huge array count", {0x09, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
        {"huge dictionary count", {0x11, 0xBF, 0xFF, 0xFF, 0xFF, 0x00}},
        {"huge vector", {0x0F, 0x8F, 0xFF, 0xFF, 0xFF, 0x00}},
        {"string past the end", {0x06, 0x81, 0x00, 'a'}},
        {"bad string reference", {0x06, 0x02}},
        {"bad object reference", {0x09, 0x04}},
        {"bad traits reference", {0x0A, 0x05}},
        {"externalizable", {0x0A, 0x07, 0x03, 'a'}},
        {"unknown marker", {0x20}},
        {"truncated double", {0x05, 0x3F, 0xF8}},
        {"empty", {}},
        {"too deep", deep},
    };
    for (const Case& c : cases) {
        ByteArray b = bytes(c.in);
        EXPECT_THROW(readObject(b), Error) << c.what;
        EXPECT_EQ(b.position(), 0u) << c.what;
    }

    // Shared references that would expand to millions of values.
    Value v = Value::array({1});
    for (int i = 0; i < 24; ++i) v = Value::array({v, v});
    ByteArray bomb;
    writeObject(bomb, v);
    EXPECT_LT(bomb.length(), 200u);
    bomb.setPosition(0);
    EXPECT_THROW(readObject(bomb), RangeError);
}

namespace {
void putU29(std::vector<uint8_t>& out, uint32_t v) {
    ByteArray b;
    writeObject(b, Value(static_cast<int32_t>(v)));  // an integer marker, then the U29
    out.insert(out.end(), b.data().begin() + 1, b.data().end());
}
void putInlineString(std::vector<uint8_t>& out, const std::string& s) {
    putU29(out, static_cast<uint32_t>(s.size() << 1 | 1));
    out.insert(out.end(), s.begin(), s.end());
}
}  // namespace

// One long string and thousands of references to it: the references share its text.
TEST(Amf3, StringReferencesShareTheirText) {
    const std::string big(128 * 1024, 'q');
    const uint32_t n = 64 * 1024;
    std::vector<uint8_t> in = {0x11};
    putU29(in, n << 1 | 1);
    in.push_back(0x00);
    for (uint32_t i = 0; i < n; ++i) {
        in.push_back(0x04);
        putU29(in, i);
        in.push_back(0x06);
        if (i == 0)
            putInlineString(in, big);
        else
            in.push_back(0x00);  // string reference 0
    }
    ByteArray b = bytes(in);
    auto table = readObject(b).as<Dictionary>();
    ASSERT_TRUE(table);
    ASSERT_EQ(table->size(), n);
    Value first = table->get(Value(0));
    Value last = table->get(Value(static_cast<int32_t>(n - 1)));
    ASSERT_TRUE(first.getString());
    EXPECT_EQ(*first.getString(), big);
    EXPECT_EQ(last.getString(), first.getString());
    // Written back, the shared text is found again by reference.
    EXPECT_EQ(encode(Value(table)), in);
}

// Names are copied into every object that has them, so they are budgeted per copy.
TEST(Amf3, CopiesOfNamesCountAgainstTheByteBudget) {
    const std::string name(1024 * 1024, 'n');
    const uint32_t objects = 80;  // 80 MiB of names against a 64 MiB budget
    struct Case {
        const char* what;
        std::vector<uint8_t> in;
    };
    std::vector<Case> cases;
    {
        // An array of objects sharing traits with one sealed member of that name.
        std::vector<uint8_t> in = {0x09};
        putU29(in, objects << 1 | 1);
        in.push_back(0x01);
        for (uint32_t i = 0; i < objects; ++i) {
            in.push_back(0x0A);
            if (i == 0) {
                in.push_back(0x13);  // inline traits, not dynamic, one sealed member
                in.push_back(0x01);  // anonymous
                putInlineString(in, name);
            } else {
                in.push_back(0x01);  // traits reference 0
            }
            in.push_back(0x01);  // the member's value: null
        }
        cases.push_back({"sealed member names", in});
    }
    {
        // Dynamic objects whose member name is a string reference.
        std::vector<uint8_t> in = {0x09};
        putU29(in, objects << 1 | 1);
        in.push_back(0x01);
        for (uint32_t i = 0; i < objects; ++i) {
            in.insert(in.end(), {0x0A, static_cast<uint8_t>(i == 0 ? 0x0B : 0x01)});
            if (i == 0) {
                in.push_back(0x01);
                putInlineString(in, name);
            } else {
                in.push_back(0x00);  // string reference 0
            }
            in.insert(in.end(), {0x01, 0x01});  // null value, end of members
        }
        cases.push_back({"dynamic member names", in});
    }
    {
        // Dictionaries keyed by the same long text.
        std::vector<uint8_t> in = {0x09};
        putU29(in, objects << 1 | 1);
        in.push_back(0x01);
        for (uint32_t i = 0; i < objects; ++i) {
            in.insert(in.end(), {0x11, 0x03, 0x00, 0x06});
            if (i == 0)
                putInlineString(in, name);
            else
                in.push_back(0x00);
            in.push_back(0x01);
        }
        cases.push_back({"dictionary keys", in});
    }
    for (const Case& c : cases) {
        ByteArray b = bytes(c.in);
        EXPECT_THROW(readObject(b), RangeError) << c.what;
        EXPECT_EQ(b.position(), 0u) << c.what;
        Amf3Limits roomy;
        roomy.maxBytes = 128u << 20;
        EXPECT_EQ(readObject(b, roomy).length(), objects) << c.what;
    }
}

// Whatever the reader accepts is written and read back equal under the same
// limits: the writer orders members by name and writes a shared object in full
// where it first meets it, so the reader budgets every place a value can take.
TEST(Amf3, WhatIsReadIsWrittenAndReadBackEqual) {
    auto name = [](char c) { return std::vector<uint8_t>{0x03, static_cast<uint8_t>(c)}; };
    auto join = [](std::initializer_list<std::vector<uint8_t>> parts) {
        std::vector<uint8_t> out;
        for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    const std::vector<uint8_t> openObject = {0x0A, 0x0B, 0x01}, end = {0x01}, openArray = {0x09, 0x03, 0x01};
    auto limited = [](auto set) {
        Amf3Limits l;
        set(l);
        return l;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> in;
        Amf3Limits limits;
        bool read;  // whether the reader accepts it
    };
    const Case cases[] = {
        // {z: [[[1]]], a: [ref z]}: the writer puts z in full inside a, one level deeper.
        {"a shared object met again deeper",
         join({openObject, name('z'), openArray, openArray, openArray, {0x04, 0x01}, name('a'), openArray,
               {0x09, 0x02}, end}),
         limited([](Amf3Limits& l) { l.maxDepth = 4; }), false},
        {"the same within the depth",
         join({openObject, name('z'), openArray, openArray, {0x04, 0x01}, name('a'), openArray, {0x09, 0x02}, end}),
         limited([](Amf3Limits& l) { l.maxDepth = 4; }), true},
        // A sealed member without a name: the writer could only drop it.
        {"an empty sealed name", {0x0A, 0x13, 0x01, 0x01, 0x04, 0x05}, {}, false},
        // A short XML text met again by reference is copied into each place, as a string is.
        {"a short text shared by reference",
         join({{0x09, 0x15, 0x01, 0x0B, 0x0B, 'h', 'e', 'l', 'l', 'o'},
               {0x0B, 0x02, 0x0B, 0x02, 0x0B, 0x02, 0x0B, 0x02, 0x0B, 0x02, 0x0B, 0x02, 0x0B, 0x02, 0x0B, 0x02,
                0x0B, 0x02}}),
         limited([](Amf3Limits& l) { l.maxBytes = 20; }), false},
        // An array with a named member becomes an object whose indices are names.
        {"indices that become names",
         {0x09, 0x07, 0x03, 'k', 0x04, 0x01, 0x01, 0x04, 0x01, 0x04, 0x02, 0x04, 0x03},
         limited([](Amf3Limits& l) { l.maxReferences = 2; }), false},
        {"indices that become names, within the limits",
         {0x09, 0x07, 0x03, 'k', 0x04, 0x01, 0x01, 0x04, 0x01, 0x04, 0x02, 0x04, 0x03}, {}, true},
    };
    for (const Case& c : cases) {
        ByteArray b = bytes(c.in);
        Value value;
        bool read = true;
        try {
            value = readObject(b, c.limits);
        } catch (const Error&) {
            read = false;
            EXPECT_EQ(b.position(), 0u) << c.what;
        }
        EXPECT_EQ(read, c.read) << c.what;
        if (!read) continue;
        ByteArray written;
        writeObject(written, value);
        written.setPosition(0);
        Value back;
        ASSERT_NO_THROW(back = readObject(written, c.limits)) << c.what;
        EXPECT_TRUE(testsupport::sameValue(value, back)) << c.what;
    }
}

// The writer refuses what its reader would refuse: a value deeper than the
// default depth, or one that contains itself.
TEST(Amf3, TheWriterRefusesWhatCannotBeReadBack) {
    auto nest = [](int levels) {
        Value v = Value::array();
        for (int i = 1; i < levels; ++i) v = Value::array({v});
        return v;
    };
    const size_t limit = Amf3Limits{}.maxDepth;
    ByteArray fits;
    writeObject(fits, nest(static_cast<int>(limit)));
    fits.setPosition(0);
    EXPECT_TRUE(testsupport::sameValue(readObject(fits), nest(static_cast<int>(limit))));
    ByteArray deep;
    EXPECT_THROW(writeObject(deep, nest(static_cast<int>(limit) + 1)), RangeError);
    // A byte array is a level of its own for the reader.
    Value bytesAtTheEnd = Value(std::make_shared<ByteArray>(std::vector<uint8_t>{1}));
    for (size_t i = 1; i < limit; ++i) bytesAtTheEnd = Value::array({bytesAtTheEnd});
    ByteArray ok;
    writeObject(ok, bytesAtTheEnd);
    ok.setPosition(0);
    EXPECT_NO_THROW(readObject(ok));
    ByteArray tooDeep;
    EXPECT_THROW(writeObject(tooDeep, Value::array({bytesAtTheEnd})), RangeError);

    Value loop = Value::object();
    loop.set("self", loop);
    ByteArray cyclic;
    EXPECT_THROW(writeObject(cyclic, loop), RangeError);
    loop.getMap()->clear();  // lets the cycle go
    // A value shared twice without a cycle is fine.
    Value shared = Value::object({{"n", 1}});
    ByteArray twice;
    writeObject(twice, Value::array({shared, Value::array({shared})}));
    twice.setPosition(0);
    Value back = readObject(twice);
    EXPECT_EQ(back.at(0).getMap(), back.at(1).at(0).getMap());
}
