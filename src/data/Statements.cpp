#include "data/Statements.h"

#include <algorithm>

// The same answer as Max(CODIGO) in text order for each table that holds component codes, each read from the top
// of its descending index instead of a scan of the whole table. A code a component left behind in its synonyms
// or its stock lots is never given to another.
BoundSql Statements::greatestCode() {
    return {"select (select first 1 CODIGO from Componen order by CODIGO desc) as UltCod from RDB$DATABASE "
            "union all select (select first 1 CODIGO from SINONIMO order by CODIGO desc) from RDB$DATABASE "
            "union all select (select first 1 CODIGO from ESTLOTE order by CODIGO desc) from RDB$DATABASE",
            {}};
}

BoundSql Statements::lockComponent(const QByteArray& code) {
    return {"select CODIGO from COMPONEN where CODIGO = ? with lock", {code}};
}

BoundSql Statements::synonymsOf(const QByteArray& code) {
    return {"select APELIDO, CODIGO, GRUPO from SINONIMO where CODIGO = ?", {code}};
}

BoundSql Statements::deleteSynonymsOf(const QByteArray& code) {
    return {"delete from Sinonimo where Codigo     = ?", {code}};
}

BoundSql Statements::deleteNamelessSynonyms() {
    return {"Delete from Sinonimo where Apelido is null", {}};
}

BoundSql Statements::componentWithCode(const QByteArray& code) {
    return {"select COMPONENTE, GRUPO from COMPONEN where CODIGO = ?", {code}};
}

BoundSql Statements::componentNamed(const QByteArray& name) {
    return {"Select Componente from Componen where Componente = ?", {name}};
}

// Every group, whatever case and accents another program stored: the Brazilian collation ignores both, so this
// finds every description with the same normal form (and a few more, which the caller sets apart). No order:
// walking the code index would double the scan, which no index on the name can spare.
BoundSql Statements::componentsNamedAlike(const QByteArray& name, const QByteArray& code) {
    return {"select CODIGO, COMPONENTE, GRUPO from COMPONEN where COMPONENTE collate WIN_PTBR = ? and CODIGO <> ?",
            {name, code}};
}

// A LIKE with a bound pattern cannot use the name's index; the text before the first wildcard, given again to
// STARTING WITH, can, and selects no row the pattern would not.
namespace {
QByteArray beforeFirstWildcard(const QByteArray& prefix) {
    const qsizetype percent = prefix.indexOf('%');
    const qsizetype underscore = prefix.indexOf('_');
    qsizetype end = prefix.size();
    if (percent >= 0)
        end = std::min(end, percent);
    if (underscore >= 0)
        end = std::min(end, underscore);
    return prefix.left(end);
}

// The server gives a parameter compared with a column the column's width, and refuses a longer value; the
// prefix parameters are declared wider, so that a prefix longer than any name simply finds nothing.
constexpr int PrefixWidth = 255;

QByteArray boundPrefix(const QByteArray& prefix) {
    return prefix.left(PrefixWidth - 1);
}
} // namespace

BoundSql Statements::componentsStartingWith(const QByteArray& prefix) {
    return {"select CODIGO, COMPONENTE, GRUPO, UNID from COMPONEN where COMPONENTE LIKE cast(? as varchar(255)) "
            "and GRUPO = 'FIT' and COMPONENTE STARTING WITH cast(? as varchar(255)) order by COMPONENTE",
            {boundPrefix(prefix) + '%', beforeFirstWildcard(boundPrefix(prefix))}};
}

BoundSql Statements::synonymsStartingWith(const QByteArray& prefix) {
    return {"select CODIGO, APELIDO, GRUPO from SINONIMO where APELIDO LIKE cast(? as varchar(255)) and GRUPO = "
            "'FIT' and APELIDO STARTING WITH cast(? as varchar(255)) order by APELIDO",
            {boundPrefix(prefix) + '%', beforeFirstWildcard(boundPrefix(prefix))}};
}

BoundSql Statements::workstationOf(const QByteArray& user) {
    return {"select ESTACAO, DATBASNAM, TIPO, ATCAIXA, ESVAZIAR, EMUSO, CAMINHOREQUISICAO, CAMINHOOM, CAMINHOECF, "
            "CAMINHOSEQUENCIAL1, CAMINHO2, ROTULO1, ROTULO2, ROTULO3, ROTULO4, ROTULO5, ROTULO6, USUARIO from "
            "ESTACOES where USUARIO = ?",
            {user}};
}

BoundSql Statements::lotsOf(const QByteArray& code) {
    return {"select DESCRICAO, LOTE, FORNECEDOR, CODIGO, SALDOPREVISTO, SALDOCORRENTE, UNIDADE, CODIGOEAN, "
            "FABRICANTE, VALIDADE, SITUACAO, DENSIDADE, FATORCORRECAO, LABORATORIO, CONTROLADA from ESTLOTE WHERE "
            "CODIGO = ? order by LOTE",
            {code}};
}

BoundSql Statements::tutorialPages(const QByteArray& subject) {
    return {"Select Assunto, Pagina, Texto from TUTORIAL where Assunto = ? order by ASSUNTO, PAGINA", {subject}};
}

BoundSql Statements::tutorialLastPage(const QByteArray& subject) {
    return {"Select Max(Pagina) as QdePaginas from Tutorial where ASSUNTO = ?", {subject}};
}
