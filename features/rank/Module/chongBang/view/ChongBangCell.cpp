/*
 * Shows one reward row in one of three looks: a holder's name, the claimed label or the button.
 * Row data may arrive before the skin is ready, so setData keeps it and onInitView applies it
 * again once the parts are found. Each fill ends in prizeStateHandler, which weighs the row's own
 * state against the activity selected in ChongBangCtrl. That same shared selection decides whether
 * a button tap sends a claim or a notice that carries a ranking window key.
 */
#include "features/rank/Module/chongBang/view/ChongBangCell.h"

#include <vector>

#include "core/Config/LanguageConfig.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/item/Module/Item/Main/ItemController.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/rank/Module/chongBang/controller/ChongBangCtrl.h"
#include "features/rank/Module/chongBang/model/ChongBangConst.h"
#include "features/rank/Module/chongBang/model/ChongBangVo.h"
#include "mainscreen/GameBase/Main/event/ShowContentEvent.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::chongBang::view {

using Config::LanguageConfig;
using controller::ChongBangCtrl;
using GameBase::WindowMgr::model::PopKey;
using model::ChongBangConst;

namespace {

// The first four tabs share activity 43, so the loop answers false for 43 alone. 75, 76, 74 and 77
// give true, and so does an id that belongs to no tab, such as the controller's initial 0.
bool isRankTab(int32_t activity) {
    const auto& ids = ChongBangConst::ACTIVITYID_ARRAY;
    for (size_t i = 0; i < 4; ++i)
        if (ids[i] == activity) return false;
    return true;
}

}  // namespace

ChongBangCell::ChongBangCell() {
    // The page loads the row layout as a template before it builds its list.
    _skin = getClassSprite(TEMPLATE);
    if (!_skin) {
        setUiRPath(LAYOUT);
        return;
    }
    // With the template at hand the skin is attached and onInitView is called directly, so the row
    // is ready to fill when the constructor returns.
    addChild(_skin);
    onInitView();
    setInInit(false);
}

// The tap callbacks capture this, so they are cancelled here too, for a cell destroyed without
// dispose.
ChongBangCell::~ChongBangCell() {
    mIconTouch.cancel();
    mButtonTouch.cancel();
}

// Cuts the text at each '#', lets Strfilter read the mark of each piece, and joins the pieces
// again. If a piece such as 40xAB is read as size 40, everything before its first x is replaced
// and it comes out as 32xAB. Pieces with no mark, a size up to 32 or no x pass through unchanged.
std::string ChongBangCell::boundedMarks(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t pos; (pos = text.find('#', start)) != std::string::npos; start = pos + 1)
        parts.push_back(text.substr(start, pos - start));
    // The tail after the last '#' is kept even when empty, so there is one piece more than there
    // are '#' signs and the join puts back each of them.
    parts.push_back(text.substr(start));
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += '#';
        const auto mark = ::common::Consts::ColorTxt::Strfilter(parts[i]);
        const size_t x = parts[i].find('x');
        if (mark && mark->size > MAX_MARK_SIZE && x != std::string::npos)
            out += std::to_string(MAX_MARK_SIZE) + parts[i].substr(x);
        else
            out += parts[i];
    }
    return out;
}

