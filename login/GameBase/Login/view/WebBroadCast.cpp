/*
 * Keeps one view, made on first use, in step with a shown flag. Showing attaches, places and then
 * loads it; destroying detaches and drops it, so the next use begins with a blank view.
 */
#include "login/GameBase/Login/view/WebBroadCast.h"

#include <cctype>

#include "core/GameBase/Log/controller/SLOG.h"

namespace GameBase::Login::view {

bool WebBroadCast::isWebAddress(const std::string& url) {
    std::string head;
    for (char c : url.substr(0, 8)) head += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

WebBroadCast::WebView& WebBroadCast::webBrowser() {
    if (!m_webBrowser) m_webBrowser.emplace();
    return *m_webBrowser;
}

void WebBroadCast::setVisible(bool visible) { webBrowser().attached = visible; }

void WebBroadCast::viewPort(const runtime::Rectangle& rect) { webBrowser().viewPort = rect; }

void WebBroadCast::show(const std::string& url, const runtime::Rectangle& rect, bool force) {
    // Without force, a repeated call keeps the address and placement already shown.
    if (!force && m_isShow) return;
    setVisible(true);
    viewPort(rect);
    if (isWebAddress(url))
        webBrowser().url = url;
    else
        GameBase::Log::controller::SLOG::WARN("web view: refused to load an address that is not http or https");
    m_isShow = true;
}

void WebBroadCast::destroy() {
    if (!m_isShow) return;
    m_isShow = false;
    setVisible(false);
    m_webBrowser.reset();
}

}  // namespace GameBase::Login::view
