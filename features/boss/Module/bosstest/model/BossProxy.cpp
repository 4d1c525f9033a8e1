/*
 * Keeps two maps keyed by boss id, the table's records and the bosses now open, beside the try
 * counters. A record is looked up through both maps, so getBossConstVo hands one out just for an
 * open boss. Values are stored before the notice goes out, so a listener that reads the model back
 * finds the new state. delBoss and dispose change the open bosses without a notice.
 */
#include "features/boss/Module/bosstest/model/BossProxy.h"

#include <pugixml.hpp>

#include "battle/GameBase/MinorFight/model/WireInt.h"
#include "features/boss/Module/bosstest/model/BossTestMessage.h"
#include "net/Socket/bosstest/SCMD2006.h"
#include "platform/runtime/lang/Value.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::bosstest::model {

using ::common::Events::GameDispatcher;

namespace {

// Missing or not a number: 0.
int32_t intAttr(const pugi::xml_node& row, const char* name) {
    const auto attr = row.attribute(name);
    return attr ? runtime::Value(std::string(attr.value())).toInt() : 0;
}

}  // namespace

BossProxy::BossProxy() = default;

void BossProxy::parseConfigXml(const pugi::xml_node& doc) {
    pugi::xml_node root = doc;
    // A document's child is the root element, so without this step the loop would take the root
    // for a single boss row. If there is no root element the node is null and no record is added.
    if (doc.type() == pugi::node_document)
        root = doc.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
    for (const auto& row : root.children()) {
        // Any other node kind has no attributes and would otherwise be stored as a record under id
        // 0.
        if (row.type() != pugi::node_element) continue;
        auto vo = std::make_shared<BossConstVo>();
        vo->cardId = intAttr(row, "id");
        vo->bossId = row.attribute("bossId").value();
        vo->headId = row.attribute("bossIconId").value();
        vo->level = intAttr(row, "bossLevel");
        vo->mapId = intAttr(row, "mapId");
        vo->goodsId1 = intAttr(row, "goodsId1");
        vo->goodsId2 = intAttr(row, "goodsId2");
        vo->goodsId3 = intAttr(row, "goodsId3");
        vo->goodsId4 = intAttr(row, "goodsId4");
        bossConst[vo->cardId] = vo;
    }
}

void BossProxy::updateList(const std::vector<std::shared_ptr<Socket::bosstest::SCMD2006>>& records) {
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        if (!*it) continue;
        // Merges into the ids already open: a boss missing from `records` stays open and a
        // repeated id overwrites itself.
        const int32_t id = GameBase::MinorFight::model::wireInt((*it)->a_bossId);
        list[id] = id;
    }
    GameDispatcher::sendNotify(BossTestMessage::bossTestUpdateList);
}

void BossProxy::addBoss(int32_t id) {
    list[id] = id;
    GameDispatcher::sendNotify(BossTestMessage::addBossTest, runtime::Value(id));
}

void BossProxy::delBoss(int32_t id) { list.erase(id); }

void BossProxy::updateWarInfo(int32_t times_, int32_t totalTimes_, int32_t freeTimes_, int32_t consume_,
                              int32_t tiLi_) {
    times = times_;
    totalTimes = totalTimes_;
    freeTimes = freeTimes_;
    consume = consume_;
    tiLi = tiLi_;
    GameDispatcher::sendNotify(
        BossTestMessage::bossTestWarInfoUpdate,
        runtime::Value::object({{"times", runtime::Value(times)}, {"consume", runtime::Value(consume)}}));
}

std::vector<int32_t> BossProxy::getList() const {
    std::vector<int32_t> ids;
    // The stored value equals the id, so an entry for id 0 holds 0 and reads as not open.
    for (const auto& [id, value] : list)
        if (value != 0) ids.push_back(id);
    return ids;
}

std::shared_ptr<BossConstVo> BossProxy::getBossConstVo(int32_t id) const {
    const auto open = list.find(id);
    if (open == list.end() || open->second == 0) return nullptr;
    const auto record = bossConst.find(id);
    return record == bossConst.end() ? nullptr : record->second;
}

std::vector<std::shared_ptr<BossConstVo>> BossProxy::bossConstList() const {
    std::vector<std::shared_ptr<BossConstVo>> out;
    out.reserve(bossConst.size());
    for (const auto& [id, vo] : bossConst) out.push_back(vo);
    return out;
}

BossProxy::TryState BossProxy::tryState() const {
    if (freeTimes > 0) return TryState::Free;
    // Widened to 64 bits so that the subtraction cannot overflow. With totalTimes 5, times 3
    // leaves 2 and gives Paid, while times 5 leaves 0 and gives None.
    if (totalTimes == NO_LIMIT || static_cast<int64_t>(totalTimes) - times > 0) return TryState::Paid;
    return TryState::None;
}

void BossProxy::dispose() { list.clear(); }

}  // namespace Module::bosstest::model
