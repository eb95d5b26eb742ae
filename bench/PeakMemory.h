#pragma once

#include <fstream>
#include <string>

// The process's peak resident memory since the last reset, in bytes, from the kernel's own count.
inline double peakResident() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) * 1024;
  return 0;
}

// Starts the peak over from what the process holds now.
inline void resetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }
