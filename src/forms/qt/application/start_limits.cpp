#include "application/start_limits.h"

#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>

namespace forms {

namespace {

// What a start needs, with twice the room or more: at the first paint, with
// the accessibility bus up and an error box open, the program holds 12
// descriptors; it starts under an address-space limit of 105 MiB and a data
// limit of 20 MiB, and not under 100 MiB or 10 MiB.
constexpr rlim_t kDescriptorsNeeded = 24;
constexpr rlim_t kKiB = 1024;
struct MemoryNeed {
    int resource;
    const char *what;
    const char *option;  // the shell's ulimit option, which sets it
    rlim_t kibNeeded;
};
constexpr MemoryNeed kMemoryNeeds[] = {
    {RLIMIT_AS, "address space", "-v", 256 * 1024},
    {RLIMIT_DATA, "data", "-d", 64 * 1024},
};

rlim_t softLimit(int resource)
{
    rlimit limit{};
    return ::getrlimit(resource, &limit) == 0 ? limit.rlim_cur : RLIM_INFINITY;
}

// The descriptors below `limit` that the starter passed on, the standard
// three among them: the program cannot use them. They are those open
// without close-on-exec, which every descriptor the program opens has.
rlim_t descriptorsInherited(rlim_t limit)
{
    DIR *folder = ::opendir("/proc/self/fd");
    if (!folder)
        return 0;
    rlim_t inherited = 0;
    const int own = ::dirfd(folder);
    while (const dirent *entry = ::readdir(folder)) {
        const long number = std::strtol(entry->d_name, nullptr, 10);
        if (entry->d_name[0] != '.' && number != own && static_cast<rlim_t>(number) < limit &&
            !(::fcntl(static_cast<int>(number), F_GETFD) & FD_CLOEXEC))
            ++inherited;
    }
    ::closedir(folder);
    return inherited;
}

}  // namespace

std::string startLimitShortfall()
{
    if (const rlim_t limit = softLimit(RLIMIT_NOFILE); limit != RLIM_INFINITY) {
        const rlim_t inherited = descriptorsInherited(limit);
        if (limit - inherited < kDescriptorsNeeded)
            return "only " + std::to_string(limit - inherited) + " of the " + std::to_string(limit) +
                   " open files that the limit allows (ulimit -n) are free; the program needs " +
                   std::to_string(kDescriptorsNeeded) + " free to start";
    }
    for (const MemoryNeed &need : kMemoryNeeds) {
        const rlim_t limit = softLimit(need.resource);
        if (limit != RLIM_INFINITY && limit / kKiB < need.kibNeeded)
            return std::string("the limit on ") + need.what + " (ulimit " + need.option + ") is " +
                   std::to_string(limit / kKiB) + " KiB; the program needs at least " +
                   std::to_string(need.kibNeeded) + " KiB to start";
    }
    return {};
}

}  // namespace forms
