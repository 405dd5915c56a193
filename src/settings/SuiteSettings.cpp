/*
 * Holds the installation settings in one process-wide object. A compile-time table pairs each
 * recognised label with a text width or with the integer marker. A hash built from that table on
 * first use answers the lookups of store, which the loader calls once per file line. Text values
 * land in texts_ cut to their width. The one integer entry is parsed as a signed 32-bit decimal or
 * hexadecimal number into screenColour_, and a bad value throws instead. Accessors then read
 * texts_ or the colour.
 */
#include "settings/SuiteSettings.h"

#include "platform/text/InvalidIntegerMessage.h"

#include <QString>

#include <array>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace {

// This is the width entry of the only setting stored as a number. Since -1 can never be a text
// width, store uses it to send that value to screenColour_ instead of texts_.
constexpr int IntegerSetting = -1;
// Most settings are cut to this width, so a longer value keeps only its first 30 bytes.
constexpr int UsualTextWidth = 30;

// One row of the table: the full 48-byte label as the file writes it, dots and colon included, and
// its width.
struct SettingLabel {
    std::string_view label;
    int width;
};

// The count of 131 is checked both ways: more initialisers fail to compile, and fewer would leave
// empty labels that the assertion below rejects. Labels are matched whole, so a file line with one
// dot more or one dot less is not recognised. If a label were listed twice, the hash would keep
// the later width.
constexpr std::array<SettingLabel, 131> Labels = {{
    {SuiteSettings::CentralServerAddressLabel, 60},
    {SuiteSettings::ScreenColourLabel, IntegerSetting},
    {SuiteSettings::UseCorrectionFactorInPriceLabel, UsualTextWidth},
    {SuiteSettings::UseDilutionFactorInPriceLabel, UsualTextWidth},
    {"IP DA ESTACAO DO USUARIO.......................:", 40},
    {"IP DO BACKUP DO BD LOCAL (BKPPED)..............:", 40},
    {"IP DO BACKUP DO BD CENTRAL.....................:", 40},
    {"CAMINHO DO BACKUP MANUAL DO BD DO SISTEMA......:", 60},
    {"LOG DE ATIVIDADES..............................:", 3},
    {"TIT.COL 4 F.FARMACEUTICA..(Preco Min./% Lucro).:", UsualTextWidth},
    {"PADRAO PRECO MINIMO............................:", UsualTextWidth},
    {"BOTAO MANIPULACAO EM ABERTO/EFETUADA...........:", UsualTextWidth},
    {"MODELO DA REQUISICAO...........................:", UsualTextWidth},
    {"ATENDENTE OBRIGATORIO..........................:", UsualTextWidth},
    {"MOSTRAR PRESCRICAO COMPLETA NA REQUISICAO......:", UsualTextWidth},
    {"MOSTRAR DESCONTO NA REQUISICAO.................:", UsualTextWidth},
    {"USAR PRECO PADRAO DAS FORMULAS PREDEFINIDAS....:", UsualTextWidth},
    {"LAGURA DA REQUISICAO (QDE TRACOS)..............:", UsualTextWidth},
    {"MOSTRAR CONVENIO NA REQUISICAO.................:", UsualTextWidth},
    {"SALTO FINAL APOS IMPRESSAO DA REQUISICAO.......:", UsualTextWidth},
    {"LOG ATIVADO....................................:", UsualTextWidth},
    {"USAR PRECO MINIMO POR FRASCO...................:", UsualTextWidth},
    {"ARREDONDAMENTO DO PRECO (1, 5, 10, 50, 100)....:", UsualTextWidth},
    {"MARGEM ESQUERDA DA REQUISICAO..................:", UsualTextWidth},
    {"MOSTRAR POSOLOGIA NA REQUISICAO................:", UsualTextWidth},
    {"LARGURA DA OM (QDE TRACOS).....................:", UsualTextWidth},
    {"MARGEM ESQUERDA DA OM..........................:", UsualTextWidth},
    {"EMBALAGEM OBRIGATORIA..........................:", UsualTextWidth},
    {"MOSTRAR VALIDADE NA REQUISICAO.................:", UsualTextWidth},
    {"FORMATA NOME DO CLIENTE........................:", UsualTextWidth},
    {"MOSTRAR ENDERECO NA REQUISICAO.................:", UsualTextWidth},
    {"REQUISICAO EM 1 OU 2 VIAS......................:", UsualTextWidth},
    {"ALERTAR QUANDO VALIDADE MENOR QUE N (DIAS).....:", UsualTextWidth},
    {"FORMA DE PAGAMENTO OBRIGATORIA.................:", UsualTextWidth},
    {"INCLUIR OBSERVACAO NA REQUISICAO...............:", UsualTextWidth},
    {"QDE DIAS PARA ENTREGA APOS SEXTA FEIRA.........:", UsualTextWidth},
    {"QDE DIAS PARA ENTREGA APOS SEG A QUI...........:", UsualTextWidth},
    {"USAR HOMEOPATIA E FLORAIS......................:", UsualTextWidth},
    {"QDE GOTAS POR ML DO CONTA-GOTAS................:", UsualTextWidth},
    {"CALCULAR PRECOS HOMEOPATIA PELA QDE DE GOTAS...:", UsualTextWidth},
    {"HABILITAR BOTAO \"REPETIR PEDIDO\"...............:", UsualTextWidth},
    {"PARA O PRODUTO MANIPULADO, USAR A VALIDADE.....:", UsualTextWidth},
    {"USAR NOME FORMULA PRE-DEFIN NA REQ E NO ROTULO.:", UsualTextWidth},
    {"UNID USADA P/ COMPRIM E GLOBULOS NA HOMEOPATIA.:", UsualTextWidth},
    {"MOSTRAR MATRICULA NA REQUISICAO................:", UsualTextWidth},
    {"FORMATO DA VALIDADE DA FORMULA.................:", UsualTextWidth},
    {"VALOR DA HORA DE MANIPULACAO...................:", UsualTextWidth},
    {"ROTULO DADO AO CAMPO DE CUSTO DA FORMULA.......:", UsualTextWidth},
    {"BLOQUEIO DA ALTERACAO DO PEDIDO APOS IMPRESSAO.:", UsualTextWidth},
    {"IMPRESSAO OBRIGATORIA DA REQUISICAO............:", UsualTextWidth},
    {"MODELO ALTERNATIVO DE REQUISICAO...............:", UsualTextWidth},
    {"IMPRIMIR NA REQ. CABECALHO PORTARIA 3492 ART.68:", UsualTextWidth},
    {"ATUALIZAR DATAS SE FOR ALTER. O TIPO DO PEDIDO.:", UsualTextWidth},
    {"TEXTO PADRAO DA POSOLOGIA......................:", UsualTextWidth},
    {"MOSTRAR CAMPO DE CODIGO DE ENTREGA.............:", UsualTextWidth},
    {"PERMITIR PRODUTO DE REVENDA NA FORMULA.........:", UsualTextWidth},
    {"MOSTRAR CAMPOS DO CAIXA NA TELA DE PEDIDOS.....:", UsualTextWidth},
    {"COR PADRAO DAS CAPSULAS........................:", UsualTextWidth},
    {"TEXTO DO CAMPO DE CONVENIO.....................:", UsualTextWidth},
    {"VISUALIZAR SITUACOES ESPECIAIS DOS COMPONENTES.:", UsualTextWidth},
    {"LABORATORIO PADRAO.............................:", UsualTextWidth},
    {"POSOLOGIA OBRIGATORIA..........................:", UsualTextWidth},
    {"NOME DO CONVENIO PADRAO........................:", UsualTextWidth},
    {"OBRIGA ESPECIFICAR ROTA NAS ENTREGAS EM DOMIC..:", UsualTextWidth},
    {"INCLUIR DADOS CLIENTE NA REQ. (ENTR. DOMICILIO):", UsualTextWidth},
    {"PERMITE FORMULA HOM SEM ESTOQUE DINAM INFERIOR.:", UsualTextWidth},
    {"ATIVAR MODO DE IMPLANTACAO DO SISTEMA..........:", UsualTextWidth},
    {"IMPEDE DIGITACAO DO NOME DO ATENDENTE..........:", UsualTextWidth},
    {"TEMPO PARA LOGOFF AUTOMATICO...................:", UsualTextWidth},
    {"USAR REDUCAO FRASCOS PARA DOSE UNICA.(QDEDU)...:", UsualTextWidth},
    {"EXIBIR BOTAO PLACEBO NA TELA DE HOMEOPATIA.....:", UsualTextWidth},
    {"LIMITE DE REG MANTIDOS PARA QUIT AUTOMATICA....:", UsualTextWidth},
    {"UTILIZAR TABELA DE ACRESCIMOS DA HOMEOPATIA....:", UsualTextWidth},
    {"CALCULAR PRECOS FLORAIS COM BASE NA............:", UsualTextWidth},
    {"PRECOS HOM COM ASSOCIACOES COM BASE............:", UsualTextWidth},
    {"COR DAS MENSAGENS DOS COMPONENTES..............:", UsualTextWidth},
    {"COR USADA NAS MENSAGEM DE SITUACOES ESPECIAIS..:", UsualTextWidth},
    {"INCLUIR EXCIPIENTES E VEICULOS NOS ROTULOS.....:", UsualTextWidth},
    {"MOSTRAR PRECO NA OM E NA REQUISICAO............:", UsualTextWidth},
    {"INCLUIR TEXTO \"PEDIDO\" OU \"ORCAM\" NA REQUISICAO:", UsualTextWidth},
    {"MASCARA P/ FORMATACAO DO N.PEDIDO NA REQUISICAO:", UsualTextWidth},
    {"OCULTAR BOTAO \"INSERIR\" NA PESQUISA DE MEDICO..:", UsualTextWidth},
    {"REPETIR MESMA OBS DA FORMULA AO REPETIR PEDIDO.:", UsualTextWidth},
    {"IMPEDIR A REIMPRESSAO DA REQUISICAO............:", UsualTextWidth},
    {"FORMA DE INCLUSAO DA EMBALAGEM DA FORMULA......:", UsualTextWidth},
    {"PREENCHIMENTO OBRIGATORIO DOS DADOS DO SNGPC...:", UsualTextWidth},
    {"ECF UTILIZADO..................................:", UsualTextWidth},
    {"MOSTRAR OS EXCIPIENTES IDENTIFICADOS NA FORMULA:", UsualTextWidth},
    {"DEFINIR O EXCIPIENTE PELA DOSAGEM..............:", UsualTextWidth},
    {"VALOR DESC. P/ FLORAIS COM APENAS UMA ESSENCIA.:", UsualTextWidth},
    {"VAL DESC P/ FLORAIS C/ NO MAXIMO 20% DE BRANDY.:", UsualTextWidth},
    {"MOSTRAR CAMPO DE SINAL NA TELA DE PEDIDOS......:", UsualTextWidth},
    {"MOSTRAR NUM. DOCUMENTO DO CLIENTE NA REQUISICAO:", UsualTextWidth},
    {"OBRIGATORIO NOME/TELEFONE DO CLIENTE NO PEDIDO.:", UsualTextWidth},
    {"CONSERVANTE ADICION. NAS EMBALAGENS DE CAPSULAS:", UsualTextWidth},
    {"CAMINHO ARQ TEXTO PARA ECF CHART...............:", UsualTextWidth},
    {"CAMINHO ARQ TEXTO PARA ECF ATS.................:", UsualTextWidth},
    {"IP COMPUTADOR QUE GERA COD.SEQ. PARA ECF ATS...:", UsualTextWidth},
    {"IP COMPUT. QUE GERA COD.SEQ. P/ ECF SOFTPHARMA.:", UsualTextWidth},
    {"SUBST PR.TOT P/ PR.C/.DESC QDO DESC FOR NEGAT..:", UsualTextWidth},
    {"VERSAO DO ECF CHART............................:", UsualTextWidth},
    {"DAV/ECF ATIVO..................................:", UsualTextWidth},
    {"LIMITE DA QUANTIDADE DIARIA DE FORMULAS........:", UsualTextWidth},
    {"ORDENAR LIVRO RECEIT. PELO COD. LIVRO..........:", UsualTextWidth},
    {"QDE PADRAO DE DIAS PARA PESQUISA DE PEDIDOS....:", UsualTextWidth},
    {"TIPO DE IMPRESSORA DA REQUISICAO...............:", UsualTextWidth},
    {"DEFINIR EXCIPIENTE PELA PRIORIDADE.............:", UsualTextWidth},
    {"UTILIZA CREDIARIO..............................:", UsualTextWidth},
    {"INCLUIR TAXA ENTREGA NO DAV DA ATS.............:", UsualTextWidth},
    {"OBRIGATORIO INFORMAR PRAZO DURACAO DA FORMULA..:", UsualTextWidth},
    {"MOSTRAR OBS SOBRE DOSAGEM FORA DA FAIXA NO OM..:", UsualTextWidth},
    {"ALTURA DA PAGINA DA OM.........................:", UsualTextWidth},
    {"MARGEM SUPERIOR DA OM..........................:", UsualTextWidth},
    {"SALTO FINAL APOS IMPRESSAO DA OM...............:", UsualTextWidth},
    {"MODELO DA OM...................................:", UsualTextWidth},
    {"FECHAR CAIXA DE DIALOGO APOS IMPRESSAO DA OM...:", UsualTextWidth},
    {"EM CASO DE DESDOBR, QDE CAPS A INFORMA NA OM...:", UsualTextWidth},
    {"MOSTRAR NOME DA FORMULA PREDEFINIDA NA OM......:", UsualTextWidth},
    {"MOSTRAR FICHA TECNICA DO MEDICAMENTO NA OM.....:", UsualTextWidth},
    {"MOSTRAR O CONVENIO NA OM.......................:", UsualTextWidth},
    {"MOSTRAR INFORM. MEDICAS DO PACIENTE NA OM......:", UsualTextWidth},
    {"CONVERTER A UNIDADE ML PARA G NA OM............:", UsualTextWidth},
    {"MOSTRAR DENSIDADE DO COMPONENTE NA OM..........:", UsualTextWidth},
    {"DESTACA OBS NA OM..............................:", UsualTextWidth},
    {"GERA/MOSTRA NA OM LOTES P/ FORM FEITAS EM CONJ.:", UsualTextWidth},
    {"IMPRIME UM TRACO HORIZONTAL NO FINAL DA OM.....:", UsualTextWidth},
    {"DEIXA ESPACO P/ PREENCH MAN. DE EXCIP E VEICULO:", UsualTextWidth},
    {"UTILIZA PARAM DE CONTROLE DE QUALIDADE NA OM...:", UsualTextWidth},
    {"DETALHAR EXCIPIENTE DA FORMULA NA OM...........:", UsualTextWidth},
    {"TEXTO REFERENTE A QUANTIDADE REAL A SER PESADA.:", UsualTextWidth},
    {"VOLUME TOTAL DA FORMULA A SER MOSTRADO NA OM...:", UsualTextWidth},
}};

