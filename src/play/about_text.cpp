/*
 * Joins the version and the homepage to fixed Japanese wording for the about box.
 */
#include "play/about_text.h"

#include "burimora_version.h"

std::string AboutText() {
    return std::string("ブリモラ 版 ") + kBurimoraVersion +
           "\r\n"
           "\r\n"
           "先生の作った問題に、一問ずつ答えるクイズのプログラムです。\r\n"
           "\r\n"
           "MIT ライセンスで配布しています。\r\n" +
           kBurimoraHomepage;
}
