// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "image/TemplateImage.h"
#include "transfer/KeyboardTransports.h"

#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vorn {

// "Write Into All Keyboards": the template written into every keyboard that answers over USB
// at the same time, as vornctl write --all does. Each keyboard has a keyboard session of its
// own over its own transports (onlyTo), ticked by its own timers on the window's event loop,
// so one keyboard's failure never holds up the others; with Verify After Write each is read
// back after its write. Knows no document: the bytes come in as a value.
class AllKeyboardsWrite : public QObject {
    Q_OBJECT
public:
    // One keyboard's row: where it is, how far its transfer got and how it ended.
    struct Row {
        std::string path{};
        int done = 0; // packages of the running transfer
        bool ended = false;
        bool ok = false;
        std::string outcome{}; // "ok", "ok verified" or the keyboard's message, once ended
    };

    explicit AllKeyboardsWrite(QObject* parent = nullptr);
    ~AllKeyboardsWrite() override;

    // Starts the writes into every keyboard of `all` that answers. False, with the message
    // in `none`, when none answers. `all` must outlive the writes and leave the keyboards
    // alone meanwhile.
    bool start(KeyboardTransports& all, const TemplateImage& bytes, bool verify, std::string& none);
    bool active() const;
    // Ends every running write between two of its steps, then calls `then`.
    void stop(std::function<void()> then);
    // A keyboard was left with only part of the template (a failed or stopped write).
    bool anyCutShort() const;
    const std::vector<Row>& rows() const { return rows_; }
    // The status bar's line after the last keyboard ended.
    std::string summary() const;
    // Every timer ticks at `interval` instead of its own (tests); zero for their own.
    void setTickInterval(std::chrono::milliseconds interval) { tickInterval_ = interval; }

signals:
    // A row's progress or outcome changed, or the rows were made anew.
    void rowsChanged();
    // The last keyboard's transfer ended.
    void finished();

private:
    struct Job;

    void addJob(KeyboardTransports& all, const std::string& path);
    void jobEnded(std::size_t k);
    void stopJob(Job& job);

    std::vector<std::unique_ptr<Job>> jobs_;
    std::vector<Row> rows_;
    TemplateImage bytes_{};
    bool verify_ = false;
    std::function<void()> afterStop_;
    std::chrono::milliseconds tickInterval_{0};
};

} // namespace vorn
