/*
 * Answers the requests about the bag and what is in it: gear, fairies, treasures, emblems, gems,
 * packs, compositions and point exchanges. A handler typically checks the login, has a rule class
 * (Treasures, Gems, Emblems, PointExchange) work out a change, and passes that to an answering
 * method that reports the refusal or sends the frames. Items enter through grant, which splits
 * currencies off to the purse and puts the rest into the account's Bag. Where worn items change,
 * wornBy must be read before the change is answered and followGear called after it, since the
 * hero's stats are moved by the difference.
 */
#include "server/game/GameServerUnit.h"

namespace server::game {

void GameServer::installAnswersItems() {
    awaitsNoReply({1203, 1205, 1212, 1214, 1224, 1230, 1524});
    handle(&GameServer::onEquipCompose);
    handle(&GameServer::onTreasureStrengthen);
    handle(&GameServer::onTreasureWash);
    handle(&GameServer::onGemInlay);
    handle(&GameServer::onGemRemove);
    handle(&GameServer::onCompose1215);
    handle(&GameServer::onBag);
    handle(&GameServer::onItemPutOn);
    handle(&GameServer::onItemTakeOff);
    handle(&GameServer::onItemSell);
    handle(&GameServer::onItemState);
    handle(&GameServer::onPointChange);
    handle(&GameServer::onBagContents);
    storeModule("bag", mBags, &GameServer::bagOf);
}

void GameServer::onBagContents(Session& session, const Socket::itemCmd::CCMD1298& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const int32_t item = request.a_id ? request.a_id->value : 0, kind = request.b_type ? request.b_type->value : 0;
    // The first body whose item and kind both match is the answer; a missing field in the request
    // is looked up as 0.
    for (const auto& body : mData.bagContents) {
        if (body.get("c_cfg").toInt() != item || body.get("b_type").toInt() != kind) continue;
        log(session.name() + ": contents of " + std::to_string(item) + " (kind " + std::to_string(kind) + ")");
        return send(session, frameOf(Socket::itemCmd::SCMD1298::CMD, messageFor(Socket::itemCmd::SCMD1298::CMD, body)));
    }
    log(session.name() + ": request 1298 has no answer here for " + std::to_string(item));
    // insert reports true the first time alone, so a session sees this error once for request 1298
    // and later misses are just logged.
    if (session.unanswered.insert(Socket::itemCmd::CCMD1298::CMD).second)
        sendError(session, ERROR_NO_ANSWER, "本地服务器暂时无法处理请求1298。");
}

// Pays out the first row that matches pack and kind. False means no such row, or one that does not
// read as an SCMD1298, and then nothing was given; true means the row was found, even if every
// entry in it was skipped.
bool GameServer::payPackContents(Session& session, int32_t pack, int32_t kind, int32_t times) {
    for (const auto& body : mData.bagContents) {
        if (body.get("c_cfg").toInt() != pack || body.get("b_type").toInt() != kind) continue;
        auto contents = std::dynamic_pointer_cast<Socket::itemCmd::SCMD1298>(
            messageFor(Socket::itemCmd::SCMD1298::CMD, body));
        if (!contents) return false;
        auto bag = std::make_shared<Socket::itemCmd::SCMD1200>();
        bag->item_list.clear();
        bool purse = false;
        // A times below 1 still pays once. The entries are granted anew in each round: an entry of
        // 10 with times 3 is three grants of 10, so the stack limit in grant applies to each 10
        // and not to the 30.
        for (int32_t n = 0; n < std::max(times, 1); ++n)
            for (const auto& entry : contents->a_list) {
                if (!entry) continue;
                const int32_t item = valueOf(entry->b_cfg);
                // A hero entry is logged and passed over, and the rest of the pack is still paid.
                if (valueOf(entry->a_type) == HERO_CONTENT) {
                    log(session.name() + ": hero " + std::to_string(item) + " of pack " + std::to_string(pack) +
                        " is not given here");
                    continue;
                }
                auto given = grant(session, item, entry->c_num);
                bag->item_list.insert(bag->item_list.end(), given.begin(), given.end());
                // grant returns no records for a currency, so its change is remembered here. The
                // purse then goes out once after the loops, as do the gathered bag records,
                // instead of one frame per entry.
                purse = purse || item == GOLD_ITEM || item == CRYSTAL_ITEM || item == DIAMOND_ITEM;
            }
        if (auto wallet = purseOf(session); wallet && purse) send(session, frameOf(wallet));
        if (!bag->item_list.empty()) send(session, frameOf(bag));
        return true;
    }
    return false;
}

// The bag is built on first use from the bag reply in the data's answer and is the account's own
// from then on. The reference is to the object the pointer owns, not to the map's slot, so it
// outlives later insertions into the map.
Bag& GameServer::bagOf(const Session& session) {
    auto& bag = mBags[session.account];
    if (!bag) bag = std::make_unique<Bag>(firstReply<Socket::itemCmd::SCMD1200>(answerOf(session, BAG)));
    return *bag;
}

void GameServer::onBag(Session& session, const Socket::itemCmd::CCMD1200&) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto bag = bagOf(session).answer();
    const auto* frames = answerOf(session, BAG);
    log(session.name() + ": request " + std::to_string(BAG) + " answered from the account's bag, " +
        std::to_string(bag->item_list.size()) + " items");
    // Without a bag reply in the data, the account's bag is the whole answer. Otherwise the loop
    // below replays the data's frames, so whatever accompanies the bag there still arrives in its
    // place.
    if (!frames || !firstReply<Socket::itemCmd::SCMD1200>(frames)) return send(session, frameOf(bag));
    // The data's frames in their order, the bag the account's own.
    for (const auto& frame : *frames)
        send(session, frame.id == BAG ? frameOf(bag) : frame.at(mWallClock()));
}