void ChongBangCell::onInitView() {
    setText("_N_lbl_jlbq", LanguageConfig::Get(TEXT_REWARD) + COLON);
    setText("_N_lbl_tjbq", LanguageConfig::Get(TEXT_CONDITION));
    _textHjwj = t("_N_lbl_hjwjbq");
    if (_textHjwj) _textHjwj->setText(LanguageConfig::Get(TEXT_HOLDER));
    _textPlayerName = t("_N_lbl_name");
    _canvasNameBg = q("_N_cav_mframe");
    _textGet = t("_N_lbl_ylq");
    if (_textGet) _textGet->setText(LanguageConfig::Get(TEXT_CLAIMED));
    _btnGet = b("_N_btn_lq");
    if (_btnGet) {
        _btnGet->setText(LanguageConfig::Get(TEXT_BUTTON));
        // Not touchable until a state enables it; the tap callback checks the flag again, so a tap
        // on a disabled button does nothing.
        _btnGet->setTouchable(false);
        mButtonTouch = engine::events::onTap(*_btnGet, [this] {
            if (_btnGet && _btnGet->touchable()) onTouchBtnGet();
        });
    }
    _tfTiaojian = t("_N_lbl_tj");
    _tfJiangLi = t("_N_lbl_jl");
    // The reward text is drawn through this helper, made only when the field sits in a parent;
    // without it setData leaves the reward text alone.
    if (_tfJiangLi && _tfJiangLi->parent()) _colorText = ::common::Consts::ColorTxt::create(_tfJiangLi, 3);
    _goodsIcon = find<::common::uiComponents::BitmapEx>("_N_bte_jltb");
    _cvBianKuang = c("_N_cav_sframe");
    // A row handed over before the skin existed was only stored, so it is shown now.
    if (_data) setData(_data);
}

// Also runs when the list gives an existing cell another row, so whatever depends on the row has
// to be set again here.
void ChongBangCell::setData(const std::shared_ptr<model::ChongBangVo>& data) {
    _data = data;
    if (!skin() || !_data) return;
    if (_tfTiaojian) _tfTiaojian->setText(_data->tiaoJianStr);
    if (_colorText) _colorText->setTxt(boundedMarks(_data->prizeStr));
    if (auto cfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(_data->goodsId)) {
        if (_goodsIcon) loadSingleAndFill("_N_bte_jltb", cfg->IconPath());
        if (_cvBianKuang) _cvBianKuang->setStyle(::common::Consts::Color::StarHeadTab(cfg->quality));
        if (cfg->type_1 == DETAIL_ITEM_KIND) {
            // The flag keeps a single subscription while the cell goes from one such item to the
            // next. The callback reads _data at the time of the tap, so it needs no renewal for a
            // new row.
            if (!_goodsHasListener && _goodsIcon)
                mIconTouch = engine::events::onTap(*_goodsIcon, [this] { onTouchGoodsIcon(); });
            _goodsHasListener = true;
        } else {
            // A cell reused for an item of another kind must not keep the earlier item's tap.
            mIconTouch.cancel();
            _goodsHasListener = false;
        }
    }
    prizeStateHandler(_data->prizeState, _data->playerName, _data->itegration);
}

void ChongBangCell::setPlayerNameVisible(bool visible) {
    for (engine::display::DisplayObject* part :
         {static_cast<engine::display::DisplayObject*>(_textHjwj),
          static_cast<engine::display::DisplayObject*>(_textPlayerName), _canvasNameBg})
        if (part) part->setVisible(visible);
}

// Sets all the state parts in one call, so that one look replaces another completely. The enable
// flag drives both touch and font colour, white when on and grey when off. The button comes last
// because the early return for a missing one must not skip the other parts.
void ChongBangCell::setPrizeStateComponentVisible(bool playerNameVis, bool textGetVis, bool btnGetVis,
                                                  bool btnGetEnable) {
    setPlayerNameVisible(playerNameVis);
    if (_textGet) _textGet->setVisible(textGetVis);
    if (!_btnGet) return;
    _btnGet->setVisible(btnGetVis);
    _btnGet->setTouchable(btnGetEnable);
    _btnGet->setFontColor(btnGetEnable ? COLOR_ENABLED : COLOR_DISABLED);
}

