#pragma once

#include <string>
#include <vector>

#include "win32/windows_api.h"

// The list box of the quiz files in one folder, as the logic hands them. Each name is shown as text
// and kept as the file system spells it, by which the loader opens the file.
class QuizFileList {
public:
    explicit QuizFileList(HWND listBox);
    ~QuizFileList();
    QuizFileList(const QuizFileList&) = delete;
    QuizFileList& operator=(const QuizFileList&) = delete;

    // Lists the names afresh, with no file picked.
    void SetNames(const std::vector<std::string>& names);
    // The picked file's name without its folder; "" when none is.
    std::string SelectedFileName() const;
    // Picks the file of that name; nothing when it is not listed. Returns whether it was.
    bool PickFile(const std::string& name);
    // Whether a point on the screen lies on a file of the list, as the second click of a
    // double-click must for it to start a quiz.
    bool IsFileAt(POINT screenPoint) const;

private:
    static LRESULT CALLBACK ListProcedure(HWND listBox, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR id, DWORD_PTR self);
    // The first Down or End with no file picked: picks the first file or the last, as the Qt
    // window does. True when it did.
    bool PickOnFirstKey(WPARAM key);

    HWND listBox_;
    std::vector<std::string> names_;
};
