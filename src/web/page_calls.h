#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "play/window_operations.h"

// The page's side of the web window (window.js): what the C++ window asks of the document.
// Lengths are CSS pixels; texts are UTF-8 and may hold any byte, NUL included.
namespace page {

void SetCaption(std::string_view caption);
void SetShown(Control control, bool shown);
void Focus(Control control);
void SetLabel(std::string_view text);
void SetAnswer(std::string_view text);
std::string Answer();
void ClearChoices();
void AddChoice(std::string_view shown, std::string_view whole);
std::string SelectedChoice();
void SetFileNames(const std::vector<std::string>& names);
std::string SelectedFileName();
void SelectFileName(std::string_view name);
void SetOkEnabled(bool enabled);
void SetBusy(bool busy);
void Beep();

// The page's scale as a resolution: 96 at one CSS pixel to the 1/96 inch, more on a touch screen.
int Dpi();
// The form's inside, and its size set where the layout keeps it from being smaller.
int ClientWidth();
int ClientHeight();
void SetClientWidth(int pixels);
void SetClientHeight(int pixels);
// A width or height below 0 stays as it is.
void Place(Control control, int left, int top, int width, int height);
// At its design place, never lower than its font needs.
void PlaceFitting(Control control, int left, int top, int width, int height);
int Left(Control control);
int Top(Control control);
int Width(Control control);
int Height(Control control);

// The page was resized while the logic was busy; cleared by asking.
bool TakeLayoutRequest();

// Each waits, the logic suspended, until the student dismisses the modal box.
void ShowMessage(std::string_view text, std::string_view title, MessageIcon icon);
void ShowReport(std::string_view text, std::string_view title);
// Lets the browser run what it has queued (drawing, input), now and then.
void LetTheBrowserRun();
// The folder the student's opened files were put in; nothing when none were opened.
std::optional<std::string> ChooseQuizFiles();

}  // namespace page
