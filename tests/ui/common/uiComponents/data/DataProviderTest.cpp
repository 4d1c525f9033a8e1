// The provider's events (type, payload, index) for each change, the input
// conversion, the index checks and the event series of update.
#include <gtest/gtest.h>

#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/XML.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/events/ListEvent.h"

using common::uiComponents::data::DataProvider;
using common::uiComponents::events::ListEvent;
using runtime::Array;
using runtime::Value;

namespace {

// One event as the listener saw it. lengthThen is read from the provider while the event is being
// handled, so it tells whether the change had already been made when the event went out.
struct Seen {
    std::string type;
    std::string items;  // text of the payload
    int32_t index;
    uint32_t lengthThen;
};

class DataProviderTest : public ::testing::Test {
protected:
    // Records the six event types of one provider into seen. The lambda holds p by reference, so
    // the provider has to outlive its last event; the tests meet this by keeping it as a local.
    void listen(DataProvider& p) {
        for (const char* type : {ListEvent::ItemAdd, ListEvent::ItemRemove, ListEvent::ItemRemoveAll,
                                 ListEvent::ItemDataChange, ListEvent::ItemInvalidata, ListEvent::ItemSort})
            p.addEventListener(type, engine::events::EventListener([this, &p](engine::events::Event* e) {
                // The cast is unchecked and relies on the provider sending a ListEvent for these
                // types. The payload is turned into text at once, so what happens to the items
                // later can't alter the record.
                auto* event = static_cast<ListEvent*>(e);
                seen.push_back({e->type(), e->data().toString(), event->index, p.length()});
            }));
    }
    // Builds a new object on each call, so two calls with the same id give equal-looking but
    // distinct records. The identity checks below depend on that.
    static Value record(int id) { return Value::object({{"id", id}}); }
    std::vector<Seen> seen;
};

// Gives the text of a RangeError, or "no error" when f returns normally. An exception of another
// type passes through and fails the test.
std::string rangeMessage(const std::function<void()>& f) {
    try {
        f();
    } catch (const runtime::RangeError& e) {
        return e.what();
    }
    return "no error";
}

// The list goes [a], [b,a], [b,a,obj], [b,c,obj], then [c,obj] after the removal and [obj,c] after
// the sort. A replacement reports the new item, a removal the old one, and invalidate() the whole
// list.
TEST_F(DataProviderTest, EachChangeRaisesOneEventAfterItIsMade) {
    DataProvider p;
    listen(p);
    p.addItem("a");
    p.addItemAt("b", 0);
    p.addItems(Value::array({Value::object({{"k", 1}})}));
    p.replaceItemAt("c", 1);
    p.invalidateItemAt(0);
    p.invalidate();
    p.removeItemAt(0);
    // Without a compare function the items are ordered by text: "[object Object]" comes before "c"
    // because "[" has the lower character code.
    p.sort();
    // The payload still lists the removed items although the length is already 0. The second call
    // finds the list empty and raises its event all the same, with an empty payload.
    p.removeAll();
    p.removeAll();
    struct Want {
        const char* type;
        const char* items;
        int32_t index;
        uint32_t length;
    };
    const Want want[] = {
        {"ItemAdd", "a", 0, 1},
        {"ItemAdd", "b", 0, 2},
        {"ItemAdd", "[object Object]", 2, 3},
        {"ItemDataChange", "c", 1, 3},
        {"ItemInvalidata", "b", 0, 3},
        {"ItemDataChange", "b,c,[object Object]", 0, 3},
        {"ItemRemove", "b", 0, 2},
        {"ItemSort", "[object Object],c", 0, 2},
        {"ItemRemoveAll", "[object Object],c", 0, 0},
        {"ItemRemoveAll", "", 0, 0},
    };
    // Fatal on purpose: the loop indexes want by the size of seen, so a surplus event would read
    // past the table.
    ASSERT_EQ(seen.size(), std::size(want));
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].type, want[i].type);
        EXPECT_EQ(seen[i].items, want[i].items);
        EXPECT_EQ(seen[i].index, want[i].index);
        EXPECT_EQ(seen[i].lengthThen, want[i].length);
    }
}

