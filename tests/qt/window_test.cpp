// The windows as the desktop sees them: title-bar buttons, the dialogs' tie to the main window,
// the icon, and a window system that cannot tell where a window is.
#include <QAbstractButton>
#include <QApplication>
#include <QWindow>

#include "platform/qt/app_icon.h"
#include "platform/qt/app_id.h"
#include "qt_session.h"

using namespace zc;
using namespace zc::qt_test;

class WindowTest : public SettingsFixture {
    Q_OBJECT

private slots:
    void theTitleBarsOfferOnlyWhatEachWindowAllows();
    void theProgramsIconShowsInEveryWindowAndTheAboutDialog();
    void withoutKnownPositionsTheStoredPositionStays_data();
    void withoutKnownPositionsTheStoredPositionStays();
    void aStoredPositionAtTheScreensEdgeIsWhereTheWindowStands_data();
    void aStoredPositionAtTheScreensEdgeIsWhereTheWindowStands();
};

void WindowTest::theTitleBarsOfferOnlyWhatEachWindowAllows() {
    Session s;
    // The main window: fixed in size, minimise and close but no maximise.
    const Qt::WindowFlags main = s.view()->shell().windowFlags();
    QCOMPARE(main & Qt::WindowType_Mask, Qt::Window);
    QVERIFY(main & Qt::CustomizeWindowHint);  // only the buttons asked for
    QVERIFY(main & Qt::WindowMinimizeButtonHint);
    QVERIFY(main & Qt::WindowCloseButtonHint);
    QVERIFY(!(main & Qt::WindowMaximizeButtonHint));
    QCOMPARE(s.view()->shell().minimumSize(), s.view()->shell().maximumSize());

    // The dialogs: close only, modal over the main window, kept with it rather than in the task bar.
    const struct {
        const char* page;
        const char* opener;
        const char* dialog;
    } dialogs[] = {
        {"Option0", "AboutButton", "frmAbout"}, {"Option1", "PointX(1)", "Form2"}, {"Option2", "LPointX(1)", "Form3"}};
    for (const auto& d : dialogs) {
        QTest::mouseClick(s.Widget(d.page), Qt::LeftButton);
        QWidget* opener = s.Widget(d.opener);
        if (qobject_cast<QAbstractButton*>(opener) != nullptr)
            QTest::mouseClick(opener, Qt::LeftButton);
        else
            QTest::mouseDClick(opener, Qt::LeftButton);
        WindowView* view = s.Dialog(d.dialog);
        const Qt::WindowFlags flags = view->shell().windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(view->shell().minimumSize(), view->shell().maximumSize());
        QCOMPARE(view->geometry(), view->shell().rect());
        QCOMPARE(view->shell().windowHandle()->transientParent(), s.view()->shell().windowHandle());
        QCOMPARE(view->shell().windowModality(), Qt::WindowModal);
        view->shell().close();
        QVERIFY(s.form.modalDialog() == nullptr);
    }
}

void WindowTest::theProgramsIconShowsInEveryWindowAndTheAboutDialog() {
    const QIcon icon = AppIcon();
    QVERIFY(!icon.isNull());
    // The window sizes only: the desktop's icon theme holds the larger ones.
    const QList<QSize> sizes{{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
    QCOMPARE(icon.availableSizes(), sizes);
    // Each size is its own image, built in pixel for pixel, not a larger one scaled down.
    for (const QSize& size : sizes) {
        const QImage own(QStringLiteral(ZC_ICON_IMAGES "/%1x%1/%2.png").arg(size.width()).arg(QLatin1String(kAppId)));
        QCOMPARE(own.size(), size);
        const QImage::Format format = QImage::Format_ARGB32_Premultiplied;
        QCOMPARE(icon.pixmap(size, 1.0).toImage().convertToFormat(format), own.convertToFormat(format));
    }
    Session s;
    QCOMPARE(s.view()->shell().windowIcon().pixmap(64).toImage(), icon.pixmap(64).toImage());
    // Decoded once: every window holds the same icon.
    QCOMPARE(s.view()->shell().windowIcon().cacheKey(), icon.cacheKey());
    QTest::mouseClick(s.Widget("AboutButton"), Qt::LeftButton);
    WindowView* about = s.Dialog("frmAbout");
    QVERIFY(!about->shell().windowIcon().isNull());

    // picIcon, 480 twips square, shows the icon at its own 32 pixels.
    QWidget* picture = s.Widget("picIcon", about);
    QCOMPARE(picture->size(), QSize(32, 32));
    const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage expected = icon.pixmap(QSize(32, 32), shown.devicePixelRatio())
                                .toImage()
                                .convertToFormat(QImage::Format_ARGB32)
                                .scaled(shown.size());
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor a = shown.pixelColor(x, y);
            const QColor b = expected.pixelColor(x, y);
            if (b.alpha() == 255 &&
                qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) > 24)
                ++differing;
        }
    QVERIFY2(differing < shown.width() * shown.height() / 50, qPrintable(QString::number(differing)));
}

