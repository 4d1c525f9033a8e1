#pragma once
// The configuration holder: fixed folders and file names, the web addresses of
// "Assets/config.xml", the chosen game server and the operating-system type.
// Address fields are null (nullopt) until the configuration is read.
#include <cstdint>
#include <optional>
#include <string>

namespace pugi {
class xml_node;
}

namespace Config {

class ConfigManager {
    static std::string defaultWebRoot();

public:
    static constexpr bool isDebug = false;
    static constexpr bool isForceUpdMain = false;
    static constexpr bool isXMLCfg = false;

    // Web root of resource downloads; replaced at start by the web-root pointer's answer.
    // Starts as $VELMORA_WEB_ROOT or a local test address.
    static inline std::string WebServRoot = defaultWebRoot();
    static inline std::optional<std::string> WebServRootPointer;
    static inline std::optional<std::string> KernalVerPointer;
    static inline std::optional<std::string> AppStoreLogin;
    static inline std::optional<std::string> DownLoadUrl;
    static inline std::optional<std::string> ListServer;
    static inline std::optional<std::string> ip;
    static inline int32_t port = 0;
    static inline std::optional<std::string> logUrl;
    static inline std::string APP_NAME = "Velmora";
    static inline std::string UiTextureName = "ui";
    static inline std::string CommonTextureName = "common";
    static inline std::string RUN_TIME_HOME_DIR;
    static inline std::string APP_INSTAL_DIR = "app:/";
    static inline std::string EXTERNAL_SD_CARD;
    static inline std::string APP_DISP_NAME;
    static inline std::string MAX_VER_FILE_NAME = "main_.ver";
    static inline std::string VER_FILE_NAME = "main.ver";
    static inline std::string CONFIG_FILE_PATH = "Assets/config.xml";
    static inline std::string GAME_MAIN_FILE_NAME = "Assets/GameShell.swf";
    static inline std::string UI_FILE_PATH = "Assets/Ui/";
    static inline std::string MAP_RES_DIR = "Assets/scene/res/";
    static inline std::string MAP_RES_NEW_DIR = "Assets/scene/resNew/";
    static inline std::string MAP_DATA_DIR = "Assets/scene/xml/";
    static inline std::string MAP_DATA_NEW_DIR = "Assets/scene/xmlNew/";
    static inline std::string CONFIG_DATA_PATH = "Assets/Config/LoadJIT/";
    static inline std::string CONFIG_BIN_PATH = "Assets/Config/BIN/LoadJIT/";
    static inline std::string CONFIG_INIT_DATA_PATH = "Assets/Config/LoadOnInit/";
    static inline std::string CONFIG_INIT_BIN_PATH = "Assets/Config/BIN/LoadOnInit/";
    static inline int32_t OSType = -1;
    static inline bool _IsOSInfoInited = false;

    // Operating-system types.
    static constexpr int32_t OS_OTHER = 0;
    static constexpr int32_t OS_ANDROID = 1;
    static constexpr int32_t OS_IOS = 2;
    static constexpr int32_t OS_WINDOWS = 3;

    // Fills the six address fields from the document (or its root element); an
    // absent element gives the empty text.
    static void InitData(const pugi::xml_node& xml);
    // Sets OSType from the device's operating-system string, once.
    static void InitOSInfo();
    // The OS_ constant for an operating-system string.
    static int32_t osTypeOf(const std::string& os);

    // The local store and the data folder below the cache directory, with a
    // closing separator (the boot entry computes them the same way).
    static std::string localStoreFolder();
    static std::string dataFolder();
};

}  // namespace Config
