/*
 * Builds, for each client dataset, its list of field definitions in a fixed order, as a new vector
 * on every call. The unnamed helpers fix the size arguments that most fields share, so each list
 * reads as names, widths and display formats. Entries are positional: inserting, removing or
 * moving one shifts every later field for whatever reads that list.
 */
#include "data/ChainFields.h"

namespace {
// required defaults to false, and only the entries that pass true are required. In componentes
// that is CODIGO alone; in estLote it is LOTE, FORNECEDOR, CODIGO and LABORATORIO.
FieldDef text(const char* name, int width, bool required = false) {
    return FieldDef::text(name, width, required);
}
// Every field built through this helper gets the size pair 18, 8. The format defaults to empty, as
// VALIDADEPRODMANIP uses it.
FieldDef decimal(const char* name, const char* format = "") {
    return FieldDef::decimal(name, 18, 8, format);
}
// The same as decimal but with 15 in place of 18. The two unit costs in componentes and the
// balances, density and factor in estLote are built with it.
FieldDef decimal15(const char* name, const char* format = "") {
    return FieldDef::decimal(name, 15, 8, format);
}
// Stock quantities are floating fields, not decimals, and all three share one four-decimal grouped
// format.
FieldDef stock(const char* name) {
    return FieldDef::floating(name, "#,###,##0.0000");
}
} // namespace

// CODIGO is the only required field here. Besides text and decimals, the list holds one blob
// (FICHATECNICA), one timestamp with a display format and an edit mask (VALIDADE) and one integer
// (TEMPOMANIP).
std::vector<FieldDef> ChainFields::componentes() {
    return {text("CODIGO", 20, true),
            text("COMPONENTE", 70),
            text("GRUPO", 5),
            text("FAMILIA", 30),
            text("UNID", 4),
            text("CONTROLADA", 3),
            decimal15("CUSTOUNITUS", "#,##0.0000"),
            decimal15("CUSTOUNITR", "#,##0.0000"),
            decimal("MULTIPLICADOR", "#,##0.0000"),
            decimal("DIVISORUNID", "#,###,##0"),
            decimal("PRECOUS", "#,##0.000"),
            decimal("PRECOR", "#,##0.000"),
            stock("QDEESTOQUE"),
            stock("ESTOQUECRITICO"),
            stock("ESTOQUEMAXIMO"),
            text("TRIBUTACAO", 3),
            decimal("ICMS", "#,##0.00"),
            text("FABRICANTE", 40),
            text("FORNECEDOR", 40),
            text("LOTE", 30),
            decimal("FATORCORRECAO", "#,##0.0000"),
            decimal("DENSIDADE", "#,##0.0000"),
            text("USAEXCIPIENTE", 1),
            decimal("DOSAGEMMIN", "#,##0.0000"),
            decimal("DOSAGEMMAX", "#,##0.0000"),
            decimal("DOSEMINPERC", "#,##0.0000"),
            decimal("DOSEMAXPERC", "#,##0.0000"),
            FieldDef::blob("FICHATECNICA"),
            text("EXCIPIENTE", 40),
            FieldDef::timestamp("VALIDADE", "dd/mm/yy", "!99/99/00;1;_"),
            text("DCB", 15),
            text("LISTA", 2),
            text("USOCONTINUO", 1),
            decimal("VALIDADEPRODMANIP"),
            decimal("FATORDILUICAO", "#,##0.0000"),
            text("CORCAPSULA", 25),
            decimal("COMISSAO", "#,##0.0000"),
            decimal("MEQ", "#,##0.0000"),
            text("GRUPOF", 1),
            FieldDef::integer("TEMPOMANIP"),
            decimal("BC", "#,##0.00"),
            text("UNID_VENDA", 4),
            decimal("CUSTOFIXO", "#,##0.00"),
            text("USAR_FORMPRECO", 1),
            text("GRUPOS", 12),
            text("TIPORECEITA", 5),
            text("REGMSMEDICAM", 15),
            text("EXCIPIENTE2", 40),
            text("EXCIPIENTE3", 40),
            text("EXCIPIENTE4", 40),
            text("EXCIPIENTE5", 40),
            text("CLASSE", 20),
            decimal("DESCONTO", "#,##0.00"),
            text("CONDARMAZENA", 240),
            decimal("ALIQIPI", "#,##0.00"),
            decimal("ALIQISS", "#,##0.00"),
            decimal("BASEICMS", "#,##0.00"),
            text("SUBSTRIB", 1),
            decimal("LUCROST", "#,##0.00"),
            decimal("ICMSECF", "#,##0.00"),
            decimal("CST", "#,##0.00"),
            text("NOMECIENTIFICO", 40),
            text("GRUPOPRECO", 60)};
}

