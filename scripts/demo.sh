#!/usr/bin/env bash
# Builds Vorlanx and runs it on a demo pharmacy: the suite's main database on the local server, filled with a
# herbal stock, and a tutorial database with the first help pages. Prints the login to use.
#
#   scripts/demo.sh            builds, creates the demo databases if they are missing, starts the program
#   scripts/demo.sh --reset    the same, but rebuilds both demo databases from scratch
#
# With $DISPLAY set the program opens there; without it runs on a virtual X server, a screenshot of its window
# is saved and the program is ended.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD_DIR=$ROOT/build-demo
SUPPORT=$ROOT/tests/support
DB_USER=SYSDBA
DB_PASSWORD=northwind
MAIN_DB_FILE=${QUINTARA_MAIN_DB_FILE:-/var/lib/firebird/3.0/data/quintara.fdb}
DRIVE_ROOT=${QUINTARA_DRIVE_ROOT:-$HOME/.quintara}
TUTORIAL_DB=$DRIVE_ROOT/c/quintara/tutorial.bd # C:\QUINTARA\TUTORIAL.BD under the drive root
DEMO_PASSWORD=1234                             # the suite stores passwords of at most 6 characters
SCREEN_RGB=(232 242 228)                       # a pale sage green
WINDOW_CAPTION='Cadastro de Fitoter'           # the start of the main window's caption, plain ASCII for grep
WINDOW_WAIT_STEPS=60                           # x 0.25 s

WORK_DIR=$(mktemp -d)
XVFB_PID=
PROGRAM_PID=

note() { echo "demo: $*"; }
fail() {
    echo "demo: $*" >&2
    exit 1
}

cleanup() {
    [ -z "$PROGRAM_PID" ] || { kill "$PROGRAM_PID" 2>/dev/null && wait "$PROGRAM_PID" 2>/dev/null; } || true
    [ -z "$XVFB_PID" ] || { kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null; } || true
    rm -rf "$WORK_DIR"
}
trap cleanup EXIT

sql_text() { printf '%s' "${1//\'/\'\'}"; }

server_connect() {
    printf "connect 'localhost:%s' user '%s' password '%s';\n" "$(sql_text "$MAIN_DB_FILE")" "$DB_USER" "$DB_PASSWORD"
}

# Runs an isql script file; on failure shows isql's messages and returns non-zero.
run_isql() {
    local what=$1 script=$2 out
    if ! out=$(isql-fb -q -b -i "$script" 2>&1); then
        echo "demo: $what failed:" >&2
        echo "$out" >&2
        return 1
    fi
    printf '%s' "$out"
}

# The suite's encoding of user names and passwords: the text's bits rotated left by 3, the bytes taken in
# reverse order, each written as two letters A..P (high nibble, low nibble).
encode_credential() {
    local LC_ALL=C
    local text=$1 letters=ABCDEFGHIJKLMNOP out='' i r n=${#1}
    local -a codes=()
    for ((i = 0; i < n; i++)); do
        printf -v r '%d' "'${text:i:1}"
        codes+=($((r & 255)))
    done
    for ((i = n - 1; i >= 0; i--)); do
        r=$(((codes[i] << 3 | codes[(i + 1) % n] >> 5) & 255))
        out+=${letters:r >> 4:1}${letters:r & 15:1}
    done
    printf '%s' "$out"
}

parse_options() {
    RESET=false
    for arg in "$@"; do
        case $arg in
        --reset) RESET=true ;;
        -h | --help)
            sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'
            exit 0
            ;;
        *) fail "unknown option '$arg' (the only option is --reset)" ;;
        esac
    done
}

build_program() {
    local log=$BUILD_DIR/demo-build.log
    mkdir -p "$BUILD_DIR"
    note "building vorlanx in $BUILD_DIR (log: $log)"
    if ! { cmake -S "$ROOT" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF &&
        cmake --build "$BUILD_DIR" --target vorlanx -j2; } >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        fail "building vorlanx failed; the whole log is $log"
    fi
    [ -x "$BUILD_DIR/vorlanx" ] || fail "the build finished but $BUILD_DIR/vorlanx is missing"
}

drop_main_database() {
    [ -e "$MAIN_DB_FILE" ] || return 0
    { server_connect; echo 'drop database;'; } >"$WORK_DIR/drop.sql"
    run_isql "dropping $MAIN_DB_FILE (is the program still running on it?)" "$WORK_DIR/drop.sql" >/dev/null ||
        fail "could not drop the old demo database; close the programs using it, or delete $MAIN_DB_FILE by hand"
}

# A value typed with accents must arrive as Windows-1252: one byte per character.
check_main_charset() {
    {
        echo 'set names UTF8;'
        server_connect
        echo 'set heading off;'
        echo "select count(*) from FORNECED where NOMEFANTASIA = 'Flora Viçosa' and octet_length(NOMEFANTASIA) = 12;"
    } >"$WORK_DIR/charset.sql"
    local out
    out=$(run_isql "checking the demo database's text" "$WORK_DIR/charset.sql") || return 1
    [ "$(echo "$out" | tr -d '[:space:]')" = 1 ] || {
        echo "demo: accented text did not arrive as Windows-1252 (got '$out')" >&2
        return 1
    }
}

