#pragma once

#include <string>

// The text of the about box (バージョン情報) that both windows offer: the program's name and
// version, its licence and its address. Lines are separated by CR LF.
std::string AboutText();

// The about box's title.
inline const std::string kAboutTitle = "バージョン情報";
