/*
 * Clears two capabilities from the calling thread's effective set and puts them back on
 * destruction. The destructor acts only if the constructor's write succeeded, which lowered_
 * records.
 */
#include "support/obey_file_permissions.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>

namespace {

// Capability numbers are bit positions: 1 and 2 give the mask 6, which lies in the first 32-bit
// word, data[0].
constexpr uint32_t override_bits = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

struct Capabilities {
    // A pid of 0 means the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
};

bool read_capabilities(Capabilities& capabilities) {
    return ::syscall(SYS_capget, &capabilities.header, capabilities.data) == 0;
}

bool write_capabilities(Capabilities& capabilities) {
    return ::syscall(SYS_capset, &capabilities.header, capabilities.data) == 0;
}

}  // namespace

ObeyFilePermissions::ObeyFilePermissions() {
    Capabilities capabilities;
    if (!read_capabilities(capabilities)) {
        ADD_FAILURE() << "cannot read this thread's capabilities";
        return;
    }
    // Nothing to lower, so lowered_ stays false.
    if ((capabilities.data[0].effective & override_bits) == 0) return;
    capabilities.data[0].effective &= ~override_bits;
    lowered_ = write_capabilities(capabilities);
    if (!lowered_) ADD_FAILURE() << "cannot lower this thread's capabilities";
}

ObeyFilePermissions::~ObeyFilePermissions() {
    if (!lowered_) return;
    Capabilities capabilities;
    if (!read_capabilities(capabilities)) return;
    // Limited to the permitted set, since the kernel refuses effective bits outside it.
    capabilities.data[0].effective |= override_bits & capabilities.data[0].permitted;
    EXPECT_TRUE(write_capabilities(capabilities)) << "cannot raise this thread's capabilities again";
}
