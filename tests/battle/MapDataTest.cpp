// Map descriptions: the record a file gives in either format, the wall keys, and
// what is cached per scene id.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "battle/GameBase/Map/model/MapManager.h"
#include "battle/GameBase/Map/model/MapManagerAsks.h"
#include "battle/utils/findPath/FindPath8.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "platform/runtime/filesystem/File.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEnv.h"

namespace {

using GameBase::Map::model::MapData;
using GameBase::Map::model::MapManager;
using GameBase::LoadMgr::FileLoader;
using GameBase::GameMain::Model::EntryMgr;

// Loads one map description through MapManager in both formats and checks the record, the path
// finder and what stays cached per scene. The fixture points both runtime roots at temporary
// directories, copies the description there and provides XmlIds to turn a scene id into a file
// number. setFormat writes the setting that picks the format and drops the singletons that may
// hold an earlier one, so it has to run before a load. The last two tests go without the fixture:
// one fills a MapData by hand, the other passes small documents straight to a MapManager.
constexpr int32_t SCENE = 12;
constexpr int32_t XML_ID = 7001;

// Reads the bytes unchanged. A file that cannot be opened gives an empty string here, not a
// failure, so the mistake would first show when the map is loaded.
std::string readFixture() {
    std::ifstream in(testsupport::fixturePath("maps/7001.xml"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The description file of each scene, in place of the dungeon catalogue.
struct XmlIds : GameBase::Map::model::MapManagerAsks {
    std::optional<int32_t> xmlIdOf(int32_t scene) override { return lookup(scene); }
    // Must be set before xmlIdOf is called, since calling an empty std::function throws. SetUp
    // assigns it before the object is provided.
    std::function<std::optional<int32_t>(int32_t)> lookup;
};

class MapDataTest : public ::testing::Test {
protected:
    // Kept by the fixture as well as provided, so a test can swap lookup halfway and the manager
    // sees the new answer.
    std::shared_ptr<XmlIds> xmlIds = std::make_shared<XmlIds>();
    void SetUp() override {
        runtime::File::setApplicationRoot(bundle.path());
        runtime::File::setUserRoot(user.path());
        FileLoader::resetInstance();
        MapManager::resetInstance();
        bundle.write(Config::ConfigManager::MAP_DATA_NEW_DIR + std::to_string(XML_ID) + ".xml", readFixture());
        setFormat(0);
        // One scene is known; another id gives nullopt, which stands for a scene without a
        // description.
        xmlIds->lookup = [](int32_t scene) -> std::optional<int32_t> {
            if (scene == SCENE) return XML_ID;
            return std::nullopt;
        };
        ::common::Seams::Seam<GameBase::Map::model::MapManagerAsks>::provide(xmlIds);
    }
    // These are process-wide. Left alone, the next test would meet this one's cached maps,
    // settings and directories.
    void TearDown() override {
        ::common::Seams::Seam<GameBase::Map::model::MapManagerAsks>::withdraw();
        MapManager::resetInstance();
        EntryMgr::resetInstance();
        FileLoader::resetInstance();
        runtime::File::setApplicationRoot("");
        runtime::File::setUserRoot("");
    }
    // The instances are dropped before the files are rewritten, so the next use reads the new
    // value instead of a remembered one. Of the values used here, 0 gives the old format and 3 the
    // new.
    void setFormat(int value) {
        EntryMgr::resetInstance();
        FileLoader::resetInstance();
        bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + "sys.xml",
                     "<sys><item id=\"79\" value=\"" + std::to_string(value) + "\"/></sys>");
        bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + "sys_open.xml", "<root/>");
        bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + "main_role_index.xml", "<root/>");
    }
    // Folds layer and path into one string in list order, such as "1:face/1.jpg", so a single
    // comparison covers sorting, refused names and rewritten paths.
    std::vector<std::string> pieces(const MapData& d) {
        std::vector<std::string> out;
        for (const auto& r : d.imageList) out.push_back(std::to_string(r->layerIndex) + ":" + r->filePath);
        return out;
    }

    testsupport::TempDir bundle;
    testsupport::TempDir user;
};

TEST_F(MapDataTest, OldFormatGivesTheRecordAndAFinder) {
    auto& maps = *MapManager::getInstance();
    EXPECT_FALSE(MapManager::getIsNewMap());
    maps.loadMapData(SCENE, true);
    auto d = maps.getMapData(SCENE, false);
    ASSERT_TRUE(d);
    // The flag picks the format the record was stored under; an old record is not handed out as a
    // new one.
    EXPECT_EQ(maps.getMapData(SCENE, true), nullptr);
    EXPECT_EQ(d->mapId, 7001);
    EXPECT_EQ(d->mapWidth, 320u);
    EXPECT_EQ(d->mapHeight, 256u);
    EXPECT_EQ(d->faceBlockWidth, 160u);
    EXPECT_EQ(d->faceBlockHeight, 128u);
    EXPECT_EQ(d->tileWidth, 40u);
    EXPECT_EQ(d->tileHeight, 40u);
    EXPECT_EQ(d->smallMapCol(), 4);
    EXPECT_EQ(d->smallMapRow(), 4);
    // Cells are 32 pixels wide and high: 256 / 32 = 8 rows and 320 / 32 = 10 columns. The outer
    // index is the row.
    ASSERT_EQ(d->mapNodeList.size(), 8u);
    ASSERT_EQ(d->mapNodeList[0].size(), 10u);
    EXPECT_EQ(d->mapNodeList[1], (std::vector<int32_t>{0, 1, 1, 1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(d->mapNodeList[3][4], 2);
    EXPECT_EQ(d->mapNodeList[4][7], 3);
    EXPECT_EQ(d->mapNodeList[7], (std::vector<int32_t>{0, 0, 0, 0, 0, 1, 1, 1, 1, 0}));  // last cell beyond the text
    EXPECT_EQ(d->smallMapNodeList.size(), 16u);
    EXPECT_EQ(d->smallMapNodeList[4], "a");
    // Sorted by layer; escaping names refused; "newFace" becomes "oldFace" once, unless "oldFace" is there.
    EXPECT_EQ(pieces(*d), (std::vector<std::string>{"1:face/1.jpg", "2:elem/newFace/oldFace/2.png",
                                                    "3:face/oldFace/3_newFace.jpg"}));
    EXPECT_EQ(d->imageList[1]->type, 2);
    // Positions may be fractional and negative.
    EXPECT_EQ(d->imageList[1]->x, 12.5);
    EXPECT_EQ(d->imageList[1]->y, -4);
    auto finder = maps.pathFinder(SCENE);
    ASSERT_TRUE(finder);
    EXPECT_EQ(finder->ColumnNum(), 10);
    EXPECT_FALSE(finder->IsNodeWalkable(1, 1));
    // Cells count from 0 here and become their middles, 32 * c + 16: 0 gives 16, 1 gives 48, 3
    // gives 112. Cell 2, which would be 80, lies on the straight run and is left out of the path.
    EXPECT_EQ(maps.GetPathPix({0, 0}, {3, 0}, SCENE),
              (std::vector<runtime::Point>{{16, 16}, {48, 16}, {112, 16}}));
    EXPECT_EQ(maps.GetPathPix({0, 0}, {1, 1}, SCENE), std::nullopt);  // blocked end
    EXPECT_EQ(maps.GetPathPix({0, 0}, {3, 0}, 99), std::nullopt);

    // Old maps are parsed once: a changed file is not read again.
    bundle.write(Config::ConfigManager::MAP_DATA_NEW_DIR + std::to_string(XML_ID) + ".xml", "<map/>");
    // With the loader's copies gone, a second read would meet the empty map, so the old record can
    // only have come from the scene's cache.
    FileLoader::getInstance()->clearAllFileStorage();
    maps.loadMapData(SCENE, false);
    // Compares pointers: an equal but newly parsed record would fail.
    EXPECT_EQ(maps.getMapData(SCENE, false), d);
}

TEST_F(MapDataTest, NewFormatIsParsedAtEveryLoadAndKeepsPaths) {
    setFormat(3);
    auto& maps = *MapManager::getInstance();
    EXPECT_TRUE(MapManager::getIsNewMap());
    maps.loadMapData(SCENE, false);
    auto first = maps.getMapData(SCENE, true);
    ASSERT_TRUE(first);
    EXPECT_EQ(maps.getMapData(SCENE, false), nullptr);
    // A finder comes with old-format maps alone.
    EXPECT_EQ(maps.pathFinder(SCENE), nullptr);
    // The third path keeps its "newFace" here, where the old format changes it. The second already
    // has "oldFace" and reads the same in both.
    EXPECT_EQ(pieces(*first), (std::vector<std::string>{"1:face/1.jpg", "2:elem/newFace/oldFace/2.png",
                                                        "3:face/newFace/3_newFace.jpg"}));
    maps.loadMapData(SCENE, false);
    auto second = maps.getMapData(SCENE, true);
    ASSERT_TRUE(second);
    // first is still held, so its address cannot be reused and a different pointer does mean a new
    // record.
    EXPECT_NE(second, first);
    EXPECT_EQ(pieces(*second), pieces(*first));
}

TEST_F(MapDataTest, UnknownScenesAndUnreadableFilesGiveNoRecord) {
    auto& maps = *MapManager::getInstance();
    maps.loadMapData(99, false);  // no dungeon record
    EXPECT_EQ(maps.getMapData(99, false), nullptr);
    xmlIds->lookup = [](int32_t) -> std::optional<int32_t> { return 404; };
    maps.loadMapData(98, false);  // no file
    EXPECT_EQ(maps.getMapData(98, false), nullptr);
    xmlIds->lookup = [](int32_t) -> std::optional<int32_t> { return 405; };
    // The mapInfo element is never closed, so the parser refuses the document although the file
    // exists.
    bundle.write(Config::ConfigManager::MAP_DATA_NEW_DIR + "405.xml", "<map><mapInfo></map>");
    maps.loadMapData(97, false);  // not well-formed
    EXPECT_EQ(maps.getMapData(97, false), nullptr);
}

TEST(MapData, WallKeysAndDerivedSizes) {
    MapData d;
    // The index is the side. Keys count from 1, so cell (10, 0) is looked up as {11,1}. Side 2
    // holds near misses for cell (0, 0): "1,1}" ends one key and "{1,1" begins the other, so a
    // match has to include both braces.
    d.blockInfo = {"[{1,1},{2,1}]", "[]", "[{11,1},{1,12}]", ""};
    const struct {
        int x, y, side;
        bool want;
    } cases[] = {{0, 0, 0, true}, {1, 0, 0, true}, {0, 1, 0, false}, {0, 0, 2, false},
                 {10, 0, 2, true}, {0, 0, 1, false}, {0, 0, 4, false}, {0, 0, -1, false}};
    // Sides 4 and -1 lie outside the four entries and must answer false without reading past them.
    for (const auto& c : cases) EXPECT_EQ(d.isBlock(c.x, c.y, c.side), c.want) << c.x << "," << c.y << "," << c.side;

    // Sizes round up: 1001 / 100 gives 11 columns and 71 / 70 gives 2 rows. A block size of 0
    // gives 0 instead of a division.
    const struct {
        uint32_t w, h, bw, bh;
        int cols, rows;
    } sizes[] = {{1000, 70, 100, 70, 10, 1}, {1001, 71, 100, 70, 11, 2}, {500, 500, 0, 0, 0, 0}};
    for (const auto& s : sizes) {
        d.mapWidth = s.w, d.mapHeight = s.h, d.smallMapBlockWidth = s.bw, d.smallMapBlockHeight = s.bh;
        EXPECT_EQ(d.smallMapCol(), s.cols) << s.w;
        EXPECT_EQ(d.smallMapRow(), s.rows) << s.h;
    }
}

TEST(MapData, ParsedFromSparseDescriptions) {
    MapManager maps;
    // The grid rounds up to whole 32-pixel cells: 100 x 70 gives 4 columns and 3 rows. A missing
    // wall list reads as "[]", and an item without a file name adds no piece.
    const struct {
        const char* xml;
        size_t rows, cols, pieces;
        const char* top;
    } cases[] = {
        {"<m><background width='100' height='70'/><mapdata value='9x1'/></m>", 3, 4, 0, "[]"},
        {"<m><background width='0' height='64'/><blockdata top='{1,1}'/></m>", 2, 0, 0, "{1,1}"},
        {"<m><background width='64' height='0'/><imagedata><item/></imagedata></m>", 0, 0, 0, "[]"},
        {"<m><background width='4294967295' height='4294967295'/></m>", 0, 0, 0, "[]"},  // refused grid
        {"<m><imagedata><item fileName='a.png' layerIndex='x'/></imagedata></m>", 0, 0, 1, "[]"},
    };
    // Each case gets its own scene id, counted from 1, so the checks after the loop can ask for a
    // case by its place in the table.
    int scene = 1;
    for (const auto& c : cases) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(c.xml));
        maps.parseMapXML(doc.document_element(), scene);
        auto d = maps.getMapData(scene, false);
        ASSERT_TRUE(d) << c.xml;
        EXPECT_EQ(d->mapNodeList.size(), c.rows) << c.xml;
        // Without rows there is no first row to index.
        if (c.rows) {
            EXPECT_EQ(d->mapNodeList[0].size(), c.cols) << c.xml;
        }
        EXPECT_EQ(d->imageList.size(), c.pieces) << c.xml;
        EXPECT_EQ(d->blockInfo[0], c.top) << c.xml;
        EXPECT_TRUE(d->smallMapNodeList.empty());
        ++scene;
    }
    auto first = maps.getMapData(1, false);
    // One character is one cell: '9' and '1' keep their digits, 'x' reads as 0, and the fourth
    // cell, beyond the text, is filled with 0.
    EXPECT_EQ(first->mapNodeList[0], (std::vector<int32_t>{9, 0, 1, 0}));
    EXPECT_EQ(maps.getMapData(5, false)->imageList[0]->layerIndex, 0);
}

}  // namespace
