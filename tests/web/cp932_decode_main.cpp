// Decodes standard input as code page 932 and writes the UTF-8 and the count of U+FFFD put in, as
// the build's seam does it: glibc's iconv on Linux, the table made from it in the web build (run by
// node). tools/test-web holds the two to the same output for every one- and two-byte sequence.
#include <iostream>
#include <iterator>
#include <string>

#include "quiz/cp932_decoder.h"

int main() {
    const std::string bytes(std::istreambuf_iterator<char>(std::cin), {});
    Cp932Decoder decoder;
    std::cout << decoder.Decode(bytes) << "\n" << decoder.Replacements() << "\n";
    return std::cout ? 0 : 1;
}
