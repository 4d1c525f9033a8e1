#pragma once
// The owner of one native web view. This edition has no embedded browser: the
// view records the address it was asked to load, its placement and whether it
// is attached, and loads only http and https addresses (anything else is
// logged and not loaded).
#include <optional>
#include <string>

#include "platform/runtime/geom/Rectangle.h"

namespace GameBase::Login::view {

// What stands in for the native web view. Declared outside the class: a nested
// type with member initialisers is not default-constructible to clang until the
// enclosing class is complete, which std::optional needs.
struct WebBroadCastView {
    std::string url;
    runtime::Rectangle viewPort;
    bool attached = false;
};

class WebBroadCast {
public:
    using WebView = WebBroadCastView;

    static bool isWebAddress(const std::string& url);

    WebView& webBrowser();
    bool hasWebBrowser() const { return m_webBrowser.has_value(); }
    void setVisible(bool visible);
    bool isShow() const { return m_isShow; }
    void viewPort(const runtime::Rectangle& rect);
    void show(const std::string& url, const runtime::Rectangle& rect, bool force);
    void destroy();

private:
    std::optional<WebView> m_webBrowser;
    bool m_isShow = false;
};

}  // namespace GameBase::Login::view
