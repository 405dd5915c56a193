/*
 * Writes the demo's settings file from a fixed list of label and value pairs, one line each. Every
 * label is checked against those SuiteSettings knows before the file is opened, so a bad label
 * throws with nothing written. The text is saved through QSaveFile, so an earlier file stays as it
 * was unless the whole text is committed.
 */
#include "demo/DemoSettings.h"

#include "demo/Note.h"

#include "settings/SuiteSettings.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSaveFile>
#include <stdexcept>

namespace {

// A Windows colour value: red in the lowest byte.
QByteArray windowsColour(int red, int green, int blue) {
    // Shifts put green in the second byte and blue in the third: 232, 242, 228 give 232 + 242·256
    // + 228·65536 = 15004392, written as decimal text.
    return QByteArray::number(red | green << 8 | blue << 16);
}

QList<QPair<QByteArray, QByteArray>> demoSettings() {
    return {
        {SuiteSettings::CentralServerAddressLabel, "localhost"},
        {"IP DA ESTACAO DO USUARIO.......................:", "127.0.0.1"},
        {SuiteSettings::ScreenColourLabel, windowsColour(232, 242, 228)},
        {SuiteSettings::UseCorrectionFactorInPriceLabel, "Nao"},
        {SuiteSettings::UseDilutionFactorInPriceLabel, "Nao"},
        {"LOG DE ATIVIDADES..............................:", "Nao"},
        {"MODELO DA REQUISICAO...........................:", "1"},
        {"REQUISICAO EM 1 OU 2 VIAS......................:", "2"},
        {"ARREDONDAMENTO DO PRECO (1, 5, 10, 50, 100)....:", "5"},
        {"ALERTAR QUANDO VALIDADE MENOR QUE N (DIAS).....:", "30"},
        {"VALOR DA HORA DE MANIPULACAO...................:", "12,50"},
        {"USAR HOMEOPATIA E FLORAIS......................:", "Sim"},
        {"TEMPO PARA LOGOFF AUTOMATICO...................:", "0"},
    };
}

// Each line: the 48-character label, one blank, the value; CR LF line ends.
QByteArray settingsText() {
    const QList<QByteArray> known = SuiteSettings::labels();
    QByteArray text;
    for (const auto& [label, value] : demoSettings()) {
        // A label must match both the expected length and one of the known labels, so a label with
        // a dot too many or too few fails here instead of being written.
        if (label.size() != SuiteSettings::LabelLength || !known.contains(label))
            throw std::runtime_error("the settings label '" + label.toStdString() + "' is not one the suite knows");
        // For the last pair this gives the label, a space, 0 and CR LF.
        text += label + ' ' + value + "\r\n";
    }
    return text;
}

} // namespace

void DemoSettings::write(const QString& path) {
    const QByteArray text = settingsText();
    QSaveFile file(path);
    // Any of the three failing throws with the file's errorString; without a commit the target
    // path is not replaced.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
    note(QStringLiteral("settings written to ") + path);
}
