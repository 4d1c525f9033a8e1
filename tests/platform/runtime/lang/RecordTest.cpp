#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/RecordDefine.h"

using namespace runtime;

namespace {
class Base : public Record {
public:
    VELMORA_RECORD(Base,
        (int32_t, id))
};

class Row : public Base {
public:
    VELMORA_RECORD_EXTENDS(Row, Base,
        (uint32_t, count),
        (double, rate),
        (bool, open),
        (std::string, title, "none"),
        (std::optional<std::string>, note),
        (Value, any),
        (std::shared_ptr<Array>, list))
};
VELMORA_DEFINE_RECORDS(Base, Row)
}  // namespace

TEST(Record, AssignmentsConvertLikeTheRuntime) {
    Row r;
    struct Case {
        const char* field;
        Value in;
        std::string out;
    };
    const Case cases[] = {
        {"id", Value("12.7"), "12"},     {"id", Value("word"), "0"},   {"id", Value(-3.9), "-3"},
        {"id", Value(4294967297.0), "1"}, {"count", Value(-1), "4294967295"},
        {"rate", Value("2.5"), "2.5"},   {"open", Value("0"), "true"}, {"open", Value(0), "false"},
        {"title", Value(5), "5"},        {"title", Value(nullptr), ""}, {"note", Value(nullptr), "null"},
        {"note", Value(1.5), "1.5"},     {"any", Value("kept"), "kept"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(r.setField(c.field, c.in)) << c.field;
        EXPECT_EQ(r.getField(c.field).toString(), c.out) << c.field << " <- " << c.in.toString();
    }
    EXPECT_FALSE(r.setField("unknown", Value(1)));
    EXPECT_TRUE(r.getField("unknown").isUndefined());
    EXPECT_TRUE(r.setField("list", Value::array({1, 2})));
    EXPECT_EQ(r.list->size(), 2u);
    EXPECT_THROW(r.setField("list", Value::object({{"a", 1}})), TypeError);
    EXPECT_EQ(r.list->size(), 2u);
    EXPECT_EQ(Row::describe().names(),
              (std::vector<std::string>{"id", "count", "rate", "open", "title", "note", "any", "list"}));
}
