// Prints, for each line of standard input, its NFKC form, its case folded and its hiragana form,
// tab-separated, as the build's seams make them: ICU's on Linux, the browser's in the web build
// (run by node). tools/test-web holds the two to the same output on tests/web/unicode_cases.txt.
#include <iostream>
#include <string>

#include "quiz/unicode_forms.h"

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        std::cout << NfkcForm(line) << '\t' << CaseFolded(line) << '\t' << HiraganaForm(line)
                  << '\n';
    }
    return std::cout ? 0 : 1;
}
