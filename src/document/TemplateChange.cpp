// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/TemplateChange.h"

#include <algorithm>

namespace vorn {

namespace {

// Splits the image into maximal runs of differing bytes, each kept with its offset and both sides'
// bytes, so an undo step holds only the changed stretches. For example, images that differ at
// offsets 4, 5 and 9 give two runs: {4, two bytes} and {9, one byte}. The loop is bounded by
// before.size() and reads `after` at the same index, so both images are taken to be the same size.
std::vector<TemplateChange::ByteRun> changedRuns(const TemplateImage& before,
                                                 const TemplateImage& after) {
    std::vector<TemplateChange::ByteRun> runs;
    std::size_t at = 0;
    while (at < before.size()) {
        if (before[at] == after[at]) {
            ++at;
            continue;
        }
        std::size_t end = at;
        // The run grows until the bytes agree again or the image ends. `at` then resumes at `end`,
        // whose byte is equal or past the end, so runs never touch or overlap.
        while (end < before.size() && before[end] != after[end])
            ++end;
        runs.push_back({at,
                        {before.begin() + at, before.begin() + end},
                        {after.begin() + at, after.begin() + end}});
        at = end;
    }
    return runs;
}

} // namespace

TemplateChange TemplateChange::between(const TemplateContent& before,
                                       const TemplateContent& after) {
    TemplateChange change;
    for (int k = 0; k < keyNumberCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // A key counts as changed when its text, blank flag or as-loaded flag differs. A
        // difference in flags alone is still recorded, so applyChange can restore the key's
        // colouring, even though empty() ignores such an edit.
        if (before.keyText[i] == after.keyText[i] && before.keyBlank[i] == after.keyBlank[i] &&
            before.keyDefined[i] == after.keyDefined[i])
            continue;
        change.keys_.push_back({k, before.keyText[i], after.keyText[i], before.keyBlank[i],
                                before.keyDefined[i], after.keyBlank[i], after.keyDefined[i]});
    }
    for (std::size_t s = 0; s < before.caption.size(); ++s) {
        if (before.caption[s] != after.caption[s])
            change.captions_.push_back({static_cast<int>(s), before.caption[s], after.caption[s]});
    }
    for (int k = 0; k < keyNumberCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (before.label[i] != after.label[i])
            change.labels_.push_back({k, before.label[i], after.label[i]});
    }
    // Only the differing byte runs of the two images are kept, not either image whole.
    change.bytes_ = changedRuns(before.image, after.image);
    if (before.modelId != after.modelId)
        change.model_ = ModelSwitch{before.modelId, after.modelId};
    if (before.title != after.title)
        change.title_ = std::pair(before.title, after.title);
    return change;
}

bool TemplateChange::empty() const {
    const bool textChanged =
        std::ranges::any_of(keys_, [](const KeyEdit& edit) { return edit.before != edit.after; });
    return !textChanged && captions_.empty() && labels_.empty() && bytes_.empty() && !model_ &&
           !title_;
}

// Each key keeps its earliest `before` and takes the later `after` and flags, so one undo returns
// the key to its state before the whole run. A key that the later change touches first is appended
// as it stands. For example, typing "a" and then "b" into an empty key folds to before "" and
// after "ab".
void TemplateChange::absorb(const TemplateChange& later) {
    for (const KeyEdit& edit : later.keys_) {
        const auto found = std::ranges::find(keys_, edit.key, &KeyEdit::key);
        if (found == keys_.end()) {
            keys_.push_back(edit);
            continue;
        }
        found->after = edit.after;
        found->blankAfter = edit.blankAfter;
        found->definedAfter = edit.definedAfter;
    }
    // A run of typing changes key texts and flags only.
}

// Key texts take precedence over labels. A key edit that changed only flags is passed over.
std::optional<int> TemplateChange::firstKey() const {
    for (const KeyEdit& edit : keys_) {
        if (edit.before != edit.after)
            return edit.key;
    }
    if (!labels_.empty())
        return labels_.front().key;
    return std::nullopt;
}

// Capacity rather than size is counted, so the estimate follows the memory the strings and vectors
// actually hold. The object itself is counted once through sizeof(*this).
std::size_t TemplateChange::heldBytes() const {
    std::size_t bytes = sizeof(*this);
    for (const KeyEdit& edit : keys_)
        bytes += sizeof(edit) + edit.before.capacity() + edit.after.capacity();
    for (const CaptionEdit& edit : captions_)
        bytes += sizeof(edit) + edit.before.capacity() + edit.after.capacity();
    for (const LabelEdit& edit : labels_)
        bytes += sizeof(edit) + edit.before.capacity() + edit.after.capacity();
    for (const ByteRun& run : bytes_)
        bytes += sizeof(run) + run.before.capacity() + run.after.capacity();
    return bytes;
}

std::optional<std::string> TemplateChange::title(Side side) const {
    if (!title_)
        return std::nullopt;
    // A nullopt tells applyChange to leave the title alone; otherwise the caller gets the string
    // of the requested side.
    return side == Side::before ? title_->first : title_->second;
}

} // namespace vorn
