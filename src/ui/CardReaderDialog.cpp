// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CardReaderDialog.h"

#include "document/TemplateDocument.h"
#include "document/Translation.h"
#include "document/UserMessages.h"
#include "editor/PropertyCommands.h"
#include "ui/TypedLengthLimit.h"
#include "view/OemCharset.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

namespace vorn {

namespace {

// The three text edits of one track; makeTrackGroup indexes this by its 0-based track number.
struct TrackEdits {
    CardEdit prefix;
    CardEdit terminator;
    CardEdit suffix;
};

constexpr std::array<TrackEdits, 3> trackEdits{{
    {CardEdit::track1Prefix, CardEdit::track1Terminator, CardEdit::track1Suffix},
    {CardEdit::track2Prefix, CardEdit::track2Terminator, CardEdit::track2Suffix},
    {CardEdit::track3Prefix, CardEdit::track3Terminator, CardEdit::track3Suffix},
}};

// Tracks 2 and 3 spell it this way.
constexpr std::array<const char*, 3> separatorTexts{
    QT_TRANSLATE_NOOP("vorn::CardReaderDialog", "Enable separator"),
    QT_TRANSLATE_NOOP("vorn::CardReaderDialog", "Enable seperator"),
    QT_TRANSLATE_NOOP("vorn::CardReaderDialog", "Enable seperator")};

// Focus that leaves for a message box or another window is no leaving of the edit.
bool leavesWithinDialog(const QFocusEvent& event) {
    // Leaving for another window or for a popup is let through unchecked; every other reason
    // counts as leaving inside the dialog.
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

} // namespace

// loaded_ keeps the original bytes: the edits start from it, and textOf compares against it.
CardReaderDialog::CardReaderDialog(const CardReaderProperties& properties, UserMessages& messages,
                                   QWidget* parent)
    : QDialog(parent)
    , loaded_(properties)
    , messages_(messages) {
    setWindowTitle(tr("Config MR properties"));
    layOut();
}

QLineEdit* CardReaderDialog::makeEdit(CardEdit which) {
    const CardEditField& field = cardEditField(which);
    // The field's bytes are shown converted from the OEM character set.
    auto* edit = new QLineEdit(oemToUnicode(loaded_.text(which)), this);
    edit->setObjectName(QString::fromLatin1(field.name.data(), field.name.size()));
    new TypedLengthLimit(static_cast<int>(field.size), edit);
    // Terminator fields are 4 average characters wide and all others 12, plus one line height of
    // padding. With a 7 px character and a 16 px line, a 12-character edit is 7 × 12 + 16 = 100
    // px.
    const int widthInCharacters = field.size == terminatorFieldSize ? 4 : 12;
    edit->setFixedWidth(edit->fontMetrics().averageCharWidth() * widthInCharacters +
                        edit->fontMetrics().height());
    // Filtered here so that eventFilter sees this edit's FocusOut.
    edit->installEventFilter(this);
    // Indexed by the CardEdit value, which is how edit() finds it again.
    edits_[static_cast<std::size_t>(which)] = edit;
    return edit;
}

QCheckBox* CardReaderDialog::makeCheckBox(const QString& name, const QString& text, bool checked) {
    auto* box = new QCheckBox(text, this);
    box->setObjectName(name);
    box->setChecked(checked);
    return box;
}

QGroupBox* CardReaderDialog::makeCardGroup() {
    auto* group = new QGroupBox(this);
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(tr("Card Data Prefix:"), this), 0, 0);
    grid->addWidget(makeEdit(CardEdit::cardPrefix), 0, 1);
    grid->addWidget(new QLabel(tr("Card Data Suffix:"), this), 1, 0);
    grid->addWidget(makeEdit(CardEdit::cardSuffix), 1, 1);

    skipTrack_ = new QRadioButton(tr("Skip output of track with error"), this);
    skipTrack_->setObjectName("skipTrackWithError");
    noDataOutput_ = new QRadioButton(tr("No data output with any error"), this);
    noDataOutput_->setObjectName("noDataWithAnyError");
    auto* policy = new QButtonGroup(this);
    // The button ids are the policy values themselves.
    policy->addButton(skipTrack_, skipTrackWithError);
    policy->addButton(noDataOutput_, noDataWithAnyError);
    (loaded_.errorPolicy == noDataWithAnyError ? noDataOutput_ : skipTrack_)->setChecked(true);
    grid->addWidget(skipTrack_, 0, 2);
    grid->addWidget(noDataOutput_, 1, 2);

