/*
 * Checks which addresses are handed to the URL opener: http and https ones pass whatever the case
 * of the scheme, while other schemes, spaces, line breaks and empty text are refused with false.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/net/navigateToURL.h"

TEST(NavigateToURL, OpensOnlyPlainWebAddresses) {
    std::vector<std::string> opened;
    // Records the address instead of opening it.
    auto previousOpener = runtime::setUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    auto previousTrace = runtime::setTraceHandler([](const std::string&) {});
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/get?x=1", true}, {"HTTP://example.com/", true},          {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},        {"ftp://example.com/", false},          {"-https://x", false},
        {"https://example.com/a b", false},    {"https://example.com/\n--new", false}, {"", false},
    };
    for (const auto& [url, ok] : cases) EXPECT_EQ(runtime::navigateToURL(runtime::URLRequest(url)), ok) << url;
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/get?x=1", "HTTP://example.com/"}));
    // The opener refers to the local list, so it must not outlive the test.
    runtime::setUrlOpener(previousOpener);
    runtime::setTraceHandler(previousTrace);
}
