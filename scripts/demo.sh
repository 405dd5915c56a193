#!/usr/bin/env bash
# Builds Vorlanx and runs it on a demo pharmacy: the suite's main database on the local server, filled with a
# herbal stock, and a tutorial database with the first help pages. Prints the login to use.
#
#   scripts/demo.sh            builds, creates the demo databases if they are missing, starts the program
#   scripts/demo.sh --reset    the same, but rebuilds both demo databases from scratch
#   scripts/demo.sh --screenshot   runs the demo already built on $DISPLAY, saves a screenshot and ends it
#
# With $DISPLAY set the program opens there; without it the screenshot run happens on a virtual X desktop
# (scripts/desktop-session.sh).
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD_DIR=$ROOT/build-demo
MAIN_DB_FILE=${QUINTARA_MAIN_DB_FILE:-/var/lib/firebird/3.0/data/quintara.fdb}
DRIVE_ROOT=${QUINTARA_DRIVE_ROOT:-$HOME/.quintara}
TUTORIAL_DB=$DRIVE_ROOT/c/quintara/tutorial.bd # C:\QUINTARA\TUTORIAL.BD under the drive root
DEMO_PASSWORD=1234                             # the suite stores passwords of at most 6 characters
WINDOW_CAPTION='Cadastro de Fitoter'           # the start of the main window's caption, plain ASCII for grep
WINDOW_WAIT_STEPS=60                           # x 0.25 s

PROGRAM_PID=

note() { echo "demo: $*"; }
fail() {
    echo "demo: $*" >&2
    exit 1
}

cleanup() {
    [ -z "$PROGRAM_PID" ] || { kill "$PROGRAM_PID" 2>/dev/null && wait "$PROGRAM_PID" 2>/dev/null; } || true
}
trap cleanup EXIT

parse_options() {
    RESET=false
    SCREENSHOT=false
    for arg in "$@"; do
        case $arg in
        --reset) RESET=true ;;
        --screenshot) SCREENSHOT=true ;;
        -h | --help)
            sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'
            exit 0
            ;;
        *) fail "unknown option '$arg' (the options are --reset and --screenshot)" ;;
        esac
    done
}

# The build's own progress is shown as it goes (a first build takes several minutes) and kept in the log.
build_program() {
    local log=$BUILD_DIR/demo-build.log
    mkdir -p "$BUILD_DIR"
    note "building vorlanx and its demo seeder in $BUILD_DIR (log: $log)"
    if ! { cmake -S "$ROOT" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF &&
        cmake --build "$BUILD_DIR" --target vorlanx vorlanx_demo_seed -j2; } 2>&1 | tee "$log"; then
        fail "building vorlanx failed; the whole log is $log"
    fi
    [ -x "$BUILD_DIR/vorlanx" ] || fail "the build finished but $BUILD_DIR/vorlanx is missing"
}

# The demo databases, QUINTARA.INI beside the program and a user for this account, made by the module's own code.
seed_demo() {
    local -a options=(--main-database "$MAIN_DB_FILE" --tutorial-database "$TUTORIAL_DB"
        --settings "$BUILD_DIR/QUINTARA.INI" --password "$DEMO_PASSWORD")
    ! $RESET || options+=(--reset)
    "$BUILD_DIR/vorlanx_demo_seed" "${options[@]}" || fail "seeding the demo failed"
}

window_shown() { xwininfo -root -tree 2>/dev/null | grep -q "$WINDOW_CAPTION"; }

# Numbers and dates as a Brazilian pharmacy reads them, whatever this machine's locale (env execs the program,
# so its process id is the program's).
LOCALE_ENV=(env LANG=pt_BR.UTF-8 LC_ALL= LC_NUMERIC= LC_TIME=)

# Runs the program, waits for the main window, keeps a screenshot and ends the program.
take_screenshot() {
    local log=$BUILD_DIR/vorlanx-demo.log shot=$BUILD_DIR/demo-screenshot.png shown=false rc=0
    [ -n "${DISPLAY:-}" ] || fail "--screenshot needs an X display"
    [ -x "$BUILD_DIR/vorlanx" ] || fail "$BUILD_DIR/vorlanx is missing; run scripts/demo.sh first"
    export QUINTARA_DRIVE_ROOT=$DRIVE_ROOT
    note "running vorlanx on $DISPLAY for a screenshot (output: $log)"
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
        note "no DISPLAY: the screenshot run on a virtual X desktop"
        bash "$ROOT/scripts/desktop-session.sh" bash "$0" --screenshot || fail "the screenshot run failed"
    fi
}

main() {
    parse_options "$@"
    if $SCREENSHOT; then
        take_screenshot
        return
    fi
    bash "$ROOT/scripts/install-deps.sh" || fail "installing the dependencies failed"
    bash "$ROOT/scripts/firebird.sh" || fail "the database server could not be started"
    build_program
    seed_demo
    run_program
}

main "$@"