// Inserting accepts 0 to length, reaching an item 0 to length - 1. With three records that makes 3
// a valid place to add but not to read, remove or replace.
TEST_F(DataProviderTest, FailedIndexChecksChangeNothing) {
    DataProvider p(Value::array({record(1), record(2), record(3)}));
    listen(p);
    struct Case {
        std::function<void()> call;
        const char* message;
    };
    const Case cases[] = {
        {[&] { p.addItemAt("x", 5); }, "DataProvider index (5) is not in acceptable range (0 - 3)"},
        {[&] { (void)p.getItemAt(3); }, "DataProvider index (3) is not in acceptable range (0 - 2)"},
        {[&] { p.removeItemAt(-1); }, "DataProvider index (-1) is not in acceptable range (0 - 2)"},
        {[&] { p.replaceItemAt("x", 3); }, "DataProvider index (3) is not in acceptable range (0 - 2)"},
        {[&] { p.invalidateItemAt(7); }, "DataProvider index (7) is not in acceptable range (0 - 2)"},
        {[&] { p.addItemsAt(Value::array({"x"}), 4); }, "DataProvider index (4) is not in acceptable range (0 - 3)"},
    };
    for (const auto& c : cases) EXPECT_EQ(rangeMessage(c.call), c.message);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(p.length(), 3u);
    // An empty provider has no valid index, which shows as the range 0 to -1.
    EXPECT_EQ(rangeMessage([] { (void)DataProvider().getItemAt(0); }),
              "DataProvider index (0) is not in acceptable range (0 - -1)");
    // The index equal to the length appends, so this call passes the check that 5 failed above.
    p.addItemAt("end", 3);
    EXPECT_EQ(seen.back().index, 3);
}

TEST_F(DataProviderTest, InputConversion) {
    // Plain strings are wrapped on the way in: each becomes an object that holds the string as
    // both label and data.
    DataProvider strings(Value::array({"a", "b"}));
    EXPECT_EQ(strings.getItemAt(1).get("label").toString(), "b");
    EXPECT_EQ(strings.getItemAt(1).get("data").toString(), "b");
    // For a wrapped number the label reads as text while data stays numeric.
    DataProvider mixed(Value::array({1, "x"}));
    EXPECT_EQ(mixed.getItemAt(0).get("label").toString(), "1");
    EXPECT_TRUE(mixed.getItemAt(0).get("data").isNumeric());
    EXPECT_EQ(mixed.getItemAt(1).get("data").toString(), "x");

    Value r = record(1);
    // Here the array starts with a record and nothing is wrapped: the record keeps its identity
    // and "s" stays a bare string.
    DataProvider records(Value::array({r, "s"}));
    EXPECT_TRUE(records.getItemAt(0).strictEquals(r));
    EXPECT_EQ(records.getItemAt(1).toString(), "s");

    auto copy = records.clone();
    EXPECT_TRUE(copy->getItemAt(0).strictEquals(r));
    // Braces are needed: with parentheses the line would declare a function taking a Value. The
    // same holds for fromXml below.
    DataProvider fromProvider{Value(copy)};
    EXPECT_EQ(fromProvider.length(), 2u);

    DataProvider plain;
    // addItem stores the string as it is, unlike the constructor, which is why the clone holds
    // something other than a string.
    plain.addItem("a");
    EXPECT_FALSE(plain.clone()->getItemAt(0).isString());  // wrapped again
    plain.addItem("b");
    EXPECT_EQ(plain.toString(), "DataProvider [a , b]");

    // The child element id (9) wins over the attribute id (3), the attribute's prefix is dropped,
    // and a child that has elements of its own is left out. The empty second item still counts as
    // a record.
    auto xml = runtime::XML::parse(
        "<list><item id=\"3\" x:name=\"n\" xmlns:x=\"u\"><tip>t</tip><id>9</id><deep><a/></deep></item>"
        "<item/></list>");
    DataProvider fromXml{Value(xml)};
    ASSERT_EQ(fromXml.length(), 2u);
    Value first = fromXml.getItemAt(0);
    EXPECT_EQ(first.get("id").toString(), "9");
    EXPECT_EQ(first.get("name").toString(), "n");
    EXPECT_EQ(first.get("tip").toString(), "t");
    EXPECT_FALSE(first.has("deep"));

    for (const Value& bad : {Value(5), Value("text"), Value(true)}) {
        try {
            DataProvider p(bad);
            ADD_FAILURE() << "accepted " << bad.toString();
        } catch (const runtime::TypeError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Error: Type Coercion failed: cannot convert " + bad.toString() + " to Array or DataProvider.");
        }
    }
}

