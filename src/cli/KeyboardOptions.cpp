// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/KeyboardOptions.h"

#include "base/SystemClock.h"

#include <ostream>

namespace vorn::cli {

// Copies every other field of `rest` unchanged and fills in only the simulator memory files, one
// per --simulate in the order given, and the interface that --device names.
KeyboardChoice keyboardChoice(const CommandLine& line, KeyboardChoice rest) {
    rest.simulatorMemoryFiles = line.allValues("--simulate");
    rest.onlyInterface = line.value("--device");
    return rest;
}

bool connectKeyboards(KeyboardTransports& transports, const KeyboardChoice& choice,
                      const CommandLine& line, Io& io) {
    // Each failure is reported through fileError and ends the connection with false, so a caller
    // sees no partly set-up keyboard.
    std::string error;
    if (!transports.setUp(
            choice, [] { return std::make_unique<SystemClock>(); }, error)) {
        fileError(io, error);
        return false;
    }
    // A simulated keyboard's memory file is the command's alone from here to its end.
    std::ostream& err = io.err;
    // The stream is flushed at once so the waiting line shows while the hold is still waiting for
    // the other program.
    const auto waiting = [&io](const std::string& path) {
        io.messages.showNamed(path + " is in use by another program; waiting for it");
        io.err.flush();
    };
    // --no-lock-wait turns the wait off, so the hold fails at once when another program has the
    // memory file.
    if (!transports.holdSimulatorMemory(!line.has("--no-lock-wait"), waiting, error)) {
        fileError(io, error);
        return false;
    }
    // Each trace event becomes one line on the error stream captured above.
    if (line.has("--trace")) {
        transports.setTrace(
            [&err](const ReportTraceEvent& event) { err << formatTraceLine(event) << '\n'; });
    }
    return true;
}

} // namespace vorn::cli
