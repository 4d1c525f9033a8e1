// The emblem transfer page, which no button of a sample run opens, drawn from
// the sample bundle's own layouts, pictures and texts: two empty cells under
// their add buttons and the empty emblem labels.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "features/emblem/Module/emblem/trans/EmblemTransView.h"
#include "features/emblem/Module/emblem/wear/EmblemItem.h"
#include "platform/runtime/utils/Clock.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/LoopWait.h"

#ifdef VELMORA_SAMPLE_BUNDLE

namespace emblemtest {
namespace transfer {

class EmblemTransPicture : public testsupport::FeatureStage {
protected:
    World world() const override {
        World w = testsupport::sampleBundleWorld();
        w.color = 0x181C28;
        w.silentSocket = true;
        w.atlases = {{"main", "Assets/Ui/main/main"}};
        return w;
    }
    bool settle(const std::function<bool()>& done) {
        return testsupport::runLoopUntil([&] {
            clock->advance(34);
            engine().advanceTime(1.0 / 30);
            return done();
        });
    }
    runtime::ScopedManualClock clock;
};

TEST_F(EmblemTransPicture, TwoEmptyCellsUnderTheirAddButtons) {
    auto page = std::make_shared<Module::emblem::trans::EmblemTransView>();
    ASSERT_TRUE(settle([&] { return page->skin() && page->cell(2) && page->cell(2)->skin(); }));
    stage().addChild(page);
    page->OnGetFromPool();
    settleAndShoot(*clock, "emblem-transfer");
    page->OnPutIntoPool();
    page->dispose();
}

}  // namespace transfer
}  // namespace emblemtest

#endif