TEST_F(DataProviderTest, MergeAppendsOnlyNewItems) {
    Value a = record(1), b = record(2);
    DataProvider p(Value::array({a}));
    listen(p);
    // From [a], the merge skips a, adds b at index 1 and skips the repeated b, since it is in the
    // list by then. The event carries the place of the first new item.
    p.merge(Value::array({a, b, b}));
    // Nothing is new, yet an event still goes out, with an empty payload and index -1.
    p.merge(Value::array({b}));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].index, 1);
    EXPECT_EQ(seen[0].lengthThen, 2u);
    EXPECT_EQ(seen[1].items, "");
    EXPECT_EQ(seen[1].index, -1);
    // Items are found by identity, so a fresh record(1) matches nothing: removal gives a false
    // value, replacement gives null, and invalidating raises no event.
    EXPECT_FALSE(p.removeItem(record(1)).toBoolean());
    EXPECT_TRUE(p.replaceItem("x", record(2)).isNull());
    p.invalidateItem(record(1));
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(DataProviderTest, UpdateKeepsTheObjectsThatStay) {
    Value a = record(1), b = record(2), c = record(3);
    DataProvider p(Value::array({a, b}));
    listen(p);
    // Both records stay, so a mere reordering raises a single ItemDataChange and no removal or
    // addition.
    p.update(Value::array({b, a}));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, "ItemDataChange");
    EXPECT_TRUE(p.getItemAt(0).strictEquals(b));

    seen.clear();
    // From [b,a], a leaves at index 1 and c enters at 0; the closing ItemDataChange comes once the
    // list is complete.
    p.update(Value::array({c, b}));
    std::vector<std::pair<std::string, int32_t>> got;
    for (const auto& s : seen) got.emplace_back(s.type, s.index);
    EXPECT_EQ(got, (std::vector<std::pair<std::string, int32_t>>{
                       {"ItemRemove", 1}, {"ItemAdd", 0}, {"ItemDataChange", 0}}));
    EXPECT_TRUE(p.getItemAt(0).strictEquals(c));

    seen.clear();
    // The strings turn into new records that match none of the old ones. Both removals report
    // index 0 because the second record slides down after the first has gone.
    p.update(Value::array({"x", "y"}));  // fresh records: all out, all in
    got.clear();
    for (const auto& s : seen) got.emplace_back(s.type, s.index);
    EXPECT_EQ(got, (std::vector<std::pair<std::string, int32_t>>{
                       {"ItemRemove", 0}, {"ItemRemove", 0}, {"ItemAdd", 0}, {"ItemAdd", 1}, {"ItemDataChange", 0}}));

    seen.clear();
    // The same record twice is refused. Events have already been raised by then, but the closing
    // ItemDataChange is not among the last, so listeners get no sign of a finished update.
    EXPECT_THROW(p.update(Value::array({a, a})), runtime::Error);
    EXPECT_NE(seen.back().type, "ItemDataChange");
}

TEST_F(DataProviderTest, SortsByTextNumberFieldsOrCompare) {
    DataProvider p;
    for (int v : {10, 9, 1}) p.addItem(Value::object({{"n", v}, {"s", std::to_string(v)}}));
    auto ns = [&] {
        std::string out;
        for (uint32_t i = 0; i < p.length(); ++i) out += p.getItemAt(static_cast<int32_t>(i)).get("n").toString() + " ";
        return out;
    };
    // Compared as text, "10" sorts before "9", hence 1 10 9; NUMERIC then gives 1 9 10.
    p.sortOn("s");
    EXPECT_EQ(ns(), "1 10 9 ");
    p.sortOn(Value::array({"n"}), DataProvider::NUMERIC);
    EXPECT_EQ(ns(), "1 9 10 ");
    p.sortOn("n", DataProvider::NUMERIC | DataProvider::DESCENDING);
    EXPECT_EQ(ns(), "10 9 1 ");
    // A negative result puts a first: for 1 and 9 it is -8. sort takes the function by pointer, so
    // byN has to live until the call returns.
    DataProvider::Compare byN = [](const Value& a, const Value& b) { return a.get("n").toInt() - b.get("n").toInt(); };
    p.sort(&byN);
    EXPECT_EQ(ns(), "1 9 10 ");
}

TEST(ListEventTest, CloneKeepsEverything) {
    // The constant's name and its text differ: ItemTouchCell stands for "ItemSelectCell", and the
    // text is what the clone's type has to match.
    ListEvent e(ListEvent::ItemTouchCell, Value("cell"), 4, true);
    auto c = e.clone();
    EXPECT_EQ(c->type(), "ItemSelectCell");
    EXPECT_EQ(c->index, 4);
    EXPECT_TRUE(c->bubbles());
    EXPECT_EQ(c->data().toString(), "cell");
}

}  // namespace
