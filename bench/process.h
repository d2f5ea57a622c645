#pragma once

#include <string>
#include <vector>

namespace bench {

struct ProcessCost {
    double seconds;  // of the processor, in the program and in the kernel
    double peak_bytes;
};

// Runs a program with its standard output in a file. Throws std::runtime_error unless it succeeds.
ProcessCost run_process(std::vector<std::string> command, const std::string& output);

}  // namespace bench
