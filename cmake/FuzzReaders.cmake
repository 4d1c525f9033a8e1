# What the fuzz entries run: the readers of outside input and the objects they
# build. Only these sources are compiled with coverage in the fuzz build; the
# rest of each library is only linked or reached through handlers (views), so
# it is compiled at -O0 with the sanitizers but without coverage
# (velmora_<folder>_plain), which costs about half as much. A folder ends in "/" and takes everything below it.
#
# A new entry names here the folders its reader runs; a "*" stands for any part
# of a path. To see them, run the
# entry over its seeds with -runs=0 -print_coverage=1 and list the folders of
# the COVERED_FUNC lines (tests/fuzz/README.md, "Build and run").
set(VELMORA_FUZZ_READERS
  net/
  platform/runtime/display/
  platform/runtime/display3D/
  platform/runtime/events/
  platform/runtime/filesystem/
  platform/runtime/lang/
  platform/runtime/media/
  platform/runtime/net/
  platform/runtime/system/
  platform/runtime/utils/
  display/
  services/common/Consts/TextFieldC.cpp
  services/common/Events/
  services/common/File/
  services/common/Seams/
  services/common/Singleton/
  core/Config/
  core/GameBase/AssetsMgr/
  core/GameBase/GameMain/vo/
  core/GameBase/Log/
  core/GameBase/SoundMgr/XMLParser.cpp
  core/common/Display/
  ui/common/uiComponents/
  login/GameBase/Login/controller/
  login/GameBase/Login/model/
  login/GameBase/Login/request/
  # server_messages: the handlers of every controller and the models they fill.
  login/GameBase/logout/
  login/GameBase/backNotify/
  ui/Module/sysTips/
  mainscreen/*/controller/
  mainscreen/*/control/
  mainscreen/*/model/
  mainscreen/GameBase/role/RoleMediator.cpp
  mainscreen/Module/Economy/
  battle/GameBase/MinorFight/controller/
  battle/GameBase/MinorFight/model/
  features/*/controller/
  features/*/control/
  features/*/model/
  features/*/Model/
  features/*/manager/
  features/*/module/
  features/social/GameBase/chat/
  # The start-up files, map files and settings (ReaderEntries.cpp).
  platform/ios/LocalSKPlatform.cpp
  platform/runtime/text/
  core/GameLoader.cpp
  core/GameBase/FirstRunMgr/
  core/GameBase/GameMain/Model/EntryMgr.cpp
  core/GameBase/LoadMgr/
  core/GameBase/StartGame/
  core/GameBase/VersionMgr/
  login/GameBase/Login/view/StartMovieView.cpp
  login/GameBase/platform/sdk/
  battle/GameBase/Map/model/
  battle/utils/findPath/
  # typed_fields: the forms' fields and their buttons' handlers.
  textinput/
  login/GameBase/Login/view/EnterPanel.cpp
  login/GameBase/Login/view/NameField.cpp
  features/settings/Module/setting/view/BugReportView.cpp
  mainscreen/GameBase/vip/view/VipMemberView.cpp)
