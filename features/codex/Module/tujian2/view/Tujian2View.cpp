/*
 * Runs the codex window: chapters or the heroes of one chapter on one side, the chosen hero's
 * details on the other. A tap stores the open chapter or shown hero in the codex model, and the
 * update methods then redraw from the model, so the model has to be written before they are
 * called. The attribute kind and the current row live in the window itself. Controls are wired
 * once in onInitView, while the listener for changed codex data is added and removed as the window
 * is shown and hidden.
 */
#include "features/codex/Module/tujian2/view/Tujian2View.h"

#include <algorithm>

#include "core/Config/LanguageConfig.h"
#include "core/StageManager/StageProxy.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "features/codex/Module/tujian2/manager/Tujian2Mgr.h"
#include "features/codex/Module/tujian2/view/Tujian2ComboList.h"
#include "features/codex/Module/tujian2/view/Tujian2Item.h"
#include "features/codex/Module/tujian2/view/Tujian2List.h"
#include "features/codex/Module/tujian2/view/Tujian2NameList.h"
#include "features/codex/Module/tujian2/vo/Tujian2Instance.h"
#include "features/codex/Module/tujian2/vo/TujianVo.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercComboVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercSkillCfgVo.h"
#include "features/hero/Module/YingLingNew/common/SkillRowsBattleAsks.h"
#include "features/hero/Module/YingLingNew/common/YLSMercView.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "platform/runtime/lang/Convert.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/CustomButton.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/SimpleScroller.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace Module::tujian2::view {

using ::common::Events::GameDispatcher;
using Config::LanguageConfig;
using engine::display::DisplayObject;
using manager::Tujian2Mgr;
using YingLingNew::Start::model::YLStartManager;

namespace {

Tujian2Mgr& model() { return *Tujian2Mgr::getInstance(); }

runtime::Value skillPart(std::string text, uint32_t color) {
    return runtime::Value::object(
        {{"text", runtime::Value(std::move(text))}, {"color", runtime::Value(static_cast<double>(color))}});
}

template <class Rows>
runtime::Value rowsValue(const Rows& rows) {
    runtime::Array items;
    items.reserve(rows.size());
    for (const auto& row : rows) items.emplace_back(row);
    return runtime::Value::array(std::move(items));
}

// Puts a list in the place of its layout placeholder (or on the layout).
template <class List>
std::shared_ptr<List> placed(engine::display::DisplayObjectContainer& layout, DisplayObject* placeholder) {
    auto made = ::common::uiComponents::SimpleScroller::create<List>(placeholder);
    // create may already have put the list in the placeholder's parent; only a list without a
    // parent is added to the layout.
    if (!made->parent()) layout.addChild(made);
    return made;
}

void put(engine::text::TextField* field, const std::string& text) {
    if (field) field->setText(text);
}

// Lays a child of a page over the whole layout, keeping where it shows.
void raise(engine::display::DisplayObjectContainer& layout, DisplayObject* child) {
    if (!child || !child->parent()) return;
    // Sums the offsets of the parents below the layout: a child at (5, 10) in a page at (100, 200)
    // ends up at (105, 210). This has to be done before addChild, which changes the parent.
    runtime::Point at(child->x(), child->y());
    for (auto* up = child->parent(); up && up != &layout; up = up->parent()) {
        at.x += up->x();
        at.y += up->y();
    }
    // Holds a reference to the child while it changes parents.
    auto keep = std::static_pointer_cast<DisplayObject>(child->shared_from_this());
    layout.addChild(keep);
    child->setX(at.x);
    child->setY(at.y);
}

}  // namespace

Tujian2View::Tujian2View() : PopContainer(1, 0, 0) {
    setKey(KEY);
    GameBase::WindowMgr::model::PopManager::getInstance().registerChildPopcon(
        GameBase::WindowMgr::model::PopKey::MAINVIEW, KEY);
    setUiRPath(LAYOUT);
}

Tujian2View::~Tujian2View() {
    // The callbacks capture this window, so they are dropped before its members go.
    mTouches.clear();
    mEvents.clear();
    mStageTouch.cancel();
}

