// Figures of the calling process from /proc.
#pragma once

#include <cstdint>
#include <string>

// A "Name:   value kB" (or plain number) field of /proc/self/status, or -1.
std::int64_t StatusField(const std::string& name);
// Open descriptors of the process.
int OpenDescriptorCount();
