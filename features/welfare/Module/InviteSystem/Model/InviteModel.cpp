/*
 * Reads the invitation tables and answers lookups on them and on the last 107 message. The
 * invitation rows are loaded once at construction and kept as shared records, while the tier rows
 * are parsed on demand and handed over without being stored. The award data is set from outside by
 * the controller.
 */
#include "features/welfare/Module/InviteSystem/Model/InviteModel.h"

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "features/welfare/Module/InviteSystem/Model/InviteConfigVo.h"
#include "features/welfare/Module/InviteSystem/Model/InviteTierVo.h"
#include "features/welfare/Module/Welfare/module/TableRows.h"
#include "net/Socket/loginCmd/SCMD107.h"
#include "platform/runtime/lang/Error.h"

namespace Module::InviteSystem::Model {

using GameBase::Log::controller::SLOG;
using Module::Welfare::module::TableRows;

InviteModel::InviteModel() { InitConfig(); }

void InviteModel::InitConfig() {
    SLOG::RE();
    // Emptied first so that another call reloads the table instead of appending every row twice.
    _configs.clear();
    TableRows::eachItem(TABLE, [this](const TableRows::Row& row) {
        auto vo = std::make_shared<InviteConfigVo>();
        vo->Id = row.integer("id");
        vo->Type = row.integer("type");
        // The column names differ from the fields here: "desc" becomes Title, while "desc2" keeps
        // its own field.
        vo->Title = row.text("desc");
        vo->FriendNum = row.integer("friendNum");
        vo->GoodsId = row.integer("goodId");
        vo->GoodsNum = row.integer("goodNum");
        vo->YLId = row.integer("YLId");
        vo->desc2 = row.text("desc2");
        vo->ruler = row.text("ruler");
        vo->iconId = row.integer("iconid");
        _configs.push_back(std::move(vo));
    });
    SLOG::PE("welfare_invite_code");
}

// A linear scan, so file order decides between duplicates: with types 1, 3, 3 a request for 3
// returns the second row.
std::shared_ptr<InviteConfigVo> InviteModel::getTypeCfg(int32_t type) const {
    for (const auto& row : _configs)
        if (row->Type == type) return row;
    return nullptr;
}

std::vector<std::shared_ptr<Socket::loginCmd::SCMDAwardVo>> InviteModel::getAwardList() const {
    // Null until the controller has stored a first 107 message.
    if (!awardData) return {};
    return awardData->k_awardList;
}

std::vector<InviteTierVo> InviteModel::readTiers() {
    std::vector<InviteTierVo> tiers;
    // Walks the children rather than the items used by InitConfig, so rows count whatever their
    // element is called.
    TableRows::eachChild(TIER_TABLE, [&tiers](const TableRows::Row& row) {
        InviteTierVo tier;
        tier.itemid = row.integer("itemid");
        tier.invite_count = row.text("invite_count");
        tier.id = row.integer("id");
        tier.item_count = row.integer("item_count");
        tiers.push_back(std::move(tier));
    });
    return tiers;
}

}  // namespace Module::InviteSystem::Model
