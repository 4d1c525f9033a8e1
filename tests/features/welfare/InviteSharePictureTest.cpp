// The share page drawn by the headless GPU context over the generated sample
// bundle (its layout, the invitation rows, icons and texts), with the sample
// player's invitation data as the local server holds it: the own code, the
// tier-1 gift to claim and the friends' rewards waiting. No button of the game
// opens this page. VELMORA_SCREENS=<folder> writes it.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "features/welfare/Module/InviteSystem/Controller/InviteController.h"
#include "features/welfare/Module/InviteSystem/View/MyInviteCell.h"
#include "features/welfare/Module/InviteSystem/request/InviteRequest.h"
#include "net/Socket/loginCmd/SCMD107.h"
#include "net/Socket/loginCmd/SCMDAwardVo.h"
#include "platform/runtime/lang/JSON.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Clock.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/LoopWait.h"
#include "tests/support/TestEnv.h"

namespace {

using runtime::Value;

// The invitation data the local server starts each role from.
Value sampleInvitation() {
    std::ifstream in(testsupport::sourceDir() + "/features/welfare/sample/answers.json");
    std::stringstream text;
    text << in.rdbuf();
    const Value answers = runtime::JSON::parse(text.str()).get("answers");
    for (size_t a = 0; a < answers.length(); ++a)
        if (answers.at(a).get("request").toInt() == Socket::loginCmd::SCMD107::CMD)
            return answers.at(a).get("replies").at(0).get("body");
    ADD_FAILURE() << "no invitation data in the sample answers";
    return Value::object({});
}

class InviteSharePicture : public testsupport::FeatureStage {
protected:
    World world() const override {
        World w = testsupport::sampleBundleWorld();
        w.color = 0x181C28;
        w.uiLayer = w.topLayer = w.tipsLayer = Layer::OnStage;
        w.silentSocket = true;
        w.atlases = {{Module::InviteSystem::View::MyInviteCell::ATLAS, "Assets/Ui/main/main"}};
        return w;
    }
    bool settle(const std::function<bool()>& done) {
        return testsupport::runLoopUntil([&] {
            clock->advance(34);
            engine().advanceTime(1.0 / 30);
            return done();
        });
    }
    void settleAndShoot(const std::string& name) { FeatureStage::settleAndShoot(*clock, name); }

    runtime::ScopedManualClock clock;
};

}  // namespace

TEST_F(InviteSharePicture, SharePageWithTheSamplePlayersInvitations) {
    const Value body = sampleInvitation();
    auto data = std::make_shared<Socket::loginCmd::SCMD107>();
    data->a_InviteCode = body.get("a_InviteCode").toString();
    data->b_InvitedNum = Socket::Int32(body.get("b_InvitedNum").toInt());
    data->e_inviteAwardState = Socket::Int8(2);  // the tier-1 gift waits
    data->k_awardList.clear();
    const Value awards = body.get("k_awardList");
    for (size_t i = 0; i < awards.length(); ++i) {
        auto entry = std::make_shared<Socket::loginCmd::SCMDAwardVo>();
        entry->a_userId = Socket::Int32(awards.at(i).get("a_userId").toInt());
        entry->b_userName = awards.at(i).get("b_userName").toString();
        entry->c_diamondNum = Socket::Int32(awards.at(i).get("c_diamondNum").toInt());
        data->k_awardList.push_back(entry);
    }
    Module::InviteSystem::Controller::InviteController::GetInstance()->SCMD107Handler(data);

    auto& requests = *Module::InviteSystem::request::InviteRequest::getInstance();
    requests.openWXView();
    auto page = requests.shareView();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(settle([&] { return page->skin() != nullptr; }));
    page->dataBuilder();
    stage().addChild(page);
    settleAndShoot("invite-share");
}
