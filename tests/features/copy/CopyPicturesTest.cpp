// Headless pictures of the four dungeon-selection pages over the sample
// layouts. With VELMORA_SCREENS set to a folder they are written there as PNG files.
#include <gtest/gtest.h>

#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "display/core/Engine.h"
#include "display/display/Stage.h"
#include "features/copy/Module/Copy/view/CopyChapterView.h"
#include "features/copy/Module/Copy/view/CopyFlagListView.h"
#include "features/copy/Module/Copy/view/CopyFlagView.h"
#include "features/copy/Module/Copy/view/CopyInfoView.h"
#include "features/copy/Module/Copy/view/YSCopyInfoView.h"
#include "platform/runtime/display/BitmapData.h"
#include "tests/features/copy/support/CopyEnv.h"

namespace copytest {
namespace {

class CopyPictures : public CopyEnv {
protected:
    World world() const override {
        World w = CopyEnv::world();
        w.pictures = true;
        return w;
    }
    // Lets cells come in and sets area pages up, then takes the stage's picture:
    // written when asked, and never of one colour.
    void shoot(const std::string& name) {
        std::shared_ptr<runtime::BitmapData> picture;
        int other = 0;
        // Rows and cells arrive over frames, their layouts through the loader.
        for (int round = 0; round < 20 && other <= 100; ++round) {
            for (int i = 0; i < 5; ++i) {
                engine::core::Engine::current()->advanceTime(0.1);
                step(50);
                until([] { return true; });
            }
            picture = stage().drawToBitmapData();
            ASSERT_NE(picture, nullptr);
            const uint32_t first = picture->getPixel32(0, 0);
            other = 0;
            for (int y = 0; y < picture->height(); y += 4)
                for (int x = 0; x < picture->width(); x += 4) other += picture->getPixel32(x, y) != first;
        }
        EXPECT_GT(other, 100) << name;
        keepPicture(*picture, name);
    }
    template <class Page>
    void picture(const std::shared_ptr<Page>& page, const std::string& name) {
        ASSERT_TRUE(until([&] { return page->skin() != nullptr; })) << name;
        page->onActive();
        stage().addChild(page);
        shoot(name);
        page->removeFromParent(false);
        page->dispose();
    }
};

TEST_F(CopyPictures, ChapterFlagsInformationAndKeyMaze) {
    progress({{kFirstA, 100}, {kFirstB, 100}, {kFirstKey, 0}});
    progress({{kSecondA, 40}, {kSecondKey, 0}});
    levelLimit(kSecondA, 25);
    runsLeft(kFirstB, 2);
    keyMaze(2, kSecondKey, 12);
    catalogue().areaVo(catalogue().getAreaList().front());

    picture(std::make_shared<Module::Copy::view::CopyChapterView>(), "copy-chapter");

    auto flags = std::make_shared<Module::Copy::view::CopyFlagListView>();
    ASSERT_TRUE(until([&] { return flags->skin() != nullptr; }));
    flags->areaVo(catalogue().areaVo());
    picture(flags, "copy-flags");

    auto info = std::make_shared<Module::Copy::view::CopyInfoView>();
    info->copyVo(catalogue().getCopyVo(kFirstB));
    picture(info, "copy-info");

    auto maze = std::make_shared<Module::Copy::view::YSCopyInfoView>();
    maze->copyVo(catalogue().getCopyVo(kSecondKey));
    picture(maze, "copy-key-maze");
}

}  // namespace
}  // namespace copytest