// Adds to the purse or the bag and returns the bag records that changed; it sends nothing. For a
// currency the list is empty, so the caller must send the purse itself, as grantAndShow and
// payPackContents do. A count of 0 or less gives nothing.
std::vector<std::shared_ptr<Socket::itemCmd::SCMDItemBase>> GameServer::grant(Session& session, int32_t item,
                                                                           int32_t count) {
    if (count <= 0) return {};
    auto purse = purseOf(session);
    // The sum is made in 64 bits and stops at the top of uint32: 4294967290 held plus 10 becomes
    // 4294967295, where plain addition would wrap round to 4.
    auto add = [&](uint32_t& held) { held = uint32_t(std::min<int64_t>(int64_t(held) + count, UINT32_MAX)); };
    // Without a purse these three tests fail, and the currency goes into the bag like any other
    // item.
    if (purse && item == GOLD_ITEM) return add(purse->b_gold), std::vector<std::shared_ptr<Socket::itemCmd::SCMDItemBase>>{};
    if (purse && item == CRYSTAL_ITEM) return add(purse->c_crystal), std::vector<std::shared_ptr<Socket::itemCmd::SCMDItemBase>>{};
    if (purse && item == DIAMOND_ITEM) return add(purse->d_diamond), std::vector<std::shared_ptr<Socket::itemCmd::SCMDItemBase>>{};
    const auto* definition = mData.itemTable.find(item);
    // One call adds at most MAX_STACK; a larger count is cut to that. An item with no row in the
    // item table is treated as one that does not stack.
    auto changed =
        bagOf(session).add(item, std::min(count, Bag::MAX_STACK), definition && definition->stacks, mWorldIds);
    return changed;
}

// The one-item form of grant that also tells the client: a currency shows as a purse frame,
// anything else as a bag frame. An item id of 0 or less is not granted.
void GameServer::grantAndShow(Session& session, int32_t item, int32_t count) {
    auto bag = std::make_shared<Socket::itemCmd::SCMD1200>();
    bag->item_list = item > 0 ? grant(session, item, count) : decltype(bag->item_list){};
    if (auto purse = purseOf(session); purse && (item == GOLD_ITEM || item == CRYSTAL_ITEM || item == DIAMOND_ITEM))
        send(session, frameOf(purse));
    if (!bag->item_list.empty()) send(session, frameOf(bag));
}

