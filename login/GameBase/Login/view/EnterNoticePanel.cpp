/*
 * Shows the login notices as a list and opens a chosen one in a content view. The two views load
 * separately and may arrive in either order, so setup steps are repeated from several places and
 * skip what is not there yet. A chosen record goes through onItemSelected, which fills a web view
 * or a scrolling text depending on the channel. List and content view then take turns being
 * visible, and Hide takes the panel off the screen.
 */
#include "login/GameBase/Login/view/EnterNoticePanel.h"

#include <cmath>
#include <utility>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Image.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "display/textures/Texture.h"
#include "login/GameBase/Login/model/LoginProxy.h"
#include "login/GameBase/Login/view/EnterNoticeList.h"
#include "login/GameBase/Login/view/WebBroadCast.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "platform/runtime/lang/Trace.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/TextScrollPanel.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace GameBase::Login::view {

using engine::display::DisplayObject;
using StageManager::StageProxy;

EnterNoticePanel::EnterNoticePanel() = default;
EnterNoticePanel::~EnterNoticePanel() = default;

bool EnterNoticePanel::webForm() {
    int32_t channel = platform::PlatformSDK::PLATFORM_NAME;
    return channel == WEB_CHANNEL_A || channel == WEB_CHANNEL_B;
}

// Made on first use, so _web stays empty until a notice is opened in it; the other methods check
// for that.
WebBroadCast& EnterNoticePanel::web() {
    if (!_web) _web = std::make_unique<WebBroadCast>();
    return *_web;
}

// While the layouts are still loading, the steps after createView find little to do, and the init
// methods repeat them later. On a later showing the views exist already, and addEvent restores the
// listeners that Hide removed.
void EnterNoticePanel::Show() {
    createView();
    addEvent();
    layout();
    enterGameNoticeChange();
    if (auto& layer = LayerMgr::LayerMgr::TipsLayer)
        layer->addChild(std::static_pointer_cast<DisplayObject>(shared_from_this()));
}

void EnterNoticePanel::createView() {
    // mLoading keeps a second Show from starting the same loads again while the first ones are
    // out.
    if ((listView_ && contentView_) || mLoading) return;
    mLoading = true;
    // The weak pointer lets the panel go away during a load; the callback then does nothing.
    std::weak_ptr<EnterNoticePanel> weak = std::static_pointer_cast<EnterNoticePanel>(shared_from_this());
    loadClass({LIST_LAYOUT}, runtime::Delegate<>([weak] {
                  if (auto panel = weak.lock()) panel->initListView();
              }));
    loadClass({CONTENT_LAYOUT}, runtime::Delegate<>([weak] {
                  if (auto panel = weak.lock()) panel->initContentView();
              }));
}

void EnterNoticePanel::initListView() {
    if (listView_) return;
    listView_ = getClassSprite(LIST_TEMPLATE);
    if (!listView_) return runtime::trace("notice list template missing");
    addChildAt(listView_, 0);
    setText("_btnConfirm", Config::LanguageConfig::Get(CONFIRM_TEXT));
    // The notices may have arrived before the list view did, so the list is filled now.
    enterGameNoticeChange();
    // A parent means that Show has already run and its addEvent and layout may have come too
    // early.
    if (parent()) {
        addEvent();
        layout();
    }
}