// Runs at compile time. An escaped quote counts as one byte, so in the source the labels that
// contain quotes look longer than the others while still being 48 bytes.
consteval bool everyLabelHasLabelLength() {
    for (const SettingLabel& setting : Labels) {
        if (static_cast<qsizetype>(setting.label.size()) != SuiteSettings::LabelLength)
            return false;
    }
    return true;
}
// Failing at build time keeps the table in step with the loader, which cuts each label with
// left(48).
static_assert(everyLabelHasLabelLength(), "a settings label must fill columns 1 to 48 exactly");

// The length is passed explicitly, so the copy stops at the end of the view rather than at a NUL.
QByteArray bytesOf(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// Built from Labels once, on the first call; the static local is initialised only once even if two
// threads arrive together.
const QHash<QByteArray, int>& widthByLabel() {
    static const QHash<QByteArray, int> widths = [] {
        QHash<QByteArray, int> byLabel;
        for (const SettingLabel& setting : Labels)
            byLabel.insert(bytesOf(setting.label), setting.width);
        return byLabel;
    }();
    return widths;
}

// Accepts both letter cases. Any other character, a sign included, returns nullopt and makes the
// whole number invalid.
std::optional<int> hexDigitValue(char digit) {
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return std::nullopt;
}

// Hexadecimal is the 32-bit pattern, so colours written as "$80000005" read as the negative number they are.
std::optional<qint64> hexadecimalValue(QByteArrayView digits) {
    // Checking the limit after each digit keeps the 64-bit sum far from overflow. Example:
    // "100000000" reaches 0x100000000 on its ninth digit and fails, while leading zeros, as in
    // "000000001", are fine.
    constexpr quint64 largestPattern = std::numeric_limits<quint32>::max();
    quint64 pattern = 0;
    for (const char digit : digits) {
        const std::optional<int> value = hexDigitValue(digit);
        if (!value)
            return std::nullopt;
        // Each digit shifts the pattern left by four bits: "1F" gives 1*16+15 = 31.
        pattern = pattern * 16 + static_cast<quint64>(*value);
        if (pattern > largestPattern)
            return std::nullopt;
    }
    // Reinterprets the pattern as signed: "80000005" is 0x80000005 = 2147483653, which becomes
    // -2147483643.
    return static_cast<qint32>(static_cast<quint32>(pattern));
}

std::optional<qint64> decimalValue(QByteArrayView digits) {
    // 2147483648 is let through so that "-2147483648" can be read; integerOf then rejects it when
    // it has no minus sign.
    constexpr qint64 largestMagnitude = qint64(std::numeric_limits<qint32>::max()) + 1;
    qint64 magnitude = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (digit - '0');
        // The check runs after every digit, so an overlong run stops at the first digit past the
        // limit.
        if (magnitude > largestMagnitude)
            return std::nullopt;
    }
    // Any count of leading zeros is accepted, because the check is on the value and not on the
    // length.
    return magnitude;
}

