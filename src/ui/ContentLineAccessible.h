// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleInterface>
#include <QAccessibleTextInterface>
#include <QPointer>

namespace vorn {

class EditorSession;
class KeyboardView;

// The selected key's content line as a screen reader sees it: an editable text holding the
// key text in the readable form of vornctl's dump ("\x0d" for a carriage return), with the
// caret where typing goes. The caret moves and the text changes through the keys only.
class ContentLineAccessible : public QAccessibleInterface, public QAccessibleTextInterface {
public:
    struct Content {
        QString text;
        int caret = 0;
    };
    // The selected key's text and caret as this interface gives them.
    static Content contentOf(const EditorSession& session);

    explicit ContentLineAccessible(KeyboardView* view);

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
    QAccessible::Role role() const override { return QAccessible::EditableText; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override;
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    Content content() const;

    QPointer<KeyboardView> view_;
};

} // namespace vorn
