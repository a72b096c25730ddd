// Tests of the text controls: effect copies and their offsets, turned text, tracing, wrapping.
#include <QTest>

#include "widgets/tgraphiclabel.h"
#include "widgets/tsimplelabel.h"

// Registered so that EffectStyle can be a QTest data column.
Q_DECLARE_METATYPE(plendor::EffectStyle)

namespace plendor {

namespace {

// Crisp glyphs so that every pixel has exactly one of the copies' colours.
QFont crispFont(int pixels) {
    QFont font("DejaVu Sans");
    font.setPixelSize(pixels);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Bounding box and number of the pixels of one colour (or, with any = true, of any ink).
struct Ink {
    QRect box;
    int count = 0;
};
// Every pixel is read. A pixel counts when it equals colour exactly or, with any, when it is not
// fully transparent. Unpainted pixels must therefore have alpha 0.
Ink inkOf(const QImage& image, QRgb colour, bool any = false) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (any ? qAlpha(p) != 0 : p == colour) {
                ink.box |= QRect(x, y, 1, 1);
                ++ink.count;
            }
        }
    }
    return ink;
}

// kText is the label's background colour, which the SunkenShadow text takes in the background
// mode. kFont appears only where the font colour is used.
constexpr QRgb kShadow = 0xff532611, kLight = 0xffcfb341, kText = 0xff000000, kFont = 0xffffffff;

}  // namespace

class LabelsTest : public QObject {
    Q_OBJECT
private slots:
    void titleEffectDrawsThreeCopies_data() {
        QTest::addColumn<int>("angle");
        QTest::newRow("upright") << 0;
        QTest::newRow("reading upwards") << 90;
    }
    void titleEffectDrawsThreeCopies() {
        QFETCH(int, angle);
        TGraphicLabel label;
        label.resize(80, 80);
        label.setFont(crispFont(30));
        label.setCaption("HH");
        label.setFontColor(Qt::white);  // not used: the text takes the background colour
        label.setColor(Qt::black);
        label.setStyle(EffectStyle::SunkenShadow, true);
        label.setShadowColor(QColor(kShadow));
        label.setLightColor(QColor(kLight));
        label.setTracing(1);
        label.setAngle(angle);
        label.setAlignment(Qt::AlignCenter);
        const QImage image = label.buffer();
        // The same image is searched once for each of the three colours of the copies.
        const Ink text = inkOf(image, kText), shadow = inkOf(image, kShadow),
                  light = inkOf(image, kLight);
        QVERIFY(text.count > 50);
        QCOMPARE(inkOf(image, kFont).count, 0);
        // The shadow sticks out 2 up and left, the light 1 down and right, the text stays put.
        QCOMPARE(shadow.box.topLeft(), text.box.topLeft() - QPoint(2, 2));
        QCOMPARE(light.box.bottomRight(), text.box.bottomRight() + QPoint(1, 1));
        // All ink together is exactly the text box grown 2 up and left and 1 down and right. At 90
        // degrees the offsets stay on the screen axes and do not turn with the text.
        QCOMPARE(inkOf(image, 0, true).box, text.box.adjusted(-2, -2, 1, 1));
    }

    void turnedTextReadsUpwards() {
        TGraphicLabel label;
        label.resize(40, 60);
        label.setFont(crispFont(24));
        label.setCaption("L");
        label.setAngle(90);
        label.setAlignment(Qt::AlignCenter);
        const QImage image = label.buffer();
        const QRect box = inkOf(image, kText).box;
        // The stem of the L lies along the bottom, its foot stands up at the right.
        auto rowInk = [&](int y) {
            return inkOf(image.copy(box.left(), y, box.width(), 1), kText).count;
        };
        auto columnInk = [&](int x) {
            return inkOf(image.copy(x, box.top(), 1, box.height()), kText).count;
        };
        // A full bottom row and a full right column match an L given a quarter turn
        // counter-clockwise.
        QCOMPARE(rowInk(box.bottom()), box.width());
        QCOMPARE(columnInk(box.right()), box.height());
        // The top row and the left column hold only the ends of strokes, under half their length.
        QVERIFY(rowInk(box.top()) < box.width() / 2);
        QVERIFY(columnInk(box.left()) < box.height() / 2);
    }

    void styleCopiesInDrawingOrder_data() {
        QTest::addColumn<EffectStyle>("style");
        QTest::addColumn<bool>("inBackground");
        QTest::addColumn<QList<int>>("offsets");
        QTest::addColumn<QList<QRgb>>("colours");
        // The copies are listed in drawing order, with light depth 2 and shadow depth 3. Sunken
        // draws the light copy 2 away and then the text at 0. Raised draws the light at 0 and then
        // the text 2 away. The text is drawn last in every style.
        QTest::newRow("none") << EffectStyle::None << false << QList<int>{0} << QList<QRgb>{kFont};
        QTest::newRow("sunken") << EffectStyle::Sunken << false << QList<int>{2, 0}
                                << QList<QRgb>{kLight, kFont};
        QTest::newRow("raised") << EffectStyle::Raised << false << QList<int>{0, 2}
                                << QList<QRgb>{kLight, kFont};
        QTest::newRow("shadow") << EffectStyle::Shadow << false << QList<int>{3, 0}
                                << QList<QRgb>{kShadow, kFont};
        // With inBackground, the text copy takes the background colour kText in place of the font
        // colour.
        QTest::newRow("raised, background colour")
            << EffectStyle::Raised << true << QList<int>{0, 2} << QList<QRgb>{kLight, kText};
    }
    void styleCopiesInDrawingOrder() {
        QFETCH(EffectStyle, style);
        QFETCH(bool, inBackground);
        QFETCH(QList<int>, offsets);
        QFETCH(QList<QRgb>, colours);
        TEffectLabel label;
        label.setStyle(style, inBackground);
        label.setFontColor(QColor(kFont));
        label.setColor(QColor(kText));
        label.setLightColor(QColor(kLight));
        label.setShadowColor(QColor(kShadow));
        label.setLightDepth(2);
        label.setShadowDepth(3);
        QList<int> gotOffsets;
        QList<QRgb> gotColours;
        for (const EffectCopy& copy : label.copies()) {
            gotOffsets.append(copy.offset);
            gotColours.append(copy.colour.rgba());
        }
        QCOMPARE(gotOffsets, offsets);
        QCOMPARE(gotColours, colours);
    }

