// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/ContentLineAccessible.h"

#include <QAccessibleWidget>
#include <array>
#include <vector>

namespace vorn {

class KeyboardView;

// The drawn keyboard as a screen reader sees it: one button per key cap, then the content
// line and the status texts (mode, free space, port). Its children are made when first asked
// for and live as long as the view.
class KeyboardViewAccessible : public QAccessibleWidget {
public:
    explicit KeyboardViewAccessible(KeyboardView* view);
    ~KeyboardViewAccessible() override;

    // Qt's factory for the view's class; installed once by the view.
    static QAccessibleInterface* create(const QString& className, QObject* object);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // Tells the screen reader what changed since the last call: the selected key (focus), its
    // texts, the content line's text and caret, the status texts.
    void followView();

private:
    static constexpr int statusItems = 3;
    KeyboardView* view() const;
    int keyCount() const;
    void dropChildren();
    void followContent(QAccessibleInterface* line);

    mutable std::vector<QAccessible::Id> children_; // 0: not made yet
    int keyCountSeen_ = -1;
    int slotSeen_ = -1;
    QString nameSeen_;
    QString descriptionSeen_;
    ContentLineAccessible::Content contentSeen_;
    std::array<QString, statusItems> statusSeen_;
};

} // namespace vorn
