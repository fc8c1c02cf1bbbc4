// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/LayoutRenderer.h"

#include "base/CodePage437.h"
#include "document/TemplateDocument.h"
#include "document/Translation.h"
#include "image/KeyTextChecks.h"
#include "view/DejaVuFonts.h"
#include "view/LabelFit.h"
#include "view/OemCharset.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QPolygon>
#include <QtMath>
#include <algorithm>

namespace vorn {

using namespace viewGeometry;

namespace {

const QColor background(220, 220, 220);
const QColor blue(0, 0, 255);
const QColor green(30, 150, 0);
const QColor black(0, 0, 0);
const QColor red(255, 0, 0);
const QColor white(255, 255, 255);
// Keys whose texts differ from the compared template: a frame around the cap, in a colour of
// its own, so that the caption keeps its state's colour.
const QColor differing(230, 110, 0);
const QPen differingPen(differing, 2);

const QPen whitePen(white, 1);
const QPen blackPen(black, 1);
const QPen thickPen(black, 2);

constexpr int fontPixelSize = 12;

// The glyph byte a content byte is drawn as: control bytes and the bytes the screen cannot
// show become the placeholder, which is byte 157's glyph; byte 248 shares it.
unsigned char contentGlyphByte(unsigned char byte) {
    constexpr unsigned char placeholder = 157;
    // Bytes 1 to 31 and 248 become the placeholder. Byte 0 and printable bytes such as 65 pass
    // unchanged.
    if ((byte >= 1 && byte <= 31) || byte == 248)
        return placeholder;
    switch (byte) {
    case 129:
    case 141:
    case 143:
    case 144:
    case 157:
    case 162:
    case 173: return placeholder;
    default: return byte;
    }
}

QFont loadFont() {
    // "monospace" is the fallback family when the bold mono face is found neither in the system
    // nor in the folder.
    QFont font(DejaVuFonts::programFonts().family(DejaVuFonts::Face::monoBold, "monospace"));
    font.setPixelSize(fontPixelSize);
    // Bold is set explicitly, so a fallback family also draws bold.
    font.setBold(true);
    font.setStyleHint(QFont::TypeWriter);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// Labels on the caps are drawn in the device's whole pixels, one size for every cap of a zoom
// step: the largest, from 12 pixels times the zoom down, at which the longest label fits its
// cap, but never below 8 pixels, the smallest that stays readable on a screen; a label that
// does not fit at that size is elided.
constexpr int largestLabelPixels = 12;
// The warning line's blank, which ends inside the screen's frame.
constexpr int blankWarningCharacters = 92;
constexpr int readableLabelPixels = 8;

// Only the family is set here; LabelFit sets the pixel size of each fit.
QFont labelFont() {
    QFont font(DejaVuFonts::programFonts().family(DejaVuFonts::Face::sans, "sans-serif"));
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// Where the lower part's top edge of the L-shaped Enter key starts, from its right end.
int enterTopIndent(int modelId) {
    // Models 2013 to 2015 indent by 40 pixels, all others by 38.
    return modelId >= 2013 && modelId <= 2015 ? 40 : 38;
}

} // namespace

// Drawing state passed through the paint steps. Each step sets textColor and textBackground, and
// drawText reads them, so a step's colours carry over to the next unless it resets them.
struct LayoutRenderer::Context {
    QPainter& painter;
    QColor textColor = black;
    QColor textBackground = background;
};

LayoutRenderer::LayoutRenderer()
    : font_(loadFont())
    , metrics_(font_) {
    // Centres the font's height in lineHeight. When the font is taller than the line, the max
    // clamps the margin to zero and the baseline sits at the ascent.
    baseline_ = metrics_.ascent() + std::max(0, (lineHeight - metrics_.height()) / 2);
}

// The cache is keyed by text alone and prepared for font_ with an identity transform, so it only
// holds for font_. Entries are never removed.
const QStaticText& LayoutRenderer::laidOut(const QString& text) const {
    auto found = laidOut_.find(text);
    if (found == laidOut_.end()) {
        QStaticText staticText(text);
        staticText.setTextFormat(Qt::PlainText);
        staticText.setPerformanceHint(QStaticText::AggressiveCaching);
        staticText.prepare(QTransform(), font_);
        found = laidOut_.insert(text, staticText);
    }
    return *found;
}

QImage LayoutRenderer::render(const TemplateDocument& doc, const EditingState& state,
                              const TransferStatus& transfer, QSize size, double scale) const {
    // The image is never smaller than screenSize, so the fixed coordinates of paint() all land
    // inside it.
    size = size.expandedTo(screenSize);
    // The image is in device pixels while the painter's scale keeps drawing in logical ones: a
    // size of 800×600 at scale 2 gives a 1600×1200 image.
    QImage image((QSizeF(size) * scale).toSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paint(painter, doc, state, transfer, QRect(QPoint(0, 0), size));
    return image;
}

void LayoutRenderer::paint(QPainter& painter, const TemplateDocument& doc,
                           const EditingState& state, const TransferStatus& transfer,
                           const QRect& clientArea) const {
    // Saved and restored so the caller gets its painter back unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(font_);
    Context context{painter};

    painter.setPen(blackPen);
    painter.setBrush(background);
    // Shrunk by one pixel because a 1-pixel outlined rectangle covers one pixel more than its
    // size; this keeps the frame inside the area.
    painter.drawRect(clientArea.adjusted(0, 0, -1, -1));
    painter.setBrush(Qt::NoBrush);

    // The order matters for colour: drawKeyCaps ends with black text on the background colour,
    // which the help line and port text then use.
    drawLegendAndStatus(context, doc, state);
    drawContentBox(context, doc, state);
    drawKeyCaps(context, doc, state);
    drawKeyboardFrame(context);

    drawHelpLine(context, state);
    drawText(context, 620, 2, portText(transfer));

    // The x position and colour of each legend piece, paired by index with the strings below.
    const std::array<std::pair<int, QColor>, 5> legendColours{
        {{35, black}, {230, blue}, {290, black}, {405, green}, {470, black}}};
    // QT_TRANSLATE_NOOP only marks the strings for extraction; tr() translates them at draw time
    // in the same context.
    const std::array<const char*, 5> legend{
        QT_TRANSLATE_NOOP("vorn::LayoutRenderer", "Black Key: blank key"),
        QT_TRANSLATE_NOOP("vorn::LayoutRenderer", "Blue Key"),
        QT_TRANSLATE_NOOP("vorn::LayoutRenderer", ": defined key"),
        QT_TRANSLATE_NOOP("vorn::LayoutRenderer", "Green Key"),
        QT_TRANSLATE_NOOP("vorn::LayoutRenderer", ": modified key")};
    for (std::size_t i = 0; i < legend.size(); ++i) {
        context.textColor = legendColours[i].second;
        // After the loop the text colour is the last piece's black.
        drawText(context, legendColours[i].first, 2, tr(legend[i]));
    }

    if (state.invalidTextWarning) {
        context.textColor = red;
        drawText(context, 100, 350,
                 QString::fromStdString(translateText("vorn::Messages", wrongKeyTextMessage)));
    } else {
        // When there is no warning, a run of spaces is drawn, and drawText's background fill
        // erases a warning drawn in an earlier frame.
        drawText(context, 100, 350, QString(blankWarningCharacters, ' '));
    }
    drawTransferTexts(context, transfer);
    if (state.comparing) {
        context.textColor = differing;
        drawText(context, 10, 380, tr("Orange Frame: text differs"));
    }
    painter.restore();
}

// A cap's label box on the device: labels are laid out in whole device pixels.
QRect LayoutRenderer::labelBox(const QPainter& painter, const KeyLayout& layout, int slot) {
    const auto [x, y] = layout.slotPos()[slot];
    const auto [w, h] = layout.slotSize()[slot];
    // The box is inset 2 pixels from the cap's top left and 3 from its size, then mapped to device
    // pixels. At zoom 2, a 40×30 cap at (100,50) gives a 74×54 box at (204,104).
    return painter.worldTransform().mapRect(QRectF(x + 2, y + 2, w - 3, h - 3)).toRect();
}

int LayoutRenderer::labelPixels(const QPainter& painter, const TemplateDocument& doc) const {
    const KeyLayout& layout = doc.layout();
    // Only the horizontal scale is read as the zoom.
    const double zoom = painter.worldTransform().m11();
    // A single-entry cache keyed by zoom, model and every slot's label joined by NUL characters.
    // It is recomputed when any of them changes.
    QString cacheKey = QString::number(zoom) + ':' + QString::number(doc.modelId());
    for (int s = 0; s < layout.keyCount(); ++s)
        cacheKey += '\0' + QString::fromStdString(doc.label()[layout.slotKey()[s]]);
    if (cacheKey == labelPixelsKey_)
        return labelPixels_;
    // At zoom 1.5 the start is 18 pixels. At zoom 0.5, qRound gives 6, which is raised to 8.
    const int largest = std::max(readableLabelPixels, qRound(largestLabelPixels * zoom));
    const LabelFit fit(labelFont(), painter.device(),
                       {double(largest), readableLabelPixels, 1, true});
    int pixels = largest;
    // The loop stops once the size reaches the readable minimum, since largestFit never returns
    // less than that.
    for (int s = 0; s < layout.keyCount() && pixels > readableLabelPixels; ++s) {
        const std::string& label = doc.label()[layout.slotKey()[s]];
        if (!label.empty())
            pixels = std::min(pixels, int(fit.largestFit(QString::fromStdString(label),
                                                         labelBox(painter, layout, s).size())));
    }
    labelPixelsKey_ = cacheKey;
    labelPixels_ = pixels;
    return pixels;
}

const FittedLabel& LayoutRenderer::fitted(const QString& label, QSize box, int pixels,
                                          const QPaintDevice* device) const {
    // The device is not part of the key; box, size and label are.
    const QString cacheKey = QString::number(box.width()) + 'x' + QString::number(box.height()) +
                             '@' + QString::number(pixels) + ':' + label;
    auto found = fittedLabels_.find(cacheKey);
    if (found == fittedLabels_.end())
        found = fittedLabels_.insert(
            cacheKey, LabelFit(labelFont(), device, {double(pixels), double(pixels), 1, true})
                          .fitAt(label, QSizeF(box), pixels));
    return *found;
}

// Drawn without the zoom's scale, in the device's pixels, so that the text stays sharp.
void LayoutRenderer::drawCapLabel(Context& context, const QRect& box, const QString& label,
                                  int pixels) const {
    QPainter& painter = context.painter;
    painter.save();
    // labelBox already mapped the box to device pixels, so the zoom must not be applied again.
    painter.resetTransform();
    painter.setPen(context.textColor);
    // The clip keeps elided or overlong text inside the cap.
    painter.setClipRect(box);
    drawFitted(painter, box, fitted(label, box.size(), pixels, painter.device()));
    painter.restore();
}

// Inside the keyboard's frame: a line longer than the frame (the scan-code help, or a longer
// translation) is drawn condensed.
void LayoutRenderer::drawHelpLine(Context& context, const EditingState& state) const {
    constexpr int left = 35;
    constexpr int top = 25;
    constexpr int room = 726 - left;
    // A key that is not ASCII shows the longer scan-code help.
    const bool scanMode = !state.keyIsAscii[state.selectedKey];
    const QString help = scanMode ? tr("Use Mouse or <Shift> + <Arrow> to Select Key. Use <ESC> "
                                       "then <Func Key> to Input Function Key Code.")
                                  : tr("Use Mouse or <Shift> + <Arrow> to Select Key.  ");
    const double width = laidOut(help).size().width();
    QPainter& painter = context.painter;
    painter.save();
    painter.translate(left, top);
    if (width > room)
        painter.scale(room / width, 1.0);
    drawText(context, 0, 0, help);
    painter.restore();
}

void LayoutRenderer::drawText(Context& context, int x, int y, const QString& text) const {
    QPainter& painter = context.painter;
    const QStaticText& staticText = laidOut(text);
    // The background is filled first, so text redrawn at the same place covers what was there
    // before. The width is rounded up and the height is one line.
    painter.fillRect(x, y, qCeil(staticText.size().width()), lineHeight, context.textBackground);
    painter.setPen(context.textColor);
    // Static text is drawn from its top, so the ascent is subtracted to land the baseline at y +
    // baseline_.
    painter.drawStaticText(x, y + baseline_ - metrics_.ascent(), staticText);
}

void LayoutRenderer::drawLegendAndStatus(Context& context, const TemplateDocument& doc,
                                         const EditingState& state) const {
    drawText(context, 10, 310, tr("Key Name:"));
    drawText(context, 10, 330, tr("Key content:"));
    drawText(context, 490, 310, tr("Total space left (bytes):"));

    // The labels above use the incoming colour; the values after them are blue.
    context.textColor = blue;
    drawText(context, 80, 310, oemToUnicode(doc.caption()[state.selectedSlot]));
    drawText(context, 280, 310, modeText(state));
    drawText(context, 670, 310, QString::number(doc.spaceLeft()));
}

QString LayoutRenderer::modeText(const EditingState& state) {
    // Scan-code mode takes precedence over decimal display.
    return !state.keyIsAscii[state.selectedKey] ? tr("ScanCode Mode")
           : state.decimalDisplay               ? tr("ASCII Decimal Mode")
                                                : tr("ASCII Mode");
}

QString LayoutRenderer::spaceLeftText(const TemplateDocument& doc) {
    return tr("Total space left (bytes):") + ' ' + QString::number(doc.spaceLeft());
}

QString LayoutRenderer::portText(const TransferStatus& transfer) {
    const QString port =
        transfer.portName == noPortName ? tr("No", "no port") : oemToUnicode(transfer.portName);
    return tr("Port Name: %1").arg(port);
}

std::string LayoutRenderer::contentLine(const TemplateDocument& doc, const EditingState& state) {
    const std::string& text = doc.keyText()[state.selectedKey];
    std::string source;
    int start = 0;
    // The window starts at the caret's index minus its column, so the caret's column on screen
    // matches its place in the text.
    if (!state.decimalDisplay) {
        source = text;
        start = state.caretIndex - state.caretColumn;
    } else if (isAsciiText(text)) {
        source = decimalDisplayForm(text);
        start = state.caretDisplayIndex - state.caretColumn;
    }
    // The start is clamped into the source, and substr takes at most visibleCharacters. With
    // caretIndex 50 and caretColumn 10, the line shows from byte 40.
    const auto from = static_cast<std::size_t>(std::clamp<int>(start, 0, int(source.size())));
    return source.substr(from, visibleCharacters);
}

void LayoutRenderer::drawContentBox(Context& context, const TemplateDocument& doc,
                                    const EditingState& state) const {
    QPainter& painter = context.painter;
    painter.fillRect(rectOf(contentBox), white);
    painter.setPen(blackPen);
    painter.drawRect(rectOf(contentBox).adjusted(0, 0, -1, -1));

    context.textColor = black;
    context.textBackground = white;
    const std::string line = contentLine(doc, state);
    painter.fillRect(contentTextLeft, contentTextTop, cellWidth * int(line.size()), lineHeight,
                     white);
    QString glyphs;
    for (const char c : line)
        glyphs.append(QChar(oemGlyph(contentGlyphByte(static_cast<unsigned char>(c)))));
    if (!line.empty())
        drawGlyphs(painter, glyphs);

    // The caret is a 6-pixel underline under its column's cell.
    const int caretLeft = firstCellX + cellWidth * state.caretColumn;
    painter.setPen(thickPen);
    painter.drawLine(caretLeft, caretLineY, caretLeft + 5, caretLineY);
}

// One glyph per 7-pixel cell of the content line, whatever the font's own advance. The raw
// font is made for the first text: the first frame of an empty key does without it.
void LayoutRenderer::drawGlyphs(QPainter& painter, const QString& glyphs) const {
    if (!rawFont_)
        rawFont_ = QRawFont::fromFont(font_);
    constexpr int left = contentTextLeft;
    constexpr int top = contentTextTop;
    QList<quint32> indexes = rawFont_->glyphIndexesForString(glyphs);
    QList<QPointF> positions;
    // Positions step by cellWidth, not by the font's advances, so each glyph sits in its own cell.
    for (qsizetype i = 0; i < indexes.size(); ++i)
        positions.append(QPointF(left + cellWidth * i, top + baseline_));
    QGlyphRun run;
    run.setRawFont(*rawFont_);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    painter.setPen(black);
    painter.drawGlyphRun(QPointF(0, 0), run);
}

void LayoutRenderer::drawKeyCaps(Context& context, const TemplateDocument& doc,
                                 const EditingState& state) const {
    QPainter& painter = context.painter;
    const KeyLayout& layout = doc.layout();
    const int modelId = doc.modelId();
    // The L-shaped Enter key: its upper part, none on models without one.
    const int enterUpper = modelGeometry(modelId).enterUpperSlot;
    // Only models whose geometry names an upper slot get the L-shaped drawing.
    const bool composite = enterUpper >= 0;
    context.textBackground = background;
    // Label sizes are only measured when labels are shown.
    const int pixels = showLabels_ ? labelPixels(painter, doc) : 0;

    for (int s = 0; s < layout.keyCount(); ++s) {
        const auto [x, y] = layout.slotPos()[s];
        const auto [w, h] = layout.slotSize()[s];
        const bool highlighted = state.slotHighlight[s];

        // The lower Enter slot's top edge starts left of its right end by the model's indent, so
        // it does not cross under the upper part.
        const int topFrom =
            composite && s == enterLowerSlot ? x + w - enterTopIndent(modelId) : x + w;
        // The top and left edges are white and the bottom and right edges black; a highlighted cap
        // has both in the thick black pen.
        painter.setPen(highlighted ? thickPen : whitePen);
        painter.drawPolyline(QPolygon({QPoint(topFrom, y), QPoint(x, y), QPoint(x, y + h)}));

        painter.setPen(highlighted ? thickPen : blackPen);
        // The upper part gets only its right edge, so no line separates it from the lower part.
        if (composite && s == enterUpper)
            painter.drawLine(x + w, y, x + w, y + h);
        else
            painter.drawPolyline(
                QPolygon({QPoint(x + w, y), QPoint(x + w, y + h), QPoint(x, y + h)}));

        const int key = layout.slotKey()[s];
        // Black for blank, blue for defined, green otherwise, as the legend says.
        context.textColor = doc.showsBlank(key) ? black : doc.keyDefined()[key] ? blue : green;
        const std::string& label = doc.label()[key];
        // A non-empty label replaces the caption when labels are shown.
        if (showLabels_ && !label.empty())
            drawCapLabel(context, labelBox(painter, layout, s), QString::fromStdString(label),
                         pixels);
        else
            drawText(context, x + 3, y + 2, oemToUnicode(doc.caption()[s]));
        // Reset to black so later text does not take the cap's colour.
        context.textColor = black;
        if (state.keyDiffers[static_cast<std::size_t>(key)]) {
            painter.setPen(differingPen);
            // The frame lies one pixel outside the cap, drawn with a 2-pixel pen.
            painter.drawRect(x - 1, y - 1, w + 3, h + 3);
        }

        // When the lower part is highlighted, the upper part's edges are drawn thick too, so the
        // whole L shows as selected.
        if (composite && s == enterLowerSlot && highlighted) {
            const auto [ux, uy] = layout.slotPos()[enterUpper];
            const auto [uw, uh] = layout.slotSize()[enterUpper];
            painter.setPen(thickPen);
            painter.drawPolyline(
                QPolygon({QPoint(ux + uw, uy), QPoint(ux, uy), QPoint(ux, uy + uh)}));
            painter.drawLine(ux + uw, uy, ux + uw, uy + uh);
        }
    }
}

void LayoutRenderer::drawKeyboardFrame(Context& context) const {
    QPainter& painter = context.painter;
    painter.setPen(blackPen);
    // A black outline with a white one a pixel up and to the left.
    painter.drawPolygon(
        QPolygon({QPoint(30, 20), QPoint(730, 20), QPoint(730, 300), QPoint(30, 300)}));
    painter.setPen(whitePen);
    painter.drawPolygon(
        QPolygon({QPoint(29, 19), QPoint(729, 19), QPoint(729, 299), QPoint(29, 299)}));
}

void LayoutRenderer::drawTransferTexts(Context& context, const TransferStatus& transfer) const {
    // During a transfer the texts are drawn, and the return skips the blanking below.
    if (transfer.active) {
        drawText(context, 250, 365,
                 transfer.reading ? tr("Reading data from keyboard")
                                  : tr("Writing data into keyboard"));
        drawText(context, 200, 398, tr("Please don't use mouse and/or keyboard!"));
        if (!transfer.percent.empty())
            drawText(context, percentX, percentY, QString::fromStdString(transfer.percent));
        return;
    }
    // Without a transfer, runs of spaces overwrite the transfer texts of earlier frames.
    drawText(context, percentX, percentY, QString(percentCharacters, ' '));
    drawText(context, 250, 365, QString(40, ' '));
    drawText(context, 200, 400, QString(66, ' '));
}

} // namespace vorn
