/*
 * Exercises the loader of the fixed-column settings file QUINTARA.INI and the singleton that holds
 * its values. Before each test, init resets the singleton, installs a fresh recorder that captures
 * shown messages and reported exceptions, and creates a temporary folder. load writes the row's
 * bytes there as the settings file and loads from that folder. The rows pin down label matching,
 * column positions, per-label widths, blank trimming, the "Sim" switches, parsing of the screen
 * colour, and what happens when the file is missing or unreadable.
 */
#include "settings/SuiteSettings.h"
#include "platform/files/ExecutableFolder.h"
#include "platform/messages/MessageRecorder.h"
#include "platform/messages/ProgramEndRequested.h"
#include "settings/LoadSuiteSettings.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QByteArray Server = SuiteSettings::CentralServerAddressLabel;
const QByteArray Colour = SuiteSettings::ScreenColourLabel;
const QByteArray Correction = SuiteSettings::UseCorrectionFactorInPriceLabel;
const QByteArray Dilution = SuiteSettings::UseDilutionFactorInPriceLabel;
// Labels without a constant in SuiteSettings are spelled out here, each 48 bytes like every label
// checked below.
const QByteArray WorkstationAddress = "IP DA ESTACAO DO USUARIO.......................:";
const QByteArray BackupPath = "CAMINHO DO BACKUP MANUAL DO BD DO SISTEMA......:";
const QByteArray ActivityLog = "LOG DE ATIVIDADES..............................:";
const QByteArray OrderModel = "MODELO DA OM...................................:";

// A settings line as the suite writes it: label, one blank in column 49, value from column 50.
QByteArray line(const QByteArray& label, const QByteArray& value) {
    return label + ' ' + value + "\r\n";
}

// Gives the width each value is cut to: 60 for the server address and backup path, 40 for labels
// starting "IP DA ESTACAO" or "IP DO BACKUP", 3 for the activity log, and 30 for every other
// label.
int widthOf(const QByteArray& label) {
    if (label == Server || label == BackupPath)
        return 60;
    if (label.startsWith("IP DA ESTACAO") || label.startsWith("IP DO BACKUP"))
        return 40;
    if (label == ActivityLog)
        return 3;
    return 30;
}

} // namespace

class SuiteSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void readsTheValueOfItsLabel_data();
    void readsTheValueOfItsLabel();
    void everyLabelIsRecognisedWithItsWidth();
    void priceOptionsNeedExactlySim_data();
    void priceOptionsNeedExactlySim();
    void screenColourReadsAsInteger_data();
    void screenColourReadsAsInteger();
    void screenColourThatIsNoIntegerStopsTheReading_data();
    void screenColourThatIsNoIntegerStopsTheReading();
    void missingFileIsOnlyReported();
    void unreadableFileIsShownAndStartUpGoesOn();
    void missingFileBesideTheProgramEndsIt();

private:
    LoadResult load(const QByteArray& content);

    std::unique_ptr<QTemporaryDir> folder_;
    MessageRecorder* messages_ = nullptr;
};

// QtTest runs this before each test function, so each test starts with empty settings, its own
// recorder and a new folder. The recorder is installed before any load so that messages reach it.
void SuiteSettingsTest::init() {
    SuiteSettings::instance().reset();
    messages_ = &MessageRecorder::installNew();
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
}

LoadResult SuiteSettingsTest::load(const QByteArray& content) {
    QFile file(folder_->filePath(QStringLiteral("QUINTARA.INI")));
    // A failed or short write stops the whole run, since the load would otherwise read bytes other
    // than those the row gives.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write the settings file");
    file.close();
    return loadSuiteSettingsFrom(folder_->path() + u'/');
}

