#pragma once

#include <string_view>

#include "check/imported_quiz.h"

// The questions of a Moodle XML file: shortanswer, multichoice with one right answer and
// truefalse; HTML in their texts is reduced to plain text, and the first category gives the title.
// Other kinds are skipped.
ImportedQuiz ImportMoodleXml(std::string_view bytes);

// HTML as plain text: line breaks for <br> and the ends of paragraphs, no other tags, the
// character references undone, runs of blanks as one.
std::string PlainTextOfHtml(std::string_view html);
