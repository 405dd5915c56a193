// The help window's place and size on a desktop whose window manager frames it: the stored values are the outer
// frame's, kept across openings, and values out of reach are brought back onto the screen.
#include "Desktop.h"
#include "HelpWindowSteps.h"
#include "ScreenFixture.h"

#include "screens/tutorial/TutorialPlacement.h"
#include "screens/tutorial/UnitDOC.h"

#include <QFile>
#include <QScreen>
#include <QWindow>
#include <QtTest>

namespace {
// The whole file as it must read after openings that leave the window alone: a two-line header,
// then top 200, left 300, height 272 and width 513, each line ended by CRLF; as a frame this is
// QRect(300, 200, 513, 272), with left as x and top as y.
const QByteArray Defaults = "POSICAO E FORMATO DO TUTORIAL\r\n=============================\r\n"
                            "MARGEM SUPERIOR.......: 200\r\nMARGEM ESQUERDA.......: 300\r\n"
                            "ALTURA................: 272\r\nLARGURA...............: 513\r\n";

// Reads the placement file in one go. A file that cannot be opened yields the text "<no file>", so
// a failed comparison shows that the file is absent rather than an empty value.
QByteArray placementFile() {
    QFile file(TutorialPlacement::localPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

// The rectangle that includes the window manager's decorations, which is what the stored values
// describe; it needs the native window, so it is only read while the window is shown.
QRect outerFrame(const TForm2& window) {
    return window.windowHandle()->frameGeometry();
}
} // namespace

class HelpWindowPlacementTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ScreenFixture> screen;

private slots:
    void init() {
        screen = std::make_unique<ScreenFixture>();
        screen->startLoggedIn();
    }
    void cleanup() { screen.reset(); }

    void tenOpeningsLeaveThePlacementAsItWas() {
        // Each of the ten rounds checks both the frame and the file, so a placement that drifts by
        // the frame's thickness on each save is caught.
        for (int opening = 1; opening <= 10; ++opening) {
            HelpWindowSteps::open([](TForm2& window) {
                QTRY_COMPARE(outerFrame(window), QRect(300, 200, 513, 272));
                QVERIFY(window.geometry() != outerFrame(window)); // framed by the window manager
            });
            QCOMPARE(placementFile(), Defaults);
        }
    }

    void aWindowMovedAndClosedReopensWhereItWas() {
        HelpWindowSteps::open([](TForm2& window) {
            QTRY_COMPARE(outerFrame(window), QRect(300, 200, 513, 272));
            // A point on the title bar. x 400 lies inside the frame's 300 to 813, and y sits
            // halfway between the frame's top 200 and the client area's top; with the client area
            // at 228, y is 214.
            const QPoint titleBar(400, 200 + (window.geometry().top() - 200) / 2);
            Desktop::drag(titleBar, titleBar + QPoint(150, 100));
            // Dragging 150 right and 100 down moves the frame from 300,200 to 450,300 with its
            // size unchanged.
            QTRY_COMPARE(outerFrame(window), QRect(450, 300, 513, 272));
        });
        // Top is written before left, so the moved frame reads 300 and then 450.
        QVERIFY(placementFile().contains("MARGEM SUPERIOR.......: 300\r\nMARGEM ESQUERDA.......: 450\r\n"));
        HelpWindowSteps::open([](TForm2& window) { QTRY_COMPARE(outerFrame(window), QRect(450, 300, 513, 272)); });
    }

    void valuesOutOfReachGiveAReachableWindow_data() {
        QTest::addColumn<QList<qint64>>("values"); // top, left, height, width
        QTest::newRow("negative") << QList<qint64>{-500, -800, 272, 513};
        QTest::newRow("32-bit extremes") << QList<qint64>{-2147483648LL, 2147483647, 2147483647, -2147483648LL};
        QTest::newRow("larger than the screen") << QList<qint64>{0, 0, 32767, 32767};
        QTest::newRow("no size") << QList<qint64>{200, 300, 0, 0};
        QTest::newRow("beyond the right and bottom") << QList<qint64>{5000, 9000, 272, 513};
    }
    void valuesOutOfReachGiveAReachableWindow() {
        QFETCH(QList<qint64>, values);
        QFile file(TutorialPlacement::localPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is written without its header, so the header checked at the end shows that the
        // placement was stored anew.
        file.write("MARGEM SUPERIOR.......: " + QByteArray::number(values[0]) + "\r\nMARGEM ESQUERDA.......: " +
                   QByteArray::number(values[1]) + "\r\nALTURA................: " + QByteArray::number(values[2]) +
                   "\r\nLARGURA...............: " + QByteArray::number(values[3]) + "\r\n");
        file.close();
        HelpWindowSteps::open([](TForm2& window) {
            const QRect screenArea = window.screen()->availableGeometry();
            // Retried until the whole frame lies within the screen's available area and is at
            // least the minimum size; on failure the message gives the frame as x,y wxh.
            QTRY_VERIFY2(screenArea.contains(outerFrame(window)) &&
                             outerFrame(window).width() >= TutorialPlacement::MinimumWidth &&
                             outerFrame(window).height() >= TutorialPlacement::MinimumHeight,
                         qPrintable(QStringLiteral("%1,%2 %3x%4")
                                        .arg(outerFrame(window).x())
                                        .arg(outerFrame(window).y())
                                        .arg(outerFrame(window).width())
                                        .arg(outerFrame(window).height())));
            // the title bar can be taken with the mouse (towards the middle: the screen's edges hold windows back)
            const QRect before = outerFrame(window);
            const QPoint titleBar(before.center().x(), before.top() + (window.geometry().top() - before.top()) / 2);
            const QPoint middle = screenArea.center();
            // For a frame at the top left, the screen's middle lies below and to the right of the
            // title bar, so the drag goes 60 right and 60 down.
            Desktop::drag(titleBar, titleBar + QPoint(middle.x() > titleBar.x() ? 60 : -60,
                                                      middle.y() > titleBar.y() ? 60 : -60));
            // Only movement is asked for, not an exact spot, because a window near an edge can be
            // stopped short.
            QTRY_VERIFY(outerFrame(window) != before);
        });
        QVERIFY(placementFile().startsWith("POSICAO E FORMATO DO TUTORIAL"));
    }
};

int main(int argc, char** argv) {
    return Desktop::runTests<HelpWindowPlacementTest>(argc, argv);
}

#include "HelpWindowPlacementTest.moc"