void SuiteSettingsTest::readsTheValueOfItsLabel_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<QByteArray>("value");
    // Sixty bytes, 50 'a' then 10 'b'.
    const QByteArray sixty = QByteArray(50, 'a') + "bbbbbbbbbb";
    QTest::newRow("one blank") << line(Server, "srv01") << Server << QByteArray("srv01");
    QTest::newRow("more blanks around") << line(Server, "   srv01    ") << Server << QByteArray("srv01");
    // Without the blank, the value starts in column 49, which is skipped, so "srv01" loses its
    // 's'.
    QTest::newRow("value in column 49 loses its first character") << Server + "srv01\r\n"
                                                                  << Server << QByteArray("rv01");
    QTest::newRow("column 49 is never read") << Server + "|srv01\r\n" << Server << QByteArray("srv01");
    // Only blanks are trimmed: the tabs stay, and the blank after the last tab goes.
    QTest::newRow("tabs are no blanks") << line(Server, "\tsrv01\t ") << Server << QByteArray("\tsrv01\t");
    QTest::newRow("address cut to 60") << line(Server, sixty + "cccc") << Server << sixty;
    // The value is taken from columns 50 to 109, and only then are blanks trimmed and the width
    // applied. Two blanks and 58 'a' fill those 60 columns, "zzz" falls past 109, and trimming
    // leaves the 58 'a'.
    QTest::newRow("columns past 109 cut before trimming")
        << line(Server, "  " + QByteArray(58, 'a') + "zzz") << Server << QByteArray(58, 'a');
    QTest::newRow("missing line leaves it empty") << line(Colour, "1") << Server << QByteArray();
    // When a label repeats, the last line read sets the value.
    QTest::newRow("later line wins") << line(Server, "first") + line(Colour, "1") + line(Server, "second") << Server
                                     << QByteArray("second");
    // Labels must match byte for byte, so a lower-case or one-dot-shorter label is not recognised
    // and the value stays empty.
    QTest::newRow("label compared case-sensitively") << line(Server.toLower(), "srv01") << Server << QByteArray();
    QTest::newRow("label with a dot fewer")
        << line(Server.left(40) + Server.mid(41), "srv01") << Server << QByteArray();
    // A line shorter than a 48-byte label is passed over without error.
    QTest::newRow("line shorter than a label") << QByteArray("IP DO SERVIDOR\r\n") << Server << QByteArray();
    // Bare line feeds, and a final line with no break, are read like CR LF lines.
    QTest::newRow("line feeds alone") << Server + " srv01\n" << Server << QByteArray("srv01");
    QTest::newRow("last line without a break") << Server + " srv01" << Server << QByteArray("srv01");
    QTest::newRow("Windows-1252 bytes kept")
        << line(Server, "s\xE3o-jo\xE3o") << Server << QByteArray("s\xE3o-jo\xE3o");
    QTest::newRow("workstation address cut to 40")
        << line(WorkstationAddress, sixty) << WorkstationAddress << sixty.left(40);
    QTest::newRow("backup path keeps 60") << line(BackupPath, sixty) << BackupPath << sixty;
    // Trimming comes before the width cut: " Nao " trims to "Nao", which fits the 3 columns, and
    // this later line replaces "Sim".
    QTest::newRow("activity log cut to 3")
        << line(ActivityLog, "Sim") + line(ActivityLog, " Nao ") << ActivityLog << QByteArray("Nao");
    QTest::newRow("price option cut to 30") << line(Correction, sixty) << Correction << sixty.left(30);
    QTest::newRow("other settings cut to 30") << line(OrderModel, sixty) << OrderModel << sixty.left(30);
}

void SuiteSettingsTest::readsTheValueOfItsLabel() {
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, label);
    QFETCH(QByteArray, value);
    QCOMPARE(load(content), LoadResult::Loaded);
    QCOMPARE(SuiteSettings::instance().value(label), value);
    QCOMPARE(messages_->exceptions, QStringList());
}

void SuiteSettingsTest::everyLabelIsRecognisedWithItsWidth() {
    // There are 131 labels, all distinct, each 48 bytes and ending in ':'.
    const QList<QByteArray> labels = SuiteSettings::labels();
    QCOMPARE(labels.size(), 131);
    QCOMPARE(QSet<QByteArray>(labels.begin(), labels.end()).size(), labels.size());
    QByteArray content;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        QCOMPARE(labels[i].size(), 48);
        QVERIFY2(labels[i].endsWith(':'), labels[i].constData());
        // The screen colour must parse as an integer, so it gets "12345". Every other label gets
        // its three-digit index followed by 57 'v', 60 bytes in all, so even when cut to 3 columns
        // each value still names its own label, as "007" does for label 7.
        const QByteArray value = labels[i] == Colour
                                     ? QByteArray("12345")
                                     : QByteArray::number(i).rightJustified(3, '0') + QByteArray(57, 'v');
        content += line(labels[i], value);
    }
    QCOMPARE(load(content), LoadResult::Loaded);
    QCOMPARE(messages_->exceptions, QStringList());
    QCOMPARE(SuiteSettings::instance().screenColour(), 12345);
    for (qsizetype i = 0; i < labels.size(); ++i) {
        if (labels[i] == Colour)
            continue;
        const QByteArray expected =
            (QByteArray::number(i).rightJustified(3, '0') + QByteArray(57, 'v')).left(widthOf(labels[i]));
        QVERIFY2(SuiteSettings::instance().value(labels[i]) == expected, labels[i].constData());
    }
    // The named getters give the same bytes as the generic lookup by label.
    QCOMPARE(SuiteSettings::instance().centralServerAddress(), SuiteSettings::instance().value(Server));
    QCOMPARE(SuiteSettings::instance().useCorrectionFactorInPrice(), SuiteSettings::instance().value(Correction));
    QCOMPARE(SuiteSettings::instance().useDilutionFactorInPrice(), SuiteSettings::instance().value(Dilution));
}

