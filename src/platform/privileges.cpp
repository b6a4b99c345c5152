#include "platform/privileges.h"

#include <sys/capability.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

struct CapFree {
    void operator()(cap_t caps) const { cap_free(caps); }
};
using Caps = std::unique_ptr<std::remove_pointer_t<cap_t>, CapFree>;

std::string Failure(const char* call) {
    return std::string(call) + ": " + std::strerror(errno);
}

}  // namespace

std::string DropPrivileges() {
    // libcap rather than capset() by hand: it knows the kernel's capability versions and set sizes.
    const Caps caps(cap_init());
    if (!caps) {
        return Failure("cap_init");
    }
    if (::getuid() == 0) {
        const cap_value_t files[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH};
        if (cap_set_flag(caps.get(), CAP_PERMITTED, 2, files, CAP_SET) != 0 ||
            cap_set_flag(caps.get(), CAP_EFFECTIVE, 2, files, CAP_SET) != 0) {
            return Failure("cap_set_flag");
        }
    }
    // Ambient capabilities would pass to the programs the window starts (a browser); the kernel also
    // drops those that leave the permitted set, but they are cleared here whatever the kernel version.
    if (::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0) != 0 && errno != EINVAL) {
        return Failure("prctl(PR_CAP_AMBIENT_CLEAR_ALL)");
    }
    if (cap_set_proc(caps.get()) != 0) {
        return Failure("cap_set_proc");
    }
    return {};
}
