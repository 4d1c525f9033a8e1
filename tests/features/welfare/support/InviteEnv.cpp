/*
 * Sets up the invitation feature with small fixture tables, sample layouts and a connected
 * loopback session, and gives tests the means to play both server and player. SetUp() writes the
 * files first, then connects and creates the controller, so a test starts with everything in
 * place. record() and pack() turn plain test data into message bodies, which serverSends() passes
 * through the session, and sent() gives back the frames the client wrote. press(), until() and
 * takeTip() act on the display side and read the outcome. The account id is global state that
 * SetUp() sets and TearDown() puts back to 0.
 */
#include "tests/features/welfare/support/InviteEnv.h"

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "display/display/DisplayObject.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/welfare/Module/InviteSystem/Controller/InviteController.h"
#include "features/welfare/Module/InviteSystem/Model/InviteModel.h"
#include "net/Socket/itemCmd/SCMD1298.h"
#include "net/Socket/itemCmd/SCMD1299Info.h"
#include "net/Socket/loginCmd/SCMD107.h"
#include "net/Socket/loginCmd/SCMDAwardVo.h"
#include "tests/support/LayoutStyles.h"
#include "tests/support/LoopWait.h"
#include "tests/support/TestEnv.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace welfaretest {

namespace {

// The icon number repeats the id, so item 7001 has icon 7001 and a wrong icon can be traced to its
// item. The two type fields are the same for all items made here.
runtime::Value item(int32_t id, int32_t quality, const std::string& name) {
    return runtime::Value::object(
        {{"id", id}, {"name", name}, {"quality", quality}, {"item_icon", id}, {"type_1", 3}, {"type_2", 1}});
}

// Only id and rank differ between the heroes. The name is made from the id, so hero 12 would be
// called "h12", and each hero is its own mainId.
runtime::Value hero(int32_t id, int32_t rank) {
    return runtime::Value::object({{"id", id},
                                   {"name", "h" + std::to_string(id)},
                                   {"resId", 1},
                                   {"mainId", id},
                                   {"star", 1},
                                   {"initLv", 1},
                                   {"cost", 1},
                                   {"rank", rank}});
}

}  // namespace

InviteEnv::World InviteEnv::world() const {
    World w;
    w.css = testsupport::SAMPLE_LAYOUT_CSS;
    w.tipsLayer = Layer::OnStage;
    w.tips = {"WarnTip"};
    // Each text is made by text(id), so a test can build the expected wording from the same id and
    // need not repeat a literal.
    for (int32_t id : {495, 496, 497, 498, 499,  500,  501,  502,  503,  504,  505,
                       506, 507, 508, 509, 1269, 1270, 1446, 1166, 1167, 1168, 1169})
        w.texts.emplace_back(id, text(id));
    return w;
}

// Nothing below runs when the base set-up did not get ready, so a test has to check ready() before
// it uses the session or the pages.
void InviteEnv::SetUp() {
    WelfareEnv::SetUp();
    if (!ready()) return;
    systemValues(1);
    const std::string data = Config::ConfigManager::CONFIG_DATA_PATH;
    // Four tiers, one for each tier state that record() fills in, with the packs 7001 to 7004 from
    // the item table below. The last row is a <tier> without item_count, which the reader still
    // takes, with 0 as its count.
    bundle.write(data + Module::InviteSystem::Model::InviteModel::TIER_TABLE, R"(<root>
  <item id="21" itemid="7001" invite_count="1" item_count="2"/>
  <item id="22" itemid="7002" invite_count="2" item_count="1"/>
  <item id="23" itemid="7003" invite_count="3" item_count="3"/>
  <tier id="24" itemid="7004" invite_count="4"/>
</root>)");
    // HERO_CARD is entered both here as an item and in the hero table below with the same id, so
    // either lookup finds it.
    bundle.write(Config::ConfigManager::CONFIG_BIN_PATH + Module::Item::Main::ItemManager::ITEM_FILE,
                 amf3Table({item(7001, 2, "Bronze pack"), item(7002, 3, "Silver pack"), item(7003, 4, "Gold pack"),
                            item(7004, 5, "Royal pack"), item(GEM, 2, "Gem"), item(HERO_CARD, 4, "Card")}));
    bundle.write(Config::ConfigManager::CONFIG_BIN_PATH + Module::YingLingNew::Start::model::YLStartManager::INIT_FILE,
                 amf3Table({hero(HERO_CARD, 1), hero(PLAIN_HERO, 0)}));
    const std::string source = testsupport::sourceDir() + "/features/welfare/sample/ui/";
    for (const char* name :
         {"invite/MyInviteView", "invite/LingQuView", "invite/LingQuCell", "invite/otherIinviteView"})
        bundle.write(Config::ConfigManager::UI_FILE_PATH + name + ".ui", uiFile(fileText(source + name + ".xml")));
    // Set before the session connects and the controller exists, so neither runs with the 0 that
    // TearDown() leaves.
    Config::AccountInfo::id = OWN_ID;
    ASSERT_TRUE(session.connect());
    Module::InviteSystem::Controller::InviteController::GetInstance();
    // Drops anything the peer received while the session and the controller were being set up, so
    // that a test sees only the frames it caused.
    session.peer().clearReceived();
}

