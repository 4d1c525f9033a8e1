/*
 * Parses XML tables into records and checks how attribute text becomes typed fields, lists,
 * dictionaries and groups. The plain tests convert single rows from inline text, and the fixture
 * tests read files by name from the bundle, where a copy in the user directory takes precedence.
 * The asynchronous form returns its array at once and fills it when the file loader delivers, so
 * those tests turn the event loop before they look. Failures surface as exceptions in the direct
 * form and as an error text in the completion of the other.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/RecordDefine.h"
#include "platform/runtime/system/EventLoop.h"
#include "tests/core/CoreEnv.h"

using GameBase::SoundMgr::XMLParser;
using runtime::Array;
using runtime::Value;

namespace {

// One field for each kind of conversion under test. A third entry in the macro is the default that
// a row keeps when the attribute is missing.
class Row : public runtime::Record {
public:
    VELMORA_RECORD(Row,
        (int32_t, id),
        (uint32_t, count, 7),
        (double, rate, -1),
        (bool, flag),
        (std::string, name, "none"),
        (std::optional<std::string>, note),
        (Value, any),
        (std::shared_ptr<Array>, list))
};
VELMORA_DEFINE_RECORDS(Row)

const XMLParser::RecordType kRow = XMLParser::recordOf<Row>();

// Uses the parser's own parse step, so inline text meets the same rules as a file; the name serves
// as a label and no such file is needed.
std::shared_ptr<pugi::xml_document> doc(const std::string& text) {
    runtime::ByteArray bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    return XMLParser::parse(bytes, "inline.xml");
}

// The attributes are pasted in unescaped, so the caller must write valid XML. The document stays
// in a local variable because the node handed to the converter points into it.
std::shared_ptr<Row> oneRow(const std::string& attributes, const XMLParser::FieldSpecs& specs = {}) {
    auto d = doc("<t><r " + attributes + "/></t>");
    auto row = std::make_shared<Row>();
    XMLParser::XMLList2Object(row.get(), d->document_element().first_child(), specs);
    return row;
}

std::vector<int32_t> ids(const Array& records) {
    std::vector<int32_t> out;
    for (const Value& v : records) out.push_back(v.as<Row>()->id);
    return out;
}

// A null list comes back empty, so a caller cannot tell it from a list without items.
std::vector<std::string> texts(const std::shared_ptr<Array>& list) {
    std::vector<std::string> out;
    if (list)
        for (const Value& v : *list) out.push_back(v.toString());
    return out;
}

class Xml : public CoreEnv {
protected:
    void table(const std::string& name, const std::string& text) { bundle.write("Assets/Config/LoadJIT/" + name, text); }
    // Searches for a part of a line, since the logged lines carry more text around it, such as the
    // measured time.
    bool logged(const std::string& needle) const {
        return std::any_of(logLines.begin(), logLines.end(),
                           [&](const std::string& l) { return l.find(needle) != std::string::npos; });
    }
};

}  // namespace

TEST(XmlAttributes, TakeTheFieldsTypes) {
    struct Case {
        const char* attribute;
        const char* field;
        const char* expected;  // the field read back as text
    };
    // An integer needs the whole text to be a number: "12abc" gives 0, while spaces around -3 are
    // accepted and 12.7 loses its fraction. Hex works, 0x1A being 16 + 10 = 26. In the unsigned
    // field -1 wraps to 2^32 - 1 = 4294967295, and a double field shows bad text as NaN instead of
    // 0.
    const Case cases[] = {
        {R"(id="42")", "id", "42"},       {R"(id="12abc")", "id", "0"},     {R"(id="0x1A")", "id", "26"},
        {R"(id="")", "id", "0"},          {R"(id="12.7")", "id", "12"},     {R"(id=" -3 ")", "id", "-3"},
        {R"(count="-1")", "count", "4294967295"},
        {R"(rate="1.5")", "rate", "1.5"}, {R"(rate="abc")", "rate", "NaN"},
        {R"(flag="false")", "flag", "true"},  // a present attribute is true whatever its text
        {R"(flag="0")", "flag", "true"},  {R"(flag="")", "flag", "true"},
        {R"(name="")", "name", ""},       {R"(name="a &amp; b")", "name", "a & b"},
        {R"(note="n")", "note", "n"},     {R"(any="7")", "any", "7"},
        {R"(zzz="1")", "name", "none"},   // no such field: ignored
    };
    for (const Case& c : cases) EXPECT_EQ(oneRow(c.attribute)->getField(c.field).toString(), c.expected) << c.attribute;

    // With no attributes the record keeps its declared defaults: 7 for count, -1 for rate and an
    // undefined value for any.
    auto bare = oneRow("");
    EXPECT_EQ(bare->id, 0);
    EXPECT_EQ(bare->count, 7u);
    EXPECT_EQ(bare->rate, -1);
    EXPECT_FALSE(bare->flag);
    EXPECT_FALSE(bare->note.has_value());
    EXPECT_TRUE(bare->any.isUndefined());
    EXPECT_EQ(bare->list, nullptr);
    // The untyped field stores the text as it is, so "7" stays a string.
    EXPECT_TRUE(oneRow(R"(any="7")")->any.isString());

    // Text cannot become an array unless the field is listed.
    EXPECT_THROW(oneRow(R"(list="[1,2]")"), runtime::TypeError);
    Row target;
    auto d = doc("<t><r id='1'/></t>");
    // A null target is refused with an error the caller can catch, not dereferenced.
    EXPECT_THROW(XMLParser::XMLList2Object(nullptr, d->document_element().first_child()), runtime::TypeError);
    XMLParser::XMLList2Object(&target, d->document_element().first_child());
    EXPECT_EQ(target.id, 1);
}

TEST(XmlAttributes, ListedFieldsBecomeListsOrConverterResults) {
    struct Case {
        const char* text;
        std::vector<std::string> items;
    };
    // Brackets and braces disappear wherever they stand and commas split the rest. "[[x]],"
    // becomes "x," and yields "x" and an empty item; empty text yields one empty item, and spaces
    // are kept.
    const Case cases[] = {
        {"[1,2,3]", {"1", "2", "3"}}, {"{a},{b}", {"a", "b"}}, {"", {""}},
        {" a, b", {" a", " b"}},      {"[[x]],", {"x", ""}},   {"solo", {"solo"}},
    };
    // A listed field without a converter is read as a list.
    const XMLParser::FieldSpecs listed = {{"list", nullptr}};
    for (const Case& c : cases)
        EXPECT_EQ(texts(oneRow(std::string("list=\"") + c.text + "\"", listed)->list), c.items) << c.text;

    // A converter gets the text; its result is assigned with the field's conversion.
    std::vector<std::string> seen;
    // The text "abcd" has 4 characters, so the converter returns 400. The unlisted rate still
    // takes the normal conversion.
    const XMLParser::FieldSpecs converted = {
        {"id", [&](const std::string& t) { seen.push_back(t); return Value(static_cast<int32_t>(t.size()) * 100); }},
        {"name", nullptr},
    };
    auto row = oneRow(R"(id="abcd" name="[p,q]" rate="2")", converted);
    EXPECT_EQ(row->id, 400);
    EXPECT_EQ(row->name, "p,q");  // a list in a text field reads as its joined text
    EXPECT_EQ(row->rate, 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"abcd"}));
}

TEST_F(Xml, ArraysDictionariesAndGroups) {
    // The byte order mark, declaration, comment, processing instruction and element text must not
    // turn into rows. Four elements remain, and the last has no attributes.
    table("rows.xml",
          "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
          "<anything>\n"
          "  <!-- rows may have any element name -->\n"
          "  <row id=\"2\" name=\"first\"/>\n"
          "  <?skip me?>\n"
          "  <entry id=\"1\" name=\"second\">text is ignored</entry>\n"
          "  <row id=\"2\" name=\"third\"/>\n"
          "  <row/>\n"
          "</anything>\n");

    auto rows = XMLParser::parseItemToArray(kRow, "rows.xml");
    // Rows keep document order and duplicates, and the bare row appears with the default id 0.
    EXPECT_EQ(ids(*rows), (std::vector<int32_t>{2, 1, 2, 0}));
    EXPECT_TRUE(logged("Time used:rows.xml:"));

    auto byId = XMLParser::parseItemToDic(kRow, "id", "rows.xml");
    // Four rows give three keys, 2, 1 and 0, because id 2 occurs twice.
    EXPECT_EQ(byId->size(), 3u);
    EXPECT_EQ(byId->get(Value(2)).as<Row>()->name, "third");  // the later row wins
    // The text "2" finds the entry stored under the integer 2.
    EXPECT_EQ(byId->get(Value("2")).as<Row>()->name, "third");
    EXPECT_EQ(byId->keys().front().type(), Value::Type::Int);  // typed as the field is

    auto byName = XMLParser::parseItemToDic(kRow, "name", "rows.xml");
    EXPECT_TRUE(byName->has(Value("second")));
    // The row without a name is filed under the field's default.
    EXPECT_TRUE(byName->has(Value("none")));

    // Unlike the dictionary above, grouping keeps both rows of id 2, in document order.
    auto groups = XMLParser::parseItem2DicArr(kRow, "id", "rows.xml");
    EXPECT_EQ(groups->size(), 3u);
    auto two = groups->get(Value(2)).getArray();
    ASSERT_TRUE(two);
    ASSERT_EQ(two->size(), 2u);
    EXPECT_EQ((*two)[0].as<Row>()->name, "first");
    EXPECT_EQ((*two)[1].as<Row>()->name, "third");

    // Specifications reach the dictionary form only.
    table("lists.xml", R"(<t><r id="5" list="[9,8]"/></t>)");
    // The null argument means that no parsed XML is given, so the file is read.
    auto lists = XMLParser::parseItemToDic(kRow, "id", "lists.xml", nullptr, {{"list", nullptr}});
    EXPECT_EQ(texts(lists->get(Value(5)).as<Row>()->list), (std::vector<std::string>{"9", "8"}));
    // The array form takes no specifications, so the same list attribute fails there as
    // unconvertible text.
    EXPECT_THROW(XMLParser::parseItemToArray(kRow, "lists.xml"), runtime::TypeError);
    EXPECT_THROW(XMLParser::parseItemToDic(kRow, "missing", "rows.xml"), runtime::ArgumentError);
}

TEST_F(Xml, GivenXmlSkipsTheReadAndTargetsKeepEarlierRows) {
    auto given = doc(R"(<t><r id="1"/><r id="2" list="oops"/><r id="3"/></t>)");
    auto target = std::make_shared<Array>();
    target->push_back(Value("kept"));
    // No file of that name is written, so getting as far as a row's type error shows that the
    // given XML was used.
    EXPECT_THROW(XMLParser::parseItemToArray(kRow, "nowhere.xml", given.get(), target), runtime::TypeError);
    // The array holds "kept" and row 1. Row 2 threw during conversion, and row 3 was not reached.
    ASSERT_EQ(target->size(), 2u);  // the row before the faulty one is stored
    EXPECT_EQ((*target)[1].as<Row>()->id, 1);

    auto root = doc(R"(<t><r id="8"/></t>)");
    pugi::xml_node element = root->document_element();
    // The root element is accepted as well as the whole document, and its children are the rows in
    // both cases.
    EXPECT_EQ(ids(*XMLParser::parseItemToArray(kRow, "nowhere.xml", &element)), (std::vector<int32_t>{8}));
}

TEST_F(Xml, LocalStoreFirstAndBadFilesFailWithTheirName) {
    table("t.xml", R"(<t><r id="1"/></t>)");
    user.write(userRel("Assets/Config/LoadJIT/t.xml"), R"(<t><r id="2"/></t>)");
    // Both places hold the table; id 2 shows that the user directory's copy was read and not the
    // bundle's.
    EXPECT_EQ(ids(*XMLParser::parseItemToArray(kRow, "t.xml")), (std::vector<int32_t>{2}));

    struct Case {
        const char* name;
        const char* text;
    };
    // Each text breaks well-formedness in its own way, and the message must name the file so that
    // a bad table can be found.
    const Case cases[] = {
        {"empty.xml", ""},
        {"text.xml", "not xml at all"},
        {"unclosed.xml", "<t><r id='1'></t>"},
        {"two-roots.xml", "<t/><u/>"},
        {"bad-attr.xml", "<t><r id=1/></t>"},
    };
    // Catches runtime::Error alone, so an exception of another kind would fail the test. A table
    // that parses reaches ADD_FAILURE.
    for (const Case& c : cases) {
        table(c.name, c.text);
        try {
            XMLParser::parseItemToArray(kRow, c.name);
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const runtime::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(XMLParser::parseItemToArray(kRow, "absent.xml"), std::exception);
}

TEST_F(Xml, EntitiesAreNeverResolved) {
    bundle.write("secret.txt", "SECRET");
    // Declares one entity that points at a file and one with inline text, and uses both in an
    // attribute.
    table("dtd.xml", "<!DOCTYPE t [<!ENTITY x SYSTEM \"" + bundle.path() +
                         "/secret.txt\"><!ENTITY y \"inner\">]>\n<t><r name=\"&x;&y;\"/></t>");
    // Stays empty if the table is refused, so the checks below hold for either outcome, as long as
    // no entity text got into the name.
    std::string name;
    try {
        auto rows = XMLParser::parseItemToArray(kRow, "dtd.xml");
        ASSERT_EQ(rows->size(), 1u);
        name = (*rows)[0].as<Row>()->name;
    } catch (const runtime::Error&) {
        // refusing the table is as good
    }
    EXPECT_EQ(name.find("SECRET"), std::string::npos);
    EXPECT_EQ(name.find("inner"), std::string::npos);
}

TEST_F(Xml, AsynchronousFormFillsTheReturnedArray) {
    table("later.xml", R"(<t><r id="1"/><r id="2"/></t>)");
    std::vector<std::shared_ptr<Array>> done;
    auto onDone = [&](const std::shared_ptr<Array>& a) { done.push_back(a); };

    auto later = XMLParser::asynParseItemToArray(kRow, "later.xml", onDone);
    // Nothing may be filled or reported before the loop runs; the rows arrive later in this same
    // array.
    EXPECT_TRUE(later->empty());
    EXPECT_TRUE(done.empty());
    runtime::EventLoop::instance().runUntilIdle();
    EXPECT_EQ(ids(*later), (std::vector<int32_t>{1, 2}));
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0], later);

    // Cached by the loader now: filled before the call returns, into the given array.
    auto target = std::make_shared<Array>();
    auto again = XMLParser::asynParseItemToArray(kRow, "later.xml", onDone, target);
    EXPECT_EQ(again, target);
    EXPECT_EQ(ids(*target), (std::vector<int32_t>{1, 2}));
    // The second completion has come without another turn of the loop.
    EXPECT_EQ(done.size(), 2u);

}

TEST_F(Xml, AsynchronousFormReportsEveryFailureOnceAndLeavesNothingRegistered) {
    using GameBase::LoadMgr::FileLoader;
    struct Call {
        std::shared_ptr<Array> rows;
        std::string error;
    };
    std::vector<Call> calls;
    // This completion form also receives an error text, which is empty on success.
    XMLParser::Completion onDone([&](const std::shared_ptr<Array>& a, const std::string& error) {
        calls.push_back({a, error});
    });
    table("broken.xml", "<t><r id='1'>");
    struct Case {
        const char* file;
        const char* error;
    };
    // One file cannot be loaded and the other loads but cannot be parsed, so both failure paths
    // are covered.
    const Case cases[] = {{"missing.xml", "missing.xml could not be loaded"},
                          {"broken.xml", "broken.xml is not well-formed"}};
    for (const Case& c : cases) {
        calls.clear();
        auto rows = XMLParser::asynParseItemToArray(kRow, c.file, onDone);
        runtime::EventLoop::instance().runUntilIdle();
        ASSERT_EQ(calls.size(), 1u) << c.file;
        // A failed request still hands back the array it returned, left empty.
        EXPECT_EQ(calls[0].rows, rows) << c.file;
        EXPECT_TRUE(rows->empty()) << c.file;
        EXPECT_NE(calls[0].error.find(c.error), std::string::npos) << calls[0].error;
        EXPECT_TRUE(logged(c.error)) << c.file;
        auto loader = FileLoader::getInstance();
        // No callback or listener may remain on the shared loader, or a later load would call into
        // a finished request.
        EXPECT_TRUE(loader->getCallback("Assets/Config/LoadJIT/" + std::string(c.file)).empty()) << c.file;
        EXPECT_FALSE(loader->hasEventListener(FileLoader::LOAD_ERROR)) << c.file;
        EXPECT_FALSE(loader->hasEventListener(runtime::Event::COMPLETE)) << c.file;
    }

    // The table appears later: only the new request hears of it.
    calls.clear();
    table("missing.xml", R"(<t><r id="5"/></t>)");
    auto rows = XMLParser::asynParseItemToArray(kRow, "missing.xml", onDone);
    runtime::EventLoop::instance().runUntilIdle();
    // A second call here would mean that the earlier failed request was still waiting for this
    // file.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].error, "");
    EXPECT_EQ(ids(*rows), (std::vector<int32_t>{5}));

    // A request whose callback the loader drops (its storage cleared) still ends.
    calls.clear();
    table("dropped.xml", R"(<t><r id="6"/></t>)");
    auto dropped = XMLParser::asynParseItemToArray(kRow, "dropped.xml", onDone);
    // Clears the store between the request and the loop turn that would answer it. The completion
    // still comes once, with the row in the returned array.
    FileLoader::getInstance()->clearAllFileStorage();
    runtime::EventLoop::instance().runUntilIdle();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(ids(*dropped), (std::vector<int32_t>{6}));
}
