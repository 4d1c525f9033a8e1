/*
 * Keeps the player's currency record in step with the server. initEconomy sends the 2500 request,
 * its answer fills the whole record, and a 2501 message changes just the kinds it lists. Both
 * handlers write straight into the record held by EconomyManager, then pass it to setEconomy once.
 */
#include "mainscreen/Module/Economy/EconomyControal.h"

#include "core/GameBase/Log/controller/Log.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "net/Socket/economyCmd/CCMD2500.h"
#include "net/Socket/economyCmd/SCMD2500.h"
#include "net/Socket/economyCmd/SCMD2501.h"

namespace Module::Economy {

namespace msg = Socket::economyCmd;
using GameBase::Log::controller::Log;

// The controller shares ownership of the manager, which must already be held by a shared_ptr at
// this point.
EconomyControal::EconomyControal()
    : economyManager(std::static_pointer_cast<EconomyManager>(EconomyManager::getInstance().shared_from_this())) {
    mSubs += on(this, &EconomyControal::handler2500);
    mSubs += on(this, &EconomyControal::handler2501);
}

void EconomyControal::disposeStatic() { ::common::Singleton<EconomyControal>::endIfCurrent(this); }

void EconomyControal::initEconomy() { send(std::make_shared<msg::CCMD2500>()); }

void EconomyControal::handler2500(const std::shared_ptr<msg::SCMD2500>& message) {
    Log::Add("2500经济初始化", Log::DEBUG);
    EconomyInfo& record = economyManager->economy();
    // Power comes boxed and may be absent, which counts as 0; the other amounts are copied as they
    // come.
    record.power = message->a_power.isNull() ? 0 : message->a_power->value;
    record.gold = message->b_gold;
    record.crystal = message->c_crystal;
    record.diamond = message->d_diamond;
    record.honor = message->e_honor;
    record.fairy_point = message->f_fairy_point;
    record.guild_point = message->g_guild_point;
    record.emblem_point = message->h_emblem_point;
    record.call_point = message->i_call_point;
    record.build_wood = message->j_build_wood;
    record.arena_point = message->k_arena_point;
    economyManager->setEconomy(record);
}

void EconomyControal::handler2501(const std::shared_ptr<msg::SCMD2501>& message) {
    EconomyInfo& record = economyManager->economy();
    for (const auto& change : message->change_list) {
        // An empty entry or one without a type is skipped, and the rest of the list still applies,
        // in its order.
        if (!change || change->type.isNull()) continue;
        economyManager->set_type(record, change->type->value, change->value);
    }
    // Called after the loop, so a message with three changes leads to one call and not three.
    economyManager->setEconomy(record);
}

}  // namespace Module::Economy
