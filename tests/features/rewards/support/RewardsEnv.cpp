/*
 * Prepares the fake game world for the rewards tests and gives them ways to push server bytes in
 * and read the screen back. world() supplies the style sheet and texts, and SetUp() fills the
 * bundle with tables and layouts before it connects and installs the module. A test then sends a
 * message with serverSendsBytes() or notice(), which return once the message has been handled, and
 * looks at the result through tip() and textOf(). The tip is read from TipsManager's static state,
 * so it stays until clearTip() or another tip replaces it.
 */
#include "tests/features/rewards/support/RewardsEnv.h"

#include <algorithm>

#include "core/Config/ConfigManager.h"
#include "net/Socket/CustomSocket.h"
#include "services/common/Seams/FeatureModule.h"
#include "display/text/TextField.h"
#include "tests/support/DisplayFind.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ProtocolPeer.h"
#include "tests/support/TestEnv.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

VELMORA_FEATURE_MODULE_DECLARATION(rewards)

namespace rewardstest {

RewardsEnv::World RewardsEnv::world() const {
    World w;
    // The styles the sample layouts name, over the fixture atlas's skins.
    w.css = R"(<css>
  <textFormat name="normal" font="Verdana" size="14" color="0xFFFFFF" align="center"/>
  <component name="Button"><style name="Button18" upSkin="Button_upSkin" downSkin="Button_downSkin" rect="10,10,10,10" textFormat="normal"/></component>
  <component name="Canvas"><style name="panel" skin="CanvasSkin" rect="10,10,10,10"/><style name="Canvas79" skin="CanvasSkin" rect="10,10,10,10"/>
    <style name="Canvas2" skin="CanvasSkin" rect="0,0,0,0"/><style name="Canvas0" skin="CanvasSkin" rect="0,0,0,0"/>
    <style name="Canvas11" skin="CanvasSkin" rect="0,0,0,0"/><style name="Canvas_frame5" skin="CanvasSkin" rect="0,0,0,0"/><style name="Canvas48" skin="CanvasSkin" rect="0,0,0,0"/>
    <style name="Canvas_bar" skin="CanvasSkin" rect="0,0,0,0"/>
    <style name="Canvas_new" skin="CanvasSkin" rect="0,0,0,0"/><style name="Canvas_circle" skin="CanvasSkin" rect="0,0,0,0"/>
    <style name="clear" skin="CanvasSkin" rect="0,0,0,0"/>
  </component></css>)";
    w.tipsLayer = Layer::OnStage;
    w.tips = {"WarnTip"};
    // Each text is "t" plus its own id, so 780 reads "t780" and an expected string in a test shows
    // which id was looked up.
    for (int32_t id : {253, 780, 781, 1249, 1250, 1310, 1614, 1615, 1668, 1669})
        w.texts.emplace_back(id, "t" + std::to_string(id));
    // The only text here with a placeholder, so a test can see the number put in place of {0}.
    w.texts.emplace_back(1667, "level {0}");
    return w;
}

// The bundle is filled before the connection and the install, so tables and layouts are there when
// the module comes up.
void RewardsEnv::SetUp() {
    FeatureStage::SetUp();
    if (!ready()) return;
    const std::string data = Config::ConfigManager::CONFIG_DATA_PATH;
    for (const char* file : {"sys_open.xml", "welfare_gg.xml"}) bundle.write(data + file, "<root/>");
    const std::string ui = testsupport::sourceDir() + "/features/rewards/sample/ui/";
    for (const char* name :
         {"levelReward/newer_tips", "ContinueLoginReward/login_award", "chengjiu/chengjiu", "chengjiu/huadong"}) {
        const std::string xml = fileText(ui + name + ".xml");
        // A failed assertion returns from SetUp at once, so an unreadable sample stops here,
        // named, before anything connects.
        ASSERT_FALSE(xml.empty()) << name;
        bundle.write(Config::ConfigManager::UI_FILE_PATH + name + ".ui", uiFile(xml));
    }
    ASSERT_TRUE(session.connect());
    velmora::features::install_rewards();
}

void RewardsEnv::table(const std::string& file, const std::string& rows) {
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + file, "<root>" + rows + "</root>");
}

// The listener is added before the frame goes out so that its handling is counted. subs is
// declared after handled and so is destroyed first, on success and on timeout alike.
bool RewardsEnv::serverSendsBytes(uint16_t id, const std::vector<uint8_t>& body) {
    const std::vector<uint8_t> frame = testsupport::ProtocolPeer::rawFrame(id, body);
    int handled = 0;
    runtime::Subscriptions subs;
    subs += session.socket().addCmdListener(id, Socket::CustomSocket::CmdHandler([&handled] { ++handled; }));
    session.peer().sendRaw(frame);
    return testsupport::runLoopUntil([&] { return handled == 1; });
}

bool RewardsEnv::notice(int32_t code) { return serverSendsBytes(9002, Wire().i16(code).str("server text").bytes); }

std::string RewardsEnv::tip() {
    using ::common::uiComponents::manager::TipsManager;
    const auto& showing = TipsManager::showing();
    // An empty kind means that no tip is up.
    if (showing.kind.empty()) return "";
    return showing.kind + ": " + showing.content.toString();
}

void RewardsEnv::clearTip() { ::common::uiComponents::manager::TipsManager::hide(); }

}  // namespace rewardstest

namespace rewardstest {

std::string RewardsEnv::textOf(engine::display::DisplayObject* root, const std::string& name) {
    auto* kid = testsupport::namedIn(root, name);
    if (auto* button = dynamic_cast<::common::uiComponents::Scale9Button*>(kid)) return button->text();
    auto* field = dynamic_cast<engine::text::TextField*>(kid);
    return field ? field->text() : "<none>";
}

}  // namespace rewardstest
