#pragma once
// The game log: every line to the loader log file (bare text), lines whose
// level meets the display mask also to the on-screen view; a one-byte switch
// file "Log/LogFlag" in the data folder turns logging off or on across runs.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class DisplayObjectContainer;
}

namespace GameBase::Log::controller {

class Log {
public:
    static constexpr int32_t DEBUG = 1;
    static constexpr int32_t INFO = 2;
    static constexpr int32_t WARN = 4;
    static constexpr int32_t ERROR = 8;
    static constexpr int32_t FATAL = 16;

    static inline bool IsToFile = true;
    static inline bool EnableLog = true;
    // The switch file "Log/LogFlag" of the data folder is read up to this size.
    static constexpr size_t MAX_FLAG_BYTES = 4096;
    static inline int32_t LogMak = 255;
    // Writes the line through LogFileAsks: nothing until Init or the program
    // provides the loader-log writer.
    static void writeLog(const std::string& line);

    // The on-screen view, made through LogViewAsks when Init is given a container.
    class View {
    public:
        virtual ~View() = default;
        virtual void AppendLog(const std::string& text) = 0;
        virtual void Relayout() = 0;
        virtual void dispose() = 0;
    };
    static inline std::shared_ptr<View> _LogView;

    static void Add(const std::string& text, int32_t level);
    static void Init(engine::display::DisplayObjectContainer* container = nullptr);
    static void dispose();
};

}  // namespace GameBase::Log::controller