// A switch is on only when its trimmed value is exactly "Sim": case counts, a tab is no blank, and
// any further character turns it off.
void SuiteSettingsTest::priceOptionsNeedExactlySim_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("on");
    QTest::newRow("Sim") << QByteArray("Sim") << true;
    QTest::newRow("Sim with blanks around") << QByteArray("   Sim    ") << true;
    QTest::newRow("lower case") << QByteArray("sim") << false;
    QTest::newRow("upper case") << QByteArray("SIM") << false;
    QTest::newRow("further character") << QByteArray("Sim.") << false;
    QTest::newRow("further word") << QByteArray("Sim x") << false;
    QTest::newRow("tab before") << QByteArray("\tSim") << false;
    QTest::newRow("Nao") << QByteArray("Nao") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void SuiteSettingsTest::priceOptionsNeedExactlySim() {
    QFETCH(QByteArray, value);
    QFETCH(bool, on);
    QCOMPARE(load(line(Correction, value) + line(Dilution, value)), LoadResult::Loaded);
    QCOMPARE(SuiteSettings::instance().correctionFactorOn(), on);
    QCOMPARE(SuiteSettings::instance().dilutionFactorOn(), on);
}

// Accepted forms are decimal with an optional sign and outer blanks, and hexadecimal after the
// sign with a '$', 'x', '0x' or '0X' prefix. Decimal must fit a 32-bit int, while hexadecimal of
// up to eight significant digits is taken as the 32-bit pattern, so "$80000005" becomes negative.
void SuiteSettingsTest::screenColourReadsAsInteger_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("colour");
    QTest::newRow("decimal") << QByteArray("16777215") << 16777215;
    QTest::newRow("blanks around") << QByteArray("  255  ") << 255;
    QTest::newRow("plus sign") << QByteArray("+12") << 12;
    QTest::newRow("negative") << QByteArray("-16") << -16;
    QTest::newRow("largest") << QByteArray("2147483647") << 2147483647;
    QTest::newRow("smallest") << QByteArray("-2147483648") << int(0x80000000);
    QTest::newRow("dollar hexadecimal") << QByteArray("$00FF00") << 0x00FF00;
    QTest::newRow("x hexadecimal") << QByteArray("xff") << 0xFF;
    QTest::newRow("0x hexadecimal") << QByteArray("0x1aB") << 0x1AB;
    QTest::newRow("0X hexadecimal") << QByteArray("0XC0") << 0xC0;
    QTest::newRow("negative hexadecimal") << QByteArray("-$10") << -16;
    QTest::newRow("hexadecimal is the 32-bit pattern") << QByteArray("$80000005") << int(0x80000005);
    QTest::newRow("leading zeros") << QByteArray("$000000000001") << 1;
}

void SuiteSettingsTest::screenColourReadsAsInteger() {
    QFETCH(QByteArray, value);
    QFETCH(int, colour);
    QCOMPARE(load(line(Colour, value)), LoadResult::Loaded);
    QCOMPARE(messages_->exceptions, QStringList());
    QCOMPARE(SuiteSettings::instance().screenColour(), colour);
}

