// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/EditingState.h"
#include "editor/ViewGeometry.h"
#include "layout/KeyLayout.h"
#include "transfer/PortName.h"
#include "view/KeyCapRect.h"
#include "view/LabelFit.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QRawFont>
#include <QRect>
#include <QSize>
#include <QStaticText>
#include <optional>
#include <string>

class QPainter;

namespace vorn {

class TemplateDocument;

// What the screen shows of the keyboard connection and a running transfer.
struct TransferStatus {
    std::string portName = noPortName;
    bool active = false;
    bool reading = false;
    std::string percent; // drawn while a transfer runs, e.g. "50%"
};

// Paints the editor screen: legend, help line, the model's key caps with their captions
// coloured by state, the selected key's name, mode and the free space, the content line with
// its caret, the warning line and the transfer texts. Reads the document, the layout and the
// editing state; changes nothing.
class LayoutRenderer {
    Q_DECLARE_TR_FUNCTIONS(vorn::LayoutRenderer)

public:
    // The smallest area that shows everything.
    static constexpr QSize screenSize{viewGeometry::screenWidth, viewGeometry::screenHeight};
    // A box of the screen as a rectangle.
    static constexpr QRect rectOf(const viewGeometry::Box& box) {
        return {box.left, box.top, box.width(), box.height()};
    }
    // A key cap's rectangle on the screen.
    static QRect rectOf(const KeyLayout& layout, int slot) { return keyCapRect(layout, slot); }

    LayoutRenderer();

    void paint(QPainter& painter, const TemplateDocument& doc, const EditingState& state,
               const TransferStatus& transfer, const QRect& clientArea) const;
    // The screen in an image of `size` (at least screenSize), drawn at `scale`: the image is
    // that much larger.
    QImage render(const TemplateDocument& doc, const EditingState& state,
                  const TransferStatus& transfer, QSize size = screenSize,
                  double scale = 1.0) const;

    // The bytes of the selected key's text that the content line shows, from the window start.
    static std::string contentLine(const TemplateDocument& doc, const EditingState& state);

    // The status items as the screen shows them: the selected key's mode, the free space and
    // the keyboard's port.
    static QString modeText(const EditingState& state);
    static QString spaceLeftText(const TemplateDocument& doc);
    static QString portText(const TransferStatus& transfer);

    const QFont& font() const { return font_; }
    // The one pixel size (the device's pixels) of every cap's label at the painter's zoom:
    // the largest, up to 12 times the zoom, at which the longest label fits, never below 8.
    int labelPixels(const QPainter& painter, const TemplateDocument& doc) const;

    // Key caps show their labels (shrunk to fit, centred) in place of their captions.
    void setShowLabels(bool show) { showLabels_ = show; }
    bool showLabels() const { return showLabels_; }

private:
    struct Context;

    void drawText(Context& context, int x, int y, const QString& text) const;
    void drawHelpLine(Context& context, const EditingState& state) const;
    void drawGlyphs(QPainter& painter, const QString& glyphs) const;
    void drawLegendAndStatus(Context& context, const TemplateDocument& doc,
                             const EditingState& state) const;
    void drawContentBox(Context& context, const TemplateDocument& doc,
                        const EditingState& state) const;
    void drawKeyCaps(Context& context, const TemplateDocument& doc,
                     const EditingState& state) const;
    void drawKeyboardFrame(Context& context) const;
    void drawTransferTexts(Context& context, const TransferStatus& transfer) const;

    const QStaticText& laidOut(const QString& text) const;
    static QRect labelBox(const QPainter& painter, const KeyLayout& layout, int slot);
    // A label at `pixels` in `box` (device pixels), wrapped at spaces and elided where it does
    // not fit; kept for the next repaint.
    const FittedLabel& fitted(const QString& label, QSize box, int pixels,
                              const QPaintDevice* device) const;
    void drawCapLabel(Context& context, const QRect& box, const QString& label, int pixels) const;

    QFont font_;
    QFontMetrics metrics_;
    mutable std::optional<QRawFont> rawFont_;
    int baseline_ = 12;
    // Texts laid out once: captions and labels repeat on every repaint.
    mutable QHash<QString, QStaticText> laidOut_;
    mutable QHash<QString, FittedLabel> fittedLabels_;
    mutable QString labelPixelsKey_;
    mutable int labelPixels_ = 0;
    bool showLabels_ = false;
};

} // namespace vorn
