// The first start in the machine's own locale, as the desktop reports it: ctest runs this under
// ar_EG and fa_IR, whose decimal separator is U+066B (two bytes in UTF-8), and under the C locale.
#include <QLineEdit>
#include <QLocale>

#include "qt_session.h"

using namespace zc;
using namespace zc::qt_test;

class SystemLocaleTest : public SettingsFixture {
    Q_OBJECT

private slots:
    void theDecimalKeyTypesWhatCalculateReads();
};

void SystemLocaleTest::theDecimalKeyTypesWhatCalculateReads() {
    const QString wanted = qEnvironmentVariable("LC_ALL");
    if (!wanted.isEmpty()) QCOMPARE(QLocale::system().name(), wanted.section(QLatin1Char('.'), 0, 0));
    Session s(true, std::nullopt);
    const QString decimal = QLocale::system().decimalPoint();
    QCOMPARE(Q(s.form.DecimalSymbol.Text()), decimal);
    QVERIFY(Q(s.form.DigitGroupingSymbol.Text()) != decimal);

    // The point key types the decimal symbol, and Calculate reads it: with B = 60, b = 4.33.
    QLineEdit* side = s.Widget<QLineEdit>("BTtrig(0)");
    QTest::mouseClick(side, Qt::LeftButton);
    QTest::keyClicks(side, QStringLiteral("2.5"));
    QCOMPARE(side->text(), QLatin1String("2") + decimal + QLatin1String("5"));
    QTest::mouseClick(s.Widget("CalculateButton"), Qt::LeftButton);
    QCOMPARE(Q(s.form.LabelMessage.Caption()), QString());
    QCOMPARE(s.Widget<QLineEdit>("BTtrig(3)")->text(), QLatin1String("4") + decimal + QLatin1String("33"));
}

QTEST_MAIN(SystemLocaleTest)
#include "system_locale_test.moc"
