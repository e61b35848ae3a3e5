/*
 * A thread-wide CBT hook notices a dialog-class window as it is created and posts a call that
 * later reads the box, records it and clicks its OK. The constructor sets the thread's single
 * answerer pointer and the destructor clears it, so two answerers must not overlap on one thread.
 */
#include "message_box_answerer.h"

#include "program_under_test.h"

namespace {

// The answerer of this thread: a hook procedure is told nothing else.
thread_local MessageBoxAnswerer* answerer = nullptr;

// The static control that holds a message box's text.
constexpr int kBoxTextId = 0xFFFF;

}  // namespace

MessageBoxAnswerer::MessageBoxAnswerer() {
    answerer = this;
    hook_ = SetWindowsHookExW(WH_CBT, OnWindowCreated, nullptr, GetCurrentThreadId());
}

MessageBoxAnswerer::~MessageBoxAnswerer() {
    UnhookWindowsHookEx(hook_);
    answerer = nullptr;
}

LRESULT CALLBACK MessageBoxAnswerer::OnWindowCreated(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && answerer) {
        HWND window = reinterpret_cast<HWND>(wParam);
        if (ClassName(window) == "#32770") {
            answerer->calls_.Post([window] {
                if (answerer) answerer->Answer(window);
            });
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void MessageBoxAnswerer::Answer(HWND box) {
    // Recorded before the click, since the closing box takes its texts and owner with it.
    boxes.push_back(
        {WindowText(box), WindowText(GetDlgItem(box, kBoxTextId)), GetWindow(box, GW_OWNER)});
    SendMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
}

void PrintTo(const MessageBoxAnswerer::Box& box, std::ostream* out) {
    *out << "{title \"" << box.title << "\", text \"" << box.text << "\", owner " << box.owner
         << "}";
}
