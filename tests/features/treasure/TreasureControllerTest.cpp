// The treasure controller's two requests, frame by frame as the peer gets them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/gem/Module/treasure/controller/TreasureCtrl.h"
#include "net/Socket/itemCmd/SCMDItemAttri.h"
#include "tests/features/treasure/support/TreasureEnv.h"

namespace treasuretest {
namespace {

using Module::treasure::controller::TreasureCtrl;

class TreasureControllerTest : public TreasureEnv {
protected:
    void SetUp() override {
        TreasureEnv::SetUp();
        if (!ready()) return;
        connect();
    }
    // Sets w_quality as well, although the expected wash frames carry just type and value for each
    // attribute.
    static TreasureCtrl::Attri attr(int32_t type, int32_t value) {
        auto a = std::make_shared<Socket::itemCmd::SCMDItemAttri>();
        a->type = Socket::Int8(type);
        a->value = Socket::Int16(value);
        a->w_quality = Socket::Int8(5);
        return a;
    }
};

TEST_F(TreasureControllerTest, StrengtheningSendsTheItemsInChoiceOrder) {
    auto ctrl = TreasureCtrl::getInstance();
    ctrl->request_qianghua(5, {12, 11});
    ctrl->request_qianghua(5, {});
    // The leading 00 10 counts the 16 bytes after it: id 04 D9 (1241), four bytes for treasure 5,
    // a two-byte count, then four bytes per item, 12 before 11. An empty choice still sends its
    // zero count, making 8 bytes.
    EXPECT_EQ(frames({1241}), (std::vector<std::string>{
                                  "00 10 04 D9 00 00 00 05 00 02 00 00 00 0C 00 00 00 0B",
                                  "00 08 04 D9 00 00 00 05 00 00",
                              }));
}

TEST_F(TreasureControllerTest, WashingSendsTypeConfirmationThenTheLockedAttributes) {
    auto ctrl = TreasureCtrl::getInstance();
    ctrl->request_wash(7, 2, {attr(3, 40), attr(-1, 300)}, 1);
    ctrl->request_wash(7, 1, {}, 0);
    // After treasure 7 come type 2, confirmation 1 and the count 2. Each lock takes three bytes:
    // 03 00 28 is type 3 with value 40, and FF 01 2C is type -1 with value 300.
    EXPECT_EQ(frames({1242}), (std::vector<std::string>{
                                  "00 10 04 DA 00 00 00 07 02 01 00 02 03 00 28 FF 01 2C",
                                  "00 0A 04 DA 00 00 00 07 01 00 00 00",
                              }));
}

}  // namespace
}  // namespace treasuretest