// Sums the attack, defence and hit points from the bag records whose c_role_id is this hero. It
// reads the bag afresh on each call, so calling it before and after a change gives two sums to
// compare.
GameServer::Worn GameServer::wornBy(const Session& session, uint32_t heroId) {
    Worn worn;
    const auto bag = bagOf(session).answer();
    for (const auto& record : bag->item_list) {
        if (!record || uint32_t(record->c_role_id) != heroId) continue;
        // The emblem tables are asked first, so an item listed there counts by them alone, even if
        // the item table has a row for it as well. An item in neither adds nothing.
        if (mData.emblemTables.kinds.count(valueOf(record->b_cfg_id))) {
            const auto gives = mData.emblemTables.gives(*record);
            worn.att += gives.att;
            worn.def += gives.def;
            worn.hp += gives.hp;
        } else if (const auto* definition = mData.itemTable.find(valueOf(record->b_cfg_id))) {
            // Gear counts its table values plus the gain of its strengthening level: a base attack
            // of 100 with a level gain of 20 adds 120.
            const auto level = mData.treasureTables.levelGain(valueOf(record->b_cfg_id), valueOf(record->g_strong));
            worn.att += definition->att + level.att;
            worn.def += definition->def + level.def;
            worn.hp += definition->hp + level.hp;
        }
    }
    return worn;
}

// Shifts the stored stats by what the worn items changed instead of setting them, because the
// totals also hold shares that are not worked out here. With a worn attack of 120 before and 150
// after, a hero at 1000 goes to 1030. Calling it twice with the same before would add the
// difference twice.
void GameServer::followGear(Session& session, uint32_t heroId, const Worn& before) {
    const Worn after = wornBy(session, heroId);
    // Nothing moved, so no stats frame is sent; an item that gives no stats ends here.
    if (after.att == before.att && after.def == before.def && after.hp == before.hp) return;
    for (const auto& record : statsOf(session)->a_mercList) {
        if (!record || record->a_mercId != heroId) continue;
        auto moved = [](int32_t value, int64_t by) {
            // The sum is taken in 64 bits and held within int32, so a very large stat stops at the
            // limit and does not turn negative.
            return int32_t(std::clamp<int64_t>(value + by, INT32_MIN, INT32_MAX));
        };
        record->h_att = moved(record->h_att, after.att - before.att);
        record->i_def = moved(record->i_def, after.def - before.def);
        record->e_maxHp = moved(record->e_maxHp, after.hp - before.hp);
        auto changed = std::make_shared<Socket::yinglingCmd::SCMD1501>();
        // The record was changed in place, and the frame carries that same record.
        changed->a_mercList = {record};
        log(session.name() + ": hero " + std::to_string(heroId) + " now has attack " + std::to_string(record->h_att));
        return send(session, frameOf(changed));
    }
}

void GameServer::onEquipCompose(Session& session, const Socket::itemCmd::CCMD1216& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const auto recipe = mData.equipRecipes.recipes.find(valueOf(request.id));
    if (recipe == mData.equipRecipes.recipes.end())
        return sendError(session, ERROR_COMPOSE_REFUSED, "没有这个合成配方。");
    auto& bag = bagOf(session);
    // Every material is checked before the first is taken, so a recipe that falls short on its
    // last material leaves the bag as it was.
    for (const auto& [material, count] : recipe->second.materials)
        if (bag.count(material) < count) {
            log(session.name() + ": composition " + std::to_string(recipe->first) + " short of material " +
                std::to_string(material));
            return sendError(session, ERROR_COMPOSE_REFUSED, "材料不足。");
        }
    // Collects over all materials which stacks shrank and which ran out; the client is told of the
    // two in different frames.
    Bag::Taken taken;
    for (const auto& [material, count] : recipe->second.materials) bag.take(material, count, taken);
    const auto* definition = mData.itemTable.find(recipe->second.item);
    auto changed = std::make_shared<Socket::itemCmd::SCMD1200>();
    changed->item_list = taken.changed;
    // The made item joins the shrunken stacks, so one 1200 frame shows both sides of the
    // composition.
    for (auto& made : bag.add(recipe->second.item, 1, definition && definition->stacks, mWorldIds))
        changed->item_list.push_back(std::move(made));
    // Stacks that ran out are removed with 1202, sent before the changed ones, and skipped when
    // there are none.
    if (!taken.emptied.empty()) {
        auto removed = std::make_shared<Socket::itemCmd::SCMD1202>();
        removed->item_list = taken.emptied;
        send(session, frameOf(removed));
    }
    send(session, frameOf(changed));
    auto made = std::make_shared<Socket::itemCmd::SCMD1216>();
    // This field carries the id of the item made, not a plain 1 as in the answers to treasures and
    // gems.
    made->is_success = Socket::Int16(static_cast<int16_t>(recipe->second.item));
    log(session.name() + ": composition " + std::to_string(recipe->first) + " made item " +
        std::to_string(recipe->second.item));
    send(session, frameOf(made));
}

