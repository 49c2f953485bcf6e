#include "controls/ui/SystemThreadPriority.h"

#include <cerrno>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace bw::ui {

namespace {

// The lowest priority of an ordinary thread. Linux keeps a nice value per thread
// (PRIO_PROCESS with a thread id acts on that thread alone); Qt's thread priorities would
// change nothing, as an ordinary thread's scheduling class has a single priority.
constexpr int kLowestNice = 19;

// Whether the thread may return to `nice` after it was lowered: the resource limit allows
// nice values down to 20 - limit, and CAP_SYS_NICE lifts the limit.
bool MayRaiseBackTo(int nice) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NICE, &limit) == 0 &&
        (limit.rlim_cur == RLIM_INFINITY || rlim_t(20 - nice) <= limit.rlim_cur))
        return true;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct capabilities[_LINUX_CAPABILITY_U32S_3] = {};
    return syscall(SYS_capget, &header, capabilities) == 0 &&
           (capabilities[CAP_SYS_NICE / 32].effective & (1u << (CAP_SYS_NICE % 32))) != 0;
}

}  // namespace

bool TSystemThreadPriority::Lower(int& saved) {
    const pid_t thread = gettid();
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, id_t(thread));
    if (errno != 0 || nice >= kLowestNice || !MayRaiseBackTo(nice)) return false;
    if (setpriority(PRIO_PROCESS, id_t(thread), kLowestNice) != 0) return false;
    thread_ = thread;
    saved = nice;
    return true;
}

void TSystemThreadPriority::Restore(int saved) {
    if (thread_ == 0) return;
    setpriority(PRIO_PROCESS, id_t(thread_), saved);
    thread_ = 0;
}

}  // namespace bw::ui
