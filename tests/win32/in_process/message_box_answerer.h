#pragma once

#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "queued_calls.h"

// Plays the user at every message box this thread opens while it lives: a hook sees the box
// made, and once the box's own loop runs, its texts in place, the box is read and its OK pressed.
class MessageBoxAnswerer {
public:
    struct Box {
        std::string title;
        std::string text;
        HWND owner;
        bool operator==(const Box&) const = default;
    };

    MessageBoxAnswerer();
    ~MessageBoxAnswerer();
    MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
    MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;

    // The boxes answered, in order.
    std::vector<Box> boxes;

private:
    static LRESULT CALLBACK OnWindowCreated(int code, WPARAM wParam, LPARAM lParam);
    void Answer(HWND box);

    HHOOK hook_ = nullptr;
    QueuedCalls calls_;
};

void PrintTo(const MessageBoxAnswerer::Box& box, std::ostream* out);
