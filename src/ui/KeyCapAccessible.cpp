// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeyCapAccessible.h"

#include "editor/EditorSession.h"
#include "ui/KeyboardView.h"
#include "view/KeyCapTexts.h"
#include "view/LayoutRenderer.h"

#include <QWidget>
#include <QWindow>

namespace vorn {

// The view is held through a QPointer, so once the view is destroyed every method sees it as null
// and isValid turns false.
KeyCapAccessible::KeyCapAccessible(KeyboardView* view, int slot)
    : view_(view)
    , slot_(slot) {}

bool KeyCapAccessible::isValid() const {
    // A slot counts only while it is below the layout's key count, so a layout that lost keys
    // leaves this interface reporting empty text and rectangle.
    return view_ && slot_ < view_->session().doc().layout().keyCount();
}

QWindow* KeyCapAccessible::window() const {
    return view_ ? view_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* KeyCapAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(view_);
}

QString KeyCapAccessible::text(QAccessible::Text t) const {
    if (!isValid())
        return {};
    // The caption gives the accessible name and the described parts give the description; every
    // other text role stays empty.
    const KeyCapTexts texts(view_->session().doc(), slot_);
    switch (t) {
    case QAccessible::Name: return texts.caption;
    case QAccessible::Description: return texts.describedParts();
    default: return {};
    }
}

QRect KeyCapAccessible::rect() const {
    if (!isValid())
        return {};
    // The key's layout rectangle goes through the view's shown mapping into widget coordinates,
    // then only its top-left corner is mapped to global screen coordinates, keeping the size.
    const QRect shown =
        view_->shown(LayoutRenderer::rectOf(view_->session().doc().layout(), slot_));
    return {view_->mapToGlobal(shown.topLeft()), shown.size()};
}

QAccessible::State KeyCapAccessible::state() const {
    QAccessible::State state;
    state.focusable = true;
    state.selectable = true;
    // Only the selected slot is marked selected, and it reports focus only while the view itself
    // holds keyboard focus.
    if (isValid() && view_->session().editing().selectedSlot == slot_) {
        state.selected = true;
        state.focused = view_->hasFocus();
    }
    return state;
}

// Only the action interface is offered; the cast yields that base's subobject, not the
// QAccessibleInterface one.
void* KeyCapAccessible::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

QStringList KeyCapAccessible::actionNames() const {
    return {pressAction(), setFocusAction()};
}

void KeyCapAccessible::doAction(const QString& actionName) {
    // Press and set-focus both select this key cap in the view; any other action name is ignored.
    if (isValid() && (actionName == pressAction() || actionName == setFocusAction()))
        view_->selectKeyCap(slot_);
}

} // namespace vorn