create_main_database() {
    local script=$WORK_DIR/main.sql
    {
        echo 'set names UTF8;'
        printf "create database 'localhost:%s' user '%s' password '%s' default character set WIN1252;\n" \
            "$(sql_text "$MAIN_DB_FILE")" "$DB_USER" "$DB_PASSWORD"
        cat "$SUPPORT/main-schema.sql"
        echo 'commit;'
        cat "$SUPPORT/demo-data.sql"
    } >"$script"
    note "creating the main demo database $MAIN_DB_FILE"
    if ! run_isql "loading the main demo database" "$script" >/dev/null || ! check_main_charset; then
        drop_main_database # so that the next run starts over instead of keeping half a database
        fail "the main demo database could not be created"
    fi
    chown firebird:firebird "$MAIN_DB_FILE"
}

# The workstation's own database: a local file opened by the embedded engine, no server involved.
create_tutorial_database() {
    local script=$WORK_DIR/tutorial.sql
    mkdir -p "$(dirname "$TUTORIAL_DB")"
    rm -f "$TUTORIAL_DB"
    {
        echo 'set names UTF8;'
        printf "create database '%s' user '%s' password '%s' default character set WIN1252;\n" \
            "$(sql_text "$TUTORIAL_DB")" "$DB_USER" "$DB_PASSWORD"
        cat "$SUPPORT/tutorial-schema.sql"
        echo 'commit;'
        cat "$SUPPORT/tutorial-demo.sql"
    } >"$script"
    note "creating the tutorial database $TUTORIAL_DB"
    if ! run_isql "loading the tutorial database" "$script" >/dev/null; then
        rm -f "$TUTORIAL_DB"
        fail "the tutorial database could not be created"
    fi
}

prepare_databases() {
    if $RESET; then
        drop_main_database
        rm -f "$TUTORIAL_DB"
    fi
    if [ -e "$MAIN_DB_FILE" ]; then
        note "keeping the main demo database $MAIN_DB_FILE (--reset rebuilds it)"
    else
        create_main_database
    fi
    if [ -e "$TUTORIAL_DB" ]; then
        note "keeping the tutorial database $TUTORIAL_DB (--reset rebuilds it)"
    else
        create_tutorial_database
    fi
}

