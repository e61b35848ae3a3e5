/*
 * Hands the arguments after the program name to the checker unchanged.
 */
#include <iostream>
#include <string>
#include <vector>

#include "check/quiz_check.h"

int main(int argc, char** argv) {
    return RunQuizCheck(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
