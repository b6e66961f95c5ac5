#pragma once
// Reads a whole file and hands its text to a parser that fills `error` when the text is wrong; either
// fault is told with the file's path in front.
#include <fstream>
#include <sstream>
#include <string>

namespace jiffy::levels {

template <typename Parse>
bool ParseFile(const std::string& path, std::string& error, Parse parse) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (!parse(text.str())) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace jiffy::levels