    void movedCopiesStayInsideTheLabel() {
        // The rectangle is narrowed by the largest offset: right-aligned raised text ends where
        // plain text ends, and its light copy lies 2 pixels left of and above it.
        auto render = [](EffectStyle style) {
            TEffectLabel label;
            label.resize(60, 40);
            label.setFont(crispFont(24));
            label.setCaption("W");
            label.setFontColor(QColor(kFont));
            label.setLightColor(QColor(kLight));
            label.setStyle(style);
            label.setLightDepth(2);
            label.setAlignment(Qt::AlignRight | Qt::AlignBottom);
            return label.buffer();
        };
        const QImage plain = render(EffectStyle::None), raised = render(EffectStyle::Raised);
        const Ink text = inkOf(raised, kFont);
        // Box and count both match, so the raised text is the same glyph at the same place and is
        // not pushed by its depth.
        QCOMPARE(text.box, inkOf(plain, kFont).box);
        QCOMPARE(text.count, inkOf(plain, kFont).count);
        QCOMPARE(inkOf(raised, kLight).box.topLeft(), text.box.topLeft() - QPoint(2, 2));
    }

    void tracingAddsSpaceAfterEveryCharacter() {
        auto stems = [](int tracing) {
            TGraphicLabel label;
            label.resize(100, 30);
            label.setFont(crispFont(20));
            label.setCaption("III");
            label.setTracing(tracing);
            const QImage image = label.buffer();
            QList<int> starts;  // first column of each run of inked columns
            bool inStem = false;
            for (int x = 0; x < image.width(); ++x) {
                // A column counts as inked when it holds any text pixel. A stem starts where ink
                // follows a blank column.
                const bool ink = inkOf(image.copy(x, 0, 1, image.height()), kText).count > 0;
                if (ink && !inStem) {
                    starts.append(x);
                }
                inStem = ink;
            }
            return starts;
        };
        const QList<int> plain = stems(0), traced = stems(4);
        QCOMPARE(plain.size(), 3);
        QCOMPARE(traced.size(), 3);
        // The first stem does not move, because tracing adds space only after characters. Each of
        // the two gaps grows by exactly the tracing of 4.
        QCOMPARE(traced[0], plain[0]);
        QCOMPARE(traced[1] - traced[0], plain[1] - plain[0] + 4);
        QCOMPARE(traced[2] - traced[1], plain[2] - plain[1] + 4);
    }

    void simpleLabelCentresItsBlockOfLines() {
        TSimpleLabel label;
        label.resize(288, 67);
        label.setFont(crispFont(16));
        label.setFontColor(Qt::white);
        // A lone \r breaks the line.
        label.setCaption("Do you really\rwant to go?");
        const QRect twoLines = inkOf(label.buffer(), kFont).box;
        const int lineHeight = QFontMetrics(crispFont(16)).height();
        // Being taller than one line proves the break happened. A centre within a few pixels of
        // (144, 33), half of 288x67, shows the two-line block is centred.
        QVERIFY(twoLines.height() > lineHeight);
        QVERIFY(qAbs(twoLines.center().x() - 144) <= 2);
        QVERIFY(qAbs(twoLines.center().y() - 33) <= 3);

        label.setCaption("Do you really\r\nwant to go?");
        // \r\n gives the same box as \r alone, so it counts as one break, not two.
        QCOMPARE(inkOf(label.buffer(), kFont).box, twoLines);
    }

    void simpleLabelWrapsWordsAndExpandsTabs() {
        TSimpleLabel label;
        label.resize(120, 80);
        label.setFont(crispFont(16));
        label.setFontColor(Qt::white);
        label.setCaption("many words that never fit on one line");
        const QRect wrapped = inkOf(label.buffer(), kFont).box;
        // Being more than two line heights tall means the text wrapped into at least three lines
        // inside 120 pixels.
        QVERIFY(wrapped.height() > 2 * QFontMetrics(crispFont(16)).height());
        QVERIFY(wrapped.left() >= 0 && wrapped.right() < 120);

        label.setCaption("A B");
        const int spaced = inkOf(label.buffer(), kFont).box.width();
        label.setCaption("A\tB");
        // A tab widens the gap by more than 10 pixels over a space, so it is expanded rather than
        // drawn as a single space.
        QVERIFY(inkOf(label.buffer(), kFont).box.width() > spaced + 10);
    }
};

}  // namespace plendor

QTEST_MAIN(plendor::LabelsTest)
#include "labels_test.moc"
