/*
 * Takes three file-permission capabilities out of the effective set for one scope and writes the
 * earlier set back at its end, which the kernel allows because the permitted set is left alone.
 */
#include "support/Unprivileged.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace qvtest {
namespace {

constexpr unsigned kOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) |
                                (1u << CAP_FOWNER);

// Version 3 of the interface spreads the capability bits over two structs, hence the array of two;
// pid 0 means the calling thread.
bool Get(__user_cap_data_struct (&data)[2]) {
  __user_cap_header_struct head{_LINUX_CAPABILITY_VERSION_3, 0};
  return ::syscall(SYS_capget, &head, data) == 0;
}

bool Set(__user_cap_data_struct (&data)[2]) {
  __user_cap_header_struct head{_LINUX_CAPABILITY_VERSION_3, 0};
  return ::syscall(SYS_capset, &head, data) == 0;
}

}  // namespace

Unprivileged::Unprivileged() {
  __user_cap_data_struct data[2] = {};
  if (!Get(data)) return;
  saved_ = data[0].effective;
  data[0].effective &= ~kOverrides;
  lowered_ = Set(data);
}

Unprivileged::~Unprivileged() {
  if (!lowered_) return;
  __user_cap_data_struct data[2] = {};
  if (!Get(data)) return;
  data[0].effective = saved_;
  Set(data);
}

}  // namespace qvtest
