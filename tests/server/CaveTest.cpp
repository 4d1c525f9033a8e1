// The local server's cave over a small floor: what a run may carry.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "net/Socket/caveCmd/SCMD5200.h"
#include "net/Socket/caveCmd/SCMD5200Buff.h"
#include "net/Socket/caveCmd/SCMD5201.h"
#include "net/Socket/caveCmd/SCMD5201Event.h"
#include "net/Socket/caveCmd/SCMD5201Info.h"
#include "server/game/Cave.h"

namespace {

namespace msg = Socket::caveCmd;
using server::game::Cave;

constexpr int32_t TOOL = 12;

// A run carrying `held` tools, on a floor whose open block 1 holds one more.
Cave caveCarrying(int32_t held, const server::game::CaveEvents& events) {
    // A message's arrays start with one blank record.
    msg::SCMD5200 run;
    run.a_lv = Socket::Int16(1);
    run.c_buffs.clear();
    for (int32_t i = 0; i < held; ++i) {
        auto buff = std::make_shared<msg::SCMD5200Buff>();
        buff->a_id = Socket::Int16(TOOL);
        run.c_buffs.push_back(buff);
    }
    msg::SCMD5201 floor;
    floor.a_list.clear();
    auto block = std::make_shared<msg::SCMD5201Info>();
    block->c_events.clear();
    block->a_id = Socket::Int16(1);
    block->b_state = Socket::Int8(1);
    auto event = std::make_shared<msg::SCMD5201Event>();
    event->a_id = Socket::Int16(TOOL);
    block->c_events.push_back(event);
    floor.a_list.push_back(block);
    return Cave(&run, &floor, events);
}

TEST(CaveTest, ARunCarriesUpToItsBoundAndIsRefusedPastIt) {
    server::game::CaveEvents events;
    events.rows[TOOL] = {Cave::TYPE_TOOL, 0, false, "Torch"};
    for (int32_t held : {Cave::MAX_CARRIED - 1, Cave::MAX_CARRIED}) {
        Cave cave = caveCarrying(held, events);
        std::string note;
        int32_t gold = 0;
        cave.act(1, 1, note, gold);
        const bool full = held == Cave::MAX_CARRIED;
        EXPECT_EQ(cave.carried().size(), static_cast<size_t>(Cave::MAX_CARRIED)) << held;
        EXPECT_EQ(note.find("refused: the bag is full") != std::string::npos, full) << note;
    }
}

}  // namespace
