// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Command.h"
#include "cli/DescriptorOutput.h"
#include "cli/Vornctl.h"
#include "document/Files.h"

#include <cstring>
#include <iostream>
#include <ostream>
#include <unistd.h>

int main(int argc, char** argv) {
    vorn::holdClosedStandardStreams();
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    vorn::cli::DescriptorOutput output(STDOUT_FILENO);
    std::ostream out(&output);
    const int status = vorn::cli::runVornctl(args, std::cin, out, std::cerr);
    out.flush();
    if (output.error() == 0)
        return status;
    // A full disk or a closed descriptor: the data did not arrive, which a script must learn.
    vorn::cli::messagesOn(std::cerr).showNamed(std::string("write error: ") +
                                               std::strerror(output.error()));
    return vorn::cli::exitUsage;
}
