#include "platform/runtime/filesystem/File.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Trace.h"

namespace fs = std::filesystem;

namespace runtime {

namespace {

// A function-local static exists from its first use, so static initializers elsewhere may already
// ask for a root. Empty means not set.
std::string& appRootSetting() {
    static std::string s;
    return s;
}
std::string& userRootSetting() {
    static std::string s;
    return s;
}

[[noreturn]] void invalidPath() { throw ArgumentError("Error #2004: One of the parameters is invalid.", 2004); }
[[noreturn]] void missing() { throw IOError("Error #3003: File or directory does not exist.", 3003); }
[[noreturn]] void denied() { throw SecurityError("Error #3001: File or directory access denied.", 3001); }
[[noreturn]] void ioFailure() { throw IOError("Error #2038: File I/O Error.", 2038); }

// A lone "/" is kept, so the root directory stays an absolute path: "/a//" becomes "/a".
std::string stripTrailing(std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

// Works on the text alone, so the path need not exist: "/a/./b/../c/" becomes "/a/c". A ".." after
// a link therefore drops the link's name instead of going to the parent of its target.
std::string normalAbsolute(const std::string& p) {
    // The C calls that get the path later would stop at an embedded NUL and act on a shorter path.
    if (p.empty() || p[0] != '/' || p.find('\0') != std::string::npos) invalidPath();
    return stripTrailing(fs::path(p).lexically_normal().string());
}

// Found once and kept. When /proc/self/exe cannot be read, the working directory at the time of
// the first call stands in for it.
std::string exeDir() {
    static const std::string dir = [] {
        std::error_code ec;
        fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        if (ec) return fs::current_path(ec).string();
        return exe.parent_path().string();
    }();
    return dir;
}

std::string home() {
    const char* h = std::getenv("HOME");
    // An empty HOME counts as unset; appending "/.cache" to it would otherwise name a folder
    // directly below "/".
    if (h && *h) return h;
    std::error_code ec;
    const fs::path temp = fs::temp_directory_path(ec);
    return ec ? std::string(".") : temp.string();
}

std::string xdg(const char* var, const char* fallback) {
    const char* v = std::getenv(var);
    // A relative value is ignored, as the XDG base directory rules ask.
    if (v && *v == '/') return v;
    return home() + fallback;
}

std::string appRoot() {
    if (!appRootSetting().empty()) return appRootSetting();
    // Normalized like the setting, because within() compares roots as plain text.
    if (const char* env = std::getenv("VELMORA_APP_DIR"); env && *env == '/') return normalAbsolute(env);
    return stripTrailing(exeDir() + "/app");
}

// Only names the folder; ensuredDir() creates it. With no root and no XDG variable set and
// HOME=/home/u, "cache" gives /home/u/.cache/velmora and "storage" gives
// /home/u/.local/share/velmora/storage.
std::string userDir(const char* sub) {
    std::string root = userRootSetting();
    if (root.empty()) {
        if (const char* env = std::getenv("VELMORA_USER_DIR"); env && *env == '/') root = normalAbsolute(env);
    }
    if (!root.empty()) return root + "/" + sub;
    if (std::string(sub) == "cache") return xdg("XDG_CACHE_HOME", "/.cache") + "/velmora";
    return xdg("XDG_DATA_HOME", "/.local/share") + "/velmora/" + sub;
}

File ensuredDir(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);  // a failure shows later as a clear I/O error
    return File(path);
}

// Both paths must be normalized already. The test for '/' keeps neighbours apart: below
// "/data/app", "/data/app/x" is inside and "/data/application" is not.
bool within(const std::string& path, const std::string& root) {
    if (path == root) return true;
    return path.size() > root.size() && path.compare(0, root.size(), root) == 0 && path[root.size()] == '/';
}

// Joins `rel` below `root`, refusing anything that climbs out of it.
std::string joinInside(const std::string& root, std::string rel) {
    while (!rel.empty() && rel[0] == '/') rel.erase(0, 1);
    std::string joined = stripTrailing(fs::path(root + "/" + rel).lexically_normal().string());
    // Tested after normalization, when the dots are gone: with root "/r/app", "../x" has become
    // "/r/x" and is refused, while "a/../b" has become "/r/app/b" and passes.
    if (!within(joined, root)) invalidPath();
    return joined;
}

// The most specific known root that holds `path` by its name; empty when none does.
std::string rootFor(const std::string& path) {
    // Roots may nest, so the longest match wins: with the bundle at "/u/storage/app" and storage
    // at "/u/storage", a path in the bundle is held to the bundle.
    std::string best;
    for (const std::string& root : {appRoot(), userDir("cache"), userDir("documents"), userDir("storage")})
        if (within(path, root) && root.size() > best.size()) best = root;
    return best;
}

std::string realOf(const std::string& path) {
    char real[PATH_MAX];
    if (::realpath(path.c_str(), real)) return real;
    if (errno != ENOENT) ioFailure();  // a loop of links, say
    // Not there yet (a file about to be written): the part that exists, resolved, and the rest.
    std::error_code ec;
    // If "/u/storage" is a link to "/d" and "new" does not exist in it, "/u/storage/new/a.txt"
    // gives "/d/new/a.txt".
    fs::path weak = fs::weakly_canonical(path, ec);
    if (ec) ioFailure();
    return stripTrailing(weak.string());
}

// A '%' without two hex digits after it stays as it is: "a%20b%" becomes "a b%".
std::string percentDecode(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
            out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::string resolve(const std::string& pathOrUrl) {
    if (pathOrUrl.rfind("app:", 0) == 0) return joinInside(appRoot(), pathOrUrl.substr(4));
    if (pathOrUrl.rfind("app-storage:", 0) == 0) return joinInside(userDir("storage"), pathOrUrl.substr(12));
    // Decoding comes before normalAbsolute(), so "%2e%2e" and "%00" meet the same checks as the
    // plain characters.
    if (pathOrUrl.rfind("file://", 0) == 0) return normalAbsolute(percentDecode(pathOrUrl.substr(7)));
    if (pathOrUrl.find('\0') != std::string::npos) invalidPath();
    return normalAbsolute(pathOrUrl);
}

}  // namespace

File::File(const std::string& pathOrUrl) : mPath(resolve(pathOrUrl)) {}

void File::setNativePath(const std::string& pathOrUrl) { mPath = resolve(pathOrUrl); }

// Not created when missing, unlike the three user folders below.
File File::applicationDirectory() { return File(appRoot()); }
File File::applicationStorageDirectory() { return ensuredDir(userDir("storage")); }
File File::cacheDirectory() { return ensuredDir(userDir("cache")); }
File File::documentsDirectory() { return ensuredDir(userDir("documents")); }
File File::executableDirectory() { return File(exeDir()); }

// Existing File objects keep their stored path, but url(), isInBundle() and realLocation() judge
// it by the new root from then on.
void File::setApplicationRoot(const std::string& dir) { appRootSetting() = dir.empty() ? "" : normalAbsolute(dir); }
void File::setUserRoot(const std::string& dir) { userRootSetting() = dir.empty() ? "" : normalAbsolute(dir); }

std::string File::url() const {
    if (mPath.empty()) return "";
    std::string root = appRoot();
    if (within(mPath, root)) return "app:/" + (mPath == root ? std::string() : mPath.substr(root.size() + 1));
    return "file://" + mPath;
}

File::RealLocation File::realLocation() const {
    if (mPath.empty()) invalidPath();
    RealLocation loc{realOf(mPath), ""};
    std::string root = rootFor(mPath);
    if (root.empty()) return loc;
    // The root is resolved too; otherwise a root that is itself reached through a link would seem
    // not to hold its own files.
    loc.root = realOf(root);
    if (!within(loc.path, loc.root)) {
        trace("[File] refused " + mPath + ": it leads to " + loc.path + ", outside " + root);
        denied();
    }
    return loc;
}

bool File::insideRoot(const std::string& realPath, const std::string& root) {
    return root.empty() || within(realPath, root);
}

bool File::exists() const {
    if (mPath.empty()) return false;
    struct stat st {};
    if (::stat(mPath.c_str(), &st) != 0) return false;  // nothing there, through links or not
    try {
        std::error_code ec;
        return fs::exists(realLocation().path, ec);
    } catch (const Error&) {
        return false;
    }
}

bool File::isDirectory() const {
    if (mPath.empty()) return false;
    try {
        std::error_code ec;
        return fs::is_directory(realLocation().path, ec);
    } catch (const Error&) {
        return false;
    }
}

// Looks at the last entry without following it, so a dangling link answers true here and false in
// exists().
bool File::isSymbolicLink() const {
    std::error_code ec;
    return !mPath.empty() && fs::is_symlink(fs::symlink_status(mPath, ec));
}

bool File::isInBundle() const { return !mPath.empty() && within(mPath, appRoot()); }

std::string File::name() const { return fs::path(mPath).filename().string(); }

std::string File::type() const {
    std::string n = name();
    auto dot = n.rfind('.');
    // A leading dot belongs to the name: ".profile" has no type, while "a.tar.gz" gives ".gz".
    if (dot == std::string::npos || dot == 0) return "";
    return n.substr(dot);
}

std::string File::extension() const {
    std::string t = type();
    return t.empty() ? t : t.substr(1);
}

double File::size() const {
    if (mPath.empty()) return 0;
    try {
        std::error_code ec;
        auto s = fs::file_size(realLocation().path, ec);
        return ec ? 0 : static_cast<double>(s);
    } catch (const Error&) {
        return 0;
    }
}

File File::parent() const {
    // The parent of "/a" is "/", and that of "/" is an empty File, which ends a loop that climbs
    // upwards.
    if (mPath.empty() || mPath == "/") return File();
    File f;
    f.mPath = stripTrailing(fs::path(mPath).parent_path().string());
    return f;
}

// An address or absolute path replaces this one. Anything else is joined by text, and ".." may
// leave this folder: "/u/storage/a" with "../b" gives "/u/storage/b".
File File::resolvePath(const std::string& relative) const {
    if (relative.rfind("app:", 0) == 0 || relative.rfind("app-storage:", 0) == 0 || relative.rfind("file://", 0) == 0 ||
        (!relative.empty() && relative[0] == '/'))
        return File(relative);
    File f;
    f.mPath = normalAbsolute(mPath + "/" + relative);
    return f;
}

std::vector<File> File::getDirectoryListing() const {
    RealLocation loc = realLocation();
    std::error_code ec;
    if (!fs::is_directory(loc.path, ec)) missing();
    std::vector<File> out;
    for (const auto& entry : fs::directory_iterator(loc.path, ec)) {
        File f;
        // Entries are named below the path as asked, not the resolved one, so rootFor() finds
        // their root by name as it did for this folder.
        f.mPath = (mPath == "/" ? "" : mPath) + "/" + entry.path().filename().string();
        out.push_back(std::move(f));
    }
    if (ec) ioFailure();
    std::sort(out.begin(), out.end(), [](const File& a, const File& b) { return a.mPath < b.mPath; });
    return out;
}

void File::requireWritable() const {
    if (mPath.empty()) invalidPath();
    if (isInBundle()) denied();
}

void File::createDirectory() const {
    requireWritable();
    std::string real = realLocation().path;
    std::error_code ec;
    fs::create_directories(real, ec);
    // A folder that exists already is no error; the second test insists that what lies there in
    // the end is a folder.
    if (ec || !fs::is_directory(real, ec)) ioFailure();
}

std::string File::entryPath() const {
    // The entry itself, not what a link there points to: a link is removed or
    // moved as a link, never followed out of its root.
    if (mPath == "/") invalidPath();
    // Only the parent is resolved and held to its root; the last name is appended as written.
    return parent().realLocation().path + "/" + name();
}

void File::deleteFile() const {
    requireWritable();
    std::string entry = entryPath();
    std::error_code ec;
    auto status = fs::symlink_status(entry, ec);
    if (!fs::exists(status)) missing();
    // fs::remove would also take an empty folder away, so folders are turned down first.
    if (fs::is_directory(status)) ioFailure();
    if (!fs::remove(entry, ec) || ec) ioFailure();
}

// Without deleteDirectoryContents only an empty folder can go; fs::remove reports an error for one
// with entries, which ends as IOError.
void File::deleteDirectory(bool deleteDirectoryContents) const {
    requireWritable();
    std::error_code ec;
    // Must come before realLocation(), which would follow the link and aim the removal at its
    // target.
    if (isSymbolicLink()) {
        // The link goes, never what it points to.
        if (!fs::remove(entryPath(), ec) || ec) ioFailure();
        return;
    }
    std::string real = realLocation().path;
    if (!fs::exists(real, ec)) missing();
    if (!fs::is_directory(real, ec)) ioFailure();
    // remove_all takes links inside away as links, without following them.
    if (deleteDirectoryContents)
        fs::remove_all(real, ec);
    else
        fs::remove(real, ec);
    if (ec) ioFailure();
}

void File::copyTo(const File& destination, bool overwrite) const {
    destination.requireWritable();
    // The source is resolved, so copying a link copies what it points to, whereas moveTo() moves
    // the link itself. It may lie in the bundle, since only the destination must be writable.
    std::string from = realLocation().path;
    std::string to = destination.realLocation().path;
    std::error_code ec;
    if (!fs::exists(from, ec)) missing();
    if (fs::exists(fs::symlink_status(to, ec))) {
        if (!overwrite) throw IOError("Error #3012: Cannot delete file or directory.", 3012);
        // With these options fs::copy fails on a file already there and merges into a folder
        // already there, so the old target goes first.
        fs::remove_all(to, ec);
    }
    // Links inside a copied tree are left out rather than followed.
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::skip_symlinks, ec);
    if (ec) ioFailure();
}

void File::moveTo(const File& destination, bool overwrite) const {
    requireWritable();
    destination.requireWritable();
    std::string from = entryPath();
    std::string to = destination.entryPath();
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(from, ec))) missing();
    auto target = fs::symlink_status(to, ec);
    if (fs::exists(target)) {
        if (!overwrite) throw IOError("Error #3012: Cannot delete file or directory.", 3012);
        // rename replaces a file or link on its own, but cannot put a file over a folder, or a
        // folder over one with entries.
        if (fs::is_directory(target)) fs::remove_all(to, ec);
    }
    // rename cannot cross file systems; such a move ends as IOError.
    fs::rename(from, to, ec);
    if (ec) ioFailure();
}

}  // namespace runtime