void WindowTest::withoutKnownPositionsTheStoredPositionStays_data() {
    QTest::addColumn<bool>("stored");
    // A position an earlier session stored stays as it was; none stored stays none.
    QTest::newRow("stored before") << true;
    QTest::newRow("never stored") << false;
}

void WindowTest::withoutKnownPositionsTheStoredPositionStays() {
    QFETCH(bool, stored);
    if (stored) {
        Store().setValue(QStringLiteral("Settings/MainLeft"), QStringLiteral("2000"));
        Store().setValue(QStringLiteral("Settings/MainTop"), QStringLiteral("3000"));
    }
    {
        Session s(false);
        // The window is not placed where the store says, and a move is not the model's.
        QVERIFY(s.view()->shell().pos() != QPoint(133, 200));
        const float left = s.form.Left();
        s.view()->shell().move(300, 200);
        QCOMPARE(s.form.Left(), left);
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
        QTest::mouseClick(s.Widget("ExitButton"), Qt::LeftButton);
        QVERIFY(!s.form.loaded());
    }
    QCOMPARE(Store().contains(QStringLiteral("Settings/MainLeft")), stored);
    QCOMPARE(Store().contains(QStringLiteral("Settings/MainTop")), stored);
    if (stored) {
        QCOMPARE(Store().value(QStringLiteral("Settings/MainLeft")).toString(), QStringLiteral("2000"));
        QCOMPARE(Store().value(QStringLiteral("Settings/MainTop")).toString(), QStringLiteral("3000"));
    }
    // Everything else is saved as before.
    QCOMPARE(Store().value(QStringLiteral("Settings/RoundTo")).toString(), QStringLiteral("3"));
    QCOMPARE(Store().value(QStringLiteral("Settings/DecimalSymbol")).toString(), QStringLiteral("."));
}

void WindowTest::aStoredPositionAtTheScreensEdgeIsWhereTheWindowStands_data() {
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QPoint>("place");
    // A new top-level widget stands at 0,0 before it is placed: a place at 0 must still be given
    // to it, or the window manager picks one and the next exit saves that.
    QTest::newRow("the corner") << "0"
                                << "0" << QPoint(0, 0);
    QTest::newRow("the left edge") << "0"
                                   << "3000" << QPoint(0, 200);
    QTest::newRow("the top edge") << "3000"
                                  << "0" << QPoint(200, 0);
}

void WindowTest::aStoredPositionAtTheScreensEdgeIsWhereTheWindowStands() {
    QFETCH(QString, left);
    QFETCH(QString, top);
    QFETCH(QPoint, place);
    Store().setValue(QStringLiteral("Settings/MainLeft"), left);
    Store().setValue(QStringLiteral("Settings/MainTop"), top);
    Store().sync();
    {
        Session s;
        QCOMPARE(s.view()->shell().pos(), place);
        QVERIFY(s.view()->shell().testAttribute(Qt::WA_Moved));
        QTest::mouseClick(s.Widget("ExitButton"), Qt::LeftButton);
    }
    QCOMPARE(Store().value(QStringLiteral("Settings/MainLeft")).toString(), left);
    QCOMPARE(Store().value(QStringLiteral("Settings/MainTop")).toString(), top);
}

QTEST_MAIN(WindowTest)
#include "window_test.moc"
