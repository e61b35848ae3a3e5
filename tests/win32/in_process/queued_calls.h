#pragma once

#include <windows.h>

#include <deque>
#include <functional>

// Runs functions on this thread when its message loop next dispatches, whichever loop that is:
// the window's event pump while a quiz file loads, or a message box's own. Each is posted to a
// message-only window of its own, so that it waits behind what was queued before it.
class QueuedCalls {
public:
    QueuedCalls();
    ~QueuedCalls();
    QueuedCalls(const QueuedCalls&) = delete;
    QueuedCalls& operator=(const QueuedCalls&) = delete;

    void Post(std::function<void()> call);

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    void RunNext();

    HWND window_ = nullptr;
    std::deque<std::function<void()>> calls_;
};
