/*
 * Runs the bond page: updateList fetches the bonds, counts, sorts and filters them, and gives the
 * list a new data provider, while updateInfo sets the label and the chosen button. A button tap
 * goes through setType, which stores the kind and calls both. Bus events are heard only between
 * OnGetFromPool and OnPutIntoPool, so onActive refreshes everything again to catch changes missed
 * in between.
 */
#include "features/codex/Module/tujian3/view/Tujian3View.h"

#include <algorithm>

#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/codex/Module/tujian/message/TuJianMessage.h"
#include "features/codex/Module/tujian2/vo/Tujian2Instance.h"
#include "features/codex/Module/tujian3/view/Tujian3List.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercComboVo.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::tujian3::view {

using ::common::Events::GameDispatcher;
using YingLingNew::Start::model::YLStartManager;

namespace {

bool attack(const std::string& type) { return type == "att_rate" || type == "att"; }
bool health(const std::string& type) { return type == "hp" || type == "hp_rate"; }

}  // namespace

Tujian3View::Tujian3View() {
    setKey(KEY);
    setBtnStyle(0);
    hasReturnBtn = true;
    _canSplit = true;
    setUiRPath(LAYOUT);
}

Tujian3View::~Tujian3View() {
    mEvents.clear();
    mTouches.clear();
}

std::string Tujian3View::kindLabel(int32_t kind) {
    switch (kind) {
        case 1: return "全部";
        case 2: return "强力";
        case 3: return "加攻击";
        case 4: return "加生命";
        case 5: return "加防御等";
        default: return "";
    }
}

// Kinds 3, 4 and 5 split the bonds with no overlap, while 2 cuts across them: type "hp_rate" with
// state 1 passes 1, 2 and 4. An entry without a bond record fails every kind, even 1.
bool Tujian3View::keeps(int32_t kind, const Entry& entry) {
    if (!entry.vo) return false;
    const auto& vo = *entry.vo;
    switch (kind) {
        case 1: return true;
        case 2: return vo.state > 0;
        case 3: return attack(vo.type);
        case 4: return health(vo.type);
        case 5: return !attack(vo.type) && !health(vo.type);
        default: return false;
    }
}

// Higher `own` comes first, then lower id. Bonds given as own/id 0/4, 3/9, 2/1, 3/2 come out with
// ids 2, 9, 1, 4. A missing record counts as id 0, and full ties keep their incoming order.
std::vector<Tujian3View::Entry> Tujian3View::sorted(std::vector<Entry> entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.own != b.own) return a.own > b.own;
        const int32_t ia = a.vo ? a.vo->id : 0, ib = b.vo ? b.vo->id : 0;
        return ia < ib;
    });
    return entries;
}

void Tujian3View::onInitView() {
    _selectDes = t("_N_label_text_2");
    _num = t("_N_label_group_2");
    _list = std::make_shared<Tujian3List>();
    // The list takes the place of the layout's `_list` element, or is added to the skin if there
    // is none. It must exist before updateList below can fill it.
    if (auto* place = q("_list"))
        replaceElement(_list, place);
    else
        skin()->addChild(_list);
    for (int32_t kind = 1; kind <= KINDS; ++kind)
        if (auto* button = q(CHOOSE_PREFIX + std::to_string(kind)))
            mTouches += engine::events::onTap(*button, [this, kind] { setType(kind); });
    updateList();
    updateInfo();
}

void Tujian3View::setType(int32_t t) {
    _type = t;
    updateList();
    updateInfo();
}

void Tujian3View::updateInfo() {
    // A kind outside 1 to 5 leaves the old label standing, though updateList then shows no rows.
    if (_selectDes && _type >= 1 && _type <= KINDS) _selectDes->setText(kindLabel(_type));
    std::vector<std::string> buttons;
    for (int32_t kind = 1; kind <= KINDS; ++kind) buttons.push_back(CHOOSE_PREFIX + std::to_string(kind));
    showChosen(buttons, CHOOSE_PREFIX + std::to_string(_type));
}

void Tujian3View::updateList() {
    if (!skin()) return;
    auto entries = YLStartManager::getInstance()->get_combo_info();
    // Both counts are taken before filtering, and before `entries` is moved from, so they stay the
    // same for every kind: 3 active and 5 ready out of 40 read "8/40".
    const size_t total = entries.size();
    const size_t owned = static_cast<size_t>(
        std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.own == 2 || e.own == 3; }));
    if (_num) _num->setText(std::to_string(owned) + "/" + std::to_string(total));
    _shown.clear();
    auto items = std::make_shared<runtime::Array>();
    for (auto& entry : sorted(std::move(entries))) {
        if (!keeps(_type, entry)) continue;
        // Boxing has to come before the move on the next line, which may empty `entry`. `_shown`
        // and the provider's items thus keep the same order.
        items->push_back(runtime::Value::box(entry));
        _shown.push_back(std::move(entry));
    }
    if (_list) _list->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(items));
}

void Tujian3View::addEvent() {
    // Clearing first keeps a repeated call from subscribing twice.
    mEvents.clear();
    mEvents += GameDispatcher::addNotify(tujian2::vo::Tujian2Instance::TUJIAN_INFO_CHANGE,
                                         runtime::Listener([this] { updateList(); }));
    // This event refreshes only the label and buttons; the rows are not rebuilt.
    mEvents += GameDispatcher::addNotify(tujian::message::TuJianMessage::tuJianSelectType,
                                         runtime::Listener([this] { updateInfo(); }));
}

void Tujian3View::delEvent() { mEvents.clear(); }

void Tujian3View::OnGetFromPool() {
    addEvent();
    // The list gets its listener back here only once it has been built; OnPutIntoPool takes it
    // away again.
    if (skin() && _list) _list->AddListener();
    ContentView::OnGetFromPool();
}

void Tujian3View::OnPutIntoPool() {
    delEvent();
    if (_list) _list->RemoveListener();
    ContentView::OnPutIntoPool();
}

void Tujian3View::onActive() {
    ContentView::onActive();
    updateList();
    updateInfo();
}

}  // namespace Module::tujian3::view