// Shared end of strengthening and washing. A code other than 0 is a refusal: it is logged and sent
// with its own text, and neither purse nor bag is touched.
void GameServer::answerTreasure(Session& session, const Treasures::Change& change, const std::string& what) {
    if (change.code != 0) {
        log(session.name() + ": " + what + " refused: " + change.refused);
        return sendError(session, change.code, change.refused);
    }
    log(session.name() + ": " + what);
    // The price is taken here, after the refusal check, so a refused wash costs nothing. A change
    // that is free sends no purse frame.
    if (change.diamonds > 0) {
        auto purse = purseOf(session);
        purse->d_diamond -= static_cast<uint32_t>(change.diamonds);
        send(session, frameOf(purse));
    }
    // The result first, so the page marks its slot before the bag change rebuilds it.
    auto done = std::make_shared<Socket::itemCmd::SCMD1222>();
    done->is_success = Int8(1);
    send(session, frameOf(done));
    if (!change.consumed.empty()) {
        auto gone = std::make_shared<Socket::itemCmd::SCMD1202>();
        gone->item_list = change.consumed;
        send(session, frameOf(gone));
    }
    auto changed = std::make_shared<Socket::itemCmd::SCMD1200>();
    // The treasure's record is always part of the bag change; the stone's is added when the change
    // has one.
    changed->item_list = {change.treasure};
    if (change.stone) changed->item_list.push_back(change.stone);
    send(session, frameOf(changed));
}

void GameServer::onTreasureStrengthen(Session& session, const Socket::itemCmd::CCMD1241& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    // Null entries in the request's list are dropped, so the count in the log is of the items
    // really passed on.
    std::vector<int32_t> fed;
    for (const auto& item : request.b_list)
        if (item) fed.push_back(static_cast<int32_t>(item->a_mercId));
    const auto change = Treasures::strengthen(mData.treasureTables, *bagOf(session).answer(), request.a_id, fed);
    // A refused change may come without a treasure, hence the 0. The same 0 is what c_role_id
    // holds for an item no hero wears, as onItemTakeOff sets it.
    const uint32_t wearer = change.treasure ? uint32_t(change.treasure->c_role_id) : 0;
    // Read ahead of answerTreasure so that followGear, called after it, has the old sum to compare
    // with.
    const Worn before = wornBy(session, wearer);
    std::string what = "treasure " + std::to_string(request.a_id) + " fed " + std::to_string(fed.size()) + " items";
    if (change.treasure)
        what += ", now level " + std::to_string(valueOf(change.treasure->g_strong)) + " with " +
                std::to_string(change.treasure->j_exp) + " experience";
    answerTreasure(session, change, what);
    // The wearer's main attribute follows the treasure's level.
    if (change.code == 0) followGear(session, wearer, before);
}

void GameServer::onTreasureWash(Session& session, const Socket::itemCmd::CCMD1242& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    // The attributes to keep through the wash, as pairs of id and type in the order the client
    // sent them; null entries are left out.
    std::vector<std::pair<int32_t, int32_t>> locked;
    for (const auto& info : request.d_list)
        if (info) locked.emplace_back(valueOf(info->a_id), valueOf(info->b_type));
    auto purse = purseOf(session);
    // An account without a purse washes with 0 diamonds. No followGear comes after the answer:
    // wornBy counts a treasure by its table row and level, so washed attributes do not enter its
    // sums.
    const auto change = Treasures::wash(mData.treasureTables, *bagOf(session).answer(), purse ? purse->d_diamond : 0,
                                        request.a_id, valueOf(request.b_type), locked);
    answerTreasure(session, change,
                   "treasure " + std::to_string(request.a_id) + " washed (type " +
                       std::to_string(valueOf(request.b_type)) + ", " + std::to_string(locked.size()) +
                       " locked) for " + std::to_string(change.diamonds) + " diamonds");
}

