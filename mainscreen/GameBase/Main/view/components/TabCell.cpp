/*
 * Builds a tab button from the style sheet and keeps it in step with one tab record. setData ties
 * the record to the cell and pushes its title, selection and count into the display; from then on
 * setSelected writes each change back to that record. The count badge is built on first need, so a
 * tab that never had a count carries no extra children. dispose ends the tie.
 */
#include "mainscreen/GameBase/Main/view/components/TabCell.h"

#include <string>

#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "mainscreen/GameBase/Main/view/map/TabInfo.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Trace.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/Scale9Textures.h"
#include "ui/common/uiComponents/manager/CreatePanel.h"
#include "ui/common/uiComponents/manager/CssManager.h"
#include "ui/common/uiComponents/manager/TextureManager.h"
#include "ui/common/uiComponents/manager/style/TabBarStyle.h"

namespace GameBase::Main::view::components {

using common::uiComponents::Canvas;
using common::uiComponents::Scale9Textures;
using common::uiComponents::manager::CreatePanel;
using common::uiComponents::manager::CssManager;
using common::uiComponents::manager::TextureManager;
using common::uiComponents::manager::style::TabBarStyle;

namespace {
constexpr double BADGE_X = 88;
// The badge starts 5 above the cell's top edge, so the bar's clip has to reach past the cells or
// the badge is cut.
constexpr double BADGE_Y = -5;
constexpr double BADGE_WIDTH = 38;
constexpr double BADGE_HEIGHT = 40;
constexpr int32_t NUM_WIDTH = 50;
constexpr int32_t NUM_HEIGHT = 30;
constexpr double NUM_X = -9;
constexpr double NUM_Y = 1;
constexpr double NUM_SIZE = 22;
constexpr uint32_t NUM_COLOR = 0xFFFFFF;
}  // namespace

std::shared_ptr<TabCell> TabCell::create() {
    auto style = CssManager::getStyleAs<TabBarStyle>(STYLE);
    if (!style) throw runtime::ArgumentError(std::string("TabCell: no style \"") + STYLE + "\"");
    auto up = TextureManager::instance().getUiTexture(style->upSkin);
    auto cell = std::make_shared<TabCell>(std::make_shared<Scale9Textures>(up, style->rect));
    CreatePanel::getBtn(STYLE, cell);
    cell->setWidth(WIDTH);
    cell->setHeight(HEIGHT);
    cell->setFontSize(FONT_SIZE);
    cell->setScaleWhenDown(1);
    return cell;
}

TabCell::TabCell(std::shared_ptr<Scale9Textures> upState) : Scale9Button(std::move(upState), "") {}

void TabCell::setData(const std::shared_ptr<map::TabInfo>& record) {
    // A null record only breaks the tie: title, look and badge stay as the last record left them.
    _data = record;
    if (!_data) return;
    setText(_data->name);
    setSelected(_data->isSelected);
    setMsgNum(_data->msgNum);
}

void TabCell::setSelected(bool value) {
    Scale9Button::setSelected(value);
    if (_data) _data->isSelected = value;
}

void TabCell::setMsgNum(int32_t value) {
    if (value < 1) {
        if (_msgNumCvs) _msgNumCvs->setVisible(false);
        return;
    }
    // After a failed build both badge pointers are still null, so the next count of 1 or more
    // tries again.
    if (!_msgNumCvs && !makeBadge()) return;
    _msgNumCvs->setVisible(true);
    _numtxt->setText(std::to_string(value));
}

bool TabCell::makeBadge() {
    try {
        auto badge = std::make_shared<Canvas>();
        badge->setStyle(BADGE_STYLE);
        badge->setWidth(BADGE_WIDTH);
        badge->setHeight(BADGE_HEIGHT);
        badge->setX(BADGE_X);
        badge->setY(BADGE_Y);
        auto number = std::make_shared<engine::text::TextField>(NUM_WIDTH, NUM_HEIGHT, "", BADGE_FONT, NUM_SIZE,
                                                                NUM_COLOR, false);
        number->setX(NUM_X);
        number->setY(NUM_Y);
        badge->addChild(number);
        addChild(badge);
        // Stored only once everything above has succeeded, so _numtxt is set whenever _msgNumCvs
        // is and setMsgNum can test just the one.
        _msgNumCvs = std::move(badge);
        _numtxt = std::move(number);
        return true;
    } catch (const std::exception& e) {
        // A skin or font the bundle lacks: the tab shows without its count.
        runtime::trace(std::string("TabCell: no badge: ") + e.what());
        return false;
    }
}

void TabCell::onCellSelected(engine::events::Event* event) {
    if (!event) return;
    auto record = event->data().as<map::TabInfo>();
    // Compared by record identity, not by key; the _data test keeps a cell without a record from
    // matching an event without one.
    setSelected(_data && record == _data);
}

void TabCell::dispose() {
    selectListener.cancel();
    if (_data) {
        // Records are shared and can outlive the cell, so the flag is cleared before the tie is
        // dropped.
        _data->isSelected = false;
        _data.reset();
    }
    Scale9Button::dispose();
}

}  // namespace GameBase::Main::view::components
