// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/clickabletext.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Sends a mouse event straight to the field, at a position in its own
// coordinates (outside its rectangle too, as a drag with the button held does).
void send(QWidget *field, QEvent::Type type, QPoint position, Qt::MouseButtons held)
{
    // A move changes no button, so it names none; the buttons still down travel in `held`. A
    // release is the reverse: it names the left button while `held` is already empty.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // The event wants the same point three times: in the field, in its window and on the screen.
    // Mapping both from `position` keeps them in agreement, also for points beyond the field's
    // edge.
    QMouseEvent event(type, position, field->mapTo(field->window(), position), field->mapToGlobal(position), button,
                      held, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &event);
}

// Any kind other than "blue" gives an orange field. The field has two owners, the returned pointer
// and `parent`, so callers declare the window first: the field then goes first and takes itself
// off the window's list of children.
std::unique_ptr<ClickableText> makeField(const QString &kind, const QString &text, QWidget *parent)
{
    std::unique_ptr<ClickableText> field;
    if (kind == QLatin1String("blue"))
        field = std::make_unique<ClickableTextBlue>(parent);
    else
        field = std::make_unique<ClickableTextOrange>(parent);
    field->setText(text);
    // Local x runs from 0 to 199 and y from 0 to 19. Local (5,5) is (15,15) in the window, the
    // pair of points the hover events below are built with.
    field->setGeometry(10, 10, 200, 20);
    return field;
}

// The colour of a field at rest: its window's text colour.
QColor restColor(const QWidget *field)
{
    // Read from the parent, so that the expected colour does not come from the field under test.
    // The field must have a parent.
    return field->parentWidget()->palette().color(QPalette::WindowText);
}

} // namespace

// QtTest runs the private slots in the order declared, and a slot whose name ends in _data fills
// the rows for the test it is named after. Each test builds its own window and field, so none
// depends on what an earlier one left behind.
class TestClickableText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colours();
    void hover_data();
    void hover();
    void press_data();
    void press();
    void staysBlackAfterAClickUntilTheNextEntry();
    void followsADarkWindowAtRest();
    void highlightReadsOnADarkWindow_data();
    void highlightReadsOnADarkWindow();
    void clicksThroughTheWindowSystem();
};

void TestClickableText::colours()
{
    QWidget window;
    ClickableTextBlue blue(&window);
    ClickableTextOrange orange(&window);
    // QColor compares its stored 16-bit components, so the expected value is built from the same
    // fractions: 0.75 is stored as 49151, while an 8-bit 191 would be stored as 49087 and differ.
    QCOMPARE(blue.highlightColor(), QColor::fromRgbF(0.0f, 0.0f, 0.75f, 1.0f));
    QCOMPARE(orange.highlightColor(), QColor::fromRgbF(0.7f, 0.2f, 0.0f, 1.0f));
    // No palette is set in this test, so black is the text colour of a default window. The tests
    // below compare with restColor() or set a palette of their own.
    QCOMPARE(blue.textColor(), QColor(Qt::black));
    QCOMPARE(orange.textColor(), QColor(Qt::black));
    QCOMPARE(blue.cursor().shape(), Qt::PointingHandCursor);
    // Selecting text with the mouse uses the same press and drag that the field has to follow as a
    // click.
    QVERIFY(!(blue.textInteractionFlags() & Qt::TextSelectableByMouse));
}

void TestClickableText::hover_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("blue") << "blue";
    QTest::newRow("orange") << "orange";
}

void TestClickableText::hover()
{
    QFETCH(QString, kind);
    QWidget window;
    const auto field = makeField(kind, QStringLiteral("https://www.swpc.noaa.gov"), &window);

    // Sent straight to the field, so the window need not be shown and the real pointer plays no
    // part. The points are local, in the window and on the screen.
    QEnterEvent enter(QPointF(5, 5), QPointF(15, 15), field->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(field.get(), &enter);
    QCOMPARE(field->textColor(), field->highlightColor());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(field.get(), &leave);
    QCOMPARE(field->textColor(), restColor(field.get()));
}

void TestClickableText::press_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    // Each step: p (press), m (drag) or r (release), then x,y in the field's coordinates (200 x 20).
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("clicks");

    const QString link = QStringLiteral("https://sdo.gsfc.nasa.gov/data/");
    // Five sequences for each kind, with the kind in the row's name to keep the names apart, and
    // two rows for empty text after the loop: 12 in all.
    for (const QString &kind : {QStringLiteral("blue"), QStringLiteral("orange")}) {
        const QByteArray tag = kind.toLatin1() + ": ";
        QTest::newRow(tag + "press and release inside") << kind << link << QStringList{"p 5,5", "r 6,6"} << 1;
        // The first move is already outside: y 40 lies below a field 20 high. The release at x 300
        // is outside too, so the press comes to nothing.
        QTest::newRow(tag + "drag out, release outside")
            << kind << link << QStringList{"p 5,5", "m 100,40", "m 300,50", "r 300,50"} << 0;
        // Where the button comes up decides, not the way there: x 250 is outside, x 150 is inside
        // again, and the click counts.
        QTest::newRow(tag + "drag out and back in")
            << kind << link << QStringList{"p 5,5", "m 250,10", "m 150,10", "r 150,10"} << 1;
        // The boundary case: in a field 200 wide the last column is 199, so x 200 is the first one
        // outside.
        QTest::newRow(tag + "release just outside") << kind << link << QStringList{"p 5,5", "r 200,10"} << 0;
        QTest::newRow(tag + "two clicks") << kind << link << QStringList{"p 5,5", "r 5,5", "p 9,9", "r 9,9"} << 2;
    }
    // Empty text is where the two kinds differ. The flag `ignored` in press() encodes the same
    // rule and has to change together with these two rows.
    QTest::newRow("blue: empty text ignores presses") << "blue" << QString() << QStringList{"p 5,5", "r 5,5"} << 0;
    QTest::newRow("orange: empty text still clicks") << "orange" << QString() << QStringList{"p 5,5", "r 5,5"} << 1;
}

