// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowTransferHost.h"

#include <QProgressBar>
#include <QTimer>

namespace vorn {

WindowTransferHost::WindowTransferHost(QObject* parent)
    : QObject(parent) {}

void WindowTransferHost::startTimer(int id, std::chrono::milliseconds interval) {
    // operator[] inserts a null pointer for a new id, so each id gets one timer, created on first
    // use and reused after that; starting an active timer restarts its interval.
    QTimer*& timer = timers_[id];
    if (!timer) {
        timer = new QTimer(this);
        // A precise timer keeps millisecond accuracy.
        timer->setTimerType(Qt::PreciseTimer);
        connect(timer, &QTimer::timeout, this, [this, id] { timerFired(id); });
    }
    // A positive tickInterval_ replaces every timer's own interval.
    timer->start(tickInterval_.count() > 0 ? tickInterval_ : interval);
}

void WindowTransferHost::stopTimer(int id) {
    // An unknown id is ignored. A tick of this timer still waiting to run is dropped, so a stopped
    // timer does not fire late.
    if (const auto found = timers_.find(id); found != timers_.end())
        found->second->stop();
    if (dueTick_ == id)
        dueTick_ = 0;
}

void WindowTransferHost::timerFired(int id) {
    // A timer that fires while a tick runs is only remembered; if several fall due, only the last
    // one is kept.
    if (inTick_) {
        dueTick_ = id;
        return;
    }
    inTick_ = true;
    if (tick_)
        tick_(id);
    // Remembered ticks run one after another until none is left; one whose timer has stopped in
    // the meantime is skipped.
    while (dueTick_ != 0) {
        const int due = dueTick_;
        dueTick_ = 0;
        if (tick_ && timers_.at(due)->isActive())
            tick_(due);
    }
    inTick_ = false;
    // afterTick_ runs once, after the first tick and all the remembered ones.
    if (afterTick_)
        afterTick_();
}

void WindowTransferHost::createProgress(int low, int high) {
    // Each new progress clears the percentage; without a bar, only the percentage is kept.
    percent_.clear();
    if (bar_) {
        bar_->setRange(low, high);
        bar_->setValue(low);
        bar_->show();
    }
}

void WindowTransferHost::stepProgress() {
    if (bar_)
        bar_->setValue(bar_->value() + 1);
}

void WindowTransferHost::destroyProgress() {
    percent_.clear();
    if (bar_)
        bar_->hide();
}

void WindowTransferHost::showPercent(std::string_view text) {
    // Kept for percent() to read; percentShown_ is then called so it is shown at once.
    percent_ = text;
    if (percentShown_)
        percentShown_();
}

void WindowTransferHost::ended(const TransferResult& result) {
    if (ended_)
        ended_(result);
}

void WindowTransferHost::redraw() {
    if (redraw_)
        redraw_();
}

} // namespace vorn
