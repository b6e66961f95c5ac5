#include "core/app/ProgramPaths.h"

#include <filesystem>
#include <system_error>

namespace jiffy {
namespace fs = std::filesystem;
namespace {

fs::path ProgramFolder(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) self = fs::absolute(argv0 ? argv0 : ".", ec);
    return self.parent_path();
}

std::string FindAbove(const char* argv0, const fs::path& marker, const std::string& fallback) {
    for (fs::path at = ProgramFolder(argv0); !at.empty(); at = at.parent_path()) {
        std::error_code ec;
        if (fs::exists(at / marker, ec)) return (at / marker.begin()->string()).string();
        if (at == at.root_path()) break;
    }
    return fallback;
}

}  // namespace

std::string ContentFolder(const char* argv0) {
    return FindAbove(argv0, fs::path("content") / "config", std::string(JIFFY_SOURCE_DIR) + "/content");
}

std::string SolutionsFolder(const char* argv0) {
    return FindAbove(argv0, fs::path("tests") / "solutions",
                     std::string(JIFFY_SOURCE_DIR) + "/tests/solutions");
}

}  // namespace jiffy
