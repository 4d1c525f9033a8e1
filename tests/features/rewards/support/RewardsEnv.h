#pragma once
// The reward events' world for tests: a stage with tips, the numbered texts
// the rewards show, their three tables written into the bundle, the rewards
// module installed and a connection to the test peer.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/FeatureStage.h"
#include "tests/support/ServerSession.h"
#include "tests/support/Wire.h"

namespace rewardstest {

// Bodies of server messages written by hand, with the achievements' records.
struct Wire : testsupport::BasicWire<Wire> {
    // One achievement record (2902's fields, in name order).
    Wire& record(int32_t id, int32_t index, int32_t curr, int32_t total, int32_t state) {
        return i8(id).i8(index).i32(curr).i32(total).i8(state);
    }
};

class RewardsEnv : public testsupport::FeatureStage {
protected:
    World world() const override;
    void SetUp() override;

    // A table file of the data folder.
    void table(const std::string& file, const std::string& rows);
    // The peer sends raw body bytes under `id`; true once handled.
    bool serverSendsBytes(uint16_t id, const std::vector<uint8_t>& body);
    // The 9002 notice with `code`.
    bool notice(int32_t code);
    // The frames the client sent since the last call, as "id:body bytes".
    std::vector<std::string> frames() { return session.takeSentText(); }
    // The tip on screen as "WarnTip: text", or "".
    static std::string tip();
    static void clearTip();
    // The text of a label or button below `root` ("<none>" without one).
    static std::string textOf(engine::display::DisplayObject* root, const std::string& name);

    testsupport::ServerSession session;
};

}  // namespace rewardstest