# The suite's settings file beside the program: a 48-character label, one blank, the value; CR LF line ends.
write_settings() {
    local ini=$BUILD_DIR/QUINTARA.INI label value entry
    local colour=$((SCREEN_RGB[0] | SCREEN_RGB[1] << 8 | SCREEN_RGB[2] << 16)) # Windows COLORREF: red lowest
    local -a settings=(
        'IP DO SERVIDOR CENTRAL.........................:|localhost'
        'IP DA ESTACAO DO USUARIO.......................:|127.0.0.1'
        "COR DE FUNDO DAS TELAS.........................:|$colour"
        'USAR F.C. NO PRECO DE VENDA....................:|Nao'
        'USAR FAT. DILUICAO NO CALC. DO PRECO DE VENDA..:|Nao'
        'LOG DE ATIVIDADES..............................:|Nao'
        'MODELO DA REQUISICAO...........................:|1'
        'REQUISICAO EM 1 OU 2 VIAS......................:|2'
        'ARREDONDAMENTO DO PRECO (1, 5, 10, 50, 100)....:|5'
        'ALERTAR QUANDO VALIDADE MENOR QUE N (DIAS).....:|30'
        'VALOR DA HORA DE MANIPULACAO...................:|12,50'
        'USAR HOMEOPATIA E FLORAIS......................:|Sim'
        'TEMPO PARA LOGOFF AUTOMATICO...................:|0'
    )
    : >"$ini.new"
    for entry in "${settings[@]}"; do
        label=${entry%%|*}
        value=${entry#*|}
        [ ${#label} -eq 48 ] || fail "settings label '$label' is not 48 characters long"
        printf '%s %s\r\n' "$label" "$value" >>"$ini.new"
    done
    mv "$ini.new" "$ini"
    note "settings written to $ini"
}

# A USUARIOS row for this OS account (the login panel starts with its name) and its ESTACOES row.
ensure_user_row() {
    local account upper first mark_code access encoded_name encoded_password
    account=$(id -un)
    # shellcheck disable=SC2018,SC2019 # the suite upper-cases plain ASCII letters only
    upper=$(printf '%s' "$account" | LC_ALL=C tr a-z A-Z)
    printf '%s' "$upper" | LC_ALL=C grep -Eqx '[A-Z0-9._-]{1,15}' ||
        fail "the account name '$account' does not fit the suite's user table (at most 15 plain letters, digits, '.', '_', '-'); run the demo from another account"
    first=$(LC_ALL=C printf '%d' "'${upper:0:1}")
    mark_code=$(((first + 3) % 256))
    # The access mark: the second character's code is the name's first character's code plus 3.
    # shellcheck disable=SC2059 # the format is the octal escape of that character
    access="S$(printf "\\$(printf '%03o' "$mark_code")")SSSSSSSSSS"
    encoded_name=$(encode_credential "$upper")
    encoded_password=$(encode_credential "$DEMO_PASSWORD")

    cat >"$WORK_DIR/user.sql" <<EOF
set names UTF8;
$(server_connect)
set term ^ ;
execute block as
    declare station varchar(3);
begin
    select first 1 ESTACAO from ESTACOES where USUARIO = '$(sql_text "$upper")' into :station;
    if (station is null) then
        select lpad(coalesce(max(cast(ESTACAO as integer)), 0) + 1, 3, '0') from ESTACOES
        where ESTACAO similar to '[0-9]+' into :station;
    update or insert into ESTACOES (ESTACAO, DATBASNAM, TIPO, ESVAZIAR, EMUSO, USUARIO)
    values (:station, 'C:\Quintara\Interfac' || :station || '\Quintara.bd', 'Balcão', 'Não', 'N', '$(sql_text "$upper")')
    matching (ESTACAO);
    update or insert into USUARIOS (USUARIO, CODIGO, SENHA, ACESSO, LOGADO, ESTACAO, CONSIST_INICIAL, DEFVIDEOQTR)
    values ('$encoded_name', :station, '$encoded_password', '$(sql_text "$access")', 'N', :station, 'N', 0)
    matching (USUARIO);
end^
set term ; ^
commit;
EOF
    run_isql "storing the demo user" "$WORK_DIR/user.sql" >/dev/null || fail "the demo user could not be stored"
    DEMO_USER=$upper
}

free_display() {
    local n
    for n in $(seq 99 199); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || {
            echo "$n"
            return
        }
    done
    fail "no free X display number between :99 and :199"
}

start_virtual_display() {
    local n
    n=$(free_display)
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >"$BUILD_DIR/xvfb.log" 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 1 40); do
        [ -e "/tmp/.X11-unix/X$n" ] && break
        kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb :$n did not start; see $BUILD_DIR/xvfb.log"
        sleep 0.25
    done
    [ -e "/tmp/.X11-unix/X$n" ] || fail "Xvfb :$n did not start listening; see $BUILD_DIR/xvfb.log"
    export DISPLAY=:$n
}

window_shown() { xwininfo -root -tree 2>/dev/null | grep -q "$WINDOW_CAPTION"; }

# Numbers and dates as a Brazilian pharmacy reads them, whatever this machine's locale (env execs the program,
# so its process id is the program's).
LOCALE_ENV=(env LANG=pt_BR.UTF-8 LC_ALL= LC_NUMERIC= LC_TIME=)

# No display: run on a virtual one, wait for the main window, keep a screenshot, end the program.
run_headless() {
    local log=$BUILD_DIR/vorlanx-demo.log shot=$BUILD_DIR/demo-screenshot.png shown=false rc=0
    start_virtual_display
    note "no DISPLAY: running vorlanx on the virtual display $DISPLAY (output: $log)"
    "${LOCALE_ENV[@]}" "$BUILD_DIR/vorlanx" >"$log" 2>&1 &
    PROGRAM_PID=$!
    for _ in $(seq 1 "$WINDOW_WAIT_STEPS"); do
        if ! kill -0 "$PROGRAM_PID" 2>/dev/null; then
            wait "$PROGRAM_PID" || rc=$?
            PROGRAM_PID=
            tail -n 20 "$log" >&2
            fail "vorlanx ended (exit code $rc) before its window showed; its output is in $log"
        fi
        window_shown && shown=true && break
        sleep 0.25
    done
    sleep 1 # let the window paint
    import -window root "$shot" || fail "the screenshot could not be taken"
    note "screenshot: $shot"
    $shown || fail "the window \"$WINDOW_CAPTION...\" did not show within $((WINDOW_WAIT_STEPS / 4)) s; the screenshot shows the screen as it was"
    note "ending vorlanx"
}

run_program() {
    export QUINTARA_DRIVE_ROOT=$DRIVE_ROOT
    if [ -n "${DISPLAY:-}" ]; then
        note "starting vorlanx on $DISPLAY"
        "${LOCALE_ENV[@]}" "$BUILD_DIR/vorlanx"
    else
        run_headless
    fi
}

main() {
    parse_options "$@"
    bash "$ROOT/scripts/install-deps.sh" || fail "installing the dependencies failed"
    bash "$ROOT/scripts/firebird.sh" || fail "the database server could not be started"
    build_program
    prepare_databases
    write_settings
    ensure_user_row
    note "log in as $DEMO_USER with the password $DEMO_PASSWORD"
    run_program
}

main "$@"