std::optional<qint64> valueWithoutSign(QByteArrayView text) {
    // Prefixes are tested on the text after the sign has been taken off, so "-$1" reads as -1,
    // while "$-1" fails on its '-' digit.
    const bool hexadecimal = text.startsWith('$') || text.startsWith('x') || text.startsWith('X');
    const bool prefixedHexadecimal = text.startsWith("0x") || text.startsWith("0X");
    // The one-character prefix is tested first. "0" alone has no "0x" and is read as decimal zero.
    const QByteArrayView digits = text.sliced(hexadecimal ? 1 : prefixedHexadecimal ? 2 : 0);
    // Empty text or a bare prefix such as "0x" is no number, so an empty colour line makes store
    // throw.
    if (digits.isEmpty())
        return std::nullopt;
    return hexadecimal || prefixedHexadecimal ? hexadecimalValue(digits) : decimalValue(digits);
}

// A 32-bit signed integer, decimal or hexadecimal after "$", "x" or "0x", with an optional sign.
std::optional<qint32> integerOf(QByteArrayView text) {
    // Only one sign is taken off: "--5" leaves "-5", and its '-' then fails as a digit.
    const bool negative = text.startsWith('-');
    if (negative || text.startsWith('+'))
        text = text.sliced(1);
    const std::optional<qint64> withoutSign = valueWithoutSign(text);
    if (!withoutSign)
        return std::nullopt;
    // Negation happens in 64 bits, so "-$80000005" becomes 2147483643 without overflow, while
    // "+2147483648" fails the range test that follows.
    const qint64 value = negative ? -*withoutSign : *withoutSign;
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(value);
}

