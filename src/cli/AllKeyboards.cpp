// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/AllKeyboards.h"

#include "base/SystemClock.h"
#include "cli/ProgressBoard.h"
#include "cli/TickPacer.h"

#include <memory>
#include <sstream>
#include <thread>

namespace vorn::cli {

namespace {

// Everything one keyboard's thread uses, and nothing another thread touches.
struct KeyboardJob {
    // The connection is limited to this path. The console writes into this job's own message
    // stream and gets the pacer only when the request asks for pacing. The document is this job's
    // own copy.
    KeyboardJob(const KeyboardTransports& all, const std::string& path,
                const TemplateDocument& original, const AllKeyboardsRequest& request)
        : connection(all.onlyTo(path))
        , console(messages, ProgressStyle::none, request.pace ? &pacer : nullptr)
        , doc(original) {
        outcome.path = path;
    }

    std::unique_ptr<KeyboardTransports> connection;
    std::ostringstream messages;
    SystemClock time;
    // The pacer refers to `time`, and the console to the pacer and `messages`. Each is declared
    // after what it uses, so those objects are already built when the initialiser list runs.
    TickPacer pacer{time};
    TransferConsole console;
    TemplateDocument doc;
    KeyboardOutcome outcome;
};

void runJob(KeyboardJob& job, const AllKeyboardsRequest& request) {
    // The transfer takes over the connection, so `job.connection` is empty from here on.
    KeyboardTransfer transfer(std::move(job.connection), job.console);
    bool ok = transfer.run(request.direction, job.doc);
    job.outcome.answered = transfer.keyboardFound();
    // Verification runs only after a successful transfer and when it was asked for; its result
    // becomes both `verified` and `ok`.
    if (ok && request.verify)
        ok = job.outcome.verified = transfer.verify();
    // The simulator's file error is shown only when the job failed and there is one.
    if (const std::string lost = transfer.transports().simulatorFileError(); !ok && !lost.empty())
        job.console.showNamed(lost);
    job.outcome.ok = ok;
    job.outcome.message = joinedLines(job.messages.str());
    job.outcome.image = job.doc.image();
}

} // namespace

std::vector<KeyboardOutcome> transferToAll(const KeyboardTransports& connection,
                                           const std::vector<std::string>& paths,
                                           const TemplateDocument& doc,
                                           const AllKeyboardsRequest& request, Io& io) {
    ProgressBoard board(io.err, request.style, paths);
    // Set up here, on one thread: the documents' copies and the connections.
    std::vector<std::unique_ptr<KeyboardJob>> jobs;
    for (std::size_t k = 0; k < paths.size(); ++k) {
        auto job = std::make_unique<KeyboardJob>(connection, paths[k], doc, request);
        // `k` is captured by value, so each job reports to its own row. The board is captured by
        // reference and outlives every thread.
        job->console.setPercentListener([&board, k](int done, int total, std::string_view text) {
            board.showPercent(k, done, total, text);
        });
        if (request.trace)
            job->connection->setTrace([&board, k](const ReportTraceEvent& event) {
                board.traceLine(k, formatTraceLine(event));
            });
        jobs.push_back(std::move(job));
    }
    {
        // The jthreads join when this scope closes, so every transfer has finished before any
        // outcome is read.
        std::vector<std::jthread> threads;
        for (auto& job : jobs)
            threads.emplace_back([&job, &request] { runJob(*job, request); });
    }
    std::vector<KeyboardOutcome> outcomes;
    // Jobs were made in the order of `paths`, so the outcomes come back in that order.
    for (auto& job : jobs)
        outcomes.push_back(std::move(job->outcome));
    return outcomes;
}

} // namespace vorn::cli
