/*
 * Finds the game's folders from the place of the running program and reads the user's name and
 * locale from the system. The folder search climbs from the program towards the file system root
 * and falls back to the source tree fixed at build time. The name and locale functions try their
 * sources in order and take the first that is not empty.
 */
#include "core/app/ProgramPaths.h"

#include <pwd.h>
#include <unistd.h>
#include <filesystem>

#include <cstdlib>
#include <system_error>

namespace jiffy {
namespace fs = std::filesystem;
namespace {

// The /proc link names the real program file whatever the working directory or the way it was
// started; argv0 serves only when the link cannot be read.
fs::path ProgramFolder(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) self = fs::absolute(argv0 ? argv0 : ".", ec);
    return self.parent_path();
}

// Tests for the whole marker but returns only its first part. For "content/config" and a program
// in /a/build, it tries /a/build/content/config, then /a/content/config, and on a hit there
// returns /a/content.
std::string FindAbove(const char* argv0, const fs::path& marker, const std::string& fallback) {
    for (fs::path at = ProgramFolder(argv0); !at.empty(); at = at.parent_path()) {
        std::error_code ec;
        if (fs::exists(at / marker, ec)) return (at / marker.begin()->string()).string();
        // The parent of the root path is the root path itself, so without this the loop would not
        // end.
        if (at == at.root_path()) break;
    }
    return fallback;
}

}  // namespace

std::string ContentFolder(const char* argv0) {
    // An installed game keeps its content in share/jiffy beside bin; a built one finds the tree's.
    std::error_code ec;
    // A program in /usr/bin gives /usr/share/jiffy/content. The test for "config" inside it keeps
    // an unrelated or empty folder from being chosen.
    const fs::path installed = ProgramFolder(argv0).parent_path() / "share" / "jiffy" / "content";
    if (fs::exists(installed / "config", ec)) return installed.string();
    return FindAbove(argv0, fs::path("content") / "config", std::string(JIFFY_SOURCE_DIR) + "/content");
}

std::string SolutionsFolder(const char* argv0) {
    // FindAbove gives the folder of the marker's first part ("tests"); the scripts are one below.
    return (fs::path(
                FindAbove(argv0, fs::path("tests") / "solutions", std::string(JIFFY_SOURCE_DIR) + "/tests")) /
            "solutions")
        .string();
}

}  // namespace jiffy

namespace jiffy {

std::string SystemUserName() {
    // A variable that is set but empty counts as unset. The user database comes last, and the
    // result is empty if that has no entry either.
    for (const char* name : {"USER", "LOGNAME"})
        if (const char* v = std::getenv(name); v && *v) return v;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name) return pw->pw_name;
    return {};
}

std::string SystemLocale() {
    // The order follows POSIX: LC_ALL overrides LC_MESSAGES, which overrides LANG.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(name); v && *v) return v;
    return {};
}

// Any language not listed, the empty string included, falls to US English.
std::string LocaleOfLanguage(const std::string& language) {
    if (language == "japanese") return "ja_JP.UTF-8";
    if (language == "schinese") return "zh_CN.UTF-8";
    if (language == "tchinese") return "zh_TW.UTF-8";
    return "en_US.UTF-8";
}

}  // namespace jiffy
