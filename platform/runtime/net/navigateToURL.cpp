/*
 * Checks an address, then hands it to the installed opener or, when there is none, to a spawned
 * xdg-open. navigateToURL runs isOpenableWebAddress first, so neither path receives an address
 * that failed it. The opener lives in one function-local static that setUrlOpener swaps without a
 * lock.
 */
#include "platform/runtime/net/navigateToURL.h"

#include <cctype>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

#include "platform/runtime/lang/Trace.h"

extern char** environ;

namespace runtime {
namespace {

bool spawnBrowser(const std::string& url) {
    // Any non-empty value, even "0", skips the browser and still reports success.
    if (const char* off = std::getenv("VELMORA_NO_BROWSER"); off && *off) return true;
    std::string program = "xdg-open";
    // The array must end in a null pointer. The address has passed the scheme check, so it cannot
    // start with a dash and be read as an option.
    std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        trace("[navigateToURL] cannot start xdg-open");
        return false;
    }
    // xdg-open hands over to the browser and ends; reap it without blocking the loop long.
    int status = 0;
    waitpid(pid, &status, WNOHANG);
    return true;
}

UrlOpener& opener() {
    static UrlOpener o;
    return o;
}

}  // namespace

bool isOpenableWebAddress(const std::string& url) {
    std::string lower;
    for (char c : url.substr(0, 8)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    bool scheme = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
    if (!scheme || url.size() > 8192) return false;
    // Unsigned matters here: as negative signed chars, UTF-8 bytes above 0x7F would fail the 0x20
    // test.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

bool navigateToURL(const URLRequest& request, const std::string&) {
    if (!isOpenableWebAddress(request.url)) {
        trace("[navigateToURL] refused: " + request.url);
        return false;
    }
    trace("[navigateToURL] " + request.url);
    return opener() ? opener()(request.url) : spawnBrowser(request.url);
}

UrlOpener setUrlOpener(UrlOpener o) {
    UrlOpener previous = std::move(opener());
    opener() = std::move(o);
    return previous;
}

}  // namespace runtime
