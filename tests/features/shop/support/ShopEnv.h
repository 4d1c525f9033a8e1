#pragma once
// The shop's world for tests: numbered texts "T<n>" (1244 and 1712 with their
// placeholder), a warning tip that keeps its text, a small item table, system
// values 139 (VIP level to invest) and 164 (refresh cost), the shop's own
// layouts, the module installed and a connection to the loopback peer.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/FeatureStage.h"
#include "tests/support/ServerSession.h"
#include "tests/support/Wire.h"

namespace engine::display {
class DisplayObject;
}

namespace shoptest {

constexpr int32_t SWORD = 501, HELM = 502, RING = 503;
constexpr double NOW = 1'000'000;

class ShopEnv : public testsupport::FeatureStage {
protected:
    World world() const override;
    void SetUp() override;
    void TearDown() override;

    // "<id>:<body bytes>" of each frame the server got since the last call.
    std::vector<std::string> frames() { return session.takeSentText(); }
    // Sends a frame from the peer and turns the loop until the client handled it.
    void push(uint16_t id, const std::vector<uint8_t>& body);
    // The tip shown (its text, then hidden), or "".
    static std::string tip();
    static bool until(const std::function<bool()>& done);
    template <class Page>
    static bool built(const std::shared_ptr<Page>& page) {
        return page && until([&] { return page->skin() != nullptr; });
    }
    static engine::display::DisplayObject* named(engine::display::DisplayObject* root, const std::string& name);
    static std::string textOf(engine::display::DisplayObject* root, const std::string& name);
    static bool shown(engine::display::DisplayObject* root, const std::string& name);
    // Presses OK or CANCEL on the newest alert; false without one.
    static bool answerAlert(const std::string& button);
    // The newest alert's text, or "".
    static std::string alertText();
    static void serverNow(double seconds);
    static void vip(int32_t level);

    testsupport::ServerSession session;
};

using testsupport::Wire;

}  // namespace shoptest