void Tujian2View::onInitView() {
    auto& layout = *skin();
    list = placed<Tujian2List>(layout, q("_N_list"));
    list2 = placed<Tujian2NameList>(layout, q("_N_list2"));
    _comboList = placed<Tujian2ComboList>(layout, q("_N_combo_list"));

    _selectPanel = find<engine::display::Sprite>("_N_select_panel");
    if (_selectPanel) _selectPanel->setVisible(false);
    // The numbers 1 to 5 are the model's KIND_ values, and each button's name ends in its kind.
    for (int32_t kind = 1; kind <= 5; ++kind) {
        const std::string name = CHOOSE_PREFIX + std::to_string(kind);
        if (auto* button = find<::common::uiComponents::Scale9Button>(name, _selectPanel))
            mTouches += engine::events::onTap(*button, [this, button] {
                const std::string& id = button->name();
                // The kind is the digit after the buttons' common prefix.
                const size_t at = std::string_view(CHOOSE_PREFIX).size();
                // The length is tested before the digit is read, so a name without a suffix is
                // ignored. The button's own text becomes the label of the chosen kind.
                if (id.size() > at && id[at] >= '0' && id[at] <= '9') selectMode(id[at] - '0', button->text());
            });
    }
    _selectType = 1;
    _selectBtn = find<::common::uiComponents::Scale9Button>("_N_btn_choose");
    if (_selectBtn) mTouches += engine::events::onTap(*_selectBtn, [this] { showSelect(); });

    // Starts without a row; updateList2 fills the header once a chapter is open.
    chapItem = std::make_shared<Tujian2Item>(nullptr, true);
    if (auto* place = q("_N_show_chap"))
        replaceElement(chapItem, place);
    else
        layout.addChild(chapItem);
    mTouches += engine::events::onTap(*chapItem, [this] { closeList2(); });

    _merc = std::make_shared<YingLingNew::common::YLSMercView>(nullptr, "");
    if (auto* place = q("_N_pic"))
        replaceElement(_merc, place);
    else
        layout.addChild(_merc);

    // The cast can give null for a foreign value; selectChap and selectMer return on a null row.
    const auto selected = [](const runtime::Value& data) { return data.as<vo::TujianVo>(); };
    mTouches += list->addEventListener(
        engine::events::Event::SELECT,
        engine::events::EventListener(
            [this, selected](engine::events::Event*, const runtime::Value& data) { selectChap(selected(data)); }));
    mTouches += list2->addEventListener(
        engine::events::Event::SELECT,
        engine::events::EventListener(
            [this, selected](engine::events::Event*, const runtime::Value& data) { selectMer(selected(data)); }));

    _bg = find<::common::uiComponents::BitmapEx>("_N_bg");
    if (_bg) _bg->setTouchable(false);
    skillContent = find<engine::display::Sprite>("_N_skill");
    infoContent = find<engine::display::Sprite>("_N_info");
    // Adding a page again puts it above what the layout holds so far, the hero picture included.
    // The skill titles and texts are added later and so lie above the pages.
    for (auto* page : {skillContent, infoContent})
        if (page) layout.addChild(std::static_pointer_cast<DisplayObject>(page->shared_from_this()));

    infoTxt = t("_N_label_info");
    skillTxt = t("_N_label_skill");
    put(infoTxt, LanguageConfig::Get(TEXT_INFO));
    put(skillTxt, LanguageConfig::Get(TEXT_SKILL));
    infoBtn = find<::common::uiComponents::CustomButton>("_N_btn_info");
    skillBtn = find<::common::uiComponents::CustomButton>("_N_btn_skill");
    // The buttons only show the tab's state; the taps are listened for on the labels over them.
    for (auto* button : {infoBtn, skillBtn})
        if (button) button->setTouchable(false);
    if (infoTxt) {
        infoTxt->setTouchable(true);
        mTouches += engine::events::onTap(*infoTxt, [this] { setShowType(1); });
    }
    if (skillTxt) {
        skillTxt->setTouchable(true);
        mTouches += engine::events::onTap(*skillTxt, [this] { setShowType(2); });
    }
    if (auto* next = q("_N_next")) mTouches += engine::events::onTap(*next, [this] { showNext(); });
    setText("_N_close", LanguageConfig::Get(TEXT_CLOSE));
    if (auto* shut = q("_N_close")) mTouches += engine::events::onTap(*shut, [this] { close(); });

    // Layout names count from 1 and the arrays from 0, so "skill_1" goes to index 0. A missing
    // field is stored as null and skipped wherever the array is used.
    for (int32_t i = 1; i <= SKILLS; ++i) {
        auto title = std::make_shared<::common::Consts::ColorTxt>(nullptr, 3);
        title->size = SKILL_TITLE_SIZE;
        layout.addChild(title);
        _skillTitleArr[i - 1] = title;
        auto* field = t("skill_" + std::to_string(i), skillContent);
        // The field is looked up inside the skill page first and moved onto the layout afterwards,
        // where showSkills can place it in the same coordinates as its title.
        raise(layout, field);
        _skillArr[i - 1] = field;
    }
    // The page is chosen before updateMercInfo, which reads the info page's visibility to decide
    // on the bond list's scroll bar.
    setShowType(1);
    setListType(1);
    updateList();
    updateMercInfo();
    addEvent();
}

