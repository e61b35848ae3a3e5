#pragma once

#include <string>
#include <utility>

#include "play/window_without_controls.h"

// A window that does nothing and is never seen, with one file picked, so that a benchmark or the
// fuzzer runs the quiz logic alone.
class NullWindow : public WindowWithoutControls {
public:
    explicit NullWindow(std::string selectedFile) : selectedFile_(std::move(selectedFile)) {}

    std::string SelectedFileName() const override { return selectedFile_; }
    void SetBusyPointer(bool) override {}
    void Beep() override {}
    bool ShowMessage(const std::string&, const std::string&, MessageIcon) override { return true; }
    bool ProcessPendingEvents() override { return true; }

private:
    std::string selectedFile_;
};
