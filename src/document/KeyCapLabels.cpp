// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/KeyCapLabels.h"

#include "base/Utf8.h"
#include "document/Files.h"
#include "document/TextFileFormat.h"
#include "document/Translation.h"

#include <algorithm>
#include <cerrno>

namespace vorn {

namespace {

// Characters, counted as code points.
std::optional<std::string> lineProblem(std::string_view line) {
    // Counts code points, not bytes, so 24 accented letters (48 bytes) still fit a line; the
    // loop's increment adds one per sequence.
    int characters = 0;
    for (std::size_t at = 0; at < line.size(); ++characters) {
        // A length of 0 marks bytes that are not UTF-8; returning here also keeps `at` from
        // staying in place forever.
        const std::size_t length = utf8SequenceLength(line, at);
        if (length == 0)
            return translateText("vorn::KeyCapLabels", "the label is not valid UTF-8 text");
        // Only a sequence's first byte is tested, and it is below 0x80 only for a one-byte
        // sequence, so this catches ASCII controls and DEL.
        const unsigned char c = static_cast<unsigned char>(line[at]);
        if (c == '\t')
            return translateText("vorn::KeyCapLabels", "a label cannot hold a TAB");
        if (c < 0x20 || c == 0x7F)
            return translateText("vorn::KeyCapLabels", "a label cannot hold control characters");
        at += length;
    }
    if (characters > maxLabelLineLength)
        return fillIn(
            translateText("vorn::KeyCapLabels", "a label line has more than %1 characters"),
            {std::to_string(maxLabelLineLength)});
    return std::nullopt;
}

// One line of the file into `labels`; the problem when it is malformed.
std::optional<std::string> parseLine(std::string_view line, KeyCapLabels& labels) {
    // The first TAB ends the key number; all after it is the escaped label, and any later TAB in
    // it is refused by labelProblem.
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos)
        return translateText("vorn::KeyCapLabels", "a key number and a TAB must begin the line");
    const std::optional<int> key = parseKeyNumber(line.substr(0, tab));
    if (!key)
        return fillIn(translateText("vorn::KeyCapLabels", "the key number must be 0 to %1"),
                      {std::to_string(keyNumberCount - 1)});
    std::string error;
    std::optional<std::string> label = unescapeLabel(line.substr(tab + 1), error);
    if (!label)
        return error;
    // The label is stored only after it passes the same checks as a typed one, so a bad line
    // leaves the key's earlier label in place.
    if (auto problem = labelProblem(*label))
        return problem;
    // A later line for the same key overwrites an earlier one; a key with nothing after its TAB
    // stores an empty label, which counts as none.
    labels[static_cast<std::size_t>(*key)] = std::move(*label);
    return std::nullopt;
}

} // namespace

std::optional<std::string> labelProblem(std::string_view label) {
    int lines = 0;
    // `lines` counts the line breaks, since the break statement leaves before the increment: "A",
    // break, "B" ends at 1, so two lines.
    for (std::size_t start = 0;; ++lines) {
        // find gives npos on the last line and min turns it into the label's end, so an empty
        // label is one empty line and passes.
        const std::size_t end = std::min(label.find('\n', start), label.size());
        if (auto problem = lineProblem(label.substr(start, end - start)))
            return problem;
        if (end == label.size())
            break;
        start = end + 1;
    }
    // A trailing break adds an empty last line that counts: A, B and C each followed by a break
    // make four lines and are refused.
    if (lines + 1 > maxLabelLines)
        return fillIn(translateText("vorn::KeyCapLabels", "a label has at most %1 lines"),
                      {std::to_string(maxLabelLines)});
    return std::nullopt;
}

std::string keptLabel(std::string label) {
    // Drops every trailing break, not just one: "A" followed by two breaks becomes "A".
    while (label.ends_with('\n'))
        label.pop_back();
    return label;
}

bool hasLabels(const KeyCapLabels& labels) {
    return std::ranges::any_of(labels, [](const std::string& label) { return !label.empty(); });
}

std::optional<std::string> unescapeLabel(std::string_view field, std::string& error) {
    std::string label;
    for (std::size_t at = 0; at < field.size(); ++at) {
        if (field[at] != '\\') {
            label += field[at];
            continue;
        }
        // A backslash at the very end sees '\0' as its follower and is refused like any other
        // unknown escape.
        const char next = at + 1 < field.size() ? field[at + 1] : '\0';
        if (next == 'n')
            label += '\n';
        else if (next == '\\')
            label += '\\';
        else {
            error = translateText("vorn::KeyCapLabels",
                                  "a backslash must be followed by n or another backslash");
            return std::nullopt;
        }
        // Skips the escaped character, so a doubled backslash before n reads as one backslash and
        // the letter n, not a line break.
        ++at;
    }
    return label;
}

std::string escapeLabel(std::string_view label) {
    std::string field;
    for (const char c : label) {
        if (c == '\n')
            field += "\\n";
        else if (c == '\\')
            field += "\\\\";
        else
            field += c;
    }
    return field;
}

std::string formatLabels(const KeyCapLabels& labels) {
    std::string text;
    // Keys go out in ascending order and empty labels are skipped, so labels with none set give
    // empty text.
    for (int key = 0; key < keyNumberCount; ++key) {
        const std::string& label = labels[static_cast<std::size_t>(key)];
        if (!label.empty())
            text += std::to_string(key) + '\t' + escapeLabel(label) + '\n';
    }
    return text;
}

LabelsRead parseLabels(std::string_view text) {
    LabelsRead read;
    int number = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Blank lines are counted before being skipped, so a problem's line number is the line's
        // place in the file.
        ++number;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.empty())
            continue;
        if (auto problem = parseLine(line, read.labels))
            read.problems.push_back(fillIn(translateText("vorn::KeyCapLabels", "line %1: %2"),
                                           {std::to_string(number), *problem}));
    }
    return read;
}

std::string labelFilePath(const std::string& templatePath) {
    return templatePath + ".labels";
}

LabelFileRead readLabelFile(const std::string& templatePath) {
    LabelFileRead result;
    std::string text;
    bool tooLarge = false;
    // Reading stops once the text would pass textFileSizeLimit; the chunk that crosses it is
    // dropped, and a file of exactly the limit is kept.
    const int error = readFileChunks(labelFilePath(templatePath), [&](std::string_view chunk) {
        tooLarge = text.size() + chunk.size() > textFileSizeLimit;
        if (!tooLarge)
            text += chunk;
        return !tooLarge;
    });
    if (error == ENOENT || error == ENAMETOOLONG)
        return result;
    // A read error wins over tooLarge, and the text is parsed only on success, so any failure
    // leaves the labels empty.
    result.error = error != 0 ? error : tooLarge ? EFBIG : 0;
    if (result.error == 0)
        result.read = parseLabels(text);
    return result;
}

int writeLabelFile(const std::string& templatePath, const KeyCapLabels& labels) {
    const std::string path = labelFilePath(templatePath);
    // With no label left the file is removed instead of written empty; a missing file then counts
    // as success.
    if (hasLabels(labels))
        return writeFileAtomically(path, formatLabels(labels));
    return removeFileFollowingLinks(path);
}

int labelFileWriteError(const std::string& templatePath) {
    std::string target;
    // ENAMETOOLONG is let through, as readLabelFile treats such a name as no file; any other
    // failure, such as ELOOP, is returned.
    if (const int error = resolveLinks(labelFilePath(templatePath), target);
        error != 0 && error != ENAMETOOLONG)
        return error;
    return isRegularOrMissing(target) ? 0 : notRegularFile;
}

} // namespace vorn
