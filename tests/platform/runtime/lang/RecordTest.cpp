#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "platform/runtime/lang/Record.h"

using namespace runtime;

namespace {
class Base : public Record {
public:
    int32_t id = 0;
    const FieldTable& fields() const override { return table(); }
    static const FieldTable& table() {
        static const FieldTable t = FieldTable().field("id", &Base::id);
        return t;
    }
};

class Row : public Base {
public:
    uint32_t count = 0;
    double rate = 0;
    bool open = false;
    std::string title = "none";
    std::optional<std::string> note;
    Value any;
    std::shared_ptr<Array> list;
    const FieldTable& fields() const override { return table(); }
    static const FieldTable& table() {
        static const FieldTable t = FieldTable(&Base::table())
                                        .field("count", &Row::count)
                                        .field("rate", &Row::rate)
                                        .field("open", &Row::open)
                                        .field("title", &Row::title)
                                        .field("note", &Row::note)
                                        .field("any", &Row::any)
                                        .field("list", &Row::list);
        return t;
    }
};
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
    EXPECT_EQ(Row::table().names(),
              (std::vector<std::string>{"id", "count", "rate", "open", "title", "note", "any", "list"}));
}
