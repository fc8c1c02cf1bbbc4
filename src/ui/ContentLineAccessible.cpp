// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ContentLineAccessible.h"

#include "editor/EditorSession.h"
#include "image/KeyTextChecks.h"
#include "image/KeyTextEscape.h"
#include "ui/KeyboardView.h"
#include "view/LayoutRenderer.h"

#include <QWindow>
#include <algorithm>

namespace vorn {

ContentLineAccessible::Content ContentLineAccessible::contentOf(const EditorSession& session) {
    const EditingState& editing = session.editing();
    // The raw bytes of the selected key's text.
    std::string shown = session.doc().keyText()[editing.selectedKey];
    int caret = editing.caretIndex;
    // Decimal display applies only to ASCII text. The caret then uses its index in the displayed
    // form, not in the raw text.
    if (editing.decimalDisplay && isAsciiText(shown)) {
        shown = decimalDisplayForm(shown);
        caret = editing.caretDisplayIndex;
    }
    // The caret is clamped into 0..size, so substr below never starts past the end.
    const auto before = static_cast<std::size_t>(std::clamp<int>(caret, 0, int(shown.size())));
    // The caret is the length of the escaped prefix, so it counts escaped characters. For "a\r"
    // with the caret at 2, the text becomes "a\x0d" and the caret 5.
    return {QString::fromStdString(escapeKeyText(shown)),
            int(escapeKeyText(std::string_view(shown).substr(0, before)).size())};
}

ContentLineAccessible::ContentLineAccessible(KeyboardView* view)
    : view_(view) {}

ContentLineAccessible::Content ContentLineAccessible::content() const {
    // With the view gone, the text is empty and the caret is at 0.
    return view_ ? contentOf(view_->session()) : Content{};
}

QWindow* ContentLineAccessible::window() const {
    // The handle belongs to the view's top-level window, not to the view itself.
    return view_ ? view_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* ContentLineAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(view_);
}

QString ContentLineAccessible::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name: return KeyboardView::tr("Key content");
    case QAccessible::Value: return content().text;
    default: return {};
    }
}

QRect ContentLineAccessible::rect() const {
    if (!view_)
        return {};
    // The content box in layout coordinates is scaled to the view by shown, then moved to screen
    // coordinates.
    const QRect shown = view_->shown(LayoutRenderer::rectOf(viewGeometry::contentBox));
    return {view_->mapToGlobal(shown.topLeft()), shown.size()};
}

QAccessible::State ContentLineAccessible::state() const {
    QAccessible::State state;
    state.editable = true;
    state.focusable = true;
    return state;
}

void* ContentLineAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Only the text interface is offered; every other type gets null.
    return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                              : nullptr;
}

// There is never a selection, so any index gives the empty range 0..0.
void ContentLineAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
}

int ContentLineAccessible::cursorPosition() const {
    return content().caret;
}

QString ContentLineAccessible::text(int startOffset, int endOffset) const {
    const QString text = content().text;
    startOffset = std::clamp<int>(startOffset, 0, int(text.size()));
    // A negative end means the end of the text. Otherwise the end is clamped so it never falls
    // before the clamped start.
    endOffset = endOffset < 0 ? int(text.size())
                              : std::clamp<int>(endOffset, startOffset, int(text.size()));
    return text.mid(startOffset, endOffset - startOffset);
}

int ContentLineAccessible::characterCount() const {
    return int(content().text.size());
}

// The caret's cell for any offset: the line shows only a window of the text.
QRect ContentLineAccessible::characterRect(int) const {
    if (!view_)
        return {};
    using namespace viewGeometry;
    // Column 3, for example, gives x = firstCellX + 3 × cellWidth on the content text line.
    const int column = view_->session().editing().caretColumn;
    const QRect shown =
        view_->shown(QRect(firstCellX + cellWidth * column, contentTextTop, cellWidth, lineHeight));
    return {view_->mapToGlobal(shown.topLeft()), shown.size()};
}

// A single run covering the whole text, with no attributes.
QString ContentLineAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

} // namespace vorn