void Tujian2View::setIsPop(bool value) {
    PopContainer::setIsPop(value);
    // Without a layout there is nothing to refresh; onInitView does the same updates and adds the
    // listener itself.
    if (!skin()) return;
    if (value) {
        // Changes announced while the window was hidden were not heard, so the chapter list and
        // the hero are redrawn on return.
        updateList();
        updateMercInfo();
        addEvent();
    } else {
        removeEvent();
    }
}

void Tujian2View::addEvent() {
    // Cleared first, because both onInitView and setIsPop come here; otherwise one notice would
    // redraw the lists twice.
    mEvents.clear();
    mEvents += GameDispatcher::addNotify(vo::Tujian2Instance::TUJIAN_INFO_CHANGE, runtime::Listener([this] {
                                             updateList();
                                             updateList2();
                                         }));
}

void Tujian2View::removeEvent() {
    mEvents.clear();
    // The touch listener for the kind panel sits on the stage, so it would outlast the hidden
    // window.
    mStageTouch.cancel();
}

DisplayObject* Tujian2View::infoPage() const { return infoContent; }
DisplayObject* Tujian2View::skillPage() const { return skillContent; }

void Tujian2View::setShowType(int32_t t) {
    // 1 shows the info page, any other value the skill page.
    const bool info = t == 1;
    if (infoContent) infoContent->setVisible(info);
    if (_comboList) {
        _comboList->setVisible(info);
        const auto rows = _comboList->data() ? _comboList->data()->length() : 0;
        // Three bonds fit and need no bar, a fourth brings it up. The bar is switched separately
        // from the list, so it also has to go when the skill page is shown.
        _comboList->setIsShowScrollBar(info && rows > static_cast<uint32_t>(Tujian2ComboList::ROWS));
    }
    // Titles and texts are children of the layout, not of the skill page, so each is shown or
    // hidden by itself.
    for (auto& title : _skillTitleArr)
        if (title) title->setVisible(!info);
    for (auto* field : _skillArr)
        if (field) field->setVisible(!info);
    if (infoTxt) infoTxt->setColor(info ? TAB_ON_COLOR : TAB_OFF_COLOR);
    if (skillTxt) skillTxt->setColor(info ? TAB_OFF_COLOR : TAB_ON_COLOR);
    if (infoBtn) infoBtn->autoSearchTexture(info ? TAB_ON : TAB_OFF, info ? TAB_ON : TAB_OFF, ATLAS);
    if (skillBtn) skillBtn->autoSearchTexture(info ? TAB_OFF : TAB_ON, info ? TAB_OFF : TAB_ON, ATLAS);
}

void Tujian2View::setListType(int32_t t) {
    // 1 shows the chapters; any other value shows the heroes with the chapter header above them.
    // The bars follow their lists.
    const bool chapters = t == 1;
    if (list) {
        list->setVisible(chapters);
        list->setIsShowScrollBar(chapters);
    }
    if (list2) {
        list2->setVisible(!chapters);
        list2->setIsShowScrollBar(!chapters);
    }
    if (chapItem) chapItem->setVisible(!chapters);
}

void Tujian2View::updateList() {
    if (!skin()) return;
    if (_bg) loadSingleAndFill("_N_bg", BG);
    // getAllChap leaves out chapters without a hero of the kind and recounts the others, so the
    // numbers match the chosen kind.
    if (list) list->data()->update(rowsValue(model().getAllChap(_selectType)));
}

void Tujian2View::updateList2() {
    if (!skin()) return;
    const int32_t chap = model()._chapId;
    // When the open chapter has no hero of this kind, getChap gives null and getChapInfo an empty
    // list, which blanks the header and empties the list.
    if (chapItem) chapItem->setInfo(model().getChap(chap, _selectType));
    if (list2) list2->data()->update(rowsValue(model().getChapInfo(chap, _selectType)));
}

