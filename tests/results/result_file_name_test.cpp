#include "results/result_file_name.h"

#include <gtest/gtest.h>

#include "quiz/utf8.h"

namespace {

TEST(ResultFileNameTest, MakesNamesSafeOnEverySystem) {
    struct Case {
        const char* name;
        const char* computer;
        const char* file;
    };
    // Dots at the front and dots or blanks at the end are dropped, and a part left with nothing
    // becomes "_". A device name counts only when it is all that stands before the first dot, in
    // any case and with trailing blanks ignored: "com1 .a" gets a "_", "COM10.b" does not.
    const Case cases[] = {
        {"山田太郎", "PC-01", "山田太郎@PC-01.csv"},
        {"a/b\\c:d*e?f\"g<h>i|j", "PC", "a_b_c_d_e_f_g_h_i_j@PC.csv"},
        {"tab\there\x01", "PC", "tab_here_@PC.csv"},
        {"..hidden", "PC", "hidden@PC.csv"},
        {"trailing. . ", "PC.", "trailing@PC.csv"},
        {"...", " ", "_@_.csv"},
        {"", "", "_@_.csv"},
        {"CON", "PC", "CON@PC.csv"},  // "CON@PC" is no device name
        {"con.x", "PC", "_con.x@PC.csv"},
        {"NUL", "", "NUL@_.csv"},
        {"Lpt9.", "PC", "Lpt9@PC.csv"},
        {"com1 .a", "PC", "_com1 .a@PC.csv"},
        {"COM\xC2\xB9.b", "PC", "_COM\xC2\xB9.b@PC.csv"},
        {"COM10.b", "PC", "COM10.b@PC.csv"},
        {"aux.csv", "PC", "_aux.csv@PC.csv"},
        {"COM0.a", "PC", "_COM0.a@PC.csv"},
        {"lpt0. .z", "PC", "_lpt0. .z@PC.csv"},
        {"LPT\xC2\xB3.c", "PC", "_LPT\xC2\xB3.c@PC.csv"},
        {"CONIN$.x", "PC", "_CONIN$.x@PC.csv"},
        {"Conout$ .txt", "PC", "_Conout$ .txt@PC.csv"},
        {"conin$x.y", "PC", "conin$x.y@PC.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ResultFileName(c.name, c.computer), c.file);
    }
}

TEST(ResultFileNameTest, CutsLongNamesAtACharactersEdge) {
    // 3 bytes a character: 120 bytes fall inside no character only by luck, so try every shift.
    for (const std::string lead : {"", "a", "ab"}) {
        SCOPED_TRACE(lead.size());
        std::string name = lead;
        for (int i = 0; i < 100; ++i) name += "漢";
        const std::string file = ResultFileName(name, std::string(300, 'p'));
        EXPECT_LE(file.size(), 200u);
        // Utf8CodePoints gives U+FFFD for each byte of a split character, so finding none proves
        // the cut fell between characters.
        EXPECT_EQ(Utf8CodePoints(file).find(U'\uFFFD'), std::u32string::npos);
        EXPECT_EQ(file.substr(0, lead.size() + 3), lead + "漢");
        // The long computer name is shortened as well, yet part of it and the extension remain.
        EXPECT_EQ(file.substr(file.size() - 5), "p.csv");
    }
}

}  // namespace
