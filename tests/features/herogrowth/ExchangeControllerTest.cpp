// The hero exchange: the requests' frames, and what the offer and trade answers
// leave in the controller, the hero picker and the open page.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/herogrowth/Module/yingLingExchange/controller/YLExchangeConroller.h"
#include "features/herogrowth/Module/yingLingExchange/controller/YLExchangeScreen.h"
#include "net/Socket/ylexchange/SCMD1549.h"
#include "net/Socket/ylexchange/SCMD1550.h"
#include "tests/features/herogrowth/support/GrowthEnv.h"

using namespace growthtest;
using Module::YingLingNew::SelectHelper::model::YLSelectManager;
using Module::yingLingExchange::controller::YLExchangeConroller;
namespace xchg = Socket::ylexchange;

namespace {

class Screen : public Module::yingLingExchange::controller::YLExchangeScreen {
public:
    void updateViewInfo(bool exchanged, bool refreshed) override {
        calls.push_back(std::string(exchanged ? "T" : "F") + (refreshed ? "T" : "F"));
    }
    std::vector<std::string> calls;
};

std::shared_ptr<xchg::SCMD1549> offer(int type, int cfgId, int free) {
    auto m = std::make_shared<xchg::SCMD1549>();
    m->a_type = Socket::Int8(type);
    m->b_merId = Socket::Int32(cfgId);
    m->c_freeTime = Socket::Int8(free);
    return m;
}

std::shared_ptr<xchg::SCMD1550> traded(int type, int merId) {
    auto m = std::make_shared<xchg::SCMD1550>();
    m->a_type = Socket::Int8(type);
    m->b_merId = Socket::Int32(merId);
    return m;
}

class Exchange : public GrowthEnv {
protected:
    void SetUp() override {
        GrowthEnv::SetUp();
        if (!ready()) return;
        ctrl = YLExchangeConroller::getInstance();
        screen = std::make_shared<Screen>();
        ctrl->attachScreen(screen);
    }
    void TearDown() override {
        ctrl.reset();
        GrowthEnv::TearDown();
    }
    // Sends the answers in order.
    void answer(std::vector<std::pair<uint16_t, std::shared_ptr<Socket::Message>>> frames) {
        for (auto& [id, body] : frames) session.peer().send(id, body);
    }
    void waitForOffer(int cfgId) {
        ASSERT_TRUE(turnUntil([&] { return ctrl->_currentFreshId == cfgId; })) << cfgId;
    }

    std::shared_ptr<YLExchangeConroller> ctrl;
    std::shared_ptr<Screen> screen;
};

TEST_F(Exchange, RequestsGoOutAsDeclared) {
    sent();
    ctrl->toFresh(1);
    EXPECT_FALSE(ctrl->_isNowFresh);
    ctrl->toFresh(2);
    EXPECT_TRUE(ctrl->_isNowFresh);
    ctrl->_currentFreshId = 0x0102;
    ctrl->toExchange({7, 9});
    ctrl->_currentFreshId = 0;
    ctrl->toExchange({});
    auto frames = sent();
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0].id, 1549);
    EXPECT_EQ(frames[0].body, (std::vector<uint8_t>{1}));
    EXPECT_EQ(frames[1].body, (std::vector<uint8_t>{2}));
    EXPECT_EQ(frames[2].id, 1550);
    // The table id, then the array: its length as 16 bits, then each id.
    EXPECT_EQ(frames[2].body, (std::vector<uint8_t>{0, 0, 1, 2, 0, 2, 0, 0, 0, 7, 0, 0, 0, 9}));
    EXPECT_EQ(frames[3].body, (std::vector<uint8_t>{0, 0, 0, 0, 0, 0}));
}

TEST_F(Exchange, OffersRedrawTheOpenPage) {
    ctrl->setOpen(true);
    ctrl->toFresh(2);
    answer({{1549, offer(0, 55, 1)}, {1549, offer(1, 41, 2)}});  // a refused answer first
    waitForOffer(41);
    EXPECT_EQ(ctrl->leftFreeTime, 2);
    answer({{1549, offer(1, 42, 3)}});  // the query after the refresh
    waitForOffer(42);
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"FT", "FF"}));
    EXPECT_FALSE(ctrl->_isNowFresh);
    ctrl->setOpen(false);
    answer({{1549, offer(1, 43, 0)}});
    waitForOffer(43);
    EXPECT_EQ(screen->calls.size(), 2u);
    ctrl->dispose();
    EXPECT_EQ(ctrl->_currentFreshId, 0);
    EXPECT_EQ(ctrl->leftFreeTime, 0);
}

TEST_F(Exchange, ATradeUsesTheOfferUp) {
    own(77, DESSA);
    own(5, FEED);
    own(6, FEED);
    YLSelectManager::getInstance()->setSelectArr(YLExchangeConroller::PICK_GIVEN, {5, 6});
    ASSERT_EQ(YLSelectManager::getInstance()->getSelections(YLExchangeConroller::PICK_GIVEN).size(), 2u);
    // Closed page: the offer and the picks go, the hero received is not looked up.
    answer({{1549, offer(1, 41, 5)}, {1550, traded(1, 77)}});
    ASSERT_TRUE(turnUntil([&] { return ctrl->_currentFreshId == 0 && ctrl->leftFreeTime == 5; }));
    EXPECT_EQ(ctrl->_getMerId, 0);
    EXPECT_TRUE(YLSelectManager::getInstance()->getSelections(YLExchangeConroller::PICK_GIVEN).empty());

    // Refused or empty trades change nothing.
    ctrl->setOpen(true);
    YLSelectManager::getInstance()->setSelectArr(YLExchangeConroller::PICK_GIVEN, {5});
    answer({{1549, offer(1, 50, 0)}, {1550, traded(0, 77)}, {1550, traded(1, 0)}, {1549, offer(1, 51, 0)}});
    waitForOffer(51);
    EXPECT_EQ(YLSelectManager::getInstance()->getSelections(YLExchangeConroller::PICK_GIVEN).size(), 1u);
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"FF", "FF"}));

    // Open page: the hero received shows.
    answer({{1550, traded(1, 77)}});
    waitForOffer(0);
    EXPECT_EQ(ctrl->_getMerId, DESSA);
    EXPECT_EQ(screen->calls.back(), "TF");
    // A hero the store does not hold is not shown.
    answer({{1549, offer(1, 52, 7)}, {1550, traded(1, 78)}});
    ASSERT_TRUE(turnUntil([&] { return ctrl->_currentFreshId == 0 && ctrl->leftFreeTime == 7; }));
    EXPECT_EQ(screen->calls.size(), 4u);
}

TEST_F(Exchange, DisposingTheControllerTakesItsHandlersOff) {
    ctrl->disposeStatic();
    auto fresh = YLExchangeConroller::getInstance();
    EXPECT_NE(fresh, ctrl);
    answer({{1549, offer(1, 41, 0)}});
    ASSERT_TRUE(turnUntil([&] { return fresh->_currentFreshId == 41; }));
    EXPECT_EQ(ctrl->_currentFreshId, 0);  // the old one heard nothing
}

}  // namespace
