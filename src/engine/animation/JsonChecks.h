#pragma once
// Small checks shared by the clip and controller readers, so that every content error names the file
// and the place.
#include <initializer_list>
#include <string>

#include "engine/scene/FieldContext.h"
#include "engine/scene/Fields.h"

namespace eng {

// Parses `text`; a syntax error becomes "file:line:col: message".
bool ParseJson(const std::string& text, const std::string& file, Json& out, std::string& error);

// `j` must be an object whose keys are all in `allowed`; fails at the first stranger.
bool CheckKeys(const Json& j, std::initializer_list<const char*> allowed, FieldContext& c);

}  // namespace eng
