#!/usr/bin/env bash
# Starts the local Firebird 3 server if needed, gives SYSDBA the suite's password and registers the
# alias under which the suite's clients name the main database.
set -euo pipefail

SUITE_PASSWORD=northwind
DATA_DIR=/var/lib/firebird/3.0/data
MAIN_DB_FILE=${QUINTARA_MAIN_DB_FILE:-$DATA_DIR/quintara.fdb}
ALIAS='C:\quintara\dados\quintara.bd'
CONF=/etc/firebird/3.0/databases.conf
ADMIN_DB=$DATA_DIR/vorlanx-admin.fdb

fail() { echo "firebird.sh: $*" >&2; exit 1; }

[ -x /etc/init.d/firebird3.0 ] || fail "the Firebird 3 server is not installed (run scripts/install-deps.sh)"
[ "$(id -u)" = 0 ] || fail "run as root: it starts the server and edits $CONF"

server_listening() { (exec 3<>/dev/tcp/127.0.0.1/3050) 2>/dev/null; }

if ! server_listening; then
    /etc/init.d/firebird3.0 start >/dev/null 2>&1 || true
    for _ in $(seq 1 50); do server_listening && break; sleep 0.2; done
    server_listening || fail "the server did not start listening on port 3050"
fi

# isql over localhost with a password; prints nothing on success
isql_as() {
    local password=$1 db=$2 sql=$3
    printf '%s\n' "$sql" | isql-fb -q -user SYSDBA -password "$password" "localhost:$db" 2>&1
}

packaged_password() {
    sed -n 's/^ISC_PASSWORD="\{0,1\}\([^"]*\)"\{0,1\}$/\1/p' /etc/firebird/3.0/SYSDBA.password 2>/dev/null | head -n 1
}

ensure_admin_db() {
    local password=$1
    [ -f "$ADMIN_DB" ] && return 0
    printf "create database 'localhost:%s' user 'SYSDBA' password '%s';\n" "$ADMIN_DB" "$password" |
        isql-fb -q 2>&1 | grep -v '^$' || true
    [ -f "$ADMIN_DB" ]
}

if ensure_admin_db "$SUITE_PASSWORD" >/dev/null && [ -z "$(isql_as "$SUITE_PASSWORD" "$ADMIN_DB" 'select 1 from rdb$database;' | grep -i -E 'error|failed|not defined')" ]; then
    :  # the suite's password already works
else
    old=$(packaged_password)
    [ -n "$old" ] || fail "SYSDBA's password is neither '$SUITE_PASSWORD' nor readable from /etc/firebird/3.0/SYSDBA.password"
    ensure_admin_db "$old" || fail "could not create $ADMIN_DB with the packaged SYSDBA password"
    out=$(isql_as "$old" "$ADMIN_DB" "alter user SYSDBA password '$SUITE_PASSWORD';")
    [ -z "$(echo "$out" | grep -i -E 'error|failed')" ] || fail "could not change SYSDBA's password: $out"
    sed -i "s/^ISC_PASSWORD=.*/ISC_PASSWORD=\"$SUITE_PASSWORD\"/" /etc/firebird/3.0/SYSDBA.password
fi

# Alias for <server>:C:\quintara\dados\quintara.bd (case-sensitive, so written exactly as the suite writes it)
line="$ALIAS = $MAIN_DB_FILE"
if ! grep -qxF "$line" "$CONF"; then
    grep -vF "$ALIAS =" "$CONF" > "$CONF.new" || true
    echo "$line" >> "$CONF.new"
    cat "$CONF.new" > "$CONF" && rm -f "$CONF.new"
fi

[ ! -e "$MAIN_DB_FILE" ] || chown firebird:firebird "$MAIN_DB_FILE"
echo "firebird.sh: server up on localhost:3050, SYSDBA/$SUITE_PASSWORD, alias $ALIAS -> $MAIN_DB_FILE"
