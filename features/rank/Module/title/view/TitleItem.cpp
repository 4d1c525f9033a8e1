/*
 * Turns one holder record into the texts of a row, taking title, attribute and colour from the
 * title table and name and place from the record. The record can arrive before the layout: setInfo
 * stores it at once, and onInitView calls setInfo again when the fields exist. The list hands a
 * row new records over its life, so setInfo has to overwrite or clear whatever the last record
 * left. A tap on a band row writes the choice into TitleMgr and then sends the event that opens
 * the detail.
 */
#include "features/rank/Module/title/view/TitleItem.h"

#include "core/Config/LanguageConfig.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/rank/Module/title/manager/TitleMgr.h"
#include "features/rank/Module/title/vo/TitleEvent.h"
#include "features/rank/Module/title/vo/TitleInfoVo.h"
#include "net/Socket/title/SCMD4803Info.h"
#include "services/common/Consts/Color.h"
#include "services/common/Consts/ColorTxt2.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::title::view {

using ::common::Consts::Color;
using ::common::Consts::ColorTxt2;
using Config::LanguageConfig;
using manager::TitleMgr;

namespace {

runtime::Array run(const std::string& text, int32_t grade) {
    return {runtime::Value::object(
        {{"text", runtime::Value(text)}, {"color", runtime::Value(static_cast<double>(Color::StarColor(grade)))}})};
}

int32_t valueOf(const auto& field) { return field ? field->value : 0; }

}  // namespace

TitleItem::TitleItem(Holder vo) : _vo(std::move(vo)) { setUiRPath(LAYOUT); }

TitleItem::~TitleItem() { mTouch.cancel(); }

// With rank 4 the place put into the text is "4~10"; with rank 2 it is the number 2. The detail
// view uses this too, passing BAND_RANK.
std::string TitleItem::placeText(const std::string& desc, int32_t rank) {
    const runtime::Value place = rank == BAND_RANK ? runtime::Value(std::string(BAND_TEXT)) : runtime::Value(rank);
    return desc + LanguageConfig::substitute(TEXT_PLACE, {place});
}

void TitleItem::onInitView() {
    _title = find<engine::text::TextField>("_N_label_titlename");
    _att = find<engine::text::TextField>("_N_label_shuxing");
    _name = find<engine::text::TextField>("_N_label_name");
    _rank = find<engine::text::TextField>("_N_label_rank");
    _tips = find<engine::text::TextField>("_N_label_tip");
    if (_name) _name->setFontName("Verdana");
    if (_title) _titleColor = ColorTxt2::create(_title, 3);
    if (_rank) _rankColor = ColorTxt2::create(_rank, 3);
    if (_att) _attrColor = ColorTxt2::create(_att, 3);
    if (_tips) {
        // Hidden until setInfo has found a band row, as changeState takes a visible hint as its
        // sign that the row can be opened.
        _tips->setVisible(false);
        _tips->setText(LanguageConfig::Get(TEXT_READ));
    }
    mTouch = engine::events::onTap(*this, [this] { changeState(); });
    setInfo(_vo);
}

void TitleItem::setInfo(Holder vo) {
    _vo = std::move(vo);
    // Without a skin the record is just kept, and onInitView shows it later. A null record leaves
    // the texts as they are.
    if (!skin() || !_vo) return;
    const auto row = TitleMgr::getInstance()->getTitleBuyTypeAndId(valueOf(_vo->a_titleType), valueOf(_vo->c_titleId));
    if (!row) {
        // A reused row must not go on showing the holder it showed before.
        for (const auto& line : {_titleColor, _attrColor, _rankColor})
            if (line) line->setTxtArr({});
        if (_name) _name->setText("");
        if (_tips) _tips->setVisible(false);
        return;
    }
    if (_titleColor) _titleColor->setTxtArr(run(row->titleName, row->titleColor));
    if (_attrColor) _attrColor->setTxtArr(run(TitleMgr::attrText(*row), row->titleColor));
    const int32_t rank = valueOf(_vo->b_rank);
    const bool band = rank == BAND_RANK;
    // Set on each call in both directions, because a reused row may change from a band to a single
    // place or back.
    if (_tips) _tips->setVisible(band);
    const std::string name = _vo->e_playerName.value_or("");
    // A band row names the holder of place 4 and adds the "and others" text; the other names
    // appear in the detail.
    if (_name) _name->setText(band ? name + LanguageConfig::Get(TEXT_AND_OTHERS) : name);
    if (_rankColor) _rankColor->setTxtArr(run(placeText(row->desc, rank), row->titleColor));
}

void TitleItem::changeState() {
    // A touch that the scroll helper counts as a drag of this row must not open the detail.
    if (!skin() || ::common::uiComponents::help::ScrollPanelHelp::onDrag(this)) return;
    if (!_vo || !_tips || !_tips->visible()) return;
    auto model = TitleMgr::getInstance();
    // Type and record are both stored before the event goes out, since the detail reads them from
    // the model while the event is handled.
    model->currentSelecteType = valueOf(_vo->a_titleType);
    model->currentSelecteVo = _vo;
    ::common::Events::GameDispatcher::sendNotify(vo::TitleEvent::TITLE_ITEMBIGSHOW);
}

void TitleItem::dispose() {
    mTouch.cancel();
    ModuleBaseView::dispose();
}

}  // namespace Module::title::view
