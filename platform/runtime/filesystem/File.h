#pragma once
// The runtime's file: a path in the native file system, built from a native path
// or from the addresses "app:/" (the read-only application bundle),
// "app-storage:/" (the application storage folder) and "file://".
//
// Roots (for tests: setApplicationRoot / setUserRoot with a temporary folder):
// - bundle: setApplicationRoot(), else $VELMORA_APP_DIR, else the folder "app"
//   beside the executable;
// - cache, documents and application storage: below setUserRoot() or
//   $VELMORA_USER_DIR as "cache", "documents", "storage"; else the XDG cache
//   folder + "/velmora" and the XDG data folder + "/velmora/documents" and
//   "/velmora/storage". They are created when first asked for.
// An address that climbs out of its root ("app:/../x") is refused. A path that
// lies in one of these roots is also checked after its links are followed: one
// that leads outside its root (a link in a downloaded tree, say) is refused with
// SecurityError and a trace line, and the queries (exists, isDirectory, size)
// answer as for a missing file.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/lang/Object.h"

namespace runtime {

class File : public Object {
public:
    // Where a path really lies: every link followed. `root` is the real folder of
    // the root it must stay in, empty for a path outside every known root.
    struct RealLocation {
        std::string path;
        std::string root;
    };

    static constexpr char separator = '/';

    File() = default;
    // Throws ArgumentError ("Error #2004") for an empty, relative or escaping path.
    explicit File(const std::string& pathOrUrl);

    std::string className() const override { return "File"; }

    static File applicationDirectory();
    static File applicationStorageDirectory();
    static File cacheDirectory();
    static File documentsDirectory();
    // The folder of the running program (its settings file lies there).
    static File executableDirectory();

    // "" restores the default root.
    static void setApplicationRoot(const std::string& dir);
    static void setUserRoot(const std::string& dir);

    // Absolute native path without a trailing separator; empty for a File made without a path.
    const std::string& nativePath() const { return mPath; }
    void setNativePath(const std::string& pathOrUrl);
    std::string url() const;

    bool exists() const;
    bool isDirectory() const;
    // The entry itself is a symbolic link (whatever it points to).
    bool isSymbolicLink() const;
    // Inside the application bundle: never written.
    bool isInBundle() const;
    // Last part of the path, with its extension.
    std::string name() const;
    // The extension with its dot (".png"); empty when there is none.
    std::string type() const;
    std::string extension() const;  // without the dot
    double size() const;            // bytes; 0 when missing
    File parent() const;
    File resolvePath(const std::string& relative) const;
    // Entries sorted by name, so listings are the same on every run.
    std::vector<File> getDirectoryListing() const;

    // Throws SecurityError (with a trace line) when the path leads outside its root.
    RealLocation realLocation() const;
    // Whether a real path (as the system reports an open file's) lies inside `root`;
    // every path does for an empty root.
    static bool insideRoot(const std::string& realPath, const std::string& root);

    void createDirectory() const;
    void deleteFile() const;
    void deleteDirectory(bool deleteDirectoryContents = false) const;
    void copyTo(const File& destination, bool overwrite = false) const;
    void moveTo(const File& destination, bool overwrite = false) const;

private:
    void requireWritable() const;
    std::string entryPath() const;
    std::string mPath;
};

}  // namespace runtime
