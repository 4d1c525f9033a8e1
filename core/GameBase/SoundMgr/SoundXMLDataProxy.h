#pragma once
// The three music tables, read once: the catalogue of sound files, the random
// groups of background music, and the touch areas of background effects. A
// test provides the random draw (SoundXMLDataProxyAsks).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/common/Singleton/Singleton.h"

namespace runtime {
class Dictionary;
}

namespace GameBase::SoundMgr {

class MusicInfo;
class MusicRandom;
class SceneMapInfo;

class SoundXMLDataProxy {
    // getInstance(): the first call reads the tables; one that cannot be read
    // throws, and the next call tries again.
    VELMORA_SINGLETON(SoundXMLDataProxy, Ref, getInstance, Process)
public:
    static constexpr const char* MUSIC_INFO_FILE = "musicinfo.xml";
    static constexpr const char* MUSIC_RANDOM_FILE = "music_random.xml";
    static constexpr const char* SCENE_MAP_FILE = "scenemucicmap.xml";

    std::shared_ptr<MusicInfo> getMusicInfoById(int32_t id) const;
    std::shared_ptr<MusicInfo> getMusicInfoByName(const std::string& name) const;
    std::shared_ptr<MusicInfo> getRandomMusic(int32_t groupId) const;
    const std::vector<std::shared_ptr<SceneMapInfo>>& getMapMusicArr(int32_t sceneId);
    int32_t getTouchMusicId(int32_t sceneId, double x, double y);

private:
    SoundXMLDataProxy();

    std::shared_ptr<runtime::Dictionary> _musicRandomDic;
    std::shared_ptr<runtime::Dictionary> _musicInfoDic;
    std::vector<std::shared_ptr<SceneMapInfo>> _sceneMap;
    std::map<int32_t, std::vector<std::shared_ptr<SceneMapInfo>>> _sceneMapDic;
};

}  // namespace GameBase::SoundMgr