void EnterNoticePanel::initContentView() {
    if (contentView_) return;
    contentView_ = getClassSprite(CONTENT_TEMPLATE);
    if (!contentView_) return runtime::trace("notice content template missing");
    if (auto* hideButton = getChildDeeply("_btnHide", contentView_.get())) hideButton->setTouchable(true);
    contentView_->setVisible(false);
    addChildAt(contentView_, 0);
    setText("_btnHide", Config::LanguageConfig::Get(HIDE_TEXT));
    if (parent()) {
        addEvent();
        layout();
    }
    _txtContent = dynamic_cast<engine::text::TextField*>(getChildDeeply("_txtContent", contentView_.get()));
    if (!_txtContent) return;
    // Shared ownership keeps the text field alive while showPlainBody has it out of the display
    // tree; _txtContent alone would be left dangling.
    mContentField = std::static_pointer_cast<engine::text::TextField>(_txtContent->shared_from_this());
    if (webForm()) {
        calculateWebRect();
    } else {
        _textScroller = common::uiComponents::SimpleScroller::create<common::uiComponents::TextScrollPanel>(
            static_cast<int32_t>(_txtContent->width()), static_cast<int32_t>(_txtContent->height()), _txtContent);
    }
    // The pending record is emptied before it is used, so a row chosen during the load opens once.
    if (auto pending = std::exchange(mPendingRecord, std::nullopt)) onItemSelected(*pending);
}

void EnterNoticePanel::addEvent() {
    if (!listView_ || !contentView_) return;
    // addEvent runs from Show and from both init methods. Without this clearing, one tap would be
    // handled several times.
    mEvents.clear();
    if (auto* confirm = getChildDeeply("_btnConfirm", listView_.get()))
        mEvents += engine::events::onTap(*confirm, [this] { Hide(false); });
    if (auto* hideButton = getChildDeeply("_btnHide", contentView_.get()))
        mEvents += engine::events::onTap(*hideButton, [this] { showListView(); });
    mEvents += common::Events::GameDispatcher::addNotify(model::LoginProxy::ENTER_GAME_NOTICE_CHANGE,
                                                         runtime::Listener([this] { enterGameNoticeChange(); }));
}

void EnterNoticePanel::removeEvent() { mEvents.clear(); }

void EnterNoticePanel::layout() {
    auto* stage = StageProxy::GStage();
    if (!stage) return;
    double w = stage->stageWidth(), h = stage->stageHeight();
    // Style 1 moves the whole panel to the bottom centre: on a stage 1000 high, a panel 300 high
    // gets y 680. Otherwise the two views are centred one by one and a mask is laid behind them.
    if (_style == 1) {
        setX(std::floor((w - width()) / 2));
        setY(h - height() - 20);
        return;
    }
    if (!listView_ || !contentView_) return;
    contentView_->setX(std::floor((w - contentView_->width()) / 2));
    contentView_->setY(std::floor((h - contentView_->height()) / 2));
    listView_->setX(std::floor((w - listView_->width()) / 2));
    listView_->setY(std::floor((h - listView_->height()) / 2));
    initMask();
}

void EnterNoticePanel::initMask() {
    auto* stage = StageProxy::GStage();
    if (!_mask && stage) {
        _mask = std::make_shared<engine::display::Image>(
            engine::textures::Texture::fromColor(stage->stageWidth(), stage->stageHeight(), 0xFF000000));
        _mask->setAlpha(MASK_ALPHA);
        // The mask takes the touches that would otherwise reach what lies beneath the panel.
        _mask->setTouchable(true);
    }
    // The views were added at index 0 too, so the mask goes in after them to end up below both.
    if (_mask) addChildAt(_mask, 0);
}

void EnterNoticePanel::enterGameNoticeChange() {
    if (!listView_) return;
    // The list and its select listener are made once; later changes only replace the data.
    if (!_itemList) {
        auto place = std::make_shared<engine::display::Sprite>();
        place->setX(30);
        place->setY(100);
        listView_->addChild(place);
        _itemList = common::uiComponents::SimpleScroller::create<EnterNoticeList>(place.get());
        mSelect = _itemList->addEventListener(
            engine::events::Event::SELECT,
            engine::events::EventListener([this](engine::events::Event* e) { onItemSelected(e->data()); }));
    }
    // Emptied before merging, otherwise each change would add the notices to those already listed.
    _itemList->data()->removeAll();
    _itemList->data()->merge(runtime::Value::array(model::LoginProxy::instance()->enterGameNotice()));
    _itemList->setVisible(true);
}

