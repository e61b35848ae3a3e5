#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "quiz/open_failure.h"
#include "quiz/quiz_file_bytes.h"
#include "quiz/quiz_file_opener.h"
#include "quiz/quiz_file_reader.h"
#include "quiz/text_encoding.h"

// The settings file a teacher may put beside the quizzes of a folder. Without it every setting is
// off and the program plays as it always has.
inline const std::string kSettingsFileName = "burimora.ini";

// How the quizzes of a folder are played, from the [practice] section of its settings file.
struct PracticeSettings {
    bool retryMissed = false;     // missed questions are asked again until answered right
    bool lenientAnswers = false;  // typed answers are compared after NFKC and with spaces evened
    bool ignoreCase = false;      // letter case does not count in typed answers
    bool alternatives = false;    // "|" parts a typed question's answer line into accepted answers
    bool kana = false;            // hiragana and katakana count as the same in typed answers
};

// Where the results of finished quizzes go, from the [results] section. Without a folder nothing
// is ever written.
struct ResultsSettings {
    // As written in the file: relative to the settings file's folder, or absolute (a UNC path on
    // Windows); empty when no folder is set. ResultsFolderPath resolves it.
    std::string folder;
    bool askName = false;  // the student types a name before the first quiz; else the login name
    // With askName: the name is asked before every quiz, not once a session (shared computers).
    bool askEveryQuiz = false;
    // The class list, as written (relative to the settings file's folder, or absolute); empty
    // when there is none and names are typed. ResultsFolderPath resolves it as it does the folder.
    std::string roster;
};

struct SettingsReadResult {
    PracticeSettings practice;
    ResultsSettings results;
    // False when there is no settings file: nothing to read and nothing to tell.
    bool found = false;
    // Why the file could not be opened: Missing when there is none (nothing to tell), anything
    // else when a file of that name is there but cannot be opened (a folder, no permission).
    std::optional<OpenFailure> openFailure;
    // The system failed the reading (a read error, or memory ran out): the file may be sound.
    bool systemFailed = false;
    TextEncoding encoding = TextEncoding::Cp932;
    // Each line that was not used is an error (the rest of the file still counts); a key given
    // again is a warning, since the later value is used as written.
    std::vector<ReadProblem> problems;
};

// True for the names the checker reads as settings files: ending in .ini in any letter case.
bool IsSettingsFileName(const std::string& name);

// The results folder `written` in the settings file of `settingsFolder`: as it is when absolute,
// else within that folder. Empty when `written` is.
std::string ResultsFolderPath(const std::string& settingsFolder, const std::string& written);

// Reads the settings file at `path`; a missing file gives the settings that are all off.
SettingsReadResult ReadSettingsFile(const std::filesystem::path& path,
                                    const QuizFileOpener& opener = {});

// The same, from bytes already open (tests use this).
SettingsReadResult ReadSettings(std::istream& in);
SettingsReadResult ReadSettings(QuizFileBytes& in);