    beepGoodRead_ =
        makeCheckBox("beepGoodRead", tr("Enable beep at good read"), loaded_.beepGoodRead);
    beepReadError_ = makeCheckBox("beepReadError", tr("Enable 3 beepsat card read error"),
                                  loaded_.beepReadError);
    grid->addWidget(beepGoodRead_, 2, 0, 1, 3);
    grid->addWidget(beepReadError_, 3, 0, 1, 3);
    grid->setColumnStretch(3, 1);
    return group;
}

QGroupBox* CardReaderDialog::makeTrackGroup(int track) {
    // track is 0-based, while n is 1-based for the title and the object names: track 0 gives
    // "Track1 Properties" and "track1Data".
    const auto t = static_cast<std::size_t>(track);
    const TrackProperties& loaded = loaded_.tracks[t];
    const QString n = QString::number(track + 1);
    auto* group = new QGroupBox(tr("Track%1 Properties").arg(n), this);
    TrackBoxes& boxes = tracks_[t];
    boxes.data = makeCheckBox("track" + n + "Data", tr("Enable data"), loaded.data);
    boxes.lrc = makeCheckBox("track" + n + "Lrc", tr("Enable LRC output"), loaded.lrc);
    boxes.endSentinel =
        makeCheckBox("track" + n + "End", tr("Enable end sentinel"), loaded.endSentinel);
    boxes.startSentinel =
        makeCheckBox("track" + n + "Start", tr("Enable start sentinel"), loaded.startSentinel);
    // The text is picked by track from separatorTexts, so the wording can differ per track.
    boxes.separator =
        makeCheckBox("track" + n + "Separator", tr(separatorTexts[t]), loaded.separator);

    auto* grid = new QGridLayout(group);
    grid->addWidget(boxes.data, 0, 0);
    grid->addWidget(boxes.lrc, 0, 1);
    grid->addWidget(boxes.endSentinel, 0, 2);
    grid->addWidget(boxes.startSentinel, 1, 0);
    grid->addWidget(boxes.separator, 1, 1);

    auto* texts = new QHBoxLayout;
    texts->addWidget(new QLabel(tr("Prefix:"), this));
    texts->addWidget(makeEdit(trackEdits[t].prefix));
    texts->addSpacing(12);
    texts->addWidget(new QLabel(tr("Field Terminator:"), this));
    texts->addWidget(makeEdit(trackEdits[t].terminator));
    texts->addSpacing(12);
    texts->addWidget(new QLabel(tr("Suffix:"), this));
    texts->addWidget(makeEdit(trackEdits[t].suffix));
    texts->addStretch();
    grid->addLayout(texts, 2, 0, 1, 3);
    return group;
}

void CardReaderDialog::layOut() {
    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CardReaderDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Kept so the queued leave check can tell that the focus went to Cancel.
    cancel_ = buttons->button(QDialogButtonBox::Cancel);

    auto* grid = new QGridLayout(this);
    grid->addWidget(makeCardGroup(), 0, 0);
    grid->addWidget(buttons, 0, 1, Qt::AlignTop);
    // The card group and the buttons share row 0; the tracks fill rows 1 to 3 across both columns.
    for (int track = 0; track < 3; ++track)
        grid->addWidget(makeTrackGroup(track), track + 1, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

std::string CardReaderDialog::textOf(CardEdit which) const {
    const std::string& loaded = loaded_.text(which);
    const QString shown = edit(which)->text();
    // An edit whose text still equals the converted loaded bytes is taken as untouched, so no
    // conversion back is made for it.
    if (shown == oemToUnicode(loaded))
        return loaded;
    // The count of left-out characters is not used here.
    int leftOut = 0; // left out, as in typed and pasted key texts
    return unicodeToOem(shown, leftOut);
}

CardReaderProperties CardReaderDialog::properties() const {
    CardReaderProperties p;
    for (const CardEditField& field : cardEditFields())
        p.text(field.edit) = textOf(field.edit);
    for (std::size_t t = 0; t < tracks_.size(); ++t) {
        const TrackBoxes& boxes = tracks_[t];
        // Aggregate initialization goes by position, so the values follow the order of
        // TrackProperties' members, not of TrackBoxes' fields. Reordering either one changes which
        // box feeds which setting.
        p.tracks[t] = {boxes.lrc->isChecked(), boxes.data->isChecked(),
                       boxes.endSentinel->isChecked(), boxes.separator->isChecked(),
                       boxes.startSentinel->isChecked()};
    }
    p.beepGoodRead = beepGoodRead_->isChecked();
    p.beepReadError = beepReadError_->isChecked();
    p.errorPolicy = noDataOutput_->isChecked() ? noDataWithAnyError : skipTrackWithError;
    return p;
}

bool CardReaderDialog::lengthsFit() {
    // Only the first text that is too long is reported and focused, even when several are.
    const std::optional<CardEdit> over = properties().firstTooLong();
    // refuse always returns false, so this is true only when no text is too long.
    return !over || refuse(*over, tooLongMessage(cardEditField(*over).size));
}

bool CardReaderDialog::refuse(CardEdit which, std::string_view message) {
    messages_.showMessage(message);
    edit(which)->setFocus(Qt::OtherFocusReason);
    edit(which)->selectAll();
    return false;
}

void CardReaderDialog::leaveEdit(CardEdit which) {
    // While this is set, the focus moves made by a message box and by refuse queue no further
    // check. The rollback restores the earlier value on return.
    const QScopedValueRollback<bool> busy(checking_, true);
    // The result is not used: the edit's own check follows whether the lengths fit or not.
    lengthsFit();
    if (!properties().textIsValid(which))
        messages_.showMessage(translatedMessage(cardEditField(which).errorMessage));
}

// OK stores exactly what the dialog shows: a text its field cannot take keeps the dialog open,
// with that edit's message, the focus in it and its text selected.
void CardReaderDialog::accept() {
    bool stored = false;
    {
        const QScopedValueRollback<bool> busy(checking_, true);
        // && runs the text checks only when the lengths fit, so at most one message appears.
        stored = lengthsFit() && textsAreValid();
    }
    // QDialog::accept runs after checking_ is restored, outside the guarded block.
    if (stored)
        QDialog::accept();
}

bool CardReaderDialog::textsAreValid() {
    const std::optional<CardEdit> invalid = properties().firstInvalid();
    return !invalid || refuse(*invalid, translatedMessage(cardEditField(*invalid).errorMessage));
}

// The check runs once the focus has moved, not inside the focus change.
bool CardReaderDialog::eventFilter(QObject* watched, QEvent* event) {
    // Other events pass straight through, as do focus changes made during a check and moves to
    // another window or a popup.
    if (event->type() != QEvent::FocusOut || checking_ ||
        !leavesWithinDialog(*static_cast<QFocusEvent*>(event)))
        return QDialog::eventFilter(watched, event);
    // Only the text edits are checked; the watched object is matched against each field's edit.
    for (const CardEditField& field : cardEditFields()) {
        if (edit(field.edit) != watched)
            continue;
        // Queued so that the check runs after the focus has settled. Everything is tested again at
        // run time, because by then the dialog may be hidden or Cancel may hold the focus.
        QMetaObject::invokeMethod(
            this,
            [this, which = field.edit] {
                // Cancel takes the focus at its press: nothing is checked on the way out.
                if (isVisible() && !checking_ && QApplication::focusWidget() != cancel_)
                    leaveEdit(which);
            },
            Qt::QueuedConnection);
    }
    // The event is never consumed, so the edit still loses its focus as usual.
    return QDialog::eventFilter(watched, event);
}

std::optional<CardReaderProperties> askCardReaderProperties(const CardReaderProperties& shown,
                                                            UserMessages& messages,
                                                            QWidget* parent) {
    CardReaderDialog dialog(shown, messages, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Read while the dialog object still exists, after exec returned Accepted.
    return dialog.properties();
}

} // namespace vorn