// Emblems follow their own rules in Emblems::wear; everything else in the bag is handled below by
// building the change by hand. Both ways end in sendEmblemChange and then followGear.
void GameServer::onItemPutOn(Session& session, const Socket::itemCmd::CCMD1203& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const auto id = static_cast<int32_t>(request.b_item_id);
    const uint32_t hero = request.a_role_id;
    auto& emblems = emblemsOf(session);
    auto& bag = bagOf(session);
    auto item = bag.item(id);
    // Neither an emblem nor a bag item has this id. Past this line an id that is not an emblem is
    // known to have a bag record, which the code below relies on when it reads item.
    if (!emblems.holds(id) && !item) return sendNoAnswer(session, request.CMD);
    if (!ownsHero(session, hero))
        return sendEmblemChange(session, request.CMD, "wearing " + std::to_string(id), {.refused = "没有这个英灵。"});
    // Must be read before either branch sends its change, or followGear would find no difference.
    const Worn before = wornBy(session, hero);
    if (emblems.holds(id)) {
        sendEmblemChange(session, request.CMD, "emblem " + std::to_string(id) + " worn by " + std::to_string(hero),
                         emblems.wear(static_cast<int32_t>(hero), id));
        return followGear(session, hero, before);
    }
    // Gear, a fairy or a treasure: the hero's one of that place goes back to the bag.
    const auto* definition = mData.itemTable.find(valueOf(item->b_cfg_id));
    const int32_t type = definition ? definition->type1 : 0;
    Emblems::Change change;
    // A copy takes the new wearer, so the bag's own record is not altered while the change is
    // still being put together.
    auto worn = std::make_shared<Socket::itemCmd::SCMDItemBase>(*item);
    worn->c_role_id = hero;
    change.items.push_back(worn);
    // Items of other types are worn without displacing anything.
    if (type == WORN_GEAR || type == WORN_FAIRY || type == WORN_TREASURE) {
        const auto held = bag.answer();
        for (const auto& other : held->item_list) {
            const auto* otherDefinition = mData.itemTable.find(valueOf(other->b_cfg_id));
            // The one to displace is a different item, worn by the same hero, with equal type1 and
            // type2. With two pieces of gear of the same type2 the old one comes off; a piece of
            // another type2 stays on.
            if (other->a_world_id == id || uint32_t(other->c_role_id) != hero || !otherDefinition ||
                otherDefinition->type1 != type || otherDefinition->type2 != definition->type2)
                continue;
            auto off = std::make_shared<Socket::itemCmd::SCMDItemBase>(*other);
            off->c_role_id = 0;
            // The rank passes from the old fairy to the new one: if the old one had rank 3, the
            // new one is worn with rank 3 and the old returns with 0. When no fairy was worn, the
            // new one keeps the rank it has.
            if (type == WORN_FAIRY) {
                worn->h_rank = off->h_rank;
                off->h_rank = Socket::Int8(0);
            }
            change.items.push_back(off);
            // A place holds one item, so the search ends with the first found.
            break;
        }
    }
    sendEmblemChange(session, request.CMD, "item " + std::to_string(id) + " worn by " + std::to_string(hero), change);
    followGear(session, hero, before);
}

