#pragma once
// Where the programs find the game's folders: content and recorded solutions beside the build. (The
// user's data folder is the save store's `SaveFileStore::DefaultDataFolder`.)
#include <string>

namespace jiffy {

// The content folder: the nearest "content" folder above the program, else the source tree's.
std::string ContentFolder(const char* argv0);
std::string SolutionsFolder(const char* argv0);

}  // namespace jiffy
