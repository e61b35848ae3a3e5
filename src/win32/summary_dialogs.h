#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "play/window_without_controls.h"
#include "win32/windows_api.h"

// The system's folder chooser, message boxes and browser with no quiz window, for 「結果のまとめ」
// of the Start menu. Each is owned by no window, so that it has its own button on the taskbar
// and cannot be lost behind another program. The quiz window's controls are not there.
class SummaryDialogs : public WindowWithoutControls {
public:
    // Takes the place of the system's browser, as MainWindow::SetPageOpener does.
    using PageOpener = std::function<bool(const std::wstring& page)>;
    void SetPageOpener(PageOpener opener) { pageOpener_ = std::move(opener); }

    std::optional<std::string> ChooseResultsFolder(const std::string& startFolder) override;
    bool OpenInBrowser(const std::string& path) override;
    bool ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) override;
    void Beep() override;
    // Nothing runs meanwhile that would need it: the boxes and the chooser have their own loops.
    bool ProcessPendingEvents() override { return true; }
    // The pointer stands over no window of the program's.
    void SetBusyPointer(bool) override {}

private:
    PageOpener pageOpener_;
};

// The user's documents folder (UTF-8), where the chooser opens when no results folder is named;
// empty when the system names none, and the chooser then opens where it last was.
std::string DocumentsFolder();
