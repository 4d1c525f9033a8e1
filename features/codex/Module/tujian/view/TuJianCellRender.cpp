/*
 * Draws one hero group as a row of the older album and opens a hero's profile from a tap on its
 * head. Data may arrive before or after the layout: setData stores the group and draws it if the
 * skin exists, otherwise onInitView draws it once initItem has found the head slots. updateItem
 * works out each slot's collected state from the group's hero ids, while updateHead draws the slot
 * from the display id. TuJianList can hand a used cell another group, so a redraw also has to undo
 * what the last group left behind.
 */
#include "features/codex/Module/tujian/view/TuJianCellRender.h"

#include "core/Config/LanguageConfig.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/codex/Module/tujian/cmd/TuJianCmd.h"
#include "features/codex/Module/tujian/model/TuJianZuHeVo.h"
#include "features/codex/Module/tujian/view/TuJian.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "services/common/Consts/Color.h"
#include "services/common/Consts/Global.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"
#include "ui/common/uiComponents/utils/FilterUtils.h"

namespace Module::tujian::view {

using ::common::Consts::Color;
using ::common::uiComponents::utils::FilterUtils;
using YingLingNew::Start::model::YLStartManager;

TuJianCellRender::TuJianCellRender() { setUiRPath(LAYOUT); }

TuJianCellRender::~TuJianCellRender() { mTouches.clear(); }

void TuJianCellRender::setData(Group data) {
    _data = std::move(data);
    if (skin()) updateItem(_data);
}

void TuJianCellRender::onInitView() {
    initItem();
    if (_data) updateItem(_data);
}

// Slots count from 1 in the layout and from 0 here, so index 2 is "tujian_head_3". A missing head
// or mark leaves its pointer null, and updateHead then skips that slot.
void TuJianCellRender::initItem() {
    for (int32_t i = 0; i < ICON_NUM; ++i) {
        auto* head = find<engine::display::DisplayObjectContainer>(HEAD + std::to_string(i + 1));
        _vecParentTuJianHead[i] = head;
        if (!head) continue;
        mTouches += engine::events::onTap(*head, [this, i] { onSelectTuJianHead(i); });
        if (auto* mark = find<::common::uiComponents::BitmapEx>("_N_bitmap_whd", head)) {
            mark->autoSearchTexture(NOT_GOT, "main");
            _vecImgNotGet[i] = mark;
        }
    }
}

void TuJianCellRender::updateItem(const Group& vo) {
    if (!vo) return;
    const uint32_t heroes[] = {vo->yingLing1Id, vo->yingLing2Id, vo->yingLing3Id};
    const uint32_t shown[] = {vo->xianShiId1, vo->xianShiId2, vo->xianShiId3};
    model::TuJianZuHeVo one;
    bool all = true;
    for (int32_t i = 0; i < ICON_NUM; ++i) {
        // calcYingLingLightNum counts over a whole group, so a scratch group carrying this slot's
        // hero alone turns the count into a yes or no. The other two ids are 0, which relies on no
        // collected hero matching that id.
        one.yingLing1Id = heroes[i];
        one.yingLing2Id = one.yingLing3Id = 0;
        const bool lit = TuJian::calcYingLingLightNum(one) > 0;
        all = all && lit;
        updateHead(static_cast<int32_t>(shown[i]), lit, i);
    }
    auto* title = t("_N_label_title");
    auto* first = t("_N_label_shuxing_1");
    auto* second = t("_N_label_shuxing_2");
    if (title) title->setText(cmd::TuJianCmd::getXiLieTypeStr(vo->xiLieType) + "：" + vo->zuHeName);
    const std::string bonus =
        Config::LanguageConfig::Get(TEXT_BONUS) + Module::Item::Main::ItemManager::getInstance()->get_attri_format_3(
                                                      vo->attributeType, static_cast<int32_t>(vo->attributeValue));
    // The part before the first "+" goes to one field and the part up to a second "+", if there is
    // one, to the other: "ab+12+3" gives "ab" and "+12". A text without a "+" leaves both fields
    // as they were.
    if (const size_t plus = bonus.find('+'); plus != std::string::npos) {
        const size_t next = bonus.find('+', plus + 1);
        if (first) first->setText(bonus.substr(0, plus));
        if (second) second->setText("+" + bonus.substr(plus + 1, next == std::string::npos ? next : next - plus - 1));
    }
    // One uncollected hero is enough to grey the title and both bonus fields.
    const uint32_t colour = all ? cmd::TuJianCmd::getXiLieTypeColor(vo->xiLieType) : GREY;
    for (auto* field : {title, first, second})
        if (field) field->setColor(colour);
}

// The id is the display hero, while lit speaks for the group's own hero in that slot. If the table
// has no row for the id, the frame, rank, career and picture stay as they were, but the mark and
// the greying still follow lit.
void TuJianCellRender::updateHead(int32_t id, bool lit, int32_t index) {
    if (index < 0 || index >= ICON_NUM) return;
    auto* head = _vecParentTuJianHead[index];
    auto* mark = _vecImgNotGet[index];
    if (!head || !mark) return;
    auto* picture = find<::common::uiComponents::BitmapEx>("_L_icon_yingling_1", head);
    if (auto row = YLStartManager::getInstance()->getMercInitCfgVo(id)) {
        if (auto* frame = c("_L_canvas_yingling_1", head)) frame->setStyle(Color::StarHeadTab(row->star));
        if (auto* rank = c("_N_canvas_jy", head)) {
            // Hidden explicitly below rank 1, since the cell may have shown a ranked hero before.
            rank->setVisible(row->rank >= 1);
            if (row->rank >= 1) rank->setStyle(Color::rankStytle(row->rank));
        }
        if (auto* career = c("_N_canvas_car", head)) {
            const auto& icons = ::common::Consts::Global::CAREER_ICON();
            const int32_t code = row->zhuanzhi;
            // The sign is tested before the cast, because a negative code would turn into a huge
            // index. A code without an icon leaves the style unchanged.
            if (code >= 0 && static_cast<size_t>(code) < icons.size() && icons[code]) career->setStyle(*icons[code]);
        }
        const std::string path = HEAD_DIR + std::to_string(row->resId) + ".png";
        // The last path asked for is remembered per slot, so a redraw for the same hero, such as
        // after a change of the collected list, does not load the picture again.
        if (picture && path != mHeads[index]) {
            mHeads[index] = path;
            loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(picture->shared_from_this()),
                              path);
        }
    }
    mark->setVisible(!lit);
    if (picture) {
        // The lit case must clear the filter, or a cell that last showed an uncollected hero would
        // stay grey.
        if (lit)
            FilterUtils::clearFilter(picture);
        else
            FilterUtils::setGray(picture);
    }
}

void TuJianCellRender::onSelectTuJianHead(int32_t index) {
    if (!_data || index < 0 || index >= ICON_NUM) return;
    // A touch that dragged the list and ended on a head is a scroll, not a choice, so it opens
    // nothing.
    if (::common::uiComponents::LMList::LMScroller::IsMoved()) return;
    const uint32_t shown[] = {_data->xianShiId1, _data->xianShiId2, _data->xianShiId3};
    YingLingNew::Ziliao::model::YLZiLiaoManager::getInstance()->show_cfg(static_cast<int32_t>(shown[index]), 0, nullptr,
                                                                         nullptr);
}

void TuJianCellRender::dispose() {
    mTouches.clear();
    // These are plain pointers to objects of the layout and do not keep them alive, so they are
    // emptied before the base class disposes the view.
    _vecParentTuJianHead.fill(nullptr);
    _vecImgNotGet.fill(nullptr);
    ModuleBaseView::dispose();
}

}  // namespace Module::tujian::view
