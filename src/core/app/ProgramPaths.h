#pragma once
// Where the programs find the game's folders: content and recorded solutions beside the build. (The
// user's data folder is the save store's `SaveFileStore::DefaultDataFolder`.)
#include <string>

namespace jiffy {

// The content folder: the nearest "content" folder above the program, else the source tree's.
std::string ContentFolder(const char* argv0);
std::string SolutionsFolder(const char* argv0);

}  // namespace jiffy

namespace jiffy {

// What the programs read of the environment for the store client: the system user's name and the
// locale of messages ("ja_JP.UTF-8"); empty when unset.
std::string SystemUserName();
std::string SystemLocale();
// The locale that stands for a store language name given on a command line ("japanese", ...).
std::string LocaleOfLanguage(const std::string& language);

}  // namespace jiffy