void Tujian2View::selectChap(const Row& row) {
    if (!row) return;
    // Stored before updateList2, which takes the chapter from the model. The shown hero stays as
    // it is until a name is tapped.
    model()._chapId = row->id;
    updateList2();
    setListType(2);
}

void Tujian2View::closeList2() { setListType(1); }

void Tujian2View::selectMer(const Row& row) {
    if (!row) return;
    // Stored first, because the hero panel, the bond lines and the mark in the name list all read
    // it from the model.
    model()._cfgId = row->cfg;
    // showNext looks for this row to find its place in the chapter.
    _currentVo = row;
    put(t("_N_label_bonus", infoContent), row->des);
    updateMercInfo();
    updateList2();
}

void Tujian2View::showSelect() {
    auto* stage = StageManager::StageProxy::GStage();
    if (!_selectPanel) return;
    _selectPanel->setVisible(true);
    // Adding the panel again lifts it above everything else on the layout.
    if (skin()) skin()->addChild(std::static_pointer_cast<DisplayObject>(_selectPanel->shared_from_this()));
    _touchTimes = 0;
    // The end of the touch that opened the panel counts first: the next touch anywhere closes it.
    if (stage) mStageTouch = engine::events::onTap(*stage, [this] { onCloseHandler(); });
}

void Tujian2View::onCloseHandler() {
    // The count starts at 0 in showSelect, so the first tap makes it 1 and returns, and the second
    // makes it 2 and closes the panel.
    if (++_touchTimes <= 1) return;
    mStageTouch.cancel();
    if (_selectPanel) _selectPanel->setVisible(false);
}

void Tujian2View::selectMode(int32_t kind, const std::string& label) {
    _selectType = kind;
    if (_selectBtn) _selectBtn->setText(label);
    // Clearing the flag and the shown config together lets updateMercInfo below pick the first
    // hero of the new kind. With only the config cleared, it would return and leave the old hero
    // on show.
    _hasInit = false;
    model()._cfgId = 0;
    setListType(1);
    updateList();
    updateList2();
    updateMercInfo();
}

void Tujian2View::updateMercInfo() {
    if (!skin()) return;
    const int32_t cfgId = model()._cfgId;
    auto& heroes = *YLStartManager::getInstance();
    auto cfg = heroes.getMercInitCfgVo(cfgId);
    if (!cfg) {
        // Once per kind the first hero stands in; later misses leave the panel as it is.
        if (!_hasInit) {
            // Set before selectMer, which calls back into this method. If the first hero has no
            // config either, the inner call finds the flag set and returns instead of going round
            // without end.
            _hasInit = true;
            if (auto first = model().getFirst(_selectType)) selectMer(first);
        }
        return;
    }
    if (_merc) _merc->setCfgInfo(cfg);
    // The codex shows a hero at its config's initial level, whatever level the player's own has;
    // the same level decides which skills count as open.
    const int32_t level = cfg->initLv;
    if (auto stats = heroes.get_cfg_attri(cfgId, level)) {
        put(t("_N_label_att_num", infoContent), std::to_string(stats->h_att));
        put(t("_N_label_def_num", infoContent), std::to_string(stats->i_def));
        put(t("_N_label_hp_num", infoContent), std::to_string(stats->e_maxHp));
    }
    put(t("_N_label_come", infoContent), ORIGIN + cfg->candi);
    if (_comboList) {
        // The bond cells leave out the hero found through the model's shown config, so that has to
        // be the hero whose bonds are listed here.
        auto bonds = heroes.getComboArr(cfg->id);
        _comboList->data()->update(rowsValue(bonds));
        // A bar for what is all in view would only mark the list's edge.
        _comboList->setIsShowScrollBar(infoContent && infoContent->visible() &&
                                       bonds.size() > static_cast<size_t>(Tujian2ComboList::ROWS));
    }
    showSkills(cfgId, level);
}

