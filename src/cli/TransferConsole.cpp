// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TransferConsole.h"

#include "cli/Command.h"

#include <algorithm>
#include <ostream>

namespace vorn::cli {

TransferConsole::TransferConsole(std::ostream& err, ProgressStyle style, TickPacer* pacer)
    : err_(err)
    , messages_(messagesOn(err))
    , style_(style)
    , pacer_(pacer) {}

// Blocks on the pacer only while a timer runs, and returns the timer's id. A tick loop can stop
// once this returns 0, which happens after stopTimer clears the timer. Without a pacer, the call
// returns at once.
int TransferConsole::nextTick() {
    if (timer_ != 0 && pacer_)
        pacer_->waitForTick();
    return timer_;
}

// Only one timer is kept: a new id replaces any earlier one.
void TransferConsole::startTimer(int id, std::chrono::milliseconds interval) {
    timer_ = id;
    if (pacer_)
        pacer_->start(interval);
}

// An id that is not the running one is ignored, so a late stop of an old timer leaves a newer one
// running.
void TransferConsole::stopTimer(int id) {
    if (timer_ == id)
        timer_ = 0;
}

// low and high bound an inclusive range of steps, and the position restarts at 0 for each new
// progress.
void TransferConsole::createProgress(int low, int high) {
    low_ = low;
    high_ = high;
    position_ = 0;
}

void TransferConsole::stepProgress() {
    ++position_;
}

void TransferConsole::destroyProgress() {
    endBarLine();
}

std::string TransferConsole::barText(int done, int total, std::string_view text) {
    // For example, 5 done of 10 gives 5*10/10 = 5 '#' and 5 spaces. max(total, 1) avoids a
    // division by zero, and clamp keeps a done count below 0 or above total within 0..barWidth.
    const int filled = std::clamp(done * barWidth / std::max(total, 1), 0, barWidth);
    return "[" + std::string(filled, '#') + std::string(barWidth - filled, ' ') + "] " +
           std::string(text);
}

void TransferConsole::showPercent(std::string_view text) {
    // The range is inclusive. With low 0 and high 9, total is 10, and position 4 shows as 5 of 10.
    const int total = std::max(high_ - low_ + 1, 1);
    if (percentListener_)
        percentListener_(position_ - low_ + 1, total, text);
    switch (style_) {
    case ProgressStyle::none: return;
    case ProgressStyle::lines: err_ << text << '\n'; return;
    case ProgressStyle::bar: break;
    }
    // '\r' redraws the bar over the same line. The explicit flush is needed because no newline
    // follows, and barLineOpen_ records that the line still lacks one.
    err_ << '\r' << barText(position_ - low_ + 1, total, text) << std::flush;
    barLineOpen_ = true;
}

// Writes the newline a bar left out, at most once, so the next output starts on its own line.
void TransferConsole::endBarLine() {
    if (barLineOpen_)
        err_ << '\n';
    barLineOpen_ = false;
}

void TransferConsole::showMessage(std::string_view text) {
    endBarLine();
    ++messagesShown_;
    messages_.showMessage(text);
    if (copy_)
        copy_->showMessage(text);
}

void TransferConsole::showNamed(std::string_view text) {
    endBarLine();
    ++messagesShown_;
    messages_.showNamed(text);
    if (copy_)
        copy_->showNamed(text);
}

// The copy is asked first and its answer is dropped. Only the message stream's answer is returned.
bool TransferConsole::askYesNo(std::string_view question) {
    endBarLine();
    ++messagesShown_;
    if (copy_)
        copy_->askYesNo(question);
    return messages_.askYesNo(question);
}

} // namespace vorn::cli
