// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeyboardViewAccessible.h"

#include "editor/EditorSession.h"
#include "ui/KeyCapAccessible.h"
#include "ui/KeyboardView.h"
#include "ui/StatusItemAccessible.h"

namespace vorn {

namespace {

// The children after the key caps.
constexpr int contentLineAfterKeys = 0;

} // namespace

// The view shows as a Grouping whose children come in order: the key caps, then one content line,
// then the status items.
KeyboardViewAccessible::KeyboardViewAccessible(KeyboardView* view)
    : QAccessibleWidget(view, QAccessible::Grouping) {}

// Every child interface this object registered is deleted from Qt's registry, so none outlives the
// view's own interface.
KeyboardViewAccessible::~KeyboardViewAccessible() {
    dropChildren();
}

// Factory for Qt's accessibility lookup. It answers only for KeyboardView's class name; for any
// other class it returns null, so other factories may try.
QAccessibleInterface* KeyboardViewAccessible::create(const QString& className, QObject* object) {
    if (className == QLatin1String(KeyboardView::staticMetaObject.className()))
        return new KeyboardViewAccessible(static_cast<KeyboardView*>(object));
    return nullptr;
}

KeyboardView* KeyboardViewAccessible::view() const {
    return static_cast<KeyboardView*>(widget());
}

// Read again on every call, so a different model's layout changes the child count at once.
int KeyboardViewAccessible::keyCount() const {
    return view()->session().doc().layout().keyCount();
}

// The keys, then one content line, then statusItems entries. For example, 104 keys with
// statusItems at 3 give 108 children.
int KeyboardViewAccessible::childCount() const {
    return keyCount() + 1 + statusItems;
}

QAccessibleInterface* KeyboardViewAccessible::child(int index) const {
    const int keys = keyCount();
    if (index < 0 || index >= childCount())
        return nullptr;
    // Children are made on first request and cached as registered ids. When the count no longer
    // matches, as after a model change, all cached interfaces are deleted first, so an index never
    // reaches a cap of the old layout.
    if (children_.size() != std::size_t(childCount()))
        const_cast<KeyboardViewAccessible*>(this)->dropChildren();
    children_.resize(std::size_t(childCount()), 0);
    QAccessible::Id& id = children_[std::size_t(index)];
    if (id == 0) {
        QAccessibleInterface* made = nullptr;
        // Below keys, an index is that key slot's cap. Keys plus contentLineAfterKeys is the
        // content line. The rest are status item index - keys - 1; with 104 keys, index 106 is
        // item 1.
        if (index < keys)
            made = new KeyCapAccessible(view(), index);
        else if (index == keys + contentLineAfterKeys)
            made = new ContentLineAccessible(view());
        else
            made = new StatusItemAccessible(view(), StatusItemAccessible::Item(index - keys - 1));
        // The cache keeps only the registry id; dropChildren deletes the interface through that
        // id.
        id = QAccessible::registerAccessibleInterface(made);
    }
    return QAccessible::accessibleInterface(id);
}

// Only children already made through child() can be found; any other gives -1.
int KeyboardViewAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i] == id)
            return int(i);
    return -1;
}

// The focused child is the selected key cap, and there is one only while the view has keyboard
// focus.
QAccessibleInterface* KeyboardViewAccessible::focusChild() const {
    return view()->hasFocus() ? child(view()->session().editing().selectedSlot) : nullptr;
}

// Searched in child order, so key caps win over the content line and status items where rectangles
// overlap. Every child is created on the first call.
QAccessibleInterface* KeyboardViewAccessible::childAt(int x, int y) const {
    for (int i = 0; i < childCount(); ++i)
        if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y))
            return c;
    return nullptr;
}

void KeyboardViewAccessible::dropChildren() {
    for (const QAccessible::Id id : children_)
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
    children_.clear();
}

void KeyboardViewAccessible::followView() {
    // A negative keyCountSeen_ means nothing was reported yet, so the first call sends no reorder.
    if (keyCountSeen_ >= 0 && keyCount() != keyCountSeen_) {
        // Another model: other caps.
        dropChildren();
        // Forgets the slot so that the selection below is announced even when the new model reuses
        // the same slot number.
        slotSeen_ = -1;
        QAccessibleEvent reorder(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }
    keyCountSeen_ = keyCount();
    const int slot = view()->session().editing().selectedSlot;
    QAccessibleInterface* key = child(slot);
    const QString name = key->text(QAccessible::Name);
    const QString description = key->text(QAccessible::Description);
    // A new slot announces Selection, and Focus when the view is focused. The same slot announces
    // only a changed name or description.
    if (slot != slotSeen_) {
        QAccessibleEvent selection(key, QAccessible::Selection);
        QAccessible::updateAccessibility(&selection);
        if (view()->hasFocus()) {
            QAccessibleEvent focus(key, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    } else {
        if (name != nameSeen_) {
            QAccessibleEvent changed(key, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&changed);
        }
        if (description != descriptionSeen_) {
            QAccessibleEvent changed(key, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }
    // Kept so the next call compares against what was last announced, not against the model.
    slotSeen_ = slot;
    nameSeen_ = name;
    descriptionSeen_ = description;
    followContent(child(keyCount() + contentLineAfterKeys));
    // A status item raises NameChanged only when its text differs from the last one seen.
    for (int i = 0; i < statusItems; ++i) {
        const QString text = StatusItemAccessible::textOf(*view(), StatusItemAccessible::Item(i));
        if (text == statusSeen_[std::size_t(i)])
            continue;
        statusSeen_[std::size_t(i)] = text;
        QAccessibleEvent changed(child(keyCount() + 1 + i), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

// What typing changed: the part between the unchanged start and end was removed, inserted or
// replaced.
void KeyboardViewAccessible::followContent(QAccessibleInterface* line) {
    const auto now = ContentLineAccessible::contentOf(view()->session());
    const QString& before = contentSeen_.text;
    if (now.text != before) {
        // Example: "abcd" becoming "abXd" gives start 2 and end 1, removed "c" and inserted "X",
        // so an update event at 2.
        qsizetype start = 0;
        while (start < before.size() && start < now.text.size() && before[start] == now.text[start])
            ++start;
        // The end scan is bounded by what follows start, so the common start and end never
        // overlap. "aa" becoming "aaa" gives start 2 and end 0, an insert of "a" at 2.
        qsizetype end = 0;
        while (end < before.size() - start && end < now.text.size() - start &&
               before[before.size() - 1 - end] == now.text[now.text.size() - 1 - end])
            ++end;
        const QString removed = before.mid(start, before.size() - start - end);
        const QString inserted = now.text.mid(start, now.text.size() - start - end);
        if (removed.isEmpty()) {
            QAccessibleTextInsertEvent event(line, int(start), inserted);
            QAccessible::updateAccessibility(&event);
        } else if (inserted.isEmpty()) {
            QAccessibleTextRemoveEvent event(line, int(start), removed);
            QAccessible::updateAccessibility(&event);
        } else {
            QAccessibleTextUpdateEvent event(line, int(start), removed, inserted);
            QAccessible::updateAccessibility(&event);
        }
    }
    // The caret is reported whenever the text or the caret changed since the last call.
    if (now.caret != contentSeen_.caret || now.text != before) {
        QAccessibleTextCursorEvent event(line, now.caret);
        QAccessible::updateAccessibility(&event);
    }
    contentSeen_ = now;
}

} // namespace vorn
