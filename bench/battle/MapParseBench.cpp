// Parsing a large map description (200 × 200 walk grid, 40 × 40 small map, 2,000
// pieces) with its finder, as the scene switch does synchronously. Budget: 30 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <random>
#include <string>
#include <unistd.h>

#include "battle/GameBase/Map/model/MapManager.h"
#include "bench/battle/Singletons.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "platform/runtime/filesystem/File.h"

namespace {

std::string largeDescription() {
    // A fixed seed gives the same description in every run, so timings can be compared.
    std::mt19937 rng(7);
    std::string walk(200 * 200, '0');
    // Remainders 0, 1 and 2 of ten become '1', so about 30 % of the cells carry it.
    for (auto& c : walk) c = char('0' + (rng() % 10 < 3 ? 1 : 0));
    // 6400 / 160 = 40 small blocks a side, as the background element declares.
    std::string small(40 * 40, '0');
    std::string xml = "<map><mapInfo mapID=\"1\" cellWidth=\"40\" cellHeight=\"40\"/>"
                      "<background width=\"6400\" height=\"6400\" blockW=\"320\" blockH=\"320\" "
                      "smallMapBlockW=\"160\" smallMapBlockH=\"160\"/>"
                      "<mapdata value=\"" + walk + "\"/><smallmapdata value=\"" + small + "\"/><imagedata>";
    // Pieces fill rows of 40 at a spacing of 160: piece 41 lies at x 160, y 160.
    for (int i = 0; i < 2000; ++i)
        xml += "<item fileName=\"face/newFace/" + std::to_string(i) + ".jpg\" resType=\"1\" layerIndex=\"" +
               std::to_string(rng() % 8) + "\" x=\"" + std::to_string(i % 40 * 160) + "\" y=\"" +
               std::to_string(i / 40 * 160) + "\"/>";
    return xml + "</imagedata><blockdata top=\"[{1,1}]\" buttom=\"[]\" left=\"[]\" right=\"[]\"/></map>";
}

// System values for the format question, from a scratch bundle.
struct MapBundle {
    // The process id keeps two runs at the same time out of each other's folder.
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("velmora_map_bench_" + std::to_string(::getpid()));
    MapBundle() {
        const auto dir = root / Config::ConfigManager::CONFIG_DATA_PATH;
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "sys.xml") << "<sys><item id=\"79\" value=\"0\"/></sys>";
        std::ofstream(dir / "sys_open.xml") << "<root/>";
        std::ofstream(dir / "main_role_index.xml") << "<root/>";
        // The root has to point at the finished files before EntryMgr starts, and starting it here
        // keeps that work out of the timed loop.
        runtime::File::setApplicationRoot(root.string());
        GameBase::GameMain::Model::EntryMgr::getInstance();
    }
    ~MapBundle() {
        // The singletons end before the root is reset and the folder removed.
        battlebench::endSingletons();
        runtime::File::setApplicationRoot("");
        // With an error code, a failed removal is ignored instead of throwing out of a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
};

void BM_ParseMapXML(benchmark::State& state) {
    MapBundle bundle;
    const std::string text = largeDescription();
    const bool fromText = state.range(0) != 0;
    // Nodes are handles into their document, so this one must outlive the loop that reuses its
    // root.
    pugi::xml_document parsed;
    parsed.load_string(text.c_str());
    GameBase::Map::model::MapManager maps;
    for (auto _ : state) {
        if (fromText) {
            pugi::xml_document doc;
            // load_buffer() parses a copy, which leaves the text intact for the next round.
            doc.load_buffer(text.data(), text.size());
            maps.parseMapXML(doc.document_element(), 1);
        } else {
            // Without the text parse, the difference between the two variants is the cost of
            // pugixml.
            maps.parseMapXML(parsed.document_element(), 1);
        }
        benchmark::DoNotOptimize(maps.getMapData(1, false));
    }
}

}  // namespace

BENCHMARK(BM_ParseMapXML)->ArgName("with_text_parse")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