void TestClickableText::press()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QStringList, steps);
    QFETCH(int, clicks);

    QWidget window;
    // Large enough that the points outside the field still lie in the window: local (300,50) is
    // (310,60) there.
    window.resize(400, 100);
    const auto field = makeField(kind, text, &window);
    QSignalSpy clicked(field.get(), &ClickableText::clicked);

    const bool ignored = kind == QLatin1String("blue") && text.isEmpty();
    for (const QString &step : steps) {
        // The text after the letter and the space is split at the comma: "m 100,40" gives
        // "100,40", then x 100 and y 40.
        const QStringList xy = step.mid(2).split(',');
        const QPoint position(xy.at(0).toInt(), xy.at(1).toInt());
        switch (step.at(0).toLatin1()) {
        case 'p':
            send(field.get(), QEvent::MouseButtonPress, position, Qt::LeftButton);
            // A press highlights and is tracked, unless the field ignores it.
            QCOMPARE(field->beingClicked(), !ignored);
            QCOMPARE(field->textColor(), ignored ? restColor(field.get()) : field->highlightColor());
            break;
        case 'm':
            send(field.get(), QEvent::MouseMove, position, Qt::LeftButton);
            // Holds for each move in the rows, also the one back inside at 150,10: once the drag
            // has left, the highlight does not return while the button is down, though a release
            // there still clicks.
            QCOMPARE(field->textColor(), restColor(field.get()));
            break;
        case 'r':
            send(field.get(), QEvent::MouseButtonRelease, position, Qt::NoButton);
            // A release ends the tracking whether or not it counted as a click, and also when the
            // press had been ignored.
            QVERIFY(!field->beingClicked());
            // Also for a release inside, where the pointer is still over the field.
            QCOMPARE(field->textColor(), restColor(field.get()));
            break;
        }
    }
    QCOMPARE(clicked.count(), clicks);
    // A flag and not a count: the "two clicks" row expects two signals but the same true as a
    // single click.
    QCOMPARE(field->beenClicked(), clicks > 0);
}

