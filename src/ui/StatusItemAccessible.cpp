// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/StatusItemAccessible.h"

#include "editor/EditorSession.h"
#include "ui/KeyboardView.h"
#include "view/LayoutRenderer.h"

#include <QWindow>

namespace vorn {

StatusItemAccessible::StatusItemAccessible(KeyboardView* view, Item item)
    : view_(view)
    , item_(item) {}

// Each item is formatted from the same state, through the same renderer function the screen uses,
// so the spoken text matches the drawn one.
QString StatusItemAccessible::textOf(const KeyboardView& view, Item item) {
    switch (item) {
    case Item::mode: return LayoutRenderer::modeText(view.session().editing());
    case Item::spaceLeft: return LayoutRenderer::spaceLeftText(view.session().doc());
    case Item::port: return LayoutRenderer::portText(view.transferStatus());
    }
    // Reached only for a value outside the three items.
    return {};
}

QWindow* StatusItemAccessible::window() const {
    // Null once the view is destroyed, since view_ is a QPointer.
    return view_ ? view_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* StatusItemAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(view_);
}

QString StatusItemAccessible::text(QAccessible::Text t) const {
    // Only the Name text exists; every other kind and a destroyed view give an empty string.
    return view_ && t == QAccessible::Name ? textOf(*view_, item_) : QString();
}

// Where the screen draws the text.
QRect StatusItemAccessible::rect() const {
    if (!view_)
        return {};
    // The rectangles are in the drawing's own coordinates; shown() turns them into the view's
    // widget coordinates, and mapToGlobal() turns those into screen coordinates.
    const QRect place = item_ == Item::mode        ? QRect(280, 310, 200, 16)
                        : item_ == Item::spaceLeft ? QRect(490, 310, 220, 16)
                                                   : QRect(620, 2, 125, 16);
    const QRect shown = view_->shown(place);
    return {view_->mapToGlobal(shown.topLeft()), shown.size()};
}

} // namespace vorn