void InviteEnv::TearDown() {
    Config::AccountInfo::id = 0;
    WelfareEnv::TearDown();
}

// The four tier states go into fields e to h in order, so data.tiers needs at least four entries.
// The states and needNum are narrowed to eight bits. The award list is cleared first and then
// holds exactly data.awards, in their order.
std::shared_ptr<Socket::loginCmd::SCMD107> InviteEnv::record(const InviteData& data) {
    auto m = std::make_shared<Socket::loginCmd::SCMD107>();
    m->a_InviteCode = data.inviteCode;
    m->b_InvitedNum = Socket::Int32(data.invited);
    m->d_need_num = Socket::Int8(data.needNum);
    m->e_inviteAwardState = Socket::Int8(data.tiers[0]);
    m->f_inviteAwardState = Socket::Int8(data.tiers[1]);
    m->g_inviteAwardState = Socket::Int8(data.tiers[2]);
    m->h_inviteAwardState = Socket::Int8(data.tiers[3]);
    m->i_chongZhiAwardState = Socket::Int8(data.recharge);
    m->j_inviteCodeAwardState = Socket::Int8(data.code);
    m->k_awardList.clear();
    for (const auto& [id, name, diamonds] : data.awards) {
        auto entry = std::make_shared<Socket::loginCmd::SCMDAwardVo>();
        entry->a_userId = Socket::Int32(id);
        entry->b_userName = name;
        entry->c_diamondNum = Socket::Int32(diamonds);
        m->k_awardList.push_back(entry);
    }
    return m;
}

// Each entry is a kind, a configuration id and an amount. Both ids are narrowed to sixteen bits,
// which pack 7001 fits, while the amount keeps its full width.
std::shared_ptr<Socket::itemCmd::SCMD1298> InviteEnv::pack(
    int32_t packId, const std::vector<std::tuple<int32_t, int32_t, int32_t>>& entries) {
    auto m = std::make_shared<Socket::itemCmd::SCMD1298>();
    m->a_list.clear();
    for (const auto& [kind, cfg, num] : entries) {
        auto e = std::make_shared<Socket::itemCmd::SCMD1299Info>();
        e->a_type = Socket::Int8(kind);
        e->b_cfg = Socket::Int16(cfg);
        e->c_num = num;
        m->a_list.push_back(e);
    }
    m->b_type = Socket::Int8(4);
    m->c_cfg = Socket::Int16(packId);
    return m;
}

// A failed send prints the message id, but the assertion ends only this helper; the test itself
// runs on.
void InviteEnv::serverSends(uint16_t id, const Socket::MessageBody& body) {
    ASSERT_TRUE(session.serverSends(id, body)) << id;
}

std::vector<std::vector<uint8_t>> InviteEnv::sent() {
    std::vector<std::vector<uint8_t>> frames;
    for (const auto& r : session.takeSent()) frames.push_back(r.frame);
    return frames;
}

// The result is the tip's kind, a space and its text, as in "WarnTip" followed by the message, or
// an empty string when no tip is up. The string is built before hide(), because showing is a
// reference into the manager's own state. Hiding the tip keeps it from answering the next check.
std::string InviteEnv::takeTip() {
    using common::uiComponents::manager::TipsManager;
    const auto& showing = TipsManager::showing();
    std::string shown = showing.kind.empty() ? "" : showing.kind + " " + showing.content.toString();
    TipsManager::hide();
    return shown;
}

// Presses the middle of the target, worked out in its own coordinates and then made global: bounds
// of 80 by 30 at the origin give (40, 15). Both phases use touch id 1 and the same point, so they
// read as one finger that did not move. The events go straight to the target, so an object lying
// over it does not catch the press.
void InviteEnv::press(engine::display::DisplayObject* target) {
    ASSERT_NE(target, nullptr);
    const runtime::Rectangle b = target->getBounds(target);
    const runtime::Point middle = target->localToGlobal(runtime::Point(b.x + b.width / 2, b.y + b.height / 2));
    for (const char* phase : {engine::events::TouchPhase::BEGAN, engine::events::TouchPhase::ENDED}) {
        auto touch = std::make_shared<engine::events::Touch>(1);
        touch->setTarget(target);
        touch->setPhase(phase);
        touch->setGlobalX(middle.x);
        touch->setGlobalY(middle.y);
        engine::events::TouchEvent event(engine::events::TouchEvent::TOUCH,
                                         std::make_shared<engine::events::TouchList>(engine::events::TouchList{touch}));
        target->dispatchEvent(event);
    }
}

bool InviteEnv::until(const std::function<bool()>& done) { return testsupport::runLoopUntil(done); }

}  // namespace welfaretest
