/*
 * Implements whole-file access and path handling on top of the runtime's File and FileStream. The
 * text functions turn their string into bytes and hand it to the byte functions, so the checks on
 * a save stand in one place. Names, types and formats are worked out from the path text, with the
 * runtime's File asked first where it can resolve an address.
 */
#include "services/common/File/FileUtil.h"

#include <cstdio>
#include <filesystem>

#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/filesystem/FileStream.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/utils/ByteArray.h"

namespace common::File {

using runtime::ByteArray;

namespace {
// Only runtime addresses go through File; a plain or relative path comes back unchanged.
std::string nativeForm(const std::string& path) {
    if (path.rfind("app:", 0) == 0 || path.rfind("app-storage:", 0) == 0 || path.rfind("file://", 0) == 0)
        return runtime::File(path).nativePath();
    return path;
}

void listInto(const runtime::File& dir, std::vector<std::string>& out) {
    for (const runtime::File& f : dir.getDirectoryListing()) {
        // A link to a folder is not walked: a link back up would never end.
        if (f.isDirectory()) {
            if (!f.isSymbolicLink()) listInto(f, out);
        } else {
            out.push_back(f.nativePath());
        }
    }
}
}  // namespace

bool FileUtil::exist(const std::string& path) {
    try {
        return runtime::File(path).exists();
    } catch (...) {
        return false;
    }
}

// A path that is missing, or that exist() cannot resolve, is passed over without an error.
void FileUtil::delFile(const std::string& path) {
    if (exist(path)) runtime::File(path).deleteFile();
}

void FileUtil::quietSave(const ByteArray& bytes, const std::string& path) {
    runtime::File target(path);
    // Refused before any folder is created, so a rejected save leaves nothing behind.
    if (target.isInBundle()) throw runtime::SecurityError("Error #3001: File or directory access denied.", 3001);
    runtime::File folder = target.parent();
    if (!folder.exists()) folder.createDirectory();
    runtime::FileStream::writeReplacing(target, bytes.data().data(), bytes.length());
}

void FileUtil::quietSaveString(const std::string& text, const std::string&, const std::string& path) {
    ByteArray bytes;
    bytes.writeUTFBytes(text);
    quietSave(bytes, path);
}

std::shared_ptr<ByteArray> FileUtil::readToByteArray(const runtime::File* file, uint32_t start, uint32_t end) {
    auto out = std::make_shared<ByteArray>();
    if (!file) return out;
    runtime::FileStream in;
    in.open(*file, runtime::FileMode::READ);
    size_t size = in.bytesAvailable();
    if (start < size) {
        // For a 10-byte file, start 4 and end 100 give last = 10, so 6 bytes are read. A start at
        // or past the size, or an end not above start, leaves the result empty.
        size_t last = std::min<size_t>(size, end);
        if (last > start) {
            in.setPosition(start);
            in.readBytes(*out, 0, last - start);
        }
    }
    in.close();
    // Rewound so that the caller reads from the first byte.
    out->setPosition(0);
    return out;
}

std::optional<std::string> FileUtil::readToString(const runtime::File* file, const std::string&) {
    if (!file || !file->exists() || file->isDirectory()) return std::nullopt;
    runtime::FileStream in;
    in.open(*file, runtime::FileMode::READ);
    std::string text = in.readUTFBytes(in.bytesAvailable());
    in.close();
    return text;
}

void FileUtil::saveTo(const ByteArray&, const std::string&) {}

void FileUtil::saveString(const std::string& text, const std::string&, const std::string& type) {
    ByteArray bytes;
    bytes.writeUTFBytes(text);
    saveTo(bytes, type);
}

std::vector<std::string> FileUtil::listFilePath(const std::string& path) {
    runtime::File f(path);
    std::vector<std::string> out;
    // Anything that is not a folder gives one entry, so a non-empty result does not prove that the
    // path exists.
    if (f.isDirectory())
        listInto(f, out);
    else
        out.push_back(f.nativePath());
    return out;
}

// When File rejects the path, the name is cut out by hand: "a/b/" loses its closing separator,
// then everything up to the last one, which leaves "b".
std::string FileUtil::parseFileName(const std::string& path) {
    try {
        return runtime::File(path).name();
    } catch (const runtime::Error&) {
        std::string p = path;
        while (!p.empty() && (p.back() == '/' || p.back() == '\\')) p.pop_back();
        auto cut = p.find_last_of("/\\");
        return cut == std::string::npos ? p : p.substr(cut + 1);
    }
}

std::string FileUtil::parseFileType(const std::string& path) {
    std::string name = parseFileName(path);
    auto dot = name.rfind('.');
    // A leading dot belongs to the name: ".profile" has no type, while "a.tar.gz" gives "gz".
    if (dot == std::string::npos || dot == 0) return "";
    return name.substr(dot + 1);
}

std::string FileUtil::formatPath(const std::string& path, bool endWithSeparator) {
    // Addresses are resolved while their slashes are still as written; the loop below may change
    // them.
    std::string p = nativeForm(path);
    for (char& c : p)
        if (c == '/' || c == '\\') c = runtime::File::separator;
    // Tested after the replacement, so either kind of slash at the end counts as the closing
    // separator. An empty path has none and, when one is asked for, becomes a lone separator.
    bool endsWithSeparator = !p.empty() && p.back() == runtime::File::separator;
    if (endWithSeparator && !endsWithSeparator)
        p += runtime::File::separator;
    else if (!endWithSeparator && endsWithSeparator)
        p.pop_back();
    return p;
}

// Parts are joined as they are: {"a", "b"} gets one separator between them, a part that already
// ends in one keeps it as well, and an empty list gives "".
std::string FileUtil::splicePath(const std::vector<std::string>& parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += runtime::File::separator;
        out += parts[i];
    }
    return out;
}

}  // namespace common::File
