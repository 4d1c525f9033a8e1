/*
 * Shows a report form by laying three text inputs over the labels of its layout and sends their
 * contents as one message. onInitView builds the inputs, so the methods that can run earlier check
 * them for null. Opening and closing both pass through setIsPop, which resets the report text, and
 * both buttons end there.
 */
#include "features/settings/Module/setting/view/BugReportView.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "display/display/Image.h"
#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "net/Socket/sysCmd/CCMD9010.h"
#include "services/MVCBase/ISocket.h"
#include "textinput/controls/TextInput.h"
#include "textinput/core/PropertyProxy.h"
#include "textinput/events/InputEventType.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::setting::view {

using Config::LanguageConfig;
using GameBase::WindowMgr::model::PopKey;
using GameBase::WindowMgr::view::TouchHandlerTable;

BugReportView::BugReportView() : PopContainer(STYLE) {
    setStyle(STYLE);
    setKey(PopKey::BUG_REPORT);
    GameBase::WindowMgr::model::PopManager::getInstance().registerChildPopcon(PopKey::MAINVIEW, PopKey::BUG_REPORT);
    setUiRPath(LAYOUT);
    // The mask goes in at index 0 so that it lies behind the rest of the window. It may be null,
    // in which case the window opens without one.
    _mask = GameBase::AssetsMgr::ColorImageMgr::getStageMask(MASK_COLOR, MASK_ALPHA);
    if (_mask) addChildAt(_mask, 0);
}

// The focus listener holds a raw this, so its subscription must not outlive the view.
BugReportView::~BugReportView() { mInputSubs.clear(); }

const TouchHandlerTable* BugReportView::touchHandlers() const {
    // Built once and shared by all instances. It starts from the parent's table so that the
    // inherited handlers still resolve, and each added name is a control bound in onInitView
    // followed by "TouchHandler".
    static const TouchHandlerTable table = TouchHandlerTable(PopContainer::touchHandlers())
                                               .add("_N_btn_fsTouchHandler", &BugReportView::_N_btn_fsTouchHandler)
                                               .add("_N_btn_gbTouchHandler", &BugReportView::_N_btn_gbTouchHandler);
    return &table;
}

std::shared_ptr<textinput::controls::TextInput> BugReportView::fieldOver(engine::text::TextField* label,
                                                                         int32_t maxChars, bool multiline) {
    auto field = std::make_shared<textinput::controls::TextInput>();
    field->setMaxChars(maxChars);
    // Without a label the field is returned unplaced, with only its length limit set, so callers
    // can use the result without a null check.
    if (!label) return field;
    auto& editor = field->textEditorProperties();
    editor.setProperty("fontSize", label->fontSize());
    editor.setProperty("color", label->color());
    editor.setProperty("textAlign", label->hAlign());
    if (multiline) {
        editor.setProperty("multiline", true);
    }
    // The text is copied from the label at this moment, so a caller that wants other starting text
    // must set the label first.
    field->setText(label->text());
    field->setWidth(label->width());
    field->setHeight(label->height());
    field->setX(label->x());
    field->setY(label->y());
    // Sharing the label's parent keeps the copied x and y valid, since both are relative to that
    // parent.
    if (auto* holder = label->parent()) holder->addChild(field);
    return field;
}

std::string BugReportView::hintText() const { return LanguageConfig::Get(TEXT_HINT); }

void BugReportView::onInitView() {
    setText("_N_label_bt", LanguageConfig::Get(TEXT_TITLE));
    setText("_N_label_tele", LanguageConfig::Get(TEXT_CONTACT));
    setText("_N_btn_fs", LanguageConfig::Get(TEXT_SEND));
    setText("_N_btn_gb", LanguageConfig::Get(TEXT_CLOSE));
    bindTouchEvent("_N_btn_fs", "_N_btn_gb");

    auto* content = t("_N_label_content");
    setText("_N_label_content", hintText());
    // The label stays in the layout as a template but is hidden, or its hint would show behind the
    // text typed into the field.
    if (content) content->setVisible(false);
    _txtBugContent = fieldOver(content, REPORT_MAX_CHARS, true);
    mInputSubs += _txtBugContent->addEventListener(textinput::events::InputEventType::FOCUS_IN,
                                                   engine::events::EventListener([this] { onFocusIn(); }));
    // Emptied before fieldOver copies it, so that the number field starts blank and the label
    // draws nothing beneath it.
    setText("_N_label_telenum", "");
    _txtTel = fieldOver(t("_N_label_telenum"), NUMBER_MAX_CHARS, false);
    setText("_N_label_qqnum", "");
    _txtQQ = fieldOver(t("_N_label_qqnum"), NUMBER_MAX_CHARS, false);
    // If the window was opened before its layout was built, setIsPop found no field to fill, so
    // the hint is set here.
    if (_isPop) _txtBugContent->setText(hintText());
}

void BugReportView::onFocusIn() {
    // Only text equal to the hint is cleared, so coming back to a half-written report keeps it.
    if (_txtBugContent && _txtBugContent->text() == hintText()) _txtBugContent->setText("");
}

void BugReportView::_N_btn_fsTouchHandler() {
    auto report = std::make_shared<Socket::sysCmd::CCMD9010>();
    report->a_type = Socket::Int8(0);
    report->b_content = _txtBugContent ? _txtBugContent->text() : "";
    report->c_tel = _txtTel ? _txtTel->text() : "";
    report->d_qq = _txtQQ ? _txtQQ->text() : "";
    try {
        MVCBase::ISocket::shared()->send(report);
    } catch (const std::exception&) {
        // No connection: the report is dropped, and what it held is not written anywhere.
    }
    ::common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME,
                                                       runtime::Value(LanguageConfig::Get(TEXT_THANKS)), true, -1, -1);
    // This must follow the filling of the message, because closing empties the report field. It
    // runs whether or not the send succeeded.
    setIsPop(false);
}

void BugReportView::_N_btn_gbTouchHandler() { setIsPop(false); }

void BugReportView::setIsPop(bool value) {
    PopContainer::setIsPop(value);
    // Opening puts the hint back and closing leaves the field empty. The phone and QQ fields are
    // not touched here.
    if (_txtBugContent) _txtBugContent->setText(value ? hintText() : "");
}

}  // namespace Module::setting::view
