#pragma once
// The enter-game notice window: a list of notice titles; a touched row shows
// the notice's title and body. Channels 17 and 43 show the body as a web page
// (the notice's link, http or https only); every other channel as scrolling
// text. Closed, it keeps its views for the next showing.
#include <memory>
#include <optional>

#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::uiComponents {
class TextScrollPanel;
}
namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}

namespace GameBase::Login::view {

class EnterNoticeList;
class WebBroadCast;

class EnterNoticePanel : public WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LIST_LAYOUT = "login/login_enterNoticeList.ui";
    static constexpr const char* CONTENT_LAYOUT = "login/login_enterNoticeContent.ui";
    static constexpr const char* LIST_TEMPLATE = "login_enterNoticeList";
    static constexpr const char* CONTENT_TEMPLATE = "login_enterNoticeContent";
    static constexpr int32_t CONFIRM_TEXT = 723;
    static constexpr int32_t HIDE_TEXT = 1334;
    static constexpr int32_t WEB_CHANNEL_A = 17;
    static constexpr int32_t WEB_CHANNEL_B = 43;
    static constexpr double MASK_ALPHA = 0.8;

    EnterNoticePanel();
    ~EnterNoticePanel() override;

    int32_t style() const { return _style; }
    void setStyle(int32_t value) { _style = value; }
    void Show();
    void Hide(bool dispose);
    void dispose() override;

    // Built when its class template arrives.
    void initListView();
    void initContentView();
    void layout();
    void enterGameNoticeChange();
    void onItemSelected(const runtime::Value& record);
    void showListView();
    void showContentView();

    static bool webForm();

    engine::display::Sprite* listView() const { return listView_.get(); }
    engine::display::Sprite* contentView() const { return contentView_.get(); }
    EnterNoticeList* itemList() const { return _itemList.get(); }
    WebBroadCast* webOwner() const { return _web.get(); }
    common::uiComponents::TextScrollPanel* textScroller() const { return _textScroller.get(); }
    WebBroadCast& web();

    std::string className() const override { return "EnterNoticePanel"; }

private:
    void createView();
    void initMask();
    void addEvent();
    void removeEvent();
    void showWeb(const std::string& url);
    void destroyWeb();
    void calculateWebRect();
    // The body in the plain field (true), or in the scroller (false).
    void showPlainBody(bool plain, const std::string& body = "");

    int32_t _style = 1;
    std::shared_ptr<engine::display::Sprite> listView_;
    std::shared_ptr<engine::display::Sprite> contentView_;
    std::shared_ptr<EnterNoticeList> _itemList;
    std::shared_ptr<engine::display::Image> _mask;
    engine::text::TextField* _txtContent = nullptr;
    // The body's field, owned here: the scroller takes its place in the view, and
    // it shows the body itself when the bitmap font is missing.
    std::shared_ptr<engine::text::TextField> mContentField;
    std::shared_ptr<common::uiComponents::TextScrollPanel> _textScroller;
    std::unique_ptr<WebBroadCast> _web;
    std::optional<runtime::Rectangle> _webRec;
    bool mLoading = false;
    // A row chosen before the content view had loaded: shown once it has.
    std::optional<runtime::Value> mPendingRecord;
    runtime::Subscriptions mEvents;
    runtime::Subscriptions mLoads;
    runtime::Subscription mSelect;
};

}  // namespace GameBase::Login::view
