// Draws the infographic of the introduction page and saves it as a JPEG; or writes the JPEG as the
// introduction page shows it in its box at a device pixel ratio of 1: its rows of red, green and
// blue bytes, top to bottom, with nothing around them, which the program maps without decoding.
// Usage: infografica <output.jpg>
//        infografica --scaled <input.jpg> <width>x<height> <output.rgb>
// Both pictures are committed in assets/; run this tool only to redraw them.

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <array>

namespace {

// The size drawInfographic paints at; every coordinate in the drawing functions is absolute within
// these 768 by 582 pixels.
constexpr int pictureWidth = 768;
constexpr int pictureHeight = 582;
constexpr int jpegQuality = 90;

const QColor ink(0x1a, 0x1a, 0x1a);
const QColor softInk(0x55, 0x55, 0x55);
const QColor orange(0xf2, 0x8c, 0x1c);
const QColor hatchLine(0xc8, 0xc8, 0xc8);
const QColor trackBackground(0xf4, 0xf4, 0xf4);
const QColor bandGrey(0xe6, 0xe6, 0xe6);
const QColor figureRed(0xd0, 0x10, 0x10);

// One row of the brackets table: the range as shown and the rate that drawRateBar turns into a bar
// length.
struct BracketRow {
    QString range;
    int ratePercent;
};

const std::array<BracketRow, 3> bracketRows{{
    {QStringLiteral("fino a 28.000"), 23},
    {QStringLiteral("da 28.000 a 50.000"), 35},
    {QStringLiteral("oltre 50.000"), 43},
}};

struct FigureBox {
    QString title;
    QString figure;
    QStringList caption;
};

// Placed left to right in the bottom band; each caption entry is drawn as its own line of text.
const std::array<FigureBox, 2> figureBoxes{{
    {QStringLiteral("NO TAX AREA"), QStringLiteral("8.500 €"),
     {QStringLiteral("per i lavoratori dipendenti,"),
      QStringLiteral("ora uguale a quella dei pensionati")}},
    {QStringLiteral("TAGLIO DELLE DETRAZIONI"), QStringLiteral("260 €"),
     {QStringLiteral("in meno per chi ha un reddito"),
      QStringLiteral("complessivo oltre 50.000 euro")}},
}};

// Open Sans first; Liberation Sans keeps the metrics close where it is missing.
QFont sansFont(int pixelSize, QFont::Weight weight)
{
    QFont font;
    font.setFamilies({QStringLiteral("Open Sans"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void drawHeadline(QPainter& painter)
{
    painter.setPen(ink);
    painter.setFont(sansFont(46, QFont::ExtraBold));
    painter.drawText(QRect(0, 14, pictureWidth, 62), Qt::AlignCenter,
                     QStringLiteral("NUOVA IRPEF 2024"));

    // An orange rule 120 pixels wide centred under the headline, from x 324 to 444.
    painter.fillRect(QRect(pictureWidth / 2 - 60, 80, 120, 5), orange);

    painter.setPen(softInk);
    painter.setFont(sansFont(19, QFont::Normal));
    painter.drawText(QRect(0, 92, pictureWidth, 30), Qt::AlignCenter,
                     QStringLiteral("Nel 2024 solo gli scaglioni di reddito scendono da quattro a tre"));
}

constexpr int rangeLeft = 48;
constexpr int rateLeft = 330;
constexpr int rateWidth = 80;
constexpr int trackLeft = 420;
constexpr int trackWidth = 300;
constexpr int trackHeight = 30;
constexpr int firstRowTop = 192;
// Rows start at y 192, 250 and 308, so the last track ends at 338, clear of the band at 372.
constexpr int rowPitch = 58;
// A full track stands for 50 %, so the three bars keep the proportions of their rates.
constexpr int fullTrackPercent = 50;

void drawColumnHeads(QPainter& painter)
{
    painter.setPen(ink);
    painter.setFont(sansFont(15, QFont::Bold));
    painter.drawText(QRect(rangeLeft, 146, 260, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("SCAGLIONI DI REDDITO (euro)"));
    // The rates' head spans from rateLeft to the right end of the tracks, 390 pixels; the rule
    // under both heads runs 672 pixels, from x 48 to 720.
    painter.drawText(QRect(rateLeft, 146, trackLeft + trackWidth - rateLeft, 24),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ALIQUOTE"));
    painter.fillRect(QRect(rangeLeft, 174, trackLeft + trackWidth - rangeLeft, 2), ink);
}

void drawRateBar(QPainter& painter, const QRect& track, int ratePercent)
{
    painter.fillRect(track, trackBackground);
    painter.save();
    painter.setClipRect(track);
    painter.setPen(QPen(hatchLine, 2));
    for (int x = track.left() - track.height(); x < track.right(); x += 8)
        painter.drawLine(x, track.bottom(), x + track.height(), track.top());
    painter.restore();

    // Integer arithmetic truncates: over 300 pixels, 23 %, 35 % and 43 % fill 138, 210 and 258.
    const int filled = track.width() * ratePercent / fullTrackPercent;
    painter.fillRect(QRect(track.left(), track.top(), filled, track.height()), orange);
    painter.setPen(QPen(hatchLine, 1));
    painter.setBrush(Qt::NoBrush);
    // A 1-pixel pen draws a QRect one pixel wider and taller than its size, so the shrink keeps
    // the outline on the track's own pixels; drawn after the fill, it also shows over the orange.
    painter.drawRect(track.adjusted(0, 0, -1, -1));
}

void drawBracketRows(QPainter& painter)
{
    int top = firstRowTop;
    for (const BracketRow& row : bracketRows) {
        painter.setPen(ink);
        painter.setFont(sansFont(21, QFont::DemiBold));
        painter.drawText(QRect(rangeLeft, top, rateLeft - rangeLeft, trackHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, row.range);

        painter.setFont(sansFont(24, QFont::ExtraBold));
        painter.drawText(QRect(rateLeft, top, rateWidth, trackHeight),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("%1 %").arg(row.ratePercent));

        drawRateBar(painter, QRect(trackLeft, top, trackWidth, trackHeight), row.ratePercent);
        top += rowPitch;
    }
}

constexpr int bandTop = 372;
constexpr int boxMargin = 18;
constexpr int boxGap = 24;

void drawFigureBox(QPainter& painter, const QRect& box, const FigureBox& content)
{
    QPainterPath outline;
    outline.addRoundedRect(QRectF(box), 10, 10);
    painter.fillPath(outline, Qt::white);
    painter.setPen(QPen(QColor(0xc4, 0xc4, 0xc4), 1));
    painter.drawPath(outline);
    // The orange rule sits between the title, 12 to 42 pixels below the top, and the figure, 52 to
    // 118.
    painter.fillRect(QRect(box.left() + 20, box.top() + 46, box.width() - 40, 3), orange);

    painter.setPen(ink);
    painter.setFont(sansFont(17, QFont::Bold));
    painter.drawText(QRect(box.left(), box.top() + 12, box.width(), 30), Qt::AlignCenter,
                     content.title);

    painter.setPen(figureRed);
    painter.setFont(sansFont(50, QFont::ExtraBold));
    painter.drawText(QRect(box.left(), box.top() + 52, box.width(), 66), Qt::AlignCenter,
                     content.figure);

    painter.setPen(ink);
    painter.setFont(sansFont(15, QFont::Normal));
    // Caption lines start 124 below the top, 21 apart in 22-pixel rows; two lines end at 167,
    // inside the 174-pixel box.
    int lineTop = box.top() + 124;
    for (const QString& line : content.caption) {
        painter.drawText(QRect(box.left(), lineTop, box.width(), 22), Qt::AlignCenter, line);
        lineTop += 21;
    }
}

void drawBottomBand(QPainter& painter)
{
    painter.fillRect(QRect(0, bandTop, pictureWidth, pictureHeight - bandTop), bandGrey);
    // Twice boxMargin at each outer edge and boxGap between: (768 − 72 − 24) / 2 = 336 wide, at x
    // 36 and 396, so the right box ends at 732, 36 from the edge; the height is 582 − 372 − 36 =
    // 174.
    const int boxWidth = (pictureWidth - 4 * boxMargin - boxGap) / 2;
    const int boxHeight = pictureHeight - bandTop - 2 * boxMargin;
    int left = 2 * boxMargin;
    for (const FigureBox& content : figureBoxes) {
        drawFigureBox(painter, QRect(left, bandTop + boxMargin, boxWidth, boxHeight), content);
        left += boxWidth + boxGap;
    }
}

QImage drawInfographic()
{
    // No alpha channel is needed, as the picture is saved as a JPEG; the white fill is its
    // background.
    QImage picture(pictureWidth, pictureHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawHeadline(painter);
    drawColumnHeads(painter);
    drawBracketRows(painter);
    drawBottomBand(painter);
    return picture;
}

} // namespace

int main(int argc, char* argv[])
{
    // The tool never shows a window; fonts still need a GUI platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Created before any drawing, as fonts and painting on images need the application object.
    QGuiApplication app(argc, argv);

    QTextStream errors(stderr);
    const QStringList arguments = QGuiApplication::arguments();
    // Only five arguments with --scaled first select this mode; anything else but a single output
    // path gets the usage message.
    if (arguments.size() == 5 && arguments.at(1) == QLatin1String("--scaled")) {
        // As a label with scaled contents draws it: the decoded picture, smoothly scaled to the box.
        const QStringList box = arguments.at(3).split(u'x');
        const QImage picture(arguments.at(2));
        if (picture.isNull() || box.size() != 2) {
            errors << "cannot read " << arguments.at(2) << " or the size " << arguments.at(3) << '\n';
            return 1;
        }
        // IgnoreAspectRatio stretches to exactly the given box, and RGB888 stores three bytes per
        // pixel with no alpha.
        const QImage scaled = picture
                                  .scaled(QSize(box.at(0).toInt(), box.at(1).toInt()), Qt::IgnoreAspectRatio,
                                          Qt::SmoothTransformation)
                                  .convertToFormat(QImage::Format_RGB888);
        QFile output(arguments.at(4));
        bool written = output.open(QIODevice::WriteOnly);
        // QImage pads each row to a multiple of 4 bytes, so only width × 3 bytes of each row are
        // written: at 641 pixels that is 1923 of 1924, and 335 rows make the 644,205 bytes that
        // readyScaledThere expects.
        for (int row = 0; written && row < scaled.height(); ++row)
            written = output.write(reinterpret_cast<const char*>(scaled.constScanLine(row)), scaled.width() * 3) ==
                      scaled.width() * 3;
        // A failed open or any short write gives exit code 1.
        if (!written) {
            errors << "cannot write " << arguments.at(4) << '\n';
            return 1;
        }
        return 0;
    }
    if (arguments.size() != 2) {
        errors << "usage: infografica <output.jpg>\n"
                  "       infografica --scaled <input.jpg> <width>x<height> <output.rgb>\n";
        // Exit code 2 marks wrong usage, 1 a failed read or write.
        return 2;
    }
    const QString outputPath = arguments.at(1);
    // Naming "JPG" fixes the format whatever suffix the output path has.
    if (!drawInfographic().save(outputPath, "JPG", jpegQuality)) {
        errors << "cannot write " << outputPath << '\n';
        return 1;
    }
    return 0;
}
