/*
 * Loads the three music tables in the constructor and answers lookups by id, by name, by random
 * draw from a group and by touch position. Draws end in the same catalogue entries as lookups by
 * id. The area lists per background track are gathered on first request and kept.
 */
#include "core/GameBase/SoundMgr/SoundXMLDataProxy.h"

#include <cmath>
#include <random>

#include "core/GameBase/SoundMgr/MusicInfo.h"
#include "core/GameBase/SoundMgr/MusicRandom.h"
#include "core/GameBase/SoundMgr/SceneMapInfo.h"
#include "core/GameBase/SoundMgr/SoundXMLDataProxyAsks.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Dictionary.h"

namespace GameBase::SoundMgr {

namespace {

double uniform() {
    static std::mt19937_64 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

}  // namespace

SoundXMLDataProxy::SoundXMLDataProxy() {
    _musicInfoDic = XMLParser::parseItemToDic(XMLParser::recordOf<MusicInfo>(), "id", MUSIC_INFO_FILE);
    auto areas = XMLParser::parseItemToArray(XMLParser::recordOf<SceneMapInfo>(), SCENE_MAP_FILE);
    for (const auto& row : *areas)
        if (auto area = row.as<SceneMapInfo>()) _sceneMap.push_back(area);
    // The spec without a converter has the randomGroup text split into a list, so "3,5" becomes
    // the texts 3 and 5.
    _musicRandomDic = XMLParser::parseItemToDic(XMLParser::recordOf<MusicRandom>(), "id", MUSIC_RANDOM_FILE, nullptr,
                                                {{"randomGroup", nullptr}});
}

std::shared_ptr<MusicInfo> SoundXMLDataProxy::getMusicInfoById(int32_t id) const {
    return _musicInfoDic->get(runtime::Value(id)).as<MusicInfo>();
}

std::shared_ptr<MusicInfo> SoundXMLDataProxy::getMusicInfoByName(const std::string& name) const {
    std::shared_ptr<MusicInfo> found;
    for (const auto& key : _musicInfoDic->keys()) {
        auto info = _musicInfoDic->get(key).as<MusicInfo>();
        if (info && info->musicName == name) return info;
    }
    return found;
}

std::shared_ptr<MusicInfo> SoundXMLDataProxy::getRandomMusic(int32_t groupId) const {
    auto group = _musicRandomDic->get(runtime::Value(groupId)).as<MusicRandom>();
    if (!group) return nullptr;
    // An empty list reads as element 0 of nothing: id 0.
    if (!group->randomGroup || group->randomGroup->empty()) return getMusicInfoById(0);
    size_t n = group->randomGroup->size();
    using Draw = common::Seams::Seam<SoundXMLDataProxyAsks>;
    double r = Draw::provided() ? Draw::ask().random() : uniform();
    // With 4 ids a draw of 0.7 gives 2.8 and so index 2. A provided draw of 1 would give 4, past
    // the end, and is held to 3.
    auto index = static_cast<size_t>(std::floor(r * static_cast<double>(n)));
    if (index >= n) index = n - 1;
    return getMusicInfoById(runtime::toInt32((*group->randomGroup)[index].toNumber()));
}

// An empty result is kept too, so a track without areas is searched for once. The returned
// reference outlives later insertions, since a std::map does not move its elements.
const std::vector<std::shared_ptr<SceneMapInfo>>& SoundXMLDataProxy::getMapMusicArr(int32_t sceneId) {
    auto it = _sceneMapDic.find(sceneId);
    if (it != _sceneMapDic.end()) return it->second;
    std::vector<std::shared_ptr<SceneMapInfo>> areas;
    for (const auto& area : _sceneMap)
        if (area->sceneId == sceneId) areas.push_back(area);
    return _sceneMapDic.emplace(sceneId, std::move(areas)).first->second;
}

int32_t SoundXMLDataProxy::getTouchMusicId(int32_t sceneId, double x, double y) {
    for (const auto& area : getMapMusicArr(sceneId)) {
        const runtime::Rectangle& r = area->touchRect();
        // The left and top edges belong to an area, the right and bottom do not: x 10 with width
        // 20 covers 10 up to but not including 30. Where areas overlap, the earlier row wins.
        if (r.x <= x && x < r.x + r.width && r.y <= y && y < r.y + r.height) return area->musicId;
    }
    return -1;
}

}  // namespace GameBase::SoundMgr
