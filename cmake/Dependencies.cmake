# Every external library comes from Debian packages (scripts/install-deps).
find_package(PkgConfig REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(MPG123 REQUIRED IMPORTED_TARGET libmpg123)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc)
find_package(nlohmann_json REQUIRED)

add_library(velmora_deps_platform INTERFACE)
target_link_libraries(velmora_deps_platform INTERFACE
  ZLIB::ZLIB PNG::PNG JPEG::JPEG Threads::Threads
  PkgConfig::EGL PkgConfig::GLES PkgConfig::SDL2
  PkgConfig::FREETYPE PkgConfig::FONTCONFIG PkgConfig::PUGIXML
  PkgConfig::CURL PkgConfig::LIBZIP PkgConfig::MPG123 PkgConfig::ICU
  nlohmann_json::nlohmann_json)
add_library(velmora::deps_platform ALIAS velmora_deps_platform)
# The local server program's HTTP side.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# The local server keeps each account's state in an SQLite database.
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
