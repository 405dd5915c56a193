#include "demo/DemoUser.h"

#include "platform/db/Connection.h"
#include "platform/text/AsciiCase.h"
#include "platform/text/Win1252.h"
#include "session/AccessMark.h"
#include "session/EncodeCredential.h"
#include "session/GetWindowsUserName.h"

#include <stdexcept>

namespace {

// USUARIOS holds the encoded name in 30 characters and the encoded password in 12: two letters per character.
constexpr qsizetype MaxNameLength = 15;
constexpr qsizetype MaxPasswordLength = 6;

// The workstation already bound to the name, or the next free number; then both rows, written again on each run.
const QString StoreRows = QStringLiteral(R"(execute block (NAME varchar(60) = ?, ENCODED_NAME varchar(30) = ?,
    ENCODED_PASSWORD varchar(12) = ?, ACCESS varchar(100) = ?)
as
    declare station varchar(3);
begin
    select first 1 ESTACAO from ESTACOES where USUARIO = :NAME into :station;
    if (station is null) then
        select lpad(coalesce(max(cast(ESTACAO as integer)), 0) + 1, 3, '0') from ESTACOES
        where ESTACAO similar to '[0-9]+' into :station;
    update or insert into ESTACOES (ESTACAO, DATBASNAM, TIPO, ESVAZIAR, EMUSO, USUARIO)
    values (:station, 'C:\Quintara\Interfac' || :station || '\Quintara.bd', 'Balcão', 'Não', 'N', :NAME)
    matching (ESTACAO);
    update or insert into USUARIOS (USUARIO, CODIGO, SENHA, ACESSO, LOGADO, ESTACAO, CONSIST_INICIAL, DEFVIDEOQTR)
    values (:ENCODED_NAME, :station, :ENCODED_PASSWORD, :ACCESS, 'N', :station, 'N', 0)
    matching (USUARIO);
end)");

QByteArray accountName() {
    const QByteArray name = AsciiCase::upper(GetWindowsUserName());
    if (name.isEmpty() || name.size() > MaxNameLength)
        throw std::runtime_error("the account name '" + Win1252::toUnicode(name).toStdString() +
                                 "' does not fit the suite's user table (1 to 15 characters); run the demo "
                                 "from another account");
    return name;
}

} // namespace

QByteArray DemoUser::store(Connection& main, const QByteArray& password) {
    if (password.isEmpty() || password.size() > MaxPasswordLength)
        throw std::runtime_error("the suite's passwords have 1 to 6 characters");
    const QByteArray name = accountName();
    // The other modules' rights, all granted, around the mark this module checks.
    const QByteArray access = QByteArray("S") + AccessMark::forName(name) + QByteArray(10, 'S');
    main.execute(Win1252::fromUnicode(StoreRows),
                 {name, EncodeCredential(name), EncodeCredential(AsciiCase::upper(password)), access});
    return name;
}
