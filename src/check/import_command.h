#pragma once

#include <ostream>
#include <string>
#include <vector>

// What ImportIntoFolder made of a source. Texts are Japanese, for teachers.
struct FolderImport {
    std::string madeFile;  // the new quiz file's name in the folder; "" when nothing was made
    int questionCount = 0;
    // Each row or question skipped: where it is and why.
    std::vector<std::string> skippedTexts;
    // When something was made: what the teacher should know of it ("" for nothing).
    std::string noteText;
    // When nothing was made: why.
    std::string failureText;
};

// Makes a quiz file of the spreadsheet, GIFT or Moodle XML file `source`, as --import does, into
// `folder` under the source's name with .tst; a name taken gets a number ("単語 (2).tst"), since
// no file there is ever replaced.
FolderImport ImportIntoFolder(const std::string& source, const std::string& folder);

// True when the command line asks for --import or --export (before any "--").
bool AsksForImportOrExport(const std::vector<std::string>& args);

// `burimora-check --import SOURCE [-o OUT] [--title TITLE] [--force] [--json]`: a quiz file from
// a spreadsheet (CSV or tab-separated text), GIFT or Moodle XML. Returns 0 when every question
// was taken, 1 when some were skipped, 2 for a usage error or when nothing was written.
//
// `burimora-check --export FORMAT QUIZ [-o OUT] [--force]`, FORMAT gift, moodle-xml or csv: the
// quiz for a learning platform or a spreadsheet. Returns 0, or 2 when nothing was written.
int RunImportOrExport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The help's part on importing and exporting.
extern const char* const kImportExportHelp;
extern const char* const kImportExportSynopsis;
extern const char* const kImportExportStatus;
