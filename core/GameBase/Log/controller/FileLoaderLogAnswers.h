#pragma once
// The file loader's lines go to the game log: debug lines through SLOG, the
// others at the debug level.
#include "core/GameBase/LoadMgr/FileLoaderLogAsks.h"

namespace GameBase::Log::controller {

class FileLoaderLogAnswers : public LoadMgr::FileLoaderLogAsks {
public:
    void debug(const std::string& text) override;
    void logAdd(const std::string& text) override;
};

}  // namespace GameBase::Log::controller