void GameServer::onItemTakeOff(Session& session, const Socket::itemCmd::CCMD1205& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const auto id = static_cast<int32_t>(request.b_item_id);
    const uint32_t hero = request.a_role_id;
    auto& emblems = emblemsOf(session);
    auto item = bagOf(session).item(id);
    if (!emblems.holds(id) && !item) return sendNoAnswer(session, request.CMD);
    // Read before the emblem branch, because both ways of taking off need the old sum for
    // followGear.
    const Worn before = wornBy(session, hero);
    if (emblems.holds(id)) {
        sendEmblemChange(session, request.CMD, "emblem " + std::to_string(id) + " taken off " + std::to_string(hero),
                         emblems.takeOff(static_cast<int32_t>(hero), id));
        return followGear(session, hero, before);
    }
    // The request has to name the hero who wears the item; with any other hero it is refused and
    // the item stays where it is.
    if (uint32_t(item->c_role_id) != hero)
        return sendEmblemChange(session, request.CMD, "taking off " + std::to_string(id),
                                {.refused = "该英灵没有穿戴这件物品。"});
    auto off = std::make_shared<Socket::itemCmd::SCMDItemBase>(*item);
    off->c_role_id = 0;
    // An empty refused text marks the change as accepted; the copy with its wearer set to 0 is the
    // one record in it.
    sendEmblemChange(session, request.CMD, "item " + std::to_string(id) + " taken off " + std::to_string(hero),
                     {.refused = "", .items = {off}});
    followGear(session, hero, before);
}

void GameServer::onItemSell(Session& session, const Socket::itemCmd::CCMD1204& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto& emblems = emblemsOf(session);
    // One held emblem in the list is enough to go on, and the whole list then goes to
    // Emblems::sell: ids 5 and 9 with just 5 an emblem are both passed. An empty list is let
    // through too, which needs its own test as none_of is true for it.
    if (std::none_of(request.arr.begin(), request.arr.end(), [&](int32_t id) { return emblems.holds(id); }) &&
        !request.arr.empty())
        return sendNoAnswer(session, request.CMD);
    sendEmblemChange(session, request.CMD, "sold " + std::to_string(request.arr.size()) + " emblems",
                     emblems.sell(request.arr));
}

void GameServer::onItemState(Session& session, const Socket::itemCmd::CCMD1214& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const auto id = static_cast<int32_t>(request.a_world_id);
    auto& emblems = emblemsOf(session);
    // Marking works on emblems alone; any other item's id gets the no-answer reply.
    if (!emblems.holds(id)) return sendNoAnswer(session, request.CMD);
    const int32_t state = valueOf(request.b_state);
    sendEmblemChange(session, request.CMD, "emblem " + std::to_string(id) + " marked " + std::to_string(state),
                     emblems.setState(id, state));
}

void GameServer::onPointChange(Session& session, const Socket::itemCmd::CCMD1230& request) {
    // Asks for a role and not just a login, and a session that is not logged in ends here too, as
    // its account is not found.
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto purse = purseOf(session);
    if (!purse) return sendNoAnswer(session, request.CMD);
    // The stacks as the account's bag holds them now: summons and purchases add to them too.
    auto& exchange = mExchanges[session.account];
    exchange = std::make_unique<PointExchange>(bagOf(session).answer().get(), mData.pointOffers);
    const int32_t type = valueOf(request.a_type), id = valueOf(request.b_id), num = valueOf(request.c_num);
    const std::string what =
        "exchange " + std::to_string(id) + " of type " + std::to_string(type) + " times " + std::to_string(num);
    // The purse is handed over itself, not a copy, and goes to the client right after an accepted
    // exchange. A non-empty refused text means the exchange did not take place.
    auto result = exchange->exchange(type, id, num, *purse, mWorldIds);
    if (!result.refused.empty()) {
        log(session.name() + ": " + what + " refused: " + result.refused);
        return sendError(session, ERROR_EXCHANGE_REFUSED, result.refused);
    }
    log(session.name() + ": " + what + " gave item " + std::to_string(result.item) + " for " +
        std::to_string(result.cost) + " points");
    send(session, frameOf(purse));
    auto bag = std::make_shared<Socket::itemCmd::SCMD1200>();
    bag->item_list = result.items;
    send(session, frameOf(bag));
}

