#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>

// The suite's installation-wide settings, read once at start-up from QUINTARA.INI. One value per recognised
// label; text values are Windows-1252 bytes as the file holds them.
class SuiteSettings {
public:
    static constexpr qsizetype LabelLength = 48;
    static constexpr char CentralServerAddressLabel[] = "IP DO SERVIDOR CENTRAL.........................:";
    static constexpr char ScreenColourLabel[] = "COR DE FUNDO DAS TELAS.........................:";
    static constexpr char UseCorrectionFactorInPriceLabel[] = "USAR F.C. NO PRECO DE VENDA....................:";
    static constexpr char UseDilutionFactorInPriceLabel[] = "USAR FAT. DILUICAO NO CALC. DO PRECO DE VENDA..:";

    static SuiteSettings& instance();

    QByteArray centralServerAddress() const;
    // A Windows colour value: red in the lowest byte, then green, then blue.
    qint32 screenColour() const;
    QByteArray useCorrectionFactorInPrice() const;
    QByteArray useDilutionFactorInPrice() const;
    // On only for the exact text "Sim".
    bool correctionFactorOn() const;
    bool dilutionFactorOn() const;
    // The text of any text setting; empty for the screen colour and for a label that is not recognised.
    QByteArray value(const QByteArray& label) const;

    // All recognised labels, in the order the suite documents them.
    static QList<QByteArray> labels();

    // Stores an already trimmed value when the label is a recognised one (compared whole and case-sensitively)
    // and tells whether it was. Text is cut to the setting's width; the screen colour is converted, and a value
    // that is no integer throws std::invalid_argument with the conversion message, leaving the colour unchanged.
    bool store(const QByteArray& label, const QByteArray& trimmedValue);

    // Every setting back to its initial value: empty text, colour 0.
    void reset();

private:
    QHash<QByteArray, QByteArray> texts_;
    qint32 screenColour_ = 0;
};
