#pragma once
// Whole-file reads and writes, existence tests, deletion, listing and path
// formatting over the runtime's files. Paths are native paths or the runtime's
// addresses ("app:/", "app-storage:/"). Text is UTF-8 whatever character set a
// caller names.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace runtime {
class ByteArray;
class File;
}  // namespace runtime

namespace common::File {

class FileUtil {
public:
    // Any error while asking gives false.
    static bool exist(const std::string& path);
    static void delFile(const std::string& path);
    // Creates the missing folders, then writes `bytes` whole. The bytes go to a
    // temporary file beside the target that then replaces it, so an interrupted
    // save leaves the old content rather than a part of the new one (see
    // FileStream::writeReplacing). Reads are bounded by FileStream::MAX_SYNC_READ.
    static void quietSave(const runtime::ByteArray& bytes, const std::string& path);
    static void quietSaveString(const std::string& text, const std::string& charSet, const std::string& path);
    // The bytes from `start` up to min(size, end); empty for a null file. Throws when it cannot be read.
    static std::shared_ptr<runtime::ByteArray> readToByteArray(const runtime::File* file, uint32_t start = 0,
                                                               uint32_t end = 2147483647u);
    // Null when the file is missing or a folder.
    static std::optional<std::string> readToString(const runtime::File* file, const std::string& charSet);
    // There is no save dialog on this platform: the user is taken to cancel, nothing is written.
    static void saveTo(const runtime::ByteArray& bytes, const std::string& type);
    static void saveString(const std::string& text, const std::string& charSet, const std::string& type);
    // Every file below a folder, depth first, a subfolder's files where the subfolder stands
    // (links to folders are not walked); for anything else a list with the path's own native form.
    static std::vector<std::string> listFilePath(const std::string& path);
    static std::string parseFileName(const std::string& path);
    // The extension without its dot; "" when there is none.
    static std::string parseFileType(const std::string& path);
    // Separators made the platform's; one closing separator added or one removed.
    static std::string formatPath(const std::string& path, bool endWithSeparator);
    static std::string splicePath(const std::vector<std::string>& parts);
};

}  // namespace common::File
