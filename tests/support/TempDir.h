#pragma once
// A fresh folder under the system's temporary folder, removed with its content
// when the object goes away.
#include <string>

namespace testsupport {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return mPath; }
    // Writes `content` to path()/relative, creating folders; returns the full path.
    std::string write(const std::string& relative, const std::string& content) const;
    std::string read(const std::string& relative) const;

private:
    std::string mPath;
};

}  // namespace testsupport
