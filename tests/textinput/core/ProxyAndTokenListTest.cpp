/*
 * Exercises a list of space-separated tokens and a property store that reports each set to its
 * callbacks. The token tests compare the joined string with the split tokens after every kind of
 * edit. The property tests collect the names handed to a callback and walk the stored names by
 * index, so order and notifications are checked together. Each test builds its own objects and
 * shares nothing with the others.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "textinput/core/PropertyProxy.h"
#include "textinput/core/TokenList.h"

namespace {

using textinput::core::PropertyProxy;
using textinput::core::TokenList;

// Index 0 both starts the walk and ends it, so a stored name has a nonzero index and an empty
// proxy gives an empty vector.
std::vector<std::string> enumerate(const PropertyProxy& proxy) {
    std::vector<std::string> out;
    for (int32_t i = proxy.nextNameIndex(0); i != 0; i = proxy.nextNameIndex(i)) out.push_back(proxy.nextName(i));
    return out;
}

TEST(TokenList, SplitsAtEverySingleSpaceAndReadsBack) {
    struct Case {
        std::string value;
        std::vector<std::string> tokens;
    } cases[] = {
        {"a  b", {"a", "", "b"}},
        {"", {""}},
        {" a", {"", "a"}},
        {"a a", {"a", "a"}},
    };
    for (const auto& c : cases) {
        TokenList list;
        list.setValue(c.value);
        EXPECT_EQ(list.names, c.tokens) << c.value;
        EXPECT_EQ(list.value(), c.value);
    }
    // A list never given a value also reads back as "", but holds no token, whereas setValue("")
    // leaves one empty token.
    TokenList fresh;
    EXPECT_EQ(fresh.value(), "");
    EXPECT_EQ(fresh.length(), 0u);
}

TEST(TokenList, AddToggleRemoveAndItem) {
    TokenList list;
    list.setValue("a  b");
    // Already present, so the length stays 3: "a", "" and "b", the empty token counting too.
    list.add("a");
    EXPECT_EQ(list.length(), 3u);
    list.toggle("c");
    EXPECT_EQ(list.value(), "a  b c");
    // Taking "a" out leaves "", "b", "c", which join to " b c" with a leading space.
    list.toggle("a");
    EXPECT_EQ(list.value(), " b c");
    list.remove("missing");
    EXPECT_EQ(list.item(2), "c");
    EXPECT_FALSE(list.item(3).has_value());
    EXPECT_FALSE(list.item(-1).has_value());
    EXPECT_TRUE(list.contains("b"));
    EXPECT_FALSE(list.contains("B"));
}

TEST(PropertyProxy, KeepsFirstSettingOrderAndFiresOnEverySet) {
    std::vector<std::string> fired;
    PropertyProxy proxy(
        PropertyProxy::OnChange([&](PropertyProxy*, const std::string& name) { fired.push_back(name); }));
    EXPECT_EQ(proxy.nextNameIndex(0), 0);
    proxy.setProperty("fontSize", 30);
    proxy.setProperty("fontSize", 24);
    EXPECT_EQ(enumerate(proxy), std::vector<std::string>{"fontSize"});
    EXPECT_EQ(proxy.getProperty("fontSize").toInt(), 24);
    EXPECT_EQ(fired, (std::vector<std::string>{"fontSize", "fontSize"}));

    proxy.setProperty("color", 0xFF);
    EXPECT_TRUE(proxy.deleteProperty("color"));
    EXPECT_TRUE(proxy.deleteProperty("never"));
    proxy.setProperty("color", 1);
    EXPECT_EQ(enumerate(proxy), (std::vector<std::string>{"fontSize", "color"}));
    EXPECT_TRUE(proxy.getProperty("absent").isUndefined());
}

TEST(PropertyProxy, NestedProxyReportsItsOwnName) {
    std::vector<std::string> fired;
    PropertyProxy proxy(
        PropertyProxy::OnChange([&](PropertyProxy*, const std::string& name) { fired.push_back(name); }));
    // Passing true makes the first read create a nested proxy under the missing name and fire
    // once; the second read returns the same proxy silently.
    auto first = proxy.getProperty("format", true).as<PropertyProxy>();
    auto second = proxy.getProperty("format", true).as<PropertyProxy>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(fired, std::vector<std::string>{"format"});
    // The parent's callback hears "format", the name the nested proxy is stored under, not "size".
    first->setProperty("size", 12);
    EXPECT_EQ(fired, (std::vector<std::string>{"format", "format"}));
}

TEST(PropertyProxy, CallbackAddedWhileFiringWaitsForTheNextChange) {
    PropertyProxy proxy;
    int late = 0;
    PropertyProxy::OnChange lateCallback([&](PropertyProxy*, const std::string&) { ++late; });
    PropertyProxy::OnChange adder([&](PropertyProxy* p, const std::string&) { p->addOnChangeCallback(lateCallback); });
    proxy.addOnChangeCallback(adder);
    proxy.setProperty("a", 1);
    EXPECT_EQ(late, 0);
    // With adder gone, the second set reaches lateCallback alone, which was registered once, so
    // late goes from 0 to 1.
    proxy.removeOnChangeCallback(adder);
    proxy.setProperty("a", 2);
    EXPECT_EQ(late, 1);
}

TEST(PropertyProxy, FromObjectCopiesEntriesInOrder) {
    int calls = 0;
    auto proxy =
        PropertyProxy::fromObject(runtime::Value::object({{"a", 1}, {"b", "x"}}),
                                  PropertyProxy::OnChange([&](PropertyProxy*, const std::string&) { ++calls; }));
    EXPECT_EQ(enumerate(*proxy), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(calls, 2);
}

}  // namespace
