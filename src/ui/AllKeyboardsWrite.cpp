// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AllKeyboardsWrite.h"

#include "document/Translation.h"
#include "document/UserMessages.h"
#include "transfer/DetectionMessage.h"
#include "transfer/EveryKeyboard.h"
#include "transfer/KeyboardSession.h"
#include "ui/WindowTransferHost.h"

#include <QTimer>
#include <algorithm>

namespace vorn {

namespace {

// One keyboard's messages, kept for its row instead of shown.
class RowMessages : public UserMessages {
public:
    // Each message is kept on a line of its own; line() joins them for the row's outcome.
    void showMessage(std::string_view text) override {
        shown_ += text;
        shown_ += '\n';
    }
    // Questions are never shown; each is answered no.
    bool askYesNo(std::string_view) override { return false; }
    std::string line() const { return joinedLines(shown_); }

private:
    std::string shown_;
};

} // namespace

// Everything one keyboard's transfer uses, and nothing another keyboard's touches.
struct AllKeyboardsWrite::Job {
    // host and messages are declared before session, so they exist when the session is built over
    // them.
    explicit Job(std::unique_ptr<KeyboardTransports> connection)
        : session(std::move(connection), host, messages) {}

    WindowTransferHost host;
    RowMessages messages;
    KeyboardSession session;
    bool stopPending = false; // to be stopped after the step that runs
    bool cutShort = false;    // the write stopped before its end
};

AllKeyboardsWrite::AllKeyboardsWrite(QObject* parent)
    : QObject(parent) {}

AllKeyboardsWrite::~AllKeyboardsWrite() = default;

// Refused while any row is still running. The previous write's jobs and rows are dropped, and
// bytes_ keeps a copy so the writes need not rely on the caller's image. A write that cannot start
// ends its row at once; the result is still true when some keyboard answered.
bool AllKeyboardsWrite::start(KeyboardTransports& all, const TemplateImage& bytes, bool verify,
                              std::string& none) {
    if (active())
        return false;
    jobs_.clear();
    rows_.clear();
    bytes_ = bytes;
    verify_ = verify;
    const KeyboardPaths paths = keyboardPaths(all);
    for (const std::string& path : paths.openable)
        addJob(all, path);
    if (jobs_.empty()) {
        none = detectionFailureMessage(paths.anyDenied);
        emit rowsChanged();
        return false;
    }
    emit rowsChanged();
    for (std::size_t k = 0; k < jobs_.size(); ++k)
        if (!jobs_[k]->session.startWrite(bytes_))
            jobEnded(k);
    return true;
}

// A keyboard that does not answer gets no row, as with vornctl write --all.
void AllKeyboardsWrite::addJob(KeyboardTransports& all, const std::string& path) {
    // The job is built before detection, and a keyboard that does not answer is dropped with its
    // transports.
    auto job = std::make_unique<Job>(all.onlyTo(path));
    if (!job->session.detect())
        return;
    // jobs_ and rows_ grow together, so k indexes both; &j stays valid because the vector moves
    // the pointer, not the Job.
    const std::size_t k = jobs_.size();
    Job& j = *job;
    j.host.setTickInterval(tickInterval_);
    j.host.setTick([&j](int id) { j.session.step(id); });
    // A stop asked for during a tick cancels after step returns, never inside it.
    j.host.setAfterTick([&j] {
        if (std::exchange(j.stopPending, false))
            j.session.cancel();
    });
    j.host.setPercentShown([this, &j, k] {
        // Package numbers count from 0, so package 11 shows as 12 done.
        rows_[k].done = j.session.packageNo() + 1;
        emit rowsChanged();
    });
    j.host.setEnded([this, k](const TransferResult&) {
        // After the step that ended it has returned.
        QTimer::singleShot(0, this, [this, k] { jobEnded(k); });
    });
    jobs_.push_back(std::move(job));
    rows_.push_back(Row{.path = path});
}

void AllKeyboardsWrite::jobEnded(std::size_t k) {
    Job& job = *jobs_[k];
    Row& row = rows_[k];
    // Guards against repeated calls, as from start and from the ended callback, and against
    // running sessions.
    if (job.session.active() || row.ended)
        return;
    const TransferResult& result = job.session.result();
    using End = TransferResult::End;
    // A write that ended well is read back unless a stop is pending; the row restarts at 0 and is
    // not ended.
    if (result.end == End::written && verify_ && !afterStop_ && job.session.startReadBack()) {
        row.done = 0;
        emit rowsChanged();
        return;
    }
    row.ended = true;
    row.ok = result.end == End::written || result.end == End::verified;
    // A failed read-back does not count as cut short: the write before it had completed.
    job.cutShort = result.end == End::failed && !result.readBack;
    if (row.ok)
        row.outcome = result.end == End::verified ? "ok verified" : "ok";
    else if (const std::string shown = job.messages.line(); !shown.empty())
        row.outcome = shown;
    else
        row.outcome = tr("stopped").toStdString();
    emit rowsChanged();
    if (active())
        return;
    emit finished();
    // afterStop_ is cleared before the call, so it runs only once.
    if (afterStop_)
        std::exchange(afterStop_, nullptr)();
}

bool AllKeyboardsWrite::active() const {
    // With no rows, nothing is active.
    return std::ranges::any_of(rows_, [](const Row& row) { return !row.ended; });
}

void AllKeyboardsWrite::stop(std::function<void()> then) {
    // With nothing running, `then` runs at once; otherwise jobEnded calls it after the last job
    // ends.
    if (!active()) {
        then();
        return;
    }
    afterStop_ = std::move(then);
    for (const auto& job : jobs_)
        stopJob(*job);
}

void AllKeyboardsWrite::stopJob(Job& job) {
    // Inside a tick the cancel waits for the after-tick callback.
    if (job.host.inTick())
        job.stopPending = true;
    else
        job.session.cancel();
}

bool AllKeyboardsWrite::anyCutShort() const {
    return std::ranges::any_of(jobs_, [](const auto& job) { return job->cutShort; });
}

std::string AllKeyboardsWrite::summary() const {
    // Counts rows that ended well: 2 of 3 gives "Template written into 2 of 3 keyboards".
    const auto ok = std::ranges::count_if(rows_, [](const Row& row) { return row.ok; });
    return tr("Template written into %1 of %2 keyboards").arg(ok).arg(rows_.size()).toStdString();
}

} // namespace vorn