// The recorded message quotes the value as text converted from the file's bytes.
void SuiteSettingsTest::screenColourThatIsNoIntegerStopsTheReading_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("shownValue");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("letters") << QByteArray("azul") << QStringLiteral("azul");
    QTest::newRow("trailing letter") << QByteArray("12a") << QStringLiteral("12a");
    QTest::newRow("inner blank") << QByteArray("1 2") << QStringLiteral("1 2");
    QTest::newRow("tab") << QByteArray("\t12") << QStringLiteral("\t12");
    QTest::newRow("decimal point") << QByteArray("1.5") << QStringLiteral("1.5");
    QTest::newRow("sign alone") << QByteArray("-") << QStringLiteral("-");
    QTest::newRow("two signs") << QByteArray("+-1") << QStringLiteral("+-1");
    QTest::newRow("prefix alone") << QByteArray("0x") << QStringLiteral("0x");
    QTest::newRow("sign after prefix") << QByteArray("$-1") << QStringLiteral("$-1");
    QTest::newRow("above 32 bits") << QByteArray("2147483648") << QStringLiteral("2147483648");
    QTest::newRow("below 32 bits") << QByteArray("-2147483649") << QStringLiteral("-2147483649");
    QTest::newRow("hexadecimal above 32 bits") << QByteArray("$100000000") << QStringLiteral("$100000000");
    QTest::newRow("accented text") << QByteArray("cor\xE7\xE3o") << QStringLiteral("corção");
}

void SuiteSettingsTest::screenColourThatIsNoIntegerStopsTheReading() {
    QFETCH(QByteArray, value);
    QFETCH(QString, shownValue);
    // Reading stops at the bad colour line: the earlier 255 and "before" stay, while the later
    // "Sim" and "after" are never read.
    const QByteArray content = line(Colour, "255") + line(Server, "before") + line(Colour, value) +
                               line(Correction, "Sim") + line(Server, "after");
    // The load still returns Loaded. The error goes only to the exception record, and nothing is
    // shown on screen.
    QCOMPARE(load(content), LoadResult::Loaded);
    QCOMPARE(messages_->exceptions, QStringList{QStringLiteral("'%1' não é um valor inteiro válido").arg(shownValue)});
    QCOMPARE(messages_->shown, QStringList());
    QCOMPARE(SuiteSettings::instance().screenColour(), 255);
    QCOMPARE(SuiteSettings::instance().centralServerAddress(), QByteArray("before"));
    QVERIFY(!SuiteSettings::instance().correctionFactorOn());
}

void SuiteSettingsTest::missingFileIsOnlyReported() {
    // Without the file, the loader reports FileMissing and records no message of either kind.
    QCOMPARE(loadSuiteSettingsFrom(folder_->path() + u'/'), LoadResult::FileMissing);
    QVERIFY(messages_->shown.isEmpty());
    QVERIFY(messages_->exceptions.isEmpty());
}

void SuiteSettingsTest::unreadableFileIsShownAndStartUpGoesOn() {
    // Reading the process's own memory from offset 0 fails with an input/output error.
    QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), folder_->filePath(QStringLiteral("QUINTARA.INI"))));
    // The read failure is recorded as one non-empty exception, yet the load returns Loaded and
    // every value stays empty.
    QCOMPARE(loadSuiteSettingsFrom(folder_->path() + u'/'), LoadResult::Loaded);
    QCOMPARE(messages_->exceptions.size(), 1);
    QVERIFY(!messages_->exceptions.first().isEmpty());
    QCOMPARE(SuiteSettings::instance().centralServerAddress(), QByteArray());
}

void SuiteSettingsTest::missingFileBesideTheProgramEndsIt() {
    // LoadSuiteSettings reads beside the test program itself, so if a real file lies there the
    // missing-file case cannot occur and the test is skipped.
    if (QFileInfo::exists(ExecutableFolder::path() + QStringLiteral("QUINTARA.INI")))
        QSKIP("a settings file lies beside the test program");
    // Unlike loadSuiteSettingsFrom, a missing file here shows a message naming it and throws
    // ProgramEndRequested, with no exception recorded.
    QVERIFY_THROWS_EXCEPTION(ProgramEndRequested, LoadSuiteSettings());
    QCOMPARE(messages_->shown,
             QStringList{
                 QStringLiteral("Arquivo QUINTARA.INI não encontrado. Execute o programa Drenvoxa.exe para criá-lo.")});
    QVERIFY(messages_->exceptions.isEmpty());
}

QTEST_GUILESS_MAIN(SuiteSettingsTest)

#include "SuiteSettingsTest.moc"
