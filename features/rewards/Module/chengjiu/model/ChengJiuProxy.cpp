/*
 * Keeps the newest record per achievement id and the table of levels, and combines the two into
 * the rows the page shows. Records enter through addItem, addList or updateItem, which drop null
 * ones and then call store; the matching event follows the change, so listeners can read the new
 * state at once. Levels come from the XML table and are found by a text key made of id and level.
 */
#include "features/rewards/Module/chengjiu/model/ChengJiuProxy.h"

#include <algorithm>
#include <pugixml.hpp>

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "features/rewards/Module/chengjiu/message/ChengJiuMessage.h"
#include "features/rewards/Module/common/WireValue.h"
#include "net/Socket/chengjiu/SCMD2902.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::chengjiu::model {

using ::common::Events::GameDispatcher;
using GameBase::Log::controller::SLOG;
using message::ChengJiuMessage;
using rewards::intAttr;
using rewards::wireInt;

ChengJiuProxy::ChengJiuProxy() = default;

// Dereferences the record without a test, so callers must have ruled out null. A record without an
// id field lands under 0.
void ChengJiuProxy::store(const Record& record) { list[wireInt(record->a_id)] = record; }

void ChengJiuProxy::addItem(const Record& record) {
    if (!record) return;
    store(record);
    GameDispatcher::sendNotify(ChengJiuMessage::chengJiuAddItem, runtime::Value(wireInt(record->a_id)));
}

ChengJiuProxy::Record ChengJiuProxy::getItem(int32_t id) const {
    const auto it = list.find(id);
    return it == list.end() ? nullptr : it->second;
}

void ChengJiuProxy::delItem(int32_t id) {
    // An unknown id erases nothing and raises no event.
    if (list.erase(id) == 0) return;
    GameDispatcher::sendNotify(ChengJiuMessage::chengJiuDelItem, runtime::Value(id));
}

void ChengJiuProxy::addList(const std::vector<Record>& records) {
    // Runs from last to first, so if an id occurs twice the element nearer the front is stored
    // last and wins. Ids missing from the message keep their old records.
    for (auto it = records.rbegin(); it != records.rend(); ++it)
        if (*it) store(*it);
    GameDispatcher::sendNotify(ChengJiuMessage::chengJiuUpdateList);
}

void ChengJiuProxy::updateItem(const Record& record) {
    if (!record) return;
    const int32_t id = wireInt(record->a_id);
    // Has to be asked before storing, because afterwards the id would be present either way and a
    // new record could not be told from a replaced one.
    if (!list.count(id)) {
        addItem(record);
        return;
    }
    store(record);
    // The new record is the model's to read (getItem); the event names its id.
    GameDispatcher::sendNotify(ChengJiuMessage::chengJiuItemUpdate,
                               runtime::Value::object({{"index", runtime::Value(id)}}));
}

void ChengJiuProxy::updateList(const std::vector<Record>& records) {
    for (auto it = records.rbegin(); it != records.rend(); ++it) updateItem(*it);
}

std::vector<ChengJiuProxy::Record> ChengJiuProxy::getList() const {
    std::vector<Record> out;
    out.reserve(list.size());
    for (const auto& [id, record] : list) out.push_back(record);
    return out;
}

void ChengJiuProxy::loadConstXml(const std::string& name) {
    try {
        auto doc = GameBase::SoundMgr::XMLParser::loadTable(name);
        if (doc) parseConstXml(*doc);
    } catch (const std::exception& e) {
        SLOG::ERROR("table " + name + " not read: " + e.what());
    }
    // Set after a failed read too: it tells that loading was attempted, not that levels are
    // present.
    mTableLoaded = true;
}

void ChengJiuProxy::parseConstXml(const pugi::xml_node& doc) {
    pugi::xml_node root = doc;
    // Accepts a whole document or the root element itself; for a document the items are looked for
    // under its first child.
    if (doc.type() == pugi::node_document) root = doc.first_child();
    for (const auto& item : root.children("item")) {
        auto vo = std::make_shared<vo::ConstVo>();
        vo->id = intAttr(item, "id");
        vo->level = intAttr(item, "index");
        vo->des = item.attribute("des").as_string();
        vo->stone = intAttr(item, "stone");
        // The key joins id and level, so id 5 at level 2 is "5_2". A later item with the same pair
        // replaces the earlier one.
        constDict[vo->uid()] = vo;
    }
}

std::shared_ptr<vo::ConstVo> ChengJiuProxy::getConstVo(const std::string& uid) const {
    const auto it = constDict.find(uid);
    return it == constDict.end() ? nullptr : it->second;
}

bool ChengJiuProxy::claimable(const Socket::chengjiu::SCMD2902& r) {
    return wireInt(r.c_currNum) >= wireInt(r.d_totalNum) && wireInt(r.e_state) == 0;
}

int32_t ChengJiuProxy::notGetAwardNum() const {
    return static_cast<int32_t>(
        std::count_if(list.begin(), list.end(), [](const auto& e) { return e.second && claimable(*e.second); }));
}

// Builds the row from the record and the table. If the level has no table row, hasConst stays
// false, the reward 0 and the description empty, while progress and claim state are still filled
// in.
vo::ChengJiuRowVo ChengJiuProxy::getObj(const Socket::chengjiu::SCMD2902& r) const {
    vo::ChengJiuRowVo row;
    row.id = wireInt(r.a_id);
    const int32_t index = wireInt(r.b_index);
    const int32_t curr = wireInt(r.c_currNum);
    row.totalNum = wireInt(r.d_totalNum);
    // Capped for display: 120 of 100 becomes 100 of 100. The tests below use the uncapped value.
    row.currNum = std::min(curr, row.totalNum);
    row.state = wireInt(r.e_state);
    if (const auto level = getConstVo(vo::ConstVo::uidOf(row.id, index))) {
        row.hasConst = true;
        row.numTxt = level->stone;
        row.tipTxt = level->des;
    }
    // A state the page does not know counts as not claimable, at its level.
    row.onBtn = curr >= row.totalNum && row.state == 0;
    // The level counts as reached once the target is met: at index 3, 40 of 100 gives star 2 and
    // 100 of 100 gives star 3.
    row.star = curr < row.totalNum ? index - 1 : index;
    return row;
}

void ChengJiuProxy::dispose() {
    // Clears without raising chengJiuDelItem for the records dropped.
    list.clear();
    totalCount = 0;
    currCount = 0;
}

}  // namespace Module::chengjiu::model
