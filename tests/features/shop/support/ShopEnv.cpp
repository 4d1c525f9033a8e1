/*
 * Sets up the shop's test stage and gives tests short ways to drive and read it. SetUp fixes the
 * clock, fills the bundle and connects before it installs the module. Tests then act through
 * push(), vip() and answerAlert(), and read the outcome through tip(), alertText(), textOf() and
 * shown(). The tips, alerts and account values are static state shared beyond one fixture, so
 * reading a tip also hides it and TearDown resets the account.
 */
#include "tests/features/shop/support/ShopEnv.h"

#include <algorithm>

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "display/display/ButtonBase.h"
#include "display/text/TextField.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/vipCmd/SCMD500.h"
#include "services/common/Seams/FeatureModule.h"
#include "tests/support/LayoutStyles.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ProtocolPeer.h"
#include "tests/support/TestEnv.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

VELMORA_FEATURE_MODULE_DECLARATION(shop)

namespace shoptest {

using runtime::Value;

ShopEnv::World ShopEnv::world() const {
    World w;
    w.tipsLayer = Layer::OffStage;
    w.uiLayer = w.topLayer = Layer::OffStage;
    w.css = testsupport::SAMPLE_LAYOUT_CSS;
    w.tips = {"WarnTip"};
    for (int32_t n : {268,  391,  395,  396,  723,  724,  811,  823,  1245, 1246, 1247, 1248, 1251, 1252, 1253,
                      1254, 1447, 1460, 1461, 1462, 1463, 1464, 1465, 1466, 1467, 1468, 1469, 1470, 1471, 1472})
        w.texts.emplace_back(n, "T" + std::to_string(n));
    // These two keep a placeholder, so a test can see the value put into the text and not just
    // which text was chosen.
    w.texts.emplace_back(1244, "VIP {0}");
    w.texts.emplace_back(1712, "Refresh for {0}?");
    return w;
}

void ShopEnv::SetUp() {
    FeatureStage::SetUp();
    // Without a ready stage there is no bundle to fill, so the rest of the set-up is skipped.
    if (!ready()) return;
    serverNow(NOW);
    const std::string data = Config::ConfigManager::CONFIG_DATA_PATH;
    bundle.write(data + "sys.xml", R"(<sys><item id="139" value="3"/><item id="164" value="20"/></sys>)");
    for (const char* file : {"sys_open.xml", "main_role_index.xml"}) bundle.write(data + file, "<root/>");
    bundle.write(data + "welfare_gg.xml", R"(<root><item id="47" title="Investment"/></root>)");
    // The icon id repeats the item id, so an icon on a page can be traced back to its item.
    auto def = [](int32_t id, const char* name, int32_t quality) {
        return Value::object({{"id", id}, {"name", name}, {"quality", quality}, {"item_icon", id}});
    };
    bundle.write(Config::ConfigManager::CONFIG_BIN_PATH + Module::Item::Main::ItemManager::ITEM_FILE,
                 amf3Table({def(SWORD, "Sword", 3), def(HELM, "Helm", 5), def(RING, "Ring", 1)}));
    const std::string source = testsupport::sourceDir() + "/features/shop/sample/ui/";
    // The names include their subfolder, which is kept: smshop/item.xml is stored as
    // smshop/item.ui below the layout path.
    for (const char* name : {"smshop/smshop", "smshop/item", "investPlan/tzjh", "investPlan/tzjh02"}) {
        const std::string xml = fileText(source + name + ".xml");
        // Stops at a layout that is missing or empty and names it, which is easier to trace than a
        // page that later never gets its skin.
        ASSERT_FALSE(xml.empty()) << name;
        bundle.write(Config::ConfigManager::UI_FILE_PATH + name + ".ui", uiFile(xml));
    }
    ASSERT_TRUE(session.connect());
    velmora::features::install_shop();
}

void ShopEnv::TearDown() {
    // These are static and outlive the fixture; left as they are, one test's diamonds and level
    // would carry over into the next.
    Config::AccountInfo::diamond = 0;
    Config::AccountInfo::level = 0;
    FeatureStage::TearDown();
}

// Returns once the client has dispatched the frame, or records a failure with the message id if
// the wait runs out.
void ShopEnv::push(uint16_t id, const std::vector<uint8_t>& body) {
    const std::vector<uint8_t> frame = testsupport::ProtocolPeer::rawFrame(id, body);
    int handled = 0;
    // Declared after handled and so destroyed before it, since the listener holds a reference to
    // that counter.
    runtime::Subscriptions subs;
    // The listener must be in place before the peer sends, or the frame could pass uncounted.
    subs += session.socket().addCmdListener(id, Socket::CustomSocket::CmdHandler([&handled] { ++handled; }));
    session.peer().sendRaw(frame);
    EXPECT_TRUE(testsupport::runLoopUntil([&] { return handled == 1; })) << id;
}

std::string ShopEnv::tip() {
    using ::common::uiComponents::manager::TipsManager;
    const auto& shown = TipsManager::showing();
    // The text is copied before hide(), because shown refers to the manager's own state. A second
    // call without a new tip gives "".
    const std::string text = shown.kind.empty() ? "" : shown.content.toString();
    TipsManager::hide();
    return text;
}

bool ShopEnv::until(const std::function<bool()>& done) { return testsupport::runLoopUntil(done); }

engine::display::DisplayObject* ShopEnv::named(engine::display::DisplayObject* root, const std::string& name) {
    return tour::HeadlessTap::findNamed(root, name);
}

std::string ShopEnv::textOf(engine::display::DisplayObject* root, const std::string& name) {
    auto* kid = named(root, name);
    if (auto* label = dynamic_cast<engine::text::TextField*>(kid)) return label->text();
    using Button = engine::display::LabelButton<engine::display::DisplayObjectContainer>;
    if (auto* button = dynamic_cast<Button*>(kid)) return button->text();
    return "<none>";
}

bool ShopEnv::shown(engine::display::DisplayObject* root, const std::string& name) {
    auto* child = named(root, name);
    // A missing child also counts as not shown, so a false result alone does not prove that the
    // child exists.
    return child && child->visible();
}

bool ShopEnv::answerAlert(const std::string& button) {
    using ::common::uiComponents::Alert;
    if (Alert::openAlerts().empty()) return false;
    // Searches the newest alert and no older one; a name it does not have gives false, just like
    // no alert at all.
    for (auto& b : Alert::openAlerts().back()->buttons())
        if (b->name() == button) {
            // The loop is left right after the press, because the press may close the alert whose
            // buttons are being walked.
            tap(b.get());
            return true;
        }
    return false;
}

std::string ShopEnv::alertText() {
    using ::common::uiComponents::Alert;
    return Alert::openAlerts().empty() ? "" : Alert::openAlerts().back()->text();
}

// Takes seconds and passes milliseconds: NOW, 1,000,000 seconds, becomes 1,000,000,000.
void ShopEnv::serverNow(double seconds) { GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(seconds * 1000.0); }

void ShopEnv::vip(int32_t level) {
    // Hands the message to the manager directly, with no frame and no loop turn. The level must
    // fit the 8-bit field.
    auto m = std::make_shared<Socket::vipCmd::SCMD500>();
    m->a_vipLev = Socket::Int8(level);
    GameBase::vip::model::VipManager::getInstance()->vipInfoChange(m);
}

}  // namespace shoptest