void EnterNoticePanel::onItemSelected(const runtime::Value& record) {
    auto text = [&record](const char* key) {
        runtime::Value v = record.get(key);
        return v.isNullish() ? std::string() : v.toString();
    };
    // The content view still loading: the row opens once it is there.
    if (!contentView_) {
        // Only the latest choice is kept: a second tap during the load replaces the first.
        mPendingRecord = record;
        return;
    }
    if (webForm()) {
        if (_txtContent) _txtContent->setText("");
        showWeb(text("link"));
    } else if (_textScroller && _txtContent) {
        try {
            _textScroller->createView(text("content"), static_cast<int32_t>(_txtContent->fontSize()), "QV_Font",
                                      0xFFFFFF);
            showPlainBody(false);
        } catch (const std::exception&) {
            // If the scrolling text cannot be built from the content, the notice still opens with
            // its raw text in the plain field.
            runtime::reportCaught("notice text");
            showPlainBody(true, text("content"));
        }
    }
    if (contentView_)
        if (auto* title = dynamic_cast<engine::text::TextField*>(getChildDeeply("_txtTitle", contentView_.get())))
            title->setText(text("title"));
    showContentView();
}

// Scroller and plain field take turns at the same place. For the scroller the field is taken out
// of the content view and body is not used; for plain text the field is put at the scroller's
// position and added back if it has no parent.
void EnterNoticePanel::showPlainBody(bool plain, const std::string& body) {
    if (!mContentField || !contentView_ || !_textScroller) return;
    _textScroller->setVisible(!plain);
    if (!plain) {
        if (mContentField->parent() == contentView_.get()) contentView_->removeChild(mContentField.get());
        return;
    }
    mContentField->setText(body);
    mContentField->setX(_textScroller->x());
    mContentField->setY(_textScroller->y());
    if (!mContentField->parent()) contentView_->addChild(mContentField);
}

void EnterNoticePanel::showContentView() {
    if (listView_) listView_->setVisible(false);
    if (contentView_) contentView_->setVisible(true);
    if (webForm() && _web) _web->setVisible(true);
}

void EnterNoticePanel::showListView() {
    if (listView_) listView_->setVisible(true);
    if (contentView_) contentView_->setVisible(false);
    // The web view has a visibility of its own, so hiding the content view is not enough.
    if (_web) _web->setVisible(false);
}

// Hide(false) keeps the views and the list for the next Show; Hide(true) also disposes of them.
void EnterNoticePanel::Hide(bool disposeToo) {
    removeFromParent();
    removeEvent();
    if (disposeToo) dispose();
}

void EnterNoticePanel::dispose() {
    removeEvent();
    mSelect = {};
    ModuleBaseView::dispose();
    destroyWeb();
}

void EnterNoticePanel::showWeb(const std::string& url) {
    if (!_webRec) calculateWebRect();
    // Without a text field to measure, the rectangle is still unset and an empty one is passed.
    web().show(url, _webRec.value_or(runtime::Rectangle()), true);
}

void EnterNoticePanel::destroyWeb() {
    if (_web) _web->destroy();
}

// Worked out once and kept. The text area is moved in by 25 and 50, converted to native
// coordinates and scaled: a field 500 by 400 at a scale of 2 gives 900 by 740.
void EnterNoticePanel::calculateWebRect() {
    if (_webRec || !_txtContent) return;
    runtime::Point p(x() + _txtContent->x() + 25, y() + _txtContent->y() + 50);
    if (auto& layer = LayerMgr::LayerMgr::TipsLayer) p = layer->localToGlobal(p);
    p = StageProxy::getNativePoint(p);
    _webRec = runtime::Rectangle(p.x, p.y, (_txtContent->width() - 50) * StageProxy::UIScaleRate,
                                 (_txtContent->height() - 30) * StageProxy::UIScaleRate);
}

}  // namespace GameBase::Login::view
