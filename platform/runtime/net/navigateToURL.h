#pragma once
// Opening a web page in the system browser (the runtime's navigateToURL). Only
// http and https addresses without spaces or control characters are opened; the
// browser is started as "xdg-open <url>" without a shell. Every request is
// written to the trace output; $VELMORA_NO_BROWSER (or a test's opener) keeps
// the browser closed.
#include <functional>
#include <string>

#include "platform/runtime/net/URLRequest.h"

namespace runtime {

// False when the address was refused or the browser could not be started.
bool navigateToURL(const URLRequest& request, const std::string& window = "");

// Whether an address may be opened at all.
bool isOpenableWebAddress(const std::string& url);

// Replaces what starts the browser (tests record here); empty restores xdg-open.
using UrlOpener = std::function<bool(const std::string& url)>;
UrlOpener setUrlOpener(UrlOpener opener);

}  // namespace runtime
