/*
 * Picks a stored battle record for a request by kind and id, and returns it as a frame that
 * carries the requested id.
 */
#include "server/game/BattleRecords.h"

#include "net/Socket/minorFightCmd/CCMD2100.h"
#include "net/Socket/minorFightCmd/SCMD2100.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace {
// A null field reads as 0, so a request without a kind matches records whose kind is null or 0.
int32_t bits(const auto& field) { return field.isNull() ? 0 : field->value; }
}  // namespace

std::shared_ptr<Socket::minorFightCmd::SCMD2100> BattleRecords::choose(
    const std::vector<std::shared_ptr<Socket::minorFightCmd::SCMD2100>>& records,
    const Socket::minorFightCmd::CCMD2100& request) {
    const int32_t kind = bits(request.a_type);
    std::shared_ptr<Socket::minorFightCmd::SCMD2100> chosen;
    // An exact id ends the search, while the first record of the kind is kept as a fallback. With
    // ids 10 and 20 of one kind, asking for 20 gives 20 and asking for 30 gives 10.
    for (const auto& record : records) {
        if (!record || bits(record->i_type) != kind) continue;
        if (record->a_battleId == request.b_id) {
            chosen = record;
            break;
        }
        if (!chosen) chosen = record;
    }
    return chosen;
}

std::vector<std::vector<uint8_t>> BattleRecords::answer(
    const std::vector<std::shared_ptr<Socket::minorFightCmd::SCMD2100>>& records,
    const Socket::minorFightCmd::CCMD2100& request, std::string& note) {
    const int32_t kind = bits(request.a_type);
    auto chosen = choose(records, request);
    if (!chosen) {
        note = "no battle record of kind " + std::to_string(kind);
        return {};
    }
    // The client files records under their id: answer under the one asked for.
    auto reply = std::make_shared<Socket::minorFightCmd::SCMD2100>(*chosen);
    // Only the copy is renamed; the stored record keeps its id, which later searches compare.
    reply->a_battleId = request.b_id;
    note = "battle record of kind " + std::to_string(kind) + " for " + std::to_string(request.b_id);
    return {frameOf(reply)};
}

}  // namespace server::game
