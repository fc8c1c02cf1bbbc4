// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleInterface>
#include <QPointer>

namespace vorn {

class KeyboardView;

// A status text of the drawn screen (the selected key's mode, the free space, the keyboard's
// port) as a screen reader reads it: a label.
class StatusItemAccessible : public QAccessibleInterface {
public:
    enum class Item { mode, spaceLeft, port };

    StatusItemAccessible(KeyboardView* view, Item item);

    // The item's text as the screen shows it.
    static QString textOf(const KeyboardView& view, Item item);

    bool isValid() const override { return !view_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<KeyboardView> view_;
    Item item_;
};

} // namespace vorn
