#pragma once
// Developer commands typed into chat. Only on the desktop build (operating-system
// type 3) or with `forceOpen`: "c:1 <speed>" sets the battle playback multiple,
// "c:2 <count>" loads the map files 1..count (at most MAX_MAP_CHECK) and writes
// "mapCheck.txt" to the external folder, "c:3 <path> <loop>" previews an effect
// of the asset root on the top layer, "c:4" opens the developer panel. Every
// other text, and every text elsewhere, is chat.
#include <cstdint>
#include <memory>
#include <string>

namespace Module::gm {
class GmView;
}

namespace GameBase::chat {

class ClientGM {
public:
    static constexpr int32_t DEFAULT_SPEED = 5;
    static constexpr int32_t MAX_MAP_CHECK = 1000;
    static constexpr const char* MAP_CHECK_FILE = "mapCheck.txt";
    static constexpr double PREVIEW_AT = 200;
    static constexpr int32_t PREVIEW_SIZE = 200;
    // The folder an effect preview's path must stay inside.
    static constexpr const char* ASSET_ROOT = "Assets/";

    // Commands work also off the desktop build; nothing in the game sets it.
    static inline bool forceOpen = false;
    // What the map check writes; emptied at each check.
    static inline std::string logStr;

    // True: send the text as chat; false: it was a command.
    static bool filter(const std::string& str);

    // 0 or less gives the default multiple.
    static void fightParamAdjust(int32_t speed = 0);
    static void checkMapXMLCfg(int32_t maxMapIdNum = MAX_MAP_CHECK);
    // Clears the top layer; a path inside the asset root then plays there over a black square.
    static void effectmovieCheck(const std::string& path = "", bool loop = true);
    static void openGmView();

    // The panel, once opened; an account's singleton, so the logout ends it.
    static std::shared_ptr<Module::gm::GmView> gmView();
    // Lets the panel go and the switches return to their defaults (tests).
    static void reset();
};

}  // namespace GameBase::chat
