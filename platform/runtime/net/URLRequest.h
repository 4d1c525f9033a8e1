/*
 * Describes one request for URLLoader::load(), which copies what it needs, so later changes do not
 * affect a running transfer.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/lang/Value.h"

namespace runtime {

struct URLRequestMethod {
    static constexpr const char* GET = "GET";
    static constexpr const char* POST = "POST";
};

class URLRequest {
public:
    URLRequest() = default;
    explicit URLRequest(std::string url) : url(std::move(url)) {}

    std::string url;
    std::string method = URLRequestMethod::GET;
    // Body of a POST: a String or a ByteArray.
    Value data;
    // Added as a Content-Type header after requestHeaders, for whichever method; empty adds none.
    std::string contentType;
    std::vector<std::pair<std::string, std::string>> requestHeaders;
};

}  // namespace runtime