// A narrower set of the component fields, in which UNID is 5 wide while componentes gives it 4.
std::vector<FieldDef> ChainFields::compNome() {
    return {text("CODIGO", 20, true), text("COMPONENTE", 70), text("GRUPO", 5), text("UNID", 5)};
}

// Per the header, this list serves both synonym datasets. APELIDO is the only required field, and
// CODIGO is 13 wide here against 20 in componentes.
std::vector<FieldDef> ChainFields::sinonimos() {
    return {text("APELIDO", 40, true), text("CODIGO", 13), text("GRUPO", 5)};
}

// Every field is text except the closing integer DEFVIDEOQTR.
std::vector<FieldDef> ChainFields::usuarios() {
    return {text("USUARIO", 30, true), text("CODIGO", 10),         text("SENHA", 12),
            text("ACESSO", 100),       text("ARQUIVO", 8),         text("LOGADO", 1),
            text("ESTACAO", 15),       text("CONSIST_INICIAL", 1), FieldDef::integer("DEFVIDEOQTR")};
}

// ESTACAO, 3 wide, is the only required field. All eighteen fields are text.
std::vector<FieldDef> ChainFields::estacoes() {
    return {text("ESTACAO", 3, true),
            text("DATBASNAM", 60),
            text("TIPO", 16),
            text("ATCAIXA", 60),
            text("ESVAZIAR", 3),
            text("EMUSO", 3),
            text("CAMINHOREQUISICAO", 80),
            text("CAMINHOOM", 80),
            text("CAMINHOECF", 80),
            text("CAMINHOSEQUENCIAL1", 80),
            text("CAMINHO2", 80),
            text("ROTULO1", 80),
            text("ROTULO2", 80),
            text("ROTULO3", 80),
            text("ROTULO4", 80),
            text("ROTULO5", 80),
            text("ROTULO6", 80),
            text("USUARIO", 60)};
}

// CODIGO, 4 wide, is required. Every field is text except the closing integer PRAZO_PAGAMENTO.
std::vector<FieldDef> ChainFields::forneced() {
    return {text("CODIGO", 4, true), text("NOME", 40), text("NOMEFANTASIA", 40), text("ENDERECO", 40),
            text("COMPLEMENTO", 40), text("CEP", 10),  text("CIDADE", 30),       text("ESTADO", 2),
            text("TEL", 30),         text("FAX", 20),  text("E_MAIL", 40),       text("SITE", 40),
            text("CNPJ", 20),        text("IE", 20),   text("IM", 20),           FieldDef::integer("PRAZO_PAGAMENTO")};
}

// VALIDADE is a plain date here, unlike the formatted timestamp of the same name in componentes.
std::vector<FieldDef> ChainFields::estLote() {
    return {text("DESCRICAO", 70),      text("LOTE", 30, true),        text("FORNECEDOR", 35, true),
            text("CODIGO", 13, true),   decimal15("SALDOPREVISTO"),    decimal15("SALDOCORRENTE"),
            text("UNIDADE", 5),         text("CODIGOEAN", 13),         text("FABRICANTE", 35),
            FieldDef::date("VALIDADE"), text("SITUACAO", 10),          decimal15("DENSIDADE"),
            decimal15("FATORCORRECAO"), text("LABORATORIO", 20, true), text("CONTROLADA", 3)};
}

// The sizes 15, 2 and the format "0.00" are given directly rather than through the helpers. No
// field is required.
std::vector<FieldDef> ChainFields::gruposF() {
    return {text("GRUPO", 1), FieldDef::decimal("PRECO", 15, 2, "0.00"),
            FieldDef::decimal("PRECOMINIMO", 15, 2, "0.00"), FieldDef::decimal("ADICIONAL", 15, 2, "0.00")};
}

// PAGINA is the only required field and the only integer.
std::vector<FieldDef> ChainFields::tutorial() {
    return {text("ASSUNTO", 60), FieldDef::integer("PAGINA", true), text("TEXTO", 1000)};
}

// A single field with the size pair 15, 2 and no display format.
std::vector<FieldDef> ChainFields::cotDolar() {
    return {FieldDef::decimal("COTDOLAR", 15, 2)};
}
