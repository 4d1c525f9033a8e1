/*
 * Builds the stage on which recharge tests run and feeds it server data. SetUp writes the tables
 * and layouts into the bundle, sets the server clock, connects to the peer and then installs the
 * shop module. After that rows() and progress() send messages 4104 and 4102 through the connected
 * session, while activity() hands a notice straight to the welfare manager. The item ids in the
 * pushed rows refer to the table that itemTable() writes, so the two must be changed together.
 */
#include "tests/features/shop/support/RechargeEnv.h"

#include "core/Config/ConfigManager.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/item/Module/Item/Main/ItemController.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/shop/Module/happyCharge/controller/HappyChargeCtrl.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "net/Socket/itemCmd/CCMD1298.h"
#include "net/Socket/welfareCmd/CCMD4103.h"
#include "net/Socket/welfareCmd/SCMD4102.h"
#include "net/Socket/welfareCmd/SCMD4104.h"
#include "services/common/Seams/FeatureModule.h"
#include "tests/support/LayoutStyles.h"
#include "tests/support/TestEnv.h"

VELMORA_FEATURE_MODULE_DECLARATION(shop)

namespace rechargetest {

using runtime::Value;

namespace {

// The icon id equals the item id and the description is the name plus " text", so a test can
// derive both from the row. A roleCfg other than 0 ties a card to a hero: HERO_CARD carries
// RANKED, which is 11.
Value item(int32_t id, const std::string& name, int32_t quality, int32_t type1, int32_t roleCfg = 0) {
    runtime::Map fields{{"id", id},           {"name", name},    {"item_icon", id},    {"describe", name + " text"},
                        {"quality", quality}, {"type_1", type1}, {"role_cfg", roleCfg}};
    return Value::object(std::move(fields));
}

// Builds one reward row. cfg travels as a 16-bit value; the largest item id used here, 31004,
// still fits, which a new id above 32767 would not do in a signed field.
std::shared_ptr<Socket::welfareCmd::SCMD4104Info> row(int32_t tar, int32_t cfg, int32_t career, const std::string& name,
                                                      int32_t num = 1) {
    auto info = std::make_shared<Socket::welfareCmd::SCMD4104Info>();
    info->a_tar = tar;
    info->b_cfg = Socket::Int16(cfg);
    info->c_des = std::string();
    info->d_career = Socket::Int8(career);
    info->f_name = name;
    info->g_num = num;
    return info;
}

}  // namespace

testsupport::FeatureStage::World RechargeEnv::world() const {
    World w;
    w.topLayer = Layer::OnStage;
    w.uiLayer = Layer::OffStage;
    w.tipsLayer = Layer::OffStage;
    w.css = testsupport::SAMPLE_LAYOUT_CSS;
    // 535 also falls into the range of the next loop. Both entries carry "T535", so it makes no
    // difference which of them wins.
    for (int32_t n : {211, 1415, 1416, 1417, 1418, 1419, 1420, 535}) w.texts.emplace_back(n, "T" + std::to_string(n));
    for (int32_t n = 517; n <= 565; ++n) w.texts.emplace_back(n, "T" + std::to_string(n));
    return w;
}

void RechargeEnv::SetUp() {
    FeatureStage::SetUp();
    // Everything below writes to the bundle or uses the session, so nothing is attempted on a
    // stage that did not come up.
    if (!ready()) return;
    const std::string data = Config::ConfigManager::CONFIG_DATA_PATH;
    // A bare root gives a table that exists but holds no rows.
    bundle.write(data + "sys_open.xml", "<root/>");
    bundle.write(data + "main_role_index.xml", "<root/>");
    bundle.write(data + "welfare_gg.xml",
                 R"(<root><item id="33" title="Recharge"/><item id="34" title="Spend"/></root>)");
    const std::string ui = Config::ConfigManager::UI_FILE_PATH;
    const std::string source = testsupport::sourceDir() + "/features/shop/sample/ui/purchase/";
    // The layouts are read as .xml from the source tree and stored as .ui under the same base
    // name, so a new layout needs one more entry in this list.
    for (const char* name : {"purchasefirst", "purchase_sum", "purchase_good_sum_1", "purchase_good_sum_2"})
        bundle.write(ui + "purchase/" + name + ".ui", uiFile(fileText(source + name + ".xml")));
    // Starts without the row keyed 0. A test that wants it calls itemTable(true) before anything
    // looks up an item.
    itemTable(false);
    auto hero = [](int32_t id, const std::string& name, int32_t rank, int32_t star) {
        runtime::Map fields{{"id", id},     {"name", name}, {"career", 2},  {"zhuanzhi", 1}, {"star", star},
                            {"rank", rank}, {"resId", id},  {"mainId", id}, {"initLv", 1}};
        return Value::object(std::move(fields));
    };
    bundle.write(Config::ConfigManager::CONFIG_BIN_PATH + Module::YingLingNew::Start::model::YLStartManager::INIT_FILE,
                 amf3Table({hero(RANKED, "Ranked", 1, 4), hero(PLAIN, "Plain", 0, 3)}));
    // The manager takes milliseconds. NOW_S is a double, so 1,700,000,000 * 1000 does not overflow
    // an int.
    GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(NOW_S * 1000);
    // A failed assertion leaves SetUp here, so the module is not installed without a connection.
    ASSERT_TRUE(session.connect());
    session.peer().knowClientMessage(4103, Socket::welfareCmd::CCMD4103::describe());
    session.peer().knowClientMessage(1298, Socket::itemCmd::CCMD1298::describe());
    velmora::features::install_shop();
    // The returned instances are dropped; the calls make both controllers exist before a test lets
    // the server send something.
    Module::Item::Main::ItemController::getInstance();
    Module::happyCharge::controller::HappyChargeCtrl::getInstance();
    // Drops what was sent during set-up, so the first sent() of a test lists its own requests
    // alone.
    session.takeSentText();
}

void RechargeEnv::TearDown() { FeatureStage::TearDown(); }

void RechargeEnv::itemTable(bool zeroRow) {
    // LOST (4999) has no row here although rows() offers it, which gives tests a reward whose item
    // is unknown.
    std::vector<Value> rows{item(PACK1, "Spark Purse", 2, 3),
                            item(PACK2, "Ember Purse", 3, 3),
                            item(PACK3, "Blaze Purse", 4, 3),
                            item(SACK1, "Coal Sack", 2, 3),
                            item(SWORD, "Blade", 2, 1),
                            item(MAIL, "Mail", 3, 1),
                            item(GOLD, "Gold", 2, 2),
                            item(HERO_CARD, "Ranked card", 4, 2, RANKED),
                            item(PLAIN_CARD, "Plain card", 3, 2, PLAIN)};
    if (zeroRow) rows.push_back(item(0, "Zero", 1, 1));
    bundle.write(Config::ConfigManager::CONFIG_BIN_PATH + Module::Item::Main::ItemManager::ITEM_FILE, amf3Table(rows));
}

void RechargeEnv::rows() {
    auto msg = std::make_shared<Socket::welfareCmd::SCMD4104>();
    // The third argument is the career: Mail goes to career 1 and Blade to career 2, while Gold
    // and the card carry 0.
    msg->a_firsh_charge_items = {row(0, GOLD, 0, "Gold", 500), row(0, MAIL, 1, "Mail"), row(0, HERO_CARD, 0, "Card"),
                                 row(0, SWORD, 2, "Blade")};
    msg->b_charge_items = {row(60, PACK1, 0, "Spark Purse"), row(300, PACK2, 0, "Ember Purse"),
                           row(980, PACK3, 0, "Blaze Purse")};
    // SACK1 serves two tiers, and at 2000 the row's own name "Big Sack" differs from the table's
    // "Coal Sack". That shows which of the two names a page uses.
    msg->c_consume_items = {row(100, SACK1, 0, "Coal Sack"), row(500, LOST, 0, "Lost Sack"),
                            row(2000, SACK1, 0, "Big Sack")};
    ASSERT_TRUE(session.serverSends(4104, msg));
}

void RechargeEnv::progress(int32_t type, int32_t remain, int32_t next, const std::vector<int32_t>& gets) {
    auto msg = std::make_shared<Socket::welfareCmd::SCMD4102>();
    msg->a_type = Socket::Int8(type);
    msg->b_remainCharge = remain;
    msg->c_nextlev = Socket::Int16(next);
    msg->d_gets.clear();
    // Each level gets its own record; an empty vector sends a message with no levels taken.
    for (int32_t lev : gets) {
        auto get = std::make_shared<Socket::welfareCmd::SCMD4102GetLev>();
        get->a_lev = Socket::Int16(lev);
        msg->d_gets.push_back(get);
    }
    // A fatal assertion in a helper returns from the helper, not from the test, which goes on with
    // the failure recorded.
    ASSERT_TRUE(session.serverSends(4102, msg));
}

void RechargeEnv::activity(int32_t id, double endS) {
    // The second time lies 60 seconds before the fixture's clock, at 1699999940. endS loses its
    // fraction in the cast and must lie within the unsigned 32-bit range, because converting a
    // double outside it is undefined.
    Module::Welfare::module::WelfareManager::getInstance()->addHDNotice(id, static_cast<uint32_t>(endS),
                                                                        static_cast<uint32_t>(NOW_S - 60), true, false);
}

}  // namespace rechargetest