// A running ranking activity outweighs prizeState: with 75 running, even a row in state 2 shows
// the ranking button. Activity 43, or a ranking activity that has ended, goes on to the switch.
void ChongBangCell::prizeStateHandler(int32_t prizeState, const std::optional<std::string>& playerName,
                                      const std::optional<std::string>& itegration) {
    if (!_data) return;
    // Put back on each call, since the branch for activity 77 writes a player's name into this
    // same field.
    if (_textHjwj) _textHjwj->setText(LanguageConfig::Get(TEXT_HOLDER));
    const int32_t activity = ChongBangCtrl::Instance()->currentSelecteActivityId;
    const bool running = ChongBangCtrl::isActivityOpenById(activity);
    if (running && isRankTab(activity)) {
        // Index 7 is activity 77, the last tab. It has no button: the holder label carries the
        // name and the name field carries the itegration text, each empty when the server sent
        // none.
        if (activity == ChongBangConst::ACTIVITYID_ARRAY[7]) {
            // A name the server sent is shown as plain text.
            if (_textHjwj) _textHjwj->setText(playerName.value_or(""));
            if (_textPlayerName) _textPlayerName->setText(itegration.value_or(""));
            setPrizeStateComponentVisible(true, false, false, false);
        } else {
            if (_btnGet) _btnGet->setText(LanguageConfig::Get(TEXT_SEE_RANKING));
            setPrizeStateComponentVisible(false, false, true, true);
        }
        return;
    }
    switch (prizeState) {
        case ChongBangConst::PRIZE_STATE_CAN_NOT_GET:
            // Nobody holds the reward yet, so the disabled button stands in place of an empty name
            // line.
            if (!playerName || playerName->empty()) {
                setPrizeStateComponentVisible(false, false, true, false);
            } else {
                if (_textPlayerName) _textPlayerName->setText(*playerName);
                setPrizeStateComponentVisible(true, false, false, false);
            }
            break;
        case ChongBangConst::PRIZE_STATE_NOT_GET:
            if (_btnGet) _btnGet->setText(LanguageConfig::Get(TEXT_CLAIM));
            setPrizeStateComponentVisible(false, false, true, true);
            break;
        case ChongBangConst::PRIZE_STATE_GET: setPrizeStateComponentVisible(false, true, false, false); break;
        default: break;
    }
}

void ChongBangCell::onTouchBtnGet() {
    if (!_data) return;
    if (isRankTab(ChongBangCtrl::Instance()->currentSelecteActivityId)) {
        ::common::Events::GameDispatcher::sendNotify(GameBase::Main::event::ShowContentEvent::EVENT_SHOW_CONTENT_RANK,
                                                     runtime::Value(getRankPopKey()));
        return;
    }
    ChongBangCtrl::Instance()->request4602(_data->id);
}

// Maps the selected activity to its ranking window by tab position, not by number: index 4 is 75,
// 5 is 76, 6 is 74 and 7 is 77. Others, 43 included, give 0.
int32_t ChongBangCell::getRankPopKey() {
    const int32_t activity = ChongBangCtrl::Instance()->currentSelecteActivityId;
    const auto& ids = ChongBangConst::ACTIVITYID_ARRAY;
    if (activity == ids[4]) return PopKey::UI_RANK_PERSON;
    if (activity == ids[5]) return PopKey::UI_RANK_YL;
    if (activity == ids[6]) return PopKey::UI_RANK_FP;
    if (activity == ids[7]) return PopKey::UI_RANK_GUILD;
    return 0;
}

void ChongBangCell::onTouchGoodsIcon() {
    // Scrolling the list may start on an icon, so a tap that onDrag reports as part of a drag asks
    // for no item details.
    if (!_data || ::common::uiComponents::help::ScrollPanelHelp::onDrag(this)) return;
    Module::Item::Main::ItemController::getInstance()->request_bagInfo(_data->goodsId, 0);
}

// Taps are cancelled before the part pointers are cleared, so no callback meets a half-cleared
// cell. The listener flag falls with its subscription, otherwise a later fill would believe the
// icon still listens.
void ChongBangCell::dispose() {
    mIconTouch.cancel();
    mButtonTouch.cancel();
    _goodsHasListener = false;
    _textHjwj = _textPlayerName = _textGet = _tfTiaojian = _tfJiangLi = nullptr;
    _canvasNameBg = nullptr;
    _btnGet = nullptr;
    _goodsIcon = nullptr;
    _cvBianKuang = nullptr;
    _colorText.reset();
    _data.reset();
    SimpleListCell::dispose();
}

}  // namespace Module::chongBang::view
