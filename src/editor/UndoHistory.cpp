// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/UndoHistory.h"

namespace vorn {

UndoHistory::UndoHistory(Clock& clock)
    : clock_(clock) {}

// Any push ends the open typing run. Example: 5 steps with done_ at 3 lose steps 4 and 5; the new
// step makes 4, and done_ becomes 4.
void UndoHistory::push(UndoStep step) {
    typingRunOpen_ = false;
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
    steps_.push_back(std::move(step));
    // Past maxSteps the oldest step goes. done_ still equals the size afterwards, since the redo
    // tail was already cut.
    if (steps_.size() > maxSteps)
        steps_.pop_front();
    done_ = steps_.size();
}

void UndoHistory::pushTyping(UndoStep step, int key) {
    const auto now = clock_.now();
    // A join needs an open run in the same key, nothing undone, at least one step, and less than
    // typingPause since the last keystroke.
    const bool joins = typingRunOpen_ && typingKey_ == key && done_ == steps_.size() && done_ > 0 &&
                       now - lastTyping_ < typingPause;
    if (joins) {
        // The run keeps its own before state and takes the new step's after state.
        UndoStep& run = steps_.back();
        run.change.absorb(step.change);
        run.after = std::move(step.after);
    } else {
        push(std::move(step));
        typingRunOpen_ = true;
        typingKey_ = key;
    }
    // Set in both branches, so the pause is measured from the last keystroke, not from the start
    // of the run.
    lastTyping_ = now;
}

void UndoHistory::clear() {
    steps_.clear();
    done_ = 0;
    typingRunOpen_ = false;
}

const UndoStep* UndoHistory::nextUndo() const {
    return done_ > 0 ? &steps_[done_ - 1] : nullptr;
}

const UndoStep* UndoHistory::nextRedo() const {
    return done_ < steps_.size() ? &steps_[done_] : nullptr;
}

const UndoStep* UndoHistory::undo() {
    // The run ends even when there is nothing to undo.
    typingRunOpen_ = false;
    if (done_ == 0)
        return nullptr;
    return &steps_[--done_];
}

const UndoStep* UndoHistory::redo() {
    typingRunOpen_ = false;
    if (done_ == steps_.size())
        return nullptr;
    return &steps_[done_++];
}

std::size_t UndoHistory::heldBytes() const {
    std::size_t bytes = 0;
    // Counts capacities, not lengths, so the total includes spare room held by the strings.
    for (const UndoStep& step : steps_) {
        bytes += sizeof(step) + step.name.capacity() + step.change.heldBytes() +
                 step.before.path.capacity() + step.before.title.capacity() +
                 step.after.path.capacity() + step.after.title.capacity();
    }
    return bytes;
}

} // namespace vorn
