/*
 * Pairs a queue of functions with a message-only window. Post stores a function and posts one
 * message; the thread's loop hands that to WindowProcedure, which finds the object in the window's
 * user data and runs the oldest function. The window belongs to the thread that made it, so
 * construct and destroy the object there.
 */
#include "queued_calls.h"

#include <utility>

namespace {

constexpr wchar_t kClassName[] = L"BurimoraTestQueuedCalls";
constexpr UINT kRunNext = WM_APP + 1;

}  // namespace

QueuedCalls::QueuedCalls() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);  // fails harmlessly once the class is there
    window_ = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

QueuedCalls::~QueuedCalls() { DestroyWindow(window_); }

void QueuedCalls::Post(std::function<void()> call) {
    calls_.push_back(std::move(call));
    PostMessageW(window_, kRunNext, 0, 0);
}

void QueuedCalls::RunNext() {
    if (calls_.empty()) return;
    // Taken off the queue before it runs, so a call that enters a nested loop or posts again finds
    // the queue consistent.
    const std::function<void()> call = std::move(calls_.front());
    calls_.pop_front();
    call();
}

LRESULT CALLBACK QueuedCalls::WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
    auto* self = reinterpret_cast<QueuedCalls*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == kRunNext && self) {
        self->RunNext();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