// Builds the exception that store throws for a bad colour; its text is InvalidIntegerMessage of
// the trimmed value.
std::invalid_argument conversionError(const QByteArray& text) {
    return std::invalid_argument(InvalidIntegerMessage(text).toStdString());
}

} // namespace

// Constructed on the first call and shared by every caller for the rest of the process.
SuiteSettings& SuiteSettings::instance() {
    static SuiteSettings settings;
    return settings;
}

QByteArray SuiteSettings::centralServerAddress() const {
    return value(CentralServerAddressLabel);
}

qint32 SuiteSettings::screenColour() const {
    return screenColour_;
}

QByteArray SuiteSettings::useCorrectionFactorInPrice() const {
    return value(UseCorrectionFactorInPriceLabel);
}

QByteArray SuiteSettings::useDilutionFactorInPrice() const {
    return value(UseDilutionFactorInPriceLabel);
}

// Values from the loader are already trimmed, so "  Sim  " in the file turns the factor on, but
// "sim" does not.
bool SuiteSettings::correctionFactorOn() const {
    return useCorrectionFactorInPrice() == "Sim";
}

bool SuiteSettings::dilutionFactorOn() const {
    return useDilutionFactorInPrice() == "Sim";
}

// QHash::value gives an empty array for a missing key, so an unset value, an unknown label and an
// explicitly empty value all read the same.
QByteArray SuiteSettings::value(const QByteArray& label) const {
    return texts_.value(label);
}

// Builds a fresh list on each call, in table order, with the screen colour label included.
QList<QByteArray> SuiteSettings::labels() {
    QList<QByteArray> all;
    all.reserve(static_cast<qsizetype>(Labels.size()));
    for (const SettingLabel& setting : Labels)
        all.append(bytesOf(setting.label));
    return all;
}

bool SuiteSettings::store(const QByteArray& label, const QByteArray& trimmedValue) {
    // The lookup uses the whole label bytes; an unknown label returns false and changes nothing.
    const auto width = widthByLabel().constFind(label);
    if (width == widthByLabel().constEnd())
        return false;
    if (*width != IntegerSetting) {
        // A repeated label replaces its earlier value, and a value shorter than its width is kept
        // whole.
        texts_.insert(label, trimmedValue.left(*width));
        return true;
    }
    // Examples: "$00FFFFFF" stores 16777215, and "-1" stores -1.
    const std::optional<qint32> colour = integerOf(trimmedValue);
    if (!colour)
        throw conversionError(trimmedValue);
    screenColour_ = *colour;
    return true;
}

// The start-up test calls this before each case, so values from one load cannot carry into the
// next.
void SuiteSettings::reset() {
    texts_.clear();
    screenColour_ = 0;
}