// Shared end of inlaying, removing and composing gems. A refusal sends its text and nothing else.
// Otherwise the client gets the hero's stats if they changed, then the frames for what was taken,
// then what was given.
void GameServer::answerGems(Session& session, const Gems::Change& change, uint32_t heroId, const std::string& what) {
    if (!change.refused.empty()) {
        log(session.name() + ": " + what + " refused: " + change.refused);
        return sendError(session, Gems::CODE_REFUSED, change.refused);
    }
    log(session.name() + ": " + what);
    // The hero's stats first, then the bag.
    for (const auto& record : statsOf(session)->a_mercList)
        if (change.statsChanged && record && record->a_mercId == heroId) {
            // The frame gets a copy of the hero's record, so later changes to the stats do not
            // reach into a message already made.
            auto changed = std::make_shared<Socket::yinglingCmd::SCMD1501>();
            changed->a_mercList = {std::make_shared<Socket::yinglingCmd::SCMD1501Info>(*record)};
            send(session, frameOf(changed));
            break;
        }
    for (const auto& frame : change.taken) send(session, frame);
    // Given items enter the bag here through grantAndShow, which sends its own frame for each of
    // them.
    for (const auto& [item, count] : change.given) grantAndShow(session, item, count);
}

void GameServer::onGemInlay(Session& session, const Socket::yinglingCmd::CCMD1524& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const uint32_t heroId = static_cast<uint32_t>(request.a_id);
    const int32_t gem = valueOf(request.b_stone);
    const std::string what = "gem " + std::to_string(gem) + " inlaid into hero " + std::to_string(heroId);
    std::shared_ptr<Socket::yinglingCmd::SCMD1501Info> stats;
    // The hero's attributes and level come from two lists: the stats record from statsOf, the
    // level from the line-up. A hero missing from the line-up goes on with level 0, while one
    // without a stats record is refused.
    for (const auto& record : statsOf(session)->a_mercList)
        if (record && record->a_mercId == heroId) stats = record;
    int32_t level = 0;
    for (const auto& hero : lineUpOf(session)->a_mercList)
        if (hero && hero->a_mercId == heroId) level = valueOf(hero->c_lv);
    if (!stats) return answerGems(session, {.refused = "没有这个英灵。"}, heroId, what);
    answerGems(session, Gems::inlay(mData.gemTables, *stats, level, *bagOf(session).answer(), gem), heroId, what);
}

void GameServer::onGemRemove(Session& session, const Socket::yinglingCmd::CCMD1525& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const uint32_t heroId = static_cast<uint32_t>(request.a_id);
    const int32_t gem = valueOf(request.b_stone);
    const std::string what = "gem " + std::to_string(gem) + " taken off hero " + std::to_string(heroId);
    // Removing needs neither the hero's level nor the bag, just the stats record. Leaving the loop
    // means no record has this id, which is answered as an unknown hero.
    for (const auto& record : statsOf(session)->a_mercList)
        if (record && record->a_mercId == heroId)
            return answerGems(session, Gems::remove(mData.gemTables, *record, gem), heroId, what);
    answerGems(session, {.refused = "没有这个英灵。"}, heroId, what);
}

void GameServer::onCompose1215(Session& session, const Socket::itemCmd::CCMD1215& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const int32_t id = valueOf(request.a_id), times = valueOf(request.b_num);
    // Request 1215 is shared by several kinds of item, and the rules in Gems apply to ids found in
    // the gem table.
    if (!mData.gemTables.gem(id)) {
        // Fragments and pieces of other kinds are answered as the data gives them.
        const auto* frames = answerOf(session, request.CMD);
        if (!frames) return sendNoAnswer(session, request.CMD);
        log(session.name() + ": request 1215 answered from the data folder");
        for (const auto& frame : *frames) send(session, frame.at(mWallClock()));
        return;
    }
    const auto change = Gems::compose(mData.gemTables, *bagOf(session).answer(), id, times);
    // Composing concerns no hero, so 0 is passed as the hero's id.
    answerGems(session, change, 0, "gem " + std::to_string(id) + " composed " + std::to_string(times) + " times");
    // answerGems has already sent the refusal; going on would follow it with a success.
    if (!change.refused.empty()) return;
    // The result comes after the bag frames here, the reverse of answerTreasure, which sends it
    // before them.
    auto done = std::make_shared<Socket::itemCmd::SCMD1215>();
    done->is_success = Int8(1);
    send(session, frameOf(done));
}

}  // namespace server::game
