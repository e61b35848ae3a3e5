#pragma once

#include <string>

#include "check/imported_quiz.h"

// The questions of a GIFT file (the plain-text format of learning platforms): short answer with
// one or several accepted answers, multiple choice with one right answer, and true/false, each
// with an optional ::name::; `$CATEGORY:` gives the title. Other kinds are skipped. `text` is
// decoded, with "\n" for every line break.
ImportedQuiz ImportGift(const std::string& text);
