/*
 * Takes log lines and spreads them over two outputs, the LogFileAsks seam and the on-screen view.
 * Init() reads the on/off switch, provides the file writer and makes the view; dispose() gives up
 * the view only, so lines still reach the file afterwards.
 */
#include "core/GameBase/Log/controller/Log.h"

#include "core/Config/ConfigManager.h"
#include "core/GameBase/Log/controller/LoaderLogFileAnswers.h"
#include "core/GameBase/Log/controller/LogViewAsks.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/filesystem/FileStream.h"
#include "platform/runtime/lang/Trace.h"

namespace GameBase::Log::controller {

void Log::writeLog(const std::string& line) { common::Seams::Seam<LogFileAsks>::ask().writeLog(line); }

void Log::Add(const std::string& text, int32_t level) {
    if (!EnableLog) return;
    if (IsToFile) writeLog(text);
    // The mask filters the view alone; the file receives lines of every level. The default 255
    // covers all five levels, while a mask of 12 (4 + 8) would show just WARN and ERROR.
    if ((level & LogMak) != 0 && _LogView) {
        _LogView->AppendLog(text);
        _LogView->Relayout();
    }
}

void Log::Init(engine::display::DisplayObjectContainer* container) {
    try {
        runtime::File flag(Config::ConfigManager::EXTERNAL_SD_CARD + "Log/LogFlag");
        if (flag.exists() && !flag.isDirectory()) {
            // One byte; anything much longer is no switch the game wrote.
            runtime::ByteArray bytes = runtime::FileStream::readAll(flag, MAX_FLAG_BYTES);
            // An empty switch file keeps the switch as it is.
            if (bytes.length() > 0) EnableLog = bytes[0] != 0;
        }
    } catch (const std::exception& e) {
        runtime::trace(std::string("log switch not read: ") + e.what());
    }
    if (IsToFile) common::Seams::Seam<LogFileAsks>::provide(std::make_shared<LoaderLogFileAnswers>());
    // A second Init() keeps the view it finds and ignores the new container; after dispose() it
    // makes a new one.
    if (container && !_LogView) _LogView = common::Seams::Seam<LogViewAsks>::ask().makeView(container);
}

void Log::dispose() {
    if (_LogView) _LogView->dispose();
    _LogView.reset();
}

}  // namespace GameBase::Log::controller
