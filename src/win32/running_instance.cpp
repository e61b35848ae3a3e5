#include "win32/running_instance.h"

// Never owned: the mutex is only looked for, never waited on, so that no copy stands in the way
// of another.
RunningInstance::RunningInstance() : mutex_(CreateMutexW(nullptr, FALSE, kRunningInstanceName)) {}

RunningInstance::~RunningInstance() {
    if (mutex_) CloseHandle(mutex_);
}