void Tujian2View::showSkills(int32_t cfgId, int32_t level) {
    auto skills = YLStartManager::getInstance()->getSkillVoByMercId(cfgId);
    if (!skills || !skillContent) return;
    // Titles and texts are placed on the layout, so the skill page's position serves as their
    // origin.
    const double x = skillContent->x() - 10;
    double y = skillContent->y() - 5;
    auto& table = ::common::Seams::Seam<YingLingNew::common::SkillRowsBattleAsks>::ask();
    for (int32_t i = 1; i <= SKILLS; ++i) {
        const auto& slot = skills->skill[i - 1];
        auto& runs = _skillRuns[i - 1];
        auto& title = _skillTitleArr[i - 1];
        auto* field = _skillArr[i - 1];
        runs.clear();
        const int32_t skillId = runtime::toInt32(runtime::stringToNumber(slot.skillId));
        auto main = skillId >= 1 ? table.skillMain(skillId) : std::nullopt;
        // An empty or unknown skill slot blanks its title and text and leaves y alone, so the next
        // skill moves up into its place.
        if (!main) {
            if (title) title->setTxtArr(runs);
            put(field, "");
            continue;
        }
        const int32_t openLv = runtime::toInt32(runtime::stringToNumber(slot.openLv));
        const std::string cd = "(CD:" + runtime::numberToString(main->cd);
        runs.push_back(skillPart(main->name, NAME_COLOR));
        // A skill whose opening level equals the hero's level counts as open; a locked one gets a
        // further part naming the level it needs.
        if (level >= openLv) {
            runs.push_back(skillPart(cd + LanguageConfig::Get(TEXT_CD), CD_COLOR));
        } else {
            runs.push_back(skillPart(cd + LanguageConfig::Get(TEXT_LOCKED_CD), CD_COLOR));
            runs.push_back(skillPart("(" + std::to_string(openLv) + LanguageConfig::Get(TEXT_OPEN_LV), LOCK_COLOR));
        }
        if (title) {
            title->setTxtArr(runs);
            title->setX(x);
            title->setY(y);
        }
        if (field) {
            field->setText(main->des);
            field->setX(x);
            field->setY(y + 30);
            // With y at 100 and a text 40 high, the text goes to 130 and the next title to 100 +
            // 30 + 40 + 10 = 180. The height is measured after setText, since it depends on the
            // new text.
            y += 30 + field->textBounds().height + 10;
        } else {
            y += 30 + 10;
        }
    }
}

void Tujian2View::showNext() {
    auto& m = model();
    const int32_t chap = m._chapId;
    const auto rows = m.getChapInfo(chap, _selectType);
    // Rows are compared by pointer, which works because the model's queries hand out the same row
    // objects each time.
    const auto at = std::find(rows.begin(), rows.end(), _currentVo);
    // A current row outside the open chapter gives -1, so the step below lands on index 0, the
    // chapter's first hero.
    const auto p = at == rows.end() ? -1 : static_cast<int64_t>(at - rows.begin());
    // Of three heroes, index 0 or 1 moves on within the chapter and index 2 falls through to the
    // next one. The signed cast matters for an empty chapter: -1 < -1 is false, where an unsigned
    // 0 - 1 would wrap to a huge number.
    if (p < static_cast<int64_t>(rows.size()) - 1) {
        selectMer(rows[static_cast<size_t>(p + 1)]);
        return;
    }
    const auto chapters = m.getAllChap(_selectType);
    // Stays 0 when the chapter is the last one or has no hero of this kind. With chapters 1, 2 and
    // 4, chapter 2 leads to 4, and 4 leaves 0 and wraps round to the first.
    int32_t next = 0;
    for (size_t i = 0; i + 1 < chapters.size(); ++i)
        if (chapters[i]->id == chap) next = chapters[i + 1]->id;
    if (next >= 1) {
        // The chapter is stored before selectMer, whose updateList2 then fills the list with the
        // new chapter's heroes.
        m._chapId = next;
        const auto first = m.getChapInfo(next, _selectType);
        if (!first.empty()) selectMer(first.front());
        updateList2();
        return;
    }
    // Null means the kind has no hero at all, and the window stays as it is.
    auto first = m.getFirst(_selectType);
    if (!first) return;
    m._chapId = first->id;
    selectMer(first);
    updateList2();
}

void Tujian2View::dispose() {
    // Listeners go first, so no tap or notice reaches the window while its lists are being
    // disposed.
    mTouches.clear();
    removeEvent();
    // The three lists have different types, so the base pointer type is spelled out for the loop.
    // They are null if the layout was never built.
    for (auto* owned :
         std::initializer_list<::common::uiComponents::SimpleList*>{list.get(), list2.get(), _comboList.get()})
        if (owned) owned->dispose();
    PopContainer::dispose();
}

}  // namespace Module::tujian2::view
