// The interface kit knows nothing of the screens built on it: no file of the framework includes a
// screen's header, so a screen can change without touching the kit (and its views register
// themselves with the interface root instead).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace jiffy {
namespace {

TEST(Layering, TheFrameworkIncludesNoScreen) {
    const std::filesystem::path folder = std::filesystem::path(JIFFY_SOURCE_DIR) / "src/ui/framework";
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    std::vector<std::string> offenders;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n)
            if (line.rfind("#include", 0) == 0 && line.find("\"ui/screens/") != std::string::npos)
                offenders.push_back(entry.path().filename().string() + ":" + std::to_string(n) + ": " + line);
    }
    EXPECT_GT(files, 10);
    for (const std::string& o : offenders) ADD_FAILURE() << o;
}

}  // namespace
}  // namespace jiffy