void TestClickableText::staysBlackAfterAClickUntilTheNextEntry()
{
    QWidget window;
    const auto field = makeField(QStringLiteral("blue"), QStringLiteral("https://www.swpc.noaa.gov"), &window);
    QEnterEvent enter(QPointF(5, 5), QPointF(15, 15), field->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(field.get(), &enter);
    send(field.get(), QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
    send(field.get(), QEvent::MouseButtonRelease, QPoint(5, 5), Qt::NoButton);
    QVERIFY(field->beenClicked());
    QCOMPARE(field->textColor(), restColor(field.get()));
    // No button is held: the pointer merely moves on over the field it has just clicked, which
    // must not bring the highlight back. That takes a leave and a new entry, sent below.
    send(field.get(), QEvent::MouseMove, QPoint(8, 8), Qt::NoButton);
    QCOMPARE(field->textColor(), restColor(field.get()));

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(field.get(), &leave);
    // The same event object can be sent twice, since sendEvent() does not take ownership of it.
    QCoreApplication::sendEvent(field.get(), &enter);
    QCOMPARE(field->textColor(), field->highlightColor());
    // beenClicked is never cleared.
    QVERIFY(field->beenClicked());
}

// On a dark desktop a black rest colour would not read: the field takes its
// window's light text colour at rest, also after a hover.
void TestClickableText::followsADarkWindowAtRest()
{
    QWidget window;
    QPalette dark = window.palette();
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    // Set before the field is made, so the field meets the dark colours from the start. The change
    // to a living field is tested at the end.
    window.setPalette(dark);
    const auto field = makeField(QStringLiteral("blue"), QStringLiteral("https://www.swpc.noaa.gov"), &window);
    QCOMPARE(field->textColor(), QColor(230, 230, 230));

    QEnterEvent enter(QPointF(5, 5), QPointF(15, 15), field->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(field.get(), &enter);
    QCOMPARE(field->textColor(), field->highlightColor());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(field.get(), &leave);
    QCOMPARE(field->textColor(), QColor(230, 230, 230));

    // A change of the desktop's colours reaches a field at rest.
    dark.setColor(QPalette::WindowText, QColor(200, 220, 200));
    window.setPalette(dark);
    // setPalette() passes the change on to child widgets before it returns, so the colour can be
    // checked without running the event loop.
    QCOMPARE(field->textColor(), QColor(200, 220, 200));
}

// The contrast of two colours as the web's accessibility guidelines measure it.
static qreal contrastRatio(const QColor &one, const QColor &other)
{
    // Relative luminance, from 0 for black to 1 for white: each component is converted from its
    // sRGB value to linear light, then weighted by how bright the eye sees it. The three weights
    // add up to 1.
    auto luminance = [](const QColor &colour) {
        auto linear = [](qreal c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    };
    const qreal a = luminance(one);
    const qreal b = luminance(other);
    // The lighter colour goes on top, so the order of the arguments does not matter. The result
    // runs from 1 for equal colours to 1.05 / 0.05 = 21 for black on white.
    return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
}

void TestClickableText::highlightReadsOnADarkWindow_data()
{
    QTest::addColumn<QString>("kind");
    // The field's colour is given as a constant, because the colour it shows depends on the
    // window's palette.
    QTest::addColumn<QColor>("own");
    QTest::newRow("blue") << "blue" << QColor::fromRgbF(0.0f, 0.0f, 0.75f, 1.0f);
    QTest::newRow("orange") << "orange" << QColor::fromRgbF(0.7f, 0.2f, 0.0f, 1.0f);
}

// The dark blue and the dark orange barely show on a dark window: while the
// pointer is over the field its text is the same hue, light enough to read.
void TestClickableText::highlightReadsOnADarkWindow()
{
    QFETCH(QString, kind);
    QFETCH(QColor, own);
    QWidget window;
    QPalette dark = window.palette();
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    window.setPalette(dark);
    const auto field = makeField(kind, QStringLiteral("https://www.swpc.noaa.gov"), &window);
    // Makes sure the case is a real one: if the own colour were readable here, the check below
    // would pass without any lightening. Against this window the blue reaches about 1.15 and the
    // orange about 2.2.
    QVERIFY(contrastRatio(own, dark.color(QPalette::Window)) < 3.0);

    QEnterEvent enter(QPointF(5, 5), QPointF(15, 15), field->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(field.get(), &enter);
    const QColor shown = field->textColor();
    // The window's luminance is about 0.026, so 4.5 asks for a text luminance of about 0.29. The
    // orange itself has about 0.12, the blue about 0.04.
    QVERIFY2(contrastRatio(shown, dark.color(QPalette::Window)) >= 4.5, qPrintable(shown.name()));
    // In degrees, with room for rounding; blue is at 240, the orange at about 17. A grey or white
    // text fails as well, since hslHue() gives -1 for a colour without a hue.
    QVERIFY(qAbs(shown.hslHue() - own.hslHue()) <= 2);

    // On a light window the field's own colour reads and is shown as it is.
    window.setPalette(QPalette(QColor(239, 239, 239)));
    // The pointer leaves and enters again, so the colour checked is the one chosen on an entry
    // over the light window. There the orange has a contrast of about 5.4 and the blue about 10.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(field.get(), &leave);
    QCoreApplication::sendEvent(field.get(), &enter);
    QCOMPARE(field->textColor(), own);
}

// The same presses through QTest's own mouse events.
void TestClickableText::clicksThroughTheWindowSystem()
{
    QWidget window;
    window.resize(400, 100);
    const auto field = makeField(QStringLiteral("blue"), QStringLiteral("https://www.swpc.noaa.gov"), &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(field.get(), &ClickableText::clicked);

    QTest::mouseClick(field.get(), Qt::LeftButton, {}, QPoint(20, 10));
    QCOMPARE(clicked.count(), 1);

    // Press and release are sent apart, so that the state between them can be seen. The release is
    // outside the field, and the count stays at the one click from before.
    QTest::mousePress(field.get(), Qt::LeftButton, {}, QPoint(40, 10));
    QVERIFY(field->beingClicked());
    QTest::mouseRelease(field.get(), Qt::LeftButton, {}, QPoint(300, 80));
    QVERIFY(!field->beingClicked());
    QCOMPARE(clicked.count(), 1);
}

// Supplies main() with an application object. The moc file is included below because a class with
// Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestClickableText)
#include "test_clickabletext.moc"
